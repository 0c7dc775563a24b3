// The library heap's pool of small blocks: blocks of every size keep their
// bytes through resizing, the heap's Free and Resize take pooled, run-time
// and adopted blocks alike, and threads taking and releasing blocks at once
// never share one.
#include <stdlib.h>
#include <string.h>

#include <thread>
#include <vector>

#include "heapcheck.h"

namespace heappoolitest {

class HeapPoolTest : public HeapTest {};

void Fill(void *block, size_t size, unsigned char seed) {
  auto *p = static_cast<unsigned char *>(block);
  for (size_t i = 0; i < size; i++) p[i] = static_cast<unsigned char>(seed + i * 7);
}

bool Holds(const void *block, size_t size, unsigned char seed) {
  auto *p = static_cast<const unsigned char *>(block);
  for (size_t i = 0; i < size; i++)
    if (p[i] != static_cast<unsigned char>(seed + i * 7)) return false;
  return true;
}

TEST_F(HeapPoolTest, BlocksKeepTheirBytesThroughResizing) {
  // Sizes at the edges of the pool's slots, and beyond its largest.
  static const struct {
    size_t size, resized;
  } kCases[] = {{0, 8},      {1, 16},     {16, 17},    {17, 16},    {240, 256},  {256, 257},
                {257, 1000}, {1000, 40},  {1024, 1025}, {1025, 3000}, {4096, 100}, {100, 70000}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.size << " -> " << c.resized);
    auto *zeroed = static_cast<unsigned char *>(ZQPoolCalloc(c.size, 1));
    ASSERT_NE(zeroed, nullptr);
    for (size_t i = 0; i < c.size; i++) ASSERT_EQ(zeroed[i], 0) << i;
    Fill(zeroed, c.size, 1);  // dirties the slot for the next block
    ZQFree(zeroed);

    void *block = ZQPoolMalloc(c.size);
    ASSERT_NE(block, nullptr);
    Fill(block, c.size, 3);
    void *resized = ZQRealloc(block, c.resized);
    ASSERT_NE(resized, nullptr);
    EXPECT_TRUE(Holds(resized, c.size < c.resized ? c.size : c.resized, 3));
    Fill(resized, c.resized, 5);
    EXPECT_TRUE(Holds(resized, c.resized, 5));
    ZQFree(resized);
  }
}

TEST_F(HeapPoolTest, OverflowingCountsFail) {
  EXPECT_EQ(ZQPoolCalloc(SIZE_MAX / 2, 4), nullptr);
  EXPECT_EQ(ZQCalloc(SIZE_MAX / 2, 4), nullptr);
}

TEST_F(HeapPoolTest, FreeTakesEveryKindOfBlock) {
  void *pooled = ZQPoolMalloc(24);
  void *plain = ZQMalloc(24);
  void *adopted = ZQHeapAdopt(malloc(24));
  ASSERT_TRUE(pooled && plain && adopted);
  for (void *b : {pooled, plain, adopted}) Fill(b, 24, 9);
  // A run-time block resized and released through the heap stays the run
  // time's: the size it reports is its own.
  adopted = ZQRealloc(adopted, 48);
  ASSERT_NE(adopted, nullptr);
  EXPECT_TRUE(Holds(adopted, 24, 9));
  EXPECT_GE(_msize(adopted), 48u);
  for (void *b : {pooled, plain, adopted}) ZQFree(b);
}

TEST_F(HeapPoolTest, FailureInjectionReachesThePool) {
  FailAllocationAfter(1);
  void *first = ZQPoolMalloc(8);
  void *second = ZQPoolCalloc(2, 8);
  void *third = ZQPoolMalloc(8);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(third, nullptr);
  ZQFree(first);
  ZQFree(third);
}

TEST_F(HeapPoolTest, ThreadsNeverShareABlock) {
  // Each thread keeps a window of live blocks of mixed sizes, stamped with
  // its own pattern, and checks each before releasing it; blocks also cross
  // threads, released by a thread that did not take them.
  constexpr int kThreads = 4, kRounds = 20000, kWindow = 64;
  std::vector<std::vector<void *>> handed(kThreads);
  std::vector<int> broken(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; t++) {
    threads.emplace_back([t, &handed, &broken] {
      struct Live {
        void *block;
        size_t size;
      } live[kWindow] = {};
      auto seed = static_cast<unsigned char>(t * 40 + 1);
      for (int r = 0; r < kRounds; r++) {
        Live &slot = live[r % kWindow];
        if (slot.block) {
          if (!Holds(slot.block, slot.size, seed)) broken[t]++;
          ZQFree(slot.block);
        }
        slot.size = 1 + static_cast<size_t>(r * 37 + t * 11) % 1100;
        slot.block = ZQPoolMalloc(slot.size);
        if (!slot.block) {
          broken[t]++;
          continue;
        }
        Fill(slot.block, slot.size, seed);
      }
      for (Live &slot : live) {
        if (slot.block && !Holds(slot.block, slot.size, seed)) broken[t]++;
        handed[t].push_back(slot.block);
      }
    });
  }
  for (std::thread &th : threads) th.join();
  for (int t = 0; t < kThreads; t++) {
    EXPECT_EQ(broken[t], 0) << "thread " << t;
    // Released here, by another thread than the one that took them.
    for (void *b : handed[t]) ZQFree(b);
  }
}

}  // namespace heappoolitest
