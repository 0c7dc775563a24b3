// The summary window: its start, the notification icon's events, the
// flashing icon, the status bar and the window's commands.
#include "mainfrm.h"

#include <cstdio>
#include <cstdlib>

#include "afxids.h"
#include "notifyapp.h"
#include "notifyres.h"

namespace {

constexpr int kStatusHeight = 20;
constexpr int kExtraHeight = 15;
constexpr int kUserPaneWidth = 100;
constexpr int kFlashSteps = 13;

}  // namespace

BEGIN_MESSAGE_MAP(CMainFrame, CNotifierDialog)
  ON_COMMAND(ID_APP_EXIT, &CMainFrame::OnExit)                      // void ()
  ON_COMMAND(ID_ALERT_SUMMARY, &CMainFrame::OnAlertSummary)         // void ()
  ON_COMMAND(IDC_ALERT_CLOSE, &CMainFrame::OnCloseSummary)          // void ()
  ON_COMMAND(IDC_ALERT_REFRESH, &CMainFrame::OnRefresh)             // void ()
  ON_COMMAND(IDC_ALERT_OPENLIST, &CMainFrame::OnOpenAlertList)      // void ()
  ON_COMMAND(ID_ALERT_OPTIONS, &CMainFrame::OnOptions)              // void ()
  ON_COMMAND(ID_ALERT_LOGIN, &CMainFrame::OnLogin)                  // void ()
  ON_COMMAND(ID_ALERT_ACCOUNT, &CMainFrame::OnAccount)              // void ()
  ON_COMMAND(ID_APP_ABOUT, &CMainFrame::OnAbout)                    // void ()
  ON_WM_SIZE()                                                      // void (UINT, int, int)
  ON_WM_TIMER()                                                     // void (UINT_PTR)
  ON_MESSAGE(WM_ACTIVATE, &CMainFrame::OnActivateMsg)               // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_MENUSELECT, &CMainFrame::OnMenuSelectMsg)           // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_QUERYENDSESSION, &CMainFrame::OnQueryEndSession)    // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_ALERT_POPUP, &CMainFrame::OnAlertPopup)             // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_ALERT_RECEIVED, &CMainFrame::OnAlertReceived)       // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

BOOL CMainFrame::PreTranslateMessage(MSG* msg) {
  const bool mine = msg->hwnd == m_hWnd || ::IsChild(m_hWnd, msg->hwnd);
  if (m_hAccel && mine && ::TranslateAcceleratorA(m_hWnd, m_hAccel, msg)) return TRUE;
  return CNotifierDialog::PreTranslateMessage(msg);
}

BOOL CMainFrame::OnInitDialog() {
  CNotifierDialog::OnInitDialog();
  SetProgramIcon(m_hWnd);
  m_hAccel = ::LoadAcceleratorsA(AfxFindResourceHandle(MAKEINTRESOURCEA(IDR_ALERT_MAINMENU), RT_ACCELERATOR),
                                 MAKEINTRESOURCEA(IDR_ALERT_MAINMENU));
  static const UINT kPanes[] = {ID_SEPARATOR, ID_SEPARATOR};
  if (!m_statusBar.Create(this, WS_CHILD | WS_VISIBLE, AFX_IDW_STATUS_BAR) ||
      !m_statusBar.SetIndicators(kPanes, 2))
    return FALSE;
  SetTimer(kFlashTimer, kFlashPeriod);
  CenterWindow();
  RECT rc;
  GetWindowRect(&rc);
  SetWindowPos(nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top + kExtraHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT list;
  m_summaryList.GetClientRect(&list);
  int w = (list.right - list.left) / 4;
  const struct {
    UINT text;
    int width;
  } kColumns[] = {{IDS_ALERT_COL_SERVER, 2 * w}, {IDS_ALERT_COL_NEW, w}, {IDS_ALERT_COL_TOTAL, w}};
  for (int i = 0; i < 3; ++i) {
    CString heading;
    heading.LoadString(kColumns[i].text);
    m_summaryList.InsertColumn(i, heading, LVCFMT_LEFT, kColumns[i].width);
  }
  m_summaryList.SendMessage(LVM_SETBKCOLOR, 0, LPARAM(GetSysColor(COLOR_WINDOW)));
  return TRUE;
}

void CMainFrame::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_ALERT_SUMMARYLIST, m_summaryList); }

BOOL CMainFrame::DestroyWindow() {
  NotifierApp()->EndAlertSession();
  return CNotifierDialog::DestroyWindow();
}

BOOL CMainFrame::OnCommand(WPARAM wp, LPARAM lp) {
  if (LOWORD(wp) != ID_ALERT_TRAYICON) return CNotifierDialog::OnCommand(wp, lp);
  OnTrayIcon(UINT(lp));
  return TRUE;
}

void CMainFrame::OnTrayIcon(UINT mouseMessage) {
  if (mouseMessage == WM_LBUTTONUP) {
    SetForegroundWindow(m_hWnd);
    SetFocus();
  }
  if (!m_bReady) return;
  switch (mouseMessage) {
    case WM_LBUTTONUP:
      m_bFlashing = FALSE;
      NotifierApp()->m_nAlertCount = 0;
      NotifierApp()->ApplyRestingIcon();
      break;
    case WM_LBUTTONDBLCLK:
      ShowSummary(TRUE);
      break;
    case WM_RBUTTONUP: {
      HINSTANCE res = AfxFindResourceHandle(MAKEINTRESOURCEA(IDR_ALERT_TRAYMENU), RT_MENU);
      HMENU menu = LoadMenuA(res, MAKEINTRESOURCEA(IDR_ALERT_TRAYMENU));
      POINT at;
      GetCursorPos(&at);
      SetForegroundWindow(m_hWnd);
      TrackPopupMenu(GetSubMenu(menu, 0), TPM_RIGHTBUTTON, at.x, at.y, 0, m_hWnd, nullptr);
      PostMessage(WM_USER, 0, 0);
      DestroyMenu(menu);
      break;
    }
  }
}

void CMainFrame::OnTimer(UINT_PTR id) {
  CNotifierApp* app = NotifierApp();
  if (id == kFlashTimer) {
    if (!m_bFlashing) return;
    int s = m_nAnimationStep++;
    if (s >= 1 && s < kFlashSteps) {
      app->SetTrayIcon(IDI_ALERT_FLASH_FIRST + UINT(s) - 1);
    } else {
      m_nAnimationStep = 1;
      if (s == kFlashSteps) app->SetTrayIcon(IDI_ALERT_FLASH_FIRST);
    }
    return;
  }
  if (id == kFirstContactTimer) {
    KillTimer(id);
    app->CheckServerContacts();
    app->ReportAcknowledgementTimeouts();
    return;
  }
  app->CheckServerContacts();
}

LRESULT CMainFrame::OnActivateMsg(WPARAM wp, LPARAM) {
  LRESULT result = Default();
  if (!m_bReady) return result;
  if (LOWORD(wp) != WA_INACTIVE) m_bFlashing = FALSE;
  FlashWindow(m_hWnd, FALSE);
  NotifierApp()->ApplyRestingIcon();
  return result;
}

LRESULT CMainFrame::OnMenuSelectMsg(WPARAM wp, LPARAM) {
  CString text;
  UINT id = LOWORD(wp);
  if (HIWORD(wp) == 0xFFFF || (HIWORD(wp) & MF_POPUP) || !text.LoadString(id)) text.LoadString(AFX_IDS_IDLEMESSAGE);
  SetStatusText(text);
  return 0;
}

LRESULT CMainFrame::OnQueryEndSession(WPARAM, LPARAM) {
  PostQuitMessage(0);
  return TRUE;
}

void CMainFrame::OnSize(UINT type, int cx, int cy) {
  CNotifierDialog::OnSize(type, cx, cy);
  if (!m_statusBar.m_hWnd) return;
  RECT rc;
  GetClientRect(&rc);
  m_statusBar.MoveWindow(RECT{0, rc.bottom - kStatusHeight, rc.right, rc.bottom});
}

void CMainFrame::ShowSummary(BOOL show) {
  if (!show) {
    ShowWindow(SW_MINIMIZE);
    ShowWindow(SW_HIDE);
    return;
  }
  UpdateData(FALSE);
  ShowWindow(SW_SHOWNORMAL);
  SetForegroundWindow(m_hWnd);
  BringWindowToTop(m_hWnd);
  SetFocus();
}

void CMainFrame::SetStatusText(const char* text) {
  m_statusBar.SetPaneText(0, text);
  m_statusBar.UpdateWindow();
}

void CMainFrame::SetStatusUser(const char* text) {
  m_statusBar.SetPaneWidth(1, kUserPaneWidth);
  m_statusBar.SetPaneText(1, text);
}

void CMainFrame::AddServerRow(const char* server, uint32_t newCount, uint32_t totalCount) {
  // Rows in ascending order of the names: the control does not sort
  // owner-drawn rows itself.
  int row = 0;
  while (row < m_summaryList.GetItemCount() && lstrcmpiA(m_summaryList.GetItemText(row, 0), server) <= 0) ++row;
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = row;
  item.pszText = const_cast<char*>(server);
  row = m_summaryList.InsertItem(&item);
  if (row < 0) return;
  char number[16];
  snprintf(number, sizeof number, "%u", unsigned(newCount));
  m_summaryList.SetItemText(row, 1, number);
  snprintf(number, sizeof number, "%u", unsigned(totalCount));
  m_summaryList.SetItemText(row, 2, number);
  if (newCount > 0) m_summaryList.SetItemData(row, CSummaryList::kMarkNew);
}

void CMainFrame::CountNewAlert(const char* server) {
  for (int row = 0; row < m_summaryList.GetItemCount(); ++row) {
    if (!(m_summaryList.GetItemText(row, 0) == server)) continue;
    for (int col = 1; col <= 2; ++col) {
      char number[16];
      snprintf(number, sizeof number, "%ld", atol(m_summaryList.GetItemText(row, col)) + 1);
      m_summaryList.SetItemText(row, col, number);
    }
    m_summaryList.SetItemData(row, CSummaryList::kMarkArrived);
    m_summaryList.RedrawItems(row, row);
    return;
  }
}

LRESULT CMainFrame::OnAlertPopup(WPARAM, LPARAM) {
  // Nothing of this window is touched after the popup: an Exit given
  // while it was up destroyed the window.
  NotifierApp()->RunPopup();
  return 0;
}

LRESULT CMainFrame::OnAlertReceived(WPARAM, LPARAM) {
  NotifierApp()->HandOnAlerts();
  return 0;
}

void CMainFrame::OnRefresh() { NotifierApp()->RefreshAlertCounts(true); }
void CMainFrame::OnExit() { NotifierApp()->Exit(); }
void CMainFrame::OnLogin() { NotifierApp()->RunLoginCommand(false, false); }
void CMainFrame::OnAccount() { NotifierApp()->ShowAccountDialog(); }
void CMainFrame::OnAbout() { NotifierApp()->ShowAboutBox(); }
