// Shows a write into memory after it was freed. While a watch is on, the
// blocks the watching thread frees and hands to Keep stay allocated,
// filled with a pattern; Stop frees them and counts those whose pattern
// changed. A test routes its deletes here (a class's operator delete, or
// the program's) around the step that may leave a dangling pointer behind;
// the blocks must come from malloc.
#pragma once

#include <stdlib.h>
#include <string.h>
#include <windows.h>

namespace freedwatch {

constexpr unsigned char kFill = 0xDD;

struct Watch {
  DWORD thread = 0;  // 0: no watch
  int count = 0;
  struct Block {
    unsigned char* p;
    size_t n;
  } blocks[4096];
};

inline Watch& State() {
  static Watch watch;
  return watch;
}

// Watches the blocks the calling thread frees from now on.
inline void Start() {
  State().count = 0;
  State().thread = GetCurrentThreadId();
}

// Keeps a freed block of n bytes filled with the pattern: false when it is
// not watched (another thread, no watch, a full table); the caller frees it.
inline bool Keep(void* p, size_t n) {
  Watch& w = State();
  if (!p || w.thread != GetCurrentThreadId() || w.count == int(sizeof w.blocks / sizeof w.blocks[0])) return false;
  memset(p, kFill, n);
  w.blocks[w.count++] = {static_cast<unsigned char*>(p), n};
  return true;
}

// Ends the watch and frees the blocks kept: the number of them written to
// after they were freed.
inline int Stop() {
  Watch& w = State();
  w.thread = 0;
  int written = 0;
  for (int i = 0; i < w.count; ++i) {
    const Watch::Block& b = w.blocks[i];
    for (size_t k = 0; k < b.n; ++k)
      if (b.p[k] != kFill) {
        ++written;
        break;
      }
    free(b.p);
  }
  w.count = 0;
  return written;
}

}  // namespace freedwatch
