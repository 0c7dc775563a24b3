// Scratch paths for tests: a folder of the test program's own under the
// temporary folder, so parallel test programs never share files.
#pragma once

#include <windows.h>

#include <string>

namespace zqtest {

inline std::string ScratchDir() {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string name(exe);
  name = name.substr(name.find_last_of('\\') + 1);
  std::string dir = std::string(temp) + "zqtest-" + name + "-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

inline std::string ScratchPath(const char* leaf) { return ScratchDir() + "\\" + leaf; }

}  // namespace zqtest
