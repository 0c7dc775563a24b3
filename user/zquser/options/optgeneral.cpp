// The General page (see optgeneral.h).
#include "optgeneral.h"

#include <cstdio>
#include <cstdlib>

#include "afxmod.h"
#include "appsessions.h"
#include "browsedlg.h"
#include "cappenv.h"
#include "centralfiles.h"
#include "cspref.h"
#include "csworkspace.h"
#include "optionsres.h"
#include "optstore.h"
#include "zquserres.h"
#include "zutils.h"

namespace {

// The workspace's macro search path read again, its folders joined by ";".
CString ReloadedSearchPath(CUserWorkspace& workspace) {
  workspace.RefreshPathLists();
  CGNStringList folders;
  CAppEnv::GetMacroPathList(workspace.GetHomeDirectory(), folders);
  CString path;
  for (int i = 0; i < folders.GetCount(); ++i) {
    if (i) path += ";";
    path += static_cast<const char*>(*folders.GetItem(i));
  }
  return path;
}

CString Trimmed(const CString& text) {
  int first = 0, last = text.GetLength();
  while (first < last && text.GetAt(first) == ' ') ++first;
  while (last > first && text.GetAt(last - 1) == ' ') --last;
  return text.Mid(first, last - first);
}

}  // namespace

CString TrimSearchPath(const CString& text) {
  if (text.GetLength() <= 1) return text;
  int end = text.GetLength();
  while (end > 0 && text.GetAt(end - 1) == '\\') --end;
  return text.Left(end);
}

BEGIN_MESSAGE_MAP(CDlgOptionsGeneral, CWPropertyPage)
  ON_BN_CLICKED(IDC_GEN_BROWSE_PATH, &CDlgOptionsGeneral::OnBrowseSearchPath)  // void ()
END_MESSAGE_MAP()

CDlgOptionsGeneral::CDlgOptionsGeneral() : CWPropertyPage(IDD_OPTIONS_GENERAL) {}

void CDlgOptionsGeneral::DoDataExchange(CDataExchange* dx) {
  DDX_Check(dx, IDC_GEN_MAXIMIZE_ZQ, m_bMaximizeZQ);
  DDX_Check(dx, IDC_GEN_PROMPT_LOGIN, m_bPromptForLogin);
  DDX_Check(dx, IDC_GEN_FLAT_LOOK, m_bFlatLook);
  DDX_Check(dx, IDC_GEN_SAVE_WORKSPACE, m_bSaveWorkspace);
  DDX_Check(dx, IDC_GEN_QUERY_BAR, m_bQueryBar);
  DDX_Check(dx, IDC_GEN_MAXIMIZE_WINDOW, m_bMaximizeWindow);
  DDX_Text(dx, IDC_GEN_SEARCH_PATH, m_searchPath);
  if (dx->m_bSaveAndValidate && !dx->m_bFailed) {
    CString trimmed = TrimSearchPath(m_searchPath);
    if (!(trimmed == m_searchPath)) SetDlgItemText(IDC_GEN_SEARCH_PATH, trimmed);
    m_searchPath = trimmed;
    CString bad;
    if (!(m_searchPath == TrimSearchPath(m_loadedPath)) && !ZValidatePaths(m_searchPath, bad, ';')) {
      ReportBadSegment(bad);
      dx->Fail();
      return;
    }
  }
  DDX_Text(dx, IDC_GEN_RECENT_COUNT, m_nRecentCount);
  DDV_MinMaxInt(dx, m_nRecentCount, 4, 9);
}

void CDlgOptionsGeneral::ReportBadSegment(const CString& segment) {
  AfxMessageBox(FormatText(IDS_BAD_SEARCH_PATH, segment), MB_ICONSTOP);
  HWND edit = GetDlgItem(IDC_GEN_SEARCH_PATH);
  ::SetFocus(edit);
  int at = segment.IsEmpty() ? -1 : m_searchPath.Find(segment);
  if (at < 0) {
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    return;
  }
  int end = at + segment.GetLength();
  if (m_searchPath.GetLength() - end >= 2) ++end;
  ::SendMessageA(edit, EM_SETSEL, WPARAM(at), LPARAM(end));
}

BOOL CDlgOptionsGeneral::OnInitDialog() {
  CWPropertyPage::OnInitDialog();
  m_recentSpin.SubclassDlgItem(IDC_GEN_RECENT_SPIN, this);
  m_recentSpin.SetRange32(4, 9);
  CUserPreferences* prefs = OptionsPreferences();
  if (!prefs) return TRUE;
  m_bMaximizeZQ = IsOn(prefs->Maximize_ZQ);
  m_bQueryBar = IsOn(prefs->ShowQueryBar);
  m_bMaximizeWindow = IsOn(prefs->MaximizeWindowOnOpen);
  m_bSaveWorkspace = IsOn(prefs->SaveWindowsOnExit);
  m_bFlatLook = IsOn(prefs->FlatLookOnForms);
  const int policy = LoginPromptPolicy();
  m_bPromptForLogin = policy == 1 ? 0 : policy == 2 ? 1 : !(prefs->PromptForLogin == "0");
  m_searchPath = ReloadedSearchPath(*OptionsWorkspace());
  m_loadedPath = m_searchPath;
  // The page writes the path as the check leaves it.
  m_shown.Show("User", "ZQPath", TrimSearchPath(m_loadedPath));
  // A size the spin button cannot show (none stored on a preference server)
  // is shown as the default, so that the page can be left as it opened.
  m_nRecentCount = int(prefs->SchemasToRemember.Number());
  if (m_nRecentCount < 4 || m_nRecentCount > 9) m_nRecentCount = atoi(prefs->SchemasToRemember.GetDefault());
  UpdateData(FALSE);
  if (policy == 1 || policy == 2) EnableControl(m_hWnd, IDC_GEN_PROMPT_LOGIN, false);
  return TRUE;
}

void CDlgOptionsGeneral::OnBrowseSearchPath() {
  CString current = GetDlgItemText(IDC_GEN_SEARCH_PATH);
  CBrowseDialog dlg(this, current, LoadText(IDS_CURRENT_PATH), LoadText(IDS_SELECT_SEARCH_PATH), 0);
  dlg.SetTreeSize(25, -1);
  if (dlg.DoModal() != IDOK || dlg.m_strSelectedPath.CompareNoCase(current) == 0) return;
  CString folder = Trimmed(dlg.m_strSelectedPath);
  current = Trimmed(current);
  HWND edit = GetDlgItem(IDC_GEN_SEARCH_PATH);
  DWORD start = 0, end = 0;
  ::SendMessageA(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
  if (end > start) {
    CString text = GetDlgItemText(IDC_GEN_SEARCH_PATH);
    if (text.GetAt(int(end) - 1) == ';') folder += ";";
    ::SendMessageA(edit, EM_REPLACESEL, TRUE, LPARAM(static_cast<const char*>(folder)));
    ::SendMessageA(edit, EM_SETSEL, WPARAM(start), LPARAM(start + DWORD(folder.GetLength())));
    return;
  }
  SetDlgItemText(IDC_GEN_SEARCH_PATH, current.IsEmpty() ? folder : current + ";" + folder);
  ::SendMessageA(edit, EM_SETSEL, WPARAM(-2), LPARAM(-1));
}

void CDlgOptionsGeneral::StoreLastUser() {
  CUserWorkspace* workspace = OptionsWorkspace();
  CGNString user(workspace->GetUserName());
  if (m_bPromptForLogin) {
    // Forgetting the user too left the next Login dialog empty, its OK
    // disabled: only the secrets go.
    CAppEnv::SetLastLogin(user, CGNString());
    CAppEnv::SetLastAuthentication(user, CGNString());
    return;
  }
  CAppEnv::SetLastLogin(user, CGNString(workspace->GetPassword()));
}

bool CDlgOptionsGeneral::SaveSettings() {
  CUserPreferences* prefs = OptionsPreferences();
  if (!prefs) return true;
  if (!UpdateData(TRUE)) return false;
  StoreFlag(prefs->Maximize_ZQ, m_bMaximizeZQ);
  StoreFlag(prefs->ShowQueryBar, m_bQueryBar);
  StoreFlag(prefs->MaximizeWindowOnOpen, m_bMaximizeWindow);
  StoreLastUser();
  StoreFlag(prefs->PromptForLogin, m_bPromptForLogin);
  m_shown.Store("User", "ZQPath", m_searchPath);
  // A path left as shown is the one the file holds now.
  CString path = ReloadedSearchPath(*OptionsWorkspace());
  CCentralFiles* pCentral = GetCentralFiles();
  if (GetAppSessions()->HasServerPreferences() && pCentral->HasCentralFiles()) {
    CentralFileType* kinds = pCentral->CentralFileSettings();
    int semi = path.Find(';');
    CString first = semi < 0 ? path : path.Left(semi);
    // Macros, ZQ reports and Crystal reports live in the search path.
    for (int i = 0; i < 3; ++i) snprintf(kinds[i].localFolder, sizeof kinds[i].localFolder, "%s", static_cast<const char*>(first));
    UpdateCentralFileTypes(kinds, kCentralFileKinds);
  }
  StoreFlag(prefs->SaveWindowsOnExit, m_bSaveWorkspace);
  char count[16];
  snprintf(count, sizeof count, "%d", m_nRecentCount);
  StorePreference(prefs->SchemasToRemember, count);
  StoreFlag(prefs->FlatLookOnForms, m_bFlatLook);
  return true;
}

void CDlgOptionsGeneral::TrimRecentLists() {
  // A size left as shown is the one the file holds now: another program on
  // the same profile may have made its lists longer meanwhile.
  int size = m_nRecentCount;
  if (CUserPreferences* prefs = OptionsPreferences()) {
    const CPreferenceItem& item = prefs->SchemasToRemember;
    int now = atoi(ReadAppSetting(item.GetSection(), item.GetKey(), item.GetDefault()));
    if (now >= 4 && now <= 9) size = now;
  }
  for (int i = size; i <= 99; ++i) {
    char form[16], ticket[16];
    snprintf(form, sizeof form, "Form%d", i);
    snprintf(ticket, sizeof ticket, "Ticket%d", i);
    CGNString formValue = ReadAppSetting("Recent Forms", form, "");
    CGNString ticketValue = ReadAppSetting("Recent Tickets", ticket, "");
    if (formValue.IsEmpty() && ticketValue.IsEmpty()) break;
    if (!formValue.IsEmpty()) WriteAppSetting("Recent Forms", form, "");
    if (!ticketValue.IsEmpty()) WriteAppSetting("Recent Tickets", ticket, "");
  }
  m_bRecentListsTrimmed = true;
}

BOOL CDlgOptionsGeneral::OnApply() {
  if (!OptionsPreferences()) return TRUE;
  if (!SaveSettings()) return FALSE;
  TrimRecentLists();
  return TRUE;
}
