// CGNDateTime: a date-time value as seconds since 1970 in a signed 32-bit
// count (second 0 to second 2147483647, both seen in local time), with its
// local-time components, the limits of that range, the guarded conversions
// between seconds and local time, the display text in the process-wide
// locale's formats and the readers of typed dates and times.
#pragma once

#include <ctime>

#include "genstr.h"
#include "zcmnapi.h"

class CLCLocale;
struct _osmutex;

class ZCMN_API CGNDateTime {
 public:
  enum : long { kMaxSeconds = 2147483647L };  // 19 January 2038 03:14:07 UTC

  CGNDateTime();
  explicit CGNDateTime(CLCLocale *locale);
  explicit CGNDateTime(long seconds);
  explicit CGNDateTime(tm *time);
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
  // Display texts of the first and the last second, whole, date part only,
  // and the time part (with its leading blank) of the day's first and last
  // second.
  static void GetMinMaxDateTimeRange(CGNString &min, CGNString &max, long fmt);
  static void GetMinMaxDateRange(CGNString &min, CGNString &max, long fmt);
  static void GetMinMaxTimeRange(CGNString &min, CGNString &max);

  // Display text. fmt 0 or 1 is the short date format, 2 the long one, 3
  // the locale's choice; any other value shows no date.
  bool FormatForDisplay(long fmt);
  bool FormatDateForDisplay(long fmt);
  bool FormatTimeForDisplay();
  bool AddDateString(long fmt);
  bool AddTimeString();

  // Reading typed text. parseDateTime sets *flag to 1 when no time was
  // typed; a failure leaves the value and sets the range status (2 date out
  // of range, 3 time out of range, 4 past the last second or text too long,
  // 5 no time).
  bool parseDateTime(const CGNString &text, unsigned char *flag, long fmt);
  bool FromString(const CGNString &text);
  bool FromString(const CGNString &text, const CGNString &unused);
  bool parseDate(CGNString text, CGNString &rest);
  bool parseKanjiDate(CGNString text, CGNString &rest);
  // The first date word's length, or -1 when it is a time or an AM/PM word.
  int extractDateWord(CGNString text, CGNString &word, CGNString &rest);
  bool parseNumDate(int first, CGNString &rest);
  bool parseCharDate(CGNString word, CGNString &rest);
  int getMonthFromName(CGNString word);    // 0-11, 12 for none
  int getMonthFromAbbrev(CGNString word);
  int getDayFromName(CGNString word);      // 0-6 Monday first, 7 for none
  int getDayFromAbbrev(CGNString word);
  bool parseTime(CGNString text);
  bool parseTime(CGNString text, tm *out);
  int extractTimeWord(CGNString text, CGNString &word, CGNString &rest);
  // A stricter time reader: one- or two-digit numbers, at most three.
  bool GetTimeFromString(const CGNString &text, CGNString &rest);

  // Matching typed text against the locale's date formats.
  bool GetDateFromString(const CGNString &text, CGNString &rest);
  bool GetLongDateFromString(const CGNString &text, CGNString &rest);
  bool GetShortDateFromString(const CGNString &text, CGNString &rest);
  bool GetDateFromStringUsingFormat(const CGNString &text, CGNString &rest,
                                    const CGNString &format);
  bool GetMonthNumFromString(const CGNString &text, CGNString &rest);
  bool GetMonthAbbrevFromString(const CGNString &text, CGNString &rest);
  bool GetMonthNameFromString(const CGNString &text, CGNString &rest);
  bool GetDayNumFromString(const CGNString &text, CGNString &rest);
  bool GetDayAbbrevFromString(const CGNString &text, CGNString &rest);
  bool GetDayNameFromString(const CGNString &text, CGNString &rest);
  bool Get1DigitYearFromString(const CGNString &text, CGNString &rest);
  bool Get2DigitYearFromString(const CGNString &text, CGNString &rest);
  bool Get4DigitYearFromString(const CGNString &text, CGNString &rest);
  bool GetDateSepFromString(const CGNString &text, CGNString &rest);
  bool GetMatchingCharFromString(const CGNString &text, CGNString &rest, char c);
  long GetEmperorFromString(const CGNString &text, CGNString &rest);

  // True when the date and time are valid and representable; otherwise the
  // range status says why (2 date, 3 time of day, 4 past the last second).
  bool VerifyDateTime(tm *time);
  // True when the local-time round trip keeps every field (not 30 February,
  // not a local time skipped by a daylight-saving change); else status 2.
  bool VerifyDay(tm *time);

  // Component texts of the value.
  bool Year1Digit(CGNString &out) const;
  bool Year2Digit(CGNString &out) const;
  bool Year4Digit(CGNString &out) const;
  bool Emperor(CGNString &out) const;
  bool MonthNum(CGNString &out) const;
  bool MonthNumLZ(CGNString &out) const;
  bool DayNum(CGNString &out) const;
  bool DayNumLZ(CGNString &out) const;
  bool MonthAbbrev(CGNString &out) const;
  bool MonthName(CGNString &out) const;
  bool WeekDayNum(CGNString &out) const;
  bool DayAbbrev(CGNString &out) const;
  bool DayName(CGNString &out) const;
  bool DateSep(CGNString &out) const;
  bool Hour12(CGNString &out) const;
  bool Hour12LZ(CGNString &out) const;
  bool Hour24(CGNString &out) const;
  bool Hour24LZ(CGNString &out) const;
  bool Minute(CGNString &out) const;
  bool MinuteLZ(CGNString &out) const;
  bool Second(CGNString &out) const;
  bool SecondLZ(CGNString &out) const;
  bool AMPMMarker(CGNString &out) const;
  static bool TimeSep(CGNString &out);
  static bool Is12Hour();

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
  bool AddDateElement(char letter, int count, CGNString &out) const;
  bool AddTimeElement(char letter, int count, CGNString &out) const;
  int ShownYear() const;
  bool ShortYear(long value, long &year) const;
  int FindAMPMMarker(CGNString text, CGNString &before);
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
