// Value relations and the LIKE match. Relations promote numbers as the
// arithmetic does, compare currencies through their functional currencies,
// texts byte for byte (= and !=) or by the locale's collation, and report
// an unsupported pair as false (and != as true).
//
// An integer-like, real or decimal value on the left compares only with
// operands that store a number of its kind: never with the pointer of a
// text, byte list, attachment or coordinate list.
#include <cstring>

#include "mbutil.h"
#include "oskeepawake.h"
#include "zfcvalue.h"
#include "zfcvalueimpl.h"
#include "zqfree.h"

namespace zfcvaluecmp {

enum { kEqual = 1, kGreater, kGreaterEqual, kLess, kLessEqual, kNotEqual, kLike };

bool Holds(int rel, int cmp)
{
  switch (rel) {
  case kEqual: return cmp == 0;
  case kGreater: return cmp > 0;
  case kGreaterEqual: return cmp >= 0;
  case kLess: return cmp < 0;
  case kLessEqual: return cmp <= 0;
  case kNotEqual: return cmp != 0;
  default: return false;
  }
}

// False for every relation but !=.
bool Unrelated(int rel) { return rel == kNotEqual; }

bool IsIntegerLike(uint32_t t)
{
  return t == ZQDATA_TYPE_INTEGER || t == ZQDATA_TYPE_ENUM || t == ZQDATA_TYPE_TIME ||
         t == ZQDATA_TYPE_DATE || t == ZQDATA_TYPE_TIME_OF_DAY;
}

bool StoresNumber(uint32_t t)
{
  return IsIntegerLike(t) || t == ZQDATA_TYPE_KEYWORD || t == ZQDATA_TYPE_BITMASK ||
         t == ZQDATA_TYPE_ULONG;
}

bool IsCharOrDiary(uint32_t t) { return t == ZQDATA_TYPE_CHAR || t == ZQDATA_TYPE_DIARY; }

bool CompareTexts(int rel, const char* a, const char* b)
{
  if (!a || !b)
    return false;
  switch (rel) {
  case kEqual: return strcmp(a, b) == 0;
  case kNotEqual: return strcmp(a, b) != 0;
  case kLike: return MatchLikePattern(a, b);
  default: return Holds(rel, mbstrcoll(a, b));
  }
}

bool CompareCurrencies(int rel, const ZQValueStruct* left, const ZQValueStruct* right)
{
  if (left->dataType == ZQDATA_TYPE_NULL || right->dataType == ZQDATA_TYPE_NULL)
    return Unrelated(rel);
  bool bBothSameCode = left->dataType == ZQDATA_TYPE_CURRENCY &&
                       right->dataType == ZQDATA_TYPE_CURRENCY && left->u.currencyVal &&
                       right->u.currencyVal &&
                       strcmp(left->u.currencyVal->currencyCode, right->u.currencyVal->currencyCode) == 0;
  zfcvalue::CurrencyOperand l, r;
  zfcvalue::ToCurrencyOperands(left, right, l, r);
  CGNString a(l.amount), b(r.amount);
  if (strcmp(l.code, r.code) != 0) {
    ZQCurrencyStruct lv = l.View(), rv = r.View();
    ZQCurrencyCodeType code;
    if (!FindCommonCurrency(lv, rv, a, b, code))
      return false;
  }
  if (!a.IsEmpty() && b.IsEmpty()) {
    b = a;
    a.Empty();
  }
  if (!a.IsEmpty())
    return rel != kLike && Holds(rel, CompareDecimalValues(a, b));
  if (bBothSameCode)
    return rel == kNotEqual ? !b.IsEmpty() : b.IsEmpty();
  return Unrelated(rel);
}

// The length of the character at p, at least 1.
int CharLength(const char* p)
{
  int n = mbbytesinchar(p);
  return n < 1 ? 1 : int(strnlen(p, size_t(n)));
}

// Whether the bracket set at p ("[" first) holds the character at t; the
// set's length goes to nSetLength, 0 when it has no closing "]".
bool MatchSet(const char* p, const char* t, int& nSetLength)
{
  const char* q = p + 1;
  bool bNegate = *q == '^';
  if (bNegate)
    ++q;
  const char* pFirst = q;
  unsigned char c = static_cast<unsigned char>(*t);
  int nText = CharLength(t);
  bool bHit = false;
  while (*q && *q != ']') {
    int n = CharLength(q);
    // A "-" first or just before "]" is a character of its own.
    bool bRange = !(q == pFirst && *q == '-') && q[n] == '-' && q[n + 1] && q[n + 1] != ']';
    if (bRange) {
      unsigned char lo = static_cast<unsigned char>(*q), hi = static_cast<unsigned char>(q[n + 1]);
      bHit = bHit || (c >= lo && c <= hi);
      q += n + 1;
      q += CharLength(q);
      continue;
    }
    bHit = bHit || (n == nText && memcmp(q, t, size_t(n)) == 0);
    q += n;
  }
  if (*q != ']') {
    nSetLength = 0;
    return false;
  }
  nSetLength = int(q + 1 - p);
  return bHit != bNegate;
}

// One pattern element (not "%") against the character at t (not at its
// end); the element's length goes to nPattern.
bool MatchOne(const char* p, const char* t, int& nPattern)
{
  if (*p == '_') {
    nPattern = 1;
    return true;
  }
  if (*p == '[') {
    int n = 0;
    bool bHit = MatchSet(p, t, n);
    nPattern = n ? n : int(strlen(p));
    return bHit;
  }
  nPattern = CharLength(p);
  return nPattern == CharLength(t) && memcmp(p, t, size_t(nPattern)) == 0;
}

}  // namespace zfcvaluecmp

bool MatchLikePattern(const char* pszText, const char* pszPattern)
{
  const char* t = pszText ? pszText : "";
  const char* p = pszPattern ? pszPattern : "";
  // Every element but "%" takes one character, so going back to the last
  // "%" alone finds every match: at most text times pattern steps.
  const char* pStar = nullptr;
  const char* tStar = nullptr;
  while (*t) {
    if (*p == '%') {
      while (*p == '%')
        ++p;
      if (!*p)
        return true;
      pStar = p;
      tStar = t;
      continue;
    }
    int nPattern = 0;
    if (*p && zfcvaluecmp::MatchOne(p, t, nPattern)) {
      p += nPattern;
      t += zfcvaluecmp::CharLength(t);
      continue;
    }
    if (!pStar)
      return false;
    tStar += zfcvaluecmp::CharLength(tStar);
    t = tStar;
    p = pStar;
  }
  while (*p == '%')
    ++p;
  return !*p;
}

void CompareValueStructs(int rel, ZQValueStruct* left, ZQValueStruct* right, bool* pResult)
{
  bool bResult = false;
  if (!left || !right) {
    if (pResult)
      *pResult = false;
    return;
  }
  uint32_t l = left->dataType, r = right->dataType;
  bool bRealAndInteger = (l == ZQDATA_TYPE_REAL && r == ZQDATA_TYPE_INTEGER) ||
                         (l == ZQDATA_TYPE_INTEGER && r == ZQDATA_TYPE_REAL);
  // A value beside a null moves right, so that the null rules decide.
  if (!bRealAndInteger && l != ZQDATA_TYPE_NULL && r == ZQDATA_TYPE_NULL) {
    *right = *left;
    *left = ZQValueStruct{};
  }
  zfcvalue::PromoteNumbers(left, right);
  l = left->dataType;
  r = right->dataType;
  if (l == ZQDATA_TYPE_CURRENCY || r == ZQDATA_TYPE_CURRENCY) {
    bResult = zfcvaluecmp::CompareCurrencies(rel, left, right);
  } else if (l == ZQDATA_TYPE_NULL) {
    bResult = (r == ZQDATA_TYPE_NULL) != (rel == zfcvaluecmp::kNotEqual);
  } else if (l == ZQDATA_TYPE_KEYWORD) {
    bResult = r == ZQDATA_TYPE_KEYWORD &&
              ((rel == zfcvaluecmp::kEqual && left->u.keyNum == right->u.keyNum) ||
               (rel == zfcvaluecmp::kNotEqual && left->u.keyNum != right->u.keyNum));
  } else if (zfcvaluecmp::IsIntegerLike(l)) {
    if (!zfcvaluecmp::StoresNumber(r))
      bResult = zfcvaluecmp::Unrelated(rel);
    else
      bResult = zfcvaluecmp::Holds(rel, left->u.intVal < right->u.intVal ? -1 : left->u.intVal > right->u.intVal);
  } else if (l == ZQDATA_TYPE_REAL) {
    if (r != ZQDATA_TYPE_REAL)
      bResult = zfcvaluecmp::Unrelated(rel);
    else
      bResult = zfcvaluecmp::Holds(rel, left->u.realVal < right->u.realVal ? -1 : left->u.realVal > right->u.realVal);
  } else if (zfcvaluecmp::IsCharOrDiary(l)) {
    bResult = zfcvaluecmp::IsCharOrDiary(r) ? zfcvaluecmp::CompareTexts(rel, left->u.charVal, right->u.charVal) : zfcvaluecmp::Unrelated(rel);
  } else if (l == ZQDATA_TYPE_DECIMAL) {
    // A decimal is not equal to a value of a type without a number.
    if (r != ZQDATA_TYPE_DECIMAL)
      bResult = zfcvaluecmp::Unrelated(rel);
    else
      bResult = rel != zfcvaluecmp::kLike && zfcvaluecmp::Holds(rel, CompareDecimalValues(left->u.decimalVal ? left->u.decimalVal : "",
                                                                right->u.decimalVal ? right->u.decimalVal : ""));
  } else if (l == ZQDATA_TYPE_ATTACH) {
    if (r != ZQDATA_TYPE_ATTACH)
      bResult = zfcvaluecmp::Unrelated(rel);
    else if (left->u.attachVal && right->u.attachVal)
      bResult = zfcvaluecmp::CompareTexts(rel, left->u.attachVal->name, right->u.attachVal->name);
  }
  if (pResult)
    *pResult = bResult;
}

bool CZQValueStruct::Compare(int nRelation, const CZQValueStruct& other) const
{
  // Two texts compare as they stand: no copy of either is needed (a report
  // compares its group values at every request).
  if (IsCharOrDiary() && other.IsCharOrDiary())
    return zfcvaluecmp::CompareTexts(nRelation, GetCharValue(), other.GetCharValue());
  OSKeepAwake awake;
  CZQValueStruct left(*this), right(other);
  ZQValueStruct a{}, b{};
  bool bResult = false;
  if (left.ExportCopy(&a) && right.ExportCopy(&b))
    CompareValueStructs(nRelation, &a, &b, &bResult);
  FreeZQValueStruct(&a, 0);
  FreeZQValueStruct(&b, 0);
  return bResult;
}
