// CGNDateTime: matching typed text against the locale's long and short date
// formats, element by element, into the working time. Years are limited to
// the representable range; month or day numbers out of range give status 2.
#include "clclocale.h"
#include "gndtutil.h"
#include "gndttm.h"

namespace {

CLCLocale &Locale() { return *CLCGlobalLocale::Instance(); }

}  // namespace

bool CGNDateTime::GetDateFromString(const CGNString &text, CGNString &rest) {
  rest.Empty();
  if (GetLongDateFromString(text, rest)) return true;
  rest.Empty();
  return GetShortDateFromString(text, rest);
}

bool CGNDateTime::GetLongDateFromString(const CGNString &text, CGNString &rest) {
  CGNString format;
  Locale().DateFormatString(2, format);
  return GetDateFromStringUsingFormat(text, rest, format);
}

bool CGNDateTime::GetShortDateFromString(const CGNString &text, CGNString &rest) {
  CGNString format;
  Locale().DateFormatString(1, format);
  return GetDateFromStringUsingFormat(text, rest, format);
}

bool CGNDateTime::GetDateFromStringUsingFormat(const CGNString &text, CGNString &rest,
                                               const CGNString &format) {
  const int day = m_work.tm_mday, month = m_work.tm_mon, year = m_work.tm_year;
  auto bind = [this](bool (CGNDateTime::*reader)(const CGNString &, CGNString &)) {
    return [this, reader](const CGNString &t, CGNString &r) { return (this->*reader)(t, r); };
  };
  gndt::DateReaders readers{
      bind(&CGNDateTime::GetMonthNumFromString),
      bind(&CGNDateTime::GetMonthAbbrevFromString),
      bind(&CGNDateTime::GetMonthNameFromString),
      bind(&CGNDateTime::GetDayNumFromString),
      bind(&CGNDateTime::GetDayAbbrevFromString),
      bind(&CGNDateTime::GetDayNameFromString),
      bind(&CGNDateTime::Get1DigitYearFromString),
      bind(&CGNDateTime::Get2DigitYearFromString),
      bind(&CGNDateTime::Get4DigitYearFromString),
      [this](const CGNString &t, CGNString &r) { return GetEmperorFromString(t, r); },
      [this](long era) { m_eraIndex = era; },
  };
  if (gndt::MatchDateFormat(text, rest, format, readers)) return true;
  m_work.tm_mday = day;
  m_work.tm_mon = month;
  m_work.tm_year = year;
  return false;
}

bool CGNDateTime::GetMonthNumFromString(const CGNString &text, CGNString &rest) {
  long value = 0;
  const int result = gndt::ReadSmallNumber(text, rest, 13, value);
  if (result == 1) m_rangeStatus = 2;
  if (result != 0) return false;
  m_work.tm_mon = static_cast<int>(value) - 1;  // month 0 is refused by VerifyDateTime
  return true;
}

bool CGNDateTime::GetDayNumFromString(const CGNString &text, CGNString &rest) {
  long value = 0;
  const int result = gndt::ReadSmallNumber(text, rest, 32, value);
  if (result == 1) m_rangeStatus = 2;
  if (result != 0) return false;
  m_work.tm_mday = static_cast<int>(value);
  return true;
}

bool CGNDateTime::GetMonthAbbrevFromString(const CGNString &text, CGNString &rest) {
  const int index = gndt::ReadMonthName(text, rest, true);
  if (index < 0) return false;
  m_work.tm_mon = index;
  return true;
}
bool CGNDateTime::GetMonthNameFromString(const CGNString &text, CGNString &rest) {
  const int index = gndt::ReadMonthName(text, rest, false);
  if (index < 0) return false;
  m_work.tm_mon = index;
  return true;
}
bool CGNDateTime::GetDayAbbrevFromString(const CGNString &text, CGNString &rest) {
  return gndt::ReadDayName(text, rest, true);
}
bool CGNDateTime::GetDayNameFromString(const CGNString &text, CGNString &rest) {
  return gndt::ReadDayName(text, rest, false);
}
bool CGNDateTime::GetDateSepFromString(const CGNString &text, CGNString &rest) {
  return gndt::ReadDateSep(text, rest);
}
bool CGNDateTime::GetMatchingCharFromString(const CGNString &text, CGNString &rest, char c) {
  return gndt::ReadMatchingChar(text, rest, c);
}
long CGNDateTime::GetEmperorFromString(const CGNString &text, CGNString &rest) {
  return gndt::ReadEra(text, rest);
}

// A one- or two-digit year value: an era year first becomes its Gregorian
// year's last two digits; 39 up to the pivot cannot be represented, and
// values below the pivot are 20xx.
bool CGNDateTime::ShortYear(long value, long &year) const {
  const CLCLocale &locale = Locale();
  if (locale.GetCalendarType() == 3) {
    value = locale.GregorianYrFromEmperorYr(locale.GetEmperor(m_eraIndex), value);
    if (value == 0) return false;
    value %= 100;
  }
  const int pivot = MinYear();
  if (value > 38 && value < pivot) return false;
  year = value < pivot ? value + 100 : value;
  return true;
}

bool CGNDateTime::Get2DigitYearFromString(const CGNString &text, CGNString &rest) {
  long value = 0, year = 0;
  CGNString after;
  if (gndt::ReadDigits(text, after, value) != 2) return false;
  if (!ShortYear(value, year)) {
    m_rangeStatus = 2;
    return false;
  }
  m_work.tm_year = static_cast<int>(year);
  rest = after;
  return true;
}

bool CGNDateTime::Get1DigitYearFromString(const CGNString &text, CGNString &rest) {
  long value = 0, year = 0;
  CGNString after;
  if (gndt::ReadDigits(text, after, value) > 2) return false;
  if (!ShortYear(value, year)) {
    m_rangeStatus = 2;
    return false;
  }
  m_work.tm_year = static_cast<int>(year);
  rest = after;
  return true;
}

bool CGNDateTime::Get4DigitYearFromString(const CGNString &text, CGNString &rest) {
  long value = 0;
  CGNString after;
  if (gndt::ReadDigits(text, after, value) != 4) return false;
  const CLCLocale &locale = Locale();
  if (locale.GetCalendarType() == 3) {
    value = locale.GregorianYrFromEmperorYr(locale.GetEmperor(m_eraIndex), value);
    if (value == 0) return false;
  }
  if (value > 2038 || value < 1900 + MinYear()) {
    m_rangeStatus = 2;
    return false;
  }
  m_work.tm_year = static_cast<int>(value - 1900);
  rest = after;
  return true;
}
