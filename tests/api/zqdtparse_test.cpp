// Reading date and time texts by the client API under a pinned United States
// English system locale (LC_ALL, see CMakeLists.txt: dates M/d/yyyy, times
// h:mm:ss tt) and the US Eastern time zone with daylight saving time, with
// ZQDATE unset.
#include <windows.h>

#include <limits.h>
#include <stdlib.h>
#include <time.h>

#include <string>

#include <gtest/gtest.h>

#include "zqdate.h"

namespace zqdtparsetest {

class DateParse : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    _putenv("TZ=EST5EDT");
    _tzset();
    _putenv("ZQDATE=");
    _putenv("ZQDATEONLY=");
    _putenv("ZQTIMEONLY=");
  }
  void SetUp() override { ASSERT_EQ(GetSystemDefaultLCID(), 0x409u) << "needs LC_ALL=en_US.UTF-8"; }

  static std::string Local(int seconds) {
    time_t t = seconds;
    char buf[32];
    strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", localtime(&t));
    return buf;
  }
  static int TodayAt(int h, int m) {
    time_t now = time(nullptr);
    struct tm t = *localtime(&now);
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = 0;
    t.tm_isdst = -1;
    return static_cast<int>(mktime(&t));
  }
};

TEST_F(DateParse, DateTimeTexts) {
  static const struct {
    const char *text;
    const char *local;  // null: the text is refused
  } kCases[] = {
      {"12/25/06", "2006-12-25 00:00:00"},
      {"12/25/2006 2:07:09 PM", "2006-12-25 14:07:09"},
      {"  12/25/2006 14:07  ", "2006-12-25 14:07:00"},
      {"12/25/2006 1:05 PM", "2006-12-25 13:05:00"},
      {"7/1/2006 10:00 AM", "2006-07-01 10:00:00"},  // daylight saving time
      {"Dec 25 2006 10:00", "2006-12-25 10:00:00"},
      {"Monday, Dec 25 2006 10:00", "2006-12-25 10:00:00"},
      {"December 25, 2006 3:04:05 PM", "2006-12-25 15:04:05"},
      {"25 Dec 2006 10:00", "2006-12-25 10:00:00"},
      {"06/12/25 08:09:10", "2025-06-12 08:09:10"},  // the locale's order first
      {"2006/12/25 08:09:10", "2006-12-25 08:09:10"},
      {"12/25/38", "2038-12-25 00:00:00"},  // beyond 2038: refused below
      {"12/25/39", "1939-12-25 00:00:00"},
      {"1/18/2038 10:14:07 PM", "2038-01-18 22:14:07"},
      {"12/25/06 10:00 xyz", nullptr},
      {"2/30/2006", nullptr},
      {"abc", nullptr},
      {"12/25/2006 25:00", nullptr},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    int value = -7;
    unsigned char timeOfDay = 9;
    unsigned char ok = ParseDateTimeText(c.text, 0, &value, &timeOfDay);
    EXPECT_EQ(timeOfDay, 0);
    // Years outside the 32-bit seconds range fail instead of wrapping.
    std::string local = c.local ? c.local : "";
    bool fits = c.local && local < "2038-01-19" && local >= "1970";
    EXPECT_EQ(ok != 0, fits);
    if (fits) EXPECT_EQ(Local(value), local);
    else EXPECT_EQ(value, 0);
  }
}

TEST_F(DateParse, TheEdgesOfTheSecondsRange) {
  int value = -7;
  unsigned char timeOfDay = 9;
  EXPECT_TRUE(ParseDateTimeText("1/18/2038 10:14:07 PM", 0, &value, &timeOfDay));
  EXPECT_EQ(value, INT_MAX);
  EXPECT_FALSE(ParseDateTimeText("1/18/2038 10:14:08 PM", 0, &value, &timeOfDay));
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(ParseDateTimeText("12/31/1969 6:00 PM", 0, &value, &timeOfDay));
  // Digits only are seconds since 1970, whatever a pattern would read.
  EXPECT_TRUE(ParseDateTimeText("1000000000", 0, &value, &timeOfDay));
  EXPECT_EQ(value, 1000000000);
  EXPECT_TRUE(ParseDateTimeText("7200000", 0, &value, &timeOfDay));
  EXPECT_EQ(value, 7200000);
  EXPECT_EQ(timeOfDay, 0);
  EXPECT_FALSE(ParseDateTimeText(nullptr, 0, &value, &timeOfDay));
}

// An empty text is the time 0. West of Greenwich the system's mktime refuses
// local times of 31 December 1969, so this runs east of it.
TEST_F(DateParse, EmptyTextIsTimeZero) {
  _putenv("TZ=CET-1CEST");
  _tzset();
  int value = -7;
  unsigned char timeOfDay = 9;
  EXPECT_TRUE(ParseDateTimeText("", 0, &value, &timeOfDay));
  EXPECT_EQ(value, 0);
  EXPECT_EQ(timeOfDay, 0);
  _putenv("TZ=EST5EDT");
  _tzset();
}

TEST_F(DateParse, TimesOfDayWithAndWithoutFallback) {
  static const struct {
    const char *text;
    int seconds;
  } kClock[] = {{"10:30", 37800}, {"10:30:15 ", 37815}, {"-1:30", -1 * 3600 + 30 * 60}};
  for (const auto &c : kClock) {
    SCOPED_TRACE(c.text);
    int value = -7;
    unsigned char timeOfDay = 9;
    EXPECT_TRUE(ParseDateTimeText(c.text, 0, &value, &timeOfDay));
    EXPECT_EQ(timeOfDay, 1);
    EXPECT_EQ(value, c.seconds);
  }
  int value = -7;
  unsigned char timeOfDay = 9;
  EXPECT_FALSE(ParseDateTimeText("10:30 x", 0, &value, &timeOfDay));
  EXPECT_EQ(timeOfDay, 0);

  // With the fallback a time is today at that time.
  EXPECT_TRUE(ParseDateTimeText("10:30", 1, &value, &timeOfDay));
  EXPECT_EQ(timeOfDay, 0);
  EXPECT_EQ(value, TodayAt(10, 30));
  EXPECT_TRUE(ParseDateTimeText("1:05 PM", 1, &value, &timeOfDay));
  EXPECT_EQ(value, TodayAt(13, 5));
  EXPECT_FALSE(ParseDateTimeText("1:05 PM x", 1, &value, &timeOfDay));
}

TEST_F(DateParse, TimeOfDayTexts) {
  static const struct {
    const char *text;
    bool ok;
    int seconds;
  } kCases[] = {
      {"1:2:3", true, 3723},         {"1:05:09 PM", true, 47109},
      {"13:05", true, 47100},        {"12:15 AM", true, 900},
      {"12:15 PM", true, 44100},     {"3600", true, 3600},
      {"100000", true, 86399},       {"86400", true, 86399},
      {"12/25/2006 10:30", true, 37800},
      {"25:00", false, 0},           {"abc", false, 0},
      {"1:05 PM junk", false, 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    int seconds = -7;
    EXPECT_EQ(ParseTimeOfDayText(c.text, &seconds) != 0, c.ok);
    EXPECT_EQ(seconds, c.seconds);
  }
}

// Long texts of words end the reading instead of nesting without bound.
TEST_F(DateParse, LongTextsOfWords) {
  std::string words, weekdays;
  for (int i = 0; i < 50000; ++i) {
    words += "ab ";
    weekdays += "Monday ";
  }
  int day = -7;
  EXPECT_EQ(ParseDateText(-1, words.c_str(), &day), ZQ_ERR_DATE_TEXT);
  EXPECT_EQ(ParseDateText(-1, ("Monday Friday 12/25/2006"), &day), 0);
  EXPECT_EQ(day, 2454095);
  int value = -7;
  unsigned char timeOfDay = 9;
  EXPECT_FALSE(ParseDateTimeText((weekdays + "Dec 25 2006").c_str(), 0, &value, &timeOfDay));
  EXPECT_TRUE(ParseDateTimeText("Monday, Tuesday Dec 25 2006 10:00", 0, &value, &timeOfDay));
  int seconds = -7;
  EXPECT_FALSE(ParseTimeOfDayText(words.c_str(), &seconds));
}

int YearOf(int day) {
  int year = 0;
  GetDatePart(ZQ_DATEPART_YEAR, day, &year);
  return year;
}

TEST_F(DateParse, DateTexts) {
  static const struct {
    int pivot;
    const char *text;
    int result, day;
  } kCases[] = {
      {-1, "12/25/2006", 0, 2454095},
      {-1, "Dec 25, 2006", 0, 2454095},
      {-1, "Monday 12/25/2006", 0, 2454095},
      {2035, "12/25/35", 0, 2464687},
      {2035, "12/25/36", 0, 2428528},
      {-1, "2/29/1500", 0, 2268992},   // a Julian leap day
      {-1, "2454095", 0, 2454095},     // a day number
      {-1, " 42 \r\n", 0, 42},
      {-1, "10/10/1582", ZQ_ERR_DATE_TEXT, 0},  // lost in the calendar switch
      {-1, "abc", ZQ_ERR_DATE_TEXT, 0},
      // Text the reader cannot use is refused, not dropped.
      {-1, "12/25/xyz", ZQ_ERR_DATE_TEXT, 0},
      {-1, "12/25/2006 junk", ZQ_ERR_DATE_TEXT, 0},
      {-1, "12/25/2006 10:30", ZQ_ERR_DATE_TEXT, 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    int day = -7;
    EXPECT_EQ(ParseDateText(c.pivot, c.text, &day), c.result);
    EXPECT_EQ(day, c.day);
  }
}

TEST_F(DateParse, DateTextYears) {
  int day = -7;
  EXPECT_EQ(ParseDateText(-1, "12/25/2006 B.C.", &day), 0);
  EXPECT_EQ(YearOf(day), -2005);
  EXPECT_EQ(ParseDateText(2035, "3/15/44 bc", &day), 0);  // 1944 BC
  EXPECT_EQ(YearOf(day), -1943);
  // Without a year the date is in the current year.
  time_t now = time(nullptr);
  EXPECT_EQ(ParseDateText(-1, "12/25", &day), 0);
  EXPECT_EQ(YearOf(day), localtime(&now)->tm_year + 1900);
  day = -7;
  EXPECT_EQ(ParseDateText(-1, nullptr, &day), 0);
  EXPECT_EQ(day, 0);
}

}  // namespace zqdtparsetest
