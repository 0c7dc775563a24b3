// Reader-writer locks over a recursive critical section (the entry), a count
// of the readers kept inside it, and a condition variable a writer sleeps on
// while readers are in.
//
// A reader holds nothing while it reads: it passes the entry only to count
// itself in and out, so an uncontended read hold costs no call into the
// system (the definition caches take one for every look-up). A writer takes
// the entry and keeps it for its whole hold, so new readers and writers wait
// behind it; it sleeps on the condition, giving the entry back, until no
// reader is left, and the last reader out wakes it. Writers are not
// preferred: while readers keep overlapping a waiting writer waits. The entry
// is recursive, so the writing thread may take further read or write holds on
// the same lock; any reader in during its hold is its own, so a further write
// hold does not wait for them.
//
// A read release with no reader in, and a write release by a thread that is
// not the writer, are refused with the error line and change nothing.
#include "osthread.h"

#include <windows.h>

#include <cstdlib>

namespace {

CRITICAL_SECTION* Entry(_osrdwr* lock) { return static_cast<CRITICAL_SECTION*>(lock->entry); }

CONDITION_VARIABLE* NoReaders(_osrdwr* lock) { return static_cast<CONDITION_VARIABLE*>(lock->noReaders); }

}  // namespace

_osrdwr* OSRWLockCreate() {
  auto* lock = static_cast<_osrdwr*>(std::calloc(1, sizeof(_osrdwr)));
  auto* entry = static_cast<CRITICAL_SECTION*>(std::malloc(sizeof(CRITICAL_SECTION)));
  auto* noReaders = static_cast<CONDITION_VARIABLE*>(std::malloc(sizeof(CONDITION_VARIABLE)));
  if (lock == nullptr || entry == nullptr || noReaders == nullptr) {
    OSPrintSystemError(ERROR_NOT_ENOUGH_MEMORY);
    std::free(lock);
    std::free(entry);
    std::free(noReaders);
    return nullptr;
  }
  InitializeCriticalSection(entry);
  InitializeConditionVariable(noReaders);
  lock->entry = entry;
  lock->noReaders = noReaders;
  return lock;
}

void OSRWLockReadWait(_osrdwr* lock) {
  if (lock == nullptr) return;
  EnterCriticalSection(Entry(lock));
  const unsigned long id = GetCurrentThreadId();
  for (unsigned long& slot : lock->readerIds) {
    if (slot == 0) {
      slot = id;
      break;
    }
  }
  ++lock->readers;
  LeaveCriticalSection(Entry(lock));
}

void OSRWLockReadRelease(_osrdwr* lock) {
  if (lock == nullptr) return;
  EnterCriticalSection(Entry(lock));
  if (lock->readers == 0) {
    LeaveCriticalSection(Entry(lock));
    OSPrintSystemError(ERROR_NOT_OWNER);
    return;
  }
  const unsigned long id = GetCurrentThreadId();
  for (unsigned long& slot : lock->readerIds) {
    if (slot == id) {
      slot = 0;
      break;
    }
  }
  // Every waiting writer looks again: the first to get the entry writes,
  // the others sleep on until the readers it lets in after it are gone.
  if (--lock->readers == 0) WakeAllConditionVariable(NoReaders(lock));
  LeaveCriticalSection(Entry(lock));
}

void OSRWLockWriteWait(_osrdwr* lock) {
  if (lock == nullptr) return;
  EnterCriticalSection(Entry(lock));
  const unsigned long id = GetCurrentThreadId();
  while (lock->writer != id && lock->readers > 0) {
    if (!SleepConditionVariableCS(NoReaders(lock), Entry(lock), INFINITE)) {
      OSPrintSystemError(GetLastError());
      break;
    }
  }
  lock->writer = id;
}

void OSRWLockWriteRelease(_osrdwr* lock) {
  if (lock == nullptr) return;
  if (lock->writer != GetCurrentThreadId()) {
    OSPrintSystemError(ERROR_NOT_OWNER);
    return;
  }
  // Only the outermost of the writer's nested holds ends the writing.
  if (Entry(lock)->RecursionCount == 1) lock->writer = 0;
  LeaveCriticalSection(Entry(lock));
}

void OSRWLockDestroy(_osrdwr* lock) {
  if (lock == nullptr) return;
  DeleteCriticalSection(Entry(lock));
  std::free(lock->entry);
  std::free(lock->noReaders);
  std::free(lock);
}
