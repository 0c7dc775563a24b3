// Reader-writer locks over an entry mutex, a no-readers event and a semaphore
// that counts the readers.
//
// A reader holds no system object while it reads: it passes the entry mutex
// only to count itself in and out. A writer takes the entry mutex once no
// reader is left and keeps it for its whole hold, so new readers and writers
// wait behind it. Writers are not preferred: while readers keep overlapping a
// waiting writer waits. The entry mutex is recursive, so the writing thread
// may take further read or write holds on the same lock.
#include "osthread.h"

#include <windows.h>

#include <cstdlib>

namespace {

// Hexadecimal 7FFFFFF: the largest number of readers the count can hold.
constexpr LONG kMaxReaders = 134217727;

void CloseAll(_osrdwr* lock) {
  if (lock->noReaders != nullptr) CloseHandle(lock->noReaders);
  if (lock->entry != nullptr) CloseHandle(lock->entry);
  if (lock->readers != nullptr) CloseHandle(lock->readers);
}

}  // namespace

_osrdwr* OSRWLockCreate() {
  auto* lock = static_cast<_osrdwr*>(std::calloc(1, sizeof(_osrdwr)));
  if (lock == nullptr) return nullptr;
  lock->entry = CreateMutexA(nullptr, FALSE, nullptr);
  lock->noReaders = CreateEventA(nullptr, TRUE, TRUE, nullptr);
  lock->readers = CreateSemaphoreA(nullptr, 0, kMaxReaders, nullptr);
  if (lock->entry == nullptr || lock->noReaders == nullptr || lock->readers == nullptr) {
    OSPrintSystemError(GetLastError());
    CloseAll(lock);
    std::free(lock);
    return nullptr;
  }
  return lock;
}

void OSRWLockReadWait(_osrdwr* lock) {
  if (lock == nullptr) return;
  const DWORD rc = WaitForSingleObject(lock->entry, INFINITE);
  if (rc != WAIT_OBJECT_0 && rc != WAIT_ABANDONED) {
    OSPrintSystemError(GetLastError());
    return;
  }
  const unsigned long id = GetCurrentThreadId();
  for (unsigned long& slot : lock->readerIds) {
    if (slot == 0) {
      slot = id;
      break;
    }
  }
  LONG before = 0;
  if (!ReleaseSemaphore(lock->readers, 1, &before)) OSPrintSystemError(GetLastError());
  if (before == 0) ResetEvent(lock->noReaders);
  ReleaseMutex(lock->entry);
}

void OSRWLockReadRelease(_osrdwr* lock) {
  if (lock == nullptr) return;
  // The entry mutex and one unit of the count together: that unit is ours.
  HANDLE both[2] = {lock->entry, lock->readers};
  const DWORD rc = WaitForMultipleObjects(2, both, TRUE, INFINITE);
  const bool entered = rc < WAIT_OBJECT_0 + 2 || (rc >= WAIT_ABANDONED_0 && rc < WAIT_ABANDONED_0 + 2);
  if (!entered) OSPrintSystemError(GetLastError());
  const unsigned long id = GetCurrentThreadId();
  for (unsigned long& slot : lock->readerIds) {
    if (slot == id) {
      slot = 0;
      break;
    }
  }
  // The semaphore reports its count only when raised: raise it by one to
  // learn how many readers remain, then take that unit back.
  LONG remaining = 0;
  if (ReleaseSemaphore(lock->readers, 1, &remaining)) WaitForSingleObject(lock->readers, 0);
  if (remaining == 0) SetEvent(lock->noReaders);
  if (entered) ReleaseMutex(lock->entry);
}

void OSRWLockWriteWait(_osrdwr* lock) {
  if (lock == nullptr) return;
  HANDLE both[2] = {lock->entry, lock->noReaders};
  const DWORD rc = WaitForMultipleObjects(2, both, TRUE, INFINITE);
  if (rc >= WAIT_OBJECT_0 + 2 && !(rc >= WAIT_ABANDONED_0 && rc < WAIT_ABANDONED_0 + 2)) {
    OSPrintSystemError(GetLastError());
    return;
  }
  lock->writer = GetCurrentThreadId();
}

void OSRWLockWriteRelease(_osrdwr* lock) {
  if (lock == nullptr) return;
  lock->writer = 0;
  if (!ReleaseMutex(lock->entry)) OSPrintSystemError(GetLastError());
}

void OSRWLockDestroy(_osrdwr* lock) {
  if (lock == nullptr) return;
  CloseAll(lock);
  std::free(lock);
}
