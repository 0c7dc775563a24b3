// Load-time entry of zcmn63: per-thread state of the library goes with its
// thread, so the thread's entry in the thread data table is dropped here.
#include <windows.h>

#include "osthread.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_THREAD_DETACH) OSThreadDataDetachThisThread();
  return TRUE;
}
