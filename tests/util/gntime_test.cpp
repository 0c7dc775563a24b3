#include "gntime.h"

#include <gtest/gtest.h>

#include <string>

#include "clclocale.h"
#include "osconfig.h"
#include "testpaths.h"

namespace gntimetest {

// The process-wide locale pinned to AM and PM texts "AM" and "PM" after
// the time (or before it), the separator ":" and a 12-hour time format.
class TimeTest : public ::testing::Test {
 protected:
  void SetUp() override { Pin(0); }
  void TearDown() override { CLCGlobalLocale::Free(); }

  static void Pin(int markersFirst) {
    CLCGlobalLocale::Free();
    CGNString ini(zqtest::ScratchPath("gntime.ini").c_str());
    OSSetConfig(CGNString(":"), "Time", "TimeSeparator", ini);
    OSSetConfig(CGNString("AM"), "Time", "AMString", ini);
    OSSetConfig(CGNString("PM"), "Time", "PMString", ini);
    OSSetConfig(markersFirst, "Time", "AMPMPrefix", ini);
    CLCGlobalLocale::Instance()->LoadIniDateTimeSettings("Time", ini);
    SetFormat("h:mm:ss tt");
  }

  static void SetFormat(const char* format) {
    CLCGlobalLocale::Instance()->Customize(format, "", "", 0, "3;0", 0, 0, ".", "-", ",", "");
  }
  static std::string Parts(const CGNTime& t) {
    char text[32];
    snprintf(text, sizeof text, "%02d:%02d:%02d", t.GetHour(), t.GetMinute(), t.GetSecond());
    return text;
  }
};

TEST_F(TimeTest, ParseTypedTimes) {
  static const struct {
    const char* text;
    long status;      // range status after the parse
    const char* time;  // the time afterwards (the preset 08:09:10 when refused)
  } kCases[] = {
      {"10:30", 1, "10:30:00"},
      {"10:30:45", 1, "10:30:45"},
      {"10:", 1, "10:00:00"},
      {"  10:30  ", 1, "10:30:00"},
      {"10", 5, "08:09:10"},
      {"10 PM", 1, "22:00:00"},
      {"10PM", 5, "08:09:10"},
      {"10:30pm", 1, "22:30:00"},
      {"PM 10:30", 1, "22:30:00"},
      {"pm 10:30", 1, "22:30:00"},
      {"12:15 AM", 1, "00:15:00"},
      {"12:15 PM", 1, "12:15:00"},
      {"0:15 PM", 1, "12:15:00"},
      {"10:30 PM ", 1, "10:30:00"},  // a marker followed by a blank is no marker
      {"10:30 xyz", 1, "10:30:00"},
      {"noon 10:30", 5, "08:09:10"},
      {"25:00", 3, "08:09:10"},
      {"10:60", 3, "08:09:10"},
      {"13:00 PM", 1, "13:00:00"},
      {"1a:30", 5, "08:09:10"},
      {"10:3b", 1, "10:03:00"},  // what follows the digits is dropped
      {"PM 10:3b", 5, "08:09:10"},
      {"10:30:45:12", 5, "08:09:10"},  // a fourth number
      {"10:30:45 12", 5, "08:09:10"},
      {"", 5, "08:09:10"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    CGNTime t(8, 9, 10);
    EXPECT_EQ(t.parseTime(CGNString(c.text)), c.status == 1 ? 1 : 0);
    EXPECT_EQ(t.GetTimeRangeStatus(), c.status);
    EXPECT_EQ(Parts(t), c.time);
    EXPECT_EQ(t.GetSecondsFromMidnight(), t.GetHour() * 3600L + t.GetMinute() * 60 + t.GetSecond());
  }
}

TEST_F(TimeTest, FailedParseKeepsTimeAndDisplay) {
  CGNTime t;
  ASSERT_EQ(t.FromString(CGNString("1:05:09 PM")), 1);
  CGNString display;
  t.GetDisplayBuffer(display);
  EXPECT_STREQ(display, "1:05:09 PM");
  EXPECT_EQ(t.GetSecondsFromMidnight(), 13 * 3600 + 5 * 60 + 9);
  EXPECT_EQ(t.FromString(CGNString("25:00")), 0);
  t.GetDisplayBuffer(display);
  EXPECT_STREQ(display, "1:05:09 PM");
  EXPECT_EQ(t.GetSecondsFromMidnight(), 13 * 3600 + 5 * 60 + 9);

  ASSERT_EQ(t.FromString(CGNString("12:00 AM")), 1);
  EXPECT_EQ(t.IsEmpty(), 1);  // midnight counts as empty
  t = CGNTime(1, 0, 0);
  EXPECT_EQ(t.IsEmpty(), 0);
  t.Empty();
  EXPECT_EQ(t.IsEmpty(), 1);
}

TEST_F(TimeTest, FormatByTheLocaleTimeFormat) {
  static const struct {
    const char* format;
    int hour, minute, second;
    const char* expected;
  } kCases[] = {
      {"h:mm:ss tt", 13, 5, 9, "1:05:09 PM"},
      {"h:mm:ss tt", 0, 5, 9, "12:05:09 AM"},
      {"hh:mm tt", 12, 15, 0, "12:15 PM"},
      {"h:mm tt", 0, 15, 0, "12:15 AM"},
      {"HH'h'mm", 13, 5, 9, "13h05"},
      {"H:mm t", 13, 5, 9, "13:05 "},
      {"HH:mm:ss", 7, 3, 2, "07:03:02"},
      {"H:m:s", 7, 3, 2, "7:3:2"},
      {"HHH", 7, 0, 0, "077"},
      {"H 'o''clock", 7, 0, 0, "7 o"},  // an unclosed literal adds nothing
      {"tt h", 0, 30, 0, "AM 12"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.format);
    SetFormat(c.format);
    CGNTime t(c.hour, c.minute, c.second);
    CGNString display;
    t.GetDisplayBuffer(display);
    EXPECT_STREQ(display, c.expected);
  }
}

// Every hour shown on the 12-hour clock reads back as the same time, both
// as typed text and as a display text.
TEST_F(TimeTest, DisplayTextsReadBack) {
  for (int hour = 0; hour < 24; ++hour) {
    SCOPED_TRACE(hour);
    const CGNTime shown(hour, 7, 30);
    CGNString display;
    shown.GetDisplayBuffer(display);
    CGNTime typed;
    ASSERT_EQ(typed.parseTime(display), 1);
    EXPECT_EQ(typed.GetSecondsFromMidnight(), shown.GetSecondsFromMidnight());
    CGNTime scanned;
    CGNString rest("sentinel");
    ASSERT_EQ(scanned.GetTimeFromString(display, rest), 1);
    EXPECT_EQ(scanned.GetSecondsFromMidnight(), shown.GetSecondsFromMidnight());
    EXPECT_TRUE(rest.IsEmpty());
  }
}

TEST_F(TimeTest, FromSecondsSinceMidnight) {
  static const struct {
    long seconds;
    const char* time;
    long stored;
  } kCases[] = {
      {90000, "23:59:59", 86399}, {86400, "23:59:59", 86399}, {-1, "00:00:00", 0},
      {3661, "01:01:01", 3661},   {86399, "23:59:59", 86399},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.seconds);
    CGNTime t(c.seconds);
    EXPECT_EQ(Parts(t), c.time);
    EXPECT_EQ(t.GetSecondsFromMidnight(), c.stored);
    CGNString display("sentinel");
    t.GetDisplayBuffer(display);
    EXPECT_TRUE(display.IsEmpty());
  }
}

TEST_F(TimeTest, ReadDisplayTexts) {
  static const struct {
    const char* text;
    unsigned char result;
    long status;
    const char* time;  // preset 08:09:10 when refused
    const char* rest;
  } kCases[] = {
      {"1:2:3", 1, 1, "01:02:03", ""},
      {"1:05:09 PM", 1, 1, "13:05:09", ""},
      {"12:15 AM", 1, 1, "00:15:00", ""},
      {"12:15 PM  ", 1, 1, "12:15:00", ""},
      {"123", 0, 5, "08:09:10", "3"},
      {"10:", 0, 5, "08:09:10", ""},
      {"13 PM", 0, 3, "08:09:10", "13 PM"},
      {"24:00", 0, 3, "08:09:10", "24:00"},
      {"10:30 PM x", 0, 5, "08:09:10", "x"},
      {"PM 10:30", 0, 5, "08:09:10", "PM 10:30"},  // markers follow the time here
      {"1:2:3:4", 0, 5, "08:09:10", "4"},        // a fourth number is refused
      {"", 0, 5, "08:09:10", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    CGNTime t(8, 9, 10);
    CGNString rest("sentinel");
    EXPECT_EQ(t.GetTimeFromString(CGNString(c.text), rest), c.result);
    EXPECT_EQ(t.GetTimeRangeStatus(), c.status);
    EXPECT_EQ(Parts(t), c.time);
    EXPECT_STREQ(rest, c.rest);
  }

  // Markers before the time where the locale puts them first.
  Pin(1);
  CGNTime first;
  CGNString rest;
  EXPECT_EQ(first.GetTimeFromString(CGNString("PM 10:30"), rest), 1);
  EXPECT_EQ(Parts(first), "22:30:00");
  EXPECT_EQ(first.GetTimeFromString(CGNString("10:30 PM"), rest), 0);
  EXPECT_STREQ(rest, "PM");

  // A 24-hour locale takes no markers.
  Pin(0);
  SetFormat("HH:mm");
  CGNTime t;
  EXPECT_EQ(t.GetTimeFromString(CGNString("1:05 PM"), rest), 0);
  EXPECT_STREQ(rest, "1:05 PM");
  EXPECT_EQ(t.GetTimeFromString(CGNString("13:05"), rest), 1);
  EXPECT_EQ(t.GetSecondsFromMidnight(), 13 * 3600 + 5 * 60);
}

TEST_F(TimeTest, SmallReaders) {
  CGNTime t;
  CGNString word;
  CGNString rest;
  EXPECT_EQ(t.extractTimeWord(CGNString("  10:30:45"), word, rest), 2);
  EXPECT_STREQ(word, "10");
  EXPECT_STREQ(rest, "30:45");
  EXPECT_EQ(t.extractTimeWord(CGNString(":30"), word, rest), 0);
  EXPECT_STREQ(rest, "30");
  EXPECT_EQ(t.extractTimeWord(CGNString("abc"), word, rest), 3);
  EXPECT_TRUE(rest.IsEmpty());

  EXPECT_EQ(t.GetMatchingCharFromString(CGNString("  (x"), rest, '('), 1);
  EXPECT_STREQ(rest, "x");
  EXPECT_EQ(t.GetMatchingCharFromString(CGNString("x("), rest, '('), 0);
  EXPECT_STREQ(rest, "x");

  CGNString minimum;
  CGNString maximum;
  CGNTime::GetMinMaxTimeRange(minimum, maximum);
  EXPECT_STREQ(minimum, "12:00:00 AM");
  EXPECT_STREQ(maximum, "11:59:59 PM");

  CGNString separator;
  CGNTime::TimeSep(separator);
  EXPECT_STREQ(separator, ":");
  EXPECT_EQ(CGNTime::Is12Hour(), 1);
  CGNTime(0, 0, 0).Hour12(word);
  EXPECT_STREQ(word, "12");
  CGNTime(9, 0, 0).Hour12LZ(word);
  EXPECT_STREQ(word, "09");
  CGNTime(23, 0, 0).Hour12(word);
  EXPECT_STREQ(word, "11");
}

}  // namespace gntimetest
