// Decimal arithmetic on number texts in the neutral notation (optional
// leading "-", ASCII digits, "." as decimal point): exact sums, differences
// and products, quotients by long division to 29 places, comparison,
// negation, and the conversions between decimal values and the other
// numeric data types. Numbers never pass through binary floating point
// except where a real is the source or the target.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zfcmsg.h"
#include "zfcvalue.h"
#include "zfcvalueimpl.h"

namespace zfcdecml {

const int kDivisionPlaces = 29;
const int kNotDecimalValue = 8735;

// A number as its digits without a point: the value is digits / 10^scale.
struct Decimal {
  bool negative = false;
  std::string digits;  // most significant first, no leading zeros but "0"
  size_t scale = 0;
};

void TrimLeadingZeros(std::string& d)
{
  size_t i = d.find_first_not_of('0');
  d.erase(0, i == std::string::npos ? d.size() - 1 : i);
  if (d.empty())
    d = "0";
}

bool ReadDecimal(const char* p, Decimal& out)
{
  if (!p)
    return false;
  out = Decimal{};
  if (*p == '-' || *p == '+')
    out.negative = *p++ == '-';
  bool bDigit = false, bPoint = false;
  for (; *p; ++p) {
    if (*p >= '0' && *p <= '9') {
      out.digits += *p;
      bDigit = true;
      if (bPoint)
        ++out.scale;
    } else if (*p == '.' && !bPoint) {
      bPoint = true;
    } else {
      return false;
    }
  }
  if (!bDigit)
    return false;
  TrimLeadingZeros(out.digits);
  return true;
}

bool IsZero(const std::string& d) { return d == "0"; }

int CompareMagnitude(const std::string& a, const std::string& b)
{
  if (a.size() != b.size())
    return a.size() < b.size() ? -1 : 1;
  int n = a.compare(b);
  return n < 0 ? -1 : n > 0 ? 1 : 0;
}

std::string AddMagnitude(const std::string& a, const std::string& b)
{
  std::string r;
  int carry = 0;
  for (size_t i = 0; i < a.size() || i < b.size() || carry; ++i) {
    int s = carry;
    if (i < a.size())
      s += a[a.size() - 1 - i] - '0';
    if (i < b.size())
      s += b[b.size() - 1 - i] - '0';
    r.insert(r.begin(), char('0' + s % 10));
    carry = s / 10;
  }
  TrimLeadingZeros(r);
  return r;
}

// a - b for a >= b.
std::string SubtractMagnitude(const std::string& a, const std::string& b)
{
  std::string r(a);
  int borrow = 0;
  for (size_t i = 0; i < r.size(); ++i) {
    char& c = r[r.size() - 1 - i];
    int d = c - '0' - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
    borrow = d < 0;
    c = char('0' + (d + 10) % 10);
  }
  TrimLeadingZeros(r);
  return r;
}

std::string MultiplyMagnitude(const std::string& a, const std::string& b)
{
  std::string r(a.size() + b.size(), '0');
  for (size_t i = a.size(); i-- > 0;) {
    int carry = 0;
    for (size_t j = b.size(); j-- > 0;) {
      int s = (r[i + j + 1] - '0') + (a[i] - '0') * (b[j] - '0') + carry;
      r[i + j + 1] = char('0' + s % 10);
      carry = s / 10;
    }
    r[i] = char(r[i] + carry);
  }
  TrimLeadingZeros(r);
  return r;
}

// The integral quotient a / b for b > 0, digit by digit.
std::string DivideMagnitude(const std::string& a, const std::string& b)
{
  std::string q, rest("0");
  for (char c : a) {
    rest += c;
    TrimLeadingZeros(rest);
    char digit = '0';
    while (CompareMagnitude(rest, b) >= 0) {
      rest = SubtractMagnitude(rest, b);
      ++digit;
    }
    q += digit;
  }
  TrimLeadingZeros(q);
  return q;
}

void Rescale(Decimal& d, size_t scale)
{
  if (d.scale < scale && !IsZero(d.digits))
    d.digits.append(scale - d.scale, '0');
  d.scale = scale;
}

void WriteDecimal(const Decimal& d, CGNString& result)
{
  std::string digits(d.digits);
  if (digits.size() <= d.scale)
    digits.insert(0, d.scale + 1 - digits.size(), '0');
  std::string text(digits, 0, digits.size() - d.scale);
  if (d.scale)
    text += "." + digits.substr(digits.size() - d.scale);
  if (d.negative && !IsZero(d.digits))
    text.insert(text.begin(), '-');
  result = text.c_str();
}

// a + b, or a - b with bSubtract; -1 for an unreadable operand.
int AddOrSubtract(const CGNString& a, const CGNString& b, bool bSubtract, CGNString& result)
{
  Decimal x, y;
  if (!ReadDecimal(a, x) || !ReadDecimal(b, y))
    return result.Empty(), -1;
  if (bSubtract)
    y.negative = !y.negative;
  size_t scale = x.scale > y.scale ? x.scale : y.scale;
  Rescale(x, scale);
  Rescale(y, scale);
  Decimal r;
  r.scale = scale;
  if (x.negative == y.negative) {
    r.digits = AddMagnitude(x.digits, y.digits);
    r.negative = x.negative;
  } else if (CompareMagnitude(x.digits, y.digits) >= 0) {
    r.digits = SubtractMagnitude(x.digits, y.digits);
    r.negative = x.negative;
  } else {
    r.digits = SubtractMagnitude(y.digits, x.digits);
    r.negative = y.negative;
  }
  WriteDecimal(r, result);
  return 0;
}

// The plain digits of a number text with an exponent ("1.5e+3" gives
// "1500"); false when it is no number.
bool ResolveExponent(const char* pszText, CGNString& result)
{
  const char* pExp = pszText ? strpbrk(pszText, "eE") : nullptr;
  if (!pExp) {
    Decimal d;
    if (!ReadDecimal(pszText, d))
      return false;
    WriteDecimal(d, result);
    return true;
  }
  Decimal d;
  std::string mantissa(pszText, size_t(pExp - pszText));
  char* pEnd = nullptr;
  long exponent = strtol(pExp + 1, &pEnd, 10);
  if (!ReadDecimal(mantissa.c_str(), d) || pEnd == pExp + 1 || *pEnd || exponent > 400 ||
      exponent < -400)
    return false;
  if (exponent >= 0) {
    size_t shift = size_t(exponent);
    if (shift > d.scale) {
      if (!IsZero(d.digits))
        d.digits.append(shift - d.scale, '0');
      d.scale = 0;
    } else {
      d.scale -= shift;
    }
  } else {
    d.scale += size_t(-exponent);
  }
  // Trailing zeros of the fraction carry nothing after a shift.
  while (d.scale && d.digits.size() > 1 && d.digits.back() == '0') {
    d.digits.pop_back();
    --d.scale;
  }
  WriteDecimal(d, result);
  return true;
}

bool IsWholeNumberType(uint32_t type)
{
  return type == ZQDATA_TYPE_INTEGER || type == ZQDATA_TYPE_ENUM || type == ZQDATA_TYPE_TIME ||
         type == ZQDATA_TYPE_DATE || type == ZQDATA_TYPE_TIME_OF_DAY;
}

// A neutral number text read as a double whatever the run-time locale.
bool ReadNeutralDouble(const char* pszText, double& x)
{
  if (!pszText)
    return false;
  std::string t(pszText);
  size_t dot = t.find('.');
  if (dot != std::string::npos)
    t[dot] = zfcvalue::LocaleDecimalPoint();
  char* pEnd = nullptr;
  x = strtod(t.c_str(), &pEnd);
  return pEnd != t.c_str();
}

}  // namespace zfcdecml

int AddDecimalValues(const CGNString& a, const CGNString& b, CGNString& result)
{
  return zfcdecml::AddOrSubtract(a, b, false, result);
}

int SubtractDecimalValues(const CGNString& a, const CGNString& b, CGNString& result)
{
  return zfcdecml::AddOrSubtract(a, b, true, result);
}

int MultiplyDecimalValues(const CGNString& a, const CGNString& b, CGNString& result)
{
  zfcdecml::Decimal x, y;
  if (!zfcdecml::ReadDecimal(a, x) || !ReadDecimal(b, y))
    return result.Empty(), -1;
  zfcdecml::Decimal r;
  r.digits = zfcdecml::MultiplyMagnitude(x.digits, y.digits);
  r.scale = x.scale + y.scale;
  r.negative = x.negative != y.negative;
  zfcdecml::WriteDecimal(r, result);
  return 0;
}

int DivideDecimalValues(const CGNString& a, const CGNString& b, CGNString& result)
{
  zfcdecml::Decimal x, y;
  if (!zfcdecml::ReadDecimal(a, x) || !ReadDecimal(b, y))
    return result.Empty(), -1;
  if (zfcdecml::IsZero(y.digits))
    return result.Empty(), 350;
  // x / y = (X * 10^(y.scale + places)) / (Y * 10^x.scale) / 10^places.
  std::string dividend = x.digits + std::string(y.scale + zfcdecml::kDivisionPlaces, '0');
  std::string divisor = y.digits + std::string(x.scale, '0');
  zfcdecml::TrimLeadingZeros(divisor);
  zfcdecml::Decimal r;
  r.digits = zfcdecml::DivideMagnitude(dividend, divisor);
  r.scale = zfcdecml::kDivisionPlaces;
  r.negative = x.negative != y.negative;
  while (r.scale && r.digits.size() > 1 && r.digits.back() == '0') {
    r.digits.pop_back();
    --r.scale;
  }
  if (zfcdecml::IsZero(r.digits))
    r.scale = 0;
  zfcdecml::WriteDecimal(r, result);
  return 0;
}

int CompareDecimalValues(const CGNString& a, const CGNString& b)
{
  zfcdecml::Decimal x, y;
  if (!zfcdecml::ReadDecimal(a, x) || !ReadDecimal(b, y))
    return 0;
  size_t scale = x.scale > y.scale ? x.scale : y.scale;
  zfcdecml::Rescale(x, scale);
  Rescale(y, scale);
  bool xZero = zfcdecml::IsZero(x.digits), yZero = zfcdecml::IsZero(y.digits);
  int sx = xZero ? 0 : x.negative ? -1 : 1;
  int sy = yZero ? 0 : y.negative ? -1 : 1;
  if (sx != sy)
    return sx < sy ? -1 : 1;
  int n = zfcdecml::CompareMagnitude(x.digits, y.digits);
  return sx < 0 ? -n : n;
}

int ValidateDecimalValue(const ZQValueStruct& value)
{
  if (value.dataType != ZQDATA_TYPE_DECIMAL)
    return zfcdecml::kNotDecimalValue;
  zfcdecml::Decimal d;
  return zfcdecml::ReadDecimal(value.u.decimalVal, d) ? 0 : kMsgDecimalFormat;
}

void NegateDecimalValue(const CGNString& a, CGNString& result)
{
  const char* p = a;
  if (*p == '-') {
    result = p + 1;
  } else if (*p) {
    CGNString t("-");
    t += p;
    result = t;
  } else {
    result.Empty();
  }
}

bool ConvertValueType(const ZQValueStruct* pSource, ZQValueStruct* pDest)
{
  if (!pSource || !pDest)
    return false;
  uint32_t from = pSource->dataType, to = pDest->dataType;
  if (from != ZQDATA_TYPE_DECIMAL && to != ZQDATA_TYPE_DECIMAL)
    return true;
  if (from == ZQDATA_TYPE_DECIMAL) {
    const char* pszText = pSource->u.decimalVal;
    double x = 0;
    bool bNumber = zfcdecml::ReadNeutralDouble(pszText, x) && !std::isnan(x);
    if (zfcdecml::IsWholeNumberType(to)) {
      x = bNumber ? std::trunc(x) : 0;
      pDest->u.intVal = x < -2147483648.0 ? INT32_MIN : x > 2147483647.0 ? INT32_MAX : int32_t(x);
      return true;
    }
    if (to == ZQDATA_TYPE_REAL) {
      pDest->u.realVal = bNumber ? x : 0;
      return true;
    }
    if (to == ZQDATA_TYPE_CHAR || to == ZQDATA_TYPE_DECIMAL) {
      pDest->u.charVal = zfcvalue::ApiStrDup(pszText);
      return pDest->u.charVal != nullptr;
    }
    return false;
  }
  CGNString text;
  char sz[64];
  if (zfcdecml::IsWholeNumberType(from)) {
    snprintf(sz, sizeof sz, "%d", int(pSource->u.intVal));
    text = sz;
  } else if (from == ZQDATA_TYPE_REAL) {
    snprintf(sz, sizeof sz, "%.17g", pSource->u.realVal);
    char* pPoint = strchr(sz, zfcvalue::LocaleDecimalPoint());
    if (pPoint)
      *pPoint = '.';
    if (!zfcdecml::ResolveExponent(sz, text))
      return false;
  } else if (from == ZQDATA_TYPE_CHAR) {
    if (!zfcdecml::ResolveExponent(pSource->u.charVal, text))
      return false;
  } else {
    return false;
  }
  pDest->u.decimalVal = zfcvalue::ApiStrDup(text);
  return pDest->u.decimalVal != nullptr;
}
