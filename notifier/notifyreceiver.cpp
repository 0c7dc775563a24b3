// The receiving thread: its listener, its message loop and the queue to
// the user-interface thread (see notifyreceiver.h).
#include "notifyreceiver.h"

CNotifierReceiver::CNotifierReceiver(std::shared_ptr<CNotifierServerInfoList> records, HWND window, UINT message)
    : m_pRecords(std::move(records)), m_hWindow(window), m_nMessage(message) {}

CNotifierReceiver::~CNotifierReceiver() {
  if (m_thread.joinable()) {
    PostThreadMessageA(m_nThreadId, WM_QUIT, 0, 0);
    m_thread.join();
  }
  if (m_hStarted) CloseHandle(m_hStarted);
}

int CNotifierReceiver::Start(int port) {
  m_hStarted = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (!m_hStarted) return 0;
  m_thread = std::thread(&CNotifierReceiver::Run, this, port);
  WaitForSingleObject(m_hStarted, INFINITE);
  if (!m_nBound) m_thread.join();
  return m_nBound;
}

void CNotifierReceiver::Run(int port) {
  m_nThreadId = GetCurrentThreadId();
  MSG msg;
  // The thread's queue exists before the starter can post its end.
  PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
  CNotifierAsyncSocket listener(this, nullptr);
  m_nBound = listener.Listen(port);
  SetEvent(m_hStarted);
  if (!m_nBound) return;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    DispatchMessageA(&msg);
    m_nConnections = listener.GetConnections().GetCount();
    // A message the window's queue refused is posted again (the listener's
    // timer brings this loop round): no alert waits unseen.
    std::lock_guard<std::mutex> hold(m_lock);
    PostIfWaiting();
  }
}

void CNotifierReceiver::PostIfWaiting() {
  // One message while alerts wait: a burst does not flood the window.
  if (!m_bPosted && !m_queue.empty()) m_bPosted = PostMessageA(m_hWindow, m_nMessage, 0, 0) != FALSE;
}

void CNotifierReceiver::DispatchAlert(const CDecodedAlert& alert, const CNotifierServerInfo& record) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_queue.emplace_back(alert, record);
  PostIfWaiting();
}

void CNotifierReceiver::HandOn(CNotifierAlertTarget& target) {
  std::deque<std::pair<CDecodedAlert, CNotifierServerInfo>> waiting;
  {
    std::lock_guard<std::mutex> hold(m_lock);
    waiting.swap(m_queue);
    m_bPosted = false;
  }
  for (const auto& [alert, record] : waiting) target.DispatchAlert(alert, record);
}
