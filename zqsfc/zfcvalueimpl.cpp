// The value helpers that stand alone (see zfcvalueimpl.h): texts on the
// API's heap, currency codes and the run-time library's decimal point, for
// the typed values and the definition-text decoders.
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "mbutil.h"
#include "zfcvalueimpl.h"

namespace zfcvalue {

char* ApiStrDup(const char* pszText)
{
  if (!pszText)
    pszText = "";
  size_t n = strlen(pszText) + 1;
  char* p = static_cast<char*>(ZQMalloc(n));
  if (p)
    memcpy(p, pszText, n);
  return p;
}

void CopyCode(ZQCurrencyCodeType& dest, const char* pszCode)
{
  memset(dest, 0, sizeof dest);
  mbstrncpy(dest, pszCode ? pszCode : "", ZQ_MAX_CURRENCY_CODE_SIZE);
}

char LocaleDecimalPoint()
{
  const lconv* lc = localeconv();
  return lc && lc->decimal_point && *lc->decimal_point ? *lc->decimal_point : '.';
}

// Reads a neutral or regional real at p up to the next "\"; returns the
// bytes consumed.
size_t ReadReal(const char* p, double& x)
{
  const char* pEnd = mbstrchr(p, '\\');
  CGNString field;
  field.CopyNBytes(p, unsigned(pEnd ? size_t(pEnd - p) : strlen(p)));
  field.Replace('.', LocaleDecimalPoint());
  char* pStop = nullptr;
  x = strtod(field, &pStop);
  return size_t(pStop - static_cast<const char*>(field));
}

}  // namespace zfcvalue
