// Report style files (see repstylefile.h).
#include "repstylefile.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "cscachefile.h"
#include "csrepdef.h"

bool IsValidStyleName(const char* pszName)
{
  return pszName && *pszName && !strpbrk(pszName, "\\/:*?\"<>|");
}

bool WriteReportStyleFile(const CGNString& path, const CReportDefinition& definition)
{
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
    return false;
  const CGNString text = definition.FormatReportDefinition();
  std::string lines;
  lines.reserve(size_t(text.GetLength()) + 64);
  for (const char* p = text; *p; ++p) {
    if (*p == '\n')
      lines += '\r';
    lines += *p;
  }
  CCSCacheFile file(path);
  file.OmitEndRecord();
  return file.Open() && file.Write(lines.data(), lines.size()) && file.Commit();
}
