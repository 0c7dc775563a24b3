// The end of a session while other threads wait for its locks, and the
// response size the environment gives a session.
#include <winsock2.h>

#include <gtest/gtest.h>
#include <zqrpc.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "../server/test_server.h"
#include "heapcheck.h"
#include "statescript.h"
#include "zqapi.h"
#include "zqservercall.h"

namespace terminationstest {

struct Status : ZQStatusList {
  Status() : ZQStatusList{} {}
  ~Status() { FreeZQStatusList(this, FALSE); }
  bool HasNoSession() const {
    return numItems == 1 && items[0].messageType == ZQRETURN_FATAL &&
           items[0].messageNum == ZQERR_BAD_SESSION;
  }
};

std::atomic<int> g_stubCalls{0};
void *SendCounting(const ZQStub &, ApiSession &, void *, CLIENT *) {
  g_stubCalls++;
  return nullptr;
}
const ZQStub kCountingStub{5, 11, 0, nullptr, nullptr, kNoStatusList, SendCounting};

// Polls until the session holds the number of pins (at most five seconds).
bool WaitForPins(ApiSession *session, int count) {
  for (int i = 0; i < 5000; i++) {
    if (*static_cast<volatile int32_t *>(&session->pins) == count) return true;
    Sleep(1);
  }
  return false;
}

// Polls until another thread holds the lock.
bool WaitUntilHeld(std::recursive_mutex &lock) {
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
    SessionPin pin(&copy, &waiterStatus);
    replied = pin && SendRequest(*pin.get(), &copy, &kCountingStub, 1, ZQERR_TIMEOUT_READ,
                                 kFastClass, nullptr, nullptr, &waiterStatus);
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

// Entry calls on several threads while another thread ends the session:
// each call either completes or finds the session gone (3 with 161 alone);
// none crashes, fails otherwise or leaves a block behind.
class TerminationRaceTest : public HeapTest {};

TEST_F(TerminationRaceTest, CallsRacingTerminationCompleteOrFindTheSessionGone) {
  TestServer server;
  ASSERT_TRUE(server.StartWithState(11, TestServer::Fixture("entries.txt"), SessionScript()))
      << server.error();
  for (int round = 0; round < 8; round++) {
    SCOPED_TRACE(round);
    ZQControlStruct control{};
    Status status;
    ASSERT_EQ(ZQInitialization(&control, &status), 0);
    strcpy(control.server, "127.0.0.1");
    strcpy(control.user, "Demo");
    ASSERT_EQ(ZQSetServerPort(&control, control.server, server.port(), 0, &status), 0);
    std::atomic<int> finished{0}, gone{0}, failed{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < 4; t++)
      callers.emplace_back([&] {
        ZQControlStruct copy = control;
        ZQEntryIdType ids[1] = {"000000000000001"};
        ZQEntryIdList entry{1, ids};
        for (int i = 0; i < 100; i++) {
          Status callStatus;
          ZQFieldValueList values{};
          int result = ZQGetEntry(&copy, "ZQ Test Entries", &entry, nullptr, &values, &callStatus);
          FreeZQFieldValueList(&values, FALSE);
          if (result == ZQRETURN_FATAL && callStatus.HasNoSession()) {
            gone++;
            return;
          }
          if (result != ZQRETURN_OK) failed++;
        }
        finished++;
      });
    // Later rounds let more calls through before the end.
    Sleep(static_cast<DWORD>(round * 3));
    EXPECT_EQ(ZQTermination(&control, &status), ZQRETURN_OK);
    for (std::thread &caller : callers) caller.join();
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(gone.load() + finished.load(), 4);
  }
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

}  // namespace terminationstest
