// Recursive mutexes with a record of which thread holds which mutex, so that
// a thread can give back every hold it has before it ends.
//
// A mutex is a critical section: recursive like a system mutex, and taken
// and given back without a call into the system while no other thread waits
// for it (the date code takes one for every value it converts). A release by
// a thread that does not hold it is refused with the system mutex's error.
//
// The hold table has 211 buckets by thread id; each wait appends an entry
// (a recursive wait a second one) and each release unlinks the first. Its
// guard is a critical section taken directly: the guard itself is never
// recorded. The order is always the caller's mutex first, then the guard.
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
  HoldTable() { InitializeCriticalSection(&guard); }
  CRITICAL_SECTION guard;
  Hold* buckets[kBuckets] = {};
};

HoldTable& Holds() {
  static HoldTable* table = new HoldTable;
  return *table;
}

// Holds the table's guard for one scope.
class HoldGuard {
 public:
  HoldGuard() : table_(Holds()) { EnterCriticalSection(&table_.guard); }
  ~HoldGuard() { LeaveCriticalSection(&table_.guard); }
  HoldGuard(const HoldGuard&) = delete;
  HoldGuard& operator=(const HoldGuard&) = delete;
  Hold*& Bucket(unsigned long threadId) { return table_.buckets[threadId % kBuckets]; }

 private:
  HoldTable& table_;
};

CRITICAL_SECTION* Section(_osmutex* mutex) { return static_cast<CRITICAL_SECTION*>(mutex->section); }

void LeaveSection(_osmutex* mutex) {
  CRITICAL_SECTION* section = Section(mutex);
  if (static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(section->OwningThread)) != GetCurrentThreadId()) {
    OSPrintSystemError(ERROR_NOT_OWNER);
    return;
  }
  LeaveCriticalSection(section);
}

}  // namespace

_osmutex* OSMutexCreate() {
  auto* mutex = static_cast<_osmutex*>(std::calloc(1, sizeof(_osmutex)));
  auto* section = static_cast<CRITICAL_SECTION*>(std::malloc(sizeof(CRITICAL_SECTION)));
  if (mutex == nullptr || section == nullptr) {
    OSPrintSystemError(ERROR_NOT_ENOUGH_MEMORY);
    std::free(mutex);
    std::free(section);
    return nullptr;
  }
  InitializeCriticalSection(section);
  mutex->section = section;
  return mutex;
}

void OSMutexWait(_osmutex* mutex) {
  if (mutex == nullptr) return;
  EnterCriticalSection(Section(mutex));
  const unsigned long id = GetCurrentThreadId();
  mutex->owner = id;
  // Without memory for the entry the hold is still taken; it is only not
  // given back by OSMutexWaitRemoveThisThread.
  auto* hold = static_cast<Hold*>(std::malloc(sizeof(Hold)));
  if (hold == nullptr) return;
  *hold = {mutex, nullptr, id};
  HoldGuard guard;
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
    for (Hold** link = &guard.Bucket(id); *link != nullptr; link = &(*link)->next) {
      if ((*link)->mutex == mutex && (*link)->threadId == id) {
        gone = *link;
        *link = gone->next;
        break;
      }
    }
  }
  std::free(gone);
  LeaveSection(mutex);
}

void OSMutexWaitRemoveThisThread() {
  const unsigned long id = GetCurrentThreadId();
  HoldGuard guard;
  Hold** link = &guard.Bucket(id);
  while (*link != nullptr) {
    Hold* hold = *link;
    if (hold->threadId != id) {
      link = &hold->next;
      continue;
    }
    hold->mutex->owner = 0;
    LeaveSection(hold->mutex);
    *link = hold->next;
    std::free(hold);
  }
}

unsigned char OSMutexWaitIsPresentThisThread(_osmutex* mutex) {
  const unsigned long id = GetCurrentThreadId();
  // Read under the guard: other threads change the same bucket.
  HoldGuard guard;
  for (Hold* hold = guard.Bucket(id); hold != nullptr; hold = hold->next) {
    if (hold->mutex == mutex && hold->threadId == id) return 1;
  }
  return 0;
}

void OSMutexDestroy(_osmutex* mutex) {
  if (mutex == nullptr) return;
  DeleteCriticalSection(Section(mutex));
  std::free(mutex->section);
  std::free(mutex);
}
