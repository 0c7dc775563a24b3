// CGNDate reading and showing typed dates in a pinned locale (M/d/yy,
// "dddd, MMMM dd, yyyy", "/"): full and B.C. years, the calendar switch of
// 1582, Julian leap years before it, and the status each refused text gets
// (1 no such date or too long, 2 no date understood).
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "clclocale.h"
#include "gndate.h"

namespace gndateparsetest {

void Pin(const char *shortDate = "M/d/yy") {
  CLCGlobalLocale *locale = CLCGlobalLocale::Instance();
  locale->InitDefault();
  locale->Customize("h:mm:ss tt", shortDate, "dddd, MMMM dd, yyyy", 0, "", 0, 0, ".", "-", ",", "");
  locale->SetDateSep("/");
}

class DateParse : public testing::Test {
 protected:
  void SetUp() override { Pin(); }
  void TearDown() override { Pin(); }
  static int ThisYear() {
    tm now;
    CGNDate::LocalTimeTS(CGNDate::Now(), &now);
    return now.tm_year + 1900;
  }
};

constexpr long kThisYear = -1;
constexpr long kTwoDigit75 = -2;  // the window's year for 75

TEST_F(DateParse, TheParseTable) {
  static const struct {
    const char *text;
    bool ok;
    long status;
    long year;
    unsigned char bc;
    long month, day, weekday;  // weekday 0: not looked at
  } kCases[] = {
      {"12/25/2006", true, 0, 2006, 0, 12, 25, 2},
      {"12/25/06", true, 0, 2006, 0, 12, 25, 2},
      {"12/25/75", true, 0, kTwoDigit75, 0, 12, 25, 0},
      {"12/25/006", true, 0, 6, 0, 12, 25, 0},
      {"12/25/44 B.C.", true, 0, 44, 1, 12, 25, 0},
      {"3/15/44 bc", true, 0, 44, 1, 3, 15, 4},
      {"12/25", true, 0, kThisYear, 0, 12, 25, 0},
      {"2/29/2000", true, 0, 2000, 0, 2, 29, 3},
      {"2/29/1500", true, 0, 1500, 0, 2, 29, 7},   // Julian leap year
      {"10/4/1582", true, 0, 1582, 0, 10, 4, 5},
      {"10/15/1582", true, 0, 1582, 0, 10, 15, 6},
      {"1/1/9999", true, 0, 9999, 0, 1, 1, 6},
      {"Monday, December 25, 2006", true, 0, 2006, 0, 12, 25, 2},
      {"Monday 12/25/2006", true, 0, 2006, 0, 12, 25, 2},
      {"December 25, 2006", true, 0, 2006, 0, 12, 25, 2},
      {"dec 25 44 B.C.", true, 0, 44, 1, 12, 25, 0},
      // The short format's month reader refused 25 first: a success keeps
      // the status it set.
      {"25 December 2006", true, 1, 2006, 0, 12, 25, 2},
      {"12-25-2006", true, 0, 2006, 0, 12, 25, 2},
      // No such date.
      {"2/29/1900", false, 1, 0, 0, 0, 0, 0},
      {"10/10/1582", false, 1, 0, 0, 0, 0, 0},
      {"2/30/2006", false, 1, 0, 0, 0, 0, 0},
      {"13/25/2006", false, 1, 0, 0, 0, 0, 0},
      {"12/32/2006", false, 1, 0, 0, 0, 0, 0},
      // No date understood.
      {"hello", false, 2, 0, 0, 0, 0, 0},
      {"12-25", false, 2, 0, 0, 0, 0, 0},          // the free-form reader needs the year
      {"25 December", false, 2, 0, 0, 0, 0, 0},
      {"", false, 2, 0, 0, 0, 0, 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    CGNDate date;
    CGNString rest;
    EXPECT_EQ(date.parseDate(c.text, rest), c.ok);
    EXPECT_EQ(date.GetDateStatus(), c.status);
    if (!c.ok) continue;
    long year = c.year == kThisYear ? ThisYear()
                : c.year == kTwoDigit75 ? CGNDate::Convert2DigitTo4DigitYear(75) : c.year;
    EXPECT_EQ(date.GetYear(), year);
    EXPECT_EQ(date.GetYearBC(), c.bc);
    EXPECT_EQ(date.GetMonth(), c.month);
    EXPECT_EQ(date.GetDay(), c.day);
    if (c.weekday) {
      EXPECT_EQ(date.GetWeekday(), c.weekday);
    }
  }
  CGNDate date;
  CGNString rest;
  EXPECT_FALSE(date.parseDate(std::string(128, '1').c_str(), rest));
  EXPECT_EQ(date.GetDateStatus(), 1);
  EXPECT_TRUE(date.parseDate("12/25/06 and more", rest));
  EXPECT_STREQ(rest, "and more");  // blanks after the year go with it
}

TEST_F(DateParse, OtherOrdersOfTheShortFormat) {
  static const struct {
    const char *shortDate, *text;
    long year, month, day;
  } kCases[] = {
      {"d.M.yyyy", "25-12-2006", 2006, 12, 25},
      {"yyyy-MM-dd", "2006.12.25", 2006, 12, 25},
      {"d.M.yyyy", "25.12.2006", 2006, 12, 25},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.shortDate << " <- " << c.text);
    Pin(c.shortDate);
    CGNDate date;
    CGNString rest;
    EXPECT_TRUE(date.parseDate(c.text, rest));
    EXPECT_EQ(date.GetYear(), c.year);
    EXPECT_EQ(date.GetMonth(), c.month);
    EXPECT_EQ(date.GetDay(), c.day);
  }
}

TEST_F(DateParse, Display) {
  static const struct {
    int dayNumber;
    long fmt;
    const char *display, *calendar;
  } kCases[] = {
      {2454095, 1, "12/25/2006", "Monday, 12/25/2006"},
      {2454095, 2, "Monday, December 25, 2006", "Monday, December 25, 2006"},
      {2454095, 3, "12/25/2006", "Monday, 12/25/2006"},
      {2454095, 9, "", "Monday, "},
      {1705426, 1, "3/15/0044 B.C.", "Wednesday, 3/15/0044 B.C."},
      {2299160, 2, "Thursday, October 04, 1582", "Thursday, October 04, 1582"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.dayNumber << " fmt " << c.fmt);
    CGNDate date(c.dayNumber);
    CGNString text("sentinel");
    EXPECT_TRUE(date.FormatForDisplay(c.fmt));
    date.GetDisplayBuffer(text);
    EXPECT_STREQ(text, c.display);
    EXPECT_TRUE(date.FormatForCalendarDisplay(c.fmt));
    date.GetDisplayBuffer(text);
    EXPECT_STREQ(text, c.calendar);
  }
  Pin("M/d/yyy");
  CGNDate date(2454095);
  EXPECT_FALSE(date.FormatForDisplay(1));
  Pin("MMM d, y");
  EXPECT_TRUE(date.FormatForDisplay(1));
  CGNString text;
  date.GetDisplayBuffer(text);
  EXPECT_STREQ(text, "Dec 25, 2006");

  Pin();
  CGNDate empty;
  EXPECT_FALSE(empty.FormatForDisplay(1));
  EXPECT_FALSE(empty.FormatForCalendarDisplay(1));
  CGNDate noWeekday(2006, 0, 12, 25, 0);
  text = "sentinel";
  EXPECT_FALSE(noWeekday.DayName(text));
  EXPECT_STREQ(text, "");
  EXPECT_TRUE(noWeekday.FormatForCalendarDisplay(1));
  noWeekday.GetDisplayBuffer(text);
  EXPECT_STREQ(text, "12/25/2006");
}

}  // namespace gndateparsetest
