// The registry of live API sessions and the calling thread's current
// session.
#include "zqsession.h"

#include <mutex>
#include <new>
#include <set>

#include "zqheap.h"
#include "zqstatus.h"

namespace {

std::mutex registryLock;
std::set<const ApiSession *> &LiveSessions() {
  static std::set<const ApiSession *> live;
  return live;
}
thread_local ApiSession *currentSession = nullptr;

}  // namespace

bool IsLiveSession(const void *handle) {
  std::lock_guard<std::mutex> hold(registryLock);
  return LiveSessions().count(static_cast<const ApiSession *>(handle)) != 0;
}

void ClearCurrentSession() { currentSession = nullptr; }

ApiSession *NewApiSession() {
  void *memory = ZQCalloc(1, sizeof(ApiSession));
  if (!memory) return nullptr;
  // The zero fill stands for the record's defaults; only the locks need
  // constructing.
  auto *session = new (memory) ApiSession();
  session->magic = kApiSessionMagic;
  try {
    std::lock_guard<std::mutex> hold(registryLock);
    LiveSessions().insert(session);
  } catch (...) {
    session->~ApiSession();
    ZQFree(session);
    return nullptr;
  }
  return session;
}

void DeleteApiSession(ApiSession *session) {
  if (!session) return;
  {
    std::lock_guard<std::mutex> hold(registryLock);
    LiveSessions().erase(session);
  }
  if (currentSession == session) currentSession = nullptr;
  session->magic = 0;
  session->~ApiSession();
  ZQFree(session);
}

ApiSession *GetSessionFromControl(const ZQControlStruct *control, ZQStatusList *status) {
  if (!control) return currentSession;
  void *handle = control->sessionId;
  if (handle && IsLiveSession(handle) && static_cast<ApiSession *>(handle)->magic == kApiSessionMagic) {
    currentSession = static_cast<ApiSession *>(handle);
    return currentSession;
  }
  if (status) AddStatus(status, ZQRETURN_FATAL, ZQERR_BAD_SESSION, nullptr);
  return nullptr;
}
