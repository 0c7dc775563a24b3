// CGNDate: a calendar date without a time, from 1 January 4713 B.C. to
// 1 January 9999, Julian calendar up to 4 October 1582 and Gregorian from
// 15 October 1582, shown as a positive year with a B.C. flag. The calendar
// arithmetic is the client API's, called by ordinal. Typed dates are read
// and shown in the process-wide locale's date formats.
#pragma once

#include <ctime>

#include "genstr.h"
#include "zcmnapi.h"

struct _osmutex;

class ZCMN_API CGNDate {
 public:
  enum : int { kMaxDayNumber = 5373120 };  // 1 January 9999

  CGNDate();
  explicit CGNDate(int dayNumber);
  CGNDate(int year, unsigned char bc, int month, int day, int weekday);
  CGNDate(const CGNDate &other) = default;
  CGNDate &operator=(const CGNDate &other) = default;
  ~CGNDate();

  bool IsEmpty() const { return m_year == 0 && m_month == 0 && m_day == 0; }
  void Empty();
  void ToTM(tm *out) const;
  void GetDisplayBuffer(CGNString &out) const { out = m_display; }
  long GetDateStatus() const { return m_status; }
  long GetYear() const { return m_year; }
  long GetMonth() const { return m_month; }
  long GetDay() const { return m_day; }
  long GetWeekday() const { return m_weekday; }
  unsigned char GetYearBC() const { return m_bc; }

  // Day numbers of astronomical years (0 is 1 B.C.), through the client API.
  static int DateToJulianDate(int year, int month, int day);
  static void JulianDateToDate(int dayNumber, int &year, int &month, int &day);
  int GetDateValue() const;

  // The year is taken as B.C. when the value's flag says so. False when the
  // date does not exist; otherwise the weekday (1 Sunday) or its name.
  bool VerifyDate(int year, int month, int day, int &weekday) const;
  bool VerifyDate(int year, int month, int day, CGNString &dayName) const;
  bool VerifyDate();
  // The last day of the month that exists (-1 when none) with its weekday.
  int GetLastDayOfYearAndMonth(int year, int month, int &weekday) const;
  int GetLastDayOfYearAndMonth(int year, int month, CGNString &dayName) const;

  static bool IsLeapYear(int year, int month, int day);
  static int GetWeekNumber(int dayNumber);
  // Two-digit years fall within 70 years before and 29 after this year.
  static int Convert2DigitTo4DigitYear(int twoDigitYear);
  // Reads a year with an optional B.C. mark into the working year; always
  // succeeds and leaves in rest what follows.
  bool Get4DigitYearFromString(const CGNString &text, CGNString &rest);
  long GetWorkingYear() const { return m_workYear; }

  // Reading typed dates. A failure leaves status 1 (too long or no such
  // date) or 2 (no date understood).
  bool parseDate(CGNString text, CGNString &rest);
  bool parseKanjiDate(CGNString text, CGNString &rest);
  int extractDateWord(CGNString text, CGNString &word, CGNString &rest);
  bool parseNumDate(CGNString first, CGNString &rest);
  bool parseCharDate(CGNString word, CGNString &rest);
  int getMonthFromName(CGNString word);    // 0-11, 12 for none
  int getMonthFromAbbrev(CGNString word);
  int getDayFromName(CGNString word);      // 0-6 Monday first, 7 for none
  int getDayFromAbbrev(CGNString word);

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
  bool GetDateSepFromString(const CGNString &text, CGNString &rest);
  bool GetMatchingCharFromString(const CGNString &text, CGNString &rest, char c);
  long GetEmperorFromString(const CGNString &text, CGNString &rest);

  // Display text: fmt 0 or 1 the short date format, 2 the long one, 3 the
  // locale's choice. The calendar display puts the day name in front.
  bool FormatForDisplay(long fmt);
  bool FormatForCalendarDisplay(long fmt);
  // The display text of a day number as FormatForDisplay gives it, without
  // the working date only a reader needs.
  static bool DisplayDay(int dayNumber, long fmt, CGNString &out);
  bool AddDateString(long fmt);

  bool Year4Digit(CGNString &out) const;
  bool MonthNum(CGNString &out) const;
  bool MonthNumLZ(CGNString &out) const;
  bool DayNum(CGNString &out) const;
  bool DayNumLZ(CGNString &out) const;
  bool WeekDayNum(CGNString &out) const;
  bool MonthAbbrev(CGNString &out) const;
  bool MonthName(CGNString &out) const;
  bool DayAbbrev(CGNString &out) const;
  bool DayName(CGNString &out) const;
  bool DateSep(CGNString &out) const;

  // The guarded conversions, with this class's own guard.
  static bool ModuleInit();
  static long TimeTS(long *seconds = nullptr);
  static long Now();
  static void LocalTimeTS(long seconds, tm *out);
  static long MkTimeTS(tm *time);

  static _osmutex *osMutexLocalTime;

 private:
  CGNDate(int dayNumber, bool withWorkingDate);
  bool AddDateElement(char letter, int count, CGNString &out) const;
  bool AddDateStringTo(long fmt, CGNString &out) const;
  void StartWorkingDate();

  long m_status = 0;
  long m_year = 0;
  long m_month = 0;
  long m_day = 0;
  long m_weekday = 2;  // 1 Sunday
  unsigned char m_bc = 0;
  CGNString m_display;
  // Today's date until a parse reads one, so a date typed without its year
  // takes this year.
  long m_workYear = 0;   // astronomical
  long m_workMonth = 0;  // 0-11
  long m_workDay = 0;
  long m_eraIndex = 0;
};
