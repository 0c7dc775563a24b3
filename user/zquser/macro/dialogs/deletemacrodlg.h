// DeleteMacroDlg: "Manage Macros", the macros of the macro folders ("All"
// or one folder) to rename, to give a new help text or to delete. A change
// not yet applied is offered when another macro is chosen (5505) and when
// the dialog closes (5430). Modify rewrites only the name line and the help
// text of the file; its step lines stay as they are, byte for byte.
#pragma once

#include "genstr.h"
#include "zquserwdlg.h"

class CAppAdapter;

class DeleteMacroDlg : public CZQUserWDialog {
public:
  DeleteMacroDlg(CWnd* pParent, CAppAdapter* pSession);

  BOOL OnInitDialog() override;

protected:
  // Close.
  void OnOK() override;
  void OnFolderChange();
  void OnMacroChange();
  void OnNameEdit();
  void OnHelpEdit();
  void OnModify();
  void OnDelete();

private:
  // The macros of the chosen folder, by their place in the workspace's
  // list; with bSelectFirst the first is chosen and shown.
  void FillList(bool bSelectFirst);
  // The macro (its place in the workspace's list) in the fields.
  void ShowMacro(int nMacro);
  int ChosenMacro() const;
  // The name and help text of the macro applied to its file; false when
  // nothing was written.
  bool ModifyMacro(int nMacro);

  CAppAdapter* m_pSession;
  bool m_bConfirm = true;
  bool m_bNameChanged = false, m_bHelpChanged = false, m_bSaving = false;
  int m_nCurrent = -1, m_nPrevious = -1;
  // The name and help text of the macro shown, to compare edits with.
  CGNString m_shownName, m_shownHelp, m_shownPath;
  bool m_bFilling = false;
  DECLARE_MESSAGE_MAP()
};
