// CNotificationPopup: the new-alert popup (dialog 2009). One object for the
// life of the application, run modally while alerts come in: it shows the
// last alert's text and how many alerts arrived since it opened, and offers
// the alert list. Alerts that arrive while it is up only update it, and
// the window is refreshed at most every kRefreshPeriod milliseconds: a
// burst of alerts costs a few repaints, not one each.
#pragma once

#include "notification.h"
#include "notifyhelp.h"

class CNotificationPopup : public CNotifierDialog {
 public:
  CNotificationPopup();
  ~CNotificationPopup() override;

  // Takes one more alert: its text (every "&" doubled, so it shows
  // literally), the count, and the window when it is up.
  void AddAlert(const CNotification& alert);
  static constexpr DWORD kRefreshPeriod = 250;
  // Brings the popup to the front with its controls refreshed.
  void BringToFront();
  bool IsShowing() const { return m_bShowing; }
  int GetCount() const { return m_nCount; }
  const CNotification& GetLastAlert() const { return m_lastAlert; }

  CString m_message;
  int m_nCount = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnTimer(UINT_PTR id) override;

 private:
  void OnOpenAlertList();
  // Refreshes now, or once the refresh period since the last one is over.
  void RequestRefresh();
  // Brings the popup to the front, or only refreshes its texts while the
  // program is in a modal state.
  void Refresh();

  CNotification m_lastAlert;
  bool m_bShowing = false;
  bool m_bRefreshPending = false;
  DWORD m_nLastRefresh = 0;
  DECLARE_MESSAGE_MAP()
};
