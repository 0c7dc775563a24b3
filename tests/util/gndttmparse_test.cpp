// CGNDateTime reading typed text: the locale's date formats, the free-form
// date readers, times, and the status each refused text gets (2 out of
// range, 3 time out of range, 4 past the last second of 2038, 5 not a
// time). The locale is pinned by customization; the zone is UTC, so the
// two-digit pivot is 70.
#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "clclocale.h"
#include "gndttm.h"

namespace gndttmparsetest {

void Pin(const char *longDate = "dddd, MMMM dd, yyyy") {
  CLCGlobalLocale *locale = CLCGlobalLocale::Instance();
  locale->InitDefault();
  locale->Customize("h:mm:ss tt", "M/d/yy", longDate, 0, "", 0, 0, ".", "-", ",", "");
  locale->SetDateSep("/");
  locale->SetAMPMMarker(0, "AM");
  locale->SetAMPMMarker(1, "PM");
}

class DateTimeParse : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    _putenv("TZ=UTC0");
    _tzset();
  }
  void SetUp() override { Pin(); }
  void TearDown() override { Pin(); }
  static tm Today() {
    tm t;
    CGNDateTime::LocalTimeTS(CGNDateTime::Now(), &t);
    return t;
  }
};

constexpr int kToday = -1;

TEST_F(DateTimeParse, TheParseTable) {
  const std::string longTime = "10:30" + std::string(130, ' ');
  static const struct {
    const char *text;
    bool ok;
    long status;
    int year, month, day, hour, minute, second;  // kToday: today's date
    unsigned char flag;
  } kCases[] = {
      {"12/25/2006 10:30 PM", true, 1, 2006, 11, 25, 22, 30, 0, 0},
      {"12/25/06", true, 1, 2006, 11, 25, 0, 0, 0, 1},
      {"12/25/75", true, 1, 1975, 11, 25, 0, 0, 0, 1},
      {"1/1/00", true, 1, 2000, 0, 1, 0, 0, 0, 1},
      {"12/25/06 10:30:15", true, 1, 2006, 11, 25, 10, 30, 15, 0},
      {"  12/25/06", true, 1, 2006, 11, 25, 0, 0, 0, 1},
      {"12/25/06  ", true, 1, 2006, 11, 25, 0, 0, 0, 1},
      {"12-25-06", true, 1, 2006, 11, 25, 0, 0, 0, 1},
      {"2/29/2000", true, 1, 2000, 1, 29, 0, 0, 0, 1},
      {"Monday, December 25, 2006", true, 1, 2006, 11, 25, 0, 0, 0, 1},
      {"monday, december 25, 2006", true, 1, 2006, 11, 25, 0, 0, 0, 1},
      {"Monday 12/25/2006", true, 1, 2006, 11, 25, 0, 0, 0, 1},
      {"25 December 2006", true, 1, 2006, 11, 25, 0, 0, 0, 1},
      {"December 25 2006", true, 1, 2006, 11, 25, 0, 0, 0, 1},
      {"Dec 25 2006 9:15 AM", true, 1, 2006, 11, 25, 9, 15, 0, 0},
      {"10:30", true, 1, kToday, 0, 0, 10, 30, 0, 0},
      {"10 PM", true, 1, kToday, 0, 0, 22, 0, 0, 0},
      {"12:30 AM", true, 1, kToday, 0, 0, 0, 30, 0, 0},
      {":30", true, 1, kToday, 0, 0, 0, 30, 0, 0},
      {"13:00 PM", true, 1, kToday, 0, 0, 13, 0, 0, 0},
      {"10:3x", true, 1, kToday, 0, 0, 10, 3, 0, 0},  // text after the time is dropped
      {"1/18/2038 3:14:07 AM", true, 1, 2038, 0, 18, 3, 14, 7, 0},
      {"1/1/70", true, 1, 1970, 0, 1, 0, 0, 0, 1},
      // Refused: not a date or time.
      {"10", false, 5, 0, 0, 0, 0, 0, 0, 0},
      {"hello", false, 5, 0, 0, 0, 0, 0, 0, 0},
      {"x10:30", false, 5, 0, 0, 0, 0, 0, 0, 0},
      {"2/30/2006", false, 5, 0, 0, 0, 0, 0, 0, 0},   // a bad date alone is tried as a time
      {"13/25/06", false, 5, 0, 0, 0, 0, 0, 0, 0},
      {"12/31/1969", false, 5, 0, 0, 0, 0, 0, 0, 0},
      // Out of range.
      {"2/30/2006 10:00", false, 2, 0, 0, 0, 0, 0, 0, 0},
      {"12/31/1969 10:00", false, 2, 0, 0, 0, 0, 0, 0, 0},
      {"12/25/69 10:00", false, 2, 0, 0, 0, 0, 0, 0, 0},  // 2069
      {"12/25/2006 24:00", false, 3, 0, 0, 0, 0, 0, 0, 0},
      {"12/25/2006 10:60", false, 3, 0, 0, 0, 0, 0, 0, 0},
      {"25 December", false, 3, 0, 0, 0, 0, 0, 0, 0},    // read as hour 25
      // The 2038 limit: no day from 19 January on, no time past 03:14:07.
      {"1/19/2038 00:00", false, 2, 0, 0, 0, 0, 0, 0, 0},
      {"2/1/2038 1:00", false, 2, 0, 0, 0, 0, 0, 0, 0},
      {"1/18/2038 3:14:08 AM", false, 4, 0, 0, 0, 0, 0, 0, 0},
      {"1/10/2038 10:00", false, 4, 0, 0, 0, 0, 0, 0, 0},
  };
  const tm today = Today();
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    CGNDateTime value(1141567629L);
    unsigned char flag = 7;
    EXPECT_EQ(value.parseDateTime(c.text, &flag, 1), c.ok);
    EXPECT_EQ(value.GetDateTimeRangeStatus(), c.status);
    if (!c.ok) {
      EXPECT_EQ(value.GetSecsFrom70(), 1141567629L);  // unchanged
      continue;
    }
    EXPECT_EQ(flag, c.flag);
    tm t;
    value.ToTM(&t);
    EXPECT_EQ(t.tm_year + 1900, c.year == kToday ? today.tm_year + 1900 : c.year);
    EXPECT_EQ(t.tm_mon, c.year == kToday ? today.tm_mon : c.month);
    EXPECT_EQ(t.tm_mday, c.year == kToday ? today.tm_mday : c.day);
    EXPECT_EQ(t.tm_hour, c.hour);
    EXPECT_EQ(t.tm_min, c.minute);
    EXPECT_EQ(t.tm_sec, c.second);
    tm check = t;
    check.tm_isdst = -1;
    EXPECT_EQ(value.GetSecsFrom70(), CGNDateTime::MkTimeTS(&check));
  }

  // A text too long for a date is read as a time; blanks after it are fine.
  CGNDateTime value;
  EXPECT_TRUE(value.parseDateTime(longTime.c_str(), nullptr, 1));
  EXPECT_EQ(value.GetHour(), 10);
  EXPECT_FALSE(value.parseDateTime(("1/1/06 " + longTime).c_str(), nullptr, 1));
  EXPECT_EQ(value.GetDateTimeRangeStatus(), 5);
  CGNDateTime dateOnly;
  CGNString rest;
  EXPECT_FALSE(dateOnly.parseDate(("1/1/06 " + longTime).c_str(), rest));
  EXPECT_EQ(dateOnly.GetDateTimeRangeStatus(), 4);
}

TEST_F(DateTimeParse, TheValueAfterAParse) {
  CGNDateTime value;
  ASSERT_TRUE(value.FromString("1/18/2038 3:14:07 AM"));
  EXPECT_EQ(value.GetSecsFrom70(), CGNDateTime::kMaxSeconds - 86400L);
  CGNString text;
  value.GetDisplayBuffer(text);
  EXPECT_STREQ(text, "1/18/38 3:14:07 AM");
  ASSERT_TRUE(value.parseDateTime("3/5/06 2:07:09 PM", nullptr, 2));
  EXPECT_EQ(value.GetSecsFrom70(), 1141567629L);
  value.GetDisplayBuffer(text);
  EXPECT_STREQ(text, "Sunday, March 05, 2006 2:07:09 PM");
  // 12/25 takes this year.
  ASSERT_TRUE(value.FromString("12/25"));
  tm t;
  value.ToTM(&t);
  EXPECT_EQ(t.tm_year, Today().tm_year);
  EXPECT_EQ(t.tm_mon, 11);
  EXPECT_EQ(t.tm_mday, 25);
}

TEST_F(DateTimeParse, MatchingTheLocaleFormats) {
  static const struct {
    const char *format, *text;
    bool ok;
    const char *rest;
  } kCases[] = {
      {"M/d/yy", "12/25/06", true, ""},
      {"M/d/yy", "12/25/06 10:30", true, " 10:30"},
      {"M/d/yy", "12/25", true, ""},
      {"M/d/yy", " 12 / 25 / 06x", true, "x"},
      {"M/d/yy", "12-25-06", false, ""},
      {"M/d/yy", "12/25/2006", false, ""},
      {"M/d/yy", "13/25/06", false, ""},
      {"M/d/yy", "12/32/06", false, ""},
      {"M/d/yy", "123/1/06", false, ""},
      {"M/d/", "12/25/", true, ""},
      {"M/d/y", "12/25/", true, ""},
      {"dddd, MMMM dd, yyyy", "Monday, December 25, 2006", true, ""},
      {"dddd, MMMM dd, yyyy", "Monday December 25 2006 x", true, " x"},
      {"dddd, MMMM dd, yyyy", "monday, december 25, 2006", false, ""},
      {"ddd MMM d yyyy", "Mon Dec 25 2006", true, ""},
      {"d 'de' MMMM 'de' yyyy", "25 de December de 2006", true, ""},
      {"d 'de' MMMM 'de' yyyy", "25 December 2006", false, ""},
      {"MMMMM d yy", "December 25 06", false, ""},
      {"M/d/yyy", "12/25/006", false, ""},
      {"M/d g", "12/25", false, ""},
      {"yyyy/M", "2006/12", false, ""},    // no day
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.format << " <- " << c.text);
    CGNDateTime value;
    CGNString rest("sentinel");
    EXPECT_EQ(value.GetDateFromStringUsingFormat(c.text, rest, c.format), c.ok);
    if (c.ok) {
      EXPECT_STREQ(rest, c.rest);
    }
  }
  CGNDateTime value;
  CGNString rest;
  EXPECT_FALSE(value.GetShortDateFromString("13/25/06", rest));
  EXPECT_EQ(value.GetDateTimeRangeStatus(), 2);
  EXPECT_TRUE(value.GetDateFromString("Monday, December 25, 2006 10:30", rest));
  EXPECT_STREQ(rest, " 10:30");
  EXPECT_TRUE(value.GetDateFromString("12/25/06 10:30", rest));
  EXPECT_STREQ(rest, " 10:30");
}

TEST_F(DateTimeParse, StrictTimes) {
  static const struct {
    const char *text;
    bool ok;
    long status;  // 0: not looked at
    const char *rest;
  } kCases[] = {
      {"1:05:09 PM", true, 0, ""},
      {"12:15 AM", true, 0, ""},
      {"23:59:59", true, 0, ""},
      {"7 ", true, 0, ""},
      {"13:00 PM", false, 3, "13:00 PM"},
      {"24:00", false, 3, "24:00"},
      {"10:60", false, 3, "10:60"},
      {"10:30:15:20", false, 0, nullptr},  // a fourth number
      {"123:00", false, 0, nullptr},
      {"10:", false, 0, nullptr},
      {"PM 10:30", false, 0, nullptr},     // this locale puts markers after the time
      {"10:30 PM x", false, 0, nullptr},
      {"10h30", false, 0, nullptr},
      {"", false, 0, nullptr},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    CGNDateTime value;
    CGNString rest("sentinel");
    EXPECT_EQ(value.GetTimeFromString(c.text, rest), c.ok);
    if (c.status) {
      EXPECT_EQ(value.GetDateTimeRangeStatus(), c.status);
    }
    if (c.rest) {
      EXPECT_STREQ(rest, c.rest);
    }
  }
}

// A process-wide locale with the Japanese era calendar and two eras under
// plain names, in place of the pinned one for the length of a test.
class EraLocale : public CLCGlobalLocale {
 public:
  EraLocale() {
    InitDefault();
    Customize("h:mm:ss tt", "ggyy/M/d", "gg yyyy/MM/dd", 2, "", 0, 0, ".", "-", ",", "");
    m_eras[0].Set("H", 1989, 0);
    m_eras[1].Set("S", 1926, 63);
    m_langName = kLangNameJapanese;  // the year, month and day markers
    m_eras[2].Set("", 0, 0);
    SetCalendarType(3);
  }
};

TEST_F(DateTimeParse, JapaneseEraCalendar) {
  CLCGlobalLocale *pinned = CLCGlobalLocale::m_pInstance;
  EraLocale eras;
  CLCGlobalLocale::m_pInstance = &eras;
  static const struct {
    const char *text;
    bool ok;
    int year, month, day;
    const char *display;
  } kCases[] = {
      {"H18/12/25", true, 2006, 11, 25, "18/12/25 12:00:00 AM"},
      {"S50/12/25", true, 1975, 11, 25, "50/12/25 12:00:00 AM"},
      {"H 0018/12/25", true, 2006, 11, 25, "18/12/25 12:00:00 AM"},
      {"S 0014/1/1", false, 0, 0, 0, nullptr},   // 1939: before the first second
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    CGNDateTime value;
    EXPECT_EQ(value.parseDateTime(c.text, nullptr, 1), c.ok);
    if (!c.ok) continue;
    tm t;
    value.ToTM(&t);
    EXPECT_EQ(t.tm_year + 1900, c.year);
    EXPECT_EQ(t.tm_mon, c.month);
    EXPECT_EQ(t.tm_mday, c.day);
    CGNString text;
    value.GetDisplayBuffer(text);
    EXPECT_STREQ(text, c.display);
  }
  // Dates written with the markers, with or without an era name.
  CGNString y, m, d;
  eras.YearChar(y);
  eras.MonthChar(m);
  eras.DayChar(d);
  const std::string marked = std::string("12") + static_cast<const char *>(m) + "25" +
                             static_cast<const char *>(d) + " 10:30";
  for (const std::string year : {"2006", "H 18"}) {
    const CGNString typed((year + static_cast<const char *>(y) + marked).c_str());
    SCOPED_TRACE(year);
    CGNDateTime value;
    CGNString rest;
    ASSERT_TRUE(value.parseKanjiDate(typed, rest));
    EXPECT_STREQ(rest, " 10:30");
    EXPECT_TRUE(value.parseDateTime(typed, nullptr, 1));
    tm t;
    value.ToTM(&t);
    EXPECT_EQ(t.tm_year, 106);
    EXPECT_EQ(t.tm_mon, 11);
    EXPECT_EQ(t.tm_mday, 25);
    EXPECT_EQ(t.tm_hour, 10);
  }
  CGNDateTime value(1141567629L);  // 5 March 2006
  CGNString text;
  EXPECT_TRUE(value.Year4Digit(text));
  EXPECT_STREQ(text, "18");
  EXPECT_TRUE(value.Emperor(text));
  EXPECT_STREQ(text, "H");
  EXPECT_TRUE(value.FormatDateForDisplay(2));  // the long format: the era name shows nothing
  value.GetDisplayBuffer(text);
  EXPECT_STREQ(text, "18/03/05");
  CLCGlobalLocale::m_pInstance = pinned;
}

}  // namespace gndttmparsetest
