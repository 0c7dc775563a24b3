// Helpers shared by the foundation classes (see zfcutil.h).
#include "zfcutil.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "genstr.h"
#include "mbutil.h"
#include "osfile.h"

namespace zfc {

char* DupText(const char* pszText)
{
  if (!pszText)
    return nullptr;
  size_t n = strlen(pszText);
  char* p = new (std::nothrow) char[n + 1];
  if (p)
    memcpy(p, pszText, n + 1);
  return p;
}

const char* PastSeparator(const char* p)
{
  const char* pSep = p ? mbstrchr(p, '\\') : nullptr;
  return pSep ? pSep + 1 : nullptr;
}

bool ReadCountedText(const char*& p, CGNString& text)
{
  long nLength = atol(p);
  p = PastSeparator(p);
  if (!p || nLength < 0)
    return false;
  int n = OSFindPlatformStringLength(p, int(strnlen(p, size_t(nLength))));
  text.CopyNBytes(p, unsigned(n));
  p += n;
  return true;
}

}  // namespace zfc
