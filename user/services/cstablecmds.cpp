// The row range of a table reload.
#include "cstablecmds.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

void ParseTableRowRange(const char* pszStart, const char* pszCount, long& startRow, long& count)
{
  startRow = pszStart ? atol(pszStart) : 0;
  if (startRow < 1)
    startRow = 1;
  count = -1;
  const size_t n = pszCount ? strlen(pszCount) : 0;
  if (n == 0 || !isdigit(static_cast<unsigned char>(pszCount[n - 1])))
    return;
  char* end = nullptr;
  const long value = strtol(pszCount, &end, 10);
  if (end && *end == '\0' && value >= 0)
    count = value;
}
