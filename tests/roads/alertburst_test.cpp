// The alert road under load: the real alert client, registered with the
// test server, receives bursts of alerts as servers send them (one
// connection per alert, 200 connections open at once) and then a single
// alert; every alert is acknowledged, counted in the summary window and
// the popup, and the single one is answered within a second. The test
// server then restarts and the same holds: the listener never stops.
#include <atomic>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include "../api/alertmessages.h"
#include "notifyres.h"
#include "roadsteps.h"
#include "roadtest.h"

namespace alertburstroad {

constexpr int kBursts = 5;
constexpr int kBurst = 1000;
constexpr int kConnections = 200;  // open at once in a burst
constexpr DWORD kSingleMs = 1000;

// The port and server name the alert client registered with (the last
// registration the server logged), or port 0.
struct Registration {
  int port = 0;
  std::string server;
};

Registration Registered(const road::Road& r)
{
  Registration g;
  const std::vector<std::string> lines = r.ServerLog().Lines("102 user joe ");
  if (lines.empty())
    return g;
  char server[256] = "";
  if (sscanf(lines.back().c_str(), "client %*s port %d flags %*d server %255s", &g.port, server) == 2)
    g.server = server;
  return g;
}

// An alert as the server sends it: its own address in the message, "@"
// for its name.
std::string Alert(const Registration& g)
{
  return Headed(TextForm(2, std::to_string(time(nullptr)) + "\\1\\2\\" +
                                Texts({"Burst alert", "Burst", "@", "Alert Events", "000000000000001", g.server})));
}

SOCKET Connected(int port)
{
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(u_short(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s != INVALID_SOCKET && connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0)
    return s;
  if (s != INVALID_SOCKET)
    closesocket(s);
  return INVALID_SOCKET;
}

// Sends the message and reads the answer until the close (20 seconds at
// most); true when it was "ack" and its NUL.
bool Acknowledged(SOCKET s, const std::string& message)
{
  if (s == INVALID_SOCKET)
    return false;
  const DWORD wait = 20000;
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&wait), sizeof wait);
  std::string answer;
  if (send(s, message.data(), int(message.size()), 0) == int(message.size())) {
    char buf[16];
    for (int n; (n = recv(s, buf, sizeof buf, 0)) > 0;)
      answer.append(buf, size_t(n));
  }
  closesocket(s);
  return answer == std::string("ack\0", 4);
}

// One burst: kConnections senders, each connecting its share of the alerts
// at once before it sends any; the count acknowledged.
int Burst(int port, const std::string& message)
{
  std::atomic<int> acked{0};
  HANDLE go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::vector<std::thread> senders;
  for (int t = 0; t < kConnections; ++t)
    senders.emplace_back([&] {
      WaitForSingleObject(go, INFINITE);
      std::vector<SOCKET> open;
      for (int i = 0; i < kBurst / kConnections; ++i)
        open.push_back(Connected(port));
      for (SOCKET s : open)
        acked += Acknowledged(s, message) ? 1 : 0;
    });
  SetEvent(go);
  for (std::thread& t : senders)
    t.join();
  CloseHandle(go);
  return acked;
}

// The summary row's New count (the first row), or -1.
int NewCount(road::Road& alert, HWND list)
{
  if (alert.RowCount(list) < 1)
    return -1;
  return atoi(alert.CellText(list, 0, 1).c_str());
}

// Sends the bursts and the single alert; every one acknowledged, the
// summary's New count and the popup's count grown by all of them.
void SendAndCount(road::Road& alert, const Registration& g, HWND list, int& popupCount)
{
  const std::string message = Alert(g);
  const int before = NewCount(alert, list);
  ASSERT_GE(before, 0);
  for (int b = 0; b < kBursts; ++b) {
    SCOPED_TRACE("burst " + std::to_string(b + 1));
    const DWORD t0 = GetTickCount();
    EXPECT_EQ(kBurst, Burst(g.port, message));
    printf("burst %d: %lu ms\n", b + 1, GetTickCount() - t0);
  }
  const DWORD start = GetTickCount();
  EXPECT_TRUE(Acknowledged(Connected(g.port), message));
  EXPECT_LT(GetTickCount() - start, kSingleMs);
  const int sent = kBursts * kBurst + 1;
  EXPECT_TRUE(alert.WaitFor([&] { return NewCount(alert, list) == before + sent; }, road::kWait))
      << NewCount(alert, list) << " after " << before;
  printf("counted: %lu ms after the single alert\n", GetTickCount() - start);
  popupCount += sent;
  HWND popup = alert.Window("#32770", "Zorvic Alert");
  ASSERT_NE(nullptr, popup) << alert.ShownText();
  HWND count = GetDlgItem(popup, IDC_ALERT_POPUP_COUNT);
  EXPECT_TRUE(road::Road::WaitForText(count, std::to_string(popupCount), road::kWait))
      << road::Road::Text(count) << " of " << popupCount;
}

TEST(AlertBurstRoad, EveryAlertOfEveryBurstIsAcknowledgedAndCountedAlsoAfterTheServerRestarts)
{
  road::Road user(road::Fixture("names.fixture"));
  ASSERT_TRUE(user.Ready()) << user.Error();
  road::Road alert(user);
  HWND summary = road::StartAlertClient(user, alert);
  ASSERT_NE(nullptr, summary);
  HWND list = GetDlgItem(summary, IDC_ALERT_SUMMARYLIST);
  // A double click on the icon shows the summary.
  PostMessageA(summary, WM_COMMAND, ID_ALERT_TRAYICON, WM_LBUTTONDBLCLK);
  ASSERT_TRUE(alert.WaitFor([&] { return IsWindowVisible(summary) != FALSE; }, road::kWait)) << alert.ShownText();

  // The alerts come from the address the client registered for them, as
  // the restarted server's would.
  const Registration g = Registered(alert);
  ASSERT_GT(g.port, 0) << alert.ServerLog().Text();
  int popupCount = 0;
  {
    SCOPED_TRACE("first server");
    SendAndCount(alert, g, list, popupCount);
  }
  alert.Shot("counted");
  ASSERT_TRUE(user.Server().Restart()) << user.Server().error();
  {
    SCOPED_TRACE("restarted server");
    SendAndCount(alert, g, list, popupCount);
  }
  alert.Shot("counted-after-restart");
  // The popup is closed as a user closes it, then the program ends.
  HWND popup = alert.Window("#32770", "Zorvic Alert");
  ASSERT_NE(nullptr, popup);
  alert.Click(GetDlgItem(popup, IDCANCEL));
  EXPECT_TRUE(alert.WaitFor([&] { return !IsWindowVisible(popup); }, road::kWait));
  EXPECT_TRUE(alert.Exit());
}

}  // namespace alertburstroad
