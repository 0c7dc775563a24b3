// The new-alert popup: its count, its text and how it comes to the front.
#include "notifypopup.h"

#include <string>
#include <vector>

#include "notifyapp.h"
#include "notifyres.h"

namespace {

constexpr UINT_PTR kRefreshTimer = 1;
// The start of a long text that is measured: more never fits the box.
constexpr int kMostMeasured = 4096;
const char kCut[] = "...";

// The text as the static control `box` shows it: whole when it fits, else
// the longest start of it (whole characters, no half of a doubled "&")
// that fits with "..." after it, so that the cut shows.
CString FittedText(HWND box, const CString& text) {
  RECT room{};
  ::GetClientRect(box, &room);
  HDC dc = ::GetDC(box);
  if (!dc) return text;
  HGDIOBJ font = ::SelectObject(dc, HGDIOBJ(::SendMessageA(box, WM_GETFONT, 0, 0)));
  auto fits = [&](const std::string& shown) {
    RECT need{0, 0, room.right, 0};
    ::DrawTextA(dc, shown.data(), int(shown.size()), &need, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS);
    return need.bottom <= room.bottom && need.right <= room.right;
  };
  const char* whole = text;
  const int length = text.GetLength();
  std::string fitted;
  if (length <= kMostMeasured && fits(std::string(whole, size_t(length)))) {
    fitted.assign(whole, size_t(length));
  } else {
    // The character boundaries of the measured start, then the longest
    // start that fits (a binary search: one measure per halving).
    std::vector<int> ends{0};
    for (const char* p = whole; *p && p - whole < kMostMeasured;) {
      p = ::CharNextA(p);
      ends.push_back(int(p - whole));
    }
    size_t lo = 0, hi = ends.size() - 1;
    while (lo < hi) {
      const size_t mid = (lo + hi + 1) / 2;
      if (fits(std::string(whole, size_t(ends[mid])) + kCut)) lo = mid;
      else hi = mid - 1;
    }
    fitted.assign(whole, size_t(ends[lo]));
    size_t amps = 0;
    while (amps < fitted.size() && fitted[fitted.size() - 1 - amps] == '&') ++amps;
    if (amps % 2) fitted.pop_back();
    fitted += kCut;
  }
  ::SelectObject(dc, font);
  ::ReleaseDC(box, dc);
  return CString(fitted.c_str());
}

}  // namespace

BEGIN_MESSAGE_MAP(CNotificationPopup, CNotifierDialog)
  ON_COMMAND(IDC_ALERT_OPENLIST, &CNotificationPopup::OnOpenAlertList)  // void ()
  ON_WM_TIMER()                                                        // void (UINT_PTR)
END_MESSAGE_MAP()

CNotificationPopup::CNotificationPopup() : CNotifierDialog(IDD_ALERT_POPUP, nullptr) {}

CNotificationPopup::~CNotificationPopup() = default;

void CNotificationPopup::DoDataExchange(CDataExchange* dx) {
  // The box shows what fits of the text, marked when cut; the text itself
  // is never read back.
  if (!dx->m_bSaveAndValidate)
    ::SetDlgItemTextA(m_hWnd, IDC_ALERT_POPUP_MESSAGE, FittedText(GetDlgItem(IDC_ALERT_POPUP_MESSAGE), m_message));
  DDX_Text(dx, IDC_ALERT_POPUP_COUNT, m_nCount);
}

void CNotificationPopup::AddAlert(const CNotification& alert) {
  CGNString text(alert.m_message);
  text.Replace("&", "&&");
  m_message = static_cast<const char*>(text);
  m_lastAlert = alert;
  ++m_nCount;
  if (m_bShowing) RequestRefresh();
}

void CNotificationPopup::Refresh() {
  // A box of the program up meanwhile stays in front: only the texts change.
  if (!NotifierApp()->InModalState()) return BringToFront();
  m_nLastRefresh = GetTickCount();
  UpdateData(FALSE);
}

void CNotificationPopup::RequestRefresh() {
  const DWORD since = GetTickCount() - m_nLastRefresh;
  if (since >= kRefreshPeriod) return Refresh();
  if (!m_bRefreshPending) m_bRefreshPending = SetTimer(kRefreshTimer, UINT(kRefreshPeriod - since)) != 0;
}

void CNotificationPopup::OnTimer(UINT_PTR id) {
  if (id != kRefreshTimer) return CNotifierDialog::OnTimer(id);
  KillTimer(kRefreshTimer);
  m_bRefreshPending = false;
  if (m_bShowing) Refresh();
}

BOOL CNotificationPopup::OnInitDialog() {
  CNotifierDialog::OnInitDialog();
  SetProgramIcon(m_hWnd);
  // A taskbar button of its own: the alert client has no other one.
  SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE) | WS_EX_APPWINDOW);
  // A timer of an earlier opening went with its window.
  m_bRefreshPending = false;
  BringToFront();
  FlashWindow(m_hWnd, TRUE);
  m_bShowing = true;
  return TRUE;
}

void CNotificationPopup::BringToFront() {
  m_nLastRefresh = GetTickCount();
  UpdateData(FALSE);
  ShowWindow(SW_SHOWNORMAL);
  SetForegroundWindow(m_hWnd);
  CenterWindow();
  BringWindowToTop(m_hWnd);
  SetFocus();
  SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CNotificationPopup::OnOpenAlertList() {
  // The popup goes first and the list opens once its loop is over: the
  // user client's windows (and its boxes) are not left under a topmost
  // popup while the alert list opens.
  if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, IDC_ALERT_OPENLIST, 0);
  // The next opening counts from 1 again, as after Close.
  m_nCount = 0;
  m_bShowing = false;
  EndDialog(IDOK);
}

void CNotificationPopup::OnCancel() {
  m_nCount = 0;
  m_bShowing = false;
  CNotifierDialog::OnCancel();
}
