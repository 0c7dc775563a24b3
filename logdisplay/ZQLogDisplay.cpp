// The application object: start-up, finding the log file, the commands of
// the application and the colour cache.
#include "ZQLogDisplay.h"

#include <cstring>

#include "AboutDlg.h"
#include "ChildFrm.h"
#include "ColorObjectsDlg.h"
#include "MainFrm.h"
#include "RealTimeDoc.h"
#include "RealTimeView.h"
#include "ZQLogDisplayDoc.h"
#include "ZQLogDisplayView.h"
#include "resource.h"
#include "osconfig.h"

BEGIN_MESSAGE_MAP(CZQLogDisplayApp, CWinApp)
  ON_COMMAND(ID_OPEN_LOG_FILE, &CZQLogDisplayApp::OnOpenLogFile)
  ON_COMMAND(ID_REAL_TIME_LOGGING, &CZQLogDisplayApp::OnRealTimeLogging)
  ON_COMMAND(ID_COLOR_OBJECTS, &CZQLogDisplayApp::OnColorObjects)
  ON_COMMAND(ID_HELP_LOGDISPLAY, &CZQLogDisplayApp::OnHelpLogDisplay)
  ON_COMMAND(ID_APP_ABOUT, &CZQLogDisplayApp::OnAppAbout)
END_MESSAGE_MAP()

void CLogCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last) {
  if (flag) {
    CString p(param);
    int eq = p.Find('=');
    if (eq >= 0 && !p.Left(eq).CompareNoCase("user")) m_strUserName = p.Mid(eq + 1);
  }
  CCommandLineInfo::ParseParam(param, flag, last);
}

BOOL ReadUsersValue(const char* subkey, const char* name, const char* root, CString& value) {
  CGNString read;
  if (!OSGetSystemConfigReg(read, CGNString(""), CGNString(subkey), CGNString(name), CGNString(root)))
    return FALSE;
  value = static_cast<const char*>(read);
  return TRUE;
}

CZQLogDisplayApp::CZQLogDisplayApp() = default;

BOOL CZQLogDisplayApp::InitInstance() {
  if (!AfxOleInit()) {
    AfxMessageBox(IDP_OLE_INIT_FAILED);
    return FALSE;
  }
  // The recent-file list comes from the framework's own settings file, read
  // before the settings move to zq.ini; it is never written back.
  LoadStdProfileSettings(2);
  if (CString home = GetDefaultHomePath(); !home.IsEmpty()) {
    CString ini = home;
    if (ini.GetAt(ini.GetLength() - 1) != '\\') ini += '\\';
    ini += "zq.ini";
    m_strProfileName = ini.Left(255);
  }

  m_pDocTemplate = new CLogDocTemplate(IDR_ZQLOGTYPE, RUNTIME_CLASS(CZQLogDisplayDoc), RUNTIME_CLASS(CChildFrame),
                                       RUNTIME_CLASS(CZQLogDisplayView));
  AddDocTemplate(m_pDocTemplate);

  auto* frame = new CMainFrame;
  // A frame that failed is gone already.
  if (!frame->LoadFrame(IDR_MAINFRAME)) return FALSE;
  m_pMainWnd = frame;

  ParseCommandLine(m_cmdInfo);
  if (m_cmdInfo.m_nShellCommand == CCommandLineInfo::FileNew) m_cmdInfo.m_nShellCommand = CCommandLineInfo::FileNothing;
  if (!ProcessShellCommand(m_cmdInfo)) return FALSE;

  LoadObjectColors();
  frame->ShowWindow(m_nCmdShow);
  frame->UpdateWindow();
  return TRUE;
}

int CZQLogDisplayApp::ExitInstance() { return 0; }

CString CZQLogDisplayApp::GetDefaultHomePath() {
  CString home;
  ReadUsersValue("", "ZQPATH0", kUsersRoot, home);
  return home;
}

BOOL CZQLogDisplayApp::FindUserHome(const char* user, CString& home) {
  for (int n = 1;; ++n) {
    CString name, stored;
    name.Format("USER%d", n);
    if (!ReadUsersValue("", name, kUsersRoot, stored)) return FALSE;
    if (strcmp(stored, user) != 0) continue;
    name.Format("ZQPATH%d", n);
    if (ReadUsersValue("", name, kUsersRoot, home)) return TRUE;
  }
}

CString CZQLogDisplayApp::ReadActiveLinkFile(const char* home) {
  CString ini = home;
  if (ini.IsEmpty() || ini.GetAt(ini.GetLength() - 1) != '\\') ini += '\\';
  ini += "zq.ini";
  CGNString path;
  OSGetConfig(path, CGNString(""), CGNString("Debug"), CGNString("ActiveLinkFile"), CGNString(static_cast<const char*>(ini)));
  return CString(static_cast<const char*>(path));
}

CString CZQLogDisplayApp::FindLogFile() {
  CString path;
  if (!m_cmdInfo.m_strUserName.IsEmpty()) {
    CString home;
    if (FindUserHome(m_cmdInfo.m_strUserName, home)) path = ReadActiveLinkFile(home);
    return path;
  }
  if (!ReadUsersValue("", "LogPath", kUsersRoot, path)) path.Empty();
  return path;
}

void CZQLogDisplayApp::LoadObjectColors() {
  for (int i = 0; i < kObjectKindCount; ++i)
    m_colors[i] = ParseObjectColor(GetProfileString(kLogObjectColorSection, ObjectKindTable[i].key, ""));
}

COLORREF CZQLogDisplayApp::GetObjectColor(const char* key) const {
  int kind = KindOfKey(key);
  return kind < 0 ? 0 : m_colors[kind];
}

BOOL CZQLogDisplayApp::IsDefaultColor(int kind) const {
  const ObjectKind& k = ObjectKindTable[kind];
  return m_colors[kind] == RGB(k.red, k.green, k.blue);
}

void CZQLogDisplayApp::ForgetLogView(CZQLogDisplayView* view) {
  if (m_pLogView != view) return;
  m_pLogView = nullptr;
  m_pLogDoc = nullptr;
}

void CZQLogDisplayApp::OnOpenLogFile() {
  CString path = FindLogFile();
  if (path.IsEmpty()) {
    AfxMessageBox("No Log file available", MB_OK);
    return;
  }
  auto* doc = static_cast<CZQLogDisplayDoc*>(m_pDocTemplate->OpenDocumentFile(path));
  if (!doc) return;
  POSITION pos = doc->GetFirstViewPosition();
  m_pLogDoc = doc;
  m_pLogView = pos ? static_cast<CZQLogDisplayView*>(doc->GetNextView(pos)) : nullptr;
  if (m_pLogView) m_pLogView->ColorizeLog();
}

void CZQLogDisplayApp::OnRealTimeLogging() {
  CString path = FindLogFile();
  if (path.IsEmpty()) {
    AfxMessageBox("No Log file available", MB_OK);
    return;
  }
  m_pDocTemplate->SetDocClass(RUNTIME_CLASS(CRealTimeDoc));
  m_pDocTemplate->SetViewClass(RUNTIME_CLASS(CRealTimeView));
  m_pDocTemplate->SetResourceID(IDR_REALTIME);
  m_pDocTemplate->OpenDocumentFile(path);
  m_pDocTemplate->SetDocClass(RUNTIME_CLASS(CZQLogDisplayDoc));
  m_pDocTemplate->SetViewClass(RUNTIME_CLASS(CZQLogDisplayView));
  m_pDocTemplate->SetResourceID(IDR_ZQLOGTYPE);
}

void CZQLogDisplayApp::OnColorObjects() {
  CColorObjectsDlg dlg;
  if (dlg.DoModal() != IDOK) return;
  for (int i = 0; i < kObjectKindCount; ++i) m_colors[i] = dlg.m_colors[i];
}

void CZQLogDisplayApp::OnHelpLogDisplay() { AfxMessageBox(IDS_HELP_TEXT); }

void CZQLogDisplayApp::OnAppAbout() {
  CAboutDlg dlg;
  dlg.DoModal();
}
