// CRepSave: the Save Report Style As dialog. It gives the report window's
// style a name, a comment and one of the report folders, and writes it as
// "<name>.zqr" there; the style list is reloaded and, with central user
// files, the file stored on the preference server (now or at the end of
// the program).
#pragma once

#include "afxctrl.h"
#include "zquserwdlg.h"

class CQDKSession;
class CRepList;
class CReportDefinition;

class CRepSave : public CZQUserWDialog {
public:
  CRepSave(CQDKSession* pSession, CRepList* pParent);

  void SetCurrentRow(int nRow) { m_nCurrentRow = nRow; }
  // The report document's own style, which takes the name and comment.
  void SetDefinition(CReportDefinition* pDefinition) { m_pDefinition = pDefinition; }

  BOOL OnInitDialog() override;

  CString m_name, m_path, m_comment;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

private:
  CQDKSession* m_pSession;
  CRepList* m_pList;
  int m_nCurrentRow = -1;
  CReportDefinition* m_pDefinition = nullptr;
};
