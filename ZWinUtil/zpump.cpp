// The station window and the pumps. Every method traces enter and exit.
#include "zpump.h"

#include <new>

#include "ztrace.h"

#define ZPUMP_TRACE(method) ZMethodTrace trace("ZMessagePump", method, kZMethodTraceMask)

BEGIN_MESSAGE_MAP(ZMessageStation, CWnd)
  ON_WM_TIMER()    // void OnTimer(UINT_PTR)
  ON_WM_DESTROY()  // void OnDestroy()
END_MESSAGE_MAP()

ZMessageStation::ZMessageStation(int period) : m_nPeriod(period) {}

ZMessageStation::~ZMessageStation() {
  if (m_hWnd) DestroyWindow();
}

UINT ZMessageStation::Start(ZMessagePump* pump) {
  ZPUMP_TRACE("ZMessageStation::Start");
  if (!m_hWnd) {
    RECT none{0, 0, 0, 0};
    CreateEx(0, AfxRegisterWndClass(CS_CLASSDC), "", WS_POPUP, none, nullptr, 0);
  }
  if (!m_hWnd) return 0;
  UINT id = UINT(++m_nLastID);
  UINT result = UINT(SetTimer(id, UINT(m_nPeriod)));
  if (result) m_pumps.AddTail(pump);
  return result;
}

void ZMessageStation::Stop(UINT id) {
  ZPUMP_TRACE("ZMessageStation::Stop");
  if (!m_hWnd || !id) return;
  KillTimer(id);
  for (POSITION pos = m_pumps.GetHeadPosition(); pos;) {
    POSITION at = pos;
    if (m_pumps.GetNext(pos)->GetID() == id) {
      m_pumps.RemoveAt(at);
      break;
    }
  }
}

void ZMessageStation::OnTimer(UINT_PTR id) {
  ZPUMP_TRACE("ZMessageStation::OnTimer");
  for (POSITION pos = m_pumps.GetHeadPosition(); pos;) {
    ZMessagePump* pump = m_pumps.GetNext(pos);
    if (pump->GetID() == id) {
      pump->Pump();
      break;
    }
  }
}

void ZMessageStation::OnDestroy() {
  ZPUMP_TRACE("ZMessageStation::OnDestroy");
  for (POSITION pos = m_pumps.GetHeadPosition(); pos;) KillTimer(m_pumps.GetNext(pos)->GetID());
  CWnd::OnDestroy();
}

ZMessageStation& ZGlobalMessageStation() {
  static ZMessageStation station(250);
  return station;
}

ZMessagePump::ZMessagePump(UINT message, int maximum, int start) : m_nMax(maximum) {
  ZPUMP_TRACE("ZMessagePump::ZMessagePump");
  if (message) AddMessage(message);
  if (start) Start();
}

ZMessagePump::ZMessagePump(CUIntArray& messages, int maximum, int start) : m_nMax(maximum) {
  ZPUMP_TRACE("ZMessagePump::ZMessagePump");
  for (INT_PTR i = 0; i < messages.GetSize(); ++i) AddMessage(messages[i]);
  if (start) Start();
}

ZMessagePump::~ZMessagePump() {
  ZPUMP_TRACE("ZMessagePump::~ZMessagePump");
  Stop();
  m_messages.RemoveAll();
}

void ZMessagePump::AddMessage(UINT message) {
  ZPUMP_TRACE("ZMessagePump::AddMessage");
  if (GetMessageIndex(message) >= 0) return;
  try {
    m_messages.Add(message);
  } catch (const std::bad_alloc&) {
    // The set stays as it was; the pump works with fewer messages.
  }
}

void ZMessagePump::RemoveMessage(UINT message) {
  ZPUMP_TRACE("ZMessagePump::RemoveMessage");
  int i = GetMessageIndex(message);
  if (i >= 0) m_messages.RemoveAt(i);
}

int ZMessagePump::GetMessageIndex(UINT message) const {
  for (INT_PTR i = 0; i < m_messages.GetSize(); ++i)
    if (m_messages[i] == message) return int(i);
  return -1;
}

int ZMessagePump::Start() {
  ZPUMP_TRACE("ZMessagePump::Start");
  if (m_nTimerID || m_messages.GetSize() == 0) return 0;
  m_nTimerID = ZGlobalMessageStation().Start(this);
  return m_nTimerID != 0;
}

void ZMessagePump::Stop() {
  ZPUMP_TRACE("ZMessagePump::Stop");
  if (m_nTimerID) ZGlobalMessageStation().Stop(m_nTimerID);
  m_nTimerID = 0;
}

void ZMessagePump::Pump() {
  ZPUMP_TRACE("ZMessagePump::Pump");
  int limit = m_nMax == -1 ? 64 : m_nMax;
  int dispatched = 0;
  bool found = true;
  while (found && dispatched < limit) {
    found = false;
    for (INT_PTR i = 0; i < m_messages.GetSize() && !found; ++i) {
      MSG msg;
      if (PeekMessageA(&msg, nullptr, m_messages[i], m_messages[i], PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        ++dispatched;
        found = true;
      }
    }
  }
}

ZVisualPump::ZVisualPump(int maximum, int start) : ZMessagePump(WM_PAINT, maximum, 0) {
  ZPUMP_TRACE("ZVisualPump::ZVisualPump");
  for (UINT m : {WM_ERASEBKGND, WM_NCPAINT, WM_SETCURSOR, WM_NCHITTEST, WM_NCMOUSEMOVE, WM_MOUSEMOVE, WM_NCCALCSIZE,
                 WM_SIZE, WM_MOVE})
    AddMessage(m);
  if (start) Start();
}

ZCaptionRect::ZCaptionRect(const CWnd& window) {
  ZPUMP_TRACE("ZCaptionRect::ZCaptionRect");
  bool sizing = (window.GetStyle() & WS_THICKFRAME) != 0;
  int fx = GetSystemMetrics(sizing ? SM_CXFRAME : SM_CXDLGFRAME);
  int fy = GetSystemMetrics(sizing ? SM_CYFRAME : SM_CYDLGFRAME);
  RECT rc;
  window.GetWindowRect(&rc);
  SetRect(0, 0, rc.right - rc.left, rc.bottom - rc.top);
  left += fx;
  right -= fx;
  top += fy;
  bottom = top + GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER);
}
