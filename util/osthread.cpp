// Threads, the threaded mode and the thread data table.
//
// The thread data table maps a thread id to one pointer (the thread's block of
// named variables) in 211 chained buckets under a reader-writer lock. An entry
// is dropped when its thread ends, so a new thread that the system gives a
// reused id never sees the variables of the thread before it.
//
// The date code asks for its thread's data on every conversion, and the lock's
// waits are calls into the system, so each thread keeps what its first lookup
// found in a slot of the platform's thread-local storage. Only the thread
// itself changes its own entry once it runs (a new thread's entry is made
// before it starts, while its slot is still empty), so the slot stays true.
#include "osthread.h"

#include <windows.h>
#include <process.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Threaded from the start: the user client's login and search threads share
// the trace file, the named-mutex pool and the definition caches.
unsigned char g_threaded = 1;

constexpr unsigned kBuckets = 211;

struct DataEntry {
  unsigned long threadId;
  void* data;
  void (*release)(void*);
  DataEntry* next;
};

struct DataTable {
  _osrdwr* guard = OSRWLockCreate();
  DataEntry* buckets[kBuckets] = {};
  DWORD cacheSlot = TlsAlloc();
};

// Stands in the cache slot for "looked up, no data"; an empty slot means
// not looked up yet.
char g_noData;

// Made on first use so that threads started from other modules' static
// constructors find it ready; it lives until the process ends.
DataTable& Table() {
  static DataTable* table = new DataTable;
  return *table;
}

bool SetThreadData(unsigned long threadId, void* data, void (*release)(void*)) {
  if (data == nullptr || threadId == 0) return false;
  DataTable& table = Table();
  if (table.guard == nullptr) return false;
  auto* entry = static_cast<DataEntry*>(std::malloc(sizeof(DataEntry)));
  if (entry == nullptr) return false;
  *entry = {threadId, data, release, nullptr};
  OSRWLockWriteWait(table.guard);
  DataEntry** link = &table.buckets[threadId % kBuckets];
  while (*link != nullptr && (*link)->threadId != threadId) link = &(*link)->next;
  DataEntry* replaced = *link;
  if (replaced != nullptr) {
    replaced->data = data;
    replaced->release = release;
  } else {
    *link = entry;
  }
  OSRWLockWriteRelease(table.guard);
  if (replaced != nullptr) std::free(entry);
  return true;
}

void CacheThisThread(DataTable& table, void* data) {
  if (table.cacheSlot != TLS_OUT_OF_INDEXES) TlsSetValue(table.cacheSlot, data);
}

struct StartRecord {
  OSThreadFunc start;
  void* arg;
};

unsigned __stdcall RunThread(void* p) {
  StartRecord record = *static_cast<StartRecord*>(p);
  std::free(p);
  return record.start(record.arg);
}

}  // namespace

void OSPrintSystemError(unsigned long code) {
  if (code != 0) std::printf("Error %lx\n", code);
}

void OSSetThreaded() {}

unsigned char OSIsThreaded() { return g_threaded; }

unsigned long OSGetCurrentThreadID() { return GetCurrentThreadId(); }

bool OSSetThreadLocalData(void* data, void (*release)(void*)) {
  if (!SetThreadData(GetCurrentThreadId(), data, release)) return false;
  CacheThisThread(Table(), data);
  return true;
}

void* OSGetThreadLocalData() {
  DataTable& table = Table();
  if (table.guard == nullptr) return nullptr;
  // TlsGetValue clears the last error, which a caller may not have read yet.
  const DWORD lastError = GetLastError();
  void* cached = table.cacheSlot != TLS_OUT_OF_INDEXES ? TlsGetValue(table.cacheSlot) : nullptr;
  SetLastError(lastError);
  if (cached != nullptr) return cached == &g_noData ? nullptr : cached;
  const unsigned long id = GetCurrentThreadId();
  void* data = nullptr;
  OSRWLockReadWait(table.guard);
  for (DataEntry* e = table.buckets[id % kBuckets]; e != nullptr; e = e->next) {
    if (e->threadId == id) {
      data = e->data;
      break;
    }
  }
  OSRWLockReadRelease(table.guard);
  CacheThisThread(table, data != nullptr ? data : &g_noData);
  return data;
}

void OSThreadDataDetachThisThread() {
  DataTable& table = Table();
  if (table.guard == nullptr) return;
  const unsigned long id = GetCurrentThreadId();
  DataEntry* gone = nullptr;
  OSRWLockWriteWait(table.guard);
  for (DataEntry** link = &table.buckets[id % kBuckets]; *link != nullptr; link = &(*link)->next) {
    if ((*link)->threadId == id) {
      gone = *link;
      *link = gone->next;
      break;
    }
  }
  OSRWLockWriteRelease(table.guard);
  CacheThisThread(table, nullptr);
  if (gone == nullptr) return;
  if (gone->release != nullptr) gone->release(gone->data);
  std::free(gone);
}

_osthread* OSThreadCreate(OSThreadFunc start, void* arg, void* threadData) {
  auto* thread = static_cast<_osthread*>(std::calloc(1, sizeof(_osthread)));
  auto* record = static_cast<StartRecord*>(std::malloc(sizeof(StartRecord)));
  if (thread == nullptr || record == nullptr) {
    std::free(thread);
    std::free(record);
    return nullptr;
  }
  *record = {start, arg};
  // Started suspended so that its data is registered before its first line runs.
  unsigned id = 0;
  uintptr_t handle = _beginthreadex(nullptr, 0, RunThread, record, CREATE_SUSPENDED, &id);
  if (handle == 0) {
    OSPrintSystemError(GetLastError());
    std::free(record);
    std::free(thread);
    return nullptr;
  }
  thread->handle = reinterpret_cast<HANDLE>(handle);
  if (threadData != nullptr && id != 0) SetThreadData(id, threadData, nullptr);
  ResumeThread(thread->handle);
  return thread;
}

void OSThreadTerminateWait(_osthread* thread) {
  if (thread != nullptr && thread->handle != nullptr) WaitForSingleObject(thread->handle, INFINITE);
}

void OSThreadExit() {
  _endthreadex(0);
}

void OSThreadDestroy(_osthread* thread) {
  if (thread == nullptr) return;
  if (thread->handle != nullptr) CloseHandle(thread->handle);
  std::free(thread);
}
