// Logout at the end of a session. Each logout gets one second and its
// status entries are dropped: a server that is gone must not hold up the
// end of the session.
#include "zqlogout.h"

#include <cstring>
#include <ctime>

#include "zqdispatch.h"
#include "zqfree.h"
#include "zqlogin.h"
#include "zqloginstubs.h"
#include "zqprofile.h"
#include "zqrpccall.h"
#include "zqsessn.h"
#include "zqstatus.h"

namespace {

constexpr int kLogoutTimeout = 1;

// Termination holds the call lock.
void SendLogout(ApiSession &session, ZQControlStruct *control, int callClass,
                ZQLogoutRequest *request) {
  request->cacheId = request->control.cacheId;
  ZQStatusList dropped{};
  void *reply = nullptr;
  if (DispatchCallUnlocked(session, control, CallProc47V11, {}, kLogoutTimeout,
                           ZQERR_TIMEOUT_CHANGE, callClass, request, &reply, &dropped, nullptr))
    ReleaseReply(CallProc47V11, reply);
  FreeZQStatusList(&dropped, FALSE);
}

}  // namespace

int LogoutFromServers(ApiSession &session, ZQControlStruct *control) {
  ZQLogoutRequest request{};
  control->operationTime = static_cast<ZQTimestamp>(time(nullptr));
  if (session.callerManagedConnection) {
    if (control->cacheId != 0) {
      FillLoginPart(session, control, nullptr, &request.control);
      strcpy(request.user, request.control.user);
      SendLogout(session, control, kFastClass, &request);
    }
    return ZQRETURN_OK;
  }
  for (int callClass = kMainClass; callClass <= kListClass; callClass++) {
    while (ServerLogin *login = session.logins[callClass]) {
      strcpy(control->user, login->user);
      strcpy(control->password, login->password);
      strcpy(control->server, login->server);
      strcpy(control->authString, login->authString);
      control->cacheId = login->cacheId;
      session.currentLogins[callClass] = login;
      FillLoginPart(session, control, login, &request.control);
      strcpy(request.user, login->user);
      if (callClass != kListClass) {
        if (login->cacheId != 0) SendLogout(session, control, callClass, &request);
      } else {
        for (int32_t cacheId : login->cacheIds)
          if (cacheId != kUnusedCacheSlot && cacheId != 0) {
            request.control.cacheId = cacheId;
            SendLogout(session, control, callClass, &request);
          }
      }
      session.logins[callClass] = login->next;
      session.currentLogins[callClass] = nullptr;
      FreeServerLogin(login);
    }
  }
  FreeServerEntries(session);
  FreeServerProfiles(&session.profiles);
  session.currentProfile = nullptr;
  return ZQRETURN_OK;
}
