// The Windows side of the alert benchmark (bench/alert_bench.cpp drives it
// natively): one listener that serves one burst and ends, so that the
// burst's senders run outside this process and the listener is measured
// alone.
//   alert_bench_listener MODE COUNT
// MODE "client" is the alert client's listener on its own thread, its
// alerts handed on to this thread's window as the program runs it; "bare"
// is the baseline, a blocking loop on a thread of its own that reads each
// message whole and answers "ack". Prints "listen PORT MESSAGE" (the alert
// message to send, in hex) once listening, then "served N memory BEFORE
// AFTER" (alerts handed on, or answered by the bare loop; the process's
// working set in KB once listening and once served, 0 for the bare loop)
// once COUNT were served or nothing came for 30 seconds.
#include <winsock2.h>
#include <windows.h>
#include <psapi.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "../tests/api/alertmessages.h"
#include "notifyreceiver.h"
#include "zfcsession.h"

namespace {

constexpr UINT kReceived = WM_APP + 2;
constexpr DWORD kQuiet = 30000;  // milliseconds without an alert that end a burst

class CountingTarget : public CNotifierAlertTarget {
 public:
  CNotifierServerInfoList* GetServerRecords() override { return nullptr; }
  void DispatchAlert(const CDecodedAlert&, const CNotifierServerInfo&) override { ++handed; }
  int handed = 0;
};

// The process's working set (Wine fills the counters of the basic record,
// not the private bytes of the extended one).
double MemoryKb() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return counters.WorkingSetSize / 1024.0;
}

double g_memoryBefore = 0, g_memoryAfter = 0;

void Announce(int port, const std::string& message) {
  std::string hex;
  char byte[3];
  for (unsigned char c : message) {
    snprintf(byte, sizeof byte, "%02x", c);
    hex += byte;
  }
  printf("listen %d %s\n", port, hex.c_str());
  fflush(stdout);
}

// The baseline: accepts, reads each message whole and answers it; the
// count answered.
int BareServer(const std::string& message, int count) {
  SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int length = sizeof a;
  if (bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&a), &length) != 0)
    return -1;
  const DWORD quiet = kQuiet;
  std::atomic<int> served{0};
  std::thread server([&] {
    for (; served < count; ++served) {
      SOCKET c = accept(listener, nullptr, nullptr);
      if (c == INVALID_SOCKET) return;
      setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&quiet), sizeof quiet);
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
  });
  Announce(ntohs(a.sin_port), message);
  // A burst that stops short ends the loop by closing its listener.
  DWORD lastAlert = GetTickCount();
  for (int seen = 0; served < count && GetTickCount() - lastAlert < kQuiet; Sleep(5))
    if (served != seen) {
      seen = served;
      lastAlert = GetTickCount();
    }
  closesocket(listener);
  server.join();
  return served;
}

int ClientServer(const std::string& message, int count) {
  CZQSession session;
  CZQStatusList status;
  if (session.Initialize(status, 21, 1) != 0) return -1;
  auto records = std::make_shared<CNotifierServerInfoList>();
  records->Add(CNotifierServerInfo(session.AddServer(session.NewServer("localhost", "joe", "pw")), "main",
                                  "127.0.0.1", 0));
  CountingTarget target;
  HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  {
    CNotifierReceiver listener(records, window, kReceived);
    const int port = listener.Start(0);
    if (!port) return -1;
    g_memoryBefore = MemoryKb();
    Announce(port, message);
    DWORD lastAlert = GetTickCount();
    while (target.handed < count && GetTickCount() - lastAlert < kQuiet) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == kReceived) {
          listener.HandOn(target);
          lastAlert = GetTickCount();
        } else {
          DispatchMessageA(&msg);
        }
      }
    }
    g_memoryAfter = MemoryKb();
  }
  DestroyWindow(window);
  session.Terminate(status);
  return target.handed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: alert_bench_listener client|bare COUNT\n");
    return 1;
  }
  WSADATA wsa;
  if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0) return 1;
  const std::string message =
      Compressed(TextForm(2, "1700000000\\1\\2\\" + Texts({"Disk full", "AR", "srv", "HelpDesk",
                                                              "000000000000001", "127.0.0.1"})));
  const int count = atoi(argv[2]);
  const int served = strcmp(argv[1], "bare") == 0 ? BareServer(message, count) : ClientServer(message, count);
  printf("served %d memory %.0f %.0f\n", served, g_memoryBefore, g_memoryAfter);
  fflush(stdout);
  WSACleanup();
  return served == count ? 0 : 1;
}
