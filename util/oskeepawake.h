// Keeps the machine from sleeping while a server request is under way. Every
// server call wraps itself in a counting guard (flag 1); each program owns
// one guard made at start-up, whose construction sets up the machinery and
// whose destruction stops the keep-awake thread.
#pragma once

#include <windows.h>

#include "zcmnapi.h"

class ZCMN_API OSKeepAwake {
 public:
  explicit OSKeepAwake(unsigned char keepAwake = 1);
  ~OSKeepAwake();
  // A copy is a guard of its own with the same flag: it counts while it
  // lives and never owns the machinery, so nothing is torn down twice.
  OSKeepAwake(const OSKeepAwake& other);
  OSKeepAwake& operator=(const OSKeepAwake&) = delete;

  typedef UINT(WINAPI* SetExecutionStateFunc)(DWORD);

  static unsigned char m_bLibraryLoaded;
  static HMODULE m_hDLL;
  static SetExecutionStateFunc m_lpfnDllFunc1;
  static int m_awakeCtr;
  static CRITICAL_SECTION m_awakeCritSect;
  static HANDLE m_thread;
  static HANDLE m_threadAwakeEvent;
  static HANDLE m_threadTerminateEvent;

 private:
  unsigned char m_owner = 0;
  unsigned char m_keepAwake = 0;
};
