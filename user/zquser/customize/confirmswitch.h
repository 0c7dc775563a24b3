// CConfirmSwitchViewDlg: asks whether a form window's modified request is
// saved before the window changes over to another request or mode. Yes
// and No both end with 1 and set the owner's save-first flag (1 for Yes,
// 0 for No); Cancel ends with IDCANCEL and leaves the flag alone. The
// owner is the form view, also the dialog's parent; it hands its flag in,
// since this library sits below the form window.
#pragma once

#include "confirmswitchres.h"
#include "zquserwdlg.h"

class CConfirmSwitchViewDlg : public CZQUserWDialog {
public:
  CConfirmSwitchViewDlg(CWnd* pOwnerView, int& saveFirst);

protected:
  void DoDataExchange(CDataExchange* pDX) override { CZQUserWDialog::DoDataExchange(pDX); }
  BOOL OnInitDialog() override;
  void OnCancel() override { CZQUserWDialog::OnCancel(); }
  void OnYes() { Answer(1); }
  void OnNo() { Answer(0); }

private:
  void Answer(int saveFirst);

  int& m_saveFirst;
  DECLARE_MESSAGE_MAP()
};
