// What the task launcher's tests share: files read and written whole, and
// the road library, which starts ZQTask.exe as a person would (a command
// line, an environment variable set) on a road without a test server and
// reads and answers the boxes it shows.
#pragma once

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "roadtest.h"
#include "testpaths.h"

namespace tasktest {

using zqtest::BesideTest;

inline std::string ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::string& path, const std::string& text)
{
  std::ofstream out(path, std::ios::binary);
  out << text;
}

}  // namespace tasktest
