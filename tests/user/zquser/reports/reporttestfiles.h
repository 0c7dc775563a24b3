// Files the report transfer and bridge tests share: a whole file read as
// bytes, a program or library beside the test program, and the line the
// DDE receiver writes to its journal.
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

// The last journal line that begins with the prefix, waited for up to ten
// seconds (the receiver runs as a program of its own); empty when none came.
inline std::string WaitForJournalLine(const std::string& journal, const char* pszPrefix)
{
  std::string found;
  for (int i = 0; i < 200 && found.empty(); ++i) {
    std::istringstream in(ReadWholeFile(journal));
    for (std::string line; std::getline(in, line);)
      if (line.rfind(pszPrefix, 0) == 0)
        found = line;
    if (found.empty())
      Sleep(50);
  }
  return found;
}

}  // namespace reporttestfiles
