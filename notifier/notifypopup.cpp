// The new-alert popup: its count, its text and how it comes to the front.
#include "notifypopup.h"

#include "notifyapp.h"
#include "notifyres.h"

namespace {

constexpr UINT_PTR kRefreshTimer = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CNotificationPopup, CNotifierDialog)
  ON_COMMAND(IDC_ALERT_OPENLIST, &CNotificationPopup::OnOpenAlertList)  // void ()
  ON_WM_TIMER()                                                        // void (UINT_PTR)
END_MESSAGE_MAP()

CNotificationPopup::CNotificationPopup() : CNotifierDialog(IDD_ALERT_POPUP, nullptr) {}

CNotificationPopup::~CNotificationPopup() = default;

void CNotificationPopup::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_ALERT_POPUP_MESSAGE, m_message);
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
