// CGNDecimal: parsing a number in either form into its digits and writing
// it back with the wanted separators and grouping. Only the first byte of
// the locale's decimal symbol and digit group separator counts; an empty
// setting gives the byte 0, which matches nothing.
#include "gndecml.h"

#include <cstring>
#include <new>

#include "clclocale.h"
#include "mbutil.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Matches(char c, char setting) { return setting != '\0' && c == setting; }

char FirstByte(const CGNString& text) { return static_cast<const char*>(text)[0]; }

// Cumulative group boundaries counted leftwards from the decimal symbol:
// "3;0" gives 3, 6, 9 ..., "3;2;0" gives 3, 5, 7 ... A list without the
// closing 0 groups only the sizes it names; a first entry 0 means none.
int ReadGrouping(const char* grouping, int* bounds, int maxBounds) {
  int count = 0;
  int total = 0;
  int last = 0;
  for (const char* p = grouping; p != nullptr && *p != '\0' && count < maxBounds; ++p) {
    if (*p == '0') {
      while (last > 0 && count < maxBounds) bounds[count++] = total += last;
      break;
    }
    if (*p < '1' || *p > '9') continue;
    last = *p - '0';
    bounds[count++] = total += last;
  }
  return count;
}

std::unique_ptr<char[]> NewBuffer(size_t textLength) {
  return std::unique_ptr<char[]>(new (std::nothrow) char[2 * textLength + 6]);
}

}  // namespace

CGNDecimal::CGNDecimal() = default;

CGNDecimal::CGNDecimal(const CGNString& raw) : m_raw(raw) {}

CGNDecimal::CGNDecimal(CLCLocale* locale) {
  if (locale != nullptr) locale->Init();
}

void CGNDecimal::InitValue() {
  m_display.Empty();
  m_raw.Empty();
  m_grouping.Empty();
  m_negativeFormat = 0;
  m_leadingZeroes = 0;
  m_decimalSymbol.Empty();
  m_negativeSign.Empty();
  m_groupSeparator.Empty();
}

void CGNDecimal::SetRawBuffer(char* text) { m_raw = text != nullptr ? text : ""; }

void CGNDecimal::GetLocaleSettings() {
  const CLCGlobalLocale* locale = CLCGlobalLocale::Instance();
  locale->GetDecNumDigitsInGroup(m_grouping);
  m_negativeFormat = locale->GetDecNegativeNumFormat();
  m_leadingZeroes = locale->GetDecDisplayLeadingZeroes();
  locale->GetDecDecimalSymbol(m_decimalSymbol);
  locale->GetDecNegativeSign(m_negativeSign);
  locale->GetDecDigitGroupSeparator(m_groupSeparator);
}

char CGNDecimal::GetRegionalThousandSep() {
  GetLocaleSettings();
  return FirstByte(m_groupSeparator);
}

char CGNDecimal::GetRegionalDecimalSymbol() {
  GetLocaleSettings();
  return FirstByte(m_decimalSymbol);
}

char CGNDecimal::GetDecimalSymbol() {
  CGNString symbol;
  CLCGlobalLocale::Instance()->GetDecDecimalSymbol(symbol);
  return FirstByte(symbol);
}

char CGNDecimal::GetDigitGroupSeparator() {
  CGNString separator;
  CLCGlobalLocale::Instance()->GetDecDigitGroupSeparator(separator);
  return FirstByte(separator);
}

unsigned char CGNDecimal::IsThousandsSeparator(char c) { return Matches(c, GetDigitGroupSeparator()); }

int CGNDecimal::IsValid(const char* text) {
  DecimalNumberT number;
  return ParseNumber(text, &number, GetDigitGroupSeparator(), GetDecimalSymbol(), nullptr);
}

int CGNDecimal::DetermineNumDecimalChars(const char* text) {
  DecimalNumberT number;
  int position = 0;
  ParseNumber(text, &number, GetDigitGroupSeparator(), GetDecimalSymbol(), &position);
  return position;
}

int CGNDecimal::ParseNumber(const char* text, DecimalNumberT* number, char separator, char decimalSymbol,
                            int* position) {
  if (position != nullptr) *position = 0;
  if (text == nullptr || number == nullptr) return -1;
  memset(number, 0, sizeof *number);
  size_t end = strlen(text);
  if (end == 0) return 0;
  while (end > 0 && text[end - 1] == ' ') --end;

  size_t prefixStart = 0;
  while (prefixStart < end && text[prefixStart] == ' ') ++prefixStart;
  size_t bodyStart = prefixStart;
  while (bodyStart < end && !IsDigit(text[bodyStart]) && !Matches(text[bodyStart], decimalSymbol)) ++bodyStart;
  if (bodyStart == end) return -1;
  size_t bodyEnd = bodyStart;
  while (bodyEnd < end && (IsDigit(text[bodyEnd]) || Matches(text[bodyEnd], decimalSymbol) ||
                           Matches(text[bodyEnd], separator)))
    ++bodyEnd;
  if (position != nullptr) *position = static_cast<int>(bodyEnd);

  const CGNString prefix = CGNString().CopyNBytes(text + prefixStart, static_cast<unsigned>(bodyStart - prefixStart));
  const CGNString suffix = CGNString().CopyNBytes(text + bodyEnd, static_cast<unsigned>(end - bodyEnd));
  if (!prefix.IsEmpty() && !suffix.IsEmpty()) {
    if (prefix != "(" || suffix != ")") return -1;
    number->negative = -1;
  } else if (!prefix.IsEmpty() || !suffix.IsEmpty()) {
    if (prefix != "-" && suffix != "-") return -1;
    number->negative = -1;
  }

  const CGNString body = CGNString().CopyNBytes(text + bodyStart, static_cast<unsigned>(bodyEnd - bodyStart));
  const char* b = body;
  const char* point = decimalSymbol != '\0' ? mbstrchr(b, static_cast<unsigned char>(decimalSymbol)) : nullptr;
  const char* integerEnd = point != nullptr ? point : b + body.GetLengthInBytes();
  if (point != nullptr) {
    if (body.GetLengthInBytes() == 1) return -1;
    size_t n = 0;
    for (const char* p = point + 1; *p != '\0'; ++p) {
      if (!IsDigit(*p) || n == kMaxDigits) return -1;
      number->fractionDigits[n++] = *p;
    }
  }
  size_t n = 0;
  for (const char* p = b; p < integerEnd; ++p) {
    if (!IsDigit(*p)) continue;  // a separator, wherever it stands
    if (n == kMaxDigits) return -1;
    number->integerDigits[n++] = *p;
  }
  return 0;
}

int CGNDecimal::FormatNumber(char* out, const DecimalNumberT* number, char separator, char decimalSymbol,
                             const char* grouping, unsigned char groupingWanted) {
  int bounds[kMaxDigits];
  const int boundCount = ReadGrouping(grouping, bounds, kMaxDigits);
  char* o = out;
  if (number->negative) *o++ = '-';
  const int digits = static_cast<int>(strlen(number->integerDigits));
  for (int i = 0; i < digits; ++i) {
    *o++ = number->integerDigits[i];
    const int toCome = digits - i - 1;
    if (!groupingWanted || toCome == 0) continue;
    for (int k = 0; k < boundCount && bounds[k] <= toCome; ++k) {
      if (bounds[k] == toCome) *o++ = separator;
    }
  }
  if (digits == 0) *o++ = '0';
  if (number->fractionDigits[0] != '\0') {
    *o++ = decimalSymbol;
    const size_t n = strlen(number->fractionDigits);
    memcpy(o, number->fractionDigits, n);
    o += n;
  }
  *o = '\0';
  return 0;
}

int CGNDecimal::IsCLocale(const char* text) {
  CGNString trimmed;
  CGNString(text).LeftRightTrim(trimmed);
  const char* p = trimmed;
  if (*p == '-') ++p;
  for (; *p != '\0'; ++p) {
    if (!IsDigit(*p) && *p != '.') return 0;
  }
  return 1;
}

std::unique_ptr<char[]> CGNDecimal::CvtToC(const char* text, char separator, char decimalSymbol,
                                           unsigned char force) {
  if (!force && IsCLocale(text)) {
    separator = ',';
    decimalSymbol = '.';
  }
  DecimalNumberT number;
  if (ParseNumber(text, &number, separator, decimalSymbol, nullptr) != 0) return nullptr;
  std::unique_ptr<char[]> out = NewBuffer(strlen(text));
  if (out) FormatNumber(out.get(), &number, ',', '.', nullptr, 0);
  return out;
}

std::unique_ptr<char[]> CGNDecimal::CvtToRegional(const char* text, char separator, char decimalSymbol,
                                                  const char* grouping, unsigned char groupingWanted) {
  DecimalNumberT number;
  const int parsed = IsCLocale(text) ? ParseNumber(text, &number, ',', '.', nullptr)
                                     : ParseNumber(text, &number, separator, decimalSymbol, nullptr);
  if (parsed != 0) return nullptr;
  std::unique_ptr<char[]> out = NewBuffer(strlen(text));
  if (out) FormatNumber(out.get(), &number, separator, decimalSymbol, grouping, groupingWanted);
  return out;
}

unsigned char CGNDecimal::StoreConversion(std::unique_ptr<char[]> converted) {
  if (!converted) return 0;
  m_display = converted.get();
  return 1;
}

// A raw text over 63 bytes is refused whole: cutting it would store a
// different number than the one typed.
unsigned char CGNDecimal::ConvertToCLocale(unsigned char force) {
  m_display.Empty();
  GetLocaleSettings();
  if (m_raw.GetLengthInBytes() > kMaxRawBytes) return 0;
  return StoreConversion(CvtToC(m_raw, FirstByte(m_groupSeparator), FirstByte(m_decimalSymbol), force));
}

unsigned char CGNDecimal::ConvertToRegionalLocale(unsigned char groupingWanted) {
  m_display.Empty();
  GetLocaleSettings();
  if (m_raw.GetLengthInBytes() > kMaxRawBytes) return 0;
  CGNString grouping;
  m_grouping.LeftStringInBytes(grouping, kMaxRawBytes);
  return StoreConversion(CvtToRegional(m_raw, FirstByte(m_groupSeparator), FirstByte(m_decimalSymbol),
                                       grouping, groupingWanted));
}

void CGNDecimal::ApplyExponent(int exponent) {
  if (exponent == 0) return;
  const char separator = GetDigitGroupSeparator();
  const char decimalSymbol = GetDecimalSymbol();
  DecimalNumberT number;
  if (ParseNumber(m_display, &number, separator, decimalSymbol, nullptr) != 0) return;
  const int intLen = static_cast<int>(strlen(number.integerDigits));
  const int fracLen = static_cast<int>(strlen(number.fractionDigits));
  DecimalNumberT shifted = {};
  shifted.negative = number.negative;
  if (exponent > 0) {
    if (exponent > kMaxDigits - intLen) return;
    const int moved = exponent < fracLen ? exponent : fracLen;
    memcpy(shifted.integerDigits, number.integerDigits, intLen);
    memcpy(shifted.integerDigits + intLen, number.fractionDigits, moved);
    memset(shifted.integerDigits + intLen + moved, '0', exponent - moved);
    memcpy(shifted.fractionDigits, number.fractionDigits + moved, fracLen - moved);
  } else {
    if (exponent < -kMaxDigits || -exponent > kMaxDigits - fracLen) return;
    const int count = -exponent;
    const int kept = intLen > count ? intLen - count : 0;
    const int zeros = count > intLen ? count - intLen : 0;
    memcpy(shifted.integerDigits, number.integerDigits, kept);
    memset(shifted.fractionDigits, '0', zeros);
    memcpy(shifted.fractionDigits + zeros, number.integerDigits + kept, intLen - kept);
    memcpy(shifted.fractionDigits + count, number.fractionDigits, fracLen);
  }
  char out[2 * sizeof shifted + 6];
  FormatNumber(out, &shifted, separator, decimalSymbol, nullptr, 0);
  m_display = out;
}
