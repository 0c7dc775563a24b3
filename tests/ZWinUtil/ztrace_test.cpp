// The profile trace: numbered entries and the timestamp in the application's
// profile, only while the switch is on; a run clears the previous run's
// entries; method traces write enter and exit.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ztrace.h"
#include "zwutltest.h"

namespace ztracetest {

std::string Profile(const CWinApp& app, const char* key) {
  char buf[512] = "<missing>";
  GetPrivateProfileStringA("Debug", key, "<missing>", buf, sizeof buf, app.m_strProfileName);
  return buf;
}

TEST(ZTrace, NothingIsWrittenWhileTheSwitchIsOff) {
  zwutltest::TestApp app;
  ZTrace trace;
  WritePrivateProfileStringA("Debug", "1", "old", app.m_strProfileName);
  EXPECT_EQ(0, trace.Trace("entry", 1));
  WritePrivateProfileStringA("Debug", "Trace", "0", app.m_strProfileName);
  EXPECT_EQ(0, trace.Trace(7, 1));
  EXPECT_EQ("old", Profile(app, "1"));
  EXPECT_EQ("<missing>", Profile(app, "Timestamp1"));
}

TEST(ZTrace, EntriesAreNumberedAndARunClearsThePreviousOne) {
  zwutltest::TestApp app;
  WritePrivateProfileStringA("Debug", "Trace", "1", app.m_strProfileName);
  {
    ZTrace first;
    for (int i = 0; i < 10; ++i) EXPECT_NE(0, first.Trace(i, 1));
  }
  EXPECT_EQ("9", Profile(app, "10"));
  ZTrace second;
  EXPECT_NE(0, second.Trace("a", 1));
  EXPECT_NE(0, second.Trace(42, 0x10));  // any common bit counts
  EXPECT_NE(0, second.Trace("c", 1));
  EXPECT_EQ(0, second.Trace(nullptr, 1));
  EXPECT_EQ("a", Profile(app, "1"));
  EXPECT_EQ("42", Profile(app, "2"));
  EXPECT_EQ("c", Profile(app, "3"));
  for (const char* gone : {"4", "5", "10"}) EXPECT_EQ("<missing>", Profile(app, gone)) << gone;
  EXPECT_NE("<missing>", Profile(app, "Timestamp1"));
}

// A traced text is outside input (server texts, names): its line breaks
// cannot start lines of other keys or sections in the profile.
TEST(ZTrace, ATextWithLineBreaksStaysOneEntry) {
  zwutltest::TestApp app;
  WritePrivateProfileStringA("Debug", "Trace", "1", app.m_strProfileName);
  ZTrace trace;
  EXPECT_NE(0, trace.Trace("a\nTrace=0\r\n[Other]\nk=v", 1));
  EXPECT_NE(0, trace.Trace("next", 1));
  EXPECT_EQ("a Trace=0  [Other] k=v", Profile(app, "1"));
  EXPECT_EQ("next", Profile(app, "2"));
  EXPECT_EQ("1", Profile(app, "Trace"));
  char other[16] = "";
  GetPrivateProfileStringA("Other", "k", "<missing>", other, sizeof other, app.m_strProfileName);
  EXPECT_STREQ("<missing>", other);
}

TEST(ZTrace, LevelIsReadAtTheTimestamp) {
  zwutltest::TestApp app;
  WritePrivateProfileStringA("Debug", "Trace", "1", app.m_strProfileName);
  WritePrivateProfileStringA("Debug", "Level", "2", app.m_strProfileName);
  ZTrace trace;
  EXPECT_NE(0, trace.Trace("first", 1));  // level still the constructor's
  EXPECT_EQ(2u, trace.GetLevel());
  EXPECT_EQ(0, trace.Trace("second", 1));
  EXPECT_NE(0, trace.Trace("third", 2));
  EXPECT_EQ("third", Profile(app, "2"));
}

TEST(ZTrace, ThreadsNeverShareANumber) {
  zwutltest::TestApp app;
  WritePrivateProfileStringA("Debug", "Trace", "1", app.m_strProfileName);
  ZTrace trace;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&trace, t] {
      for (int i = 0; i < 10; ++i) trace.Trace(t * 100 + i, 1);
    });
  for (auto& th : threads) th.join();
  for (int n = 1; n <= 40; ++n) EXPECT_NE("<missing>", Profile(app, std::to_string(n).c_str())) << n;
  EXPECT_EQ("<missing>", Profile(app, "41"));
}

TEST(ZMethodTrace, EnterAndExitThroughTheGlobalTrace) {
  zwutltest::TestApp app;
  WritePrivateProfileStringA("Debug", "Trace", "1", app.m_strProfileName);
  ZGlobalTrace().Clear();
  { ZMethodTrace m("ZUtils", "ZHexToInt", kZMethodTraceMask); }
  EXPECT_EQ("ZUtils:ZHexToInt:Enter", Profile(app, "1"));
  EXPECT_EQ("ZUtils:ZHexToInt:Exit", Profile(app, "2"));
}

}  // namespace ztracetest
