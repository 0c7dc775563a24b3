// CGNDate: calendar dates as the client API counts them, with B.C. years.
// Leap years follow the Julian rule before 15 October 1582, as the day
// numbers do, so 29 February 1500 exists.
#include "gndate.h"

#include <cstdlib>
#include <cstring>

#include "gntmconv.h"
#include "osres.h"
#include "osthread.h"
#include "zqapi.h"

_osmutex *CGNDate::osMutexLocalTime = nullptr;

namespace {

// Program texts of the B.C. marks, and the characters each is taken as.
const struct {
  long id;
  int chars;
} kBCMarks[] = {{25048, 4}, {25049, 4}, {25050, 2}, {25051, 2}, {25052, 3}, {25053, 3}};

bool Format(CGNString &out, const char *format, long value) {
  out.sprintf(format, value);
  return true;
}

}  // namespace

CGNDate::CGNDate() { StartWorkingDate(); }

CGNDate::CGNDate(int dayNumber) : CGNDate(dayNumber, true) {}

CGNDate::CGNDate(int dayNumber, bool withWorkingDate) {
  if (withWorkingDate) StartWorkingDate();
  if (dayNumber > kMaxDayNumber) dayNumber = kMaxDayNumber;
  if (dayNumber <= 0) {
    m_year = 4713;
    m_bc = 1;
    m_month = 1;
    m_day = 1;
    m_weekday = 2;
    return;
  }
  int y, m, d, weekday = 0;
  JulianDateToDate(dayNumber, y, m, d);
  if (y > 0) {
    m_year = y;
  } else {
    m_year = 1 - y;
    m_bc = 1;
  }
  m_month = m;
  m_day = d;
  GetDatePart(ZQ_DATEPART_WEEKDAY, dayNumber, &weekday);
  m_weekday = weekday;
}

CGNDate::CGNDate(int year, unsigned char bc, int month, int day, int weekday)
    : m_year(year), m_month(month), m_day(day), m_weekday(weekday), m_bc(bc) {
  StartWorkingDate();
}

CGNDate::~CGNDate() = default;

void CGNDate::Empty() {
  m_display.Empty();
  m_year = m_month = m_day = m_weekday = 0;
  m_bc = 0;
}

void CGNDate::ToTM(tm *out) const {
  LocalTimeTS(Now(), out);
  out->tm_year = m_year - 1900;
  out->tm_mon = m_month - 1;
  out->tm_mday = m_day;
  out->tm_wday = m_weekday - 1;
}

int CGNDate::DateToJulianDate(int year, int month, int day) {
  ZQDateStruct date{year, month, day};
  ZQStatusList status{};
  int dayNumber = 0;
  ZQDateToJulianDate(nullptr, &date, &dayNumber, &status);
  return dayNumber;
}

void CGNDate::JulianDateToDate(int dayNumber, int &year, int &month, int &day) {
  ZQDateStruct date{0, 0, 0};
  ZQStatusList status{};
  ZQJulianDateToDate(nullptr, dayNumber, &date, &status);
  year = date.year;
  month = date.month;
  day = date.day;
}

int CGNDate::GetDateValue() const {
  return DateToJulianDate(m_bc ? 1 - m_year : m_year, m_month, m_day);
}

bool CGNDate::VerifyDate(int year, int month, int day, int &weekday) const {
  ZQDateStruct date{m_bc ? 1 - year : year, month, day};
  if (!::IsValidDate(&date)) return false;
  int w = 0;
  GetDatePart(ZQ_DATEPART_WEEKDAY, DateToJulianDate(date.year, month, day), &w);
  weekday = w;
  return true;
}

bool CGNDate::VerifyDate(int year, int month, int day, CGNString &dayName) const {
  ZQDateStruct date{m_bc ? 1 - year : year, month, day};
  if (!::IsValidDate(&date)) return false;
  char name[256] = "";
  GetDatePartName(ZQ_DATEPART_WEEKDAY, DateToJulianDate(date.year, month, day), name);
  dayName = name;
  return true;
}

bool CGNDate::VerifyDate() {
  int weekday = 0;
  if (!VerifyDate(m_year, m_month, m_day, weekday)) return false;
  m_weekday = weekday;
  return true;
}

int CGNDate::GetLastDayOfYearAndMonth(int year, int month, int &weekday) const {
  for (int day = 31; day >= 1; --day)
    if (VerifyDate(year, month, day, weekday)) return day;
  return -1;
}

int CGNDate::GetLastDayOfYearAndMonth(int year, int month, CGNString &dayName) const {
  for (int day = 31; day >= 1; --day)
    if (VerifyDate(year, month, day, dayName)) return day;
  return -1;
}

bool CGNDate::IsLeapYear(int year, int month, int day) {
  bool gregorian =
      year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
  if (!gregorian) return year % 4 == 0;
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CGNDate::GetWeekNumber(int n) {
  int d4 = (((n + 31741 - (n % 7)) % 146097) % 36524) % 1461;
  int l = d4 / 1460;
  int d1 = ((d4 - l) % 365) + l;
  return d1 / 7 + 1;
}

int CGNDate::Convert2DigitTo4DigitYear(int twoDigitYear) {
  tm now;
  LocalTimeTS(Now(), &now);
  int year = now.tm_year + 1900;
  int full = year - year % 100 + twoDigitYear;
  return full > year + 29 ? full - 100 : full;
}

bool CGNDate::Get4DigitYearFromString(const CGNString &text, CGNString &rest) {
  const char *p = text;
  while (*p == ' ') ++p;
  const char *digits = p;
  while (*p >= '0' && *p <= '9') ++p;
  int count = static_cast<int>(p - digits);
  // Long runs saturate rather than overflow; the year is clamped below.
  long long n = 0;
  for (const char *q = digits; q < p; ++q) n = n < 100000 ? n * 10 + (*q - '0') : n;
  while (*p == ' ') ++p;
  CGNString after(p);
  long year = static_cast<long>(n);
  bool marked = false;
  for (const auto &mark : kBCMarks) {
    CGNString markText;
    if (OSLoadString(markText, mark.id) <= 0 || markText.IsEmpty()) continue;
    if (strncmp(after, markText, markText.GetLengthInBytes()) == 0) {
      year = 1 - year;
      after.SubStr(rest, mark.chars, after.GetLengthInChars());
      marked = true;
      break;
    }
  }
  if (!marked) {
    if (count <= 2 && n < 100) year = Convert2DigitTo4DigitYear(static_cast<int>(n));
    rest = after;
  }
  m_workYear = year < -4712 ? -4712 : year > 9999 ? 9999 : year;
  return true;
}

bool CGNDate::Year4Digit(CGNString &out) const {
  out.sprintf("%04ld", m_year);
  if (m_bc) {
    CGNString mark;
    if (OSLoadString(mark, 25048) <= 0 || mark.IsEmpty()) mark = "B.C.";
    out += " ";
    out += mark;
  }
  return true;
}

bool CGNDate::MonthNum(CGNString &out) const { return Format(out, "%ld", m_month); }
bool CGNDate::MonthNumLZ(CGNString &out) const { return Format(out, "%02ld", m_month); }
bool CGNDate::DayNum(CGNString &out) const { return Format(out, "%ld", m_day); }
bool CGNDate::DayNumLZ(CGNString &out) const { return Format(out, "%02ld", m_day); }
bool CGNDate::WeekDayNum(CGNString &out) const { return Format(out, "%ld", m_weekday); }

bool CGNDate::ModuleInit() {
  if (!osMutexLocalTime) osMutexLocalTime = OSMutexCreate();
  return osMutexLocalTime != nullptr;
}

long CGNDate::TimeTS(long *seconds) { return gntmconv::TimeTS(osMutexLocalTime, seconds); }

long CGNDate::Now() { return TimeTS(nullptr); }

void CGNDate::LocalTimeTS(long seconds, tm *out) {
  gntmconv::LocalTimeTS(osMutexLocalTime, seconds, out);
}

long CGNDate::MkTimeTS(tm *time) { return gntmconv::MkTimeTS(osMutexLocalTime, time); }
