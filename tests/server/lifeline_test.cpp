// The test server's start and stop from a Windows test: they must leave
// every handle of the test process that is not theirs alone, whatever the
// stack held before (a stray close of one of them fails a later test far
// from the cause).
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include "../server/test_server.h"

namespace lifelinetest {

// Fills the stack below the caller with h, so that a field left unset by a
// callee further down reads as that handle.
__attribute__((noinline)) void PaintStack(HANDLE h)
{
  volatile HANDLE area[16384];
  for (auto &slot : area) slot = h;
}

TEST(LifelineTest, StartAndStopLeaveOtherHandlesOpen)
{
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(event, nullptr);
  for (int round = 0; round < 3; round++) {
    SCOPED_TRACE(round);
    PaintStack(event);
    {
      TestServer server;
      ASSERT_TRUE(server.Start(11, "")) << server.error();
    }
    ASSERT_EQ(WaitForSingleObject(event, 0), DWORD(WAIT_TIMEOUT)) << "error " << GetLastError();
  }
  CloseHandle(event);
}

// A server that cannot start says why at once: the wait for its readiness
// ends with its own message, not after the long bound a large fixture needs.
TEST(LifelineTest, AServerThatStopsBeforeItIsReadyFailsTheStartAtOnce)
{
  TestServer server;
  const DWORD started = GetTickCount();
  EXPECT_FALSE(server.StartWithState(11, "no such fixture line\n"));
  EXPECT_LT(GetTickCount() - started, 30000u);
  EXPECT_NE(std::string::npos, server.error().find("stopped before it was ready: zqtestserver: ")) << server.error();
}

}  // namespace lifelinetest
