// Conditions over a semaphore and a count of waiters: a signal hands one unit
// to one waiter, a broadcast one unit to each waiter counted at that moment.
// A signal with nobody waiting is not remembered.
#include "osthread.h"

#include <windows.h>

#include <cstdlib>

namespace {

constexpr LONG kMaxWaiters = 134217727;

class GuardScope {
 public:
  explicit GuardScope(_oscondition* c) : guard_(c->guard) {
    const DWORD rc = WaitForSingleObject(guard_, INFINITE);
    locked_ = rc == WAIT_OBJECT_0 || rc == WAIT_ABANDONED;
    if (!locked_) OSPrintSystemError(GetLastError());
  }
  ~GuardScope() {
    if (locked_) ReleaseMutex(guard_);
  }
  GuardScope(const GuardScope&) = delete;
  GuardScope& operator=(const GuardScope&) = delete;
  bool Locked() const { return locked_; }

 private:
  HANDLE guard_;
  bool locked_;
};

}  // namespace

_oscondition* OSConditionCreate() {
  auto* c = static_cast<_oscondition*>(std::calloc(1, sizeof(_oscondition)));
  if (c == nullptr) return nullptr;
  c->guard = CreateMutexA(nullptr, FALSE, nullptr);
  c->semaphore = CreateSemaphoreA(nullptr, 0, kMaxWaiters, nullptr);
  if (c->guard == nullptr || c->semaphore == nullptr) {
    OSPrintSystemError(GetLastError());
    if (c->guard != nullptr) CloseHandle(c->guard);
    if (c->semaphore != nullptr) CloseHandle(c->semaphore);
    std::free(c);
    return nullptr;
  }
  return c;
}

void OSConditionWait(_oscondition* c, _osmutex* mutex) {
  if (c == nullptr) return;
  {
    GuardScope guard(c);
    if (!guard.Locked()) return;
    ++c->waiters;
  }
  OSMutexRelease(mutex);
  if (WaitForSingleObject(c->semaphore, INFINITE) == WAIT_FAILED) OSPrintSystemError(GetLastError());
  OSMutexWait(mutex);
}

void OSConditionSignal(_oscondition* c) {
  if (c == nullptr) return;
  GuardScope guard(c);
  if (!guard.Locked() || c->waiters <= 0) return;
  --c->waiters;
  if (!ReleaseSemaphore(c->semaphore, 1, nullptr)) OSPrintSystemError(GetLastError());
}

void OSConditionBroadcast(_oscondition* c) {
  if (c == nullptr) return;
  GuardScope guard(c);
  if (!guard.Locked() || c->waiters <= 0) return;
  if (!ReleaseSemaphore(c->semaphore, c->waiters, nullptr)) OSPrintSystemError(GetLastError());
  c->waiters = 0;
}

void OSConditionDestroy(_oscondition* c) {
  if (c == nullptr) return;
  CloseHandle(c->semaphore);
  CloseHandle(c->guard);
  std::free(c);
}
