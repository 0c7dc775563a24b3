// The client locale's record, defaults, accessors (the decimal separator
// put into a number, the short locale name among them), eras and offered formats,
// and the process-wide instance.
#include "clclocale.h"

#include <cstring>

namespace {

const char* const kMonthNames[12] = {"January", "February", "March",     "April",
                                     "May",     "June",     "July",      "August",
                                     "September", "October", "November", "December"};
const char* const kMonthAbbrevs[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kDayNames[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                  "Friday", "Saturday", "Sunday"};
const char* const kDayAbbrevs[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Japanese unit characters in Shift-JIS.
const char kYear[] = "\x94\x4E", kMonth[] = "\x8C\x8E", kDay[] = "\x93\xFA";
const char kHour[] = "\x8E\x9E", kMinute[] = "\x95\xAA", kSecond[] = "\x95\x62";

const char* const kTimeFormats[4] = {"h:mm:ss tt", "hh:mm:ss tt", "H:mm:ss", "HH:mm:ss"};

const char* const kShortDateFormats[25] = {
    "MM/dd/yyyy", "MM/dd/yy", "MM/d/yyyy", "MM/d/yy", "M/dd/yyyy", "M/dd/yy", "M/d/yyyy",
    "M/d/yy",     "dd/MM/yyyy", "dd/MM/yy", "dd/M/yyyy", "dd/M/yy", "d/MM/yyyy", "d/MM/yy",
    "d/M/yyyy",   "d/M/yy",   "yyyy/MM/dd", "yyyy/MM/d", "yyyy/M/dd", "yyyy/M/d", "yy/MM/dd",
    "yy/MM/d",    "yy/M/dd",  "yy/M/d",   ""};

const char* const kLongDateFormats[49] = {
    "dd MMMM, yyyy",       "dd MMMM, yy",       "dd MMM, yyyy",        "dd MMM, yy",
    "d MMMM, yyyy",        "d MMMM, yy",        "d MMM, yyyy",         "d MMM, yy",
    "MMMM dd, yyyy",       "MMMM dd, yy",       "MMMM d, yyyy",        "MMMM d, yy",
    "MMM dd, yyyy",        "MMM dd, yy",        "MMM d, yyyy",         "MMM d, yy",
    "dddd, MMMM dd, yyyy", "dddd, MMMM dd, yy", "dddd, MMMM d, yyyy",  "dddd, MMMM d, yy",
    "dddd, dd MMMM, yyyy", "dddd, dd MMMM, yy", "dddd, d MMMM, yyyy",  "dddd, d MMMM, yy",
    "dddd, MMM dd, yyyy",  "dddd, MMM dd, yy",  "dddd, MMM d, yyyy",   "dddd, MMM d, yy",
    "dddd, dd MMM, yyyy",  "dddd, dd MMM, yy",  "dddd, d MMM, yyyy",   "dddd, d MMM, yy",
    "ddd, MMMM dd, yyyy",  "ddd, MMMM dd, yy",  "ddd, MMMM d, yyyy",   "ddd, MMMM d, yy",
    "ddd, dd MMMM, yyyy",  "ddd, dd MMMM, yy",  "ddd, d MMMM, yyyy",   "ddd, d MMMM, yy",
    "ddd, MMM dd, yyyy",   "ddd, MMM dd, yy",   "ddd, MMM d, yyyy",    "ddd, MMM d, yy",
    "ddd, dd MMM, yyyy",   "ddd, dd MMM, yy",   "ddd, d MMM, yyyy",    "ddd, d MMM, yy",
    ""};

}  // namespace

CEmperor::CEmperor(CGNString name, long firstYear, long length)
    : m_name(name), m_firstYear(firstYear), m_length(length) {}

void CEmperor::Set(CGNString name, long firstYear, long length) {
  m_name = name;
  m_firstYear = firstYear;
  m_length = length;
}

unsigned char CEmperor::IsEmpty() const {
  return m_name.IsEmpty() && m_firstYear == 0 && m_length == 0;
}

long CEmperor::EmperorYrFromGregorianYr(long year) const {
  if (year < m_firstYear) return 0;
  if (m_length != 0 && year >= m_firstYear + m_length) return 0;
  return year - m_firstYear + 1;
}

CLCLocale::CLCLocale() { InitDefault(); }

void CLCLocale::InitDefault() {
  m_24Hour = 0;
  m_markerPosition = 0;
  m_hourLeadingZero = 0;
  m_timeSep = ":";
  m_calendarType = 1;
  m_optionalCalendar = 0;
  m_dateSep = "/";
  m_timeFormat = "hh:mm:ss tt";
  m_shortDate = "M/d/yy";
  m_longDate = "dddd, MMMM dd, yyyy";
  m_shortDateOrder = m_longDateOrder = m_century = m_dayLeadingZero = m_monthLeadingZero = 0;
  m_dateGeneration = m_timeGeneration = 0;
  m_am = "AM";
  m_pm = "PM";
  for (int i = 0; i < 12; ++i) {
    m_monthNames[i] = kMonthNames[i];
    m_monthAbbrevs[i] = kMonthAbbrevs[i];
  }
  m_monthNames[12].Empty();
  m_monthAbbrevs[12].Empty();
  for (int i = 0; i < 7; ++i) {
    m_dayNames[i] = kDayNames[i];
    m_dayAbbrevs[i] = kDayAbbrevs[i];
  }
  m_displayMode = 0;
  m_negativeFormat = 0;
  m_leadingZeroes = 0;
  m_decimalSymbol = ".";
  m_negativeSign = "-";
  m_grouping.Empty();
  m_groupSeparator = ",";
}

namespace {
unsigned char UnitChar(bool japanese, const char* text, CGNString& out) {
  if (japanese) out = text;
  else out.Empty();
  return 1;
}
}  // namespace

unsigned char CLCLocale::YearChar(CGNString& out) const { return UnitChar(LocaleIsJapanese(), kYear, out); }
unsigned char CLCLocale::MonthChar(CGNString& out) const { return UnitChar(LocaleIsJapanese(), kMonth, out); }
unsigned char CLCLocale::DayChar(CGNString& out) const { return UnitChar(LocaleIsJapanese(), kDay, out); }
unsigned char CLCLocale::HourChar(CGNString& out) const { return UnitChar(LocaleIsJapanese(), kHour, out); }
unsigned char CLCLocale::MinuteChar(CGNString& out) const { return UnitChar(LocaleIsJapanese(), kMinute, out); }
unsigned char CLCLocale::SecondChar(CGNString& out) const { return UnitChar(LocaleIsJapanese(), kSecond, out); }

unsigned char CLCLocale::EmperorFromGregorianYr(long year, CGNString& name) const {
  for (const CEmperor& era : m_eras) {
    if (era.IsEmpty()) break;
    if (era.EmperorYrFromGregorianYr(year) != 0) {
      name = era.m_name;
      return 1;
    }
  }
  return 0;
}

long CLCLocale::EmperorYrFromGregorianYr(long year) const {
  for (const CEmperor& era : m_eras) {
    if (era.IsEmpty()) break;
    if (const long eraYear = era.EmperorYrFromGregorianYr(year)) return eraYear;
  }
  return year;
}

long CLCLocale::GregorianYrFromEmperorYr(CEmperor era, long eraYear) const {
  return era.m_firstYear + eraYear - 1;
}

const char* const* CLCLocale::TimeFormats() { return kTimeFormats; }
const char* const* CLCLocale::ShortDateFormats() { return kShortDateFormats; }
const char* const* CLCLocale::LongDateFormats() { return kLongDateFormats; }

CLCGlobalLocale* CLCGlobalLocale::m_pInstance = nullptr;

CLCGlobalLocale* CLCGlobalLocale::Instance() {
  if (m_pInstance == nullptr) {
    m_pInstance = new CLCGlobalLocale;
    m_pInstance->Init();
  }
  return m_pInstance;
}

unsigned char CLCLocale::RegionalizeDecimalSeparator(CGNString& text) const {
  if (m_decimalSymbol == "." || strchr(text, '.') == nullptr) return 0;
  CGNString out;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '.') out += m_decimalSymbol;
    else out += *p;
  }
  text = out;
  return 1;
}

unsigned char CLCLocale::GetShortLocaleString(CGNString& text) {
  if (text.GetLengthInChars() > 5) {
    CGNString whole(text);
    text.CopyNChars(whole, 5);
  }
  return 1;
}
