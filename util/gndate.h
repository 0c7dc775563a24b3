// CGNDate: a calendar date without a time, from 1 January 4713 B.C. to
// 1 January 9999, Julian calendar up to 4 October 1582 and Gregorian from
// 15 October 1582, shown as a positive year with a B.C. flag. The calendar
// arithmetic is the client API's, called by ordinal.
//
// Reading typed dates and the display by the user's locale are not here
// yet: they need the client locale.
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

  bool Year4Digit(CGNString &out) const;
  bool MonthNum(CGNString &out) const;
  bool MonthNumLZ(CGNString &out) const;
  bool DayNum(CGNString &out) const;
  bool DayNumLZ(CGNString &out) const;
  bool WeekDayNum(CGNString &out) const;

  // The guarded conversions, with this class's own guard.
  static bool ModuleInit();
  static long TimeTS(long *seconds = nullptr);
  static long Now();
  static void LocalTimeTS(long seconds, tm *out);
  static long MkTimeTS(tm *time);

  static _osmutex *osMutexLocalTime;

 private:
  long m_status = 0;
  long m_year = 0;
  long m_month = 0;
  long m_day = 0;
  long m_weekday = 2;  // 1 Sunday
  unsigned char m_bc = 0;
  CGNString m_display;
  long m_workYear = 0;   // astronomical
  long m_workMonth = 0;  // 0-11
  long m_workDay = 0;
  long m_eraIndex = 0;
};
