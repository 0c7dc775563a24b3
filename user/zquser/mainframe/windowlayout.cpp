// Saving and restoring the window layout (see windowlayout.h).
#include "windowlayout.h"

#include <mbstring.h>

#include <cstdlib>
#include <cstring>

#include "afxmdi.h"
#include "appcache.h"
#include "cappenv.h"
#include "csadapter.h"
#include "custviewframes.h"
#include "cspref.h"
#include "formdoc.h"
#include "csworkspace.h"
#include "frameinfo.h"
#include "childframe.h"
#include "formview.h"
#include "schemaview.h"
#include "osconfig.h"
#include "osinfo.h"
#include "userapp.h"
#include "usermainframe.h"

namespace {

// A restored form window takes its saved place and show state.
void PlaceOpenedWindow(CMDIFormDoc* pDoc, const CFrameInfo& info)
{
  CMDISchemaView* pView = pDoc ? pDoc->GetView() : nullptr;
  if (pView && pView->m_hWnd)
    if (CFrameWnd* pFrame = pView->GetParentFrame())
      ApplyFrameShowState(pFrame, info, nullptr);
}


// Process-wide: the record of the window being opened, whether the main
// frame's entry was found at the last start, the last window count.
CFrameInfo* g_pRestoring = nullptr;
bool g_bMainFrameFound = false;
int g_nWindowCount = 0;

// The user preferences of the default session, null without one.
CUserPreferences* DefaultPreferences()
{
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  return pWorkspace ? pWorkspace->GetPreferences() : nullptr;
}

bool IsOn(const CPreferenceItem& item) { return CGNString(item) == "1"; }

// The file a call names, the user's ini file for none.
CString LayoutFile(const char* pszFile)
{
  if (pszFile)
    return pszFile;
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  return pWorkspace ? CString(static_cast<const char*>(pWorkspace->GetUserIniPath())) : CString();
}

// A restored window of an application's own program must belong to it: on
// its server and one of its forms.
bool BelongsToCommandLineApplication(const CFrameInfo& info)
{
  CUserApp* pApp = GetUserApp();
  if (!pApp || !pApp->HasCommandLineApplication())
    return true;
  const auto* pServer = reinterpret_cast<const unsigned char*>(info.m_server.GetName());
  const auto* pWanted = reinterpret_cast<const unsigned char*>(
      static_cast<const char*>(pApp->GetCommandLineServer()));
  if (_mbsicmp(pServer, pWanted) != 0)
    return false;
  for (const CString& form : ZQAppCache::Get().GetForms())
    if (strcoll(info.m_form.GetName(), form) == 0)
      return true;
  return false;
}

void OpenRestoredWindow(CUserApp& app, CFrameInfo& record)
{
  switch (record.m_nKind) {
  case kFrameForm: {
    CUserChildFrameInfo form;
    form.m_nIndex = record.m_nIndex;
    form.m_file = record.m_file;
    // Without its pane record the window's mode is unknown: it is left
    // closed rather than opened with another window's layout.
    if (!form.Read())
      return;
    g_pRestoring = &form;
    // The opened window's frame takes back its panes and prompt bar.
    CUserChildFrame::RestoreInfo panes{};
    panes.nLayout = form.m_nPaneLayout;
    for (int i = 0; i < 2; ++i)
      panes.panes[i] = {form.m_panes[i].shown, form.m_panes[i].cx, form.m_panes[i].cy};
    panes.nPromptVisible = form.m_promptBar.visible;
    panes.nPromptSide = form.m_promptBar.side;
    CUserChildFrame::SetRestoreInfo(&panes);
    COpenWindowInfo info;
    if (form.m_nWindowMode == 1)
      PlaceOpenedWindow(app.OpenSubmitWindow(form.m_form.GetName(), form.m_server.GetName(), info, nullptr), form);
    else if (form.m_nWindowMode == 2)
      PlaceOpenedWindow(app.OpenSearchWindow(form.m_form.GetName(), form.m_server.GetName(), info, nullptr), form);
    CUserChildFrame::SetRestoreInfo(nullptr);
    g_pRestoring = &record;
    break;
  }
  case kFrameCustView:
    app.OpenCustomizeView(record.m_form.GetName(), record.m_server.GetName());
    break;
  case kFrameCustDefaults:
    app.OpenCustomizeDefaults(record.m_form.GetName(), record.m_server.GetName());
    break;
  default:
    break;
  }
}

// Each bar shown exactly when its "Desktop" preference is "1".
void ApplyDesktopBars(CUserMainFrame& frame, CUserPreferences& prefs)
{
  const bool macro = IsOn(prefs.ShowMacroBar);
  if (frame.GetMacroBar().m_hWnd && (frame.GetMacroBar().IsVisible() != FALSE) != macro)
    frame.ShowControlBar(&frame.GetMacroBar(), macro, FALSE);
  const bool tool = IsOn(prefs.ShowToolBar);
  if (frame.GetToolBar().m_hWnd && (frame.GetToolBar().IsVisible() != FALSE) != tool)
    frame.ShowControlBar(&frame.GetToolBar(), tool, FALSE);
  const bool status = IsOn(prefs.ShowStatusBar);
  if (frame.GetStatusBar().m_hWnd && (frame.GetStatusBar().IsVisible() != FALSE) != status)
    frame.ShowControlBar(&frame.GetStatusBar(), status, FALSE);
}

void BringMainFrameForward(CWnd& main, int nShowCommand)
{
  HWND hForeground = ::GetForegroundWindow();
  const DWORD other = hForeground ? ::GetWindowThreadProcessId(hForeground, nullptr) : 0;
  const DWORD self = ::GetCurrentThreadId();
  if (!hForeground || other == self)
    return;
  if (OSInfo::OSisWin2000() || OSInfo::OSisWin95()) {
    ::AttachThreadInput(self, other, TRUE);
    ::SetForegroundWindow(main.m_hWnd);
    ::AttachThreadInput(self, other, FALSE);
  }
  ::SetForegroundWindow(main.m_hWnd);
  if (auto* pFrame = dynamic_cast<CFrameWnd*>(&main))
    pFrame->ActivateFrame(nShowCommand);
  ::BringWindowToTop(main.m_hWnd);
  main.SetFocus();
}

}  // namespace

void ReadLayoutValue(const char* pszSection, const char* pszKey, CString& out, const char* pszFile)
{
  out.Empty();
  CUserApp* pApp = GetUserApp();
  if (!pApp) {
    CGNString value;
    OSGetConfig(value, "", pszSection, pszKey, pszFile);
    out = static_cast<const char*>(value);
    return;
  }
  const CString saved = pApp->m_strProfileName;
  pApp->m_strProfileName = pszFile ? pszFile : "";
  if (IZQPreferenceSet* pSet = pApp->GetPreferenceSet()) {
    CGNString value;
    pSet->GetPreferenceValue(pszKey, value, "", pszSection, pszFile);
    out = static_cast<const char*>(value);
  } else {
    out = pApp->GetProfileString(pszSection, pszKey, "");
  }
  pApp->m_strProfileName = saved;
}

void GetLastUserIniPath(CString& out)
{
  char home[1024] = {};
  unsigned int entry = unsigned(-1);
  CAppEnv::GetLastUserAndPath(&entry, home, 0);
  if (entry == unsigned(-1) || !home[0]) {
    CGNString fallback;
    CAppEnv::GetDefaultHomePath(fallback);
    out = static_cast<const char*>(fallback);
  } else {
    out = home;
  }
  out += "\\ZQ.INI";
}

bool IsSaveWindowsOnExit()
{
  CUserPreferences* pPrefs = DefaultPreferences();
  return pPrefs && IsOn(pPrefs->SaveWindowsOnExit);
}

CFrameInfo* GetRestoringFrameInfo() { return g_pRestoring; }

int GetSavedWindowCount() { return g_nWindowCount; }

int ReadWindowCount(const char* pszFile)
{
  CString value;
  ReadLayoutValue(kLayoutSection, "WinCount", value, pszFile);
  g_nWindowCount = value.IsEmpty() ? 0 : atoi(value);
  return g_nWindowCount;
}

void WriteWindowCount(int nCount, const char* pszFile)
{
  g_nWindowCount = nCount;
  CUserApp* pApp = GetUserApp();
  if (IZQPreferenceSet* pSet = pApp ? pApp->GetPreferenceSet() : nullptr) {
    CGNString value;
    value.sprintf("%d", nCount);
    pSet->SetPreferenceValue("WinCount", value, kLayoutSection, pszFile);
  }
}

void ApplyFrameShowState(CWnd* pWnd, const CFrameInfo& info, int* pShowCommand)
{
  int nCommand;
  if (info.m_nShowState == kFrameMinimized) {
    pWnd->ShowWindow(SW_HIDE);
    pWnd->ShowWindow(SW_SHOW);
    pWnd->ShowWindow(SW_SHOWNORMAL);
    pWnd->ShowWindow(SW_MINIMIZE);
    nCommand = SW_SHOWMINIMIZED;
  } else if (info.m_nShowState == kFrameMaximized) {
    pWnd->ShowWindow(SW_HIDE);
    pWnd->ShowWindow(SW_SHOW);
    pWnd->ShowWindow(SW_MAXIMIZE);
    nCommand = SW_MAXIMIZE;
  } else {
    const CRect& rc = info.m_rect;
    if (g_bMainFrameFound && (rc.left || rc.top || rc.right || rc.bottom))
      pWnd->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    pWnd->ShowWindow(SW_RESTORE);
    nCommand = SW_RESTORE;
  }
  if (pShowCommand)
    *pShowCommand = nCommand;
}

void RestoreMainFrameLayout(int* pShowCommand, const char* pszFile)
{
  CString file = LayoutFile(pszFile);
  if (file.IsEmpty())
    GetLastUserIniPath(file);
  if (pShowCommand)
    *pShowCommand = -1;
  MigrateOldWindowLayout(file);
  CWnd* pMain = AfxGetMainWnd();
  CUserPreferences* pPrefs = DefaultPreferences();
  if (!pMain || !pMain->m_hWnd || !pPrefs)
    return;
  CFrameInfo main;
  main.m_nIndex = 0;
  main.m_nKind = kFrameMain;
  main.m_file = file;
  g_bMainFrameFound = main.Read();
  // The saved show state of the main frame is not used: only the switch.
  main.m_nShowState = IsOn(pPrefs->Maximize_ZQ) ? kFrameMaximized : kFrameNormal;
  int nCommand = -1;
  ApplyFrameShowState(pMain, main, &nCommand);
  if (pShowCommand)
    *pShowCommand = nCommand;
  BringMainFrameForward(*pMain, nCommand);
}

void SaveMainFrameLayout(const char* pszFile)
{
  const CString file = LayoutFile(pszFile);
  CUserApp* pApp = GetUserApp();
  // Local preferences lose the entries of windows no longer open.
  if (pApp && !pApp->HasServerPreferences())
    OSDeleteKeyConfig(kLayoutSection, nullptr, static_cast<const char*>(file));
  CWnd* pMain = AfxGetMainWnd();
  if (!pMain || !pMain->m_hWnd)
    return;
  CFrameInfo main;
  main.m_nIndex = 0;
  main.m_nKind = kFrameMain;
  main.CaptureWindowState(pMain);
  main.m_file = file;
  main.Write();
}

void SaveWindowLayout(const char* pszFile)
{
  const CString file = LayoutFile(pszFile);
  SaveMainFrameLayout(file);
  auto* pFrame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
  int nIndex = 1;
  HWND hChild = pFrame && pFrame->m_hWndMDIClient ? ::GetWindow(pFrame->m_hWndMDIClient, GW_CHILD) : nullptr;
  for (; hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hChild);
    CUserChildFrameInfo form;
    CFrameInfo plain;
    CFrameInfo* pInfo = nullptr;
    if (auto* pChild = dynamic_cast<CUserChildFrame*>(pWnd)) {
      CMDIFormView* pView = pChild->GetFormView();
      const int nMode = pView ? pView->GetWindowMode() : 0;
      if (nMode != 1 && nMode != 2)
        continue;
      form.m_nKind = kFrameForm;
      pInfo = &form;
    } else if (dynamic_cast<CMDICustViewWnd*>(pWnd)) {
      plain.m_nKind = kFrameCustView;
      pInfo = &plain;
    } else if (dynamic_cast<CMDICustDefaultsWnd*>(pWnd)) {
      plain.m_nKind = kFrameCustDefaults;
      pInfo = &plain;
    } else {
      continue;
    }
    auto* pChildFrame = static_cast<CFrameWnd*>(pWnd);
    pInfo->CaptureWindowState(pChildFrame);
    pInfo->CaptureContents(pChildFrame);
    if (!pInfo->HasSavableNames())
      continue;
    pInfo->m_nIndex = nIndex++;
    pInfo->m_file = file;
    pInfo->Write();
  }
  WriteWindowCount(nIndex, file);
}

void RestoreWindowLayout(const char* pszFile)
{
  CUserApp* pApp = GetUserApp();
  const CString file = LayoutFile(pszFile);
  auto* pMain = dynamic_cast<CUserMainFrame*>(AfxGetMainWnd());
  CUserPreferences* pPrefs = DefaultPreferences();
  if (pApp && pMain && pMain->m_hWnd && pPrefs)
    ApplyDesktopBars(*pMain, *pPrefs);
  MigrateOldWindowLayout(file);
  if (!pApp)
    return;
  for (int n = ReadWindowCount(file) - 1; n >= 1; --n) {
    CFrameInfo record;
    record.m_nIndex = n;
    record.m_file = file;
    if (!record.Read() || record.m_form.IsEmpty() || record.m_server.IsEmpty())
      continue;
    if (!BelongsToCommandLineApplication(record))
      continue;
    g_pRestoring = &record;
    OpenRestoredWindow(*pApp, record);
    g_pRestoring = nullptr;
  }
}
