// Performance logs: the timing line in the performance file, and the scope
// timer that adds a scope's milliseconds to a counter once however nested.
#include <gtest/gtest.h>
#include <windows.h>

#include <regex>
#include <string>
#include <vector>

#include "gnperf.h"
#include "mbfiles.h"

namespace gnperftest {

struct Event {
  bool withTime;
  int code;
};
std::vector<Event> g_events;
void Record(void* time, int code) { g_events.push_back({time != nullptr, code}); }

struct CummPerfTest : ::testing::Test {
  void SetUp() override {
    g_events.clear();
    OSSetPerf(1);
    CGNCummPerf::SetPerfCallBack(Record);
  }
  void TearDown() override {
    OSSetPerf(0);
    CGNCummPerf::SetPerfCallBack(nullptr);
  }
};

// The tick clock advances in steps of up to 16 ms, so a scope's count lies
// between the sleep less two steps and the ticks seen around the scope.
TEST_F(CummPerfTest, AddsTheScopesMillisecondsToTheCounter) {
  long counter = 500;
  const DWORD before = GetTickCount();
  {
    CGNCummPerf timer(&counter);
    EXPECT_EQ(-1, counter) << "running";
    Sleep(100);
  }
  const long around = static_cast<long>(GetTickCount() - before);
  EXPECT_GE(counter, 500 + 100 - 32);
  EXPECT_LE(counter, 500 + around);
  ASSERT_EQ(2u, g_events.size());
  EXPECT_TRUE(g_events[0].withTime);
  EXPECT_EQ(55, g_events[0].code);
  EXPECT_TRUE(g_events[1].withTime);
  EXPECT_EQ(66, g_events[1].code);
}

TEST_F(CummPerfTest, NestedScopesOnOneCounterCountTheOutermostOnce) {
  long counter = 0;
  const DWORD before = GetTickCount();
  {
    CGNCummPerf outer(&counter);
    Sleep(50);
    {
      CGNCummPerf inner(&counter);
      Sleep(50);
    }
    EXPECT_EQ(-1, counter) << "the inner scope added nothing by itself";
  }
  const long around = static_cast<long>(GetTickCount() - before);
  EXPECT_GE(counter, 100 - 32);
  EXPECT_LE(counter, around);
  const int codes[] = {55, 55, 66, 66};
  const bool times[] = {true, false, false, true};
  ASSERT_EQ(4u, g_events.size());
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(codes[i], g_events[i].code);
    EXPECT_EQ(times[i], g_events[i].withTime);
  }
}

TEST_F(CummPerfTest, NullCounterAndMeasuringOffTimeNothing) {
  { CGNCummPerf timer(nullptr); }
  EXPECT_TRUE(g_events.empty());
  OSSetPerf(0);
  long counter = 500;
  {
    CGNCummPerf timer(&counter);
    Sleep(20);
  }
  EXPECT_EQ(500, counter);
}

struct PerfFileTest : ::testing::Test {
  void SetUp() override { path = TempPath(); }
  void TearDown() override {
    CGNPerf::CloseFile();
    OSTime::EnableLog(0);
    DeleteFileA(path.c_str());
  }
  std::string path;
};

TEST_F(PerfFileTest, TimingLinesGoToTheOpenFileOnly) {
  ASSERT_EQ(0, OSTime::LogEnabled());
  ASSERT_TRUE(CGNPerf::OpenFile(path.c_str()));
  EXPECT_EQ(1, OSTime::LogEnabled());
  { CGNPerf perf("open form"); }
  { CGNPerf perf(CGNString("search")); }
  { CGNPerf perf; }
  CGNPerf::CloseFile();
  EXPECT_EQ(1, OSTime::LogEnabled());
  { CGNPerf perf("after close"); }
  const std::string text = Read(path);
  EXPECT_TRUE(std::regex_match(
      text, std::regex("open form : time \\d+ : elapsed ms \\d+\r\nsearch : time \\d+ : elapsed ms \\d+\r\n"
                       "time \\d+ : elapsed ms \\d+\r\n")))
      << text;

  EXPECT_FALSE(CGNPerf::OpenFile("Z:\\no\\such\\folder\\perf.log"));
  EXPECT_TRUE(CGNPerf::ChangeFile(path.c_str()));
  EXPECT_EQ("", Read(path)) << "opened empty";
}

}  // namespace gnperftest
