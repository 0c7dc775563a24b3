// Month calendar and time entry control over the common controls.
#include "afxcal.h"

#include "afxmsg.h"

namespace {

void InitDateControls() {
  static const BOOL done = [] {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_DATE_CLASSES};
    return InitCommonControlsEx(&icc);
  }();
  (void)done;
}

}  // namespace

BEGIN_MESSAGE_MAP(SECCalendar, CWnd)
  ON_NOTIFY_REFLECT(MCN_SELCHANGE, &SECCalendar::OnSelChange)  // void (NMHDR*, LRESULT*)
END_MESSAGE_MAP()

BOOL SECCalendar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  InitDateControls();
  if (!CreateEx(0, MONTHCAL_CLASSA, "", style | WS_CHILD, rect, parent, id)) return FALSE;
  SendMessage(MCM_SETCURSEL, 0, LPARAM(&m_selected));
  return TRUE;
}

void SECCalendar::SelectDate(const SYSTEMTIME& date) {
  m_selected = date;
  m_selected.wHour = m_selected.wMinute = m_selected.wSecond = m_selected.wMilliseconds = 0;
  if (m_hWnd) SendMessage(MCM_SETCURSEL, 0, LPARAM(&m_selected));
}

BOOL SECCalendar::IsValidDate(int, int, int) { return TRUE; }

void SECCalendar::OnSelChange(NMHDR* hdr, LRESULT* result) {
  *result = 0;
  const SYSTEMTIME& chosen = reinterpret_cast<NMSELCHANGE*>(hdr)->stSelStart;
  if (!m_readOnly && IsValidDate(chosen.wYear, chosen.wMonth, chosen.wDay)) {
    m_selected = chosen;
    m_selected.wHour = m_selected.wMinute = m_selected.wSecond = m_selected.wMilliseconds = 0;
    return;
  }
  // A refused day: the calendar goes back to the chosen one.
  PostMessage(MCM_SETCURSEL, 0, LPARAM(&m_selected));
}

BEGIN_MESSAGE_MAP(SECDateTimeCtrl, CWnd)
  ON_MESSAGE(WM_CHAR, &SECDateTimeCtrl::OnChar)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_KEYDOWN, &SECDateTimeCtrl::OnKeyDown)  // LRESULT (WPARAM, LPARAM)
  ON_NOTIFY_REFLECT(DTN_DATETIMECHANGE, &SECDateTimeCtrl::OnDateTimeChange)  // void (NMHDR*, LRESULT*)
END_MESSAGE_MAP()

BOOL SECDateTimeCtrl::AttachDateTimeCtrl(UINT id, CWnd* dialog) {
  HWND edit = dialog ? dialog->GetDlgItem(int(id)) : nullptr;
  if (!edit) return FALSE;
  InitDateControls();
  RECT r;
  ::GetWindowRect(edit, &r);
  MapWindowPoints(nullptr, *dialog, reinterpret_cast<POINT*>(&r), 2);
  HFONT font = HFONT(::SendMessageA(edit, WM_GETFONT, 0, 0));
  DWORD style = WS_CHILD | WS_TABSTOP | DTS_TIMEFORMAT | (::GetWindowLongA(edit, GWL_STYLE) & WS_VISIBLE);
  if (!CreateEx(0, DATETIMEPICK_CLASSA, "", style, r, dialog, id)) return FALSE;
  ::SetWindowPos(m_hWnd, edit, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ::DestroyWindow(edit);
  if (font) SendMessage(WM_SETFONT, WPARAM(font), TRUE);
  SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, LPARAM(&m_value));
  return TRUE;
}

void SECDateTimeCtrl::SetTime(const SYSTEMTIME& time) {
  m_value = time;
  if (m_hWnd) SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, LPARAM(&m_value));
}

SYSTEMTIME SECDateTimeCtrl::GetTime() const {
  SYSTEMTIME shown = m_value;
  if (m_hWnd && SendMessage(DTM_GETSYSTEMTIME, 0, LPARAM(&shown)) != GDT_VALID) shown = m_value;
  return shown;
}

void SECDateTimeCtrl::SetReadOnly(BOOL on) { m_readOnly = on; }

LRESULT SECDateTimeCtrl::OnChar(WPARAM wp, LPARAM lp) {
  if (m_readOnly) return 0;
  return DefWindowProc(WM_CHAR, wp, lp);
}

LRESULT SECDateTimeCtrl::OnKeyDown(WPARAM wp, LPARAM lp) {
  switch (wp) {
    case VK_UP:
    case VK_DOWN:
    case VK_ADD:
    case VK_SUBTRACT:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
      if (m_readOnly) return 0;
      break;
    default:
      break;
  }
  return DefWindowProc(WM_KEYDOWN, wp, lp);
}

void SECDateTimeCtrl::OnDateTimeChange(NMHDR* hdr, LRESULT* result) {
  *result = 0;
  auto* change = reinterpret_cast<NMDATETIMECHANGE*>(hdr);
  if (!m_readOnly && change->dwFlags == GDT_VALID) {
    m_value = change->st;
    return;
  }
  PostMessage(DTM_SETSYSTEMTIME, GDT_VALID, LPARAM(&m_value));
}
