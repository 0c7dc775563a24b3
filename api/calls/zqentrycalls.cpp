// The calls on single entries: get, set, create, delete and merge. Each
// follows the API's call pattern: outputs emptied, status list reset, the
// session found, the arguments checked, the call prepared in the fast class,
// the request built and dispatched, and the reply's outputs taken while the
// call lock is still held. Not done yet: recording to the command and
// result logs. While the session has an open bulk transaction, create,
// set, delete and merge queue their prepared requests instead of sending.
#include <string.h>

#include "zqattach.h"
#include "zqbulk.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqentry.h"
#include "zqentrycall.h"
#include "zqfree.h"
#include "zqprepare.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubentry.h"

namespace {

// The first steps of every call: a session and a control record that pass
// their check and a form name. Null with *result set when the call ends.
ApiSession *BeginCall(ZQControlStruct *control, const char *schema, ZQStatusList *status,
                      int *result) {
  ApiSession *session = GetSessionFromControl(control, status);
  if (!session) {
    *result = ZQRETURN_FATAL;
    return nullptr;
  }
  *result = CheckControlAndName(control, schema, false, status);
  return *result >= ZQRETURN_ERROR ? nullptr : session;
}

// The steps the calls on an existing entry share, up to a prepared request
// naming the form and the entry; check runs the call's own argument checks.
// Null with *result set when the call ends there (a null entry id ends it
// with the result of the checks before).
template <typename Request, typename Check>
ApiSession *PrepareEntryRequest(ZQControlStruct *control, const char *schema,
                                const ZQEntryIdList *entryId, Check check, Request *request,
                                ZQStatusList *status, int *result) {
  ApiSession *session = BeginCall(control, schema, status, result);
  if (!session || !entryId) return nullptr;
  if ((*result = CheckEntryIdList(entryId, false, status)) >= ZQRETURN_ERROR) return nullptr;
  if ((*result = check()) >= ZQRETURN_ERROR) return nullptr;
  if ((*result = PrepareCall(control, kFastClass, &request->control, status)) > ZQRETURN_WARNING)
    return nullptr;
  request->schema = const_cast<char *>(schema);
  request->entryId = *entryId;
  return session;
}

// The create and merge replies: the new entry's id to the caller and, when
// the call went well, to the session as its last entry id.
void TakeNewEntryId(ApiSession *session, const ZQEntryIdType received, ZQEntryIdType entryId,
                    int result) {
  if (entryId) {
    strncpy(entryId, received, ZQ_MAX_ENTRYID_SIZE);
    entryId[ZQ_MAX_ENTRYID_SIZE] = '\0';
  }
  if (result < ZQRETURN_ERROR) {
    strncpy(session->lastEntryId, received, ZQ_MAX_ENTRYID_SIZE);
    session->lastEntryId[ZQ_MAX_ENTRYID_SIZE] = '\0';
  }
}

// Queues the request when a bulk transaction is open; the call then
// answers with what it had so far, or with 154 when the queue is full.
bool Queued(ApiSession *session, uint32_t callType, xdrproc_t coder, void *request, int *result,
            ZQStatusList *status) {
  if (!BulkTransactionOpen(session)) return false;
  if (QueueBulkEntryCall(session, callType, coder, request) != 0)
    *result = AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  return true;
}

// Create and merge share everything but the merge type.
template <typename Request>
int SendValues(ZQControlStruct *control, const char *schema, ZQFieldValueList *fieldValues,
               ZQEntryIdType entryId, ZQStatusList *status, ZQClientStub stub, uint32_t callType,
               bool_t (*requestCoder)(XDR *, Request *), const std::function<void(Request *)> &fill) {
  if (entryId) entryId[0] = '\0';
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  int result = 0;
  ApiSession *session = BeginCall(control, schema, status, &result);
  if (!session) return result;
  if ((result = CheckFieldValueList(fieldValues, true, status)) >= ZQRETURN_ERROR) return result;
  Request request{};
  if ((result = PrepareCall(control, kFastClass, &request.control, status)) > ZQRETURN_WARNING)
    return result;
  request.schema = const_cast<char *>(schema);
  result = MakeWireFieldValues(session, control, fieldValues, &request.fieldValues, status);
  if (result < ZQRETURN_ERROR) fill(&request);
  if (result < ZQRETURN_ERROR &&
      !Queued(session, callType, reinterpret_cast<xdrproc_t>(requestCoder), &request, &result, status)) {
    ZQEntryIdType received = "";
    bool replied = false;
    result = SendEntryRequest(
        control, stub, reinterpret_cast<xdrproc_t>(xdr_CreateEntryResult), session->normalTimeout,
        ZQERR_TIMEOUT_CHANGE, &request,
        [&](void *reply) {
          memcpy(received, static_cast<ZQCreateEntryResult *>(reply)->entryId, sizeof received);
          replied = true;
        },
        status);
    if (replied) TakeNewEntryId(session, received, entryId, result);
  }
  FreeZQFieldValueList(&request.fieldValues, FALSE);
  return result;
}

}  // namespace

extern "C" int ZQGetEntry(ZQControlStruct *control, const char *schema,
                          const ZQEntryIdList *entryId, const ZQInternalIdList *fieldIds,
                          ZQFieldValueList *fieldValues, ZQStatusList *status) {
  if (fieldValues) *fieldValues = {};
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  int result = 0;
  ZQGetEntryRequest request{};
  auto check = [&] { return fieldIds ? CheckEmptyArray(fieldIds->numItems, fieldIds->items, status) : 0; };
  ApiSession *session = PrepareEntryRequest(control, schema, entryId, check, &request, status, &result);
  if (!session) return result;
  if (fieldIds) request.fieldIds = *fieldIds;
  request.fieldValuesWanted = fieldValues ? 1 : 0;
  result = SendEntryRequest(
      control, CallGetEntryV11, reinterpret_cast<xdrproc_t>(xdr_GetEntryResult),
      session->normalTimeout, ZQERR_TIMEOUT_READ, &request,
      [&](void *reply) {
        auto *r = static_cast<ZQGetEntryResult *>(reply);
        if (!fieldValues) return;
        *fieldValues = r->fieldValues;
        r->fieldValues = {};
      },
      status);
  if (result < ZQRETURN_ERROR && fieldValues &&
      UncompressAttachmentsOfFieldValues(fieldValues, status) >= ZQRETURN_ERROR)
    return ZQRETURN_ERROR;
  return result;
}

extern "C" int ZQSetEntry(ZQControlStruct *control, const char *schema,
                          const ZQEntryIdList *entryId, ZQFieldValueList *fieldValues,
                          ZQTimestamp timestamp, uint32_t option, ZQStatusList *status) {
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  if (!fieldValues || !fieldValues->numItems) return ZQRETURN_OK;
  int result = 0;
  ZQSetEntryRequest request{};
  auto check = [&] { return CheckFieldValueList(fieldValues, false, status); };
  ApiSession *session = PrepareEntryRequest(control, schema, entryId, check, &request, status, &result);
  if (!session) return result;
  request.timestamp = timestamp;
  request.option = option;
  result = MakeWireFieldValues(session, control, fieldValues, &request.fieldValues, status);
  if (result < ZQRETURN_ERROR &&
      !Queued(session, ZQBULK_SET, reinterpret_cast<xdrproc_t>(xdr_SetEntryRequest), &request, &result, status))
    result = SendEntryRequest(control, CallSetEntryV11, reinterpret_cast<xdrproc_t>(xdr_StatusOnlyResult),
                              session->normalTimeout, ZQERR_TIMEOUT_CHANGE, &request, nullptr, status);
  FreeZQFieldValueList(&request.fieldValues, FALSE);
  return result;
}

extern "C" int ZQCreateEntry(ZQControlStruct *control, const char *schema,
                             ZQFieldValueList *fieldValues, ZQEntryIdType entryId,
                             ZQStatusList *status) {
  return SendValues<ZQCreateEntryRequest>(control, schema, fieldValues, entryId, status,
                                          CallCreateEntryV11, ZQBULK_CREATE, xdr_CreateEntryRequest,
                                          [](ZQCreateEntryRequest *) {});
}

extern "C" int ZQMergeEntry(ZQControlStruct *control, const char *schema,
                            ZQFieldValueList *fieldValues, uint32_t mergeType,
                            ZQEntryIdType entryId, ZQStatusList *status) {
  return SendValues<ZQMergeEntryRequest>(control, schema, fieldValues, entryId, status,
                                         CallMergeEntryV11, ZQBULK_MERGE, xdr_MergeEntryRequest,
                                         [mergeType](ZQMergeEntryRequest *r) { r->mergeType = mergeType; });
}

extern "C" int ZQDeleteEntry(ZQControlStruct *control, const char *schema,
                             const ZQEntryIdList *entryId, uint32_t option, ZQStatusList *status) {
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  int result = 0;
  ZQDeleteEntryRequest request{};
  ApiSession *session =
      PrepareEntryRequest(control, schema, entryId, [] { return 0; }, &request, status, &result);
  if (!session) return result;
  request.option = option;
  if (Queued(session, ZQBULK_DELETE, reinterpret_cast<xdrproc_t>(xdr_DeleteEntryRequest), &request, &result,
             status))
    return result;
  return SendEntryRequest(control, CallDeleteEntryV11, reinterpret_cast<xdrproc_t>(xdr_StatusOnlyResult),
                          session->normalTimeout, ZQERR_TIMEOUT_CHANGE, &request, nullptr, status);
}
