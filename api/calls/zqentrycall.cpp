// What the entry calls share (see zqentrycall.h).
#include "zqentrycall.h"

#include "zqattach.h"
#include "zqcallbase.h"
#include "zqcopy.h"
#include "zqheap.h"
#include "zqprepare.h"
#include "zqproctable.h"
#include "zqprotectfields.h"
#include "zqstatus.h"
#include "zqstubbase.h"
#include "../wire/zqxdrctrl.h"

int SendEntryRequest(ZQControlStruct *control, ZQClientStub stub, xdrproc_t replyCoder,
                     int timeout, int timeoutMessage, void *request,
                     const std::function<void(void *reply)> &take, ZQStatusList *status) {
  auto taken = [&](void *reply) {
    const auto *part = static_cast<const ZQControlPart *>(reply);
    control->cacheId = part->cacheId;
    control->operationTime = part->operationTime;
    if (take) take(reply);
    if (ZQStatusList *server = GetResultStatusList(stub, reply))
      MergeStatusLists(server, status, status);
    ReleaseReply(replyCoder, reply);
  };
  if (!DispatchCallAndTake(control, stub, {}, timeout, timeoutMessage, kFastClass, request, taken,
                           status))
    return ZQRETURN_ERROR;
  RememberConnectionCacheId(control, kFastClass);
  return HighestMessageType(status);
}

int MakeWireFieldValues(const ApiSession *session, const ZQControlStruct *control,
                        const ZQFieldValueList *values, ZQFieldValueList *wire,
                        ZQStatusList *status) {
  *wire = {};
  if (!values || !values->numItems) return ZQRETURN_OK;
  wire->items = static_cast<ZQFieldValueStruct *>(ZQCalloc(values->numItems, sizeof(ZQFieldValueStruct)));
  if (!wire->items) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  for (uint32_t i = 0; i < values->numItems; ++i) {
    int32_t rc = CopyZQFieldValueStruct(&wire->items[i], &values->items[i]);
    if (rc != ZQCOPY_OK) return AddStatus(status, ZQRETURN_ERROR, rc, nullptr);
    wire->numItems = i + 1;
  }
  if (int rc = LoadAttachmentsOfFieldValues(wire, status); rc >= ZQRETURN_ERROR) return rc;
  bool known = false;
  int version = GetServerProtocolVersion(session, control, &known);
  return EncodePasswordFieldValues(wire, version, status);
}
