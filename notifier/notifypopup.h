// CNotificationPopup: the new-alert popup (dialog 2009). One object for the
// life of the application, run modally while alerts come in: it shows the
// last alert's text and how many alerts arrived since it opened, and offers
// the alert list. Alerts that arrive while it is up only update it.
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

 private:
  void OnOpenAlertList();

  CNotification m_lastAlert;
  bool m_bShowing = false;
  DECLARE_MESSAGE_MAP()
};
