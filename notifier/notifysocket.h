// The alert transport: the listening socket of an alert session and the
// connections it accepts. A server opens one connection per alert, sends
// one message ("2059", the total length big-endian in bytes 4 to 7, the
// body) and waits for the four bytes "ack" and NUL; the client decodes the
// message, answers, closes and matches it with a server record by the
// address the message carries, else by the peer's.
//
// A connection is closed without an answer when the peer closes first,
// when the announced length is below 8 or above 1 MiB, or when its message
// is not complete within the message time (counted from the accept, so a
// peer that trickles bytes cannot keep it for good); bytes beyond the
// announced length are ignored.
#pragma once

#include <vector>

#include "afxsock.h"
#include "genlist.h"
#include "genstr.h"
#include "notifyserverinfo.h"
#include "zqtypes.h"

class CNotifierAsyncSocket;

// One decoded alert message: what the server sent, before the handling
// makes a notification of it.
struct CDecodedAlert {
  ZQTimestamp m_timestamp = 0;
  int32_t m_nSourceType = 0;
  int32_t m_nPriority = 0;
  CGNString m_text, m_sourceTag, m_serverName, m_serverAddress, m_formName, m_objectId;
};

// What the listener serves: the records messages are matched with and the
// handling of a matched message (after its acknowledgement).
class CNotifierAlertTarget {
 public:
  virtual ~CNotifierAlertTarget() = default;
  virtual CNotifierServerInfoList* GetServerRecords() = 0;
  virtual void DispatchAlert(const CDecodedAlert& alert, const CNotifierServerInfo& record) = 0;
};

// The listener's open connections, owned.
class CSocketList : public CGNList {
 public:
  CSocketList() : CGNList(10, 10) {}
  ~CSocketList() override { Free(); }
  CSocketList(const CSocketList&) = delete;
  CSocketList& operator=(const CSocketList&) = delete;
  void Free() override;
  bool Add(CNotifierAsyncSocket* socket);
  int IndexOf(const CNotifierAsyncSocket* socket) const;
  // Deletes the connection at the index; outside the list nothing happens.
  void RemoveAt(int index);
  void Remove(const CNotifierAsyncSocket* socket) { RemoveAt(IndexOf(socket)); }
  CNotifierAsyncSocket* GetAt(int index) const { return reinterpret_cast<CNotifierAsyncSocket*>(GetItem(index)); }
};

class CNotifierAsyncSocket : public CAsyncSocket {
 public:
  static constexpr uint32_t kMaxMessage = 1 << 20;
  static constexpr DWORD kMessageTimeout = 60000;  // milliseconds

  // A listener (no owner) or a connection of `owner`.
  CNotifierAsyncSocket(CNotifierAlertTarget* target, CNotifierAsyncSocket* owner);
  ~CNotifierAsyncSocket() override;

  // Makes this object the listener on `port` (0: the system's choice) and
  // answers the port it is bound to; 0 when it cannot be created, bound or
  // set listening (the socket is then closed).
  int Listen(int port);
  // Connections whose message is not complete this many milliseconds
  // after their accept are closed.
  void SetMessageTimeout(DWORD ms) { m_nMessageTimeout = ms; }
  const CSocketList& GetConnections() const { return m_connections; }

  void OnAccept(int error) override;
  void OnReceive(int error) override;
  void OnClose(int error) override;

 private:
  // Accepts one waiting connection and reads what it has sent; false when
  // none was waiting or the listener itself failed (the message-time timer
  // tries again).
  bool AcceptOne();
  // Reads what has arrived, until the system has no more; true when the
  // connection is done with (its message answered, or dropped).
  bool ReadAvailable();
  // Decodes the complete message, hands a matched alert on and answers
  // it (whatever became of it); true when it was matched.
  bool ProcessAlertMessage();
  bool HandOnAlertMessage();
  // Sends "ack" and NUL, then closes; false when the send failed.
  bool SendAck();
  // Closes connections older than the message time (on a timer).
  void DropLateConnections();
  static void CALLBACK LateTick(HWND, UINT, UINT_PTR id, DWORD);

  CNotifierAlertTarget* m_pTarget;
  CNotifierAsyncSocket* m_pOwner;
  CSocketList m_connections;
  std::vector<unsigned char> m_buffer;
  int32_t m_nExpected = -1;
  CGNString m_peerAddress;
  DWORD m_nAccepted;
  DWORD m_nMessageTimeout = kMessageTimeout;
  UINT_PTR m_nLateTimer = 0;
};
