// The alert client's transport under load, measured from outside: this
// native program is the servers. It starts the Windows listener
// (bench/alert_bench_listener.cpp) through the command it is given, once
// per run, so that nothing else shares the listener's process.
// - Bursts: 5,000 alerts at once from 250 senders, each of which opens its
//   20 connections before it sends on any (one connection per alert, as
//   servers send them): more connections wait than the system's listen
//   queue holds (4,096). The baseline is the same burst against a bare
//   blocking loop under Wine that reads each message and answers "ack";
//   the two alternate, five runs each.
// - A session: 10,000 alerts over time (50 every 50 ms from 10 senders), and
//   the listener's memory after it against its memory once listening.
// Figures: the burst's time against the baseline's; the rate the alert
// client acknowledged against 500 alerts a second (500 / rate, held at 1 or
// below), in the bursts and in the session; the session's memory growth
// against 1 MB (the client keeps no alert once it is handed on). Every
// alert must be acknowledged and handed on, else the benchmark fails.
//   alert_bench WINE-RUN LISTENER.EXE
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "benchrun.h"

namespace {

constexpr int kBurst = 5000;
constexpr int kBurstSenders = 250;
constexpr int kSession = 10000;
constexpr int kSessionSenders = 10;
constexpr int kSessionStep = 50;     // alerts a step
constexpr int kSessionStepMs = 50;   // between steps
constexpr double kLeastRate = 500;   // alerts a second
constexpr double kGrowthKb = 1024;   // the session's memory growth allowed

int Connected(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(uint16_t(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A refused connect is tried again, as a server does.
  for (int attempt = 0; attempt < 50; ++attempt) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return s;
    close(s);
    usleep(20000);
  }
  return -1;
}

// Sends the message on a connection; -1 when it could not.
int Sent(int s, const std::string& message) {
  if (s < 0) return -1;
  if (send(s, message.data(), message.size(), MSG_NOSIGNAL) == ssize_t(message.size())) return s;
  close(s);
  return -1;
}

// The answer until the close; true when it was "ack" and its NUL.
bool Acknowledged(int s) {
  if (s < 0) return false;
  std::string answer;
  char buf[16];
  for (ssize_t n; (n = recv(s, buf, sizeof buf, 0)) > 0;) answer.append(buf, size_t(n));
  close(s);
  return answer == std::string("ack\0", 4);
}

// Alerts from `senders` threads, each opening `each` connections at once
// before it reads any answer, `rounds` times with `pauseMs` between rounds;
// the count acknowledged.
int Send(int port, const std::string& message, int senders, int each, int rounds, int pauseMs) {
  std::atomic<int> acked{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < senders; ++t)
    threads.emplace_back([&] {
      for (int r = 0; r < rounds; ++r) {
        const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(pauseMs);
        std::vector<int> open;
        for (int i = 0; i < each; ++i) open.push_back(Sent(Connected(port), message));
        for (int s : open) acked += Acknowledged(s) ? 1 : 0;
        std::this_thread::sleep_until(due);
      }
    });
  for (std::thread& t : threads) t.join();
  return acked;
}

std::string Quoted(const char* arg) {
  std::string out = "'";
  for (const char* p = arg; *p; ++p) out += *p == '\'' ? std::string("'\\''") : std::string(1, *p);
  return out + "'";
}

// A line of the listener's output without its line end; empty at its end.
std::string Line(FILE* listener) {
  char buf[8192];
  if (!fgets(buf, sizeof buf, listener)) return "";
  std::string line = buf;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

struct Run {
  double ms = 0;
  int acked = 0, served = 0;
  double memoryKb = 0, growthKb = 0;
};

// One burst or session against a listener of the mode; served -1 when it
// did not start.
Run Measure(const std::string& command, const char* mode, bool session) {
  Run run;
  run.served = -1;
  const int count = session ? kSession : kBurst;
  FILE* listener = popen((command + " " + mode + " " + std::to_string(count)).c_str(), "r");
  if (!listener) return run;
  int port = 0;
  static char hex[8192];
  if (sscanf(Line(listener).c_str(), "listen %d %8191s", &port, hex) == 2) {
    std::string message;
    for (size_t i = 0; hex[i] && hex[i + 1]; i += 2) message += char(std::stoi(std::string(hex + i, 2), nullptr, 16));
    const auto t0 = std::chrono::steady_clock::now();
    run.acked = session ? Send(port, message, kSessionSenders, kSessionStep / kSessionSenders,
                               kSession / kSessionStep, kSessionStepMs)
                        : Send(port, message, kBurstSenders, kBurst / kBurstSenders, 1, 0);
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    double before = 0, after = 0;
    sscanf(Line(listener).c_str(), "served %d memory %lf %lf", &run.served, &before, &after);
    run.memoryKb = after;
    run.growthKb = after - before;
  }
  pclose(listener);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: alert_bench WINE-RUN LISTENER.EXE\n");
    return 1;
  }
  std::string command;
  for (int i = 1; i < argc; ++i) command += (i > 1 ? " " : "") + Quoted(argv[i]);
  bool complete = true;
  auto check = [&](const char* what, const Run& run, int count) {
    if (run.acked == count && run.served == count) return;
    fprintf(stderr, "%s: acknowledged %d, served %d of %d\n", what, run.acked, run.served, count);
    complete = false;
  };
  std::vector<double> bareTimes, clientTimes, clientRates, bareRates;
  for (int i = 0; i < kBenchRuns; ++i) {
    for (const char* mode : {"bare", "client"}) {
      const Run run = Measure(command, mode, false);
      check(mode, run, kBurst);
      const bool bare = strcmp(mode, "bare") == 0;
      (bare ? bareTimes : clientTimes).push_back(run.ms);
      if (run.ms > 0) (bare ? bareRates : clientRates).push_back(run.acked * 1000.0 / run.ms);
    }
  }
  std::vector<double> sessionRates, growths;
  double memoryKb = 0;
  for (int i = 0; i < kBenchRuns; ++i) {
    const Run run = Measure(command, "client", true);
    check("session", run, kSession);
    if (run.ms > 0) sessionRates.push_back(run.acked * 1000.0 / run.ms);
    growths.push_back(run.growthKb);
    memoryKb = run.memoryKb;
  }
  BenchReport report("alert_bench");
  // Measured alone, the listener's work beside the bare loop's (matching,
  // decoding, handing on, the asynchronous sockets) may take as long again.
  report.Ratio("burst of 5000 alerts from 250 senders", "bare blocking loop", BenchRunsOf(clientTimes),
               BenchRunsOf(bareTimes), 2.0);
  // 500 / rate: the fastest run gives the min ratio, the median run the
  // median one.
  auto rateFigure = [&](const char* measure, const std::vector<double>& rates) {
    const BenchRuns r = BenchRunsOf(rates);
    const double fastest = rates.empty() ? 0 : *std::max_element(rates.begin(), rates.end());
    if (fastest > 0 && r.median > 0) report.Figure(measure, "500 alerts a second", kLeastRate / fastest,
                                                   kLeastRate / r.median, 1.0);
    return r.median;
  };
  const double burstRate = rateFigure("500 alerts/s / burst rate acknowledged", clientRates);
  const double sessionRate = rateFigure("500 alerts/s / session rate acknowledged", sessionRates);
  const BenchRuns growth = BenchRunsOf(growths);
  report.Figure("memory growth over 10000 alerts", "1 MB", growth.min / kGrowthKb, growth.median / kGrowthKb, 1.0);
  printf("alert_bench: bursts acknowledged at %.0f alerts a second (median), the bare loop at %.0f; the session "
         "at %.0f (offered %d a second); the listener's memory after a session %.0f KB, grown by %.0f KB (median)\n",
         burstRate, BenchRunsOf(bareRates).median, sessionRate, kSessionStep * 1000 / kSessionStepMs, memoryKb,
         growth.median);
  return complete ? report.ExitCode() : 1;
}
