// CCancelDlg: the modeless "Active Search" window shown while a form
// window searches, with the Stop Search button that sets the search's
// cancel event. The search creates, shows and destroys it.
#pragma once

#include <windows.h>

#include "afxdlg.h"
#include "afxtypes.h"

class CCancelDlg : public CDialog {
 public:
  explicit CCancelDlg(CWnd* parent = nullptr);

  // The search's manual-reset event; not owned.
  void SetCancelEvent(HANDLE event) { m_hCancelEvent = event; }
  // Only a search on a session of its own can be stopped: 1 shows the
  // button, anything else hides it.
  void ShowStopButton(int show);
  // The results are being read: the button is disabled.
  void SetProcessing();

 protected:
  // Stop Search: the event is set and the button disabled; the window
  // stays until the search closes it.
  void OnOK() override;
  // Escape does not end the search's window.
  void OnCancel() override {}

 private:
  LRESULT OnContextMenuMsg(WPARAM wp, LPARAM lp);
  LRESULT OnHelpMsg(WPARAM, LPARAM lp);
  void SetState(long textId);

  HANDLE m_hCancelEvent = nullptr;
  DECLARE_MESSAGE_MAP()
};
