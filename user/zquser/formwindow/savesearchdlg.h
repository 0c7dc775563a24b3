// CSaveSearchDlg: the Save Search dialog of a form window. The combo box
// (kept sorted) lists the saved searches of the active form window; the
// name is taken as typed, an existing one replaces that search. An empty
// name keeps the dialog open with message 5301.
#pragma once

#include "afxctrl.h"
#include "afxstr.h"
#include "zquserwdlg.h"

class CSaveSearchDlg : public CZQUserWDialog {
public:
  explicit CSaveSearchDlg(CWnd* pParent = nullptr);
  ~CSaveSearchDlg() override;

  BOOL OnInitDialog() override;

  CComboBox m_combo;
  CString m_name;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  DECLARE_MESSAGE_MAP()
};
