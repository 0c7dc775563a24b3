// CReportDDEAppDlg: the Report To Application dialog, where the user picks
// the program of "dde.ini" that receives the report. The names fill a
// sorted drop-down list whose first entry is selected.
#pragma once

#include "afxctrl.h"
#include "genlist.h"
#include "genstr.h"
#include "zquserres.h"
#include "zquserwdlg.h"

class CReportDDEAppDlg : public CZQUserWDialog {
public:
  explicit CReportDDEAppDlg(CWnd* pParent = nullptr) : CZQUserWDialog(IDD_REPORT_DDE_APP, pParent) {}

  // Not owned: the list must outlive DoModal.
  void SetApplications(const CGNStringList* pNames) { m_pNames = pNames; }
  // After OK: the chosen name.
  const CGNString& GetApplication() const { return m_application; }

  BOOL OnInitDialog() override;
  void OnOK() override;

private:
  const CGNStringList* m_pNames = nullptr;
  CGNString m_application;
};
