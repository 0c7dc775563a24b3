// CGNDateTime: a date-time value as seconds since 1970 in a signed 32-bit
// count (second 0 to second 2147483647, both seen in local time), with its
// local-time components, the limits of that range and the guarded
// conversions between seconds and local time.
//
// Display formatting and the readers of typed text are not here yet: they
// need the client locale.
#pragma once

#include <ctime>

#include "genstr.h"
#include "zcmnapi.h"

struct _osmutex;

class ZCMN_API CGNDateTime {
 public:
  enum : long { kMaxSeconds = 2147483647L };  // 19 January 2038 03:14:07 UTC

  CGNDateTime();
  explicit CGNDateTime(long seconds);
  CGNDateTime(const CGNDateTime &other) = default;
  CGNDateTime &operator=(const CGNDateTime &other) = default;
  ~CGNDateTime();

  bool IsEmpty() const;
  void Empty();
  void ToTM(tm *out) const;
  long GetSecsFrom70() const { return m_seconds; }
  int GetHour() const { return m_hour; }
  int GetMinute() const { return m_minute; }
  int GetSecond() const { return m_second; }
  void GetDisplayBuffer(CGNString &out) const { out = m_display; }
  long GetDateTimeRangeStatus() const { return m_rangeStatus; }

  // The clock and the representable range, in local time.
  static long GetLocalMidnightToday();
  static int MinYear();  // year - 1900 of second 0: 70, or 69 west of UTC
  static void MaxTime(int *hour, int *minute, int *second);
  // Years since 1900, month 0-11: within the local dates of second 0 and of
  // the last second.
  static bool IsValidDate(int year, int month, int day);

  // True when the date and time are valid and representable; otherwise the
  // range status says why (2 date, 3 time of day, 4 past the last second).
  bool VerifyDateTime(tm *time);
  // True when the local-time round trip keeps every field (not 30 February,
  // not a local time skipped by a daylight-saving change); else status 2.
  bool VerifyDay(tm *time);

  // Component texts of the value.
  bool MonthNum(CGNString &out) const;
  bool MonthNumLZ(CGNString &out) const;
  bool DayNum(CGNString &out) const;
  bool DayNumLZ(CGNString &out) const;
  bool WeekDayNum(CGNString &out) const;
  bool Hour12(CGNString &out) const;
  bool Hour12LZ(CGNString &out) const;
  bool Hour24(CGNString &out) const;
  bool Hour24LZ(CGNString &out) const;
  bool Minute(CGNString &out) const;
  bool MinuteLZ(CGNString &out) const;
  bool Second(CGNString &out) const;
  bool SecondLZ(CGNString &out) const;

  // Conversions between seconds and local time in the calling thread's
  // zone, one step under the class's guard once ModuleInit has made it.
  static bool ModuleInit();
  static long TimeTS(long *seconds = nullptr);
  static long Now();
  // A negative count converts the last representable second; the output is
  // all zero when the run-time library cannot convert.
  static void LocalTimeTS(long seconds, tm *out);
  // The seconds of the local time held (normalizing it), -1 when they lie
  // outside the 32-bit range.
  static long MkTimeTS(tm *time);

  static _osmutex *osMutexLocalTime;

 private:
  void SetComponents(const tm &local);
  static tm TodayAtMidnight();

  int m_hour = 0;
  int m_minute = 0;
  int m_second = 0;
  int m_year = 0;   // full year
  int m_month = 0;  // 0-11
  int m_day = 0;
  int m_weekday = 0;  // 0 Sunday
  CGNString m_display;
  tm m_work;  // parse target; at rest today at 00:00:00
  long m_seconds = 0;
  long m_eraIndex = 0;
  long m_rangeStatus = 0;
};
