// DeleteSearchDlg: "Manage My Searches", the saved searches of a form
// window listed for deleting. Delete (or a double click) removes the chosen
// search, after the question 5356 while the preference "Confirm"
// "DeleteSearch" is "1"; Close stores the search files on the preference
// server when central files are used.
#pragma once

#include "afxctrl.h"
#include "zquserwdlg.h"

class CMDIFormDoc;

class DeleteSearchDlg : public CZQUserWDialog {
public:
  DeleteSearchDlg(CMDIFormDoc& doc, CWnd* pParent);

  BOOL OnInitDialog() override;

protected:
  void OnOK() override;
  void OnDelete();
  void OnListCommand();

private:
  void FillList();

  CMDIFormDoc& m_doc;
  CListBox m_list;
  bool m_bConfirm = true;
  DECLARE_MESSAGE_MAP()
};
