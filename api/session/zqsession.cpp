// The registry of live API sessions and the calling thread's current
// session.
#include "zqsession.h"

#include <windows.h>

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

void *GetResultBuffer(ApiSession &session, size_t size, int slot) {
  if (slot < 0 || slot >= kResultBufferSlots) return nullptr;
  if (!session.resultBuffers) {
    session.resultBuffers = static_cast<void **>(ZQCalloc(kResultBufferSlots, sizeof(void *)));
    if (!session.resultBuffers) return nullptr;
  }
  void *&buffer = session.resultBuffers[slot];
  if (!buffer) buffer = ZQCalloc(1, size);
  return buffer;
}

void FreeResultBuffers(ApiSession *session) {
  if (!session->resultBuffers) return;
  for (int i = 0; i < kResultBufferSlots; i++) ZQFree(session->resultBuffers[i]);
  ZQFree(session->resultBuffers);
  session->resultBuffers = nullptr;
}

void RetireSession(ApiSession *session) {
  std::lock_guard<std::mutex> hold(registryLock);
  LiveSessions().erase(session);
}

void WaitForSessionPins(ApiSession *session) {
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(registryLock);
      if (session->pins == 0) return;
    }
    Sleep(1);
  }
}

SessionPin::SessionPin(const ZQControlStruct *control, ZQStatusList *status, bool makeCurrent) {
  ApiSession *candidate = control ? static_cast<ApiSession *>(control->sessionId) : currentSession;
  {
    // Checked and pinned in one step, so that termination cannot free the
    // session in between.
    std::lock_guard<std::mutex> hold(registryLock);
    if (candidate && LiveSessions().count(candidate) && candidate->magic == kApiSessionMagic) {
      candidate->pins++;
      session_ = candidate;
    }
  }
  if (session_) {
    if (makeCurrent) currentSession = session_;
  } else if (control && status) {
    AddStatus(status, ZQRETURN_FATAL, ZQERR_BAD_SESSION, nullptr);
  }
}

SessionPin::~SessionPin() {
  if (!session_) return;
  std::lock_guard<std::mutex> hold(registryLock);
  session_->pins--;
}

bool SessionPin::StillLive(ZQStatusList *status) const {
  if (session_ && IsLiveSession(session_)) return true;
  if (status) AddStatus(status, ZQRETURN_FATAL, ZQERR_BAD_SESSION, nullptr);
  return false;
}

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
  SecureZeroMemory(session->passwordCopy, sizeof session->passwordCopy);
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
