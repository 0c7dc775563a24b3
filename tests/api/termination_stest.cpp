// The end of a session while other threads wait for its locks, and the
// response size the environment gives a session.
#include <winsock2.h>

#include <gtest/gtest.h>
#include <zqrpc.h>

#include <atomic>
#include <string>
#include <thread>

#include "zqapi.h"
#include "zqdispatch.h"

namespace {

struct Status : ZQStatusList {
  Status() : ZQStatusList{} {}
  ~Status() { FreeZQStatusList(this, FALSE); }
  bool HasNoSession() const {
    return numItems == 1 && items[0].messageType == ZQRETURN_FATAL &&
           items[0].messageNum == ZQERR_BAD_SESSION;
  }
};

std::atomic<int> g_stubCalls{0};
void *CountingStub(void *, CLIENT *) {
  g_stubCalls++;
  return nullptr;
}

// Polls until the session holds the number of pins (at most five seconds).
bool WaitForPins(ApiSession *session, int count) {
  for (int i = 0; i < 5000; i++) {
    if (*static_cast<volatile int32_t *>(&session->pins) == count) return true;
    Sleep(1);
  }
  return false;
}

// Polls until another thread holds the lock.
bool WaitUntilHeld(std::mutex &lock) {
  for (int i = 0; i < 5000; i++) {
    if (!lock.try_lock()) return true;
    lock.unlock();
    Sleep(1);
  }
  return false;
}

TEST(TerminationTest, CallWaitingForTheCallLockFindsTheSessionGone) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  strcpy(control.server, "127.0.0.1");
  auto *session = static_cast<ApiSession *>(control.sessionId);

  // A call in progress holds the lock; another thread queues behind it.
  session->callLock.lock();
  Status waiterStatus;
  bool replied = true;
  g_stubCalls = 0;
  std::thread waiter([&] {
    ZQControlStruct copy = control;
    void *reply = nullptr;
    replied = DispatchCall(&copy, CountingStub, {}, 1, ZQERR_TIMEOUT_READ, kFastClass, nullptr,
                           &reply, &waiterStatus);
  });
  ASSERT_TRUE(WaitForPins(session, 1));
  // What termination does once it holds the lock.
  RetireSession(session);
  session->callLock.unlock();
  WaitForSessionPins(session);
  waiter.join();
  EXPECT_FALSE(replied);
  EXPECT_TRUE(waiterStatus.HasNoSession());
  EXPECT_EQ(g_stubCalls, 0);

  rpc_context_destroy(static_cast<RPC_CONTEXT *>(session->rpcContext));
  rpc_context_set_current(nullptr);
  DeleteApiSession(session);
}

TEST(TerminationTest, SecondTerminationWaitingForTheLocksGets161) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  auto *session = static_cast<ApiSession *>(control.sessionId);
  ZQControlStruct copy = control;

  session->callLock.lock();
  Status firstStatus, secondStatus;
  int first = -1, second = -1;
  std::thread firstEnd([&] { first = ZQTermination(&control, &firstStatus); });
  // The first termination holds the login lock and waits for the call lock.
  ASSERT_TRUE(WaitUntilHeld(session->loginLock));
  ASSERT_TRUE(WaitForPins(session, 1));
  std::thread secondEnd([&] { second = ZQTermination(&copy, &secondStatus); });
  ASSERT_TRUE(WaitForPins(session, 2));
  session->callLock.unlock();
  firstEnd.join();
  secondEnd.join();

  EXPECT_EQ(first, ZQRETURN_OK);
  EXPECT_EQ(firstStatus.numItems, 0u);
  EXPECT_EQ(control.sessionId, nullptr);
  EXPECT_EQ(second, ZQRETURN_FATAL);
  EXPECT_TRUE(secondStatus.HasNoSession());
  EXPECT_FALSE(IsLiveSession(session));
}

TEST(EnvironmentTest, ResponseSizeRange) {
  static const struct {
    const char *value;
    int32_t size;
  } kCases[] = {
      {nullptr, 500000},     {"4095", 500000}, {"4096", 4096},         {"10000000", 10000000},
      {"10000001", 500000}, {"0", 500000},    {"abc", 500000},        {" 65536", 65536},
      {"-4096", 500000},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.value ? c.value : "unset");
    SetEnvironmentVariableA("ZQRPC_RESPONSE_SIZE", c.value);
    ZQControlStruct control{};
    Status status;
    ASSERT_EQ(ZQInitialization(&control, &status), 0);
    SetEnvironmentVariableA("ZQRPC_RESPONSE_SIZE", nullptr);
    EXPECT_EQ(static_cast<ApiSession *>(control.sessionId)->responseSize, c.size);
    EXPECT_EQ(ZQTermination(&control, &status), 0);
  }
}

}  // namespace
