// CNotifierReceiver: the alert session's listener on a thread of its own.
// The listener and its connections (CNotifierAsyncSocket) live on a thread
// with its own message loop, so that accepting, reading and acknowledging
// never wait for the user-interface thread (a popup, a login dialog, a
// repaint): a burst of alerts is acknowledged as fast as it comes. Each
// matched alert is queued there and the window is told with one posted
// message; the user-interface thread hands the queued alerts on, in the
// order they came.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "notifysocket.h"

class CNotifierReceiver : public CNotifierAlertTarget {
 public:
  // Messages are matched with `records`; `window` gets `message` (posted,
  // no parameters) when alerts wait to be handed on.
  CNotifierReceiver(std::shared_ptr<CNotifierServerInfoList> records, HWND window, UINT message);
  // Stops the thread: the listener and every open connection are closed.
  ~CNotifierReceiver() override;
  CNotifierReceiver(const CNotifierReceiver&) = delete;
  CNotifierReceiver& operator=(const CNotifierReceiver&) = delete;

  // Starts the thread listening on `port` (0: the system's choice); the
  // port bound, or 0 when it cannot listen (the thread has ended then).
  int Start(int port);
  // On the user-interface thread: hands every queued alert to `target`.
  void HandOn(CNotifierAlertTarget& target);
  // The connections open on the thread, as of its last message.
  int GetConnectionCount() const { return m_nConnections; }

  // The receiving thread's side of the listener.
  CNotifierServerInfoList* GetServerRecords() override { return m_pRecords.get(); }
  void DispatchAlert(const CDecodedAlert& alert, const CNotifierServerInfo& record) override;

 private:
  void Run(int port);
  // Posts the window's message when alerts wait and none is posted; the
  // lock held.
  void PostIfWaiting();

  std::shared_ptr<CNotifierServerInfoList> m_pRecords;
  HWND m_hWindow;
  UINT m_nMessage;
  std::mutex m_lock;
  std::deque<std::pair<CDecodedAlert, CNotifierServerInfo>> m_queue;
  bool m_bPosted = false;
  std::atomic<int> m_nConnections{0};
  std::atomic<DWORD> m_nThreadId{0};
  int m_nBound = 0;
  HANDLE m_hStarted = nullptr;
  std::thread m_thread;
};
