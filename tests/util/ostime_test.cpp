// Time readings and differences, the tick clock, the elapsed-time logger's
// line, UTC to local time under daylight-saving rules, and the TZ switch.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "gnlclst.h"
#include "osthread.h"
#include "ostime.h"

namespace ostimetest {

TEST(OSTimeClock, MsTimeDiffTruncatesTowardZero) {
  static const struct {
    long s0, us0, s1, us1, ms;
  } kCases[] = {
      {36000, 250000, 36001, 100000, 850},  // 10:00:00.250 to 10:00:01.100
      {100, 0, 100, 1999, 1},
      {100, 1999, 100, 0, -1},
      {100, 500000, 98, 0, -2500},
      {0, 0, 0, 999, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.s0 << "." << c.us0 << " -> " << c.s1 << "." << c.us1);
    EXPECT_EQ(c.ms, OSGetMsTimeDiff(c.s0, c.us0, c.s1, c.us1));
  }
}

TEST(OSTimeClock, ReadingIsTheLocalWallClockAsMktimeGivesIt) {
  long s = -1, us = -1;
  OSGetTime(s, us);
  EXPECT_LE(std::labs(s - static_cast<long>(time(nullptr))), 2);
  EXPECT_GE(us, 0);
  EXPECT_LT(us, 1000000);
  EXPECT_EQ(0, us % 1000);
  const long elapsed = OSGetMsTimeDiff(s, us);
  EXPECT_GE(elapsed, 0);
  EXPECT_LT(elapsed, 2000);
}

TEST(OSTimeClock, PerfTimeReadsOnlyWhileMeasuringIsOn) {
  ASSERT_EQ(0, OSGetPerf());
  long s = 1234, us = 5678;
  OSPerfTime(s, us);
  EXPECT_EQ(1234, s);
  EXPECT_EQ(5678, us);

  OSSetPerf(1);
  EXPECT_EQ(1, OSGetPerf());
  long s0 = 0, us0 = 0, s1 = 0, us1 = 0;
  const DWORD before = GetTickCount();
  OSPerfTime(s0, us0);
  Sleep(1500);
  OSPerfTime(s1, us1);
  const long around = static_cast<long>(GetTickCount() - before);
  OSSetPerf(0);
  EXPECT_EQ(0, us0 % 1000);
  // The tick clock advances in steps of up to 16 ms.
  EXPECT_GE(OSGetMsTimeDiff(s0, us0, s1, us1), 1500 - 32);
  EXPECT_LE(OSGetMsTimeDiff(s0, us0, s1, us1), around);
}

std::vector<std::string> g_lines;
void Collect(const char* text) { g_lines.emplace_back(text); }

struct OSTimeLog : ::testing::Test {
  void SetUp() override { g_lines.clear(); }
  void TearDown() override { OSTime::EnableLog(0); }
};

TEST_F(OSTimeLog, NothingWhileLogsAreOff) {
  ASSERT_EQ(0, OSTime::LogEnabled());
  {
    OSTime t("quiet");
    t.SetLogHandler(Collect);
    t.Log();
    t.VaLog("%d", 5);
  }
  EXPECT_TRUE(g_lines.empty());
}

TEST_F(OSTimeLog, LineCarriesMessageSecondsAndElapsedMilliseconds) {
  OSTime::EnableLog(1);
  EXPECT_EQ(1, OSTime::LogEnabled());
  EXPECT_LE(std::labs(OSTime::m_startTime - static_cast<long>(time(nullptr))), 1);
  {
    OSTime t("open form");
    t.SetLogHandler(Collect);
    Sleep(120);
  }
  ASSERT_EQ(1u, g_lines.size());
  std::smatch m;
  ASSERT_TRUE(std::regex_match(g_lines[0], m, std::regex("open form : time (\\d+) : elapsed ms (\\d+)\n")))
      << g_lines[0];
  EXPECT_LE(std::stol(m[1]), 1);
  EXPECT_GE(std::stol(m[2]), 100);
  EXPECT_LT(std::stol(m[2]), 1000);
}

TEST_F(OSTimeLog, LogFormsSetTheMessageAndCopiesOwnTheirOwn) {
  OSTime::EnableLog(1);
  OSTime t;
  t.SetLogHandler(Collect);
  t.Log();
  t.VaLog("step %d of %s", 2, "search");
  t.Log(CGNString("done"));
  t.SetVaTraceMsg("%s", "");  // an empty result keeps the message
  {
    OSTime copy(t);
    OSTime assigned;
    assigned = t;
  }
  t.Reset();
  t.Log();
  ASSERT_EQ(6u, g_lines.size());
  const char* kPrefixes[] = {"time ", "step 2 of search : time ", "done : time ", "done : time ",
                             "done : time ", "time "};
  for (size_t i = 0; i < g_lines.size(); ++i) {
    SCOPED_TRACE(g_lines[i]);
    EXPECT_EQ(0u, g_lines[i].rfind(kPrefixes[i], 0));
  }
}

// Zone rules as the platform gives them: bias in minutes west of UTC, and the
// transitions in local standard time.
TIME_ZONE_INFORMATION Zone(long bias, SYSTEMTIME daylight, SYSTEMTIME standard, long daylightBias) {
  TIME_ZONE_INFORMATION z = {};
  z.Bias = bias;
  z.DaylightDate = daylight;
  z.StandardDate = standard;
  z.DaylightBias = daylightBias;
  return z;
}

SYSTEMTIME Rule(WORD month, WORD week, WORD weekday, WORD hour, WORD year = 0) {
  SYSTEMTIME r = {};
  r.wYear = year;
  r.wMonth = month;
  r.wDay = week;
  r.wDayOfWeek = weekday;
  r.wHour = hour;
  return r;
}

TEST(GetLocalTimeFromUCT, DaylightSavingFollowsTheRealTransitionDays) {
  // Last Sunday of March 02:00 to last Sunday of October 03:00, one hour east.
  const TIME_ZONE_INFORMATION europe = Zone(-60, Rule(3, 5, 0, 2), Rule(10, 5, 0, 3), -60);
  // Second Sunday of March to first Sunday of November, five hours west.
  const TIME_ZONE_INFORMATION america = Zone(300, Rule(3, 2, 0, 2), Rule(11, 1, 0, 2), -60);
  // Southern year: daylight from the first Sunday of October to the first of April.
  const TIME_ZONE_INFORMATION australia = Zone(-600, Rule(10, 1, 0, 2), Rule(4, 1, 0, 3), -60);
  // Fixed dates: daylight from 1 May 00:00 to 1 September 00:00.
  const TIME_ZONE_INFORMATION fixed = Zone(0, Rule(5, 1, 0, 0, 2006), Rule(9, 1, 0, 0, 2006), -30);
  const TIME_ZONE_INFORMATION none = Zone(-330, Rule(0, 0, 0, 0), Rule(0, 0, 0, 0), -60);
  static const struct {
    const char* what;
    const TIME_ZONE_INFORMATION* zone;
    int y, mo, d, h, mi, s;  // local standard time
    int dst;
  } kCases[] = {
      {"31 March 2006 noon", &europe, 2006, 3, 31, 12, 0, 0, 1},
      {"20 March 2006", &europe, 2006, 3, 20, 12, 0, 0, 0},
      {"25 March 2006, the day before the last Sunday", &europe, 2006, 3, 25, 12, 0, 0, 0},
      {"26 March 2006 at the transition", &europe, 2006, 3, 26, 2, 0, 0, 0},
      {"26 March 2006 one second later", &europe, 2006, 3, 26, 2, 0, 1, 1},
      {"27 March 2006, a Monday after the last Sunday", &europe, 2006, 3, 27, 0, 0, 0, 1},
      {"24 March 2007, the day before the last Sunday", &europe, 2007, 3, 24, 12, 0, 0, 0},
      {"July", &europe, 2006, 7, 1, 0, 0, 0, 1},
      {"29 October 2006 after 03:00", &europe, 2006, 10, 29, 3, 0, 1, 0},
      {"28 October 2006", &europe, 2006, 10, 28, 23, 0, 0, 1},
      {"8 March 2007, a Thursday before the second Sunday", &america, 2007, 3, 8, 12, 0, 0, 0},
      {"11 March 2007 03:00", &america, 2007, 3, 11, 3, 0, 0, 1},
      {"7 March 2009, the Saturday before the second Sunday", &america, 2009, 3, 7, 12, 0, 0, 0},
      {"8 March 2009, the second Sunday, after 02:00", &america, 2009, 3, 8, 2, 30, 0, 1},
      {"3 November 2007, the day before", &america, 2007, 11, 3, 12, 0, 0, 1},
      {"4 November 2007 noon", &america, 2007, 11, 4, 12, 0, 0, 0},
      {"January down under", &australia, 2006, 1, 15, 12, 0, 0, 1},
      {"July down under", &australia, 2006, 7, 15, 12, 0, 0, 0},
      {"1 October 2006, the first Sunday, after 02:00", &australia, 2006, 10, 1, 2, 0, 1, 1},
      {"30 April 2006 at 1 May boundary", &fixed, 2006, 4, 30, 23, 59, 59, 0},
      {"1 May 2006 00:00:01", &fixed, 2006, 5, 1, 0, 0, 1, 1},
      {"1 September 2006 00:00:01", &fixed, 2006, 9, 1, 0, 0, 1, 0},
      {"no daylight saving", &none, 2006, 7, 1, 12, 0, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    struct tm local = {};
    local.tm_year = c.y - 1900;
    local.tm_mon = c.mo - 1;
    local.tm_mday = c.d;
    local.tm_hour = c.h;
    local.tm_min = c.mi;
    local.tm_sec = c.s;
    const long utc = static_cast<long>(_mkgmtime(&local)) + c.zone->Bias * 60L;
    struct tm* t = GetLocalTimeFromUCT(&utc, *c.zone);
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(c.dst, t->tm_isdst);
    const long shown = (c.dst ? -c.zone->DaylightBias : 0) * 60L;
    const time_t expected = _mkgmtime(&local) + shown;
    struct tm want = *gmtime(&expected);
    EXPECT_EQ(want.tm_mday, t->tm_mday);
    EXPECT_EQ(want.tm_hour, t->tm_hour);
    EXPECT_EQ(want.tm_min, t->tm_min);
    EXPECT_EQ(want.tm_sec, t->tm_sec);
  }
  const long never = 0;
  EXPECT_NE(nullptr, GetLocalTimeFromUCT(&never));
  EXPECT_EQ(nullptr, GetLocalTimeFromUCT(nullptr));
}

struct OSTimeZoneTest : ::testing::Test {
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    saved = tz != nullptr ? tz : "";
    _putenv("TZ=");
    OSTimeZone::Free();
  }
  void TearDown() override {
    OSTimeZone::Free();
    _putenv(("TZ=" + saved).c_str());
    _tzset();
  }
  std::string saved;
};

TEST_F(OSTimeZoneTest, SetTZSwitchesTheProcessZoneAndKeepsTheSystemOne) {
  _putenv("TZ=EST5EDT");
  OSTimeZone* z = OSTimeZone::GetInstance();
  EXPECT_EQ(z, OSTimeZone::GetInstance());
  EXPECT_STREQ("EST5EDT", z->GetSystemTZ());
  z->SetTZ("PST8PDT");
  EXPECT_STREQ("PST8PDT", z->GetTZ());
  EXPECT_EQ(8 * 3600, _timezone);
  EXPECT_STREQ("EST5EDT", z->GetSystemTZ());
  // Too long for the 128-byte assignment: nothing changes.
  z->SetTZ(std::string(130, 'X').c_str());
  EXPECT_STREQ("PST8PDT", z->GetTZ());
  z->SetTZ(z->GetSystemTZ());
  EXPECT_STREQ("EST5EDT", z->GetTZ());
  EXPECT_EQ(5 * 3600, _timezone);
}

TEST_F(OSTimeZoneTest, FromUnsetTZAndPerThreadZone) {
  OSTimeZone* z = OSTimeZone::GetInstance();
  EXPECT_STREQ("", z->GetSystemTZ());
  z->SetTZ("");
  EXPECT_EQ(nullptr, std::getenv("TZ"));
  z->SetTZ("UTC0");
  EXPECT_STREQ("UTC0", z->GetTZ());
  EXPECT_EQ(0, _timezone);

  static char kZone[] = "JST-9";
  _osthread* t = OSThreadCreate([](void*) -> unsigned {
    CGNLclSt* st = CGNLclSt::Instance();
    OSTimeZone::GetInstance()->SetThreadTZ();  // no variable: nothing changes
    if (std::string(std::getenv("TZ")) != "UTC0") return 1;
    if (!st->Init(4) || st->SetLocalVariable("timezone", kZone) < 0) return 2;
    OSTimeZone::GetInstance()->SetThreadTZ();
    return 0;
  }, nullptr, nullptr);
  OSThreadTerminateWait(t);
  DWORD code = 99;
  GetExitCodeThread(static_cast<HANDLE>(t->handle), &code);
  OSThreadDestroy(t);
  EXPECT_EQ(0u, code);
  EXPECT_STREQ("JST-9", z->GetTZ());
  EXPECT_EQ(-9 * 3600, _timezone);
}

}  // namespace ostimetest
