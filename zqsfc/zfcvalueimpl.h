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
// Reads a neutral or regional real at p up to the next "\\"; returns the
// bytes consumed.
size_t ReadReal(const char* p, double& x);

// Shared steps of value arithmetic and relations.
// An integer beside a real becomes real; an integer or real beside a
// decimal becomes decimal. False when memory runs out.
bool PromoteNumbers(ZQValueStruct* pLeft, ZQValueStruct* pRight);

// One operand of currency arithmetic or comparison as a currency: the
// neutral amount (empty: none), the code, the conversion date and, for a
// currency operand, its functional currencies (a view).
struct CurrencyOperand {
  CGNString amount;
  ZQCurrencyCodeType code = {};
  int32_t date = 0;
  ZQFuncCurrencyList func = {};

  // A view for FindCommonCurrency, valid while this operand lives.
  ZQCurrencyStruct View();
};
// Both operands as currencies, a non-currency taking the other's code and
// date, and each empty code and zero date filled from the other.
void ToCurrencyOperands(const ZQValueStruct* pLeft, const ZQValueStruct* pRight,
                        CurrencyOperand& left, CurrencyOperand& right);

}  // namespace zfcvalue
