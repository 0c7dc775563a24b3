// Sockets for the clients: Winsock start-up, host resolution, a connect
// that gives up after a bounded time, and waits that notice a cancel.
#include "rpc_internal.h"

#include <ws2tcpip.h>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace {

// Waits are cut into slices so that a destroy from another thread ends a
// blocked call quickly even when shutting the socket down does not wake it.
const unsigned long kSliceMs = 100;

}  // namespace

namespace zqrpc {

unsigned long TimevalMs(const struct timeval &tv) {
  long long ms = static_cast<long long>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
  if (ms <= 0) return (tv.tv_sec > 0 || tv.tv_usec > 0) ? 1 : 0;
  return ms > 0x7fffffff ? 0x7fffffff : static_cast<unsigned long>(ms);
}

unsigned long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool StartWinsock() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    WSADATA data;
    ok = WSAStartup(MAKEWORD(2, 2), &data) == 0;
  });
  return ok;
}

bool ResolveHost(const char *host, struct sockaddr_in *addr) {
  if (!host || !*host || !StartWinsock()) return false;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo *res = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &res) != 0 || !res) return false;
  addr->sin_addr = reinterpret_cast<sockaddr_in *>(res->ai_addr)->sin_addr;
  freeaddrinfo(res);
  return true;
}

int WaitSocket(SOCKET sock, bool write, unsigned long long deadline_ms,
               const volatile bool *cancelled) {
  for (;;) {
    if (cancelled && *cancelled) return -1;
    unsigned long long now = NowMs();
    if (now >= deadline_ms) return 0;
    unsigned long slice = static_cast<unsigned long>(std::min<unsigned long long>(deadline_ms - now, kSliceMs));
    fd_set set, errors;
    FD_ZERO(&set);
    FD_SET(sock, &set);
    FD_ZERO(&errors);
    FD_SET(sock, &errors);
    timeval tv{static_cast<long>(slice / 1000), static_cast<long>((slice % 1000) * 1000)};
    int n = select(0, write ? nullptr : &set, write ? &set : nullptr, &errors, &tv);
    if (n < 0) return -1;
    if (n > 0) return FD_ISSET(sock, &errors) && !FD_ISSET(sock, &set) ? -1 : 1;
  }
}

SOCKET ConnectTcp(const struct sockaddr_in &addr, unsigned long timeout_ms, int *err) {
  *err = 0;
  if (!StartWinsock()) {
    *err = WSANOTINITIALISED;
    return INVALID_SOCKET;
  }
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) {
    *err = WSAGetLastError();
    return INVALID_SOCKET;
  }
  u_long nonblocking = 1;
  BOOL nodelay = TRUE;
  ioctlsocket(s, FIONBIO, &nonblocking);
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char *>(&nodelay), sizeof nodelay);
  if (connect(s, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) == 0) return s;
  int e = WSAGetLastError();
  if (e == WSAEWOULDBLOCK) {
    int ready = WaitSocket(s, true, NowMs() + timeout_ms, nullptr);
    int soerr = 0;
    int len = sizeof soerr;
    if (ready > 0 && getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char *>(&soerr), &len) == 0 &&
        soerr == 0)
      return s;
    e = ready == 0 ? WSAETIMEDOUT : (soerr ? soerr : WSAECONNREFUSED);
  }
  closesocket(s);
  *err = e;
  return INVALID_SOCKET;
}

}  // namespace zqrpc
