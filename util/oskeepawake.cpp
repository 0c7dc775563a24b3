// The keep-awake guard: the first guard looks up SetThreadExecutionState and
// starts a thread that repeats the keep-awake call every 2 s while any
// counting guard lives, and clears the state when the last one ends.
#include "oskeepawake.h"

#include <new>

namespace {

constexpr DWORD kAwakeState = ES_CONTINUOUS | ES_SYSTEM_REQUIRED;  // 0x80000001
constexpr DWORD kRepeatMs = 2000;

struct ThreadRecord {
  HANDLE awakeEvent;
  HANDLE terminateEvent;
  CRITICAL_SECTION* critSect;
  int* counter;
  OSKeepAwake::SetExecutionStateFunc setState;
};

DWORD WINAPI KeepAwakeThread(void* param) {
  ThreadRecord* record = static_cast<ThreadRecord*>(param);
  HANDLE events[2] = {record->awakeEvent, record->terminateEvent};
  for (;;) {
    const DWORD which = WaitForMultipleObjects(2, events, FALSE, INFINITE);
    if (which != WAIT_OBJECT_0) break;  // terminate, or the wait failed
    bool called = false;
    for (;;) {
      EnterCriticalSection(record->critSect);
      if (*record->counter <= 0) {
        if (called) record->setState(0);
        LeaveCriticalSection(record->critSect);
        break;
      }
      record->setState(kAwakeState);
      called = true;
      LeaveCriticalSection(record->critSect);
      // Wake early on termination rather than sleeping the full period.
      if (WaitForSingleObject(record->terminateEvent, kRepeatMs) == WAIT_OBJECT_0) {
        delete record;
        return 0;
      }
    }
  }
  delete record;
  return 0;
}

// The guard count as the interlocked calls take it.
volatile LONG* Counter() {
  static_assert(sizeof(int) == sizeof(LONG), "the count is a 32-bit integer");
  return reinterpret_cast<volatile LONG*>(&OSKeepAwake::m_awakeCtr);
}

// Moves the count by step without the lock while it stays above zero on
// both sides: only the moves from and to zero change the system's state,
// and those take the lock. Nested guards (every value a report touches
// takes one) then cost one interlocked instruction each way.
bool StepAboveZero(LONG step) {
  volatile LONG* counter = Counter();
  for (LONG n = *counter; n > 0 && n + step > 0; n = *counter)
    if (InterlockedCompareExchange(counter, n + step, n) == n) return true;
  return false;
}

}  // namespace

unsigned char OSKeepAwake::m_bLibraryLoaded = 0;
HMODULE OSKeepAwake::m_hDLL = nullptr;
OSKeepAwake::SetExecutionStateFunc OSKeepAwake::m_lpfnDllFunc1 = nullptr;
int OSKeepAwake::m_awakeCtr = 0;
CRITICAL_SECTION OSKeepAwake::m_awakeCritSect;
HANDLE OSKeepAwake::m_thread = nullptr;
HANDLE OSKeepAwake::m_threadAwakeEvent = nullptr;
HANDLE OSKeepAwake::m_threadTerminateEvent = nullptr;

OSKeepAwake::OSKeepAwake(unsigned char keepAwake) {
  if (!m_bLibraryLoaded) {
    m_hDLL = LoadLibraryA("Kernel32");
    if (m_hDLL != nullptr) {
      m_owner = 1;
      m_bLibraryLoaded = 1;
      m_lpfnDllFunc1 = reinterpret_cast<SetExecutionStateFunc>(
          reinterpret_cast<void*>(GetProcAddress(m_hDLL, "SetThreadExecutionState")));
      if (m_lpfnDllFunc1 != nullptr) {
        m_threadAwakeEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        m_threadTerminateEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        InitializeCriticalSection(&m_awakeCritSect);
        ThreadRecord* record = new (std::nothrow) ThreadRecord{
            m_threadAwakeEvent, m_threadTerminateEvent, &m_awakeCritSect, &m_awakeCtr,
            m_lpfnDllFunc1};
        if (record != nullptr) m_thread = CreateThread(nullptr, 0, KeepAwakeThread, record, 0, nullptr);
        if (m_thread == nullptr) delete record;
      }
    }
  }
  m_keepAwake = keepAwake;
  if (m_keepAwake && m_lpfnDllFunc1 != nullptr && !StepAboveZero(1)) {
    // The state holds until the last guard clears it, so only the first
    // of nested guards sets it: every value reset takes a guard, and the
    // call is a round trip to the system.
    EnterCriticalSection(&m_awakeCritSect);
    if (InterlockedIncrement(Counter()) == 1) {
      m_lpfnDllFunc1(kAwakeState);
      // After the owner has ended there is no thread to wake, and its
      // event's handle is closed: signalling it would cost a round trip to
      // the system for nothing, or signal whatever object took the handle.
      if (m_threadAwakeEvent != nullptr) SetEvent(m_threadAwakeEvent);
    }
    LeaveCriticalSection(&m_awakeCritSect);
  }
}

OSKeepAwake::~OSKeepAwake() {
  if (m_keepAwake && m_lpfnDllFunc1 != nullptr && !StepAboveZero(-1)) {
    EnterCriticalSection(&m_awakeCritSect);
    if (InterlockedDecrement(Counter()) == 0) m_lpfnDllFunc1(0);
    LeaveCriticalSection(&m_awakeCritSect);
  }
  if (!m_owner) return;
  if (m_lpfnDllFunc1 != nullptr) {
    SetEvent(m_threadTerminateEvent);
    if (m_thread != nullptr) {
      WaitForSingleObject(m_thread, INFINITE);
      CloseHandle(m_thread);
      m_thread = nullptr;
    }
    CloseHandle(m_threadAwakeEvent);
    CloseHandle(m_threadTerminateEvent);
    m_threadAwakeEvent = m_threadTerminateEvent = nullptr;
  }
  FreeLibrary(m_hDLL);
}

OSKeepAwake::OSKeepAwake(const OSKeepAwake& other) : OSKeepAwake(other.m_keepAwake) {}
