// Files the report transfer and bridge tests share: a whole file read as
// bytes, and a program or library beside the test program.
#pragma once

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

namespace reporttestfiles {

inline std::string ReadWholeFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string BesideTestProgram(const char* leaf)
{
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string path(exe);
  return path.substr(0, path.find_last_of('\\') + 1) + leaf;
}

}  // namespace reporttestfiles
