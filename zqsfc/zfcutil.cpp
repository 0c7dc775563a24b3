// Helpers shared by the foundation classes (see zfcutil.h).
#include "zfcutil.h"

#include <cstring>
#include <new>

#include "mbutil.h"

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

}  // namespace zfc
