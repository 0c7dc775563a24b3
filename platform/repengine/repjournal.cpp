// The engine's call journal (see repjournal.h).
#include "repjournal.h"

#include <windows.h>

#include <cstdio>

void Journal(const std::string& line)
{
  char path[MAX_PATH];
  const DWORD n = GetEnvironmentVariableA("ZQ_REPENGINE_JOURNAL", path, sizeof path);
  if (n == 0 || n >= sizeof path)
    return;
  if (FILE* file = fopen(path, "ab")) {
    fprintf(file, "%s\n", line.c_str());
    fclose(file);
  }
}

std::string JournalText(const char* text)
{
  if (!text)
    return "null";
  std::string out = "\"";
  for (const char* p = text; *p; ++p) {
    switch (*p) {
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default: out += *p;
    }
  }
  return out + "\"";
}
