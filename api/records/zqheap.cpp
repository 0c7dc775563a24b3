// The library's heap: the allocation exports 850 to 853 and the text
// duplicate behind every owned text of the records. All record code
// allocates here so that what the API hands out is released by the API.
#include "zqheap.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>

#include "zqheappool.h"

namespace {
// Counting costs one atomic add per block; failing costs one load while no
// test has armed the countdown.
std::atomic<long> liveBlocks{0};
std::atomic<long> failCountdown{-1};

// True when this allocation is the one a test asked to fail.
bool InjectFailure() {
  long n = failCountdown.load(std::memory_order_relaxed);
  while (n >= 0) {
    if (failCountdown.compare_exchange_weak(n, n - 1)) return n == 0;
  }
  return false;
}
}  // namespace

long ZQHeapLiveBlocks() { return liveBlocks.load(); }
void ZQHeapFailAfter(long n) { failCountdown.store(n < 0 ? -1 : n); }

extern "C" void *ZQMalloc(size_t size) {
  if (InjectFailure()) return nullptr;
  // malloc(0) may return null; the callers treat null as failure.
  void *block = malloc(size ? size : 1);
  if (block) ++liveBlocks;
  return block;
}

extern "C" void *ZQCalloc(size_t count, size_t itemSize) {
  if (InjectFailure()) return nullptr;
  void *block = (count && itemSize) ? calloc(count, itemSize) : calloc(1, 1);
  if (block) ++liveBlocks;
  return block;
}

extern "C" void *ZQRealloc(void *block, size_t size) {
  if (!block) return ZQMalloc(size);
  if (InjectFailure()) return nullptr;
  if (PoolOwns(block)) return PoolResize(block, size ? size : 1);
  return realloc(block, size ? size : 1);
}

extern "C" void ZQFree(void *block) {
  if (!block) return;
  --liveBlocks;
  if (PoolOwns(block))
    PoolRelease(block);
  else
    free(block);
}

void *ZQPoolMalloc(size_t size) {
  if (InjectFailure()) return nullptr;
  void *block = PoolAllocate(size ? size : 1);
  if (block) ++liveBlocks;
  return block;
}

void *ZQPoolCalloc(size_t count, size_t itemSize) {
  if (itemSize && count > SIZE_MAX / itemSize) return nullptr;
  size_t size = count * itemSize;
  void *block = ZQPoolMalloc(size);
  if (block) memset(block, 0, size ? size : 1);
  return block;
}

void *ZQHeapAdopt(void *block) {
  // The library heap is the run time's heap with a count.
  if (block) ++liveBlocks;
  return block;
}

char *ZQStrDup(const char *text) {
  if (!text) return nullptr;
  size_t n = strlen(text) + 1;
  char *copy = static_cast<char *>(ZQMalloc(n));
  if (copy) memcpy(copy, text, n);
  return copy;
}
