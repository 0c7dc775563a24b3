// zqdispatch.h: the one way every server operation goes out: the session's
// server entry, the RPC program of the call's class, a client made when
// there is none, the time-out, the client stub, and the handling of every
// failure (protocol step-down, encryption switch, one retry). A login that
// needs session keys gets them from the caller's key exchanger before the
// call is sent again: the exchange itself dispatches, so the dispatcher
// does not know it.
#pragma once

#include <functional>
#include <mutex>

#include "zqserver.h"
#include "zqstub.h"

struct DispatchFlags {
  bool retried = false;
  bool rekeyed = false;
  bool encryptionSwitched = false;
};

struct ServerLogin;

// Exchanges session keys for a login that has none or whose keys the
// server refused; false ends the dispatch (the status list says why).
using KeyExchanger = std::function<bool(ServerLogin *login)>;

// The dispatcher proper; the caller holds the session's call lock. True
// when a reply arrived (*reply then holds the stub's reply record); false
// with the reason in the status list. Without a key exchanger, or when the
// keys of one exchange are refused again, a call that needs keys fails
// with 9002.
bool DispatchCallUnlocked(ApiSession &session, ZQControlStruct *control, ZQClientStub stub,
                          DispatchFlags flags, int timeout, int timeoutMessage, int callClass,
                          void *request, void **reply, ZQStatusList *status,
                          const KeyExchanger &exchangeKeys);

// The exchange with the server under the session's call lock (taken here
// unless the caller holds it; the cancel flag is cleared when it is
// taken): the dispatch, then take on the reply before the lock is
// released, since the reply record is the session's and the stub's next
// call reuses it. The caller holds a pin on the session; a session that
// termination retired while this thread waited for the lock gives 161.
bool DispatchAndTake(ApiSession &session, ZQControlStruct *control, ZQClientStub stub,
                     bool callLockHeld, int timeout, int timeoutMessage, int callClass,
                     void *request, const std::function<void(void *reply)> &take,
                     ZQStatusList *status, const KeyExchanger &exchangeKeys = nullptr);
