// What the benchmarks against the stateful test server share: the script of
// a session's first contact, a wall clock, the process's CPU time, and
// finding the host tools.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

// Five words of the session's first contact: no encryption, empty profile.
inline std::string Preparation() {
  std::string control;
  for (int i = 0; i < 46; i++) control += "00000000 ";
  return "97 reply " + control + "00000001 00000085 00000002 00000002 00000000\n" + "36 reply " + control +
         "00000000 00000000\n";
}

inline double Now() {
  LARGE_INTEGER f, c;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&c);
  return double(c.QuadPart) / double(f.QuadPart);
}

// The process's CPU time (user and kernel) in seconds: the client's own
// work, which the wall time mixes with the server's.
inline double CpuSeconds() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto s = [](FILETIME t) { return (double(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e7; };
  return s(kernel) + s(user);
}

// The host tools lie beside the Windows tree: build/win/bin -> build/host/bin.
inline void FindHostTools() {
  if (getenv("ZQ_HOST_BIN")) return;
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string p = path;
  if (p.compare(0, 2, "Z:") == 0) p.erase(0, 2);
  std::replace(p.begin(), p.end(), '\\', '/');
  // build/win/bin/x.exe: the native tools are in build/host/bin.
  for (int up = 0; up < 3; up++) p = p.substr(0, p.rfind('/'));
  p += "/host/bin";
  _putenv(("ZQ_HOST_BIN=" + p).c_str());
}
