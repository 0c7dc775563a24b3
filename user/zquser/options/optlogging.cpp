// The Logging page (see optlogging.h).
#include "optlogging.h"

#include <windows.h>

#include "afxcomdlg.h"
#include "afxmod.h"
#include "cappenv.h"
#include "cspref.h"
#include "cswflog.h"
#include "csworkspace.h"
#include "localelogging.h"
#include "optionsres.h"
#include "optstore.h"
#include "zfcserver.h"

namespace {

bool Exists(const CString& path, bool* folder) {
  DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if (folder) *folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  return true;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgOptionsLogging, CWPropertyPage)
  ON_BN_CLICKED(IDC_LOG_BROWSE, &CDlgOptionsLogging::OnBrowseLogFile)  // void ()
END_MESSAGE_MAP()

CDlgOptionsLogging::CDlgOptionsLogging() : CWPropertyPage(IDD_OPTIONS_LOGGING) {}

bool CDlgOptionsLogging::IsValidLogPath(const CString& path) {
  if (path.IsEmpty()) return false;
  bool folder = false;
  if (Exists(path, &folder)) return !folder;
  if (path.GetAt(path.GetLength() - 1) == '\\') return false;
  int slash = path.ReverseFind('\\');
  if (slash <= 0) return true;
  // A drive's root keeps its "\".
  CString parent = path.Left(path.GetAt(slash - 1) == ':' ? slash + 1 : slash);
  return Exists(parent, nullptr);
}

bool CDlgOptionsLogging::ServerLogsUsable() {
  CLocaleLogging* logging = GetLocaleLogging();
  return logging && OptionsWorkspace() && logging->MayLogOnServers() && !logging->HasOldServer();
}

void CDlgOptionsLogging::DoDataExchange(CDataExchange* dx) {
  DDX_Check(dx, IDC_LOG_ACTIVE_LINKS, m_bActiveLinks);
  DDX_Check(dx, IDC_LOG_MACRO, m_bMacro);
  DDX_Check(dx, IDC_LOG_API, m_bApi);
  DDX_Check(dx, IDC_LOG_DATABASE, m_bDatabase);
  DDX_Check(dx, IDC_LOG_FILTER, m_bFilter);
  DDX_Text(dx, IDC_LOG_FILE, m_file);
  if (dx->m_bSaveAndValidate && !dx->m_bFailed && !IsValidLogPath(m_file)) {
    AfxMessageBox(LoadText(IDS_BAD_LOG_PATH), MB_ICONSTOP);
    ::SetFocus(GetDlgItem(IDC_LOG_FILE));
    dx->Fail();
  }
}

BOOL CDlgOptionsLogging::OnInitDialog() {
  CWPropertyPage::OnInitDialog();
  CUserPreferences* prefs = OptionsPreferences();
  if (!prefs) return TRUE;
  m_bServerLogsUsable = ServerLogsUsable();
  if (m_bServerLogsUsable) {
    m_bFilter = IsOn(prefs->FilterLogEnabled);
    m_bDatabase = IsOn(prefs->SQLLogEnabled);
    m_bApi = IsOn(prefs->APILogEnabled);
  }
  for (int id : {IDC_LOG_FILTER, IDC_LOG_DATABASE, IDC_LOG_API}) EnableControl(m_hWnd, id, m_bServerLogsUsable);
  m_bActiveLinks = IsOn(prefs->ActiveLinkLogEnabled);
  m_bMacro = IsOn(prefs->MacroLogEnabled);
  m_file = static_cast<const char*>(prefs->ActiveLinkFile);
  if (m_file.Find('\\') < 0) {
    // A bare name goes into the user's home folder (the current folder is
    // the program's, where a user's file does not belong); without a home
    // folder, into the current one.
    CString folder = OptionsWorkspace() ? static_cast<const char*>(OptionsWorkspace()->GetHomeDirectory()) : "";
    char current[1024] = "";
    DWORD n = GetCurrentDirectoryA(sizeof current, current);
    if (folder.IsEmpty() && n > 0 && n < sizeof current) folder = current;
    if (!folder.IsEmpty()) m_file = folder + "\\" + m_file;
  }
  if (!IsValidLogPath(m_file)) {
    CGNString home;
    CAppEnv::GetDefaultHomePath(home);
    // Without a default home path the user's own home folder holds it: a
    // bare "\workflow.log" would name the root of the current drive.
    if (home.IsEmpty() && OptionsWorkspace()) home = OptionsWorkspace()->GetHomeDirectory();
    m_file = CString(static_cast<const char*>(home)) + LoadText(IDS_DEFAULT_LOG_FILE);
  }
  UpdateData(FALSE);
  return TRUE;
}

void CDlgOptionsLogging::OnBrowseLogFile() {
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LoadText(IDS_LOG_FILTER), this);
  if (dlg.DoModal() == IDOK) SetDlgItemText(IDC_LOG_FILE, dlg.GetPathName());
}

bool CDlgOptionsLogging::SaveSettings() {
  CUserPreferences* prefs = OptionsPreferences();
  if (!prefs) return false;
  const bool wasOn = GetWorkflowLog().IsEnabled();
  CGNString oldFile = prefs->ActiveLinkFile;
  StoreFlag(prefs->ActiveLinkLogEnabled, m_bActiveLinks);
  StoreFlag(prefs->MacroLogEnabled, m_bMacro);
  StoreFlag(prefs->FilterLogEnabled, m_bFilter);
  StoreFlag(prefs->SQLLogEnabled, m_bDatabase);
  StoreFlag(prefs->APILogEnabled, m_bApi);
  StorePreference(prefs->ActiveLinkFile, m_file);
  CLocaleLogging* logging = GetLocaleLogging();
  return logging && logging->ApplyLogging(prefs, wasOn, oldFile, CGNString(m_file));
}

BOOL CDlgOptionsLogging::OnApply() {
  if (!UpdateData(TRUE)) return FALSE;
  return SaveSettings() ? TRUE : FALSE;
}
