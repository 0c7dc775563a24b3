// Helpers shared by the foundation classes (see zfcutil.h).
#include "zfcutil.h"

#include <cstring>
#include <new>

#include "genstr.h"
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

void ToClientLineEnds(CGNString& text)
{
  if (!strchr(text, '\n'))
    return;
  CGNString out;
  const char* p = text;
  for (size_t i = 0; p[i]; ++i) {
    if (p[i] == '\n' && (i == 0 || p[i - 1] != '\r'))
      out += '\r';
    out += p[i];
  }
  text = out;
}

void ToServerLineEnds(CGNString& text)
{
  if (!strchr(text, '\r'))
    return;
  CGNString out;
  const char* p = text;
  for (size_t i = 0; p[i]; ++i) {
    if (!(p[i] == '\r' && p[i + 1] == '\n'))
      out += p[i];
  }
  text = out;
}

}  // namespace zfc
