// Measuring and reporting a benchmark's figures the one way tools/bench.sh
// reads them. A piece of work runs several times (at least five); its min
// is the figure least disturbed by the rest of the machine, its median the
// one a user meets. Each figure is a ratio measured / baseline of times
// taken in the same run, printed as a line
//   result|<benchmark>|<measure>|<baseline>|<min>|<median>|<target>|<held>
// where the target is the largest ratio allowed and held says whether the
// median ratio stays within it ("held" or "missed"). tools/bench.sh
// collects these lines into one table. A benchmark's exit code is 0 when
// every figure held, 2 when one missed, 1 when it could not measure.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

// Runs of one piece of work, in milliseconds.
struct BenchRuns {
  double min = 0, median = 0;
};

// The runs a figure takes unless a benchmark says otherwise.
constexpr int kBenchRuns = 5;

// Min and median of the times of given values (milliseconds).
inline BenchRuns BenchRunsOf(std::vector<double> times)
{
  BenchRuns runs;
  if (times.empty())
    return runs;
  std::sort(times.begin(), times.end());
  runs.min = times.front();
  const size_t mid = times.size() / 2;
  runs.median = times.size() % 2 ? times[mid] : (times[mid - 1] + times[mid]) / 2;
  return runs;
}

template <typename F>
BenchRuns TimeRuns(F f, int nRuns = kBenchRuns)
{
  std::vector<double> times;
  for (int i = 0; i < std::max(nRuns, kBenchRuns); ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  return BenchRunsOf(std::move(times));
}

// The figures of one benchmark, printed as they are reported.
class BenchReport {
public:
  explicit BenchReport(const char* pszBenchmark) : m_benchmark(pszBenchmark) {}

  // Prints the figure measured / baseline of both runs; returns whether the
  // median ratio stays within target.
  bool Ratio(const char* pszMeasure, const char* pszBaseline, BenchRuns measured, BenchRuns baseline,
             double target)
  {
    const double min = baseline.min > 0 ? measured.min / baseline.min : 0;
    const double median = baseline.median > 0 ? measured.median / baseline.median : 0;
    return Figure(pszMeasure, pszBaseline, min, median, target);
  }

  // A ratio computed by the benchmark itself (min and median already
  // divided).
  bool Figure(const char* pszMeasure, const char* pszBaseline, double min, double median, double target)
  {
    const bool held = median <= target;
    m_missed = m_missed || !held;
    printf("result|%s|%s|%s|%.3f|%.3f|%.2f|%s\n", m_benchmark.c_str(), pszMeasure, pszBaseline, min, median, target,
           held ? "held" : "missed");
    fflush(stdout);
    return held;
  }

  int ExitCode() const { return m_missed ? 2 : 0; }

private:
  std::string m_benchmark;
  bool m_missed = false;
};
