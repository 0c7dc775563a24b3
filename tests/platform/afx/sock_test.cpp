// The asynchronous socket's accept notification: a listener that takes
// every waiting connection at one notification (until the accept finds
// none) goes on being notified for the life of the socket, however the
// notifications of a burst fell.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "afxsock.h"

namespace socktest {

// Accepts until none waits, closing each connection at once.
class DrainingListener : public CAsyncSocket {
 public:
  void OnAccept(int) override {
    for (;;) {
      CAsyncSocket conn;
      if (!Accept(conn)) break;
      ++accepted;
    }
  }
  int accepted = 0;
};

// Handles this thread's messages until `done` holds or ms have passed.
template <typename F>
bool PumpUntil(F done, DWORD ms) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > ms) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }
  return true;
}

// `count` connections to the port at once, from a thread of their own,
// each closed once connected.
void Connect(int port, int count) {
  std::thread([=] {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(u_short(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<SOCKET> open;
    for (int i = 0; i < count; ++i) {
      SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
      connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
      open.push_back(s);
    }
    for (SOCKET s : open) closesocket(s);
  }).join();
}

TEST(AsyncSocket, AListenerThatEmptiesTheQueueIsNotifiedOfEveryLaterConnection) {
  ASSERT_TRUE(AfxSocketInit());
  DrainingListener listener;
  ASSERT_TRUE(listener.Create(0, SOCK_STREAM, FD_ACCEPT));
  ASSERT_TRUE(listener.Listen(SOMAXCONN));
  sockaddr_in bound{};
  int length = sizeof bound;
  ASSERT_TRUE(listener.GetSockName(reinterpret_cast<sockaddr*>(&bound), &length));
  const int port = ntohs(bound.sin_port);
  // Bursts queued while the thread looks elsewhere, each followed by a
  // lone connection once every notification of the burst is handled.
  int expected = 0;
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Connect(port, 100);
    expected += 100;
    ASSERT_TRUE(PumpUntil([&] { return listener.accepted == expected; }, 10000)) << listener.accepted;
    PumpUntil([] { return false; }, 200);
    Connect(port, 1);
    ++expected;
    ASSERT_TRUE(PumpUntil([&] { return listener.accepted == expected; }, 3000)) << listener.accepted;
  }
}

}  // namespace socktest
