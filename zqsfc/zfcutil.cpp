// Helpers shared by the foundation classes (see zfcutil.h).
#include "zfcutil.h"

#include <cstdlib>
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

size_t ClientBytesForCount(const char* p, size_t count)
{
  size_t used = 0, counted = 0;
  while (p[used] != '\0' && counted < count) {
    size_t n = size_t(mbbytesinchar(p + used));
    char one[8] = {};
    n = strnlen(p + used, n == 0 || n >= sizeof one ? 1 : n);
    memcpy(one, p + used, n);
    size_t c = size_t(MaxStringLengthOnWinAndUnix(one));
    if (counted + (c ? c : n) > count) {
      // A lead byte that ends the text was counted alone by the writer; in
      // the stored form the separator after it may pass for its trail byte.
      one[1] = '\0';
      size_t lone = size_t(MaxStringLengthOnWinAndUnix(one));
      if (n == 1 || counted + lone > count)
        break;
      n = 1;
      c = lone;
    }
    counted += c ? c : n;
    used += n;
  }
  return used;
}

int HexDigit(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

long long ReadCount(const char* p)
{
  return p ? strtoll(p, nullptr, 10) : 0;
}

bool ReadCountedText(const char*& p, CGNString& text)
{
  long long nLength = ReadCount(p);
  p = PastSeparator(p);
  if (!p || nLength < 0)
    return false;
  size_t n = ClientBytesForCount(p, size_t(nLength));
  text.CopyNBytes(p, unsigned(n));
  p += n;
  return true;
}

const char* JoinContinuedLines(const char*& p, const char* pszKey, size_t nKeyLength,
                               CGNString& joined)
{
  const char* pEnd = strchr(p, '\n');
  if (!pEnd || pEnd == p || pEnd[-1] != '&')
    return p;
  joined = pszKey;
  for (;;) {
    const char* pLineEnd = strchr(p, '\n');
    const char* pContent = p + nKeyLength;
    if (size_t(pLineEnd ? pLineEnd - p : strlen(p)) < nKeyLength)
      pContent = pLineEnd ? pLineEnd : p + strlen(p);
    bool bMore = pLineEnd && pLineEnd > pContent && pLineEnd[-1] == '&';
    size_t n = pLineEnd ? size_t(pLineEnd - pContent) : strlen(pContent);
    CGNString piece;
    piece.CopyNBytes(pContent, unsigned(bMore ? n - 1 : n));
    joined += piece;
    p = pLineEnd ? pLineEnd + 1 : pContent + n;
    if (!bMore)
      return joined;
  }
}

}  // namespace zfc
