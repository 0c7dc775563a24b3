// Helpers of the alert client's tests: the user-interface thread's loop run
// for a while, or until something holds.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

#include "cappenv.h"
#include "testpaths.h"
#include "zqcrypt.h"

namespace alerttest {

// The login the profile remembers: the password stored scrambled. The
// start-up login is automatic only with a remembered one.
inline void Remember(const char* user, const char* password) {
  char scrambled[CAppEnv::kLastLoginBytes] = "";
  lstrcpynA(scrambled, password, sizeof scrambled);
  ScrambleSecret(uint32_t(CAppEnv::GetZQIniPasswordSeed(const_cast<char*>(user + 1))), scrambled);
  CAppEnv::SetLastUserAndPassword(const_cast<char*>(user), scrambled, nullptr);
}

// The form alert events are created in, as the test server knows it.
inline const char kAlertForm[] =
    "form Alert Events\n"
    "field 2 char User\nfield 704 char Text\nfield 705 integer Priority\nfield 4 char Source\n"
    "field 703 char Server\nfield 701 char Form\nfield 702 char Object\n";
// A server that serves alerts and lets clients keep a login.
inline const char kModern[] = "info 4 char 7.1.0\ninfo 50 integer 0\n";

// The home folder's server list: "localhost" on the test server's port.
inline bool WriteServerFile(const std::string& home, int port) {
  std::string line = "localhost ZQ;NT;" + std::to_string(port) + ";;390620\r\n";
  FILE* f = fopen((home + "\\ZQ").c_str(), "wb");
  if (!f) return false;
  fputs(line.c_str(), f);
  return fclose(f) == 0;
}

// A file in the test program's folder (the programs the tests start).
using zqtest::BesideTest;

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
