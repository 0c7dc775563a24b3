// Formatting of day numbers and times by the client API, with the format
// variables set and unset. The test runs under a pinned United States
// English system locale (see CMakeLists.txt), whose short date picture is
// M/d/yyyy and whose time picture is h:mm:ss tt.
#include <windows.h>

#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <gtest/gtest.h>

#include "zqdate.h"

namespace zqdtfmttest {

class DateFormat : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetSystemDefaultLCID(), 0x409u) << "the test needs LC_ALL=en_US.UTF-8";
    Unset();
  }
  void TearDown() override { Unset(); }
  static void Unset() {
    _putenv("ZQDATE=");
    _putenv("ZQDATEONLY=");
    _putenv("ZQTIMEONLY=");
  }
  static struct tm Time(int y, int mon, int d, int h, int min, int s) {
    struct tm t = {};
    t.tm_year = y - 1900;
    t.tm_mon = mon - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = min;
    t.tm_sec = s;
    return t;
  }
};

const int kDec5th2006 = 2454075;   // a Tuesday
const int kIdesOfMarch44BC = 1705426;  // 15 March of year -43

TEST_F(DateFormat, JulianDatesThroughPictures) {
  static const struct {
    const char *picture;
    int day;
    const char *text;
  } kCases[] = {
      {"M/d/yyyy", kDec5th2006, "12/5/2006"},
      {"MM/dd/yy", kDec5th2006, "12/05/06"},
      {"dddd, MMMM dd, yyyy", kDec5th2006, "Tuesday, December 05, 2006"},
      {"ddd d-MMM", kDec5th2006, "Tue 5-Dec"},
      {"dd-MMM-yyyy", kIdesOfMarch44BC, "15-Mar-0044 BC"},
      {"d.M.yy", kIdesOfMarch44BC, "15.3.44 BC"},
      {"yyyy", 1721058, "0001 BC"},  // 1 January of year 0
      {"MMM d", kIdesOfMarch44BC, "Mar 15"},  // no year, no era
      {"d/M/yyyy", 0, "1/1/4713 BC"},
      {"d/M/yyyy", 5373120, "1/1/9999"},
      // Cut to 30 characters and the NUL.
      {"MMMM MMMM MMMM dddd", kDec5th2006, "December December December Tue"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.picture);
    std::string var = std::string("ZQDATEONLY=") + c.picture;
    _putenv(var.c_str());
    char text[64];
    memset(text, 'x', sizeof text);
    EXPECT_EQ(FormatJulianDate(c.day, text), 0);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(text[31], 'x');
  }
}

TEST_F(DateFormat, JulianDateUsesTheUsersShortDateWithoutVariable) {
  char text[31] = "sentinel";
  EXPECT_EQ(FormatJulianDate(kDec5th2006, text), 0);
  EXPECT_STREQ(text, "12/5/2006");
}

TEST_F(DateFormat, DateOnlyTimeOnlyAndDateTime) {
  struct tm t = Time(2006, 12, 5, 14, 7, 9);
  t.tm_wday = 2;
  char text[64];

  EXPECT_GT(FormatDateOnly(text, sizeof text, &t), 0);
  EXPECT_STREQ(text, "12/5/2006");
  _putenv("ZQDATEONLY=yyyy-MM-dd");
  EXPECT_EQ(FormatDateOnly(text, sizeof text, &t), 11);
  EXPECT_STREQ(text, "2006-12-05");

  FormatTimeOnly(text, sizeof text, &t);
  EXPECT_STREQ(text, "2:07:09 PM");
  _putenv("ZQTIMEONLY=HH:mm:ss");
  FormatTimeOnly(text, sizeof text, &t);
  EXPECT_STREQ(text, "14:07:09");

  // Neither ZQDATEONLY nor ZQTIMEONLY applies to date-times.
  EXPECT_GT(FormatDateTime(text, sizeof text, &t), 0);
  EXPECT_STREQ(text, "12/5/2006 2:07:09 PM");
  _putenv("ZQDATE=%Y-%m-%d %H:%M:%S");
  EXPECT_EQ(FormatDateTime(text, sizeof text, &t), 19);
  EXPECT_STREQ(text, "2006-12-05 14:07:09");
}

TEST_F(DateFormat, NullTimesAndShortBuffers) {
  char text[64] = "sentinel";
  EXPECT_NE(FormatDateOnly(text, sizeof text, nullptr), 0);
  EXPECT_STREQ(text, "");
  strcpy(text, "sentinel");
  FormatTimeOnly(text, sizeof text, nullptr);
  EXPECT_STREQ(text, "sentinel");
  EXPECT_EQ(FormatDateTime(text, sizeof text, nullptr), 0);
  EXPECT_STREQ(text, "");

  // A date that fills the buffer leaves no room for the time: failure, not
  // the size the system would need.
  struct tm t = Time(2006, 12, 5, 14, 7, 9);
  EXPECT_EQ(FormatDateTime(text, 10, &t), 0);
  EXPECT_EQ(FormatDateTime(text, 11, &t), 0);
}

}  // namespace zqdtfmttest
