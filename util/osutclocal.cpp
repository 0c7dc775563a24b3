// UTC to local broken-down time by the platform's zone rules, with our own
// evaluation of daylight saving: local standard time is compared with the
// zone's two transitions of that year.
//
// A transition given as "weekday n of the month" (year 0) is turned into the
// real day of the month in the year of the time before comparing, so the
// second Sunday of March 2007 is the 11th and the last Sunday of March 2006
// the 26th. Both transitions are compared with local standard time.
#include <windows.h>

#include "ostime.h"

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Day of the month of the rule's weekday in the rule's week (5 = the last).
int TransitionDay(const struct tm& t, const SYSTEMTIME& rule) {
  const int year = t.tm_year + 1900;
  // Weekday of the 1st of the time's month, from the time's own day and weekday.
  const int firstWeekday = ((t.tm_wday - (t.tm_mday - 1)) % 7 + 7) % 7;
  int day = 1 + (rule.wDayOfWeek - firstWeekday + 7) % 7 + (rule.wDay - 1) * 7;
  while (day > DaysInMonth(year, rule.wMonth)) day -= 7;
  return day;
}

// True only when the time is strictly later than the transition in its year.
bool IsAfter(const struct tm& t, const SYSTEMTIME& rule) {
  const int month = t.tm_mon + 1;
  if (month != rule.wMonth) return month > rule.wMonth;
  const int ruleDay = rule.wYear != 0 ? rule.wDay : TransitionDay(t, rule);
  const int mine[4] = {t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
  const int theirs[4] = {ruleDay, rule.wHour, rule.wMinute, rule.wSecond};
  for (int i = 0; i < 4; ++i) {
    if (mine[i] != theirs[i]) return mine[i] > theirs[i];
  }
  return false;
}

}  // namespace

struct tm* GetLocalTimeFromUCT(const long* utc) {
  TIME_ZONE_INFORMATION zone;
  if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) return nullptr;
  return GetLocalTimeFromUCT(utc, zone);
}

struct tm* GetLocalTimeFromUCT(const long* utc, const _TIME_ZONE_INFORMATION& zone) {
  if (utc == nullptr) return nullptr;
  const time_t standard = static_cast<time_t>(*utc) - zone.Bias * 60L;
  struct tm* t = gmtime(&standard);
  if (t == nullptr) return nullptr;
  if (zone.DaylightDate.wMonth == 0 || zone.DaylightBias == 0) return t;

  const bool afterDaylight = IsAfter(*t, zone.DaylightDate);
  const bool afterStandard = IsAfter(*t, zone.StandardDate);
  const bool northern = zone.StandardDate.wMonth >= zone.DaylightDate.wMonth;
  const bool daylight = northern ? afterDaylight && !afterStandard : afterDaylight || !afterStandard;
  if (!daylight) return t;

  const time_t shifted = standard - zone.DaylightBias * 60L;
  t = gmtime(&shifted);
  if (t != nullptr) t->tm_isdst = 1;
  return t;
}
