// Locks, thread-local slots, host lookup and clock.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <thread>

#include "utlsys.h"

namespace utlsystest {

TEST(UtlSys, LockIsReentrantAndExcludesOtherThreads) {
  CRITICAL_SECTION lock;
  UtlInitCriticalSection(&lock);
  UtlEnterCriticalSection(&lock);
  UtlEnterCriticalSection(&lock);
  std::atomic<bool> entered{false};
  std::thread other([&] {
    UtlEnterCriticalSection(&lock);
    entered = true;
    UtlLeaveCriticalSection(&lock);
  });
  Sleep(50);
  UtlLeaveCriticalSection(&lock);
  Sleep(50);
  EXPECT_FALSE(entered);
  UtlLeaveCriticalSection(&lock);
  other.join();
  EXPECT_TRUE(entered);
  UtlDeleteCriticalSection(&lock);
}

TEST(UtlSys, ThreadLocalSlots) {
  unsigned long index = 0;
  ASSERT_EQ(UtlTlsAlloc(&index), index);
  ASSERT_NE(index, 0xFFFFFFFFul);
  EXPECT_EQ(UtlTlsGetValue(index), nullptr);
  int mine = 1;
  EXPECT_NE(UtlTlsSetValue(index, &mine), 0);
  void* seen = &mine;
  std::thread([&] { seen = UtlTlsGetValue(index); }).join();
  EXPECT_EQ(seen, nullptr);
  EXPECT_EQ(UtlTlsGetValue(index), &mine);
  EXPECT_NE(UtlTlsFree(index), 0);
}

TEST(UtlSys, HostLookup) {
  WSADATA wsa;
  ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
  hostent entry{};
  char buffer[1024];
  int error = 0;
  EXPECT_EQ(UtlGetHostByName("localhost", &entry, buffer, sizeof buffer, &error), &entry);
  EXPECT_NE(entry.h_addr_list, nullptr);
  hostent untouched{};
  untouched.h_length = 77;
  EXPECT_EQ(UtlGetHostByName("no-such-host.invalid", &untouched, buffer, sizeof buffer, &error), nullptr);
  EXPECT_NE(error, 0);
  EXPECT_EQ(untouched.h_length, 77);
  WSACleanup();
}

TEST(UtlSys, Clock) {
  UtlTimeOfDay now{-1, -1};
  const int micro = UtlGetTimeOfDay(&now);
  EXPECT_EQ(micro, now.microseconds);
  EXPECT_EQ(now.microseconds % 1000, 0);
  EXPECT_GT(now.seconds, 1700000000);
  tm local{};
  const int t = now.seconds;
  EXPECT_EQ(UtlLocalTime(&t, &local), &local);
  EXPECT_GE(local.tm_year, 123);
  EXPECT_EQ(UtlLocalTime(nullptr, &local), nullptr);
}

TEST(UtlSys, LocalTimeLeavesTheSharedResultAlone) {
  const time_t day = 86400 * 365;
  const struct tm *shared = localtime(&day);
  ASSERT_NE(shared, nullptr);
  const int year = shared->tm_year;
  const int later = 1700000000;
  tm local{};
  ASSERT_EQ(UtlLocalTime(&later, &local), &local);
  EXPECT_EQ(year, shared->tm_year);
  EXPECT_EQ(123, local.tm_year);
}

}  // namespace utlsystest
