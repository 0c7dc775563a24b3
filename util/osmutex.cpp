// Recursive mutexes with a record of which thread holds which mutex, so that
// a thread can give back every hold it has before it ends.
//
// The hold table has 211 buckets by thread id; each wait appends an entry
// (a recursive wait a second one) and each release unlinks the first. Its
// guard is a system mutex taken directly: the guard itself is never recorded.
// The order is always the caller's mutex first, then the guard.
#include "osthread.h"

#include <windows.h>

#include <cstdlib>

namespace {

constexpr unsigned kBuckets = 211;

struct Hold {
  _osmutex* mutex;
  Hold* next;
  unsigned long threadId;
};

struct HoldTable {
  HANDLE guard = CreateMutexA(nullptr, FALSE, nullptr);
  Hold* buckets[kBuckets] = {};
};

HoldTable& Holds() {
  static HoldTable* table = new HoldTable;
  return *table;
}

// Holds the table's guard for one scope; without a guard the table is left
// alone rather than changed unguarded.
class HoldGuard {
 public:
  HoldGuard() : table_(Holds()) {
    locked_ = table_.guard != nullptr && WaitForSingleObject(table_.guard, INFINITE) == WAIT_OBJECT_0;
  }
  ~HoldGuard() {
    if (locked_) ReleaseMutex(table_.guard);
  }
  HoldGuard(const HoldGuard&) = delete;
  HoldGuard& operator=(const HoldGuard&) = delete;
  bool Locked() const { return locked_; }
  Hold*& Bucket(unsigned long threadId) { return table_.buckets[threadId % kBuckets]; }

 private:
  HoldTable& table_;
  bool locked_;
};

void ReleaseSystemMutex(_osmutex* mutex) {
  if (!ReleaseMutex(mutex->handle)) OSPrintSystemError(GetLastError());
}

}  // namespace

_osmutex* OSMutexCreate() {
  auto* mutex = static_cast<_osmutex*>(std::calloc(1, sizeof(_osmutex)));
  if (mutex == nullptr) return nullptr;
  mutex->handle = CreateMutexA(nullptr, FALSE, nullptr);
  if (mutex->handle == nullptr) {
    OSPrintSystemError(GetLastError());
    std::free(mutex);
    return nullptr;
  }
  return mutex;
}

void OSMutexWait(_osmutex* mutex) {
  if (mutex == nullptr) return;
  const DWORD rc = WaitForSingleObject(mutex->handle, INFINITE);
  if (rc != WAIT_OBJECT_0 && rc != WAIT_ABANDONED) {
    OSPrintSystemError(GetLastError());
    return;
  }
  const unsigned long id = GetCurrentThreadId();
  mutex->owner = id;
  // Without memory for the entry the hold is still taken; it is only not
  // given back by OSMutexWaitRemoveThisThread.
  auto* hold = static_cast<Hold*>(std::malloc(sizeof(Hold)));
  if (hold == nullptr) return;
  *hold = {mutex, nullptr, id};
  HoldGuard guard;
  if (!guard.Locked()) {
    std::free(hold);
    return;
  }
  Hold** link = &guard.Bucket(id);
  while (*link != nullptr) link = &(*link)->next;
  *link = hold;
}

void OSMutexRelease(_osmutex* mutex) {
  if (mutex == nullptr) return;
  mutex->owner = 0;
  const unsigned long id = GetCurrentThreadId();
  Hold* gone = nullptr;
  {
    HoldGuard guard;
    if (guard.Locked()) {
      for (Hold** link = &guard.Bucket(id); *link != nullptr; link = &(*link)->next) {
        if ((*link)->mutex == mutex && (*link)->threadId == id) {
          gone = *link;
          *link = gone->next;
          break;
        }
      }
    }
  }
  std::free(gone);
  ReleaseSystemMutex(mutex);
}

void OSMutexWaitRemoveThisThread() {
  const unsigned long id = GetCurrentThreadId();
  HoldGuard guard;
  if (!guard.Locked()) return;
  Hold** link = &guard.Bucket(id);
  while (*link != nullptr) {
    Hold* hold = *link;
    if (hold->threadId != id) {
      link = &hold->next;
      continue;
    }
    hold->mutex->owner = 0;
    ReleaseSystemMutex(hold->mutex);
    *link = hold->next;
    std::free(hold);
  }
}

unsigned char OSMutexWaitIsPresentThisThread(_osmutex* mutex) {
  const unsigned long id = GetCurrentThreadId();
  // Read under the guard: other threads change the same bucket.
  HoldGuard guard;
  if (!guard.Locked()) return 0;
  for (Hold* hold = guard.Bucket(id); hold != nullptr; hold = hold->next) {
    if (hold->mutex == mutex && hold->threadId == id) return 1;
  }
  return 0;
}

void OSMutexDestroy(_osmutex* mutex) {
  if (mutex == nullptr) return;
  CloseHandle(mutex->handle);
  std::free(mutex);
}
