// CAsyncSocket over WSAAsyncSelect: one hidden window per thread receives
// the notifications of that thread's sockets and finds the object by its
// socket handle.
#include "afxsock.h"

#include <map>

#include "afxwnd.h"

namespace {

constexpr UINT WM_SOCKET_NOTIFY = WM_USER + 0x373;

class CSocketWnd : public CWnd {
 public:
  std::map<SOCKET, CAsyncSocket*> sockets;

 protected:
  LRESULT OnSocketNotify(WPARAM wp, LPARAM lp) {
    auto it = sockets.find(SOCKET(wp));
    if (it == sockets.end()) return 0;  // closed meanwhile
    CAsyncSocket* s = it->second;
    int error = WSAGETSELECTERROR(lp);
    switch (WSAGETSELECTEVENT(lp)) {
      case FD_ACCEPT: s->OnAccept(error); break;
      case FD_READ: s->OnReceive(error); break;
      case FD_CLOSE: s->OnClose(error); break;
    }
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSocketWnd, CWnd)
  ON_MESSAGE(WM_SOCKET_NOTIFY, &CSocketWnd::OnSocketNotify)  // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

thread_local CSocketWnd* t_socketWnd = nullptr;

CSocketWnd* SocketWnd() {
  if (!t_socketWnd) {
    auto* w = new CSocketWnd;
    RECT none{};
    if (!w->CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, none, nullptr, 0)) {
      delete w;
      return nullptr;
    }
    t_socketWnd = w;
  }
  return t_socketWnd;
}

}  // namespace

CAsyncSocket::~CAsyncSocket() { Close(); }

BOOL CAsyncSocket::Create(UINT port, int type, long events) {
  m_hSocket = socket(AF_INET, type, 0);
  if (m_hSocket == INVALID_SOCKET) return FALSE;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_ANY);
  a.sin_port = htons(u_short(port));
  if (bind(m_hSocket, reinterpret_cast<sockaddr*>(&a), sizeof a) == SOCKET_ERROR || !AsyncSelect(events)) {
    int error = WSAGetLastError();
    Close();
    WSASetLastError(error);
    return FALSE;
  }
  return TRUE;
}

BOOL CAsyncSocket::Accept(CAsyncSocket& conn, SOCKADDR* address, int* length) {
  SOCKET s = accept(m_hSocket, address, length);
  if (s == INVALID_SOCKET) {
    if (WSAGetLastError() == WSAEWOULDBLOCK && m_lEvents & FD_ACCEPT) {
      AsyncSelect(m_lEvents);
      WSASetLastError(WSAEWOULDBLOCK);
    }
    return FALSE;
  }
  conn.m_hSocket = s;
  // An accepted socket inherits the listener's selection.
  if (CSocketWnd* w = SocketWnd()) w->sockets[s] = &conn;
  return TRUE;
}

void CAsyncSocket::Close() {
  if (m_hSocket == INVALID_SOCKET) return;
  if (t_socketWnd) t_socketWnd->sockets.erase(m_hSocket);
  closesocket(m_hSocket);
  m_hSocket = INVALID_SOCKET;
}

BOOL CAsyncSocket::AsyncSelect(long events) {
  CSocketWnd* w = SocketWnd();
  if (!w || m_hSocket == INVALID_SOCKET) return FALSE;
  w->sockets[m_hSocket] = this;
  m_lEvents = events;
  return WSAAsyncSelect(m_hSocket, w->m_hWnd, WM_SOCKET_NOTIFY, events) != SOCKET_ERROR;
}

void CAsyncSocket::OnAccept(int) {}
void CAsyncSocket::OnReceive(int) {}
void CAsyncSocket::OnClose(int) {}

BOOL AfxSocketInit() {
  static const bool started = [] {
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return false;
    atexit([] { WSACleanup(); });
    return true;
  }();
  return started;
}
