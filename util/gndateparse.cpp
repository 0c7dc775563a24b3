// CGNDate: reading typed dates with full years and B.C. years. The readers
// are those of the date-time value adapted to the wider range: every year
// goes through Get4DigitYearFromString (any number of digits, a B.C. mark,
// a two-digit window around this year) and nothing limits the year to the
// 32-bit range of seconds.
#include <cstdlib>
#include <cstring>

#include "clclocale.h"
#include "gndate.h"
#include "gndtutil.h"
#include "mbutil.h"

namespace {

CLCLocale &Locale() { return *CLCGlobalLocale::Instance(); }

}  // namespace

void CGNDate::StartWorkingDate() {
  tm today;
  LocalTimeTS(Now(), &today);
  m_workYear = today.tm_year + 1900;
  m_workMonth = today.tm_mon;
  m_workDay = today.tm_mday;
}

bool CGNDate::parseDate(CGNString text, CGNString &rest) {
  if (text.GetLengthInBytes() > 127) {
    m_status = 1;
    return false;
  }
  char buffer[128];
  ConvertMBNumberToSBNumber(text, buffer);
  const CGNString converted(buffer);
  bool read = GetLongDateFromString(converted, rest) || GetShortDateFromString(converted, rest) ||
              parseKanjiDate(converted, rest);
  if (!read) {
    CGNString word, after;
    extractDateWord(converted, word, after);
    rest = after;
    read = gndt::StartsWithDigit(word) ? parseNumDate(word, rest) : parseCharDate(word, rest);
  }
  if (!read) {
    m_status = 2;
    return false;
  }
  if (m_workYear > 0) {
    m_year = m_workYear;
    m_bc = 0;
  } else {
    m_year = 1 - m_workYear;
    m_bc = 1;
  }
  if (m_workMonth > 11) {
    m_status = 1;
    return false;
  }
  m_month = m_workMonth + 1;
  if (m_workDay > 31) {
    m_status = 1;
    return false;
  }
  m_day = m_workDay;
  int weekday = 0;
  if (!VerifyDate(m_year, m_month, m_day, weekday)) {
    m_weekday = 0;
    m_status = 1;
    return false;
  }
  m_weekday = weekday;
  return true;
}

bool CGNDate::parseKanjiDate(CGNString text, CGNString &rest) {
  long year = 0, month = 0, day = 0;
  bool haveYear, haveMonth, haveDay;
  if (!gndt::ReadKanjiDate(text, rest, year, month, day, haveYear, haveMonth, haveDay))
    return false;
  if (haveYear) m_workYear = year;
  if (haveMonth) m_workMonth = month;
  if (haveDay) m_workDay = day;
  return true;
}

int CGNDate::extractDateWord(CGNString text, CGNString &word, CGNString &rest) {
  return gndt::SplitDateWord(text, word, rest, nullptr);
}

bool CGNDate::parseNumDate(CGNString first, CGNString &rest) {
  CGNString second, after, sep;
  char ender = 0;
  DateSep(sep);
  gndt::SplitDateWord(rest, second, after, &ender);
  {
    // The date separator followed by a blank ends the date.
    const char *p = rest;
    while (*p == ' ') ++p;
    const char *end = p + second.GetLengthInBytes();
    if (ender && strchr(sep, ender) && end[1] == ' ') return false;
  }
  CGNString next, afterNext;
  extractDateWord(after, next, afterNext);
  const char *start = second;
  char *stop = nullptr;
  const long number = strtol(start, &stop, 10);
  if (*stop != '\0') {
    m_workDay = atoi(first);
    if (getMonthFromName(second) == 12 && getMonthFromAbbrev(second) == 12) return false;
    if (!gndt::StartsWithDigit(next)) return false;
    return Get4DigitYearFromString(after, rest);
  }
  CGNString format;
  Locale().DateFormatString(1, format);
  const char order = *static_cast<const char *>(format);
  if (order == 'y') {
    CGNString ignored;
    Get4DigitYearFromString(first, ignored);
    m_workMonth = number - 1;
    if (!gndt::StartsWithDigit(next)) return false;
    m_workDay = atoi(next);
    rest = afterNext;
    return true;
  }
  if (order != 'M' && order != 'd') return true;
  m_workMonth = (order == 'M' ? atoi(first) : number) - 1;
  m_workDay = order == 'M' ? number : atoi(first);
  // Unlike the date-time value, a calendar date needs its year.
  if (!gndt::StartsWithDigit(next)) return false;
  return Get4DigitYearFromString(after, rest);
}

bool CGNDate::parseCharDate(CGNString word, CGNString &rest) {
  if (getDayFromName(word) != 7 || getDayFromAbbrev(word) != 7) return parseDate(rest, rest);
  if (getMonthFromName(word) == 12 && getMonthFromAbbrev(word) == 12) return false;
  CGNString dayWord, afterDay;
  extractDateWord(rest, dayWord, afterDay);
  const int day = atoi(dayWord);
  if (day == 0) return false;
  m_workDay = day;
  CGNString yearWord, afterYear, timeSep;
  extractDateWord(afterDay, yearWord, afterYear);
  Locale().TimeSep(timeSep);
  const bool timeWord = !timeSep.IsEmpty() && strstr(yearWord, timeSep) != nullptr;
  if (yearWord.IsEmpty() || timeWord || !gndt::StartsWithDigit(yearWord)) {
    rest = afterDay;
    return true;
  }
  return Get4DigitYearFromString(afterDay, rest);
}

int CGNDate::getMonthFromName(CGNString word) {
  const int index = gndt::FindMonth(word, false);
  if (index < 0) return 12;
  m_workMonth = index;
  m_month = index + 1;
  return index;
}

int CGNDate::getMonthFromAbbrev(CGNString word) {
  const int index = gndt::FindMonth(word, true);
  if (index < 0) return 12;
  m_workMonth = index;
  m_month = index + 1;
  return index;
}

int CGNDate::getDayFromName(CGNString word) {
  const int index = gndt::FindDay(word, false);
  return index < 0 ? 7 : index;
}

int CGNDate::getDayFromAbbrev(CGNString word) {
  const int index = gndt::FindDay(word, true);
  return index < 0 ? 7 : index;
}

bool CGNDate::GetDateFromString(const CGNString &text, CGNString &rest) {
  rest.Empty();
  if (GetLongDateFromString(text, rest)) return true;
  rest.Empty();
  return GetShortDateFromString(text, rest);
}

bool CGNDate::GetLongDateFromString(const CGNString &text, CGNString &rest) {
  CGNString format;
  Locale().DateFormatString(2, format);
  return GetDateFromStringUsingFormat(text, rest, format);
}

bool CGNDate::GetShortDateFromString(const CGNString &text, CGNString &rest) {
  CGNString format;
  Locale().DateFormatString(1, format);
  return GetDateFromStringUsingFormat(text, rest, format);
}

bool CGNDate::GetDateFromStringUsingFormat(const CGNString &text, CGNString &rest,
                                           const CGNString &format) {
  const long day = m_workDay, month = m_workMonth, year = m_workYear;
  auto bind = [this](bool (CGNDate::*reader)(const CGNString &, CGNString &)) {
    return [this, reader](const CGNString &t, CGNString &r) { return (this->*reader)(t, r); };
  };
  const auto year4 = bind(&CGNDate::Get4DigitYearFromString);
  gndt::DateReaders readers{
      bind(&CGNDate::GetMonthNumFromString),
      bind(&CGNDate::GetMonthAbbrevFromString),
      bind(&CGNDate::GetMonthNameFromString),
      bind(&CGNDate::GetDayNumFromString),
      bind(&CGNDate::GetDayAbbrevFromString),
      bind(&CGNDate::GetDayNameFromString),
      year4,
      year4,
      year4,
      [this](const CGNString &t, CGNString &r) { return GetEmperorFromString(t, r); },
      [this](long era) { m_eraIndex = era; },
  };
  if (gndt::MatchDateFormat(text, rest, format, readers)) return true;
  m_workDay = day;
  m_workMonth = month;
  m_workYear = year;
  return false;
}

bool CGNDate::GetMonthNumFromString(const CGNString &text, CGNString &rest) {
  long value = 0;
  const int result = gndt::ReadSmallNumber(text, rest, 13, value);
  if (result == 1) m_status = 1;
  if (result != 0) return false;
  m_workMonth = value - 1;
  return true;
}

bool CGNDate::GetDayNumFromString(const CGNString &text, CGNString &rest) {
  long value = 0;
  const int result = gndt::ReadSmallNumber(text, rest, 32, value);
  if (result == 1) m_status = 1;
  if (result != 0) return false;
  m_workDay = value;
  return true;
}

bool CGNDate::GetMonthAbbrevFromString(const CGNString &text, CGNString &rest) {
  const int index = gndt::ReadMonthName(text, rest, true);
  if (index < 0) return false;
  m_workMonth = index;
  return true;
}

bool CGNDate::GetMonthNameFromString(const CGNString &text, CGNString &rest) {
  const int index = gndt::ReadMonthName(text, rest, false);
  if (index < 0) return false;
  m_workMonth = index;
  return true;
}

bool CGNDate::GetDayAbbrevFromString(const CGNString &text, CGNString &rest) {
  return gndt::ReadDayName(text, rest, true);
}

bool CGNDate::GetDayNameFromString(const CGNString &text, CGNString &rest) {
  return gndt::ReadDayName(text, rest, false);
}

bool CGNDate::GetDateSepFromString(const CGNString &text, CGNString &rest) {
  return gndt::ReadDateSep(text, rest);
}

bool CGNDate::GetMatchingCharFromString(const CGNString &text, CGNString &rest, char c) {
  return gndt::ReadMatchingChar(text, rest, c);
}

long CGNDate::GetEmperorFromString(const CGNString &text, CGNString &rest) {
  return gndt::ReadEra(text, rest);
}
