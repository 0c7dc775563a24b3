// Calendar arithmetic of the client API: day numbers and calendar dates,
// validity, weekdays, ISO week numbers, date parts and their names, and
// adding to and subtracting dates. Nothing here depends on the locale.
#include <string.h>

#include "zqdates.h"

namespace {

const char *const kMonthNames[12] = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "Decemeber"};
const char *const kWeekdayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Catalog numbers of the weekday names, Sunday first.
const int kWeekdayCatalog[7] = {2787, 2781, 2782, 2783, 2784, 2785, 2786};

bool BeforeGregorian(const ZQDateStruct &d) {
  return d.year < 1582 || (d.year == 1582 && (d.month < 10 || (d.month == 10 && d.day < 15)));
}

int MonthLength(const ZQDateStruct &d) {
  return d.month == 2 && IsLeapYear(&d) ? 29 : kMonthDays[d.month - 1];
}

}  // namespace

int DateToJulianDay(const ZQDateStruct *date, int *day) {
  int a = (14 - date->month) / 12;
  int y = date->year + 4800 - a;
  int m = date->month + 12 * a - 3;
  bool julian = date->year < 1582 ||
                (date->year == 1582 && (date->month < 10 || (date->month == 10 && date->day < 5)));
  if (julian)
    *day = date->day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
  else
    *day = date->day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
  return 0;
}

int JulianDayToDate(int day, ZQDateStruct *date) {
  int b, c;
  if (day < 2299161) {
    b = 0;
    c = day + 32082;
  } else {
    int a = day + 32044;
    b = (4 * a + 3) / 146097;
    c = a - 146097 * b / 4;
  }
  int d = (4 * c + 3) / 1461;
  int e = c - 1461 * d / 4;
  int m = (5 * e + 2) / 153;
  date->day = e - (153 * m + 2) / 5 + 1;
  date->month = m + 3 - 12 * (m / 10);
  date->year = 100 * b + d - 4800 + m / 10;
  return 0;
}

// Before the calendar switch every fourth year is a leap year, as in the
// day-number conversion; 29 February 1500 exists.
bool IsLeapYear(const ZQDateStruct *date) {
  int y = date->year;
  if (BeforeGregorian(*date)) return y % 4 == 0;
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DayOfWeek(int day) { return ((day % 7) + 1) % 7 + 1; }

int WeekOfYear(int day) {
  int d4 = (((day + 31741 - (day % 7)) % 146097) % 36524) % 1461;
  int l = d4 / 1460;
  int d1 = ((d4 - l) % 365) + l;
  return d1 / 7 + 1;
}

int ClampDayNumber(int day) {
  if (day < 0) return 0;
  if (day > kLastDayNumber) return kLastDayNumber;
  return day;
}

extern "C" unsigned char IsValidDate(const ZQDateStruct *date) {
  if (date->year < -4712 || date->year > 9999) return 0;
  if (date->month < 1 || date->month > 12 || date->day < 1 || date->day > 31) return 0;
  if (date->year == 9999 && (date->month != 1 || date->day != 1)) return 0;
  if (date->year == 1582 && date->month == 10 && date->day >= 5 && date->day <= 14) return 0;
  return date->day <= MonthLength(*date);
}

extern "C" int GetDatePart(int part, int day, int *result) {
  ZQDateStruct date;
  switch (part) {
    case ZQ_DATEPART_YEAR:
    case ZQ_DATEPART_MONTH:
    case ZQ_DATEPART_DAY:
      JulianDayToDate(day, &date);
      *result = part == ZQ_DATEPART_YEAR ? date.year : part == ZQ_DATEPART_MONTH ? date.month : date.day;
      return 0;
    case ZQ_DATEPART_WEEK:
      *result = WeekOfYear(day);
      return 0;
    case ZQ_DATEPART_WEEKDAY:
      *result = DayOfWeek(day);
      return 0;
  }
  return ZQ_ERR_DATE_PART;
}

extern "C" int GetDatePartName(int part, int day, char *name) {
  const char *text;
  if (part == ZQ_DATEPART_MONTH) {
    ZQDateStruct date;
    JulianDayToDate(day, &date);
    text = GetCatalogString(2, 5114 + date.month);
    if (!text) text = kMonthNames[date.month - 1];
  } else if (part == ZQ_DATEPART_WEEKDAY) {
    int weekday = DayOfWeek(day);
    text = GetCatalogString(2, kWeekdayCatalog[weekday - 1]);
    if (!text) text = kWeekdayNames[weekday - 1];
  } else {
    return ZQ_ERR_DATE_PART;
  }
  strcpy(name, text);
  return 0;
}

extern "C" int DateDifference(int part, int fromDay, int toDay, int *result) {
  if (part == ZQ_DATEPART_DAY) {
    *result = toDay - fromDay;
  } else if (part == ZQ_DATEPART_WEEK) {
    // Week starts (Sundays) passed between the two days.
    *result = (toDay + 1) / 7 - (fromDay + 1) / 7;
  } else {
    return ZQ_ERR_DATE_PART;
  }
  return 0;
}

// Years far outside the calendar would overflow the day-number arithmetic;
// they clamp like any other result beyond the range.
static bool ClampYear(long long year, int *result) {
  if (year < -4712) *result = 0;
  else if (year > 9999) *result = kLastDayNumber;
  else return false;
  return true;
}

extern "C" int AddToDate(int part, int count, int day, int *result) {
  ZQDateStruct date;
  switch (part) {
    case ZQ_DATEPART_YEAR:
      // The day is not cut: 29 February plus a year is 1 March.
      JulianDayToDate(day, &date);
      if (ClampYear((long long)date.year + count, result)) return 0;
      date.year += count;
      DateToJulianDay(&date, &day);
      *result = ClampDayNumber(day);
      return 0;
    case ZQ_DATEPART_MONTH: {
      JulianDayToDate(day, &date);
      long long year = (long long)date.year + count / 12;
      date.month += count % 12;
      if (date.month > 12) {
        date.month -= 12;
        year++;
      } else if (date.month < 1) {
        date.month += 12;
        year--;
      }
      if (ClampYear(year, result)) return 0;
      date.year = (int)year;
      if (date.day > MonthLength(date)) date.day = MonthLength(date);
      DateToJulianDay(&date, &day);
      *result = ClampDayNumber(day);
      return 0;
    }
    case ZQ_DATEPART_DAY:
    case ZQ_DATEPART_WEEK: {
      long long sum = (long long)day + (part == ZQ_DATEPART_WEEK ? 7LL : 1LL) * count;
      *result = sum < 0 ? 0 : sum > kLastDayNumber ? kLastDayNumber : (int)sum;
      return 0;
    }
  }
  return ZQ_ERR_DATE_PART;
}
