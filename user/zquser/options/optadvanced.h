// CDlgOptionsAdvanced: the Options page of the default form view and the
// window view extension, hidden forms, table refresh, the report server
// and the external report viewer. Its save ends by setting the workflow
// log up again and refuses the OK when the log file cannot be opened (or
// there are no preferences).
#pragma once

#include "afxstr.h"
#include "qdkpropsheet.h"

// "ReportServer" from the three boxes: empty without a server, else
// "server;tcp;rpc;". False, with the value empty, when a port or program
// number is given without a server: it would be lost.
bool ReportServerValue(const CString& server, const CString& tcp, const CString& rpc, CString& value);

class CDlgOptionsAdvanced : public CWPropertyPage {
 public:
  CDlgOptionsAdvanced();

  BOOL OnInitDialog() override;
  BOOL OnApply() override;
  // False when nothing could be saved or the log could not be set up.
  bool SaveSettings();

  CString m_defView, m_viewExt, m_viewer, m_server, m_tcp, m_rpc;
  int m_bRefreshTables = 0, m_bHiddenForms = 0, m_bViewerEnabled = 0, m_bOdbcUnderscores = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnViewerEnabled();
  void OnBrowseViewer();
  void EnableViewer();
  DECLARE_MESSAGE_MAP()
};
