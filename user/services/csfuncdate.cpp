// The date functions: parts of a time stamp in local time, and the date
// arithmetic, differences, names and numbers of dates by a part text.
// Dates are day numbers of the client's calendar; a date outside it,
// given or computed, gives NULL.
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "csfunccall.h"
#include "csvalfmt.h"
#include "gndate.h"
#include "gndttm.h"
#include "zfcassignsrc.h"

namespace {

enum FnDatePart { kPartNone, kPartYear, kPartMonth, kPartDay, kPartWeek, kPartWeekday };

// The part a text names, compared in upper case.
FnDatePart FnParseDatePart(const CGNString& text)
{
  static const struct {
    const char* name;
    FnDatePart part;
  } kNames[] = {
      {"YEAR", kPartYear},   {"YY", kPartYear},      {"YYYY", kPartYear}, {"MONTH", kPartMonth},
      {"MM", kPartMonth},    {"M", kPartMonth},      {"DAY", kPartDay},   {"MD", kPartDay},
      {"DD", kPartDay},      {"WEEK", kPartWeek},    {"WK", kPartWeek},   {"WW", kPartWeek},
      {"WEEKDAY", kPartWeekday}, {"WD", kPartWeekday},
  };
  CGNString upper(text);
  upper.ToUpper();
  for (const auto& name : kNames)
    if (strcmp(upper, name.name) == 0)
      return name.part;
  return kPartNone;
}

bool FnInCalendar(int64_t day) { return day >= 0 && day <= CGNDate::kMaxDayNumber; }

// Years whose dates can be joined into day numbers without overflow; the
// calendar check of the day number then decides.
bool FnJoinableYear(int64_t year) { return year >= -4713 && year <= 10000; }

int FnMonthLength(int year, int month)
{
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && CGNDate::IsLeapYear(year, month, 1) ? 29 : kDays[month - 1];
}

// The date moved by n parts; false (NULL) for another part or a date
// outside the calendar.
bool FnAddToDate(FnDatePart part, int64_t n, int64_t& day)
{
  int year, month, dayOfMonth;
  switch (part) {
  case kPartYear:
  case kPartMonth: {
    CGNDate::JulianDateToDate(static_cast<int>(day), year, month, dayOfMonth);
    int64_t y = year;
    int64_t m = month;
    if (part == kPartYear) {
      y += n;
    } else {
      y += n / 12;
      m += n % 12;
      if (m > 12) {
        ++y;
        m %= 12;
      } else if (m < 1) {
        --y;
        m += 12;
      }
    }
    if (!FnJoinableYear(y))
      return false;
    if (part == kPartMonth) {
      const int length = FnMonthLength(static_cast<int>(y), static_cast<int>(m));
      if (dayOfMonth > length)
        dayOfMonth = length;
    }
    // 29 February of a common year joins as 1 March.
    day = CGNDate::DateToJulianDate(static_cast<int>(y), static_cast<int>(m), dayOfMonth);
    break;
  }
  case kPartDay:
    day += n;
    break;
  case kPartWeek:
    day += 7 * n;
    break;
  default:
    return false;
  }
  return FnInCalendar(day);
}

// Codes 1 to 9: one time stamp.
bool FnTimeStampPart(CFunctionCall& call)
{
  CZQValueStruct arg;
  if (!call.Arguments({kArgDateTime}, &arg))
    return false;
  if (arg.IsNull())
    return true;
  const long seconds = arg.GetTimeValue();
  CGNDateTime stamp(seconds);
  tm local{};
  stamp.ToTM(&local);
  CGNString text;
  switch (call.Code()) {
  case ZQFUNCTION_DATE:
  case ZQFUNCTION_TIME:
    if (call.Code() == ZQFUNCTION_DATE)
      stamp.FormatDateForDisplay(call.DateDisplayMode());
    else
      stamp.FormatTimeForDisplay();
    stamp.GetDisplayBuffer(text);
    call.result.Fill(text, static_cast<int32_t>(seconds), ZQDATA_TYPE_CHAR, CZQValueStruct());
    return true;
  case ZQFUNCTION_MONTH:
    call.FillInteger(local.tm_mon + 1);
    return true;
  case ZQFUNCTION_DAY:
    call.FillInteger(local.tm_mday);
    return true;
  case ZQFUNCTION_YEAR:
    // The era year where the locale counts years by eras.
    stamp.Year4Digit(text);
    call.FillInteger(static_cast<int32_t>(strtol(text, nullptr, 10)));
    return true;
  case ZQFUNCTION_WEEKDAY:
    call.FillInteger(local.tm_wday + 1);
    return true;
  case ZQFUNCTION_HOUR:
    call.FillInteger(stamp.GetHour());
    return true;
  case ZQFUNCTION_MINUTE:
    call.FillInteger(stamp.GetMinute());
    return true;
  default:
    call.FillInteger(stamp.GetSecond());
    return true;
  }
}

bool FnDateAdd(CFunctionCall& call)
{
  CZQValueStruct args[3];
  if (!call.Arguments({kArgChar, kArgInteger, kArgDate}, args))
    return false;
  if (args[0].IsNull() || args[1].IsNull() || args[2].IsNull())
    return true;
  int64_t day = args[2].GetDateValue();
  if (!FnInCalendar(day) || !FnAddToDate(FnParseDatePart(ArgumentText(args[0])), args[1].GetInteger(), day))
    return true;
  CGNString text;
  FormatDateValue(static_cast<int32_t>(day), static_cast<int>(call.DateDisplayMode()), text);
  call.result.Fill(text, static_cast<int32_t>(day), ZQDATA_TYPE_DATE, CZQValueStruct());
  return true;
}

bool FnDateDiff(CFunctionCall& call)
{
  CZQValueStruct args[3];
  if (!call.Arguments({kArgChar, kArgDate, kArgDate}, args))
    return false;
  if (args[0].IsNull() || args[1].IsNull() || args[2].IsNull())
    return true;
  const int64_t start = args[1].GetDateValue();
  const int64_t end = args[2].GetDateValue();
  if (!FnInCalendar(start) || !FnInCalendar(end))
    return true;
  switch (FnParseDatePart(ArgumentText(args[0]))) {
  case kPartDay:
    call.FillInteger(static_cast<int32_t>(end - start));
    return true;
  case kPartWeek:
    call.FillInteger(static_cast<int32_t>((end - start) / 7));
    return true;
  default:
    return true;
  }
}

// DATENAME and DATENUM.
bool FnDateNameOrNumber(CFunctionCall& call)
{
  CZQValueStruct args[2];
  if (!call.Arguments({kArgChar, kArgDate}, args))
    return false;
  if (args[0].IsNull() || args[1].IsNull())
    return true;
  const int32_t day = args[1].GetDateValue();
  if (!FnInCalendar(day))
    return true;
  const CGNDate date(day);
  const FnDatePart part = FnParseDatePart(ArgumentText(args[0]));
  CGNString text;
  if (call.Code() == ZQFUNCTION_DATENAME) {
    if (part == kPartMonth)
      date.MonthName(text);
    else if (part == kPartWeekday)
      date.DayName(text);
    else
      return true;
    call.FillText(text);
    return true;
  }
  int year, month, dayOfMonth;
  CGNDate::JulianDateToDate(day, year, month, dayOfMonth);
  switch (part) {
  case kPartYear:
    date.Year4Digit(text);
    call.result.Fill(text, year, ZQDATA_TYPE_INTEGER, CZQValueStruct());
    return true;
  case kPartMonth:
    call.FillInteger(month);
    return true;
  case kPartDay:
    call.FillInteger(dayOfMonth);
    return true;
  case kPartWeek:
    call.FillInteger(CGNDate::GetWeekNumber(day));
    return true;
  case kPartWeekday:
    call.FillInteger(static_cast<int32_t>(date.GetWeekday()));
    return true;
  default:
    return true;
  }
}

}  // namespace

bool EvaluateDateFunction(CFunctionCall& call)
{
  switch (call.Code()) {
  case ZQFUNCTION_DATEADD:
    return FnDateAdd(call);
  case ZQFUNCTION_DATEDIFF:
    return FnDateDiff(call);
  case ZQFUNCTION_DATENAME:
  case ZQFUNCTION_DATENUM:
    return FnDateNameOrNumber(call);
  default:
    return FnTimeStampPart(call);
  }
}
