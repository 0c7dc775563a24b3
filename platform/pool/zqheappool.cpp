// Small blocks on free lists of fixed sizes (see zqheappool.h). The pool
// reserves its address range on first use and commits it a chunk at a
// time; each chunk serves one slot size. Memory of the lists stays with the
// process: a released slot waits for the next block of its size, which is
// what a client that queries again and again needs.
#include "zqheappool.h"

#include <windows.h>

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>

namespace {

// Slot sizes: steps of 16 bytes up to 256, of 64 bytes up to 1024 (the
// value array of an entry of a few dozen fields).
constexpr int kFineClasses = 16;
constexpr int kClasses = kFineClasses + 12;
constexpr size_t kFineLargest = 256;
constexpr size_t kLargestSlot = 1024;

constexpr size_t SlotSize(int c) { return c < kFineClasses ? (c + 1) * 16 : kFineLargest + (c - 15) * 64; }

int ClassOf(size_t size) {
  if (size <= kFineLargest) return static_cast<int>((size + 15) / 16) - 1;
  if (size <= kLargestSlot) return kFineClasses + static_cast<int>((size - kFineLargest + 63) / 64) - 1;
  return -1;
}

// The range: reserved whole, committed in chunks; a byte per chunk names
// the class it serves. Beyond it blocks come from the run time.
constexpr size_t kChunk = 64 * 1024;
constexpr size_t kRange = size_t{1} << 32;
constexpr size_t kChunks = kRange / kChunk;

std::atomic<char *> rangeBase{nullptr};
uint8_t chunkClass[kChunks];
// The range's next uncommitted chunk, under rangeLock.
SRWLOCK rangeLock = SRWLOCK_INIT;
size_t chunksUsed = 0;
bool rangeTried = false;

// A fresh chunk for class c, or null once the range is used up (or could
// not be reserved).
char *NewChunk(int c) {
  AcquireSRWLockExclusive(&rangeLock);
  char *base = rangeBase.load(std::memory_order_relaxed);
  if (!base && !rangeTried) {
    rangeTried = true;
    base = static_cast<char *>(VirtualAlloc(nullptr, kRange, MEM_RESERVE, PAGE_NOACCESS));
    rangeBase.store(base, std::memory_order_release);
  }
  char *chunk = nullptr;
  if (base && chunksUsed < kChunks) {
    chunk = static_cast<char *>(VirtualAlloc(base + chunksUsed * kChunk, kChunk, MEM_COMMIT, PAGE_READWRITE));
    if (chunk) chunkClass[chunksUsed++] = static_cast<uint8_t>(c);
  }
  ReleaseSRWLockExclusive(&rangeLock);
  return chunk;
}

// A bin's lock, held for a push or a pop of its list. The system's slim
// lock costs some 40 ns a pair under Wine, more than the rest of a block's
// allocation; this is one atomic flag, and a thread that finds it taken
// spins briefly, then yields its processor until the holder lets go.
class BinLock {
 public:
  void Acquire() {
    int spins = 0;
    while (held_.exchange(true, std::memory_order_acquire)) {
      do {
        if (++spins < kSpins)
          YieldProcessor();
        else
          SwitchToThread();
      } while (held_.load(std::memory_order_relaxed));
    }
  }
  void Release() { held_.store(false, std::memory_order_release); }

 private:
  static constexpr int kSpins = 64;
  std::atomic<bool> held_{false};
};

// One class: its released slots and what is left of its chunk. A cache
// line each, so that threads taking different sizes do not share one.
struct alignas(64) Bin {
  BinLock lock;
  void *released = nullptr;
  char *next = nullptr;
  char *end = nullptr;
};
Bin bins[kClasses];

void *TakeSlot(int c) {
  Bin &bin = bins[c];
  size_t size = SlotSize(c);
  bin.lock.Acquire();
  void *slot = bin.released;
  if (slot) {
    bin.released = *static_cast<void **>(slot);
  } else {
    if (static_cast<size_t>(bin.end - bin.next) < size) {
      if (char *chunk = NewChunk(c)) {
        bin.next = chunk;
        bin.end = chunk + kChunk;
      }
    }
    if (static_cast<size_t>(bin.end - bin.next) >= size) {
      slot = bin.next;
      bin.next += size;
    }
  }
  bin.lock.Release();
  return slot;
}

int ClassOfSlot(const void *block) {
  size_t offset = static_cast<size_t>(static_cast<const char *>(block) - rangeBase.load(std::memory_order_acquire));
  return chunkClass[offset / kChunk];
}

}  // namespace

bool PoolOwns(const void *block) {
  char *base = rangeBase.load(std::memory_order_acquire);
  return base && block >= base && static_cast<const char *>(block) < base + kRange;
}

void *PoolAllocate(size_t size) {
  int c = ClassOf(size);
  void *block = c >= 0 ? TakeSlot(c) : nullptr;
  return block ? block : malloc(size);
}

void PoolRelease(void *block) {
  Bin &bin = bins[ClassOfSlot(block)];
  bin.lock.Acquire();
  *static_cast<void **>(block) = bin.released;
  bin.released = block;
  bin.lock.Release();
}

size_t PoolBlockSize(const void *block) { return SlotSize(ClassOfSlot(block)); }

void *PoolResize(void *block, size_t size) {
  size_t room = PoolBlockSize(block);
  if (size <= room) return block;
  void *moved = malloc(size);
  if (!moved) return nullptr;
  memcpy(moved, block, room);
  PoolRelease(block);
  return moved;
}
