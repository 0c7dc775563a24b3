// Downloads in parts (see zqtransfer.h).
#include "zqtransfer.h"

bool TransferInParts(ZQControlStruct *control, ApiSession *session, ZQClientStub stub, int timeout,
                     int timeoutMessage, int callClass, ZQControlPart *part, void *request,
                     ZQStatusList *status, PartKind kind, const PartTaker &take) {
  part->partSize = static_cast<uint32_t>(session->responseSize);
  part->continuation = 0;
  part->lastPart = 1;
  for (;;) {
    // ZQCloseNetworkConnections from another thread ends the transfer at
    // the next part.
    if (session->connectionsClosed) return false;
    if (kind == kBinaryParts) session->wire.noTextConversion = true;
    PartWords words{};
    bool taken = false;
    bool ok = DispatchCallAndTake(control, stub, {}, timeout, timeoutMessage, callClass, request,
                                  [&](void *reply) { taken = take(reply, &words); }, status);
    if (!ok || !taken) return false;
    control->cacheId = words.cacheId;
    control->operationTime = words.operationTime;
    if (words.last) return true;
    part->continuation = words.continuation;
    part->cacheId = words.cacheId;
  }
}
