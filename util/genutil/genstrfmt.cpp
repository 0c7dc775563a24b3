// CGNString formatter: printf-style formatting with the run-time library's
// conventions (%S and %ls wide texts, %I64d, a null %s printed as "(null)").
// The output is measured before it is written, so it never overflows
// whatever its length; the text is written to a buffer apart from the string
// because an argument may be the string itself.
#include "genstr.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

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
  char* p = small;
  if (size_t(n) >= sizeof small) {
    p = static_cast<char*>(malloc(size_t(n) + 1));
    if (!CheckAlloc(p != nullptr, __LINE__))
      return -1;
  }
  int written = _vsnprintf(p, size_t(n) + 1, pszFormat, args);
  if (written > 0)
    AssignBytes(p, unsigned(written));
  if (p != small)
    free(p);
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
