// CGNDateTime: the signed 32-bit range of seconds in local time, the
// guarded conversions and the component texts, in the US Eastern zone.
#include <cstdlib>
#include <ctime>

#include <thread>

#include <gtest/gtest.h>

#include "gndttm.h"
#include "gnlclst.h"

namespace gndttmtest {

class DateTime : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    _putenv("TZ=EST5EDT");
    _tzset();
  }
};

TEST_F(DateTime, TheRangeInLocalTime) {
  EXPECT_EQ(CGNDateTime::MinYear(), 69);  // west of UTC
  int h = -1, m = -1, s = -1;
  CGNDateTime::MaxTime(&h, &m, &s);
  EXPECT_EQ(h, 22);  // 19 January 2038 03:14:07 UTC
  EXPECT_EQ(m, 14);
  EXPECT_EQ(s, 7);
  static const struct {
    int year, month, day;
    bool valid;
  } kCases[] = {
      {69, 11, 31, true}, {69, 11, 30, false}, {70, 0, 1, true},
      {138, 0, 18, true}, {138, 0, 19, false}, {106, 11, 25, true},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_EQ(CGNDateTime::IsValidDate(c.year, c.month, c.day), c.valid);
  }
}

TEST_F(DateTime, ConversionsKeepTheThirtyTwoBitRange) {
  tm last, negative;
  CGNDateTime::LocalTimeTS(CGNDateTime::kMaxSeconds, &last);
  CGNDateTime::LocalTimeTS(-1, &negative);
  EXPECT_EQ(mktime(&last), mktime(&negative));

  tm t = {};
  t.tm_year = 138;
  t.tm_mday = 18;
  t.tm_hour = 22;
  t.tm_min = 14;
  t.tm_sec = 7;
  t.tm_isdst = -1;
  EXPECT_EQ(CGNDateTime::MkTimeTS(&t), CGNDateTime::kMaxSeconds);
  t.tm_sec = 8;
  EXPECT_EQ(CGNDateTime::MkTimeTS(&t), -1);
  t.tm_year = 200;
  EXPECT_EQ(CGNDateTime::MkTimeTS(&t), -1);

  EXPECT_TRUE(CGNDateTime::ModuleInit());
  EXPECT_TRUE(CGNDateTime::ModuleInit());
  long now = 0;
  EXPECT_EQ(CGNDateTime::TimeTS(&now), now);
  EXPECT_GT(now, 1700000000L);
  long midnight = CGNDateTime::GetLocalMidnightToday();
  tm local;
  CGNDateTime::LocalTimeTS(midnight, &local);
  EXPECT_EQ(local.tm_hour, 0);
  EXPECT_EQ(local.tm_min, 0);
  EXPECT_LE(CGNDateTime::Now() - midnight, 86400 + 3600);
}

// A thread that names its zone converts in it; a thread that names none
// converts in whatever zone the process last held, until TimeTS brings back
// the zone of the process's start.
TEST_F(DateTime, ConversionsInTheThreadsZone) {
  ASSERT_TRUE(CGNDateTime::ModuleInit());
  tm local = {};
  CGNDateTime::LocalTimeTS(0, &local);
  EXPECT_EQ(local.tm_hour, 19);
  int threadHour = -1;
  std::thread paris([&threadHour] {
    static char zone[] = "CET-1CEST";
    ASSERT_TRUE(CGNLclSt::Instance()->Init(4));
    ASSERT_GE(CGNLclSt::Instance()->SetLocalVariable("timezone", zone), 0);
    tm t = {};
    CGNDateTime::LocalTimeTS(0, &t);
    threadHour = t.tm_hour;
  });
  paris.join();
  EXPECT_EQ(threadHour, 1);
  CGNDateTime::LocalTimeTS(0, &local);
  EXPECT_EQ(local.tm_hour, 1);
  CGNDateTime::TimeTS();
  CGNDateTime::LocalTimeTS(0, &local);
  EXPECT_EQ(local.tm_hour, 19);
}

TEST_F(DateTime, VerifyDateTime) {
  static const struct {
    int year, month, day, hour, minute, second;
    bool valid;
    long status;
  } kCases[] = {
      {106, 11, 25, 10, 30, 0, true, 1},
      {106, 11, 25, 24, 0, 0, false, 3},
      {106, 11, 25, 10, 60, 0, false, 3},
      {106, 11, 25, 10, 0, -1, false, 3},
      {138, 0, 18, 22, 14, 7, true, 1},   // the last second, in local time
      {138, 0, 18, 22, 14, 8, false, 4},
      {138, 5, 1, 23, 0, 0, false, 4},    // past the last second's clock, any day
      {138, 0, 19, 0, 0, 0, false, 2},
      {138, 1, 1, 0, 0, 0, false, 2},
      {139, 0, 1, 0, 0, 0, false, 2},
      {68, 0, 1, 0, 0, 0, false, 2},
      {106, 12, 1, 0, 0, 0, false, 2},
      {106, 0, 0, 0, 0, 0, false, 2},
      {106, 1, 30, 0, 0, 0, false, 2},    // 30 February
      {106, 3, 2, 2, 30, 0, false, 2},    // skipped at the change to summer time
      {106, 3, 2, 3, 30, 0, true, 1},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour
                                    << ":" << c.minute << ":" << c.second);
    CGNDateTime value;
    tm t = {};
    t.tm_year = c.year;
    t.tm_mon = c.month;
    t.tm_mday = c.day;
    t.tm_hour = c.hour;
    t.tm_min = c.minute;
    t.tm_sec = c.second;
    EXPECT_EQ(value.VerifyDateTime(&t), c.valid);
    EXPECT_EQ(value.GetDateTimeRangeStatus(), c.status);
  }
}

TEST_F(DateTime, ValueAndComponents) {
  CGNDateTime empty;
  EXPECT_TRUE(empty.IsEmpty());
  CGNDateTime zero(0L);
  EXPECT_FALSE(zero.IsEmpty());  // 31 December 1969 19:00 here

  CGNDateTime noon(1136480400L);  // 5 January 2006 12:00 EST
  CGNDateTime midnight(1136437200L);  // 5 January 2006 00:00 EST
  CGNDateTime afternoon(1136488029L);  // 5 January 2006 14:07:09 EST
  static const struct {
    const CGNDateTime *value;
    bool (CGNDateTime::*component)(CGNString &) const;
    const char *text;
  } kCases[] = {
      {&noon, &CGNDateTime::Hour12, "12"},          {&midnight, &CGNDateTime::Hour12, "12"},
      {&midnight, &CGNDateTime::Hour24LZ, "00"},    {&afternoon, &CGNDateTime::Hour12LZ, "02"},
      {&afternoon, &CGNDateTime::Hour24, "14"},     {&afternoon, &CGNDateTime::MinuteLZ, "07"},
      {&afternoon, &CGNDateTime::Second, "9"},      {&afternoon, &CGNDateTime::MonthNum, "1"},
      {&afternoon, &CGNDateTime::MonthNumLZ, "01"}, {&afternoon, &CGNDateTime::DayNumLZ, "05"},
      {&afternoon, &CGNDateTime::WeekDayNum, "5"},  // Thursday
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    CGNString text("sentinel");
    EXPECT_TRUE((c.value->*c.component)(text));
    EXPECT_STREQ(text, c.text);
  }
  EXPECT_EQ(afternoon.GetSecsFrom70(), 1136488029L);
  tm t;
  afternoon.ToTM(&t);
  EXPECT_EQ(t.tm_year, 106);
  EXPECT_EQ(t.tm_hour, 14);
  afternoon.Empty();
  EXPECT_TRUE(afternoon.IsEmpty());
}

}  // namespace gndttmtest
