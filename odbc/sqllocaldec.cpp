// Decimal text in the local number format (see sqllocaldec.h).
#include "sqllocaldec.h"

#include <locale.h>
#include <string.h>

#include <new>

namespace {

constexpr size_t kMaxDigits = 255;
constexpr int kMaxBoundaries = 255;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Append(char *digits, char c) {
  size_t n = strlen(digits);
  if (n >= kMaxDigits) return false;
  digits[n] = c;
  digits[n + 1] = '\0';
  return true;
}

}  // namespace

int ParseDecimalText(const char *text, ParsedDecimal *number, char thousands, char decimal) {
  if (!text || !number) return -1;
  memset(number, 0, sizeof *number);
  if (!*text) return 0;
  const char *start = text;
  while (*start && !IsDigit(*start) && *start != decimal) start++;
  if (!*start) return -1;
  const char *end = start;
  while (*end && (IsDigit(*end) || *end == decimal || *end == thousands)) end++;
  auto inPrefix = [&](char c) { return memchr(text, c, size_t(start - text)) != nullptr; };
  bool minus = inPrefix('-') || strchr(end, '-') != nullptr;
  bool brackets = inPrefix('(') && strchr(end, ')') != nullptr;
  if (minus || brackets) number->negative = -1;
  const char *point = static_cast<const char *>(memchr(start, decimal, size_t(end - start)));
  const char *integerEnd = point ? point : end;
  if (point) {
    if (end - start == 1) return -1;
    for (const char *p = point + 1; p < end; p++)
      if (!IsDigit(*p) || !Append(number->fractionDigits, *p)) return -1;
  }
  for (const char *p = start; p < integerEnd; p++) {
    if (*p == thousands) continue;
    if (!IsDigit(*p) || !Append(number->integerDigits, *p)) return -1;
  }
  return 0;
}

int FormatDecimalTextForLocale(char *output, const ParsedDecimal *number) {
  const lconv *conv = localeconv();
  char point = conv->decimal_point && *conv->decimal_point ? *conv->decimal_point : '.';
  char separator = conv->thousands_sep ? *conv->thousands_sep : '\0';
  const char *grouping = conv->grouping ? conv->grouping : "";
  // Running sums of the group sizes; the last size repeats. A size the C
  // library marks as "no more grouping" (CHAR_MAX or 0 after the first)
  // ends the list.
  int boundaries[kMaxBoundaries];
  int count = 0, sum = 0, size = 0;
  for (const char *g = grouping; count < kMaxBoundaries;) {
    if (*g > 0 && *g < 127) size = *g++;
    else if (*g != 0 || size == 0) break;
    sum += size;
    boundaries[count++] = sum;
  }
  char *out = output;
  if (number->negative) *out++ = '-';
  size_t digits = strlen(number->integerDigits);
  for (size_t i = 0; i < digits; i++) {
    *out++ = number->integerDigits[i];
    int left = int(digits - i - 1);
    if (separator)
      for (int b = 0; b < count && boundaries[b] <= left; b++)
        if (boundaries[b] == left) {
          *out++ = separator;
          break;
        }
  }
  if (!digits) *out++ = '0';
  if (number->fractionDigits[0]) {
    *out++ = point;
    size_t n = strlen(number->fractionDigits);
    memcpy(out, number->fractionDigits, n);
    out += n;
  }
  *out = '\0';
  return 0;
}

char *LocalizeDecimalText(const char *text) {
  ParsedDecimal number;
  if (!text || ParseDecimalText(text, &number, ',', '.') != 0) return nullptr;
  // Twice the digits (a separator after each at most), a sign, a point,
  // a zero and the terminator.
  size_t room = 2 * (strlen(number.integerDigits) + strlen(number.fractionDigits)) + 6;
  if (room < 2 * strlen(text) + 6) room = 2 * strlen(text) + 6;
  char *out = new (std::nothrow) char[room];
  if (out) FormatDecimalTextForLocale(out, &number);
  return out;
}
