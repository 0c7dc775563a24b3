// The alert transport without a window: a listener on a port of the
// system's choice, messages sent to it from the test's own sockets whole,
// in fragments, with wrong lengths, cut short and two at once. What the
// client answers is read back byte for byte; what it matched is seen
// through the server records and a recording alert target. The program's
// listener on its own thread answers a burst while the window's thread is
// busy.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "../api/alertmessages.h"
#include "alerttest.h"
#include "notifyreceiver.h"
#include "notifysocket.h"
#include "zfcsession.h"

namespace transporttest {

using alerttest::Pump;

const std::string kAck("ack\0", 4);

class RecordingTarget : public CNotifierAlertTarget {
 public:
  CNotifierServerInfoList* GetServerRecords() override { return records; }
  void DispatchAlert(const CDecodedAlert& alert, const CNotifierServerInfo& record) override {
    alerts.push_back(std::string(alert.m_text) + "@" + static_cast<const char*>(record.m_serverName));
  }
  CNotifierServerInfoList* records = nullptr;
  std::vector<std::string> alerts;
};

// A version-2 alert message as a server sends it, carrying `address`.
std::string Message(const std::string& text, const std::string& address, int sourceType = 1) {
  return Compressed(TextForm(2, "1700000000\\" + std::to_string(sourceType) + "\\2\\" +
                                    Texts({text, "AR", "srv", "HelpDesk", "000000000000001", address})));
}

class TransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WSADATA wsa;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
    CZQStatusList status;
    ASSERT_EQ(session_.Initialize(status, 21, 1), 0);
    server_ = session_.AddServer(session_.NewServer("localhost", "joe", "pw"));
    records_.Add(CNotifierServerInfo(server_, "main", "127.0.0.1", 0));
    records_.Add(CNotifierServerInfo(server_, "other", "10.9.8.7", 0));
    // Same address as "main": never matched.
    records_.Add(CNotifierServerInfo(server_, "twin", "127.0.0.1", 0));
    target_.records = &records_;
    port_ = listener_.Listen(0);
    ASSERT_GT(port_, 0);
  }
  void TearDown() override {
    CZQStatusList status;
    session_.Terminate(status);
    WSACleanup();
  }

  SOCKET Connect(int port = 0) {
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(u_short(port ? port : port_));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    return s;
  }
  // Sends the pieces apart in time (the client's loop runs between them),
  // then reads until the client closes: its whole answer, or "(open)" when
  // it kept the connection for `waitMs`.
  std::string Exchange(SOCKET s, const std::vector<std::string>& pieces, int waitMs = 3000) {
    for (const std::string& p : pieces) {
      send(s, p.data(), int(p.size()), 0);
      Pump(40);
    }
    std::string answer;
    DWORD end = GetTickCount() + DWORD(waitMs);
    while (int(end - GetTickCount()) > 0) {
      Pump(10);
      fd_set set;
      FD_ZERO(&set);
      FD_SET(s, &set);
      timeval none{0, 0};
      if (select(0, &set, nullptr, nullptr, &none) != 1) continue;
      char buf[64];
      int n = recv(s, buf, sizeof buf, 0);
      if (n <= 0) {
        closesocket(s);
        return answer;
      }
      answer.append(buf, size_t(n));
    }
    closesocket(s);
    return "(open)";
  }
  static std::vector<std::string> Pieces(const std::string& m, size_t size) {
    std::vector<std::string> out;
    for (size_t i = 0; i < m.size(); i += size) out.push_back(m.substr(i, size));
    return out;
  }
  int Contacted(int i) { return records_.GetAt(i)->m_bContacted; }

  CZQSession session_;
  CZQServer* server_ = nullptr;
  CNotifierServerInfoList records_;
  RecordingTarget target_;
  CNotifierAsyncSocket listener_{&target_, nullptr};
  int port_ = 0;
};

TEST_F(TransportTest, EveryCompleteMessageIsAcknowledgedAndMatchedOnce) {
  const std::string full = Message("Disk full", "127.0.0.1");
  static const struct {
    const char* name;
    size_t fragment;  // 0: whole
    std::string extra;
  } kCases[] = {
      {"whole", 0, ""},
      {"5-byte fragments", 5, ""},
      {"1-byte header, then the rest", 1, ""},
      {"bytes beyond the length", 0, "trailing bytes"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    target_.alerts.clear();
    std::string m = full + c.extra;
    std::vector<std::string> pieces = c.fragment ? Pieces(m, c.fragment) : std::vector<std::string>{m};
    if (c.fragment == 1) pieces = {m.substr(0, 1), m.substr(1, 7), m.substr(8)};
    EXPECT_EQ(kAck, Exchange(Connect(), pieces));
    EXPECT_EQ((std::vector<std::string>{"Disk full@main"}), target_.alerts);
    EXPECT_EQ(0, listener_.GetConnections().GetCount());
  }
  EXPECT_EQ(1, Contacted(0));
  EXPECT_EQ(0, Contacted(2));
  EXPECT_NE(0, records_.GetAt(0)->m_nLastContact);
}

TEST_F(TransportTest, TheRecordIsTheDecodedAddressElseThePeers) {
  static const struct {
    const char* address;
    const char* matched;  // null: none
  } kCases[] = {
      {"10.9.8.7", "other"},      // whatever address the connection comes through
      {"", "main"},               // the peer's, 127.0.0.1
      {"10.09.8.7", nullptr},     // compared byte for byte
      {"192.0.2.1", nullptr},     // no record: answered, dropped
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.address);
    target_.alerts.clear();
    EXPECT_EQ(kAck, Exchange(Connect(), {Message("x", c.address)}));
    std::vector<std::string> expected;
    if (c.matched) expected.push_back(std::string("x@") + c.matched);
    EXPECT_EQ(expected, target_.alerts);
  }
}

TEST_F(TransportTest, ADecoderFailureIsStillAcknowledged) {
  std::string bad = Headed("this is no alert text");
  EXPECT_EQ(kAck, Exchange(Connect(), {bad}));
  // The smallest message: a header that announces itself alone.
  EXPECT_EQ(kAck, Exchange(Connect(), {Headed("")}));
  EXPECT_TRUE(target_.alerts.empty());
  EXPECT_EQ(0, Contacted(0));
}

TEST_F(TransportTest, AMessageWithoutARecordIsAcknowledgedAndDropped) {
  CNotifierServerInfoList empty;
  target_.records = &empty;
  EXPECT_EQ(kAck, Exchange(Connect(), {Message("x", "127.0.0.1")}));
  target_.records = nullptr;
  EXPECT_EQ(kAck, Exchange(Connect(), {Message("x", "127.0.0.1")}));
  EXPECT_TRUE(target_.alerts.empty());
}

TEST_F(TransportTest, BadFramingClosesWithoutAnAnswer) {
  const std::string m = Message("x", "127.0.0.1");
  static const struct {
    const char* name;
    uint32_t length;
  } kCases[] = {
      {"below the header", 7},
      {"zero", 0},
      {"above 1 MiB", (1u << 20) + 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ("", Exchange(Connect(), {"2059" + BigEndian(c.length) + m.substr(8)}));
    EXPECT_EQ(0, listener_.GetConnections().GetCount());
  }
  EXPECT_TRUE(target_.alerts.empty());
}

TEST_F(TransportTest, APeerThatClosesEarlyLeavesNothing) {
  const std::string m = Message("x", "127.0.0.1");
  SOCKET s = Connect();
  send(s, m.data(), 20, 0);
  Pump(100);
  EXPECT_EQ(1, listener_.GetConnections().GetCount());
  shutdown(s, SD_SEND);
  EXPECT_EQ("", Exchange(s, {}));
  EXPECT_EQ(0, listener_.GetConnections().GetCount());
  EXPECT_TRUE(target_.alerts.empty());
}

// The message time runs from the accept: a peer that announces more than
// it sends is closed, and so is one that trickles its bytes, however
// lively (a byte every 150 ms against a limit of 600 ms).
TEST_F(TransportTest, AMessageNotCompleteInTheMessageTimeIsClosed) {
  listener_.SetMessageTimeout(600);
  const std::string m = Message("x", "127.0.0.1");
  static const struct {
    const char* name;
    size_t trickled;  // bytes sent one at a time after the first 12
  } kCases[] = {{"silent after the header", 0}, {"a byte every 150 ms", 40}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SOCKET s = Connect();
    const DWORD start = GetTickCount();
    send(s, m.data(), 12, 0);
    bool closed = false;
    for (size_t i = 0; i < c.trickled && 13 + i < m.size() && !closed; ++i) {
      Pump(150);
      closed = send(s, m.data() + 12 + i, 1, 0) == SOCKET_ERROR;
    }
    EXPECT_EQ("", Exchange(s, {}, 5000));
    EXPECT_LT(GetTickCount() - start, 4000u);
    EXPECT_EQ(0, listener_.GetConnections().GetCount());
  }
  EXPECT_TRUE(target_.alerts.empty());
}

// The listener does not hang on its accept notification: with none
// coming at all (as when the system keeps it back after a failed accept),
// waiting connections are still taken within moments, one by one and in a
// group, their messages answered.
TEST_F(TransportTest, ConnectionsNoNotificationAnnouncesAreTakenAllTheSame) {
  HWND elsewhere = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  const std::string m = Message("x", "127.0.0.1");
  for (int group : {1, 20}) {
    SCOPED_TRACE(group);
    ASSERT_EQ(0, WSAAsyncSelect(listener_.m_hSocket, elsewhere, 0, 0));
    target_.alerts.clear();
    std::vector<SOCKET> open;
    for (int i = 0; i < group; ++i) open.push_back(Connect());
    for (SOCKET s : open) EXPECT_EQ(kAck, Exchange(s, {m}, 3000));
    EXPECT_EQ(size_t(group), target_.alerts.size());
  }
  DestroyWindow(elsewhere);
}

TEST_F(TransportTest, TwoMessagesAtOnceAreEachAnswered) {
  const std::string a = Message("first", "127.0.0.1"), b = Message("second", "10.9.8.7");
  SOCKET sa = Connect(), sb = Connect();
  send(sa, a.data(), 10, 0);
  send(sb, b.data(), 10, 0);
  Pump(100);
  EXPECT_EQ(2, listener_.GetConnections().GetCount());
  EXPECT_EQ(kAck, Exchange(sb, {b.substr(10)}));
  EXPECT_EQ(kAck, Exchange(sa, {a.substr(10)}));
  EXPECT_EQ((std::vector<std::string>{"second@other", "first@main"}), target_.alerts);
}

// A burst from eight servers at once while this thread (the window's)
// handles no message: every alert is answered all the same, and once the
// thread looks, one posted message hands the whole burst on in full.
TEST_F(TransportTest, TheReceiverAnswersABurstWhileTheWindowsThreadIsBusy) {
  constexpr UINT kReceived = WM_APP + 2;
  constexpr int kSenders = 8, kEach = 25;
  auto records = std::make_shared<CNotifierServerInfoList>();
  records->Add(CNotifierServerInfo(server_, "main", "127.0.0.1", 0));
  HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  CNotifierReceiver receiver(records, window, kReceived);
  const int port = receiver.Start(0);
  ASSERT_GT(port, 0);
  const std::string m = Message("x", "127.0.0.1");
  std::atomic<int> acked{0};
  std::vector<std::thread> senders;
  for (int t = 0; t < kSenders; ++t)
    senders.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) {
        SOCKET s = Connect(port);
        send(s, m.data(), int(m.size()), 0);
        std::string answer;
        char buf[16];
        for (int n; (n = recv(s, buf, sizeof buf, 0)) > 0;) answer.append(buf, size_t(n));
        closesocket(s);
        if (answer == kAck) ++acked;
      }
    });
  for (std::thread& t : senders) t.join();
  EXPECT_EQ(kSenders * kEach, acked.load());
  int posted = 0;
  MSG msg;
  while (PeekMessageA(&msg, window, 0, 0, PM_REMOVE))
    if (msg.message == kReceived) {
      ++posted;
      receiver.HandOn(target_);
    }
  EXPECT_EQ(1, posted);
  EXPECT_EQ(size_t(kSenders * kEach), target_.alerts.size());
  EXPECT_EQ("x@main", target_.alerts.front());
  EXPECT_EQ(0, receiver.GetConnectionCount());
  DestroyWindow(window);
}

}  // namespace transporttest
