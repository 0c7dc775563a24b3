// ZQBeginBulkEntryTransaction and ZQEndBulkEntryTransaction: opening the
// session's bulk transaction, and ending it by sending its queue as one
// call on the list class (or discarding it). The call is not recorded yet.
#include <cstring>

#include "zqapi.h"
#include "zqbulk.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqdispatch.h"
#include "zqheap.h"
#include "zqprepare.h"
#include "zqsession.h"
#include "zqstubbase.h"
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
// that cannot be had leaves it open with its queue.
int SendBulkQueue(ZQControlStruct *control, ApiSession *session, ZQBulkEntryReturnList *results,
                  ZQStatusList *status) {
  ZQEndBulkEntryTransactionRequest request{};
  int result = PrepareCall(control, kListClass, &request.control, status);
  if (result > ZQRETURN_WARNING) return result;
  if (!ListBulkEntryCalls(session, &request.calls)) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return ZQRETURN_ERROR;
  }
  // The results are taken before the call lock is released: the reply
  // record is the session's and the next call of the stub reuses it.
  bool taken = true;
  bool sent = DispatchCallAndTake(
      control, CallEndBulkEntryTransactionV11, {}, session->longTimeout, ZQERR_TIMEOUT_CHANGE,
      kListClass, &request,
      [&](void *reply) {
        auto *r = static_cast<ZQEndBulkEntryTransactionResult *>(reply);
        if (results && r->results.numItems) {
          results->items = static_cast<ZQBulkEntryReturn *>(
              ZQCalloc(r->results.numItems, sizeof(ZQBulkEntryReturn)));
          taken = results->items != nullptr;
          if (taken) {
            results->numItems = r->results.numItems;
            for (uint32_t i = 0; i < r->results.numItems; i++)
              TakeResult(&r->results.items[i], &results->items[i]);
          }
        }
        control->cacheId = r->control.cacheId;
        control->operationTime = r->control.operationTime;
        MergeStatusLists(&r->status, status, status);
        ReleaseReply(reinterpret_cast<xdrproc_t>(xdr_EndBulkEntryTransactionResult), reply);
      },
      status);
  ZQFree(request.calls.items);
  CloseBulkTransaction(session);
  if (!sent) return ZQRETURN_ERROR;
  if (!taken) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return ZQRETURN_ERROR;
  }
  RememberConnectionCacheId(control, kListClass);
  return HighestMessageType(status);
}

}  // namespace

extern "C" int ZQBeginBulkEntryTransaction(ZQControlStruct *control, ZQStatusList *status) {
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  ApiSession *session = GetSessionFromControl(control, status);
  if (!session) return ZQRETURN_FATAL;
  if (!BeginBulkTransaction(session)) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_BULK_ALREADY_OPEN, nullptr);
    return ZQRETURN_ERROR;
  }
  return ZQRETURN_OK;
}

extern "C" int ZQEndBulkEntryTransaction(ZQControlStruct *control, int32_t action,
                                         ZQBulkEntryReturnList *results, ZQStatusList *status) {
  if (results) *results = {};
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  ApiSession *session = GetSessionFromControl(control, status);
  if (!session) return ZQRETURN_FATAL;
  int result = CheckControl(control, status);
  if (result > ZQRETURN_WARNING) return result;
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
  return SendBulkQueue(control, session, results, status);
}
