// Value arithmetic: the result type of every combination of data types,
// null operands as the zero of the other's type, dates and times as their
// stored numbers, currencies converted through their functional
// currencies, texts joined or subtracted as numbers. Decimal numbers go
// through the decimal routines and never through a binary number.
//
// An integer or real on the left computes only with operands that store a
// number: never with the pointer of a text, byte list, attachment or
// coordinate list (code 5).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "gncurncy.h"
#include "gndecml.h"
#include "oskeepawake.h"
#include "zfcvalue.h"
#include "zfcvalueimpl.h"
#include "zqfree.h"

namespace zfcvaluecalc {

enum { kOk = 0, kDivideByZero = 1, kNoZero = 2, kNotText = 3, kNoMemory = 4, kUnsupported = 5 };
enum { kAdd = 1, kSubtract = 2, kMultiply = 3, kDivide = 4, kModulo = 5, kNegate = 6 };

bool IsText(uint32_t t)
{
  return t == ZQDATA_TYPE_CHAR || t == ZQDATA_TYPE_DIARY || t == ZQDATA_TYPE_VIEW ||
         t == ZQDATA_TYPE_DISPLAY;
}

bool IsNumberLike(uint32_t t)
{
  return t == ZQDATA_TYPE_INTEGER || t == ZQDATA_TYPE_REAL || t == ZQDATA_TYPE_DECIMAL;
}

void Release(ZQValueStruct* v)
{
  FreeZQValueStruct(v, 0);
  *v = ZQValueStruct{};
}

bool SetText(ZQValueStruct* v, uint32_t type, const char* pszText)
{
  Release(v);
  v->dataType = type;
  v->u.charVal = zfcvalue::ApiStrDup(pszText);
  return v->u.charVal != nullptr;
}

// The zero of a data type, or false when the type has none.
bool SetZero(ZQValueStruct* v, uint32_t type)
{
  Release(v);
  switch (type) {
  case ZQDATA_TYPE_INTEGER:
  case ZQDATA_TYPE_TIME:
  case ZQDATA_TYPE_DATE:
  case ZQDATA_TYPE_TIME_OF_DAY:
  case ZQDATA_TYPE_REAL:
    v->dataType = type;
    return true;
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY:
  case ZQDATA_TYPE_VIEW:
  case ZQDATA_TYPE_DISPLAY:
    return SetText(v, type, "");
  case ZQDATA_TYPE_DECIMAL:
    return SetText(v, type, "0.0");
  case ZQDATA_TYPE_CURRENCY: {
    auto* p = static_cast<ZQCurrencyStruct*>(ZQCalloc(1, sizeof(ZQCurrencyStruct)));
    v->dataType = type;
    v->u.currencyVal = p;
    return p && (p->value = zfcvalue::ApiStrDup("0.00")) != nullptr;
  }
  default:
    return false;
  }
}

// An integer or a real becomes a decimal of the same number.
bool ToDecimal(ZQValueStruct* v)
{
  ZQValueStruct d{};
  d.dataType = ZQDATA_TYPE_DECIMAL;
  if (!ConvertValueType(v, &d)) {
    Release(&d);
    return false;
  }
  Release(v);
  *v = d;
  return true;
}

// The 32-bit number of an integer, real (truncated) or decimal operand,
// or of a date or time.
int32_t NumberOf(const ZQValueStruct* v)
{
  if (v->dataType == ZQDATA_TYPE_REAL) {
    double x = std::trunc(v->u.realVal);
    return std::isnan(x) ? 0 : x < -2147483648.0 ? INT32_MIN : x > 2147483647.0 ? INT32_MAX : int32_t(x);
  }
  if (v->dataType == ZQDATA_TYPE_DECIMAL) {
    ZQValueStruct n{};
    n.dataType = ZQDATA_TYPE_INTEGER;
    ConvertValueType(v, &n);
    return n.u.intVal;
  }
  return v->u.intVal;
}

// The date-time, time-of-day and date tables: the result type, or 0 when
// the combination is not supported.
uint32_t DateResultType(int op, uint32_t l, uint32_t r)
{
  const uint32_t dt = ZQDATA_TYPE_TIME, tod = ZQDATA_TYPE_TIME_OF_DAY, date = ZQDATA_TYPE_DATE;
  bool lNum = IsNumberLike(l), rNum = IsNumberLike(r);
  if (l == dt || r == dt) {
    if (op == kAdd && l == dt && (rNum || r == dt || r == date || r == tod))
      return dt;
    if (op == kAdd && r == dt && (lNum || l == tod))
      return dt;
    if (op == kSubtract && l == dt && rNum)
      return dt;
    if (op == kSubtract && l == dt && (r == dt || r == date || r == tod))
      return ZQDATA_TYPE_INTEGER;
    return 0;
  }
  if (l == tod || r == tod) {
    if (op == kAdd && l == tod && (rNum || r == date || r == tod))
      return tod;
    if (op == kAdd && r == tod && lNum)
      return tod;
    if (op == kSubtract && l == tod && rNum)
      return tod;
    if (op == kSubtract && l == tod && r == tod)
      return ZQDATA_TYPE_INTEGER;
    return 0;
  }
  if (op == kAdd && l == date && (rNum || r == date))
    return date;
  if (op == kAdd && r == date && lNum)
    return date;
  if (op == kSubtract && l == date && rNum)
    return date;
  if (op == kSubtract && l == date && r == date)
    return ZQDATA_TYPE_INTEGER;
  return 0;
}

bool StoresNumber(uint32_t t)
{
  return t == ZQDATA_TYPE_KEYWORD || t == ZQDATA_TYPE_INTEGER || t == ZQDATA_TYPE_ENUM ||
         t == ZQDATA_TYPE_TIME || t == ZQDATA_TYPE_BITMASK || t == ZQDATA_TYPE_DATE ||
         t == ZQDATA_TYPE_TIME_OF_DAY || t == ZQDATA_TYPE_ULONG;
}

int IntegerArithmetic(int op, int32_t a, int32_t b, ZQValueStruct* result)
{
  uint32_t ua = uint32_t(a), ub = uint32_t(b);
  result->dataType = ZQDATA_TYPE_INTEGER;
  switch (op) {
  case kAdd:
    result->u.intVal = int32_t(ua + ub);
    return kOk;
  case kSubtract:
    result->u.intVal = int32_t(ua - ub);
    return kOk;
  case kMultiply:
    result->u.intVal = int32_t(ua * ub);
    return kOk;
  case kDivide:
    if (b == 0)
      return kDivideByZero;
    result->dataType = ZQDATA_TYPE_REAL;
    result->u.realVal = double(a) / double(b);
    return kOk;
  case kModulo:
    if (b == 0)
      return kDivideByZero;
    result->u.intVal = b == -1 ? 0 : a % b;
    return kOk;
  default:
    result->u.intVal = int32_t(0u - ub);
    return kOk;
  }
}

int RealArithmetic(int op, double a, double b, ZQValueStruct* result)
{
  result->dataType = ZQDATA_TYPE_REAL;
  switch (op) {
  case kAdd: result->u.realVal = a + b; return kOk;
  case kSubtract: result->u.realVal = a - b; return kOk;
  case kMultiply: result->u.realVal = a * b; return kOk;
  case kDivide:
    if (b == 0.0)
      return kDivideByZero;
    result->u.realVal = a / b;
    return kOk;
  case kModulo: result->u.realVal = 0.0; return kOk;
  default: result->u.realVal = -b; return kOk;
  }
}

// The decimal operation on two neutral texts (a missing one reads as
// nothing); the text of the result, or the result code.
int DecimalArithmetic(int op, const char* a, const char* b, CGNString& out)
{
  int n = 0;
  switch (op) {
  case kAdd: n = AddDecimalValues(a ? a : "", b ? b : "", out); break;
  case kSubtract: n = SubtractDecimalValues(a ? a : "", b ? b : "", out); break;
  case kMultiply: n = MultiplyDecimalValues(a ? a : "", b ? b : "", out); break;
  case kDivide: n = DivideDecimalValues(a ? a : "", b ? b : "", out); break;
  case kModulo: out = "0.0"; return kOk;
  default:
    if (!b || !*b)
      return kUnsupported;
    NegateDecimalValue(b, out);
    return kOk;
  }
  return n == 350 ? kDivideByZero : n != 0 ? kUnsupported : kOk;
}

int TextArithmetic(int op, const ZQValueStruct* left, const ZQValueStruct* right,
                   ZQValueStruct* result)
{
  if (!IsText(left->dataType) || !IsText(right->dataType))
    return kNotText;
  const char* a = left->u.charVal ? left->u.charVal : "";
  const char* b = right->u.charVal ? right->u.charVal : "";
  if (op == kSubtract) {
    char* aEnd = nullptr;
    char* bEnd = nullptr;
    long x = strtol(a, &aEnd, 10), y = strtol(b, &bEnd, 10);
    if (aEnd != a && bEnd != b) {
      result->dataType = ZQDATA_TYPE_INTEGER;
      result->u.intVal = int32_t(uint32_t(x) - uint32_t(y));
      return kOk;
    }
  }
  size_t na = strlen(a), nb = strlen(b);
  auto* p = static_cast<char*>(ZQMalloc(na + nb + 1));
  if (!p)
    return kNoMemory;
  memcpy(p, a, na);
  memcpy(p + na, b, nb + 1);
  result->dataType = left->dataType;
  result->u.charVal = p;
  return kOk;
}

int CurrencyArithmetic(int op, const ZQValueStruct* left, const ZQValueStruct* right,
                       ZQValueStruct* result)
{
  bool bLeftWas = left->dataType == ZQDATA_TYPE_CURRENCY;
  bool bRightWas = right->dataType == ZQDATA_TYPE_CURRENCY;
  zfcvalue::CurrencyOperand l, r;
  zfcvalue::ToCurrencyOperands(left, right, l, r);

  CGNString a(l.amount), b(r.amount);
  ZQCurrencyCodeType code = {};
  if (op == kAdd || op == kSubtract || op == kDivide) {
    if (strcmp(l.code, r.code) == 0) {
      zfcvalue::CopyCode(code, l.code);
    } else {
      ZQCurrencyStruct lv = l.View(), rv = r.View();
      if (!FindCommonCurrency(lv, rv, a, b, code))
        return kUnsupported;
    }
  } else {
    zfcvalue::CopyCode(code, bLeftWas ? l.code : r.code);
  }
  if (op != kNegate) {
    if (a.IsEmpty())
      a = "0.0";
    if (b.IsEmpty())
      b = "0.0";
  }
  CGNString out;
  int n = DecimalArithmetic(op, a.IsEmpty() ? nullptr : static_cast<const char*>(a),
                            b.IsEmpty() ? nullptr : static_cast<const char*>(b), out);
  if (op == kNegate && b.IsEmpty())
    n = kOk, out.Empty();
  if (n != kOk)
    return n;
  if (bRightWas && op == kDivide) {
    result->dataType = ZQDATA_TYPE_DECIMAL;
    result->u.decimalVal = zfcvalue::ApiStrDup(out);
    return result->u.decimalVal ? kOk : kNoMemory;
  }
  auto* p = static_cast<ZQCurrencyStruct*>(ZQCalloc(1, sizeof(ZQCurrencyStruct)));
  result->dataType = ZQDATA_TYPE_CURRENCY;
  result->u.currencyVal = p;
  if (!p || !(p->value = zfcvalue::ApiStrDup(out.IsEmpty() ? "0.0" : static_cast<const char*>(out))))
    return kNoMemory;
  zfcvalue::CopyCode(p->currencyCode, code);
  p->conversionDate = bLeftWas ? l.date : r.date;
  return kOk;
}

const ZQFuncCurrencyStruct* FindFunctional(const ZQFuncCurrencyList& list, const char* pszCode)
{
  const ZQFuncCurrencyStruct* pFound = nullptr;
  for (uint32_t i = 0; list.items && i < list.numItems; ++i)
    if (strncmp(list.items[i].currencyCode, pszCode, sizeof(ZQCurrencyCodeType)) == 0)
      pFound = &list.items[i];
  return pFound;
}

}  // namespace zfcvaluecalc

// ---- steps shared with the relations ----

namespace zfcvalue {

bool PromoteNumbers(ZQValueStruct* left, ZQValueStruct* right)
{
  if (left->dataType == ZQDATA_TYPE_REAL && right->dataType == ZQDATA_TYPE_INTEGER)
    right->u.realVal = double(right->u.intVal), right->dataType = ZQDATA_TYPE_REAL;
  else if (right->dataType == ZQDATA_TYPE_REAL && left->dataType == ZQDATA_TYPE_INTEGER)
    left->u.realVal = double(left->u.intVal), left->dataType = ZQDATA_TYPE_REAL;
  if (left->dataType == ZQDATA_TYPE_DECIMAL && right->dataType != ZQDATA_TYPE_DECIMAL &&
      zfcvaluecalc::IsNumberLike(right->dataType))
    return zfcvaluecalc::ToDecimal(right);
  if (right->dataType == ZQDATA_TYPE_DECIMAL && left->dataType != ZQDATA_TYPE_DECIMAL &&
      zfcvaluecalc::IsNumberLike(left->dataType))
    return zfcvaluecalc::ToDecimal(left);
  return true;
}

ZQCurrencyStruct CurrencyOperand::View()
{
  ZQCurrencyStruct c{};
  c.value = const_cast<char*>(static_cast<const char*>(amount));
  memcpy(c.currencyCode, code, sizeof code);
  c.conversionDate = date;
  c.funcList = func;
  return c;
}

namespace zfcvaluecalc {

// A non-currency takes the pattern's code and date: numbers as their
// neutral decimal text, texts split into amount and code.
CurrencyOperand ToCurrency(const ZQValueStruct* v, const ZQValueStruct* pattern)
{
  CurrencyOperand m;
  const ZQCurrencyStruct* pc =
      pattern->dataType == ZQDATA_TYPE_CURRENCY ? pattern->u.currencyVal : nullptr;
  switch (v->dataType) {
  case ZQDATA_TYPE_CURRENCY:
    if (const ZQCurrencyStruct* c = v->u.currencyVal) {
      m.amount = c->value;
      CopyCode(m.code, c->currencyCode);
      m.date = c->conversionDate;
      m.func = c->funcList;
    }
    return m;
  case ZQDATA_TYPE_ENUM: {
    char sz[16];
    snprintf(sz, sizeof sz, "%d", int(v->u.intVal));
    m.amount = sz;
    break;
  }
  case ZQDATA_TYPE_INTEGER:
  case ZQDATA_TYPE_REAL:
  case ZQDATA_TYPE_DECIMAL: {
    ZQValueStruct d{};
    d.dataType = ZQDATA_TYPE_DECIMAL;
    if (ConvertValueType(v, &d) && d.u.decimalVal)
      m.amount = d.u.decimalVal;
    FreeZQValueStruct(&d, 0);
    break;
  }
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY: {
    CGNCurrency currency(CGNString(v->u.charVal ? v->u.charVal : ""));
    CGNString amount(currency.GetDecimalPortion()), code(currency.GetCodePortion());
    CGNDecimal d(amount);
    if (!amount.IsEmpty() && d.ConvertToCLocale(0))
      d.GetDisplayBuffer(m.amount);
    else
      m.amount = amount;
    code.ToUpper();
    CopyCode(m.code, code);
    break;
  }
  default:
    return m;
  }
  if (pc) {
    if (!m.code[0])
      CopyCode(m.code, pc->currencyCode);
    m.date = pc->conversionDate;
  }
  return m;
}

}  // namespace zfcvaluecalc

void ToCurrencyOperands(const ZQValueStruct* pLeft, const ZQValueStruct* pRight,
                        CurrencyOperand& left, CurrencyOperand& right)
{
  left = zfcvaluecalc::ToCurrency(pLeft, pRight);
  right = zfcvaluecalc::ToCurrency(pRight, pLeft);
  if (!left.code[0])
    CopyCode(left.code, right.code);
  if (!right.code[0])
    CopyCode(right.code, left.code);
  if (!left.date)
    left.date = right.date;
  if (!right.date)
    right.date = left.date;
}

}  // namespace zfcvalue

bool FindCommonCurrency(const ZQCurrencyStruct& left, const ZQCurrencyStruct& right,
                        CGNString& leftAmount, CGNString& rightAmount, ZQCurrencyCodeType& code)
{
  if (const ZQFuncCurrencyStruct* f = zfcvaluecalc::FindFunctional(right.funcList, left.currencyCode)) {
    leftAmount = left.value;
    rightAmount = f->value;
    zfcvalue::CopyCode(code, left.currencyCode);
    return true;
  }
  if (const ZQFuncCurrencyStruct* f = zfcvaluecalc::FindFunctional(left.funcList, right.currencyCode)) {
    leftAmount = f->value;
    rightAmount = right.value;
    zfcvalue::CopyCode(code, right.currencyCode);
    return true;
  }
  const ZQFuncCurrencyStruct* pLeft = nullptr;
  const ZQFuncCurrencyStruct* pRight = nullptr;
  for (uint32_t i = 0; left.funcList.items && i < left.funcList.numItems; ++i)
    for (uint32_t j = 0; right.funcList.items && j < right.funcList.numItems; ++j)
      if (strncmp(left.funcList.items[i].currencyCode, right.funcList.items[j].currencyCode,
                  sizeof(ZQCurrencyCodeType)) == 0) {
        pLeft = &left.funcList.items[i];
        pRight = &right.funcList.items[j];
      }
  if (!pLeft)
    return false;
  leftAmount = pLeft->value;
  rightAmount = pRight->value;
  zfcvalue::CopyCode(code, pLeft->currencyCode);
  return true;
}

int CalculateValues(int op, ZQValueStruct* left, ZQValueStruct* right, ZQValueStruct* result)
{
  if (!right || !result || (op != zfcvaluecalc::kNegate && !left) || op < zfcvaluecalc::kAdd || op > zfcvaluecalc::kNegate)
    return zfcvaluecalc::kUnsupported;
  if (op != zfcvaluecalc::kNegate) {
    if (left->dataType == ZQDATA_TYPE_NULL && right->dataType == ZQDATA_TYPE_NULL)
      return zfcvaluecalc::kOk;
    if (left->dataType == ZQDATA_TYPE_NULL && !zfcvaluecalc::SetZero(left, right->dataType))
      return left->dataType == ZQDATA_TYPE_NULL ? zfcvaluecalc::kNoZero : zfcvaluecalc::kNoMemory;
    if (right->dataType == ZQDATA_TYPE_NULL && !zfcvaluecalc::SetZero(right, left->dataType))
      return right->dataType == ZQDATA_TYPE_NULL ? zfcvaluecalc::kNoZero : zfcvaluecalc::kNoMemory;
  } else {
    left = right;
  }
  if (!zfcvalue::PromoteNumbers(left, right))
    return zfcvaluecalc::kNoMemory;
  uint32_t l = left->dataType, r = right->dataType;
  if (l == ZQDATA_TYPE_CURRENCY || r == ZQDATA_TYPE_CURRENCY)
    return zfcvaluecalc::CurrencyArithmetic(op, left, right, result);

  if (l == ZQDATA_TYPE_TIME || r == ZQDATA_TYPE_TIME || l == ZQDATA_TYPE_TIME_OF_DAY ||
      r == ZQDATA_TYPE_TIME_OF_DAY || l == ZQDATA_TYPE_DATE || r == ZQDATA_TYPE_DATE) {
    uint32_t type = op == zfcvaluecalc::kNegate ? 0 : zfcvaluecalc::DateResultType(op, l, r);
    if (!type)
      return zfcvaluecalc::kUnsupported;
    uint32_t a = uint32_t(zfcvaluecalc::NumberOf(left)), b = uint32_t(zfcvaluecalc::NumberOf(right));
    result->dataType = type;
    result->u.intVal = int32_t(op == zfcvaluecalc::kAdd ? a + b : a - b);
    return zfcvaluecalc::kOk;
  }

  switch (l) {
  case ZQDATA_TYPE_INTEGER:
    if (!zfcvaluecalc::StoresNumber(r))
      return zfcvaluecalc::kUnsupported;
    return zfcvaluecalc::IntegerArithmetic(op, left->u.intVal, right->u.intVal, result);
  case ZQDATA_TYPE_REAL:
    if (r != ZQDATA_TYPE_REAL)
      return zfcvaluecalc::kUnsupported;
    return zfcvaluecalc::RealArithmetic(op, left->u.realVal, right->u.realVal, result);
  case ZQDATA_TYPE_DECIMAL: {
    if (r != ZQDATA_TYPE_DECIMAL)
      return zfcvaluecalc::kUnsupported;
    CGNString out;
    int n = zfcvaluecalc::DecimalArithmetic(op, left->u.decimalVal, right->u.decimalVal, out);
    if (n != zfcvaluecalc::kOk)
      return n;
    result->dataType = ZQDATA_TYPE_DECIMAL;
    result->u.decimalVal = zfcvalue::ApiStrDup(out);
    return result->u.decimalVal ? zfcvaluecalc::kOk : zfcvaluecalc::kNoMemory;
  }
  default:
    return zfcvaluecalc::TextArithmetic(op, left, right, result);
  }
}

// ---- CZQValueStruct ----

int CZQValueStruct::Calculate(int nOperation, CZQValueStruct& other, CZQValueStruct& result)
{
  OSKeepAwake awake;
  // The operands are exported as they are unless that could change them:
  // a text beside a value of another type computes with that value's
  // display text, and an attachment's or a currency's view is brought up
  // to date from its text on export. Only those take a copy (a report adds
  // a value to each sum at every request).
  CZQValueStruct leftCopy, rightCopy;
  CZQValueStruct* pLeft = this;
  CZQValueStruct* pRight = &other;
  const bool bLeftText = IsCharOrDiary(), bRightText = other.IsCharOrDiary();
  if (bLeftText != bRightText) {
    CZQValueStruct& original = bLeftText ? other : *this;
    CGNString text;
    CZQNameList names(original.GetEnumNames());
    if (original.GetDataType() == ZQDATA_TYPE_ENUM && original.GetEnumIndex() < uint32_t(names.GetCount()))
      text = names.GetItem(int(original.GetEnumIndex()))->GetName();
    else
      original.FormatForDisplay(text);
    CZQValueStruct& shown = bLeftText ? rightCopy : leftCopy;
    shown.SetChar(text);
    (bLeftText ? pRight : pLeft) = &shown;
  }
  auto refreshedOnExport = [](const CZQValueStruct* p) {
    return p->GetDataType() == ZQDATA_TYPE_ATTACH || p->GetDataType() == ZQDATA_TYPE_CURRENCY;
  };
  if (pLeft == this && refreshedOnExport(pLeft)) {
    leftCopy = *this;
    pLeft = &leftCopy;
  }
  if (pRight == &other && refreshedOnExport(pRight)) {
    rightCopy = other;
    pRight = &rightCopy;
  }
  ZQValueStruct a{}, b{}, r{};
  int n = zfcvaluecalc::kNoMemory;
  if (pLeft->ExportCopy(&a) && pRight->ExportCopy(&b))
    n = CalculateValues(nOperation, &a, &b, &r);
  FreeZQValueStruct(&a, 0);
  FreeZQValueStruct(&b, 0);
  result.Assign(&r);
  FreeZQValueStruct(&r, 0);
  return n;
}

int CZQValueStruct::Negate(CZQValueStruct& result)
{
  OSKeepAwake awake;
  ZQValueStruct b{}, r{};
  int n = ExportCopy(&b) ? CalculateValues(zfcvaluecalc::kNegate, nullptr, &b, &r) : zfcvaluecalc::kNoMemory;
  FreeZQValueStruct(&b, 0);
  result.Assign(&r);
  FreeZQValueStruct(&r, 0);
  return n;
}
