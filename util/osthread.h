// Threads and the locks every part of the library takes: recursive mutexes
// with a per-thread record of holds, reader-writer locks and conditions, over
// the platform's threads, critical sections, condition variables, mutexes and
// semaphores.
//
// The library is threaded from the start: every lock made here really locks.
// Programs that declare themselves threaded with OSSetThreaded change nothing.
// Failures of system calls inside the lock functions go to standard output as
// "Error %x\n"; creates return null on any failure.
#pragma once

#include "zcmnapi.h"

typedef void* OSHandle;

// Callers hold only pointers; the records are made by the create functions
// and freed by the destroy functions.
struct _osthread {
  OSHandle handle;
};

struct _osmutex {
  void* section;        // the platform's critical section, recursive
  unsigned long owner;  // thread id of the holder, 0 when free
};

enum { OSRDWR_READER_SLOTS = 211 };

struct _osrdwr {
  void* entry;      // the platform's critical section, recursive: held by a writer for its whole hold
  void* noReaders;  // the platform's condition variable a writer sleeps on while readers are in
  long readers;     // readers in, changed only inside the entry
  unsigned long readerIds[OSRDWR_READER_SLOTS];  // 0 = free slot
  unsigned long writer;                          // 0 = none
};

struct _oscondition {
  OSHandle semaphore;
  OSHandle guard;  // mutex over the waiter count
  long waiters;
};

typedef unsigned int (*OSThreadFunc)(void*);

ZCMN_API void OSSetThreaded();
ZCMN_API unsigned char OSIsThreaded();
ZCMN_API unsigned long OSGetCurrentThreadID();

ZCMN_API _osthread* OSThreadCreate(OSThreadFunc start, void* arg, void* threadData);
ZCMN_API void OSThreadTerminateWait(_osthread* thread);
[[noreturn]] ZCMN_API void OSThreadExit();
ZCMN_API void OSThreadDestroy(_osthread* thread);

ZCMN_API _osmutex* OSMutexCreate();
ZCMN_API void OSMutexWait(_osmutex* mutex);
ZCMN_API void OSMutexRelease(_osmutex* mutex);
ZCMN_API void OSMutexWaitRemoveThisThread();
ZCMN_API unsigned char OSMutexWaitIsPresentThisThread(_osmutex* mutex);
ZCMN_API void OSMutexDestroy(_osmutex* mutex);

ZCMN_API _osrdwr* OSRWLockCreate();
ZCMN_API void OSRWLockReadWait(_osrdwr* lock);
ZCMN_API void OSRWLockReadRelease(_osrdwr* lock);
ZCMN_API void OSRWLockWriteWait(_osrdwr* lock);
ZCMN_API void OSRWLockWriteRelease(_osrdwr* lock);
ZCMN_API void OSRWLockDestroy(_osrdwr* lock);

ZCMN_API _oscondition* OSConditionCreate();
ZCMN_API void OSConditionWait(_oscondition* condition, _osmutex* mutex);
ZCMN_API void OSConditionSignal(_oscondition* condition);
ZCMN_API void OSConditionBroadcast(_oscondition* condition);
ZCMN_API void OSConditionDestroy(_oscondition* condition);

// Holds a mutex, or a reader-writer lock for writing, for one scope.
class OSMutexHold {
 public:
  explicit OSMutexHold(_osmutex* mutex) : m_mutex(mutex) { OSMutexWait(m_mutex); }
  ~OSMutexHold() { OSMutexRelease(m_mutex); }
  OSMutexHold(const OSMutexHold&) = delete;
  OSMutexHold& operator=(const OSMutexHold&) = delete;

 private:
  _osmutex* m_mutex;
};

class OSRWLockWriteHold {
 public:
  explicit OSRWLockWriteHold(_osrdwr* lock) : m_lock(lock) { OSRWLockWriteWait(m_lock); }
  ~OSRWLockWriteHold() { OSRWLockWriteRelease(m_lock); }
  OSRWLockWriteHold(const OSRWLockWriteHold&) = delete;
  OSRWLockWriteHold& operator=(const OSRWLockWriteHold&) = delete;

 private:
  _osrdwr* m_lock;
};

// The thread data table: one pointer per thread id, the base of the per-thread
// variables. Internal to the library. The release function, when given, frees
// the data when its thread ends; a thread's entry goes with the thread, so a
// later thread that gets the same id starts without data.
bool OSSetThreadLocalData(void* data, void (*release)(void*) = nullptr);
void* OSGetThreadLocalData();
void OSThreadDataDetachThisThread();

// Prints the system error line of a failed call inside the lock functions.
void OSPrintSystemError(unsigned long code);
