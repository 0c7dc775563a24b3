// The file name of a new macro (see csmacname.h).
#include "csmacname.h"

#include <sys/stat.h>

#include "osfile.h"

namespace {

bool MacroFileExists(const CGNString& folder, const CGNString& fileName)
{
  CGNString path;
  path.MakeFilePath(folder, fileName);
  struct _stat status;
  return OSFileStat(path, status) == 0;
}

}  // namespace

void UniqueMacroFileName(const CGNString& name, const CGNString& folder, const char* pszExtension,
                         CGNString& fileName)
{
  CGNString base;
  name.LeftStringInBytes(base, 8);
  const int nChars = int(base.GetNumChars());
  for (int i = 0; i < nChars; ++i) {
    const bool bKeep = i == 0 ? base.IsAlphaAt(i) : base.IsAlphaNumAt(i);
    if (!bKeep)
      base.SetCodePageCharAt(i, "x");
  }
  fileName = base;
  fileName += pszExtension;
  if (!MacroFileExists(folder, fileName))
    return;

  CGNString start;
  base.LeftStringInBytes(start, 5);
  const unsigned int nWanted = base.GetLength() < 5 ? base.GetLength() : 5;
  // A double-byte character that would straddle byte 5 leaves its bytes to
  // the counter, so every numbered name keeps the same length.
  const int nDigits = 3 + int(nWanted - start.GetLength());
  for (long nCounter = 1;; ++nCounter) {
    CGNString number;
    number.sprintf("%0*ld", nDigits, nCounter);
    fileName = start;
    fileName += number;
    fileName += pszExtension;
    if (!MacroFileExists(folder, fileName))
      return;
  }
}
