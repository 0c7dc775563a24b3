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

}  // namespace lifelinetest
