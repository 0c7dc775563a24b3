// Helpers shared by the foundation classes (see zfcutil.h).
#include "zfcutil.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace zfc {

namespace {

// Bytes of the character at pszText; a byte foreign to the code page counts
// as one character.
size_t CharBytes(const char* pszText)
{
  int k = mblen(pszText, size_t(MB_CUR_MAX));
  return k > 1 ? size_t(k) : 1;
}

}  // namespace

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

size_t CopyTextCut(char* pszDest, const char* pszText, size_t nMaxBytes)
{
  size_t n = 0;
  if (pszText) {
    while (pszText[n]) {
      size_t k = CharBytes(pszText + n);
      if (n + k > nMaxBytes)
        break;
      n += k;
    }
    memcpy(pszDest, pszText, n);
  }
  pszDest[n] = '\0';
  return n;
}

const char* FindSeparator(const char* pszText, char cSep)
{
  if (!pszText)
    return nullptr;
  for (const char* p = pszText; *p; p += CharBytes(p)) {
    if (*p == cSep)
      return p;
  }
  return nullptr;
}

}  // namespace zfc
