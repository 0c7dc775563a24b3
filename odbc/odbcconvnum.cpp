// Numbers as text: the driver's strict reader (no exponent, blanks only
// around the number) and its fixed-notation writer in the C number format.
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "mbutil.h"
#include "odbcconv.h"
#include "odbcmsg.h"
#include "odbcutil.h"

unsigned short CharToDouble(const char *text, SDWORD length, bool reportFraction, double lowest,
                            double highest, double *result) {
  size_t n = length == SQL_NTS ? strlen(text) : length < 0 ? 0 : size_t(length);
  size_t i = 0;
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  double value = 0;
  int decimals = 0;
  bool point = false, fraction = false;
  for (; i < n && text[i] != ' '; ++i) {
    char c = text[i];
    if (c == '.') {
      if (point) return kOdbcAssignment;
      point = true;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      if (point) {
        ++decimals;
        if (c != '0') fraction = true;
      }
    } else {
      return kOdbcAssignment;
    }
  }
  for (; i < n; ++i)
    if (text[i] != ' ') return kOdbcAssignment;
  while (decimals-- > 0) value /= 10;
  if (negative) value = -value;
  if (value < lowest || value > highest) return kOdbcOutOfRange;
  *result = value;
  return fraction && reportFraction ? kOdbcTruncated : kOdbcOk;
}

namespace {

// The number in "%lf" as the C locale writes it, whatever the current one.
std::string FixedText(double value) {
  int size = snprintf(nullptr, 0, "%lf", value);
  std::string text(size_t(size > 0 ? size : 0), '\0');
  snprintf(text.data(), text.size() + 1, "%lf", value);
  const char *locale = setlocale(LC_NUMERIC, nullptr);
  if (!locale || strcmp(locale, "C") == 0) return text;
  const lconv *conv = localeconv();
  const std::string point = conv->decimal_point ? conv->decimal_point : ".";
  const std::string thousands = conv->thousands_sep ? conv->thousands_sep : "";
  const size_t pointAt = point.empty() ? std::string::npos : text.find(point);
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (i == pointAt) {
      out += '.';
      i += point.size();
    } else if (!thousands.empty() && text.compare(i, thousands.size(), thousands) == 0) {
      out += ',';
      i += thousands.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace

int DoubleToChar(double value, char *destination, SDWORD destinationLength) {
  std::string text = FixedText(value);
  size_t point = text.find('.');
  if (point != std::string::npos) {
    size_t end = text.size();
    while (end > point + 1 && text[end - 1] == '0') --end;
    if (end == point + 1) end = point;
    text.resize(end);
  }
  if (destinationLength > 0 && text.size() < size_t(destinationLength)) {
    memcpy(destination, text.c_str(), text.size() + 1);
    return 0;
  }
  if (destinationLength > 0) memcpy(destination, text.data(), size_t(destinationLength));
  return 1;
}

bool StringIsNumber(const char *text) {
  std::string copy(text);
  StringTrim(copy.data());
  const char *at = copy.c_str();
  size_t left = strlen(at);
  while (left) {
    if (*at < '0' || *at > '9') return false;
    size_t step = CharStep(at, left);
    at += step;
    left -= step;
  }
  return true;
}

double StringConvertToNumber(const char *text) { return strtod(text, nullptr); }

namespace {

// The value a text that is no name writes as a number.
SDWORD EnumNumber(const char *text) {
  if (!StringIsNumber(text)) return -1;
  // A number past the 32-bit range names no selection value.
  double number = StringConvertToNumber(text);
  return number > 2147483647.0 ? -1 : SDWORD(number);
}

}  // namespace

SDWORD UtilMapStringToEnumValue(const char *text, unsigned count, const char (*names)[255]) {
  for (unsigned i = 0; i < count; ++i)
    if (strcmp(names[i], text) == 0) return SDWORD(i);
  return EnumNumber(text);
}

SDWORD UtilMapStringToEnumValue(const char *text, const std::vector<std::string> &names) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == text) return SDWORD(i);
  return EnumNumber(text);
}
