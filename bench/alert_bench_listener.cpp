// The alert client's transport under a burst: 1,000 alerts sent at once by
// 16 server threads, one connection each as servers send them, to the
// listener on its own thread, its alerts handed on to this thread's window
// as the program runs it. The
// baseline is the same burst against a bare loop on a thread of its own
// that reads each message and answers "ack". Figures: the burst's time
// against the baseline's, and the rate the listener acknowledged against
// 500 alerts a second (500 / rate, held at 1 or below). Every alert of every
// burst must be acknowledged and handed on, else the benchmark fails.
#include <winsock2.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "../tests/api/alertmessages.h"
#include "benchrun.h"
#include "notifyreceiver.h"
#include "zfcsession.h"

namespace {

constexpr int kAlerts = 1000;
constexpr int kSenders = 16;
constexpr double kLeastRate = 500;  // alerts a second
constexpr UINT kReceived = WM_APP + 2;

class CountingTarget : public CNotifierAlertTarget {
 public:
  CNotifierServerInfoList* GetServerRecords() override { return nullptr; }
  void DispatchAlert(const CDecodedAlert&, const CNotifierServerInfo&) override { ++handed; }
  int handed = 0;
};

SOCKET Connected(int port) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(u_short(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A refused connect is tried again, as a server does.
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return s;
    closesocket(s);
    Sleep(20);
    s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  }
  closesocket(s);
  return INVALID_SOCKET;
}

// One server's delivery: the message, then the answer until the close;
// true when it was "ack" and its NUL.
bool Deliver(int port, const std::string& message) {
  SOCKET s = Connected(port);
  if (s == INVALID_SOCKET) return false;
  send(s, message.data(), int(message.size()), 0);
  std::string answer;
  char buf[16];
  for (int n; (n = recv(s, buf, sizeof buf, 0)) > 0;) answer.append(buf, size_t(n));
  closesocket(s);
  return answer == std::string("ack\0", 4);
}

// The burst from kSenders threads; `wait` runs on this thread until it
// returns true or the senders are done. The count of alerts acknowledged.
template <class Wait>
int Burst(int port, const std::string& message, Wait wait) {
  std::atomic<int> acked{0}, done{0};
  std::vector<std::thread> senders;
  for (int t = 0; t < kSenders; ++t)
    senders.emplace_back([&, t] {
      for (int i = t; i < kAlerts; i += kSenders) acked += Deliver(port, message) ? 1 : 0;
      ++done;
    });
  while (done < kSenders) wait();
  for (std::thread& t : senders) t.join();
  return acked;
}

// The baseline's server: a blocking loop that reads every message whole
// and answers it.
void BareServer(SOCKET listener, int count) {
  for (int i = 0; i < count; ++i) {
    SOCKET c = accept(listener, nullptr, nullptr);
    if (c == INVALID_SOCKET) return;
    std::string in;
    char buf[1024];
    auto announced = [&in] {
      return uint32_t(uint8_t(in[4])) << 24 | uint32_t(uint8_t(in[5])) << 16 | uint32_t(uint8_t(in[6])) << 8 |
             uint8_t(in[7]);
    };
    for (int n; (in.size() < 8 || in.size() < announced()) && (n = recv(c, buf, sizeof buf, 0)) > 0;)
      in.append(buf, size_t(n));
    send(c, "ack", 4, 0);
    closesocket(c);
  }
}

}  // namespace

int main() {
  WSADATA wsa;
  if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0) return 1;
  CZQSession session;
  CZQStatusList status;
  if (session.Initialize(status, 21, 1) != 0) return 1;
  auto records = std::make_shared<CNotifierServerInfoList>();
  records->Add(CNotifierServerInfo(session.AddServer(session.NewServer("localhost", "joe", "pw")), "main",
                                  "127.0.0.1", 0));
  const std::string message =
      Compressed(TextForm(2, "1700000000\\1\\2\\" + Texts({"Disk full", "AR", "srv", "HelpDesk",
                                                              "000000000000001", "127.0.0.1"})));
  bool complete = true;

  const BenchRuns bare = TimeRuns([&] {
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof a;
    bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(listener, SOMAXCONN);
    getsockname(listener, reinterpret_cast<sockaddr*>(&a), &length);
    std::thread server(BareServer, listener, kAlerts);
    complete = Burst(ntohs(a.sin_port), message, [] { Sleep(5); }) == kAlerts && complete;
    server.join();
    closesocket(listener);
  });

  std::vector<double> rates;
  const BenchRuns client = TimeRuns([&] {
    CountingTarget target;
    HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    CNotifierReceiver listener(records, window, kReceived);
    const int port = listener.Start(0);
    auto handOn = [&] {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        if (msg.message == kReceived) listener.HandOn(target);
        else DispatchMessageA(&msg);
    };
    const auto t0 = std::chrono::steady_clock::now();
    const int acked = Burst(port, message, [&] {
      handOn();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    });
    handOn();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    rates.push_back(acked / seconds);
    complete = acked == kAlerts && target.handed == kAlerts && complete;
    if (!complete) fprintf(stderr, "acknowledged %d, handed on %d of %d\n", acked, target.handed, kAlerts);
    DestroyWindow(window);
  });

  BenchReport report("alert_bench");
  report.Ratio("burst of 1000 alerts", "bare blocking loop", client, bare, 10.0);
  const BenchRuns rate = BenchRunsOf(rates);
  const double fastest = rates.empty() ? 0 : *std::max_element(rates.begin(), rates.end());
  // 500 / rate: the fastest burst gives the min ratio, the median burst
  // the median one.
  if (fastest > 0 && rate.median > 0)
    report.Figure("500 alerts/s / rate acknowledged", "500 alerts a second", kLeastRate / fastest,
                  kLeastRate / rate.median, 1.0);
  printf("alert_bench: %.0f alerts a second acknowledged (median), %.0f (fastest)\n", rate.median, fastest);
  session.Terminate(status);
  WSACleanup();
  return complete ? report.ExitCode() : 1;
}
