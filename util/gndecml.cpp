// CGNDecimal: parsing a number in either form into its digits and writing
// it back with the wanted separators and grouping. Only the first byte of
// the locale's decimal symbol and digit group separator counts; an empty
// setting gives the byte 0, which matches nothing.
#include "gndecml.h"

#include <cstring>
#include <memory>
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

// Room for the conversion of a raw text (at most kMaxRawBytes bytes).
constexpr size_t kConvertedBytes = 2 * CGNDecimal::kMaxRawBytes + 6;

}  // namespace

CGNDecimal::CGNDecimal() = default;

CGNDecimal::CGNDecimal(const CGNString& raw) : m_raw(raw) {}

CGNDecimal::CGNDecimal(CLCLocale* locale) {
  if (locale != nullptr) locale->Init();
}

void CGNDecimal::InitValue() {
  m_display.Empty();
  m_raw.Empty();
}

void CGNDecimal::SetRawBuffer(char* text) { m_raw = text != nullptr ? text : ""; }

char CGNDecimal::GetRegionalThousandSep() { return GetDigitGroupSeparator(); }

char CGNDecimal::GetRegionalDecimalSymbol() { return GetDecimalSymbol(); }

char CGNDecimal::GetDecimalSymbol() { return FirstByte(CLCGlobalLocale::Instance()->DecimalSymbolText()); }

char CGNDecimal::GetDigitGroupSeparator() { return FirstByte(CLCGlobalLocale::Instance()->GroupSeparatorText()); }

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

  // Prefix and suffix are the sign: "-" on either side, or parentheses.
  const size_t prefixLength = bodyStart - prefixStart, suffixLength = end - bodyEnd;
  auto is = [text](size_t at, size_t length, char c) { return length == 1 && text[at] == c; };
  if (prefixLength != 0 && suffixLength != 0) {
    if (!is(prefixStart, prefixLength, '(') || !is(bodyEnd, suffixLength, ')')) return -1;
    number->negative = -1;
  } else if (prefixLength != 0 || suffixLength != 0) {
    if (!is(prefixStart, prefixLength, '-') && !is(bodyEnd, suffixLength, '-')) return -1;
    number->negative = -1;
  }

  // The decimal symbol is looked for in the body alone, as a text of its own.
  const size_t bodyLength = bodyEnd - bodyStart;
  char local[kConvertedBytes];
  std::unique_ptr<char[]> large(bodyLength < sizeof local ? nullptr : new (std::nothrow) char[bodyLength + 1]);
  char* b = bodyLength < sizeof local ? local : large.get();
  if (b == nullptr) return -1;
  memcpy(b, text + bodyStart, bodyLength);
  b[bodyLength] = '\0';
  const char* point = decimalSymbol != '\0' ? mbstrchr(b, static_cast<unsigned char>(decimalSymbol)) : nullptr;
  const char* integerEnd = point != nullptr ? point : b + bodyLength;
  if (point != nullptr) {
    if (bodyLength == 1) return -1;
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

// The text without its leading and trailing blanks: an optional "-", then
// digits and points only.
int CGNDecimal::IsCLocale(const char* text) {
  while (*text == ' ') ++text;
  const char* end = text + strlen(text);
  while (end > text && end[-1] == ' ') --end;
  const char* p = text;
  if (p < end && *p == '-') ++p;
  for (; p < end; ++p) {
    if (!IsDigit(*p) && *p != '.') return 0;
  }
  return 1;
}

bool CGNDecimal::CvtToC(const char* text, char separator, char decimalSymbol, unsigned char force, char* out) {
  if (!force && IsCLocale(text)) {
    separator = ',';
    decimalSymbol = '.';
  }
  DecimalNumberT number;
  if (ParseNumber(text, &number, separator, decimalSymbol, nullptr) != 0) return false;
  FormatNumber(out, &number, ',', '.', nullptr, 0);
  return true;
}

bool CGNDecimal::CvtToRegional(const char* text, char separator, char decimalSymbol, const char* grouping,
                               unsigned char groupingWanted, char* out) {
  DecimalNumberT number;
  const int parsed = IsCLocale(text) ? ParseNumber(text, &number, ',', '.', nullptr)
                                     : ParseNumber(text, &number, separator, decimalSymbol, nullptr);
  if (parsed != 0) return false;
  FormatNumber(out, &number, separator, decimalSymbol, grouping, groupingWanted);
  return true;
}

// A raw text over 63 bytes is refused whole: cutting it would store a
// different number than the one typed.
unsigned char CGNDecimal::ConvertToCLocale(unsigned char force) {
  m_display.Empty();
  if (m_raw.GetLengthInBytes() > kMaxRawBytes) return 0;
  char converted[kConvertedBytes];
  if (!CvtToC(m_raw, GetDigitGroupSeparator(), GetDecimalSymbol(), force, converted)) return 0;
  m_display = converted;
  return 1;
}

unsigned char CGNDecimal::ConvertToRegionalLocale(unsigned char groupingWanted) {
  m_display.Empty();
  return RegionalText(m_raw, groupingWanted, m_display);
}

unsigned char CGNDecimal::RegionalText(const char* raw, unsigned char groupingWanted, CGNString& out) {
  if (strlen(raw) > kMaxRawBytes) return 0;
  const CGNString& grouping = CLCGlobalLocale::Instance()->GroupingText();
  const char* groups = grouping;
  CGNString cut;
  if (grouping.GetLengthInBytes() > kMaxRawBytes) {
    grouping.LeftStringInBytes(cut, kMaxRawBytes);
    groups = cut;
  }
  char converted[kConvertedBytes];
  if (!CvtToRegional(raw, GetDigitGroupSeparator(), GetDecimalSymbol(), groups, groupingWanted, converted))
    return 0;
  out = converted;
  return 1;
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
