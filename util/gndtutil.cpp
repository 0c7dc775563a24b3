// Format walks, the date-format matcher and the small readers shared by
// CGNDateTime and CGNDate. Format texts and typed texts may hold multibyte
// characters: the display walks step by character so that a trail byte is
// never read as an element letter.
#include "gndtutil.h"

#include <cstdlib>
#include <cstring>

#include "clclocale.h"
#include "mbutil.h"

namespace gndt {

namespace {

int CharBytes(const char *p) {
  int n = mbbytesinchar(p);
  return n < 1 ? 1 : n;
}

int RunLength(const char *p) {
  int n = 0;
  while (p[n] == p[0]) ++n;
  return n;
}

const char *SkipBlanks(const char *p) {
  while (*p == ' ') ++p;
  return p;
}

CGNString DateSeparator() {
  CGNString sep;
  CLCGlobalLocale::Instance()->DateSep(sep);
  return sep;
}

// The rest of a free-form word never holds more than 128 characters.
CGNString Bounded(const char *p) {
  CGNString rest(p);
  if (rest.GetLengthInChars() > 128) rest.Truncate(128);
  return rest;
}

// Appends a quoted run when its closing quote comes; returns the position
// after it, or the end of the format when the quote is never closed.
const char *QuotedRun(const char *p, CGNString &out) {
  const char *start = p;
  while (*p && *p != '\'') p += CharBytes(p);
  if (!*p) return p;
  out.AppendBytes(start, static_cast<unsigned int>(p - start));
  return p + 1;
}

}  // namespace

void AppendNumber(CGNString &out, long value, int width) {
  char digits[24];
  char *end = digits + sizeof digits, *p = end;
  unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  // The width counts the sign; the zeros go between sign and digits.
  for (int pad = width - static_cast<int>(end - p) - (value < 0 ? 1 : 0); pad > 0; --pad) *--p = '0';
  if (value < 0) *--p = '-';
  out.AppendBytes(p, static_cast<unsigned int>(end - p));
}

const CGNString &DisplayDateFormat(const CLCLocale &locale, long fmt) {
  static const CGNString kNone;
  if (fmt == 0 || fmt == 1 || fmt == 2) return locale.DateFormatText(fmt == 2 ? 2 : 1);
  if (fmt == 3) return locale.DateFormatText(locale.LongOrShort());
  return kNone;
}

bool WalkDateFormat(const CGNString &format, CGNString &out, const FormatElement &element) {
  const char *p = format;
  while (*p) {
    char c = *p;
    if (c == '\'') {
      p = QuotedRun(p + 1, out);
    } else if (c == 'M' || c == 'd' || c == 'y') {
      int n = RunLength(p);
      if (!element(c, n, out)) return false;
      p += n;
    } else if (c == 'g') {
      if (p[1] != 'g') return false;
      // The era name shows through the year element; gg also swallows the
      // character after it (the blank between era and year).
      p += 2;
      if (*p) p += CharBytes(p);
    } else if (c == 'W') {
      if (p[1] != 'W') return false;
      p += RunLength(p);
    } else {
      int n = CharBytes(p);
      out.AppendBytes(p, static_cast<unsigned int>(strnlen(p, static_cast<size_t>(n))));
      p += n;
    }
  }
  return true;
}

void WalkTimeFormat(const CGNString &format, CGNString &out, const FormatElement &element) {
  const char *p = format;
  while (*p) {
    char c = *p;
    if (c == '\'') {
      p = QuotedRun(p + 1, out);
    } else if (strchr("Hhmst", c)) {
      int n = p[1] == c ? 2 : 1;
      element(c, n, out);
      p += n;
    } else {
      int n = CharBytes(p);
      out.AppendBytes(p, static_cast<unsigned int>(strnlen(p, static_cast<size_t>(n))));
      p += n;
    }
  }
}

int ReadDigits(const CGNString &text, CGNString &rest, long &value) {
  const char *p = SkipBlanks(text);
  const char *start = p;
  value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) value = value < 100000000L ? value * 10 + (*p - '0') : value;
  int count = static_cast<int>(p - start);
  rest = CGNString(p);
  return count;
}

int ReadSmallNumber(const CGNString &text, CGNString &rest, long limit, long &value) {
  CGNString after;
  const int digits = ReadDigits(text, after, value);
  if (digits == 0 || digits > 2) return -1;
  if (value >= limit) return 1;
  rest = after;
  return 0;
}

int ReadNamePrefix(const CGNString &text, CGNString &rest, const CGNString *names, int count) {
  const char *p = SkipBlanks(text);
  for (int i = 0; i < count; ++i) {
    if (names[i].IsEmpty()) continue;
    if (mbstrstr(p, names[i]) == p) {
      rest = CGNString(p + names[i].GetLengthInBytes());
      return i;
    }
  }
  return -1;
}

int ReadMonthName(const CGNString &text, CGNString &rest, bool abbrev) {
  CGNString names[13];
  MonthTable(*CLCGlobalLocale::Instance(), abbrev, names);
  return ReadNamePrefix(text, rest, names, 13);
}

bool ReadDayName(const CGNString &text, CGNString &rest, bool abbrev) {
  CGNString names[7];
  DayTable(*CLCGlobalLocale::Instance(), abbrev, names);
  return ReadNamePrefix(text, rest, names, 7) >= 0;
}

bool ReadDateSep(const CGNString &text, CGNString &rest) {
  CGNString sep = DateSeparator();
  if (sep.IsEmpty()) return false;
  const char *p = SkipBlanks(text);
  if (strncmp(p, sep, sep.GetLengthInBytes()) != 0) return false;
  rest = CGNString(p + sep.GetLengthInBytes());
  return true;
}

bool ReadMatchingChar(const CGNString &text, CGNString &rest, char c) {
  const char *p = SkipBlanks(text);
  if (*p != c || c == '\0') return false;
  rest = CGNString(p + 1);
  return true;
}

long ReadEra(const CGNString &text, CGNString &rest) {
  const CLCLocale &locale = *CLCGlobalLocale::Instance();
  rest = text;
  if (locale.GetCalendarType() != 3) return 0;
  CGNString names[3];
  int count = 0;
  for (; count < 3; ++count) {
    locale.Emperor(count, names[count]);
    if (names[count].IsEmpty()) break;
  }
  CGNString after;
  int index = ReadNamePrefix(text, after, names, count);
  if (index < 0) return 0;
  rest = after;
  return index;
}

bool MatchDateFormat(const CGNString &text, CGNString &rest, const CGNString &format,
                     const DateReaders &readers) {
  const CGNString sep = DateSeparator();
  const unsigned int sepBytes = sep.GetLengthInBytes();
  CGNString remainder(text);
  rest = text;
  bool quoted = false, daySeen = false, monthSeen = false, sepLast = false;
  const char *f = format;
  const char *p = f;
  while (*p) {
    const char c = *p;
    CGNString next(remainder);
    if (c == ' ') {
      ++p;
      continue;
    }
    if (c == '\'') {
      quoted = !quoted;
      ++p;
      continue;
    }
    if (quoted) {
      if (!ReadMatchingChar(remainder, next, c)) return false;
      ++p;
    } else if (c == 'M' || c == 'd') {
      const int n = RunLength(p);
      if (n >= 5) return false;
      const TextReader &reader = c == 'M' ? (n == 4 ? readers.monthName
                                             : n == 3 ? readers.monthAbbrev : readers.monthNum)
                                          : (n == 4 ? readers.dayName
                                             : n == 3 ? readers.dayAbbrev : readers.dayNum);
      if (!reader(remainder, next)) return false;
      (c == 'M' ? monthSeen : daySeen) = true;
      sepLast = false;
      p += n;
    } else if (c == 'g') {
      if (p[1] != 'g') return false;
      readers.setEra(readers.era(remainder, next));
      p += 2;
    } else if (c == 'y') {
      const int n = RunLength(p);
      if (n == 3 || n >= 5) return false;
      const TextReader &reader = n == 4 ? readers.year4 : n == 2 ? readers.year2 : readers.year1;
      if (!reader(remainder, next)) return false;
      sepLast = false;
      p += n;
    } else if (sepBytes > 0 && strncmp(p, sep, sepBytes) == 0) {
      if (ReadDateSep(remainder, next)) {
        sepLast = true;
      } else if (daySeen && monthSeen) {
        // A short date that ends after day and month: the year stays.
        rest = remainder;
        return true;
      }
      p += sepBytes;
    } else {
      ReadMatchingChar(remainder, next, c);  // an optional literal
      ++p;
    }
    remainder = next;
  }
  const size_t formatBytes = strlen(f);
  const bool lastDiffers = sepBytes > 0 && (formatBytes < sepBytes ||
                                            strcmp(f + formatBytes - sepBytes, sep) != 0);
  if (!daySeen || !monthSeen || (sepLast && lastDiffers)) return false;
  rest = remainder;
  return true;
}

void MonthTable(const CLCLocale &locale, bool abbrev, CGNString (&out)[13]) {
  for (int i = 0; i < 13; ++i) abbrev ? locale.MonthAbbrev(i, out[i]) : locale.MonthName(i, out[i]);
}

void DayTable(const CLCLocale &locale, bool abbrev, CGNString (&out)[7]) {
  for (int i = 0; i < 7; ++i) abbrev ? locale.DayAbbrev(i, out[i]) : locale.DayName(i, out[i]);
}

int FindMonth(const CGNString &word, bool abbrev) {
  CGNString names[13];
  MonthTable(*CLCGlobalLocale::Instance(), abbrev, names);
  for (int i = 0; i < 12; ++i)
    if (!names[i].IsEmpty() && word.IsEqualNoCase(names[i])) return i;
  return -1;
}

int FindDay(const CGNString &word, bool abbrev) {
  CGNString names[7];
  DayTable(*CLCGlobalLocale::Instance(), abbrev, names);
  for (int i = 0; i < 7; ++i)
    if (!names[i].IsEmpty() && word.IsEqualNoCase(names[i])) return i;
  return -1;
}

int SplitDateWord(const CGNString &text, CGNString &word, CGNString &rest, char *ender) {
  CGNString separators(", /.-");
  separators += DateSeparator();
  const char *p = SkipBlanks(text);
  const size_t length = mbstrcspn(p, separators);
  word.CopyNBytes(p, static_cast<unsigned int>(length));
  const char *after = p + length;
  if (ender) *ender = *after;
  if (*after) {
    ++after;
    if (*after && strchr(separators, *after)) ++after;
  }
  rest = Bounded(after);
  return static_cast<int>(word.GetLengthInChars());
}

namespace {

// The number in front of a marker: blanks skipped, a digit first.
bool NumberBefore(const CGNString &text, int from, int markerAt, long &value) {
  CGNString part;
  text.SubStr(part, from, static_cast<unsigned int>(markerAt - from));
  const char *p = SkipBlanks(part);
  if (*p < '0' || *p > '9') return false;
  value = atol(p);
  return true;
}

}  // namespace

bool ReadKanjiDate(const CGNString &text, CGNString &rest, long &year, long &month, long &day,
                   bool &haveYear, bool &haveMonth, bool &haveDay) {
  const CLCLocale &locale = *CLCGlobalLocale::Instance();
  CGNString yearMark, monthMark, dayMark;
  locale.YearChar(yearMark);
  locale.MonthChar(monthMark);
  locale.DayChar(dayMark);
  haveYear = haveMonth = haveDay = false;
  if (yearMark.IsEmpty()) return false;
  CGNString remaining(text);
  int at = remaining.Find(yearMark);
  if (at > 0) {
    int era = -1;
    for (int i = 0; i < 3 && era < 0; ++i) {
      CGNString name;
      locale.Emperor(i, name);
      if (name.IsEmpty()) break;
      int found = remaining.Find(name);
      if (found >= 0 && found < at) era = i;
    }
    long value = 0;
    if (!NumberBefore(remaining, era >= 0 ? 2 : 0, at, value)) return false;
    year = era >= 0 ? locale.GregorianYrFromEmperorYr(locale.GetEmperor(era), value) : value;
    haveYear = true;
    remaining.SubStr(at + yearMark.GetLengthInChars(), remaining.GetLengthInChars());
  }
  // Month and day: the number in front of each marker.
  auto part = [&remaining](const CGNString &mark, long &value, bool &have) {
    const int found = mark.IsEmpty() ? -1 : remaining.Find(mark);
    if (found <= 0) return true;
    if (!NumberBefore(remaining, 0, found, value)) return false;
    have = true;
    remaining.SubStr(found + mark.GetLengthInChars(), remaining.GetLengthInChars());
    return true;
  };
  if (!part(monthMark, month, haveMonth)) return false;
  if (haveMonth) --month;
  if (!part(dayMark, day, haveDay)) return false;
  rest = remaining;
  return haveYear || haveMonth || haveDay;
}

bool StartsWithDigit(const CGNString &text) {
  const char *p = text;
  return *p >= '0' && *p <= '9';
}

}  // namespace gndt
