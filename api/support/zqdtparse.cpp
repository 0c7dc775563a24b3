// Reading date and time texts: the strftime-style pattern matcher and the
// lists of patterns behind ParseDateTimeText, ParseTimeOfDayText and
// ParseDateText, over the system locale's formats and names and the
// ZQDATE variable.
//
// The lenient date reader refuses a text it could not read whole: a number
// conversion without digits and text left after the date (beyond
// separators and a B.C. mark) fail the reading. A date without a year takes
// the current year.
#include <windows.h>

#include <ctype.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <string>

#include "zqdates.h"
#include "zqtextchars.h"

namespace zqdtparse {

bool OnlyBlanks(const char *p) { return *SkipBlanks(p) == '\0'; }

// A run of decimal digits; false when there is none. Long runs saturate.
bool ReadNumber(const char *&p, long long *value) {
  if (!IsDigit(*p)) return false;
  long long v = 0;
  for (; IsDigit(*p); ++p) v = v < 1000000000000LL ? v * 10 + (*p - '0') : v;
  *value = v;
  return true;
}

bool MatchesName(const char *text, const char *name) {
  size_t n = strlen(name);
  return n > 0 && mbstrnicmp(text, name, n) == 0;
}

// Index of the name the text starts with, or -1.
int FindName(const char *text, const char *const *names, int count, size_t *len) {
  for (int i = 0; i < count; ++i) {
    if (MatchesName(text, names[i])) {
      *len = strlen(names[i]);
      return i;
    }
  }
  return -1;
}

int DaysInMonth(int month0, int year) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month0 == 1 && leap ? 29 : kDays[month0];
}

struct tm TodayAtMidnight() {
  struct tm t = {};
  LocalTimeOf(::time(nullptr), &t);
  t.tm_hour = t.tm_min = t.tm_sec = 0;
  return t;
}

// The pattern matcher. In time mode it knows only the clock conversions,
// wants punctuation for every other pattern character, writes only hour,
// minute and second and clears the date.
const char *Match(const char *text, const char *pattern, struct tm *result, bool timeOnly) {
  const DateLocale &loc = GetDateLocale();
  struct tm t = *result;
  const char *p = SkipBlanks(text);
  const char *f = SkipBlanks(pattern);
  if (!*p) return nullptr;
  while (*f && *p) {
    if (*f == '%') {
      ++f;
      if (!*f) break;
    }
    char c = *f;
    long long n = 0;
    size_t len = 0;
    int i;
    if (timeOnly && !strchr("HkIlMSTXp.", c)) {
      if (!(ispunct(static_cast<unsigned char>(c)) || c == '/') || *p != c) return nullptr;
      ++p;
    } else {
      switch (c) {
        case 'A':
        case 'a':
          p = SkipBlanks(p);
          i = FindName(p, c == 'A' ? loc.weekdayName : loc.weekdayAbbrev, 7, &len);
          if (i < 0) return nullptr;
          t.tm_wday = i;
          p += len;
          break;
        case 'B':
        case 'b':
        case 'h':
          i = FindName(p, loc.monthName, 12, &len);
          if (i < 0) i = FindName(p, loc.monthAbbrev, 12, &len);
          if (i < 0) return nullptr;
          t.tm_mon = i;
          p += len;
          break;
        case 'D':
        case 'T':
        case 'X': {
          std::string sub = c != 'D' ? "%H:%M:%S" : loc.dayFirst ? "%d/%m/%y" : "%m/%d/%y";
          sub += f + 1;
          const char *end = Match(p, sub.c_str(), &t, timeOnly);
          if (!end) return nullptr;
          *result = t;
          return end;
        }
        case 'H':
        case 'k':
          if (!ReadNumber(p, &n) || n > 23) return nullptr;
          t.tm_hour = static_cast<int>(n);
          break;
        case 'I':
        case 'l':
          if (!ReadNumber(p, &n) || n > 12) return nullptr;
          t.tm_hour = static_cast<int>(n);
          break;
        case 'M':
          if (!ReadNumber(p, &n) || n > 59) return nullptr;
          t.tm_min = static_cast<int>(n);
          break;
        case 'S':
          if (!ReadNumber(p, &n) || n > 59) return nullptr;
          t.tm_sec = static_cast<int>(n);
          break;
        case 'Y':
        case 'y':
          if (!ReadNumber(p, &n) || n > 1000000) return nullptr;
          t.tm_year = static_cast<int>(n > 100 ? n : n <= 38 ? 2000 + n : 1900 + n) - 1900;
          break;
        case 'd':
        case 'e':
          if (!ReadNumber(p, &n) || n > 31) return nullptr;
          t.tm_mday = static_cast<int>(n);
          break;
        case 'j':
          if (!ReadNumber(p, &n) || n > 365) return nullptr;
          t.tm_yday = static_cast<int>(n);
          break;
        case 'm':
          if (!ReadNumber(p, &n) || n < 1 || n > 12) return nullptr;
          t.tm_mon = static_cast<int>(n) - 1;
          break;
        case 'p':
          p = SkipBlanks(p);
          if (MatchesName(p, loc.am)) {
            if (t.tm_hour > 12) return nullptr;
            if (t.tm_hour == 12) t.tm_hour = 0;
            p += strlen(loc.am);
          } else if (MatchesName(p, loc.pm)) {
            if (t.tm_hour < 12) t.tm_hour += 12;
            p += strlen(loc.pm);
          } else {
            return nullptr;
          }
          break;
        case 'w':
          if (!ReadNumber(p, &n) || n < 1 || n > 7) return nullptr;
          t.tm_wday = static_cast<int>(n) - 1;
          break;
        case '.':
          if (IsDigit(f[1])) {
            while (IsDigit(f[1])) ++f;
          } else {
            p = SkipBlanks(p);
            if (*p != '.') return nullptr;
            ++p;
          }
          break;
        default:
          p = SkipBlanks(p);
          if (strncmp(p, f, mbbytesinchar(f)) != 0) return nullptr;
          p += mbbytesinchar(f);
          break;
      }
    }
    p = SkipBlanks(p);
    f = SkipBlanks(f + mbbytesinchar(f));
  }
  if (timeOnly) {
    t.tm_mday = t.tm_mon = t.tm_year = t.tm_wday = t.tm_yday = 0;
  } else if (t.tm_mon < 0 || t.tm_mon > 11 || t.tm_mday < 1 ||
             t.tm_mday > DaysInMonth(t.tm_mon, t.tm_year + 1900)) {
    return nullptr;
  }
  *result = t;
  return p;
}

// The time-of-day list; returns the position after the time, or null. The
// last two patterns are returned as they match: the caller judges the rest.
const char *ParseTimeOfDay(const char *text, struct tm *t, bool strict) {
  const char *localeTime = GetDateLocale().timeFormat;
  auto whole = [&](const char *pattern, const char **end) {
    struct tm work = *t;
    *end = Match(text, pattern, &work, strict);
    if (*end && OnlyBlanks(*end)) {
      *t = work;
      return true;
    }
    return false;
  };
  const char *end;
  if (whole(localeTime, &end) || whole("%H:%M:%S", &end)) return end;
  if (whole("%I:%M:%S %p", &end)) return end;
  if (!end && whole("%H:%M", &end)) return end;
  for (const char *pattern : {"%I:%M %p", localeTime}) {
    struct tm work = *t;
    if ((end = Match(text, pattern, &work, strict))) {
      *t = work;
      return end;
    }
  }
  return nullptr;
}

bool DigitsOnly(const char *text) {
  for (; *text; ++text)
    if (!IsDigit(*text)) return false;
  return true;
}

// Leading weekday names are skipped a few at a time, not without end: each
// skip reads the whole list again.
constexpr int kMaxWeekdaySkips = 4;

bool ParseDateTimeWithPatterns(const char *text, struct tm *result, int weekdaySkips = 0) {
  const DateLocale &loc = GetDateLocale();
  struct tm t = *result;
  const char *end = nullptr;
  // A match taken whole, or (when `take` says so) taken with what follows.
  auto attempt = [&](const std::string &pattern, bool take) {
    struct tm work = t;
    const char *e = Match(text, pattern.c_str(), &work, false);
    if (e && (take || OnlyBlanks(e))) {
      t = work;
      end = e;
      return true;
    }
    return false;
  };
  auto first = [&](std::initializer_list<const char *> patterns) {
    for (const char *p : patterns)
      if (attempt(p, true)) return true;
    return false;
  };
  std::string date = loc.dateFormat, time = loc.timeFormat;
  const char *zqdate = DateVariable(loc.varDateTime);
  bool matched = (zqdate && attempt(zqdate, false)) || attempt(loc.dateTimeFormat, false);
  if (!matched) {
    // The locale date, followed by nothing or by a time of day.
    struct tm work = t;
    if (const char *e = Match(text, date.c_str(), &work, false)) {
      if (OnlyBlanks(e)) {
        matched = true;
      } else if (const char *e2 = ParseTimeOfDay(e, &work, false)) {
        matched = true;
        e = e2;
      }
      if (matched) {
        t = work;
        end = e;
      }
    }
  }
  if (!matched) {
    matched = attempt(date + " %I:%M:%S %p", true) || attempt(date + " " + time, true) ||
              first({"%y/%m/%d %H:%M:%S", "%y %m %d %H:%M:%S"});
  }
  if (!matched) {
    for (const char *p : {"%h %d %Y %H:%M:%S", "%h %d %y %H:%M", "%h %d %y %H:%M:%S",
                          "%h %d , %Y %H:%M:%S", "%h %d , %Y %H:%M", "%h %d , %y %H:%M:%S",
                          "%h %d , %y %H:%M"}) {
      struct tm work = t;
      if (const char *e = Match(text, p, &work, false)) {
        if (OnlyBlanks(e)) {
          matched = true;
          t = work;
          end = e;
        }
        break;
      }
    }
  }
  if (!matched) {
    matched = first({"%h %d %Y %I:%M:%S %p", "%h %d %Y %I:%M %p", "%h %d %y %I:%M:%S %p",
                     "%h %d %y %I:%M %p", "%h %d , %Y %I:%M:%S %p", "%h %d , %Y %I:%M %p",
                     "%h %d , %y %I:%M:%S %p", "%h %d , %y %I:%M %p"}) ||
              attempt("%h %d %Y " + time, true) || attempt("%h %d %y " + time, true) ||
              attempt("%h %d , %Y " + time, true) || attempt("%h %d , %y " + time, true);
  }
  if (!matched) {
    t.tm_hour = t.tm_min = t.tm_sec = 0;
    matched = attempt(date, true) ||
              first({"%h %d %Y", "%h %d %y", "%h %d , %Y", "%h %d , %y",
                     "%A , %B %d , %Y %I:%M:%S %p", "%d %b %Y %H:%M:%S%p",
                     "%d %b %Y %H:%M:%S %p", "%d %b %Y %H:%M:%S", "%d %b %Y %H:%M%p",
                     "%d %b %Y %H:%M %p", "%d %b %Y %H:%M", "%d %b %Y %H%p", "%d %b %y%p",
                     "%d %b %Y%p", "%D %H:%M:%S %p", "%D %H:%M:%S%p", "%D %H:%M:%S",
                     "%D %H:%M %p", "%D %H:%M%p", "%D %H:%M", "%D %H%p", "%D %I:%M:%S %p",
                     "%D %I:%M:%S%p", "%D %I:%M:%S", "%D %I:%M %p", "%D %I:%M%p", "%D %I:%M",
                     "%D %I%p", "%D%p"});
  }
  if (!matched && !DigitsOnly(text)) {
    // A leading weekday name: read the rest after it and its separators.
    const char *p = SkipBlanks(text);
    size_t len = 0;
    if (weekdaySkips >= kMaxWeekdaySkips ||
        (FindName(p, loc.weekdayName, 7, &len) < 0 && FindName(p, loc.weekdayAbbrev, 7, &len) < 0))
      return false;
    p += len;
    while (IsBlank(*p) || *p == ',') ++p;
    return ParseDateTimeWithPatterns(p, result, weekdaySkips + 1);
  }
  if (DigitsOnly(text)) {
    if (!LocalTimeOf(atol(text), &t)) return false;
  } else if (!OnlyBlanks(end)) {
    return false;
  }
  t.tm_isdst = 0;
  time_t value = mktime(&t);
  if (t.tm_isdst > 0 && !LocalTimeOf(static_cast<long long>(value) - 3600, &t)) return false;
  *result = t;
  return true;
}

// Strict time of day: the time-of-day list in time mode, or a text of digits
// read as seconds on the UTC clock; only blanks may follow.
bool ParseTimeOfDayStrict(const char *text, struct tm *t) {
  const char *end = ParseTimeOfDay(text, t, true);
  if (DigitsOnly(text) && *text) {
    time_t seconds = atol(text);
    struct tm *utc = gmtime(&seconds);
    if (!utc) return false;
    t->tm_hour = utc->tm_hour;
    t->tm_min = utc->tm_min;
    t->tm_sec = utc->tm_sec;
    return true;
  }
  return end && OnlyBlanks(end);
}

int ExpandTwoDigitYear(int year, int pivot) {
  if (year <= pivot % 100) return year + pivot / 100 * 100;
  return year + (pivot - 99) / 100 * 100;
}

// The lenient date reader: walks the format's conversions, taking numbers
// and names where the text has them. Words skipped in place of names are
// counted over the whole reading, so that a long text of words ends the
// reading early instead of nesting and retrying without bound.
class LenientDateReader {
 public:
  LenientDateReader(const ZQDateStruct &start, int *skipBudget)
      : month_(start.month), day_(start.day), skipBudget_(skipBudget) {}

  bool Read(const char *format, const char *&text) {
    const DateLocale &loc = GetDateLocale();
    for (const char *f = strchr(format, '%'); f; f = strchr(f, '%')) {
      ConversionSpec spec;
      const char *conversion = f;
      f = ParseConversionSpec(f + 1, &spec);
      text = SkipSeparators(text);
      if (!*text) return true;
      long long n = 0;
      size_t len = 0;
      int i;
      switch (spec.letter) {
        case 'A':
        case 'a':
        case 'Z':
          if (IsDigit(*text)) break;
          if ((i = FindName(text, loc.weekdayName, 7, &len)) < 0 &&
              (i = FindName(text, loc.weekdayAbbrev, 7, &len)) < 0)
            return SkipWord(conversion, f, text);
          text += len;
          break;
        case 'B':
        case 'b':
        case 'h':
        case 'm':
          if (ReadNumber(text, &n)) {
            month_ = Small(n);
            break;
          }
          if ((i = FindName(text, loc.monthName, 12, &len)) < 0 &&
              (i = FindName(text, loc.monthAbbrev, 12, &len)) < 0)
            return SkipWord(conversion, f, text);
          month_ = i + 1;
          text += len;
          break;
        case 'd':
        case 'e':
          if (!ReadNumber(text, &n)) return false;
          day_ = Small(n);
          break;
        case 'C':
          if (!IsDigit(text[0]) || !IsDigit(text[1])) return false;
          century_ = (text[0] - '0') * 10 + (text[1] - '0');
          text += 2;
          break;
        case 'Y':
        case 'y':
          if (spec.letter == 'Y') century_ = -1;
          if (!ReadNumber(text, &n)) return false;
          year_ = Small(n);
          break;
        case 'j':
          if (!ReadNumber(text, &n)) return false;
          yday_ = Small(n);
          break;
        case 's': {
          struct tm t;
          if (!ReadNumber(text, &n) || !LocalTimeOf(n, &t)) return false;
          year_ = t.tm_year + 1900;
          century_ = -1;
          month_ = t.tm_mon + 1;
          day_ = t.tm_mday;
          break;
        }
        case 'p':
          if (MatchesName(text, loc.am)) text += strlen(loc.am);
          else if (MatchesName(text, loc.pm)) text += strlen(loc.pm);
          else return SkipWord(conversion, f, text);
          break;
        case 'z':
          if (*text != '+' && *text != '-') return false;
          ++text;
          if (!ReadNumber(text, &n)) return false;
          break;
        case 'D': case 'R': case 'r': case 'T': case 'v': case 'x': case 'X': {
          const char *sub = spec.letter == 'D'   ? "%m/%d/%y"
                            : spec.letter == 'R' ? "%H:%M"
                            : spec.letter == 'r' ? "%I:%M:%S %p"
                            : spec.letter == 'T' ? "%H:%M:%S"
                            : spec.letter == 'v' ? "%e-%b-%Y"
                            : spec.letter == 'x' ? loc.dateFormat
                                                 : loc.timeFormat;
          if (!Read(sub, text)) return false;
          break;
        }
        default:
          if (spec.letter && strchr("GHIMSUVWgkluw", spec.letter)) {
            if (!ReadNumber(text, &n)) return false;
          }
          break;
      }
    }
    return true;
  }

  // The date read, with the years completed; false when it makes no date or
  // text is left unread.
  bool Finish(const char *text, int pivot, ZQDateStruct *date) {
    int year = year_;
    if (century_ >= 0) {
      year = year % 100 + 100 * century_;
    } else if (year < 0) {
      struct tm now = TodayAtMidnight();
      year = now.tm_year + 1900;
    } else if (year < 100) {
      year = ExpandTwoDigitYear(year, pivot);
    }
    text = SkipSeparators(text);
    if (year > 0 && (mbstrnicmp(text, "B.C.", 4) == 0 || mbstrnicmp(text, "BC", 2) == 0)) {
      year = 1 - year;
      text = SkipSeparators(text + (text[1] == '.' ? 4 : 2));
    }
    if (*text) return false;
    int month = month_, day = day_;
    if (yday_ > 0) {
      ZQDateStruct probe{year, 1, 1};
      day = yday_;
      for (month = 1; month < 12; ++month) {
        probe.month = month;
        static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        int length = month == 2 && IsLeapYear(&probe) ? 29 : kDays[month - 1];
        if (day <= length) break;
        day -= length;
      }
    }
    if (month < 0 || day < 0) return false;
    *date = {year, month, day};
    return true;
  }

 private:
  static int Small(long long n) { return n > INT_MAX ? INT_MAX : static_cast<int>(n); }

  static const char *SkipSeparators(const char *p) {
    while (*p && !isalnum(static_cast<unsigned char>(*p)) && mbbytesinchar(p) == 1) ++p;
    return p;
  }

  // An expected name is missing: skip the word there and read the rest from
  // this conversion on, else from the next one.
  bool SkipWord(const char *conversion, const char *next, const char *&text) {
    const char *p = text;
    while (isalpha(static_cast<unsigned char>(*p))) ++p;
    if (p == text || --*skipBudget_ < 0) return false;
    LenientDateReader saved = *this;
    const char *rest = p;
    if (Read(conversion, rest)) {
      text = rest;
      return true;
    }
    *this = saved;
    rest = p;
    if (Read(next, rest)) {
      text = rest;
      return true;
    }
    *this = saved;
    return false;
  }

  int year_ = -1, century_ = -1, yday_ = -1;
  int month_, day_;
  int *skipBudget_;
};

}  // namespace zqdtparse

extern "C" unsigned char ParseDateTimeText(const char *text, unsigned char timeOfDayFallback,
                                           int *result, unsigned char *isTimeOfDay) {
  *result = 0;
  *isTimeOfDay = 0;
  if (!text || InitDateLocale()) return 0;
  struct tm t = zqdtparse::TodayAtMidnight();
  bool ok = zqdtparse::ParseDateTimeWithPatterns(text, &t);
  if (!ok && timeOfDayFallback) {
    t = zqdtparse::TodayAtMidnight();
    const char *end = zqdtparse::ParseTimeOfDay(text, &t, false);
    ok = end && zqdtparse::OnlyBlanks(end);
  }
  if (!ok && !timeOfDayFallback) {
    int h = 0, m = 0, s = 0, n1 = 0, n2 = 0, n3 = 0;
    int read = sscanf(text, "%d%n:%d%n:%d%n", &h, &n1, &m, &n2, &s, &n3);
    if (read < 1) return 0;
    int used = read >= 3 ? n3 : read == 2 ? n2 : n1;
    if (!zqdtparse::OnlyBlanks(text + used)) return 0;
    long long seconds = h * 3600LL + m * 60LL + s;
    if (seconds < INT_MIN || seconds > INT_MAX) return 0;
    *isTimeOfDay = 1;
    *result = static_cast<int>(seconds);
    return 1;
  }
  if (!ok) return 0;
  // The value is signed 32-bit seconds: refuse what does not fit.
  long long value = mktime(&t);
  if (value < 0 || value > INT_MAX) return 0;
  *result = static_cast<int>(value);
  return 1;
}

extern "C" unsigned char ParseTimeOfDayText(const char *text, int *seconds) {
  *seconds = 0;
  if (!text || InitDateLocale()) return 0;
  struct tm t = {};
  if (!zqdtparse::ParseTimeOfDayStrict(text, &t) && !zqdtparse::ParseDateTimeWithPatterns(text, &t)) return 0;
  *seconds = atoi(text) >= 86400 ? 86399 : t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
  return 1;
}

extern "C" int ParseDateText(int pivotYear, const char *text, int *day) {
  *day = 0;
  if (int rc = InitDateLocale()) return rc;
  if (!text) return 0;
  if (pivotYear == -1) pivotYear = GetDateLocale().pivotYear;
  ZQDateStruct date{0, 0, 0};
  int skipBudget = 8;
  zqdtparse::LenientDateReader reader(date, &skipBudget);
  const char *rest = text;
  if (reader.Read(GetDateLocale().dateFormat, rest) && reader.Finish(rest, pivotYear, &date) &&
      IsValidDate(&date)) {
    DateToJulianDay(&date, day);
    return 0;
  }
  char *end;
  long number = strtol(text, &end, 10);
  bool digits = false;
  for (const char *p = text; p < end; ++p) digits = digits || IsDigit(*p);
  while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n') ++end;
  if (!digits || *end) return ZQ_ERR_DATE_TEXT;
  *day = static_cast<int>(number);
  return 0;
}
