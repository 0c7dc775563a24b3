// CGNDateTime display: the date and time parts built from the process-wide
// locale's formats (pinned by customization, not taken from the machine),
// malformed format runs, and the display texts of the 32-bit range, at UTC.
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "clclocale.h"
#include "gndttm.h"

namespace gndttmfmttest {

const char kTime[] = "h:mm:ss tt";
const char kShort[] = "M/d/yy";
const char kLong[] = "dddd, MMMM dd, yyyy";

void Pin(const char *time = kTime, const char *shortDate = kShort, const char *longDate = kLong) {
  CLCGlobalLocale *locale = CLCGlobalLocale::Instance();
  locale->InitDefault();
  locale->Customize(time, shortDate, longDate, 0, "", 0, 0, ".", "-", ",", "");
  locale->SetDateSep("/");
  locale->SetAMPMMarker(0, "AM");
  locale->SetAMPMMarker(1, "PM");
}

class DateTimeDisplay : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    _putenv("TZ=UTC0");
    _tzset();
  }
  void SetUp() override { Pin(); }
  void TearDown() override { Pin(); }
};

TEST_F(DateTimeDisplay, FormatsOfTheLocale) {
  static const struct {
    const char *time, *shortDate, *longDate;
    long seconds, fmt;
    bool ok;
    const char *text;
  } kCases[] = {
      {kTime, kShort, kLong, 1141567629L, 1, true, "3/5/06 2:07:09 PM"},
      {kTime, kShort, kLong, 1141567629L, 0, true, "3/5/06 2:07:09 PM"},
      {kTime, kShort, kLong, 1141567629L, 2, true, "Sunday, March 05, 2006 2:07:09 PM"},
      {kTime, kShort, kLong, 1141567629L, 3, true, "3/5/06 2:07:09 PM"},  // the locale's choice
      {kTime, kShort, kLong, 1141567629L, 7, true, " 2:07:09 PM"},
      {kTime, kShort, kLong, 1141516800L, 1, true, "3/5/06 12:00:00 AM"},
      {kTime, kShort, kLong, 1141560000L, 1, true, "3/5/06 12:00:00 PM"},
      {"HH:mm", "dd.MM.yyyy", kLong, 1141567629L, 1, true, "05.03.2006 14:07"},
      {"HHH:m:s", "ddd MMM y", kLong, 1141516800L, 1, true, "Sun Mar 6 000:0:0"},
      {"'at' h", "'d' d", kLong, 1141567629L, 1, true, "d 5 at 2"},
      {"h t", "d 'unclosed", kLong, 1141567629L, 1, true, "5  2 "},
      {kTime, "WW M/d gg yy", kLong, 1141567629L, 1, true, " 3/5 06 2:07:09 PM"},
      // A malformed date run fails the date part but keeps the time part.
      {kTime, "MMMMM d", kLong, 1141567629L, 1, true, " 2:07:09 PM"},
      {kTime, "d/M/yyy", kLong, 1141567629L, 1, true, "5/3/ 2:07:09 PM"},
      {kTime, "d/M/yyyyy", kLong, 1141567629L, 1, true, "5/3/ 2:07:09 PM"},
      {kTime, "d g", kLong, 1141567629L, 1, true, "5  2:07:09 PM"},
      {kTime, "W d", kLong, 1141567629L, 1, true, " 2:07:09 PM"},
      {kTime, "ddddd", kLong, 1141567629L, 1, true, " 2:07:09 PM"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.shortDate << " | " << c.time << " fmt " << c.fmt);
    Pin(c.time, c.shortDate, c.longDate);
    CGNDateTime value(c.seconds);
    CGNString text("sentinel");
    EXPECT_EQ(value.FormatForDisplay(c.fmt), c.ok);
    value.GetDisplayBuffer(text);
    EXPECT_STREQ(text, c.text);
  }
}

TEST_F(DateTimeDisplay, DateAndTimeAlone) {
  CGNDateTime value(1141567629L);
  CGNString text;
  EXPECT_TRUE(value.FormatDateForDisplay(2));
  value.GetDisplayBuffer(text);
  EXPECT_STREQ(text, "Sunday, March 05, 2006");
  EXPECT_TRUE(value.FormatTimeForDisplay());
  value.GetDisplayBuffer(text);
  EXPECT_STREQ(text, "2:07:09 PM");
  Pin(kTime, "MMMMM");
  EXPECT_FALSE(value.FormatDateForDisplay(1));

  Pin();
  CGNDateTime empty;
  text = "sentinel";
  EXPECT_FALSE(empty.FormatForDisplay(1));
  EXPECT_FALSE(empty.FormatDateForDisplay(1));
  EXPECT_FALSE(empty.FormatTimeForDisplay());
  empty.GetDisplayBuffer(text);
  EXPECT_STREQ(text, "");

  tm t = {};
  t.tm_year = 106;
  t.tm_mon = 11;
  t.tm_mday = 25;
  t.tm_wday = 1;
  t.tm_hour = 9;
  CGNDateTime fromTm(&t);
  EXPECT_EQ(fromTm.GetSecsFrom70(), 0);
  fromTm.GetDisplayBuffer(text);
  EXPECT_STREQ(text, "12/25/06 9:00:00 AM");
}

TEST_F(DateTimeDisplay, ComponentTexts) {
  CGNDateTime value(1141567629L);  // Sunday 5 March 2006 14:07:09
  static const struct {
    bool (CGNDateTime::*component)(CGNString &) const;
    const char *text;
  } kCases[] = {
      {&CGNDateTime::Year1Digit, "6"},      {&CGNDateTime::Year2Digit, "06"},
      {&CGNDateTime::Year4Digit, "2006"},   {&CGNDateTime::MonthAbbrev, "Mar"},
      {&CGNDateTime::MonthName, "March"},   {&CGNDateTime::DayAbbrev, "Sun"},
      {&CGNDateTime::DayName, "Sunday"},    {&CGNDateTime::DateSep, "/"},
      {&CGNDateTime::AMPMMarker, "PM"},     {&CGNDateTime::WeekDayNum, "1"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    CGNString text("sentinel");
    EXPECT_TRUE((value.*c.component)(text));
    EXPECT_STREQ(text, c.text);
  }
  CGNString sep;
  EXPECT_TRUE(CGNDateTime::TimeSep(sep));
  EXPECT_STREQ(sep, ":");
  EXPECT_TRUE(CGNDateTime::Is12Hour());
  Pin("HH:mm:ss");
  EXPECT_FALSE(CGNDateTime::Is12Hour());
}

TEST_F(DateTimeDisplay, TheRangeAsText) {
  CGNString min("sentinel"), max("sentinel");
  CGNDateTime::GetMinMaxDateTimeRange(min, max, 1);
  EXPECT_STREQ(min, "1/1/70 12:00:00 AM");
  EXPECT_STREQ(max, "1/19/38 3:14:07 AM");
  CGNDateTime::GetMinMaxDateRange(min, max, 1);
  EXPECT_STREQ(min, "1/1/70");
  EXPECT_STREQ(max, "1/19/38");
  CGNDateTime::GetMinMaxDateRange(min, max, 2);
  EXPECT_STREQ(min, "Thursday, January 01, 1970");
  EXPECT_STREQ(max, "Tuesday, January 19, 2038");
  CGNDateTime::GetMinMaxTimeRange(min, max);
  EXPECT_STREQ(min, " 12:00:00 AM");
  EXPECT_STREQ(max, " 11:59:59 PM");
}

// A negative count stands for the last representable second rather than a
// time before 1970.
TEST_F(DateTimeDisplay, NegativeSecondsShowTheLastSecond) {
  CGNDateTime value(-5L);
  EXPECT_TRUE(value.FormatForDisplay(1));
  CGNString text;
  value.GetDisplayBuffer(text);
  EXPECT_STREQ(text, "1/19/38 3:14:07 AM");
}

}  // namespace gndttmfmttest
