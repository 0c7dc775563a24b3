// CWinThread's message loop, CWinApp's settings, command line, document
// commands and recent-file list, and the program entry.
#include "afxapp.h"

#include <commctrl.h>
#include <commdlg.h>
#include <ole2.h>

#include <algorithm>

#include "afxcomdlg.h"
#include "afxframe.h"
#include "afxprint.h"
#include "afxview.h"
#include "iniformat.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
  ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
  ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
  ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
  ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
  ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile)
  ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL) {
  if (flag) {
    if (!lstrcmpiA(param, "Embedding")) {
      m_bRunEmbedded = TRUE;
      m_nShellCommand = FileNothing;
    } else if (!lstrcmpiA(param, "Automation")) {
      m_bRunAutomated = TRUE;
      m_nShellCommand = FileNothing;
    }
    return;
  }
  if (m_strFileName.IsEmpty()) {
    m_strFileName = param;
    if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
  }
}

std::vector<CString> AfxSplitCommandLine(const char* line) {
  std::vector<CString> args;
  const char* p = line ? line : "";
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) break;
    CString arg;
    bool quoted = false;
    for (; *p && (quoted || (*p != ' ' && *p != '\t')); ++p) {
      int slashes = 0;
      while (*p == '\\') ++slashes, ++p;
      if (*p == '"') {
        for (int i = 0; i < slashes / 2; ++i) arg += '\\';
        if (slashes % 2) arg += '"';
        else quoted = !quoted;
      } else {
        for (int i = 0; i < slashes; ++i) arg += '\\';
        if (!*p) break;
        if (!quoted && (*p == ' ' || *p == '\t')) break;
        arg += *p;
      }
    }
    args.push_back(arg);
  }
  return args;
}

CRecentFileList::CRecentFileList(int size, const char* section, const char* entry_format)
    : m_nSize(size), m_strSection(section), m_strEntryFormat(entry_format) {}

void CRecentFileList::Add(const char* path) {
  auto same = [&](const CString& n) { return !n.CompareNoCase(path); };
  m_names.erase(std::remove_if(m_names.begin(), m_names.end(), same), m_names.end());
  m_names.insert(m_names.begin(), CString(path));
  if (int(m_names.size()) > m_nSize) m_names.resize(size_t(m_nSize));
}

void CRecentFileList::Remove(int index) {
  if (index >= 0 && index < GetSize()) m_names.erase(m_names.begin() + index);
}

void CRecentFileList::ReadList() {
  m_names.clear();
  CWinApp* app = AfxGetApp();
  for (int i = 1; i <= m_nSize; ++i) {
    CString entry;
    entry.Format(m_strEntryFormat, i);
    CString name = app->GetProfileString(m_strSection, entry, "");
    if (!name.IsEmpty()) m_names.push_back(name);
  }
}

void CRecentFileList::WriteList() {
  CWinApp* app = AfxGetApp();
  for (int i = 1; i <= m_nSize; ++i) {
    CString entry;
    entry.Format(m_strEntryFormat, i);
    app->WriteProfileString(m_strSection, entry, i <= GetSize() ? static_cast<const char*>(m_names[size_t(i - 1)]) : nullptr);
  }
}

void CRecentFileList::UpdateMenu(CCmdUI* ui) {
  HMENU menu = ui->m_pMenu;
  if (!menu) return;
  if (m_names.empty()) {
    ui->Enable(FALSE);
    return;
  }
  for (int i = 0; i < m_nSize; ++i) DeleteMenu(menu, ID_FILE_MRU_FILE1 + UINT(i), MF_BYCOMMAND);
  for (size_t i = 0; i < m_names.size(); ++i) {
    CString text;
    text.Format("&%d %s", int(i + 1), static_cast<const char*>(m_names[i]));
    InsertMenuA(menu, ui->m_nIndex + UINT(i), MF_BYPOSITION | MF_STRING, ID_FILE_MRU_FILE1 + i, text);
  }
  ui->m_bEnableChanged = TRUE;
}

BOOL CWinThread::PreTranslateMessage(MSG* msg) {
  // A thread message goes to the thread's message map.
  if (!msg->hwnd)
    if (const AFX_MSGMAP_ENTRY* e = FindEntry(msg->message, CN_THREAD_MESSAGE, 0)) {
      e->pfn(this, msg->wParam, msg->lParam, nullptr);
      return TRUE;
    }
  HWND main = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
  for (HWND h = msg->hwnd; h; h = ::GetParent(h)) {
    CWnd* w = CWnd::FromHandlePermanent(h);
    if (w && w->PreTranslateMessage(msg)) return TRUE;
    if (h == main) return FALSE;
  }
  // Messages of windows outside the main window (and thread messages).
  return m_pMainWnd && m_pMainWnd->PreTranslateMessage(msg);
}

BOOL CWinThread::PumpMessage() {
  if (!GetMessageA(&m_msgCur, nullptr, 0, 0)) return FALSE;
  if (!PreTranslateMessage(&m_msgCur)) {
    TranslateMessage(&m_msgCur);
    DispatchMessageA(&m_msgCur);
  }
  return TRUE;
}

BOOL CWinThread::OnIdle(LONG count) {
  if (count == 0 && m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI);
  return FALSE;
}

int CWinThread::Run() {
  for (;;) {
    LONG idle = 0;
    while (!PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idle++)) {
    }
    do {
      if (!PumpMessage()) return ExitInstance();
    } while (PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
  }
}

CWinApp::CWinApp(const char* app_name) {
  afx_internal::SetApp(this);
  m_hInstance = GetModuleHandleA(nullptr);
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  CString exe(path);
  exe = exe.Mid(exe.ReverseFind('\\') + 1);
  if (int dot = exe.ReverseFind('.'); dot > 0) exe = exe.Left(dot);
  m_strExeName = exe;
  m_strAppName = app_name ? CString(app_name) : exe;
  m_strProfileName = exe + ".INI";
}

CWinApp::~CWinApp() {
  m_templates.clear();
  if (AfxGetApp() == this) afx_internal::SetApp(nullptr);
}

int CWinApp::Run() { return CWinThread::Run(); }

int CWinApp::ExitInstance() {
  SaveStdProfileSettings();
  return 0;
}

BOOL CWinApp::OnIdle(LONG count) { return CWinThread::OnIdle(count); }

void CWinApp::LoadStdProfileSettings(UINT mru) {
  if (!mru) return;
  m_pRecentFileList = std::make_unique<CRecentFileList>(int(mru), "Recent File List", "File%d");
  m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings() {
  if (m_pRecentFileList) m_pRecentFileList->WriteList();
}

namespace {

// HKCU\Software\<key>\<app>\<section>, opened or created.
HKEY OpenSectionKey(const CString& key, const CString& app, const char* section, bool create) {
  CString path = "Software\\" + key + "\\" + app + "\\" + section;
  HKEY hk = nullptr;
  LONG rc = create ? RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &hk, nullptr)
                   : RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &hk);
  return rc == ERROR_SUCCESS ? hk : nullptr;
}

}  // namespace

CString CWinApp::GetProfileString(const char* section, const char* entry, const char* def) {
  if (!m_strRegistryKey.IsEmpty()) {
    HKEY hk = OpenSectionKey(m_strRegistryKey, m_strAppName, section, false);
    if (!hk) return CString(def);
    char buf[4096];
    DWORD size = sizeof buf - 1, type = 0;
    LONG rc = RegQueryValueExA(hk, entry, nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
    RegCloseKey(hk);
    if (rc != ERROR_SUCCESS || type != REG_SZ) return CString(def);
    buf[size] = 0;
    return CString(buf);
  }
  std::string value;
  return zqini::ReadValue(m_strProfileName, section, entry, value) ? CString(value) : CString(def);
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int def) {
  CString s = GetProfileString(section, entry, nullptr);
  return s.IsEmpty() ? UINT(def) : UINT(atoi(s));
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value) {
  if (!m_strRegistryKey.IsEmpty()) {
    if (!entry) {
      // No entry: the whole section goes, as in an ini file.
      CString path = "Software\\" + m_strRegistryKey + "\\" + m_strAppName + "\\" + section;
      LONG rc = RegDeleteTreeA(HKEY_CURRENT_USER, path);
      return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
    }
    HKEY hk = OpenSectionKey(m_strRegistryKey, m_strAppName, section, true);
    if (!hk) return FALSE;
    LONG rc = value ? RegSetValueExA(hk, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), DWORD(strlen(value) + 1))
                    : RegDeleteValueA(hk, entry);
    RegCloseKey(hk);
    return rc == ERROR_SUCCESS || (!value && rc == ERROR_FILE_NOT_FOUND);
  }
  if (!entry || !value) return zqini::Remove(m_strProfileName, section, entry);
  return zqini::WriteValue(m_strProfileName, section, entry, value);
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value) {
  CString s;
  s.Format("%d", value);
  return WriteProfileString(section, entry, s);
}

void CWinApp::AddDocTemplate(CDocTemplate* tmpl) {
  tmpl->LoadTemplate();
  m_templates.emplace_back(tmpl);
}

CDocument* CWinApp::OpenDocumentFile(const char* path) {
  char full[MAX_PATH];
  if (!GetFullPathNameA(path, MAX_PATH, full, nullptr)) lstrcpynA(full, path, MAX_PATH);
  for (auto& t : m_templates) {
    for (CDocument* doc : t->GetDocuments()) {
      if (doc->GetPathName().CompareNoCase(full)) continue;
      POSITION pos = doc->GetFirstViewPosition();
      if (pos)
        if (CFrameWnd* frame = doc->GetNextView(pos)->GetParentFrame()) frame->ActivateFrame();
      return doc;
    }
  }
  return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(path);
}

void CWinApp::AddToRecentFileList(const char* path) {
  if (m_pRecentFileList) m_pRecentFileList->Add(path);
}

BOOL CWinApp::SaveAllModified() {
  for (auto& t : m_templates)
    if (!t->SaveAllModified()) return FALSE;
  return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL end_session) {
  for (auto& t : m_templates) t->CloseAllDocuments(end_session);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
  std::vector<CString> args = AfxSplitCommandLine(m_strCmdLine);
  for (size_t i = 0; i < args.size(); ++i) {
    const CString& a = args[i];
    BOOL flag = !a.IsEmpty() && (a.GetAt(0) == '-' || a.GetAt(0) == '/');
    info.ParseParam(flag ? static_cast<const char*>(a) + 1 : static_cast<const char*>(a), flag, i + 1 == args.size());
  }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
  switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      OnFileNew();
      return TRUE;
    case CCommandLineInfo::FileOpen:
      return OpenDocumentFile(info.m_strFileName) != nullptr;
    default:
      return TRUE;
  }
}

BOOL CWinApp::DoPromptFileName(CString& name, UINT title_id, DWORD flags, BOOL open, CDocTemplate* tmpl) {
  CString filter, def_ext;
  auto add = [&](CDocTemplate* t) {
    CString fname, fext;
    if (!t->GetDocString(fname, CDocTemplate::filterName) || fname.IsEmpty()) return;
    t->GetDocString(fext, CDocTemplate::filterExt);
    filter += fname + "|*" + fext + "|";
    if (def_ext.IsEmpty() && fext.GetLength() > 1) def_ext = fext.Mid(1);
  };
  if (tmpl) add(tmpl);
  else for (auto& t : m_templates) add(t.get());
  CString all;
  all.LoadString(AFX_IDS_ALLFILTER);
  filter += all + "|*.*||";
  CFileDialog dlg(open, def_ext.IsEmpty() ? nullptr : static_cast<const char*>(def_ext), name, flags, filter,
                  m_pMainWnd);
  CString title;
  title.LoadString(title_id);
  dlg.m_ofn.lpstrTitle = title;
  if (dlg.DoModal() != IDOK) return FALSE;
  name = dlg.GetPathName();
  return TRUE;
}

namespace {

// The system centres a message box on the screen; the framework's boxes
// come up centred on their owner instead, moved as they are activated.
thread_local HWND t_boxOwner = nullptr;
thread_local HHOOK t_boxHook = nullptr;

LRESULT CALLBACK CentreBoxOnOwner(int code, WPARAM wp, LPARAM lp) {
  HHOOK hook = t_boxHook;
  HWND box = reinterpret_cast<HWND>(wp);
  if (code == HCBT_ACTIVATE && t_boxOwner && ::GetWindow(box, GW_OWNER) == t_boxOwner) {
    t_boxOwner = nullptr;
    CWnd wnd;
    wnd.Attach(box);
    wnd.CenterWindow();
    wnd.Detach();
  }
  return CallNextHookEx(hook, code, wp, lp);
}

// For the span of one box; a box shown from within another's owner keeps
// the outer one's state.
class BoxCentring {
public:
  explicit BoxCentring(HWND owner) : m_owner(t_boxOwner), m_hook(t_boxHook) {
    t_boxOwner = owner;
    t_boxHook = owner ? SetWindowsHookExA(WH_CBT, CentreBoxOnOwner, nullptr, GetCurrentThreadId()) : nullptr;
  }
  ~BoxCentring() {
    if (t_boxHook) UnhookWindowsHookEx(t_boxHook);
    t_boxOwner = m_owner;
    t_boxHook = m_hook;
  }
  BoxCentring(const BoxCentring&) = delete;
  BoxCentring& operator=(const BoxCentring&) = delete;

private:
  HWND m_owner;
  HHOOK m_hook;
};

}  // namespace

int CWinApp::DoMessageBox(const char* prompt, UINT type, UINT) {
  // The box belongs to the window the user works in: this thread's active
  // window, else the main window's last active popup (a modal dialog or
  // sheet over it), so that it is modal to that window and shows in front.
  HWND owner = ::GetActiveWindow();
  if (!owner || !::IsWindowVisible(owner)) owner = CWnd::GetSafeOwner(nullptr, nullptr);
  if (owner && !::IsWindowVisible(owner)) owner = nullptr;
  if (!(type & MB_ICONMASK)) type |= MB_ICONEXCLAMATION;
  BoxCentring centring(owner);
  return MessageBoxA(owner, prompt, m_strAppName, type | MB_SETFOREGROUND);
}

void CWinApp::OnFileNew() {
  if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
  CString name;
  if (DoPromptFileName(name, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr))
    OpenDocumentFile(name);
}

void CWinApp::OnFilePrintSetup() {
  if (!AfxHasPrinter()) {
    AfxMessageBox(AFX_IDP_NO_PRINTER);
    return;
  }
  PRINTDLGA pd{};
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
  pd.hDevMode = m_hDevMode;
  pd.hDevNames = m_hDevNames;
  pd.Flags = PD_PRINTSETUP;
  if (PrintDlgA(&pd)) {
    m_hDevMode = pd.hDevMode;
    m_hDevNames = pd.hDevNames;
    return;
  }
  DWORD err = CommDlgExtendedError();
  if (err == PDERR_NODEFAULTPRN || err == PDERR_NODEVICES) AfxMessageBox(AFX_IDP_NO_PRINTER);
  else if (err) AfxMessageBox(AFX_IDP_FAILED_TO_PRINT);
}

void CWinApp::OnAppExit() {
  if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnOpenRecentFile(UINT id) {
  int index = int(id - ID_FILE_MRU_FILE1);
  if (!m_pRecentFileList || index >= m_pRecentFileList->GetSize()) return;
  if (!OpenDocumentFile((*m_pRecentFileList)[index])) m_pRecentFileList->Remove(index);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* ui) {
  if (m_pRecentFileList) m_pRecentFileList->UpdateMenu(ui);
  else ui->Enable(FALSE);
}

BOOL AfxOleInit() { return SUCCEEDED(OleInitialize(nullptr)); }

int AfxWinMain(HINSTANCE, const char* cmd_line, int show) {
  CWinApp* app = AfxGetApp();
  if (!app) return -1;
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&icc);
  app->m_strCmdLine = cmd_line;
  app->m_nCmdShow = show;
  CString title;
  if (title.LoadString(AFX_IDS_APP_TITLE)) app->m_strAppName = title;
  if (!app->InitInstance()) {
    if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd) app->m_pMainWnd->DestroyWindow();
    return app->ExitInstance();
  }
  return app->Run();
}
