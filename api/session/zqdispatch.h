// zqdispatch.h: the one way every server operation goes out: the session's
// server entry, the RPC program of the call's class, a client made when
// there is none, the time-out, the client stub, and the handling of every
// failure (protocol step-down, encryption switch, one retry).
#pragma once

#include <rpc/rpc.h>

#include <functional>

#include "zqserver.h"

// A client stub: sends the request on the client and returns the reply
// record, or null when the call failed.
typedef void *(*ZQClientStub)(void *request, CLIENT *client);

enum ZQCallClass { kMainClass = 0, kFastClass = 1, kListClass = 2 };

constexpr uint32_t kMainProgram = 390600;
constexpr uint32_t kFastProgram = 390620;
constexpr uint32_t kListProgram = 390635;

struct DispatchFlags {
  bool retried = false;
  bool rekeyed = false;
  bool encryptionSwitched = false;
};

// Holds the session's call lock for the whole dispatch. True when a reply
// arrived (*reply then holds it); false with the reason in the status list.
bool DispatchCall(ZQControlStruct *control, ZQClientStub stub, DispatchFlags flags, int timeout,
                  int timeoutMessage, int callClass, void *request, void **reply,
                  ZQStatusList *status);
// The same, and runs take on the reply before the call lock is released.
// The reply record is the session's until the stub's next call: whatever
// an exported call hands out of it must be copied or taken over inside take,
// or a second thread's call of the same stub could overwrite it first.
bool DispatchCallAndTake(ZQControlStruct *control, ZQClientStub stub, DispatchFlags flags,
                         int timeout, int timeoutMessage, int callClass, void *request,
                         const std::function<void(void *reply)> &take, ZQStatusList *status);
// With or without taking the call lock: the reply record is copied into
// copy (replySize bytes) before any lock is released, so what it points to
// is the caller's to release (ReleaseReply on the copy) and no later call
// of the same stub can overwrite it.
bool DispatchIntoCopy(ZQControlStruct *control, ZQClientStub stub, bool takeCallLock, int timeout,
                      int timeoutMessage, int callClass, void *request, void *copy,
                      size_t replySize, ZQStatusList *status);
// The same for a caller that already holds the call lock.
bool DispatchCallUnlocked(ZQControlStruct *control, ZQClientStub stub, DispatchFlags flags,
                          int timeout, int timeoutMessage, int callClass, void *request,
                          void **reply, ZQStatusList *status);

// The class a call goes out in; sets *firstContact when a list call meets a
// server whose protocol is not known yet.
int ChooseCallClass(const ZQControlStruct *control, uint32_t fixedProgram, const ServerEntry *entry,
                    int requestedClass, bool *firstContact);
