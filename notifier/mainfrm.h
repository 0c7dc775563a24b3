// CMainFrame: the alert client's only top-level window, the hidden summary
// dialog. It owns the notification icon's mouse events (a left click
// acknowledges new alerts, a double click shows the window, a right click
// opens the tray menu), the flashing of the icon, the status bar and the
// timers of the servers' contact checks. Escape and the close box only hide
// it; Exit ends the program.
#pragma once

#include "afxbars.h"
#include "afxdlg.h"
#include "notifyhelp.h"
#include "summarylist.h"

// Posted by the alert handling: run the popup now that the connection that
// delivered an alert is done.
constexpr UINT WM_ALERT_POPUP = WM_APP + 1;
// Alerts the listener's thread has queued wait to be handed on.
constexpr UINT WM_ALERT_RECEIVED = WM_APP + 2;

class CMainFrame : public CNotifierDialog {
 public:
  // Flashing runs steps 1 to 13; the icon timer ticks every 350 ms.
  static constexpr UINT_PTR kFlashTimer = 1;
  static constexpr UINT kFlashPeriod = 350;
  // The contact checks: every 30 minutes, and once a minute after a login.
  static constexpr UINT_PTR kContactTimer = 0;
  static constexpr UINT_PTR kFirstContactTimer = 2;

  CMainFrame() : CNotifierDialog(0, nullptr) {}

  void ShowSummary(BOOL show);
  void SetStatusText(const char* text);
  void SetStatusUser(const char* text);
  // The summary rows (one per server): added by the refresh, counted up
  // as alerts arrive.
  void AddServerRow(const char* server, uint32_t newCount, uint32_t totalCount);
  void CountNewAlert(const char* server);
  void DeleteServerRows() { m_summaryList.DeleteAllItems(); }
  CSummaryList& GetSummaryList() { return m_summaryList; }
  void SetFlashing(BOOL on) { m_bFlashing = on; }
  BOOL IsFlashing() const { return m_bFlashing; }
  CString GetStatusText(int pane) const { return m_statusBar.GetPaneText(pane); }
  BOOL DestroyWindow() override;
  // The menu's accelerators (F1: Contents and Index) before the dialog's
  // own keys.
  BOOL PreTranslateMessage(MSG* msg) override;

  // False while a login command or the account dialog runs: the icon then
  // answers only the left button's foreground switch.
  BOOL m_bReady = FALSE;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override { ShowSummary(FALSE); }
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void PostNcDestroy() override { delete this; }
  HACCEL m_hAccel = nullptr;

 private:
  void OnTrayIcon(UINT mouseMessage);
  void OnExit();
  void OnAlertSummary() { ShowSummary(TRUE); }
  void OnCloseSummary() { ShowSummary(FALSE); }
  void OnRefresh();
  void OnOpenAlertList();
  void OnOptions();
  void OnLogin();
  void OnAccount();
  void OnAbout();
  LRESULT OnActivateMsg(WPARAM wp, LPARAM lp);
  LRESULT OnMenuSelectMsg(WPARAM wp, LPARAM lp);
  LRESULT OnQueryEndSession(WPARAM wp, LPARAM lp);
  LRESULT OnAlertPopup(WPARAM wp, LPARAM lp);
  LRESULT OnAlertReceived(WPARAM wp, LPARAM lp);

  CSummaryList m_summaryList;
  CStatusBar m_statusBar;
  int m_nAnimationStep = 1;
  BOOL m_bFlashing = FALSE;
  DECLARE_MESSAGE_MAP()
};
