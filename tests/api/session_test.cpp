// Session start and end through the exported calls: the handle and its
// checks, the environment variables and their ranges, ZQSetServerPort's
// checks.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "apistatus.h"
#include "zqapi.h"

namespace sessiontest {

// Sets (or with null clears) an environment variable for one scope.
class EnvVar {
 public:
  EnvVar(const char *name, const char *value) : name_(name) { SetEnvironmentVariableA(name, value); }
  ~EnvVar() { SetEnvironmentVariableA(name_, nullptr); }

 private:
  const char *name_;
};

TEST(SessionTest, StartAndEndAndStaleHandles) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  ASSERT_NE(control.sessionId, nullptr);
  void *handle = control.sessionId;
  EXPECT_EQ(ZQTermination(&control, &status), 0);
  EXPECT_EQ(control.sessionId, nullptr);

  // The same control record again, a copy with the freed handle, and a
  // handle that never was a session: 3 with 161, nothing touched.
  EXPECT_EQ(ZQTermination(&control, &status), 3);
  EXPECT_TRUE(status.Has(161));
  ZQControlStruct stale{};
  stale.sessionId = handle;
  EXPECT_EQ(ZQTermination(&stale, &status), 3);
  EXPECT_TRUE(status.Has(161));
  int notASession = 0x1a942f50;
  stale.sessionId = &notASession;
  EXPECT_EQ(ZQSetServerPort(&stale, "host", 1, 0, &status), 3);
  EXPECT_TRUE(status.Has(161));

  EXPECT_EQ(ZQInitialization(&control, nullptr), 4);
  EXPECT_EQ(ZQTermination(&control, nullptr), 4);
}

// A call empties the caller's list without freeing the array in it: the
// array is the caller's, and a list never initialised must not be freed.
TEST(SessionTest, StatusListIsEmptiedNotFreed) {
  ZQControlStruct control{};
  int notASession = 0;
  control.sessionId = &notASession;
  ZQStatusStruct held[2] = {};
  held[0].messageNum = 77;
  static const struct {
    const char *what;
    ZQStatusList list;
  } kCases[] = {
      {"array the caller holds", {2, held}},
      {"never initialised", {0xdeadbeef, reinterpret_cast<ZQStatusStruct *>(uintptr_t{0x10})}},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Status status;
    static_cast<ZQStatusList &>(status) = c.list;
    EXPECT_EQ(ZQTermination(&control, &status), 3);
    ASSERT_EQ(status.numItems, 1u);
    EXPECT_EQ(status.items[0].messageNum, 161);
  }
  EXPECT_EQ(held[0].messageNum, 77);
}

TEST(SessionTest, ProgramVariable) {
  static const struct {
    const char *value;
    int result;
  } kCases[] = {
      {"390603", 0}, {"390600", 0}, {"0", 0},        {" +390650", 0}, {"390670", 1},
      {"390679", 1}, {"390695", 1}, {"390618", 1},   {"-1", 1},       {"abc", 0},
      {"", 0},       {"390680", 0}, {"390694x", 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.value);
    EnvVar program("ZQRPC", c.value);
    ZQControlStruct control{};
    Status status;
    EXPECT_EQ(ZQInitialization(&control, &status), c.result);
    EXPECT_EQ(status.Has(68), c.result == 1);
    if (c.result == 1) {
      EXPECT_STREQ(status.items[0].appendedText, c.value);
    }
    EXPECT_NE(control.sessionId, nullptr);
    EXPECT_EQ(ZQTermination(&control, &status), 0);
  }
}

TEST(SessionTest, SetServerPortChecksProgramAndPort) {
  static const struct {
    int port, program, result, message;
    const char *appended;
  } kCases[] = {
      {0, 0, 0, 0, nullptr},           {65535, 390600, 0, 0, nullptr},
      {1, 390619, 0, 0, nullptr},      {1, 390694, 0, 0, nullptr},
      {1, 390670, 2, 8201, "390670"},  {1, 390695, 2, 8201, "390695"},
      {1, 390603, 2, 8201, "390603"},  {1, -5, 2, 8201, "-5"},
      {65536, 0, 2, 8202, "65536"},    {-1, 390600, 2, 8202, "-1"},
  };
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::to_string(c.port) + " " + std::to_string(c.program));
    EXPECT_EQ(ZQSetServerPort(&control, "host", c.port, c.program, &status), c.result);
    if (c.message) {
      ASSERT_EQ(status.numItems, 1u);
      EXPECT_EQ(status.items[0].messageNum, c.message);
      EXPECT_STREQ(status.items[0].appendedText, c.appended);
    } else {
      EXPECT_EQ(status.numItems, 0u);
    }
  }
  EXPECT_EQ(ZQSetServerPort(&control, "host", 1, 0, nullptr), 4);
  EXPECT_EQ(ZQTermination(&control, &status), 0);
}

}  // namespace sessiontest
