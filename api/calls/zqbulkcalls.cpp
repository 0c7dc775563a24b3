// ZQBeginBulkEntryTransaction and ZQEndBulkEntryTransaction: opening the
// session's bulk transaction, and ending it by sending its queue as one
// call on the list class (or discarding it). The call is not recorded yet.
#include <cstring>

#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqapi.h"
#include "zqbulk.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqheap.h"
#include "zqstubbulk.h"

namespace {

// Moves one result out of the reply into the caller's record; what is
// moved is cleared in the reply, which releases the rest.
void TakeResult(ZQBulkEntryReturnRecord *from, ZQBulkEntryReturn *to) {
  to->callType = from->callType;
  switch (from->callType) {
    case ZQBULK_CREATE:
    case ZQBULK_MERGE:
      memcpy(to->u.createReturn.entryId, from->u.create.entryId, sizeof to->u.createReturn.entryId);
      to->u.createReturn.status = from->u.create.status;
      from->u.create.status = {};
      break;
    case ZQBULK_SET:
    case ZQBULK_DELETE:
    case ZQBULK_XML_DELETE:
      to->u.status = from->u.status.status;
      from->u.status.status = {};
      break;
    case ZQBULK_XML_CREATE:
    case ZQBULK_XML_SET:
      to->u.xmlReturn.document = from->u.xml.output.text;
      to->u.xmlReturn.status = from->u.xml.status;
      from->u.xml.output = {};
      from->u.xml.status = {};
      break;
    default:
      to->callType = 0;
      break;
  }
}

// Sends the open transaction's queue. The transaction closes once the
// call was made, whatever its outcome; a failed preparation or a send list
// that cannot be had leaves it open with its queue. The cache id is the
// list login's.
int SendBulkQueue(ApiCall &call, ZQBulkEntryReturnList *results) {
  static constexpr ServerCall kEndBulk{CallEndBulkEntryTransactionV11, kListClass, kLongTimeout,
                                       ZQERR_TIMEOUT_CHANGE, kListClass};
  ZQStatusList *status = call.status();
  ZQEndBulkEntryTransactionRequest request{};
  int result = call.Prepare(kListClass, &request.control);
  if (result > ZQRETURN_WARNING) return result;
  if (!ListBulkEntryCalls(call.session(), &request.calls)) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return ZQRETURN_ERROR;
  }
  bool kept = true;
  result = call.Send(kEndBulk, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQEndBulkEntryTransactionResult *>(reply);
    if (!results || !r->results.numItems) return true;
    results->items =
        static_cast<ZQBulkEntryReturn *>(ZQCalloc(r->results.numItems, sizeof(ZQBulkEntryReturn)));
    kept = results->items != nullptr;
    if (!kept) return false;
    results->numItems = r->results.numItems;
    for (uint32_t i = 0; i < r->results.numItems; i++)
      TakeResult(&r->results.items[i], &results->items[i]);
    return true;
  });
  ZQFree(request.calls.items);
  CloseBulkTransaction(call.session());
  if (!kept) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return ZQRETURN_ERROR;
  }
  return result;
}

}  // namespace

extern "C" int ZQBeginBulkEntryTransaction(ZQControlStruct *control, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  call.Record(RecordBeginBulkEntryTransactionCall);
  if (!BeginBulkTransaction(call.session())) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_BULK_ALREADY_OPEN, nullptr);
    return ZQRETURN_ERROR;
  }
  return ZQRETURN_OK;
}

extern "C" int ZQEndBulkEntryTransaction(ZQControlStruct *control, int32_t action,
                                         ZQBulkEntryReturnList *results, ZQStatusList *status) {
  if (results) *results = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControl(control, status);
  if (result > ZQRETURN_WARNING) return result;
  call.Record([&] { RecordEndBulkEntryTransactionCall(action); }, [&] { PrintZQBulkEntryReturnList(results); });
  call.PrintStatusFirst();
  ApiSession &session = call.session();
  if (!BulkTransactionOpen(session)) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_BULK_NOT_OPEN, nullptr);
    return ZQRETURN_ERROR;
  }
  if (action == ZQBULK_END_DISCARD || QueuedBulkEntryCalls(session) == 0) {
    CloseBulkTransaction(session);
    return ZQRETURN_OK;
  }
  if (action != ZQBULK_END_SEND) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_BULK_BAD_ACTION, nullptr);
    return ZQRETURN_ERROR;
  }
  return SendBulkQueue(call, results);
}
