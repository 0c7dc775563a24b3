// The currency list text of a currency field's definition and of the
// server's currency list (see zfccurr.h). Kept apart from the field class:
// the reader needs nothing of the field family.
#include <cstdlib>

#include "mbutil.h"
#include "zfccurr.h"
#include "zfcutil.h"
#include "zfcvalueimpl.h"

bool CZQCurrencyField::ParseCurrencyCodes(const char* pszText, CZQCurrencyDetailList& list)
{
  if (!pszText || !*pszText)
    return true;
  long count = atol(pszText);
  if (count <= 0)
    return true;
  const char* p = zfc::PastSeparator(pszText);
  if (!p)
    return false;
  for (long i = 0; i < count; ++i) {
    const char* pEnd = mbstrchr(p, '\\');
    if (!pEnd)
      return false;
    CGNString code;
    code.CopyNBytes(p, unsigned(pEnd - p));
    ZQCurrencyDetailStruct detail = {};
    zfcvalue::CopyCode(detail.currencyCode, code);
    p = pEnd + 1;
    detail.precision = int32_t(atol(p));
    if (!list.Add(detail))
      return false;
    p = zfc::PastSeparator(p);
    if (!p)
      return i == count - 1;
  }
  return true;
}
