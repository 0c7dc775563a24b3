// The Advanced page (see optadvanced.h).
#include "optadvanced.h"

#include "afxcomdlg.h"
#include "afxmod.h"
#include "cspref.h"
#include "csworkspace.h"
#include "optionsres.h"
#include "optstore.h"

bool ReportServerValue(const CString& server, const CString& tcp, const CString& rpc, CString& value) {
  value.Empty();
  if (server.IsEmpty()) return tcp.IsEmpty() && rpc.IsEmpty();
  value = server + ";" + tcp + ";" + rpc + ";";
  return true;
}

BEGIN_MESSAGE_MAP(CDlgOptionsAdvanced, CWPropertyPage)
  ON_BN_CLICKED(IDC_ADV_VIEWER_ENABLED, &CDlgOptionsAdvanced::OnViewerEnabled)  // void ()
  ON_BN_CLICKED(IDC_ADV_VIEWER_BROWSE, &CDlgOptionsAdvanced::OnBrowseViewer)    // void ()
END_MESSAGE_MAP()

CDlgOptionsAdvanced::CDlgOptionsAdvanced() : CWPropertyPage(IDD_OPTIONS_ADVANCED) {}

void CDlgOptionsAdvanced::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_ADV_DEF_VIEW, m_defView);
  DDX_Text(dx, IDC_ADV_VIEW_EXT, m_viewExt);
  DDX_Text(dx, IDC_ADV_VIEWER, m_viewer);
  DDX_Check(dx, IDC_ADV_REFRESH_TABLES, m_bRefreshTables);
  DDX_Check(dx, IDC_ADV_HIDDEN_FORMS, m_bHiddenForms);
  DDX_Check(dx, IDC_ADV_VIEWER_ENABLED, m_bViewerEnabled);
  DDX_Check(dx, IDC_ADV_ODBC_UNDERSCORES, m_bOdbcUnderscores);
  DDX_Text(dx, IDC_ADV_REPORT_TCP, m_tcp);
  DDX_Text(dx, IDC_ADV_REPORT_RPC, m_rpc);
  DDX_Text(dx, IDC_ADV_REPORT_SERVER, m_server);
  CString value;
  if (dx->m_bSaveAndValidate && !dx->m_bFailed && !ReportServerValue(m_server, m_tcp, m_rpc, value)) {
    AfxMessageBox(LoadText(IDS_REPORT_PORT_WITHOUT_SERVER), MB_ICONSTOP);
    dx->Fail();
  }
}

BOOL CDlgOptionsAdvanced::OnInitDialog() {
  CWPropertyPage::OnInitDialog();
  if (CUserPreferences* prefs = OptionsPreferences()) {
    m_defView = prefs->DefSchemaView;
    m_viewer = prefs->ExternalViewer;
    m_viewExt = prefs->SchemaViewExt;
    m_bRefreshTables = IsOn(prefs->RefreshTablesOnLoad);
    m_bHiddenForms = IsOn(prefs->Admin_ShowHiddenSchemas);
    m_bViewerEnabled = IsOn(prefs->ExternalViewerEnabled);
    m_bOdbcUnderscores = IsOn(prefs->ODBCUseUnderscores);
    CGNStringList parts;
    prefs->ReportServer.Split(parts, ';');
    CString* boxes[] = {&m_server, &m_tcp, &m_rpc};
    for (int i = 0; i < 3 && i < parts.GetCount(); ++i) *boxes[i] = static_cast<const char*>(*parts.GetItem(i));
  }
  UpdateData(FALSE);
  EnableViewer();
  return TRUE;
}

void CDlgOptionsAdvanced::EnableViewer() {
  bool on = IsChecked(m_hWnd, IDC_ADV_VIEWER_ENABLED);
  EnableControl(m_hWnd, IDC_ADV_VIEWER, on);
  EnableControl(m_hWnd, IDC_ADV_VIEWER_BROWSE, on);
}

void CDlgOptionsAdvanced::OnViewerEnabled() { EnableViewer(); }

void CDlgOptionsAdvanced::OnBrowseViewer() {
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LoadText(IDS_EXE_FILTER), this);
  if (dlg.DoModal() == IDOK) SetDlgItemText(IDC_ADV_VIEWER, dlg.GetPathName());
}

bool CDlgOptionsAdvanced::SaveSettings() {
  CUserPreferences* prefs = OptionsPreferences();
  if (!prefs || !UpdateData(TRUE)) return false;
  StorePreference(prefs->DefSchemaView, m_defView);
  StoreFlag(prefs->RefreshTablesOnLoad, m_bRefreshTables);
  StoreFlag(prefs->Admin_ShowHiddenSchemas, m_bHiddenForms);
  if (m_viewer.IsEmpty()) {
    m_bViewerEnabled = 0;
    SetChecked(m_hWnd, IDC_ADV_VIEWER_ENABLED, false);
  }
  StoreFlag(prefs->ExternalViewerEnabled, m_bViewerEnabled);
  StorePreference(prefs->ExternalViewer, m_viewer);
  StorePreference(prefs->SchemaViewExt, m_viewExt);
  StoreFlag(prefs->ODBCUseUnderscores, m_bOdbcUnderscores);
  CString server;
  ReportServerValue(m_server, m_tcp, m_rpc, server);
  StorePreference(prefs->ReportServer, server);
  return OptionsWorkspace()->ApplyLoggingSettings();
}

BOOL CDlgOptionsAdvanced::OnApply() {
  if (SaveSettings()) return TRUE;
  UpdateData(FALSE);
  return FALSE;
}
