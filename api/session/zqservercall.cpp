// Internal server calls (see zqservercall.h).
#include "zqservercall.h"

#include "zqprepare.h"
#include "zqstatus.h"
#include "../wire/zqxdrctrl.h"

bool InternalCall(ZQControlStruct *control, ZQClientStub stub, ZQControlPart *part, void *request,
                  bool takeCallLock, int timeout, int timeoutMessage, ZQStatusList *status,
                  void *reply, size_t replySize) {
  if (PrepareCallContext(control, kFastClass, part, !takeCallLock, status) >= ZQRETURN_ERROR)
    return false;
  if (!DispatchIntoCopy(control, stub, takeCallLock, timeout, timeoutMessage, kFastClass, request,
                        reply, replySize, status))
    return false;
  // Every reply starts with its control part.
  const auto *answer = static_cast<const ZQControlPart *>(reply);
  control->cacheId = answer->cacheId;
  control->operationTime = answer->operationTime;
  RememberConnectionCacheId(control, kFastClass);
  return true;
}
