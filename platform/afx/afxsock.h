// Asynchronous sockets: a socket whose network events (accept, read, close)
// arrive as messages of a hidden window of the thread that asked for them
// (WSAAsyncSelect), so that they are handled on the user-interface thread
// between its other messages. The object closes its socket once, at Close
// or at destruction; a notification that arrives for a socket already
// closed is dropped.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include "afxapi.h"

class AFX_API CAsyncSocket {
 public:
  SOCKET m_hSocket = INVALID_SOCKET;
  // The events notified, as last asked for.
  long m_lEvents = 0;

  CAsyncSocket() = default;
  virtual ~CAsyncSocket();
  CAsyncSocket(const CAsyncSocket&) = delete;
  CAsyncSocket& operator=(const CAsyncSocket&) = delete;

  // A socket of `type` bound to `port` (0: the system's choice) on every
  // local address, with notifications of `events`. False (the socket
  // error in GetLastError) when it cannot be made, bound or selected; it
  // is then closed.
  BOOL Create(UINT port = 0, int type = SOCK_STREAM, long events = FD_READ | FD_ACCEPT | FD_CLOSE);
  BOOL Listen(int backlog = 5) { return listen(m_hSocket, backlog) != SOCKET_ERROR; }
  // Accepts a waiting connection into `conn`, whose notifications come
  // here too once it asks for them. When none is waiting (WSAEWOULDBLOCK)
  // the accept notification is asked for again: Wine re-arms it only on a
  // successful accept, so a notification that came while a loop emptied the
  // queue, answered by a failed accept, would otherwise be the last one.
  virtual BOOL Accept(CAsyncSocket& conn, SOCKADDR* address = nullptr, int* length = nullptr);
  virtual int Receive(void* buffer, int length, int flags = 0) {
    return recv(m_hSocket, static_cast<char*>(buffer), length, flags);
  }
  virtual int Send(const void* buffer, int length, int flags = 0) {
    return send(m_hSocket, static_cast<const char*>(buffer), length, flags);
  }
  virtual void Close();
  // Replaces the events notified.
  BOOL AsyncSelect(long events);
  BOOL GetSockName(SOCKADDR* address, int* length) const {
    return getsockname(m_hSocket, address, length) != SOCKET_ERROR;
  }
  static int GetLastError() { return WSAGetLastError(); }

  // Notifications; `error` is the event's socket error (0: none).
  virtual void OnAccept(int error);
  virtual void OnReceive(int error);
  virtual void OnClose(int error);
};

// Starts Windows sockets (2.2) for the process, once; false on failure.
AFX_API BOOL AfxSocketInit();
