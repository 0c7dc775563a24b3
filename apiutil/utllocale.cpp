// The system locale's month and day names, AM/PM markers and date and time
// patterns (strftime notation), loaded once when the library is attached;
// and rewriting a number text in the run-time library's current locale.
#include <windows.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "utlreg.h"

namespace {

constexpr int kTexts = 40;

struct LocaleBlock {
  char* texts = nullptr;  // kTexts NUL-terminated texts back to back
  const char* text[kTexts] = {};
  char datePattern[12] = {};
  char timePattern[12] = {};
  char dateTimePattern[24] = {};
  bool loaded = false;
} g_block;

// In block order: 12 months, 12 abbreviated months, 7 days, 7 abbreviated
// days (Monday first), AM, PM.
LCTYPE BlockType(int i) {
  if (i < 12) return LOCALE_SMONTHNAME1 + LCTYPE(i);
  if (i < 24) return LOCALE_SABBREVMONTHNAME1 + LCTYPE(i - 12);
  if (i < 31) return LOCALE_SDAYNAME1 + LCTYPE(i - 24);
  if (i < 38) return LOCALE_SABBREVDAYNAME1 + LCTYPE(i - 31);
  return i == 38 ? LOCALE_S1159 : LOCALE_S2359;
}

char First(LCTYPE type) {
  char text[8] = {};
  GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, type, text, sizeof text);
  return text[0];
}

int Number(LCTYPE type) {
  char text[8] = {};
  GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, type, text, sizeof text);
  return std::atoi(text);
}

void BuildPatterns(LocaleBlock& b) {
  const char sep = First(LOCALE_SDATE);
  const char* day = Number(LOCALE_IDAYLZERO) ? "%d" : "%e";
  const char* year = Number(LOCALE_ICENTURY) ? "%Y" : "%y";
  const char* fields[3] = {};
  switch (Number(LOCALE_IDATE)) {
    case 0: fields[0] = "%m", fields[1] = day, fields[2] = year; break;
    case 1: fields[0] = day, fields[1] = "%m", fields[2] = year; break;
    case 2: fields[0] = year, fields[1] = "%m", fields[2] = day; break;
  }
  b.datePattern[0] = 0;
  if (fields[0]) wsprintfA(b.datePattern, "%s%c%s%c%s", fields[0], sep, fields[1], sep, fields[2]);
  const char tsep = First(LOCALE_STIME);
  const bool clock24 = Number(LOCALE_ITIME) != 0;
  const bool zero = Number(LOCALE_ITLZERO) != 0;
  const char* hour = clock24 ? (zero ? "%H" : "%k") : (zero ? "%I" : "%l");
  wsprintfA(b.timePattern, "%s%c%%M%c%%S%s", hour, tsep, tsep, clock24 ? "" : " %p");
  wsprintfA(b.dateTimePattern, "%s %s", b.datePattern, b.timePattern);
}

}  // namespace

bool UtlLoadLocaleBlock() {
  if (g_block.loaded) return true;
  int lengths[kTexts];
  size_t total = 0;
  for (int i = 0; i < kTexts; ++i) {
    lengths[i] = GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, BlockType(i), nullptr, 0);
    if (lengths[i] < 1) lengths[i] = 1;
    total += size_t(lengths[i]);
  }
  char* texts = static_cast<char*>(std::calloc(total, 1));
  if (!texts) return false;
  char* p = texts;
  for (int i = 0; i < kTexts; ++i) {
    GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, BlockType(i), p, lengths[i]);
    p[lengths[i] - 1] = 0;
    g_block.text[i] = p;
    p += lengths[i];
  }
  g_block.texts = texts;
  BuildPatterns(g_block);
  g_block.loaded = true;
  return true;
}

void UtlFreeLocaleBlock() {
  std::free(g_block.texts);
  g_block = LocaleBlock{};
}

extern "C" {

const char* UtlGetLocaleString(int index) {
  if (!UtlLoadLocaleBlock()) return "";
  switch (index) {
    case 1: return g_block.dateTimePattern;
    case 2: return g_block.datePattern;
    case 3: return g_block.timePattern;
    case 53: return g_block.text[38];
    case 54: return g_block.text[39];
  }
  if (index >= 6 && index <= 19) return g_block.text[24 + index - 6];  // days, then abbreviated days
  if (index >= 20 && index <= 43) return g_block.text[index - 20];    // months, then abbreviated months
  return "";
}

char* UtlFormatLocaleNumber(const char* text) {
  if (!text) return nullptr;
  const size_t length = std::strlen(text);
  const char* start = text;
  while (*start && !(*start >= '0' && *start <= '9') && *start != '.') ++start;
  if (!*start) return nullptr;
  const char* end = start;
  while ((*end >= '0' && *end <= '9') || *end == ',' || *end == '.') ++end;
  auto has = [](const char* from, const char* to, char c) { return std::memchr(from, c, size_t(to - from)) != nullptr; };
  const char* textEnd = text + length;
  const bool negative = has(text, start, '-') || has(end, textEnd, '-') || (has(text, start, '(') && has(end, textEnd, ')'));

  char whole[256], fraction[256];
  size_t wholeCount = 0, fractionCount = 0;
  const char* point = static_cast<const char*>(std::memchr(start, '.', size_t(end - start)));
  if (point) {
    if (point + 1 == textEnd) return nullptr;
    for (const char* p = point + 1; p < end; ++p) {
      if (*p < '0' || *p > '9' || fractionCount == sizeof fraction) return nullptr;
      fraction[fractionCount++] = *p;
    }
  }
  for (const char* p = start; p < (point ? point : end); ++p) {
    if (*p == ',') continue;
    if (wholeCount == sizeof whole) return nullptr;
    whole[wholeCount++] = *p;
  }

  const lconv* lc = std::localeconv();
  // Cumulative group boundaries, counted from the decimal point.
  bool boundary[257] = {};
  if (lc->grouping && *lc->grouping) {
    size_t at = 0;
    const char* g = lc->grouping;
    int size = 0;
    while (at < 256) {
      if (*g) size = static_cast<unsigned char>(*g++);
      if (size <= 0 || size == CHAR_MAX) break;
      at += size_t(size);
      if (at <= 256) boundary[at] = true;
    }
  }
  const char separator = lc->thousands_sep ? lc->thousands_sep[0] : 0;
  const char decimal = lc->decimal_point && *lc->decimal_point ? lc->decimal_point[0] : '.';

  char* result = static_cast<char*>(std::malloc(2 * length + 6));
  if (!result) return nullptr;
  char* out = result;
  if (negative) *out++ = '-';
  for (size_t i = 0; i < wholeCount; ++i) {
    *out++ = whole[i];
    const size_t remaining = wholeCount - i - 1;
    if (remaining && boundary[remaining] && separator) *out++ = separator;
  }
  if (!wholeCount) *out++ = '0';
  if (fractionCount) {
    *out++ = decimal;
    std::memcpy(out, fraction, fractionCount);
    out += fractionCount;
  }
  *out = 0;
  return result;
}

}  // extern "C"
