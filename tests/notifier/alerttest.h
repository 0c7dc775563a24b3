// Helpers of the alert client's tests: the user-interface thread's loop run
// for a while, or until something holds.
#pragma once

#include <windows.h>

namespace alerttest {

inline void Pump(int ms) {
  DWORD end = GetTickCount() + DWORD(ms);
  MSG msg;
  while (int(end - GetTickCount()) > 0) {
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(5);
  }
}

// Pumps until the condition holds; false when it did not within `ms`.
template <class Condition>
bool PumpUntil(Condition done, int ms = 8000) {
  for (DWORD end = GetTickCount() + DWORD(ms); !done();) {
    if (int(end - GetTickCount()) <= 0) return false;
    Pump(20);
  }
  return true;
}

}  // namespace alerttest
