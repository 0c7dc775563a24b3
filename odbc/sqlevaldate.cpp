// Calendar arithmetic by day numbers of the proleptic Gregorian calendar,
// so every date from 0001-01-01 to 9999-12-31 adds and subtracts exactly,
// with no dependence on the runtime's 32-bit time range or time zone.
#include <stdint.h>

#include "odbcmsg.h"
#include "sqleval.h"

namespace {

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  unsigned yoe = unsigned(y - era * 400);
  unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + int64_t(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t *y, unsigned *m, unsigned *d) {
  z += 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  unsigned doe = unsigned(z - era * 146097);
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  *d = doy - (153 * mp + 2) / 5 + 1;
  *m = mp < 10 ? mp + 3 : mp - 9;
  *y = int64_t(yoe) + era * 400 + (*m <= 2);
}

int64_t DayNumber(const DATE_STRUCT &date) { return DaysFromCivil(date.year, date.month, date.day); }

const int64_t kFirstDay = DaysFromCivil(1, 1, 1), kLastDay = DaysFromCivil(9999, 12, 31);

bool FromDayNumber(int64_t days, DATE_STRUCT *date) {
  if (days < kFirstDay || days > kLastDay) return false;
  int64_t y;
  unsigned m, d;
  CivilFromDays(days, &y, &m, &d);
  date->year = int16_t(y);
  date->month = uint16_t(m);
  date->day = uint16_t(d);
  return true;
}

int64_t SecondsOf(const TIMESTAMP_STRUCT &t) {
  DATE_STRUCT date{t.year, t.month, t.day};
  return DayNumber(date) * 86400 + int64_t(t.hour) * 3600 + t.minute * 60 + t.second;
}

}  // namespace

unsigned short DateAdd(DATE_STRUCT *date, int32_t days) {
  DATE_STRUCT result;
  if (!FromDayNumber(DayNumber(*date) + days, &result)) return kOdbcOutOfRange;
  *date = result;
  return kOdbcOk;
}

void TimeAdd(TIME_STRUCT *time, int32_t seconds) {
  int64_t s = (int64_t(time->hour) * 3600 + time->minute * 60 + time->second + seconds) % 86400;
  if (s < 0) s += 86400;
  time->hour = uint16_t(s / 3600);
  time->minute = uint16_t(s / 60 % 60);
  time->second = uint16_t(s % 60);
}

unsigned short TimestampAdd(TIMESTAMP_STRUCT *timestamp, int32_t seconds) {
  int64_t s = SecondsOf(*timestamp) + seconds;
  int64_t days = (s >= 0 ? s : s - 86399) / 86400, rest = s - days * 86400;
  DATE_STRUCT date;
  if (!FromDayNumber(days, &date)) return kOdbcOutOfRange;
  *timestamp = {date.year, date.month, date.day, uint16_t(rest / 3600), uint16_t(rest / 60 % 60),
                uint16_t(rest % 60), 0};
  return kOdbcOk;
}

int32_t DateDifference(const DATE_STRUCT &a, const DATE_STRUCT &b) { return int32_t(DayNumber(a) - DayNumber(b)); }

int32_t TimeDifference(const TIME_STRUCT &a, const TIME_STRUCT &b) {
  return (a.hour * 3600 + a.minute * 60 + a.second) - (b.hour * 3600 + b.minute * 60 + b.second);
}

double TimestampDifference(const TIMESTAMP_STRUCT &a, const TIMESTAMP_STRUCT &b) {
  return double(SecondsOf(a) - SecondsOf(b));
}

TIMESTAMP_STRUCT ConvertDateToTimestamp(const DATE_STRUCT &date) {
  return {date.year, date.month, date.day, 0, 0, 0, 0};
}
