// The named mutex pool on real threads: a name excludes other threads and
// no other name, lives while it has users, and only its holder releases it.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>

#include "gnmutexpool.h"
#include "osthread.h"
#include "osthreads.h"

namespace gnmutexpooltest {

// A thread that takes a name, reports it, and gives it back when told.
struct Taker {
  CGNNamedMutexPool* pool;
  const char* name;
  std::atomic<int> got{0};
  std::atomic<int> release{0};
  _osthread* thread = nullptr;

  void Start() {
    thread = OSThreadCreate([](void* p) -> unsigned {
      auto* self = static_cast<Taker*>(p);
      if (!self->pool->WaitNamedMutex(self->name)) return 1;
      self->got = 1;
      while (self->release.load() == 0) Sleep(5);
      self->pool->ReleaseNamedMutex(self->name);
      return 0;
    }, this, nullptr);
  }
  void Finish() {
    release = 1;
    OSThreadTerminateWait(thread);
    OSThreadDestroy(thread);
  }
};

struct PoolTest : ::testing::Test {
  void SetUp() override { ASSERT_TRUE(pool.Init()); }
  CGNNamedMutexPool pool;
};

TEST_F(PoolTest, ANameExcludesOtherThreadsUntilEveryHoldIsReleased) {
  ASSERT_TRUE(pool.WaitNamedMutex("defs"));
  ASSERT_TRUE(pool.WaitNamedMutex("defs"));  // the holder again: no block
  Taker other{&pool, "defs"};
  Taker elsewhere{&pool, "views"};
  other.Start();
  elsewhere.Start();
  EXPECT_TRUE(Reaches(elsewhere.got, 1)) << "another name is free";
  EXPECT_TRUE(StaysBelow(other.got, 1));
  pool.ReleaseNamedMutex("defs");
  EXPECT_TRUE(StaysBelow(other.got, 1)) << "one hold is left";
  pool.ReleaseNamedMutex("defs");
  EXPECT_TRUE(Reaches(other.got, 1));
  other.Finish();
  elsewhere.Finish();
  // Every user gone: the name starts afresh.
  ASSERT_TRUE(pool.WaitNamedMutex("defs"));
  pool.ReleaseNamedMutex("defs");
}

TEST_F(PoolTest, OnlyTheHolderReleases) {
  pool.ReleaseNamedMutex("never");  // never waited on: nothing happens
  pool.RelIfWaitNamedMutex("never");
  Taker holder{&pool, "defs"};
  holder.Start();
  ASSERT_TRUE(Reaches(holder.got, 1));
  pool.ReleaseNamedMutex("defs");
  pool.RelIfWaitNamedMutex("defs");
  Taker waiter{&pool, "defs"};
  waiter.Start();
  EXPECT_TRUE(StaysBelow(waiter.got, 1)) << "the holder still holds it";
  holder.Finish();
  EXPECT_TRUE(Reaches(waiter.got, 1));
  waiter.Finish();
}

TEST_F(PoolTest, RelIfWaitReleasesOnlyAHeldName) {
  ASSERT_TRUE(pool.WaitNamedMutex("cache"));
  pool.RelIfWaitNamedMutex("cache");
  pool.RelIfWaitNamedMutex("cache");  // released already: nothing
  Taker other{&pool, "cache"};
  other.Start();
  EXPECT_TRUE(Reaches(other.got, 1));
  other.Finish();
}

TEST(CGNNamedMutexPool, WithoutItsLockItHandsOutNothing) {
  CGNNamedMutexPool pool;
  EXPECT_FALSE(pool.WaitNamedMutex("defs"));
  pool.ReleaseNamedMutex("defs");
  EXPECT_TRUE(pool.Init());
  EXPECT_TRUE(pool.Init());
}

TEST(CGNGlobalNamedMutexPool, OneInstanceWithItsLock) {
  CGNGlobalNamedMutexPool* pool = CGNGlobalNamedMutexPool::GetInstance();
  ASSERT_NE(nullptr, pool);
  EXPECT_EQ(pool, CGNGlobalNamedMutexPool::GetInstance());
  EXPECT_EQ(pool, CGNGlobalNamedMutexPool::instance);
  EXPECT_TRUE(pool->WaitNamedMutex("x"));
  pool->ReleaseNamedMutex("x");
}

}  // namespace gnmutexpooltest
