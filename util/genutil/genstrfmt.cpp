// CGNString formatter: printf-style formatting with the run-time library's
// conventions (%S and %ls wide texts, %I64d, a null %s printed as "(null)").
// The output is measured before it is written, so it never overflows
// whatever its length; the text is written to a buffer apart from the string
// because an argument may be the string itself. Also the numbered texts of
// the resource libraries with their $1 to $10 placeholders filled.
#include "genstr.h"

#include "genstrheap.h"
#include "osres.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Bytes of the longest run of whole characters of pszText within nRoom bytes.
size_t WholeCharsWithin(const char* pszText, size_t nRoom)
{
  int nMax = MB_CUR_MAX;
  size_t n = 0;
  while (pszText[n]) {
    int k = mblen(pszText + n, size_t(nMax));
    size_t nChar = k > 1 ? size_t(k) : 1;
    if (n + nChar > nRoom)
      break;
    n += nChar;
  }
  return n;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int CGNString::FormatV(const char* pszFormat, va_list args)
{
  if (!pszFormat)
    return -1;
  va_list measure;
  va_copy(measure, args);
  int n = _vscprintf(pszFormat, measure);
  va_end(measure);
  if (n <= 0)
    return n;
  char small[8192];
  if (size_t(n) < sizeof small) {
    int written = _vsnprintf(small, sizeof small, pszFormat, args);
    if (written > 0)
      AssignBytes(small, unsigned(written));
    return written;
  }
  // A long output is written into a new buffer that then becomes the
  // string's own, so it is not copied again.
  char* p = genstrheap::Allocate(size_t(n) + 1);
  if (!CheckAlloc(p != nullptr, __LINE__))
    return -1;
  int written = _vsnprintf(p, size_t(n) + 1, pszFormat, args);
  if (written <= 0) {
    genstrheap::Release(p);
    return written;
  }
  p[written] = '\0';
  FreeBuffers();
  m_pBuffer = p;
  m_nLength = m_nCapacity = unsigned(written);
  return written;
}

int CGNString::sprintf(const char* pszFormat, ...)
{
  va_list args;
  va_start(args, pszFormat);
  int n = FormatV(pszFormat, args);
  va_end(args);
  return n;
}

int CGNString::sprintf2(const char* pszFormat, ...)
{
  va_list args;
  va_start(args, pszFormat);
  int n = FormatV(pszFormat, args);
  va_end(args);
  return n;
}

int CGNString::LoadStringResource(long nId, const char* p1, const char* p2, const char* p3, const char* p4,
                                  const char* p5, const char* p6, const char* p7, const char* p8, const char* p9,
                                  const char* p10)
{
  OSLoadString(*this, nId);
  const char* const args[10] = {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10};
  int nArgs = 0;
  while (nArgs < 10 && args[nArgs])
    ++nArgs;
  if (!nArgs)
    return int(m_nLength);

  const size_t kMax = 1999;
  char out[kMax + 1];
  size_t n = 0;
  const char* p = m_pBuffer;
  // '$' and the digits are never trail bytes, so the text is scanned by
  // bytes; what is copied is cut on whole characters. A '$' before three
  // digits or more is copied as it is, and so are the digits after it.
  while (*p && n < kMax) {
    if (p[0] == '$' && IsDigit(p[1]) && !(IsDigit(p[2]) && IsDigit(p[3]))) {
      int nNum = p[1] - '0';
      p += 2;
      if (IsDigit(*p))
        nNum = nNum * 10 + (*p++ - '0');
      if (nNum >= 1 && nNum <= nArgs) {
        size_t k = WholeCharsWithin(args[nNum - 1], kMax - n);
        memcpy(out + n, args[nNum - 1], k);
        n += k;
      }
      continue;
    }
    int k = mblen(p, size_t(MB_CUR_MAX));
    size_t nChar = k > 1 ? size_t(k) : 1;
    if (n + nChar > kMax)
      break;
    memcpy(out + n, p, nChar);
    n += nChar;
    p += nChar;
  }
  AssignBytes(out, unsigned(n));
  return int(n);
}
