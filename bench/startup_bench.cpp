// The user client's start as a user meets it, against the log display's
// start in the same run. Both programs are started and ended from outside
// by the road library (tests/roads/road.h), the one way the project drives
// its programs; a fault of the road is printed and fails the benchmark.
//
// Baseline: ZQLogDisplay.exe from CreateProcess to a shown top-level window
// of its process; then closed with WM_CLOSE and waited for.
//
// zquser.exe (started with "-testhooks", as the road starts it; the hooks
// only answer messages) on a fresh profile each run: a new home folder with
// only the server list naming the test server, and the client environment's
// registry keys made anew with the user "joe" and his kept login. Measured
// from CreateProcess to
//  - its main window ("ZqFrame") shown: target 1.6 times the baseline. The
//    kept login is read only after the main window shows, so this is the
//    start of a profile that never logged in;
//  - logged in: the server's log shows the user check ("32 user joe") and
//    the main window's status bar names the user in its user pane (what the
//    end of a login shows). The kept login logs in by itself, so no typing
//    is timed. Target 2.2 times the baseline.
// Then ended with File > Exit. So the first start's one-time work on a
// profile (its files and settings made) is in each figure; one untimed
// start of each program first fills the system's file cache.
//
// Min and median of nine runs each, the programs taking turns: starts of
// whole programs vary more with the machine's load than work in one
// process does.
#include <winsock2.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "benchrun.h"
#include "road.h"

namespace {

constexpr double kMainWindowTarget = 1.6, kLoggedInTarget = 2.2;
constexpr int kRuns = 9;
constexpr int kUserPane = 2;  // the main window's status bar pane naming the user

using Clock = std::chrono::steady_clock;

bool g_bFaults = false;

void Report(const std::string& fault)
{
  fprintf(stderr, "startup_bench: %s\n", fault.c_str());
  g_bFaults = true;
}

// Milliseconds from t0 until `done` holds, polled every 5 ms (the road's
// own waits poll every 50 ms, coarse against a start of a few hundred; a
// finer poll takes the Wine server from the program measured); -1, a
// fault, after the road's wait.
double Until(Clock::time_point t0, const char* what, const std::function<bool()>& done)
{
  for (;; Sleep(5)) {
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (done())
      return ms;
    if (ms > road::kWait) {
      Report(std::string("no ") + what + " within " + std::to_string(road::kWait) + " ms");
      return -1;
    }
  }
}

double LogDisplayStart()
{
  road::Road r;
  const auto t0 = Clock::now();
  if (!r.Start("ZQLogDisplay.exe"))
    return -1;
  const double ms = Until(t0, "log display window",
                          [&] { return road::FindTopWindow(r.ProcessId(), nullptr, nullptr) != nullptr; });
  // Not a user client: the road closes its window with WM_CLOSE.
  if (!r.Exit())
    return -1;
  return ms;
}

struct UserStart {
  double mainShown = -1, loggedIn = -1;
};

UserStart UserClientStart(road::Road& r)
{
  UserStart start;
  road::Profile profile;
  profile.bRememberLogin = true;
  if (!r.Prepare(profile))
    return start;
  const std::string check = "32 user " + profile.user;
  const int nChecks = r.ServerLog().Count(check);
  const auto t0 = Clock::now();
  if (!r.Start("zquser.exe", profile))
    return start;
  HWND main = nullptr, status = nullptr;
  start.mainShown = Until(t0, "zquser main window", [&] { return (main = r.FindWindow("ZqFrame", nullptr)) != nullptr; });
  if (start.mainShown >= 0)
    start.loggedIn = Until(t0, "login naming the user", [&] {
      if (r.ServerLog().Count(check) <= nChecks)
        return false;
      if (!status)
        status = r.Child(main, "msctls_statusbar32");
      return status && r.PaneText(status, kUserPane) == profile.user;
    });
  if (!r.Exit())
    start.loggedIn = -1;
  return start;
}

}  // namespace

int main()
{
  road::SetFaultSink(Report);
  road::Road user(road::Fixture("tickets.fixture"));
  if (!user.Ready()) {
    Report(user.Error());
    return 1;
  }
  LogDisplayStart();
  UserClientStart(user);
  std::vector<double> logDisplay, mainShown, loggedIn;
  for (int i = 0; i < kRuns && !g_bFaults; ++i) {
    logDisplay.push_back(LogDisplayStart());
    const UserStart start = UserClientStart(user);
    mainShown.push_back(start.mainShown);
    loggedIn.push_back(start.loggedIn);
  }
  if (g_bFaults)
    return 1;
  const BenchRuns base = BenchRunsOf(logDisplay), shown = BenchRunsOf(mainShown), in = BenchRunsOf(loggedIn);
  printf("%d runs each, fresh profile each (min / median)\n", kRuns);
  printf("  log display to its window (baseline) %8.1f / %8.1f ms\n", base.min, base.median);
  printf("  zquser to its main window            %8.1f / %8.1f ms\n", shown.min, shown.median);
  printf("  zquser to logged in                  %8.1f / %8.1f ms\n", in.min, in.median);
  BenchReport report("startup_bench");
  report.Ratio("zquser start to its main window", "log display start", shown, base, kMainWindowTarget);
  report.Ratio("zquser start to logged in", "log display start", in, base, kLoggedInTarget);
  return report.ExitCode();
}
