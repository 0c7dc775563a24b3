// CGNDate: day numbers through the client API, B.C. years, the calendar
// switch of 1582, Julian leap years before it, week numbers, two-digit
// years and the year reader with B.C. marks (from this program's strings).
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "gndate.h"

namespace gndatetest {

class Date : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    _putenv("TZ=EST5EDT");
    _tzset();
  }
  static int ThisYear() {
    tm now;
    CGNDate::LocalTimeTS(CGNDate::Now(), &now);
    return now.tm_year + 1900;
  }
};

TEST_F(Date, FromDayNumbers) {
  static const struct {
    int dayNumber;
    long year;
    unsigned char bc;
    long month, day, weekday;
  } kCases[] = {
      {-5, 4713, 1, 1, 1, 2},
      {0, 4713, 1, 1, 1, 2},
      {1, 4713, 1, 1, 2, 3},
      {1705426, 44, 1, 3, 15, 4},   // 15 March 44 B.C., a Wednesday
      {1721058, 1, 1, 1, 1, 5},     // 1 January 1 B.C. (year 0)
      {1721424, 1, 0, 1, 1, 7},
      {2268992, 1500, 0, 2, 29, 7},
      {2299160, 1582, 0, 10, 4, 5},
      {2299161, 1582, 0, 10, 15, 6},
      {2454095, 2006, 0, 12, 25, 2},
      {5373120, 9999, 0, 1, 1, 6},
      {6000000, 9999, 0, 1, 1, 6},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.dayNumber);
    CGNDate date(c.dayNumber);
    EXPECT_EQ(date.GetYear(), c.year);
    EXPECT_EQ(date.GetYearBC(), c.bc);
    EXPECT_EQ(date.GetMonth(), c.month);
    EXPECT_EQ(date.GetDay(), c.day);
    EXPECT_EQ(date.GetWeekday(), c.weekday);
    EXPECT_EQ(date.GetDateStatus(), 0);
    if (c.dayNumber >= 0 && c.dayNumber <= CGNDate::kMaxDayNumber) {
      EXPECT_EQ(date.GetDateValue(), c.dayNumber);
    }
  }
  int y = 0, m = 0, d = 0;
  CGNDate::JulianDateToDate(0, y, m, d);
  EXPECT_EQ(y, -4712);
  EXPECT_EQ(CGNDate::DateToJulianDate(1582, 10, 15), 2299161);
  EXPECT_EQ(CGNDate::DateToJulianDate(1582, 10, 4), 2299160);
}

TEST_F(Date, VerifyDatesAndLastDays) {
  static const struct {
    int year, month, day;
    unsigned char bc;
    bool valid;
    int weekday;
  } kCases[] = {
      {2000, 2, 29, 0, true, 3},  {1900, 2, 29, 0, false, 0}, {1500, 2, 29, 0, true, 7},
      {1582, 10, 10, 0, false, 0}, {1582, 10, 15, 0, true, 6}, {4713, 1, 1, 1, true, 2},
      {4714, 1, 1, 1, false, 0},  {1, 2, 29, 1, true, 1},     {9999, 1, 2, 0, false, 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.year << (c.bc ? " BC-" : "-") << c.month << "-" << c.day);
    CGNDate date(0, c.bc, 0, 0, 0);
    int weekday = -7;
    EXPECT_EQ(date.VerifyDate(c.year, c.month, c.day, weekday), c.valid);
    if (c.valid) {
      EXPECT_EQ(weekday, c.weekday);
    }
  }
  CGNDate date;
  CGNString name("sentinel");
  EXPECT_TRUE(date.VerifyDate(2000, 2, 29, name));
  EXPECT_STREQ(name, "Tuesday");
  int weekday = 0;
  EXPECT_EQ(date.GetLastDayOfYearAndMonth(2000, 2, weekday), 29);
  EXPECT_EQ(weekday, 3);
  EXPECT_EQ(date.GetLastDayOfYearAndMonth(1900, 2, weekday), 28);
  EXPECT_EQ(date.GetLastDayOfYearAndMonth(1500, 2, weekday), 29);
  EXPECT_EQ(date.GetLastDayOfYearAndMonth(2006, 4, name), 30);
  EXPECT_STREQ(name, "Sunday");
  EXPECT_EQ(date.GetLastDayOfYearAndMonth(2006, 13, weekday), -1);

  CGNDate value(2006, 0, 12, 25, 0);
  EXPECT_TRUE(value.VerifyDate());
  EXPECT_EQ(value.GetWeekday(), 2);
}

TEST_F(Date, LeapYearsAndWeeks) {
  static const struct {
    int year, month, day;
    bool leap;
  } kCases[] = {
      {2000, 2, 1, true}, {1900, 2, 1, false}, {1600, 1, 1, true},   {1700, 1, 1, false},
      {1500, 2, 1, true}, {1580, 1, 1, true},  {1582, 10, 4, false}, {0, 1, 1, true},
      {-4712, 1, 1, true}, {-1, 1, 1, false},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(CGNDate::IsLeapYear(c.year, c.month, c.day), c.leap);
  }
  EXPECT_EQ(CGNDate::GetWeekNumber(2453737), 52);  // Sunday 1 January 2006
  EXPECT_EQ(CGNDate::GetWeekNumber(2453738), 1);
}

TEST_F(Date, TwoDigitYearsAndTheYearReader) {
  int year = ThisYear();
  EXPECT_EQ(CGNDate::Convert2DigitTo4DigitYear((year + 29) % 100), year + 29);
  EXPECT_EQ(CGNDate::Convert2DigitTo4DigitYear((year + 30) % 100), year - 70);
  EXPECT_EQ(CGNDate::Convert2DigitTo4DigitYear(year % 100), year);

  static const struct {
    const char *text;
    long year;
    const char *rest;
  } kCases[] = {
      {"2006 x", 2006, "x"},
      {"  006", 6, ""},
      {"44 B.C. rest", -43, " rest"},
      {"44 bc", -43, ""},
      {"1 b.c", 0, ""},
      {"5000 BC", -4712, ""},  // clamped
      {"123456", 9999, ""},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    CGNDate date;
    CGNString rest("sentinel");
    EXPECT_TRUE(date.Get4DigitYearFromString(CGNString(c.text), rest));
    EXPECT_EQ(date.GetWorkingYear(), c.year);
    EXPECT_STREQ(rest, c.rest);
  }
  // No digits read as the two-digit year 0.
  CGNDate date;
  CGNString rest;
  EXPECT_TRUE(date.Get4DigitYearFromString(CGNString("abc"), rest));
  EXPECT_EQ(date.GetWorkingYear(), CGNDate::Convert2DigitTo4DigitYear(0));
  EXPECT_STREQ(rest, "abc");
}

TEST_F(Date, ComponentTexts) {
  CGNString text;
  CGNDate bc(44, 1, 3, 5, 6);
  EXPECT_TRUE(bc.Year4Digit(text));
  EXPECT_STREQ(text, "0044 B.C.");
  CGNDate ad(2006, 0, 3, 5, 1);
  ad.Year4Digit(text);
  EXPECT_STREQ(text, "2006");
  ad.MonthNumLZ(text);
  EXPECT_STREQ(text, "03");
  ad.MonthNum(text);
  EXPECT_STREQ(text, "3");
  ad.DayNumLZ(text);
  EXPECT_STREQ(text, "05");
  ad.WeekDayNum(text);
  EXPECT_STREQ(text, "1");
  EXPECT_FALSE(ad.IsEmpty());
  ad.Empty();
  EXPECT_TRUE(ad.IsEmpty());
}

}  // namespace gndatetest
