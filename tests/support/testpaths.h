// Scratch paths for tests: a folder of the test program's own under the
// temporary folder, so parallel test programs never share files.
#pragma once

#include <windows.h>

#include <string>

namespace zqtest {

// One folder per test process. Process ids come round again between runs in
// one prefix, so the start time keeps a run from finding an earlier run's files.
inline std::string ScratchDir() {
  static const std::string dir = [] {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string name(exe);
    name = name.substr(name.find_last_of('\\') + 1);
    return std::string(temp) + "zqtest-" + name + "-" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(GetTickCount64());
  }();
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

inline std::string ScratchPath(const char* leaf) { return ScratchDir() + "\\" + leaf; }

// A file beside the test program (its helper programs and libraries).
inline std::string BesideTest(const char* leaf) {
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string path(exe);
  return path.substr(0, path.find_last_of('\\') + 1) + leaf;
}

}  // namespace zqtest
