// CLangRcNotFindDlg: the warning that the language resources were not
// found; whether it is shown and what its check box does is the start-up
// code's choice.
#pragma once

#include "zquserwdlg.h"

class CLangRcNotFindDlg : public CZQUserWDialog {
 public:
  explicit CLangRcNotFindDlg(CWnd* parent = nullptr);

  // "Do not display this message again", read after DoModal.
  BOOL m_bDontShow = FALSE;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
