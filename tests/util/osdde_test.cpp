#include "osdde.h"

#include <gtest/gtest.h>

#include <string>


namespace osddetest {

HDDEDATA CALLBACK ClientCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
  return nullptr;
}

std::string HelperPath() {
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string path(exe);
  return path.substr(0, path.find_last_of('\\') + 1) + "zcmnhelper.exe";
}

class DdeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    long instance = 0;
    ASSERT_EQ(OSDDEInit(APPCMD_CLIENTONLY, ClientCallback, CGNString(""), instance), 1);
    ASSERT_NE(instance, 0);
  }
  static void TearDownTestSuite() {
    EXPECT_EQ(OSDDEUnInit(), 1);
    EXPECT_EQ(OSDDEUnInit(), 0);  // the instance is gone: the second end fails
  }
  static void Quit() {
    CGNString result;
    OSDDESend("ZQTESTDDE", "T", "", OS_DDE_EXECUTE, "", "[quit]", 0, 5, result);
  }
};

TEST_F(DdeTest, UnknownActionAndMissingServer) {
  CGNString result("x");
  EXPECT_EQ(OSDDESend("ZQTESTDDE", "T", "i", 4, "", "", 0, 5, result), 0);
  EXPECT_STREQ(result, "DDE unrecognized xaction type");
  EXPECT_EQ(OSDDESend("ZQNOSUCHSERVICE", "T", "", OS_DDE_EXECUTE, "", "", 0, 5, result), 0);
  EXPECT_EQ(std::string(result).rfind("DDE connect failed (", 0), 0u) << result;
  EXPECT_NE(std::string(result).find("\r\nService is ZQNOSUCHSERVICE\r\nTopic is T\r\n"
                                     "Item is <no value>\r\nCommand is <no value>\r\nPath is "),
            std::string::npos)
      << result;
}

// The server is not running: the client starts it through the path given and
// talks to it as soon as it answers.
TEST_F(DdeTest, StartsServerThenExecutesPokesAndRequests) {
  const CGNString helper(HelperPath().c_str());
  CGNString result;
  ASSERT_EQ(OSDDESend("ZQTESTDDE", "T", "", OS_DDE_EXECUTE, helper, "[Run(1)]", 10, 5, result), 1)
      << result;
  EXPECT_STREQ(result, "");
  EXPECT_EQ(OSDDESend("ZQTESTDDE", "T", "last", OS_DDE_REQUEST, "", "", 0, 5, result), 1);
  EXPECT_STREQ(result, "execute:[Run(1)]");
  EXPECT_EQ(OSDDESend("ZQTESTDDE", "T", "F1", OS_DDE_POKE, "", "42", 0, 5, result), 1);
  EXPECT_EQ(OSDDESend("ZQTESTDDE", "T", "last", OS_DDE_REQUEST, "", "", 0, 5, result), 1);
  EXPECT_STREQ(result, "poke:F1=42");
  EXPECT_EQ(OSDDESend("ZQTESTDDE", "T", "abc", OS_DDE_REQUEST, "", "", 0, 5, result), 1);
  EXPECT_STREQ(result, "reply:abc");
  Quit();
}

// A started program that never offers the service: the wait is bounded.
TEST_F(DdeTest, StartWaitIsBounded) {
  CGNString result;
  const DWORD start = GetTickCount();
  EXPECT_EQ(OSDDESend("ZQNEVER", "T", "", OS_DDE_EXECUTE, CGNString(HelperPath().c_str()), "x", 2, 5,
                      result),
            0);
  const DWORD elapsed = GetTickCount() - start;
  // The wait is counted on the seconds clock, so 2 s can end after 1 s.
  EXPECT_GE(elapsed, 900u);
  // Bounded by the start wait plus one last connect attempt, which a loaded
  // machine can make slow.
  EXPECT_LT(elapsed, 20000u);
  EXPECT_EQ(std::string(result).rfind("DDE connect failed (", 0), 0u) << result;
  Quit();  // the helper started above serves ZQTESTDDE
}

}  // namespace osddetest
