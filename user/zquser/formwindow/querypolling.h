// CQueryListPollingDlg: the Auto Refresh dialog of a form window's results
// pane: on or off, and the minutes between refreshes (one or two digits,
// above 0). Data in, data out: the caller sets the frame's current state
// before DoModal and hands the answer to the frame after IDOK.
#pragma once

#include "afxctrl.h"
#include "zquserwdlg.h"

// Takes digits and backspace; anything else is dropped with a beep.
class CPollIntervalEdit : public CEdit {
protected:
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
};

class CQueryListPollingDlg : public CZQUserWDialog {
public:
  explicit CQueryListPollingDlg(CWnd* pParent = nullptr);

  // In: the frame's refresh; out after IDOK: the user's choice.
  bool m_bAutoRefresh = false;
  unsigned m_nMinutes = 0;

  BOOL OnInitDialog() override;
  // OK is enabled with Off, and with On for an interval above 0.
  static bool IsAcceptable(bool bOn, const char* pszMinutes);

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

private:
  void UpdateControls();

  CPollIntervalEdit m_edit;
  // -1 until the dialog starts; 0 on, 1 off.
  int m_nRadio = -1;
  DECLARE_MESSAGE_MAP()
};
