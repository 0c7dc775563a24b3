// The alert client's transport under a burst, measured from outside: this
// native program is the servers. It starts the Windows listener
// (bench/alert_bench_listener.cpp) through the command it is given, once
// per run, and sends it 1,000 alerts at once from 16 threads, one
// connection each as servers send them, so that nothing else shares the
// listener's process. The baseline is the same burst against a bare
// blocking loop under Wine that reads each message and answers "ack"; the
// two alternate, five runs each.
// Figures: the burst's time against the baseline's, and the rate the
// alert client acknowledged against 500 alerts a second (500 / rate, held
// at 1 or below); both rates are printed as they are. Every alert of every
// burst must be acknowledged and handed on, else the benchmark fails.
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

constexpr int kAlerts = 1000;
constexpr int kSenders = 16;
constexpr double kLeastRate = 500;  // alerts a second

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

// One server's delivery: the message, then the answer until the close;
// true when it was "ack" and its NUL.
bool Deliver(int port, const std::string& message) {
  const int s = Connected(port);
  if (s < 0) return false;
  bool sent = send(s, message.data(), message.size(), MSG_NOSIGNAL) == ssize_t(message.size());
  std::string answer;
  char buf[16];
  for (ssize_t n; sent && (n = recv(s, buf, sizeof buf, 0)) > 0;) answer.append(buf, size_t(n));
  close(s);
  return answer == std::string("ack\0", 4);
}

// The count of alerts acknowledged in a burst from kSenders threads.
int Burst(int port, const std::string& message) {
  std::atomic<int> acked{0};
  std::vector<std::thread> senders;
  for (int t = 0; t < kSenders; ++t)
    senders.emplace_back([&, t] {
      for (int i = t; i < kAlerts; i += kSenders) acked += Deliver(port, message) ? 1 : 0;
    });
  for (std::thread& t : senders) t.join();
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
};

// One burst against a listener of the mode; served -1 when it did not start.
Run Measure(const std::string& command, const char* mode) {
  Run run;
  run.served = -1;
  FILE* listener = popen((command + " " + mode + " " + std::to_string(kAlerts)).c_str(), "r");
  if (!listener) return run;
  int port = 0;
  char hex[8192] = {};
  if (sscanf(Line(listener).c_str(), "listen %d %8191s", &port, hex) == 2) {
    std::string message;
    for (size_t i = 0; hex[i] && hex[i + 1]; i += 2) message += char(std::stoi(std::string(hex + i, 2), nullptr, 16));
    const auto t0 = std::chrono::steady_clock::now();
    run.acked = Burst(port, message);
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    sscanf(Line(listener).c_str(), "served %d", &run.served);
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
  std::vector<double> bareTimes, clientTimes, bareRates, clientRates;
  for (int i = 0; i < kBenchRuns; ++i) {
    for (const char* mode : {"bare", "client"}) {
      const Run run = Measure(command, mode);
      if (run.acked != kAlerts || run.served != kAlerts) {
        fprintf(stderr, "%s: acknowledged %d, served %d of %d\n", mode, run.acked, run.served, kAlerts);
        complete = false;
      }
      const bool bare = strcmp(mode, "bare") == 0;
      (bare ? bareTimes : clientTimes).push_back(run.ms);
      if (run.ms > 0) (bare ? bareRates : clientRates).push_back(run.acked * 1000.0 / run.ms);
    }
  }
  BenchReport report("alert_bench");
  // Measured alone, the listener's work beside the bare loop's (matching,
  // decoding, handing on, the asynchronous sockets) may take as long again.
  report.Ratio("burst of 1000 alerts", "bare blocking loop", BenchRunsOf(clientTimes), BenchRunsOf(bareTimes),
               2.0);
  const BenchRuns rate = BenchRunsOf(clientRates), bareRate = BenchRunsOf(bareRates);
  const double fastest = clientRates.empty() ? 0 : *std::max_element(clientRates.begin(), clientRates.end());
  // 500 / rate: the fastest burst gives the min ratio, the median burst
  // the median one.
  if (fastest > 0 && rate.median > 0)
    report.Figure("500 alerts/s / rate acknowledged", "500 alerts a second", kLeastRate / fastest,
                  kLeastRate / rate.median, 1.0);
  printf("alert_bench: the alert client acknowledged %.0f alerts a second (median), %.0f (fastest); "
         "the bare loop %.0f (median)\n",
         rate.median, fastest, bareRate.median);
  return complete ? report.ExitCode() : 1;
}
