// The calls on single entries: get, set, create, delete and merge. Each
// opens as every exported call does, checks its arguments, prepares the
// call in the fast class, builds the request and takes the step to the
// server, whose reply's outputs are taken while the call lock is still
// held. Each records itself after its checks. While the session has an open bulk transaction, create, set, delete and merge queue
// their prepared requests instead of sending.
#include <string.h>

#include "zqattach.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqcopytext.h"
#include "zqentry.h"
#include "zqentrycall.h"
#include "zqfree.h"
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubentry.h"

namespace {

constexpr ServerCall kGetEntry{CallGetEntryV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                               kFastClass};
constexpr ServerCall kSetEntry{CallSetEntryV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE,
                               kFastClass};
constexpr ServerCall kCreateEntry{CallCreateEntryV11, kFastClass, kNormalTimeout,
                                  ZQERR_TIMEOUT_CHANGE, kFastClass};
constexpr ServerCall kDeleteEntry{CallDeleteEntryV11, kFastClass, kNormalTimeout,
                                  ZQERR_TIMEOUT_CHANGE, kFastClass};
constexpr ServerCall kMergeEntry{CallMergeEntryV11, kFastClass, kNormalTimeout,
                                 ZQERR_TIMEOUT_CHANGE, kFastClass};

// The steps the calls on an existing entry share after the opening, up to
// a prepared request naming the form and the entry; check runs the call's
// own argument checks and record its recording. False with *result set
// when the call ends there (a null entry id ends it with the result of the
// checks before).
template <typename Request, typename Check, typename Record>
bool PrepareEntryRequest(ApiCall &call, const char *schema, const ZQEntryIdList *entryId,
                         Check check, Record record, Request *request, int *result) {
  ZQStatusList *status = call.status();
  if ((*result = CheckControlAndName(call.control(), schema, false, status)) >= ZQRETURN_ERROR ||
      !entryId)
    return false;
  if ((*result = CheckEntryIdList(entryId, false, status)) >= ZQRETURN_ERROR) return false;
  if ((*result = check()) >= ZQRETURN_ERROR) return false;
  record();
  if ((*result = call.Prepare(kFastClass, &request->control)) > ZQRETURN_WARNING) return false;
  request->schema = const_cast<char *>(schema);
  request->entryId = *entryId;
  return true;
}

// The create and merge replies: the new entry's id to the caller and, when
// the call went well, to the session as its last entry id.
void TakeNewEntryId(ApiSession &session, const ZQEntryIdType received, ZQEntryIdType entryId,
                    int result) {
  // The decoder bounds an entry id to the id's size; anything longer would
  // be cut there.
  if (entryId) CopyTextCut(entryId, sizeof(ZQEntryIdType), received);
  if (result < ZQRETURN_ERROR) CopyTextCut(session.lastEntryId, sizeof session.lastEntryId, received);
}

// Create and merge share everything but the merge type.
template <typename Request>
int SendValues(ZQControlStruct *control, const char *schema, ZQFieldValueList *fieldValues,
               ZQEntryIdType entryId, ZQStatusList *status, const ServerCall &server,
               uint32_t callType, const std::function<void(Request *)> &fill,
               const std::function<void()> &record) {
  if (entryId) entryId[0] = '\0';
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, schema, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  if ((result = CheckFieldValueList(fieldValues, true, status)) >= ZQRETURN_ERROR) return result;
  call.Record(record, [&] { PrintEntryIdOutput("Entry id:", entryId); });
  Request request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema);
  result = MakeWireFieldValues(call.session(), control, fieldValues, &request.fieldValues, status);
  if (result < ZQRETURN_ERROR) fill(&request);
  if (result < ZQRETURN_ERROR && !QueuedInBulk(call, callType, server.stub, &request, &result)) {
    ZQEntryIdType received = "";
    bool replied = false;
    result = call.Send(server, &request, [&](void *reply, ReplyWords *) {
      memcpy(received, static_cast<ZQCreateEntryResult *>(reply)->entryId, sizeof received);
      replied = true;
      return true;
    });
    if (replied) TakeNewEntryId(call.session(), received, entryId, result);
  }
  FreeZQFieldValueList(&request.fieldValues, FALSE);
  return result;
}

}  // namespace

extern "C" int ZQGetEntry(ZQControlStruct *control, const char *schema,
                          const ZQEntryIdList *entryId, const ZQInternalIdList *fieldIds,
                          ZQFieldValueList *fieldValues, ZQStatusList *status) {
  if (fieldValues) *fieldValues = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = 0;
  ZQGetEntryRequest request{};
  auto check = [&] { return fieldIds ? CheckEmptyArray(fieldIds->numItems, fieldIds->items, status) : 0; };
  auto record = [&] {
    call.Record([&] { RecordGetEntryCall(schema, entryId, fieldIds); },
                [&] { if (fieldValues) PrintZQFieldValueList("", fieldValues); });
  };
  if (!PrepareEntryRequest(call, schema, entryId, check, record, &request, &result)) return result;
  if (fieldIds) request.fieldIds = *fieldIds;
  request.fieldValuesWanted = fieldValues ? 1 : 0;
  result = call.Send(kGetEntry, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetEntryResult *>(reply);
    if (!fieldValues) return true;
    *fieldValues = r->fieldValues;
    r->fieldValues = {};
    return true;
  });
  if (result < ZQRETURN_ERROR && fieldValues &&
      UncompressAttachmentsOfFieldValues(fieldValues, status) >= ZQRETURN_ERROR)
    return call.Return(ZQRETURN_ERROR);
  return call.Return(result);
}

extern "C" int ZQSetEntry(ZQControlStruct *control, const char *schema,
                          const ZQEntryIdList *entryId, ZQFieldValueList *fieldValues,
                          ZQTimestamp timestamp, uint32_t option, ZQStatusList *status) {
  // An empty change is done before anything is looked at.
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  if (!fieldValues || !fieldValues->numItems) return ZQRETURN_OK;
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = 0;
  ZQSetEntryRequest request{};
  auto check = [&] { return CheckFieldValueList(fieldValues, false, status); };
  auto record = [&] {
    call.Record([&] { RecordSetEntryCall(schema, entryId, fieldValues, timestamp, option); });
  };
  if (!PrepareEntryRequest(call, schema, entryId, check, record, &request, &result)) return result;
  request.timestamp = timestamp;
  request.option = option;
  result = MakeWireFieldValues(call.session(), control, fieldValues, &request.fieldValues, status);
  if (result < ZQRETURN_ERROR && !QueuedInBulk(call, ZQBULK_SET, kSetEntry.stub, &request, &result))
    result = call.Send(kSetEntry, &request);
  FreeZQFieldValueList(&request.fieldValues, FALSE);
  return result;
}

extern "C" int ZQCreateEntry(ZQControlStruct *control, const char *schema,
                             ZQFieldValueList *fieldValues, ZQEntryIdType entryId,
                             ZQStatusList *status) {
  return SendValues<ZQCreateEntryRequest>(control, schema, fieldValues, entryId, status,
                                          kCreateEntry, ZQBULK_CREATE,
                                          [](ZQCreateEntryRequest *) {},
                                          [&] { RecordCreateEntryCall(schema, fieldValues); });
}

extern "C" int ZQMergeEntry(ZQControlStruct *control, const char *schema,
                            ZQFieldValueList *fieldValues, uint32_t mergeType,
                            ZQEntryIdType entryId, ZQStatusList *status) {
  return SendValues<ZQMergeEntryRequest>(control, schema, fieldValues, entryId, status,
                                         kMergeEntry, ZQBULK_MERGE,
                                         [mergeType](ZQMergeEntryRequest *r) { r->mergeType = mergeType; },
                                         [&] { RecordMergeEntryCall(schema, fieldValues, mergeType); });
}

extern "C" int ZQDeleteEntry(ZQControlStruct *control, const char *schema,
                             const ZQEntryIdList *entryId, uint32_t option, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = 0;
  ZQDeleteEntryRequest request{};
  auto record = [&] { call.Record([&] { RecordDeleteEntryCall(schema, entryId, option); }); };
  if (!PrepareEntryRequest(call, schema, entryId, [] { return 0; }, record, &request, &result))
    return result;
  request.option = option;
  if (QueuedInBulk(call, ZQBULK_DELETE, kDeleteEntry.stub, &request, &result)) return result;
  return call.Send(kDeleteEntry, &request);
}
