// Threads and locks on real threads: mutual exclusion, the hold record,
// reader-writer exclusion in both directions, nesting and refused releases,
// and conditions.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <deque>
#include <functional>
#include <vector>

#include "osthread.h"
#include "osthreads.h"

namespace osthreadtest {

TEST(OSThread, ThreadedFromTheStartAndSetThreadedChangesNothing) {
  EXPECT_EQ(1, OSIsThreaded());
  OSSetThreaded();
  OSSetThreaded();
  EXPECT_EQ(1, OSIsThreaded());
  EXPECT_EQ(GetCurrentThreadId(), OSGetCurrentThreadID());
}

TEST(OSThread, StartFunctionResultIsTheExitCode) {
  static int seen = 0;
  static int arg = 7;
  _osthread* t = OSThreadCreate([](void* p) -> unsigned {
    seen = *static_cast<int*>(p);
    return 42;
  }, &arg, nullptr);
  ASSERT_NE(nullptr, t);
  OSThreadTerminateWait(t);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(static_cast<HANDLE>(t->handle), &code));
  EXPECT_EQ(42u, code);
  EXPECT_EQ(7, seen);
  OSThreadDestroy(t);
  OSThreadDestroy(nullptr);
}

TEST(OSThread, ThreadExitEndsWithCodeZero) {
  _osthread* t = OSThreadCreate([](void*) -> unsigned {
    OSThreadExit();
  }, nullptr, nullptr);
  ASSERT_NE(nullptr, t);
  OSThreadTerminateWait(t);
  DWORD code = 99;
  GetExitCodeThread(static_cast<HANDLE>(t->handle), &code);
  EXPECT_EQ(0u, code);
  OSThreadDestroy(t);
}

TEST(OSMutex, ExcludesOtherThreadsAndIsRecursiveForTheHolder) {
  _osmutex* m = OSMutexCreate();
  ASSERT_NE(nullptr, m);
  OSMutexWait(m);
  OSMutexWait(m);  // recursive: must not block
  EXPECT_EQ(GetCurrentThreadId(), m->owner);
  EXPECT_TRUE(OSMutexWaitIsPresentThisThread(m));

  std::atomic<int> got{0};
  auto other = [&]() -> unsigned {
    OSMutexWait(m);
    got = 1;
    OSMutexRelease(m);
    return 0;
  };
  _osthread* t = Start(&other);
  EXPECT_TRUE(StaysBelow(got, 1));
  OSMutexRelease(m);
  EXPECT_TRUE(StaysBelow(got, 1)) << "one recursive hold is still taken";
  EXPECT_TRUE(OSMutexWaitIsPresentThisThread(m));
  OSMutexRelease(m);
  EXPECT_FALSE(OSMutexWaitIsPresentThisThread(m));
  EXPECT_TRUE(Reaches(got, 1));
  Finish(t);
  OSMutexDestroy(m);
  OSMutexDestroy(nullptr);
}

TEST(OSMutex, AReleaseByAThreadThatDoesNotHoldItIsRefused) {
  _osmutex* m = OSMutexCreate();
  ASSERT_NE(nullptr, m);
  OSMutexWait(m);
  OnNewThread([m] { OSMutexRelease(m); });
  std::atomic<int> got{0};
  auto other = [&]() -> unsigned {
    OSMutexWait(m);
    got = 1;
    OSMutexRelease(m);
    return 0;
  };
  _osthread* t = Start(&other);
  EXPECT_TRUE(StaysBelow(got, 1)) << "the holder still holds it";
  EXPECT_TRUE(OSMutexWaitIsPresentThisThread(m));
  OSMutexRelease(m);
  EXPECT_TRUE(Reaches(got, 1));
  Finish(t);
  OSMutexDestroy(m);
}

TEST(OSMutex, RemoveThisThreadGivesBackEveryHold) {
  _osmutex* a = OSMutexCreate();
  _osmutex* b = OSMutexCreate();
  std::atomic<int> step{0};
  auto holder = [&]() -> unsigned {
    OSMutexWait(a);
    OSMutexWait(a);
    OSMutexWait(b);
    step = 1;
    while (step.load() < 2) Sleep(5);
    OSMutexWaitRemoveThisThread();
    step = 3;
    while (step.load() < 4) Sleep(5);
    return 0;
  };
  _osthread* t = Start(&holder);
  ASSERT_TRUE(Reaches(step, 1));
  EXPECT_EQ(static_cast<unsigned long>(GetThreadId(static_cast<HANDLE>(t->handle))), a->owner);
  EXPECT_FALSE(OSMutexWaitIsPresentThisThread(a)) << "holds are per thread";
  step = 2;
  ASSERT_TRUE(Reaches(step, 3));
  EXPECT_EQ(0u, a->owner);
  EXPECT_EQ(0u, b->owner);

  // The holder is still alive, so only a real give-back lets this thread in.
  std::atomic<int> got{0};
  auto taker = [&]() -> unsigned {
    OSMutexWait(a);
    OSMutexWait(b);
    got = 1;
    OSMutexRelease(b);
    OSMutexRelease(a);
    return 0;
  };
  _osthread* t2 = Start(&taker);
  EXPECT_TRUE(Reaches(got, 1));
  Finish(t2);
  step = 4;
  Finish(t);
  OSMutexDestroy(a);
  OSMutexDestroy(b);
}

struct RWFixture : ::testing::Test {
  void SetUp() override { lock = OSRWLockCreate(); ASSERT_NE(nullptr, lock); }
  void TearDown() override { OSRWLockDestroy(lock); }

  // Starts a thread that takes one read or write hold and counts itself in
  // `in` while it holds it.
  _osthread* HoldOnce(bool write, std::atomic<int>& in) {
    holders.push_back({lock, write, &in});
    return OSThreadCreate(Hold, &holders.back(), nullptr);
  }

  // A thread's one read or write hold waits until `release` has run.
  void ExpectKeptOutUntil(bool write, const std::function<void()>& release) {
    std::atomic<int> in{0};
    _osthread* t = HoldOnce(write, in);
    EXPECT_TRUE(StaysBelow(in, 1));
    release();
    EXPECT_TRUE(Reaches(in, 1));
    Finish(t);
  }

  _osrdwr* lock = nullptr;

 private:
  struct Holder {
    _osrdwr* lock;
    bool write;
    std::atomic<int>* in;
  };
  static unsigned Hold(void* p) {
    const Holder& h = *static_cast<Holder*>(p);
    h.write ? OSRWLockWriteWait(h.lock) : OSRWLockReadWait(h.lock);
    ++*h.in;
    h.write ? OSRWLockWriteRelease(h.lock) : OSRWLockReadRelease(h.lock);
    return 0;
  }
  std::deque<Holder> holders;  // stays where it is while its thread runs
};

// Both waiting writers get in once the last reader goes, one after the other.
TEST_F(RWFixture, TwoReadersAtOnceAndWritersWaitForBoth) {
  std::atomic<int> readersIn{0};
  std::atomic<int> go{0};
  auto reader = [&]() -> unsigned {
    OSRWLockReadWait(lock);
    ++readersIn;
    while (go.load() == 0) Sleep(5);
    OSRWLockReadRelease(lock);
    return 0;
  };
  _osthread* r1 = Start(&reader);
  _osthread* r2 = Start(&reader);
  ASSERT_TRUE(Reaches(readersIn, 2)) << "the second reader must not wait for the first";
  int slots = 0;
  for (unsigned long id : lock->readerIds) slots += id != 0;
  EXPECT_EQ(2, slots);

  std::atomic<int> written{0};
  _osthread* w1 = HoldOnce(true, written);
  _osthread* w2 = HoldOnce(true, written);
  EXPECT_TRUE(StaysBelow(written, 1));
  go = 1;
  ASSERT_TRUE(Reaches(written, 2)) << "a writer was left asleep";
  Finish(r1);
  Finish(r2);
  Finish(w1);
  Finish(w2);
  for (unsigned long id : lock->readerIds) EXPECT_EQ(0u, id);
}

TEST_F(RWFixture, AReaderWaitsWhileTheWriterHoldsAndTheWriterMayReadAgain) {
  OSRWLockWriteWait(lock);
  EXPECT_EQ(GetCurrentThreadId(), lock->writer);
  // The writing thread takes a read hold on its own lock without blocking.
  OSRWLockReadWait(lock);
  OSRWLockReadRelease(lock);

  ExpectKeptOutUntil(false, [this] {
    OSRWLockWriteRelease(lock);
    EXPECT_EQ(0u, lock->writer);
  });

  // With every reader gone a writer gets in at once.
  OSRWLockWriteWait(lock);
  OSRWLockWriteRelease(lock);
}

// Holds nest on the writing thread: a further write hold does not wait for
// the writer's own reader, and only the outermost release lets others in.
TEST_F(RWFixture, TheWriterNestsWriteAndReadHolds) {
  std::atomic<int> step{0};
  std::atomic<int> go{0};
  auto writer = [&]() -> unsigned {
    OSRWLockWriteWait(lock);
    OSRWLockReadWait(lock);
    OSRWLockWriteWait(lock);
    step = 1;
    while (go.load() < 1) Sleep(5);
    OSRWLockWriteRelease(lock);
    step = 2;
    while (go.load() < 2) Sleep(5);
    OSRWLockReadRelease(lock);
    OSRWLockWriteRelease(lock);
    step = 3;
    return 0;
  };
  _osthread* w = Start(&writer);
  ASSERT_TRUE(Reaches(step, 1)) << "the nested write hold waited for its own reader";
  const unsigned long writerId = GetThreadId(static_cast<HANDLE>(w->handle));

  std::atomic<int> read{0};
  _osthread* r = HoldOnce(false, read);
  EXPECT_TRUE(StaysBelow(read, 1));
  go = 1;
  ASSERT_TRUE(Reaches(step, 2));
  EXPECT_EQ(writerId, lock->writer) << "the outer write hold is still taken";
  EXPECT_TRUE(StaysBelow(read, 1));
  go = 2;
  ASSERT_TRUE(Reaches(step, 3));
  EXPECT_TRUE(Reaches(read, 1));
  EXPECT_EQ(0u, lock->writer);
  Finish(w);
  Finish(r);
}

// A read release with no reader in returns at once with the error line and
// leaves the count alone: a reader after it still keeps a writer out.
TEST_F(RWFixture, AReadReleaseWithNoReaderInIsRefused) {
  std::atomic<int> done{0};
  auto release = [&]() -> unsigned {
    OSRWLockReadRelease(lock);
    done = 1;
    return 0;
  };
  testing::internal::CaptureStdout();
  _osthread* t = Start(&release);
  const bool returned = Reaches(done, 1);
  EXPECT_EQ("Error 120\n", testing::internal::GetCapturedStdout());
  ASSERT_TRUE(returned) << "the release waits for a reader that never came";
  Finish(t);
  EXPECT_EQ(0, lock->readers);

  OSRWLockReadWait(lock);
  ExpectKeptOutUntil(true, [this] { OSRWLockReadRelease(lock); });
}

// Another thread cannot end the writer's hold: its release is refused with
// the error line, and readers stay out until the writer itself releases.
TEST_F(RWFixture, AWriteReleaseByAThreadThatIsNotTheWriterIsRefused) {
  OSRWLockWriteWait(lock);
  testing::internal::CaptureStdout();
  OnNewThread([this] { OSRWLockWriteRelease(lock); });
  EXPECT_EQ("Error 120\n", testing::internal::GetCapturedStdout());
  EXPECT_EQ(GetCurrentThreadId(), lock->writer);

  ExpectKeptOutUntil(false, [this] { OSRWLockWriteRelease(lock); });
}

// Readers and several writers at once: a reader never sees a write half
// done, and every writer gets through (a writer left asleep after the last
// reader went would keep its thread from ending).
TEST_F(RWFixture, ManyReadersAndWritersExcludeAndAllFinish) {
  constexpr int kRounds = 20000;
  long first = 0, second = 0;
  std::atomic<int> torn{0};
  auto writer = [&]() -> unsigned {
    for (int i = 0; i < kRounds; ++i) {
      OSRWLockWriteHold hold(lock);
      ++first;
      if (i % 64 == 0) Sleep(0);
      ++second;
    }
    return 0;
  };
  auto reader = [&]() -> unsigned {
    for (int i = 0; i < kRounds; ++i) {
      OSRWLockReadWait(lock);
      if (first != second) ++torn;
      OSRWLockReadRelease(lock);
    }
    return 0;
  };
  std::vector<_osthread*> threads;
  for (int i = 0; i < 3; ++i) threads.push_back(Start(&writer));
  for (int i = 0; i < 3; ++i) threads.push_back(Start(&reader));
  std::vector<HANDLE> handles;
  for (_osthread* t : threads) handles.push_back(static_cast<HANDLE>(t->handle));
  ASSERT_EQ(WAIT_OBJECT_0, WaitForMultipleObjects(DWORD(handles.size()), handles.data(), TRUE, 60000))
      << "a thread is still waiting for the lock";
  for (_osthread* t : threads) Finish(t);
  EXPECT_EQ(0, torn.load());
  EXPECT_EQ(3L * kRounds, first);
  EXPECT_EQ(first, second);
  EXPECT_EQ(0, lock->readers);
}

struct CondFixture : ::testing::Test {
  void SetUp() override {
    cond = OSConditionCreate();
    mutex = OSMutexCreate();
    ASSERT_NE(nullptr, cond);
    ASSERT_NE(nullptr, mutex);
  }
  void TearDown() override {
    OSConditionDestroy(cond);
    OSMutexDestroy(mutex);
  }
  // Starts a waiter that counts itself in under the mutex and counts its
  // wake-up in `woken`.
  std::function<unsigned()> Waiter() {
    return [this]() -> unsigned {
      OSMutexWait(mutex);
      ++waiting;
      OSConditionWait(cond, mutex);
      ++woken;
      OSMutexRelease(mutex);
      return 0;
    };
  }
  _oscondition* cond = nullptr;
  _osmutex* mutex = nullptr;
  std::atomic<int> waiting{0};
  std::atomic<int> woken{0};
};

TEST_F(CondFixture, SignalWithoutWaiterIsNotRemembered) {
  OSConditionSignal(cond);
  OSConditionBroadcast(cond);
  auto w = Waiter();
  _osthread* t = Start(&w);
  ASSERT_TRUE(Reaches(waiting, 1));
  EXPECT_TRUE(StaysBelow(woken, 1));
  OSMutexWait(mutex);  // the waiter has released it inside the wait
  OSConditionSignal(cond);
  OSMutexRelease(mutex);
  EXPECT_TRUE(Reaches(woken, 1));
  Finish(t);
  EXPECT_EQ(0, cond->waiters);
}

TEST_F(CondFixture, SignalWakesOneAndBroadcastWakesTheRest) {
  auto w = Waiter();
  std::vector<_osthread*> threads;
  for (int i = 0; i < 3; ++i) threads.push_back(Start(&w));
  ASSERT_TRUE(Reaches(waiting, 3));
  OSMutexWait(mutex);
  EXPECT_EQ(3, cond->waiters);
  OSConditionSignal(cond);
  OSMutexRelease(mutex);
  EXPECT_TRUE(Reaches(woken, 1));
  EXPECT_TRUE(StaysBelow(woken, 2));
  OSMutexWait(mutex);
  OSConditionBroadcast(cond);
  OSMutexRelease(mutex);
  EXPECT_TRUE(Reaches(woken, 3));
  for (_osthread* t : threads) Finish(t);
}

}  // namespace osthreadtest
