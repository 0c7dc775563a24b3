// Helpers that the two source files of the typed values share: texts on the
// API's heap, currency codes and the run-time library's decimal point.
#pragma once

#include "genstr.h"
#include "zqapi.h"

namespace zfcvalue {

// A copy on the heap that FreeZQValueStruct releases ("" for null).
char* ApiStrDup(const char* pszText);
// At most three characters of the code, NUL-filled.
void CopyCode(ZQCurrencyCodeType& dest, const char* pszCode);
// The decimal symbol strtod reads and printf writes.
char LocaleDecimalPoint();

}  // namespace zfcvalue
