// The listener, its connections, the framing of one message, its
// acknowledgement and the match with a server record.
#include "notifysocket.h"

#include <map>

#include "afxapp.h"
#include "zqapi.h"

namespace {

constexpr int kReadSize = 1024;
constexpr int kHeader = 8;
constexpr DWORD kLateCheck = 250;  // milliseconds between checks of the message time
const char kAck[] = "ack";

// The listeners by their message-time timer (a thread timer has no window
// to carry the object), per thread: a timer ticks on the thread that set
// it, where its listener lives.
std::map<UINT_PTR, CNotifierAsyncSocket*>& LateTimers() {
  thread_local std::map<UINT_PTR, CNotifierAsyncSocket*> timers;
  return timers;
}

uint32_t BigEndian(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// A decoded text owned by the library, taken over and freed.
void Take(CGNString& into, char*& text) {
  if (text) into = text;
  ZQFree(text);
  text = nullptr;
}

}  // namespace

void CSocketList::Free() {
  for (int i = 0; i < GetCount(); ++i) delete GetAt(i);
  CGNList::Free();
}

bool CSocketList::Add(CNotifierAsyncSocket* socket) {
  return socket && AddItem(reinterpret_cast<intptr_t>(socket));
}

int CSocketList::IndexOf(const CNotifierAsyncSocket* socket) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetAt(i) == socket) return i;
  return -1;
}

void CSocketList::RemoveAt(int index) {
  if (index < 0 || index >= GetCount()) return;
  CNotifierAsyncSocket* socket = GetAt(index);
  DeleteItem(index);
  delete socket;
}

CNotifierAsyncSocket::CNotifierAsyncSocket(CNotifierAlertTarget* target, CNotifierAsyncSocket* owner)
    : m_pTarget(target), m_pOwner(owner), m_nAccepted(GetTickCount()) {}

CNotifierAsyncSocket::~CNotifierAsyncSocket() {
  if (m_nLateTimer) {
    KillTimer(nullptr, m_nLateTimer);
    LateTimers().erase(m_nLateTimer);
  }
  m_connections.Free();
}

int CNotifierAsyncSocket::Listen(int port) {
  sockaddr_in bound{};
  int length = sizeof bound;
  if (!Create(UINT(port), SOCK_STREAM, FD_ACCEPT) || !CAsyncSocket::Listen(SOMAXCONN) ||
      !GetSockName(reinterpret_cast<sockaddr*>(&bound), &length)) {
    Close();
    return 0;
  }
  m_nLateTimer = SetTimer(nullptr, 0, kLateCheck, &LateTick);
  if (m_nLateTimer) LateTimers()[m_nLateTimer] = this;
  return ntohs(bound.sin_port);
}

void CALLBACK CNotifierAsyncSocket::LateTick(HWND, UINT, UINT_PTR id, DWORD) {
  auto it = LateTimers().find(id);
  if (it != LateTimers().end()) it->second->DropLateConnections();
}

void CNotifierAsyncSocket::DropLateConnections() {
  // The accept notification is not relied on alone: whatever the system
  // queued and no notification announced is taken here.
  while (AcceptOne()) {
  }
  DWORD now = GetTickCount();
  for (int i = m_connections.GetCount() - 1; i >= 0; --i)
    if (now - m_connections.GetAt(i)->m_nAccepted > m_nMessageTimeout) m_connections.RemoveAt(i);
}

void CNotifierAsyncSocket::OnAccept(int error) {
  CAsyncSocket::OnAccept(error);
  // Every connection waiting is taken at one notification: in a burst the
  // system would send one per connection, each a round of messages.
  while (AcceptOne()) {
  }
}

bool CNotifierAsyncSocket::AcceptOne() {
  auto conn = std::make_unique<CNotifierAsyncSocket>(m_pTarget, this);
  sockaddr_in peer{};
  int length = sizeof peer;
  // A failed accept leaves nothing behind. A connection that ended before
  // it was taken is passed over: the next one waits behind it.
  if (!Accept(*conn, reinterpret_cast<sockaddr*>(&peer), &length)) {
    const int e = GetLastError();
    return e == WSAECONNRESET || e == WSAECONNABORTED || e == WSAENOTCONN;
  }
  conn->m_peerAddress = inet_ntoa(peer.sin_addr);
  // A server sends its message as soon as it is connected: most messages
  // are there whole already, and are answered without waiting for their
  // notification (each costs the system a round of messages).
  if (conn->ReadAvailable()) return true;
  if (conn->AsyncSelect(FD_READ | FD_CLOSE) && m_connections.Add(conn.get())) conn.release();
  return true;
}

void CNotifierAsyncSocket::OnClose(int error) {
  CAsyncSocket::OnClose(error);
  // What the peer sent before it closed is read first; a peer that gave up
  // before its message was complete gets no answer. A notification left
  // from an earlier socket of the same handle finds nothing to read and
  // leaves this connection open.
  if (ReadAvailable() && m_pOwner) m_pOwner->m_connections.Remove(this);
}

void CNotifierAsyncSocket::OnReceive(int error) {
  CAsyncSocket::OnReceive(error);
  // One message per connection: processed or dropped, it is gone, and
  // nothing of this object is touched afterwards.
  if (ReadAvailable() && m_pOwner) m_pOwner->m_connections.Remove(this);
}

bool CNotifierAsyncSocket::ReadAvailable() {
  unsigned char data[kReadSize] = {};
  for (;;) {
    int n = Receive(data, kReadSize);
    if (n == SOCKET_ERROR) {
      int e = GetLastError();
      return e != WSAEWOULDBLOCK && e != 0;
    }
    // The peer closed before its message was complete: no answer.
    if (n == 0) return true;
    // Bytes beyond the announced length are not kept.
    size_t want = m_nExpected < 0 ? size_t(n) : std::min(size_t(n), size_t(m_nExpected) - m_buffer.size());
    m_buffer.insert(m_buffer.end(), data, data + want);
    if (m_nExpected < 0 && m_buffer.size() >= kHeader) {
      uint32_t announced = BigEndian(&m_buffer[4]);
      if (announced < kHeader || announced > kMaxMessage) return true;
      m_nExpected = int32_t(announced);
      m_buffer.reserve(announced);
      if (m_buffer.size() > announced) m_buffer.resize(announced);
    }
    if (m_nExpected >= 0 && m_buffer.size() == size_t(m_nExpected)) {
      ProcessAlertMessage();
      return true;
    }
  }
}

bool CNotifierAsyncSocket::ProcessAlertMessage() {
  // Matched and handed on before the answer: an alert the server saw
  // acknowledged is never lost to a failure after it.
  const bool matched = HandOnAlertMessage();
  SendAck();
  return matched;
}

bool CNotifierAsyncSocket::HandOnAlertMessage() {
  CNotifierServerInfoList* records = m_pTarget->GetServerRecords();
  ZQControlStruct control{};
  // A message before any record exists is answered and dropped.
  if (!records || !records->GetFirstControl(&control)) return false;
  CDecodedAlert alert;
  char *text = nullptr, *tag = nullptr, *server = nullptr, *address = nullptr, *form = nullptr, *object = nullptr;
  ZQStatusList status{};
  int rc = ZQDecodeAlertMessage(&control, m_buffer.data(), unsigned(m_buffer.size()), &alert.m_timestamp,
                                &alert.m_nSourceType, &alert.m_nPriority, &text, &tag, &server, &address, &form,
                                &object, &status);
  Take(alert.m_text, text);
  Take(alert.m_sourceTag, tag);
  Take(alert.m_serverName, server);
  Take(alert.m_serverAddress, address);
  Take(alert.m_formName, form);
  Take(alert.m_objectId, object);
  FreeZQStatusList(&status, FALSE);
  if (rc >= ZQRETURN_ERROR) return false;
  const char* key = alert.m_serverAddress.IsEmpty() ? static_cast<const char*>(m_peerAddress)
                                                    : static_cast<const char*>(alert.m_serverAddress);
  CNotifierServerInfo record(nullptr, "", "", 0);
  if (!records->MarkContact(key, &record)) return false;
  m_pTarget->DispatchAlert(alert, record);
  return true;
}

bool CNotifierAsyncSocket::SendAck() {
  int sent = Send(kAck, sizeof kAck);
  Close();
  return sent != SOCKET_ERROR;
}
