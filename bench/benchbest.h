// The best time of a few runs of a piece of work, in milliseconds: the
// figure least disturbed by whatever else the machine is doing.
#pragma once

#include <chrono>

template <typename F>
double BestMs(F f, int nRuns = 5)
{
  double best = 1e30;
  for (int i = 0; i < nRuns; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (ms < best)
      best = ms;
  }
  return best;
}
