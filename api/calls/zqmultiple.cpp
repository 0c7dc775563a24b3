// Several known entries at once (ZQGetMultipleEntries), downloaded in
// parts: the first part says which entries exist, every part brings a run
// of the requested values, entry after entry, and a value cut by the end of
// one part continues at the start of the next. The runs are joined into one
// flat collection and split per entry at the end; nothing of a failed
// transfer is handed out. The call recorder is not written yet.
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqattach.h"
#include "zqfree.h"
#include "zqquery.h"
#include "zqquerycall.h"
#include "zqstitch.h"
#include "zqstubquery.h"
#include "../wire/zqxdrquery.h"

extern "C" int ZQGetMultipleEntries(ZQControlStruct *control, const char *schema, ZQEntryIdListList *entryIds,
                                    ZQInternalIdList *fieldIds, ZQBooleanList *exists, ZQFieldValueListList *values,
                                    ZQStatusList *status) {
  static constexpr ServerCall kGetMultiple{CallGetMultipleEntriesV11, kFastClass, kNormalTimeout,
                                           ZQERR_TIMEOUT_READ, kFastClass};
  ApiCall call(control, status);
  if (!call) return call.result();
  if (!exists) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_EXISTS_OUTPUT, nullptr);
  *exists = {};
  if (values) *values = {};
  int rc = CheckControlAndName(control, schema, false, status);
  if (rc >= ZQRETURN_ERROR) return rc;
  if (!entryIds) return ZQRETURN_OK;
  if ((rc = CheckEntryIdListList(entryIds, false, status)) >= ZQRETURN_ERROR) return rc;
  call.Record([&] { RecordGetMultipleEntriesCall(schema, entryIds, fieldIds); },
              [&] { if (values) PrintZQFieldValueListList(values); });

  ZQGetMultipleEntriesRequest request{};
  rc = call.Prepare(kFastClass, &request.control);
  if (rc > ZQRETURN_WARNING) return rc;
  request.schema = const_cast<char *>(schema);
  request.entryIds = *entryIds;
  if (fieldIds) request.fieldIds = *fieldIds;
  request.valuesWanted = values ? 1 : 0;

  ZQBooleanList found{};
  ZQFieldValueList flat{};
  bool first = true;
  call.session().connectionsClosed = 0;
  bool ok = call.Transfer(kGetMultiple, &request.control, &request, kTextParts, [&](void *answer, ReplyWords *) {
    auto *reply = static_cast<ZQGetMultipleEntriesResult *>(answer);
    if (HighestMessageType(&reply->status) >= ZQRETURN_ERROR) return true;
    if (first) {
      found = reply->exists;
      reply->exists = {};
      first = false;
    }
    if (!values) return true;
    if (int n = AppendValueRun(&flat, &reply->values)) {
      AddStatus(status, ZQRETURN_ERROR, n, nullptr);
      return false;
    }
    return true;
  });
  if (ok && values) {
    if (int n = SplitValues(&flat, found.numItems, fieldIds, values)) {
      AddStatus(status, ZQRETURN_ERROR, n, nullptr);
      ok = false;
    }
    for (uint32_t i = 0; ok && i < values->numItems; i++)
      if (UncompressAttachmentsOfFieldValues(&values->items[i], status) >= ZQRETURN_ERROR) ok = false;
  }
  if (!ok) {
    FreeZQFieldValueList(&flat, FALSE);
    FreeZQBooleanList(&found, FALSE);
    if (values) {
      FreeZQFieldValueListList(values, FALSE);
      *values = {};
    }
    return FailedResult(status);
  }
  *exists = found;
  return call.Result();
}
