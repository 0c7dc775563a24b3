// Dates, times and timestamps as text: the fixed forms the driver writes
// (bounded by the size given, whatever the fields hold), the three forms it
// reads (the value alone, the short escape {d '...'} and the long
// "--(*vendor(...),product(...) d '...'*)--" form) with the ranges they
// accept, and the server's time values. Every malformed text answers 9009.
#include <stdio.h>
#include <string.h>

#include "odbcconv.h"
#include "odbcmsg.h"

namespace {

// What snprintf wrote of what it wanted to.
int Written(int wanted, size_t size) {
  if (wanted < 0 || size == 0) return 0;
  return size_t(wanted) < size ? wanted : int(size - 1);
}

enum class Form { kPlain, kEscape };

// A read position in a counted text.
struct Cursor {
  const char *text;
  size_t length;
  size_t at = 0;

  bool AtEnd() const { return at >= length; }
  char Peek() const { return AtEnd() ? '\0' : text[at]; }
  void SkipBlanks() {
    while (!AtEnd() && text[at] == ' ') ++at;
  }
  bool Exact(const char *s) {
    size_t n = strlen(s);
    if (length - at < n || memcmp(text + at, s, n) != 0) return false;
    at += n;
    return true;
  }
  bool Word(const char *s) {
    size_t n = strlen(s);
    if (length - at < n) return false;
    for (size_t i = 0; i < n; ++i)
      if (Upper(text[at + i]) != Upper(s[i])) return false;
    at += n;
    return true;
  }
  bool Digits(int count, unsigned *value) {
    *value = 0;
    for (int i = 0; i < count; ++i, ++at) {
      if (AtEnd() || text[at] < '0' || text[at] > '9') return false;
      *value = *value * 10 + unsigned(text[at] - '0');
    }
    return true;
  }
  static char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
};

bool LeapYear(unsigned year) {
  return year % 400 == 0 ? true : year % 100 == 0 ? false : year % 4 == 0;
}

// A day of the four-digit years' calendar.
bool DayOfMonth(int year, unsigned month, unsigned day) {
  static const unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 0 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  unsigned last = kDays[month - 1] + (month == 2 && LeapYear(unsigned(year)) ? 1 : 0);
  return day <= last;
}

bool ReadDate(Cursor &c, unsigned *year, unsigned *month, unsigned *day) {
  return c.Digits(4, year) && c.Exact("-") && c.Digits(2, month) && c.Exact("-") && c.Digits(2, day);
}

bool ReadTime(Cursor &c, bool secondsRequired, unsigned *hour, unsigned *minute, unsigned *second) {
  *second = 0;
  if (!c.Digits(2, hour) || !c.Exact(":") || !c.Digits(2, minute)) return false;
  if (c.Peek() == ':') {
    ++c.at;
    return c.Digits(2, second);
  }
  return !secondsRequired;
}

// Reads the frame around a value and calls value(cursor, form) at its place.
template <typename F>
unsigned short ReadFramed(const char *text, SDWORD length, const char *marker, F value) {
  Cursor c{text, length == SQL_NTS ? strlen(text) : length < 0 ? 0 : size_t(length)};
  c.SkipBlanks();
  if (c.AtEnd()) return kOdbcConversion;
  auto quoted = [&] {
    c.SkipBlanks();
    if (!c.Word(marker)) return false;
    c.SkipBlanks();
    if (!c.Exact("'") || !value(c, Form::kEscape) || !c.Exact("'")) return false;
    c.SkipBlanks();
    return true;
  };
  auto part = [&](const char *s) {
    c.SkipBlanks();
    return c.Word(s);
  };
  bool ok;
  if (c.Exact("{")) {
    ok = quoted() && c.Exact("}");
  } else if (c.Exact("--(*")) {
    ok = part("VENDOR") && part("(") && part("Microsoft") && part(")") && part(",") &&
         part("PRODUCT") && part("(") && part("ODBC") && part(")") && quoted() && c.Exact("*)--");
  } else {
    ok = value(c, Form::kPlain);
  }
  if (!ok) return kOdbcConversion;
  c.SkipBlanks();
  return c.AtEnd() ? kOdbcOk : kOdbcConversion;
}

bool TimeOfDay(unsigned hour, unsigned minute, unsigned second) {
  return hour <= 23 && minute <= 59 && second <= 59;
}

}  // namespace

int DateToChar(const DATE_STRUCT *date, char *destination, size_t size) {
  return Written(snprintf(destination, size, "%04d-%02u-%02u", int(date->year), unsigned(date->month),
                          unsigned(date->day)),
                 size);
}

int TimeToChar(const TIME_STRUCT *time, char *destination, size_t size) {
  return Written(snprintf(destination, size, "%02u:%02u:%02u", unsigned(time->hour), unsigned(time->minute),
                          unsigned(time->second)),
                 size);
}

int TimestampToChar(const TIMESTAMP_STRUCT *ts, char *destination, size_t size) {
  return Written(snprintf(destination, size, "%04d-%02u-%02u %02u:%02u:%02u.%03lu", int(ts->year),
                          unsigned(ts->month), unsigned(ts->day), unsigned(ts->hour), unsigned(ts->minute),
                          unsigned(ts->second), static_cast<unsigned long>(ts->fraction / 1000000)),
                 size);
}

unsigned short CharToDate(const char *text, SDWORD length, DATE_STRUCT *date) {
  return ReadFramed(text, length, "d", [&](Cursor &c, Form) {
    unsigned y, m, d;
    if (!ReadDate(c, &y, &m, &d)) return false;
    if (!(y == 0 && m == 0 && d == 0) && !DayOfMonth(y, m, d)) return false;
    *date = {int16_t(y), uint16_t(m), uint16_t(d)};
    return true;
  });
}

unsigned short CharToTime(const char *text, SDWORD length, TIME_STRUCT *time) {
  return ReadFramed(text, length, "t", [&](Cursor &c, Form form) {
    unsigned h, m, s;
    if (!ReadTime(c, form == Form::kEscape, &h, &m, &s)) return false;
    if (form == Form::kPlain) {
      // An hour marker: 12 AM is midnight, 12 PM noon.
      size_t mark = c.at;
      c.SkipBlanks();
      char am = Cursor::Upper(c.Peek());
      if (am == 'A' || am == 'P') {
        ++c.at;
        char next = c.Peek();
        if (!c.AtEnd() && next != ' ' && next != 'M' && next != 'm') return false;
        if (!c.AtEnd()) ++c.at;
        if (h < 1 || h > 12) return false;
        h = h % 12 + (am == 'P' ? 12 : 0);
      } else {
        c.at = mark;
      }
    }
    if (!TimeOfDay(h, m, s)) return false;
    *time = {uint16_t(h), uint16_t(m), uint16_t(s)};
    return true;
  });
}

unsigned short CharToTimestamp(const char *text, SDWORD length, TIMESTAMP_STRUCT *timestamp) {
  return ReadFramed(text, length, "ts", [&](Cursor &c, Form) {
    unsigned y, mo, d, h, mi, s, fraction = 0;
    if (!ReadDate(c, &y, &mo, &d) || !c.Exact(" ") || !ReadTime(c, true, &h, &mi, &s)) return false;
    if (c.Peek() == '.') {
      ++c.at;
      int digits = 0;
      for (; digits < 9 && c.Peek() >= '0' && c.Peek() <= '9'; ++digits, ++c.at)
        fraction = fraction * 10 + unsigned(c.text[c.at] - '0');
      for (; digits < 9; ++digits) fraction *= 10;
    }
    bool zero = y == 0 && mo == 0 && d == 0 && h == 0 && mi == 0 && s == 0 && fraction == 0;
    if (!zero && (!DayOfMonth(y, mo, d) || !TimeOfDay(h, mi, s))) return false;
    *timestamp = {int16_t(y), uint16_t(mo), uint16_t(d), uint16_t(h), uint16_t(mi), uint16_t(s), fraction};
    return true;
  });
}

bool DateInRange(const DATE_STRUCT *date) {
  bool zero = date->year == 0 && date->month == 0 && date->day == 0;
  return zero || DayOfMonth(date->year, date->month, date->day);
}

bool TimeInRange(const TIME_STRUCT *time) { return TimeOfDay(time->hour, time->minute, time->second); }

bool TimestampInRange(const TIMESTAMP_STRUCT *ts) {
  bool zero = ts->year == 0 && ts->month == 0 && ts->day == 0 && ts->hour == 0 && ts->minute == 0 &&
              ts->second == 0 && ts->fraction == 0;
  return zero || (DayOfMonth(ts->year, ts->month, ts->day) && TimeOfDay(ts->hour, ts->minute, ts->second) &&
                  ts->fraction <= 999999999);
}

void UtilConvertTIMEToCTime(const TIME_STRUCT *time, time_t *seconds) {
  *seconds = time_t(time->hour) * 3600 + time_t(time->minute) * 60 + time->second;
}

bool UtilConvertCTimeToTIME(time_t seconds, TIME_STRUCT *time) {
  const tm *t = gmtime(&seconds);
  if (!t) {
    *time = {};
    return false;
  }
  *time = {uint16_t(t->tm_hour), uint16_t(t->tm_min), uint16_t(t->tm_sec)};
  return true;
}

time_t UtilConvertTIMESTAMPToCTime(const TIMESTAMP_STRUCT *ts, time_t *seconds) {
  tm t{};
  t.tm_year = ts->year - 1900;
  t.tm_mon = ts->month - 1;
  t.tm_mday = ts->day;
  t.tm_hour = ts->hour;
  t.tm_min = ts->minute;
  t.tm_sec = ts->second;
  t.tm_isdst = -1;
  *seconds = mktime(&t);
  return *seconds;
}

TIMESTAMP_STRUCT TimeOnToday(const TIME_STRUCT &time) {
  TIMESTAMP_STRUCT ts{};
  UtilConvertCTimeToTIMESTAMP(::time(nullptr), &ts);
  ts.hour = time.hour;
  ts.minute = time.minute;
  ts.second = time.second;
  ts.fraction = 0;
  return ts;
}

bool UtilConvertCTimeToTIMESTAMP(time_t seconds, TIMESTAMP_STRUCT *ts) {
  const tm *t = localtime(&seconds);
  if (!t) {
    ts->year = 0;
    ts->month = ts->day = ts->hour = ts->minute = ts->second = 0;
    return false;
  }
  ts->year = int16_t(t->tm_year + 1900);
  ts->month = uint16_t(t->tm_mon + 1);
  ts->day = uint16_t(t->tm_mday);
  ts->hour = uint16_t(t->tm_hour);
  ts->minute = uint16_t(t->tm_min);
  ts->second = uint16_t(t->tm_sec);
  return true;
}
