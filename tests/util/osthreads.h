// Threads for the lock tests: bounded waits for a thread to get somewhere,
// and a body run to its end on a thread of the library.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>

#include "osthread.h"

// Waits up to two seconds; the threads under test get there in milliseconds
// unless a lock wrongly holds them.
inline bool Reaches(const std::atomic<int>& value, int wanted) {
  for (int i = 0; i < 200 && value.load() < wanted; ++i) Sleep(10);
  return value.load() >= wanted;
}

// A blocked thread must not get there in this time.
inline bool StaysBelow(const std::atomic<int>& value, int limit) {
  Sleep(200);
  return value.load() < limit;
}

// Starts a callable (kept alive by the caller) on a thread of the library.
template <typename F>
_osthread* Start(F* f) {
  return OSThreadCreate([](void* p) -> unsigned { return (*static_cast<F*>(p))(); }, f, nullptr);
}

inline void Finish(_osthread* t) {
  OSThreadTerminateWait(t);
  OSThreadDestroy(t);
}

// Runs the body on a new thread and waits for its end.
inline void OnNewThread(std::function<void()> body) {
  auto run = [&body]() -> unsigned {
    body();
    return 0;
  };
  Finish(Start(&run));
}
