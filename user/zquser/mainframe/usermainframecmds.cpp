// The commands the main frame handles itself: login and account, the
// object list and the customize pickers, the bars, the recent lists, the
// web items, print, about, the central files and the home page. The Send
// commands are in usermainframesend.cpp, help in usermainframehelp.cpp,
// the clipboard's Edit commands in usermainframeclip.cpp, the keys of the
// active window in usermainframekeys.cpp.
//
// Recording macros is here, their dialogs in usermainframemacros.cpp; the
// Options dialog hands back what the main window redoes. The customize pickers are the
// object list sheet in its customize modes.
#include <cstdlib>

#include "afxids.h"
#include "appcache.h"
#include "centralfiledlg.h"
#include "centralfiles.h"
#include "csmacrec.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "homepage.h"
#include "mainframeres.h"
#include "objectopener.h"
#include "objlistres.h"
#include "optionsdlg.h"
#include "qdksession.h"
#include "recentlists.h"
#include "schemaview.h"
#include "tsicustdlg.h"
#include "tsidlg.h"
#include "tsisettings.h"
#include "userapp.h"
#include "usermainframe.h"
#include "windowlayout.h"
#include "zaccounts.h"
#include "zfcpref.h"
#include "zutils.h"

CUserWorkspace* DefaultWorkspace()
{
  CUserApp* pApp = GetUserApp();
  CAppAdapter* pSession = pApp ? pApp->GetDefaultSession() : nullptr;
  return pSession ? pSession->GetWorkspace() : nullptr;
}

namespace {

constexpr int kObjectListOptions = 15;
constexpr int kObjectListEntryPoints = 256;
constexpr int kCustomizeViewOptions = 83;
constexpr int kCustomizeDefaultsOptions = 51;

bool HasServers()
{
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  return pWorkspace && pWorkspace->GetServerList().GetCount() > 0;
}

// A yes-or-no preference flipped: "1" becomes "0", anything else "1".
// The bar's preference follows what the bar shows after the command, so
// a preference out of step with the bar cannot flip the wrong way.
void StoreBarShown(CPreferenceItem& item, bool bShown)
{
  item = bShown ? "1" : "0";
  item.Save();
}

// The open views of the default session's form windows.
template <class Visit>
void ForEachSessionView(Visit visit)
{
  CUserApp* pApp = GetUserApp();
  auto* pSession = dynamic_cast<CQDKSession*>(pApp ? pApp->GetDefaultSession() : nullptr);
  if (!pSession)
    return;
  CDocumentList& documents = pSession->GetDocumentList();
  for (int i = 0; i < documents.GetCount(); ++i)
    if (auto* pDoc = dynamic_cast<CMDIFormDoc*>(documents.GetItem(i)))
      if (CMDISchemaView* pView = pDoc->GetView())
        visit(*pView);
}

bool HasCustomizeView()
{
  bool bFound = false;
  ForEachSessionView([&](CMDISchemaView& view) { bFound = bFound || view.IsCustomizeView(); });
  return bFound;
}

// Dialog forms are window kind 13.
bool HasDialogForm()
{
  constexpr int kDialogFormKind = 13;
  bool bFound = false;
  ForEachSessionView([&](CMDISchemaView& view) { bFound = bFound || view.GetWindowKind() == kDialogFormKind; });
  return bFound;
}

}  // namespace


CMDISchemaView* CUserMainFrame::GetActiveFormView() const
{
  CMDIChildWnd* pChild = MDIGetActive();
  return pChild ? dynamic_cast<CMDISchemaView*>(pChild->GetActiveView()) : nullptr;
}

void CUserMainFrame::OnRecordMacro()
{
  CUserApp* pApp = GetUserApp();
  CAppAdapter* pSession = pApp ? pApp->GetDefaultSession() : nullptr;
  CCSMacroRecorder* pRecorder = pSession ? pSession->GetMacroRecorder() : nullptr;
  if (!pRecorder)
    return;
  if (!pRecorder->IsRecording())
    pRecorder->Start(pSession);
  else if (AfxMessageBox(ObjListText(IDS_USER_RECORDING_EXIT), MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
    pRecorder->Stop();
}

void CUserMainFrame::OnUpdateRecordMacro(CCmdUI* pUI)
{
  constexpr int kRecordingImage = 3;
  bool bRecording = IsMacroRecording();
  pUI->Enable(TRUE);
  pUI->SetText(ObjListText(bRecording ? IDS_USER_CANCEL_RECORDING : IDS_USER_RECORD_MACRO));
  int index = m_wndMacroBar.m_hWnd ? m_wndMacroBar.CommandToIndex(ID_USER_RECORD_MACRO) : -1;
  if (index < 0)
    return;
  UINT id = 0, style = 0;
  int image = 0;
  m_wndMacroBar.GetButtonInfo(index, id, style, image);
  int wanted = bRecording ? kRecordingImage : 0;
  if (image != wanted)
    m_wndMacroBar.SetButtonInfo(index, id, style, wanted);
}

void CUserMainFrame::OnLogin()
{
  CUserApp* pApp = GetUserApp();
  if (!pApp || !pApp->Login(false))
    return;
  if (m_pObjectList)
    m_pObjectList->SetLoadDue(true);
  if (CRecentLists* pLists = GetRecentLists()) {
    for (int kind : {CRecentLists::kRecentNewForms, CRecentLists::kRecentSearchForms, CRecentLists::kRecentRequests,
                     CRecentLists::kRecentEntryPoints})
      pLists->SetRecentReload(kind);
    pLists->SetObjectListReload(0, true);
  }
  if (CHomePage* pHome = GetHomePage()) {
    pHome->OpenStartupSearchWindows();
    pHome->OpenHomePage(1);
  }
  RestoreWindowLayout(nullptr);
  GetCentralFiles()->UpdateCentralFileFolders();
}

void CUserMainFrame::DropObjectList()
{
  m_pObjectList.reset();
}

void CUserMainFrame::ReloadForLocale()
{
  ReloadMainMenu(IDR_USER_MAINFRAME);
  DropObjectList();
}

// The Options dialog hands back what the main window must redo after OK;
// the search menus and results lists follow the form window's own refresh.
void CUserMainFrame::OnOptions()
{
  const COptionsOutcome outcome = ShowOptionsDialog(this);
  if (outcome.bDropObjectList)
    DropObjectList();
  else if (outcome.bReloadObjectList && m_pObjectList)
    m_pObjectList->SetLoadDue(true);
  if (outcome.bReloadRecentLists)
    if (CRecentLists* pLists = GetRecentLists())
      for (int kind : {CRecentLists::kRecentNewForms, CRecentLists::kRecentSearchForms, CRecentLists::kRecentRequests})
        pLists->SetRecentReload(kind);
  if (outcome.bHomePageChanged)
    if (CHomePage* pHome = GetHomePage())
      pHome->ResetHomePage();
}

void CUserMainFrame::OnAccount()
{
  CUserApp* pApp = GetUserApp();
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  if (!pApp)
    return;
  CString user = pWorkspace ? pWorkspace->GetUserName() : "";
  CString password = pWorkspace ? pWorkspace->GetPassword() : "";
  CString prefServer;
  if (auto* pServerSet = dynamic_cast<CZQPreferenceSet*>(pApp->GetPreferenceSet()))
    prefServer = pServerSet->GetServerName();
  CLoginAccount dialog(user, password, prefServer, -1, -1, pApp->GetLoginOwner(), this);
  dialog.DoModal();
  GetCentralFiles()->UpdateCentralFileFolders();
}

void CUserMainFrame::OnCustomizeView()
{
  if (HasCustomizeView()) {
    AfxMessageBox(ObjListText(IDS_USER_CUSTOMIZE_OPEN), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Only one program may customize a view at a time: the backup file of
  // the view being customized is held without sharing.
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  CString path = pWorkspace ? static_cast<const char*>(pWorkspace->GetHomeDirectory()) : "";
  if (!path.IsEmpty() && path[path.GetLength() - 1] != '\\')
    path += "\\";
  path += ObjListText(IDS_USER_VIEW_BACKUP);
  HANDLE hFile = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) {
    AfxMessageBox(ObjListText(IDS_USER_VIEW_BACKUP_LOCKED), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  const bool bMadeHere = GetLastError() != ERROR_ALREADY_EXISTS;
  CloseHandle(hFile);
  // A backup this check made is no one's: the customize window makes its own.
  if (bMadeHere)
    DeleteFileA(path);
  CTSICustViewDlg picker(IDS_USER_CUSTOMIZE_VIEW, nullptr, 0, kTSITypeSearch, kCustomizeViewOptions);
  picker.SetTypes(kTSITypeSearch);
  picker.DoModal();
  FocusActiveWindow();
}

void CUserMainFrame::OnUpdateCustomizeView(CCmdUI* pUI) { pUI->Enable(HasServers() && !IsMacroRecording()); }

void CUserMainFrame::OnCustomizeDefaults()
{
  CTSICustDefDlg picker(IDS_USER_CUSTOMIZE_DEFAULTS, nullptr, 0, kTSITypeSearch, kCustomizeDefaultsOptions);
  picker.SetTypes(kTSITypeSearch);
  picker.DoModal();
  FocusActiveWindow();
}

void CUserMainFrame::OnUpdateHasServers(CCmdUI* pUI) { pUI->Enable(HasServers()); }

void CUserMainFrame::OnObjectList()
{
  if (!m_pObjectList) {
    CUserWorkspace* pWorkspace = DefaultWorkspace();
    CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
    int options = kObjectListOptions;
    if (pPrefs && pPrefs->ClassicTaskList == "1")
      options |= kObjectListEntryPoints;
    m_pObjectList = std::make_unique<CTSIDlg>(IDS_TSI_CAPTION, nullptr, 0, -1, options);
  }
  m_pObjectList->SetTypes(-1);
  m_pObjectList->DoModal();
  FocusActiveWindow();
}

void CUserMainFrame::FocusActiveWindow()
{
  if (CMDIChildWnd* pChild = MDIGetActive(); pChild && ::IsWindowEnabled(m_hWnd))
    ::SetFocus(pChild->m_hWnd);
}

void CUserMainFrame::OnObjectListFind()
{
  // The sheet opens on the page the setting names: the Find page.
  TSIWriteSetting("ActivePage", "1");
  OnObjectList();
}

void CUserMainFrame::OnUpdateObjectList(CCmdUI* pUI)
{
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  pUI->Enable(HasServers() && !HasDialogForm() && !(pPrefs && pPrefs->ClassicTaskList == "2"));
}

void CUserMainFrame::OnToggleMacroBar()
{
  bool bShown = m_wndMacroBar.IsVisible();
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  if (CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr)
    StoreBarShown(pPrefs->ShowMacroBar, !bShown);
  ShowControlBar(&m_wndMacroBar, !bShown, TRUE);
}

void CUserMainFrame::OnUpdateMacroBar(CCmdUI* pUI) { pUI->SetCheck(m_wndMacroBar.IsVisible() ? 1 : 0); }

void CUserMainFrame::OnToggleToolbar()
{
  const bool bShow = !m_wndToolBar.IsWindowVisible();
  OnBarCheck(AFX_IDW_TOOLBAR);
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  if (CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr)
    StoreBarShown(pPrefs->ShowToolBar, bShow);
}

void CUserMainFrame::OnToggleStatusBar()
{
  const bool bShow = !m_wndStatusBar.IsWindowVisible();
  OnBarCheck(AFX_IDW_STATUS_BAR);
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  if (CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr)
    StoreBarShown(pPrefs->ShowStatusBar, bShow);
}

namespace {

int RecentKindOf(UINT id)
{
  if (id >= ID_USER_RECENT_ENTRY_FIRST)
    return CRecentLists::kRecentEntryPoints;
  if (id >= ID_USER_RECENT_REQUEST_FIRST)
    return CRecentLists::kRecentRequests;
  if (id >= ID_USER_RECENT_SEARCH_FIRST)
    return CRecentLists::kRecentSearchForms;
  return CRecentLists::kRecentNewForms;
}

}  // namespace

void CUserMainFrame::OnRecentItem(UINT id)
{
  if (CObjectOpener* pOpener = GetObjectOpener())
    pOpener->OpenRecentItem(int(id % 100), RecentKindOf(id));
}

void CUserMainFrame::OnUpdateRecentItem(CCmdUI* pUI)
{
  CUserApp* pApp = GetUserApp();
  CRecentLists* pLists = GetRecentLists();
  if (!pApp || !pLists || !pUI->m_pMenu)
    return;
  int kind = RecentKindOf(pUI->m_nID);
  bool bForms = kind == CRecentLists::kRecentNewForms || kind == CRecentLists::kRecentSearchForms;
  if (pUI->m_nIndex != 0 && !(bForms && pApp->HasCommandLineApplication()))
    return;
  const bool bEntries = pLists->RefreshRecentMenu(kind, pUI->m_pMenu, pUI->m_nID) > 0;
  // An empty list (another user's after a login, say) shows one greyed
  // item saying so.
  if (!bEntries) {
    CString empty;
    empty.LoadString(IDS_USER_RECENT_EMPTY);
    pUI->SetText(empty);
  }
  pUI->Enable(bEntries);
}

namespace {

// The web items' addresses by command, from the help menu's order.
UINT WebAddressOf(UINT id)
{
  static const struct {
    UINT command, address;
  } kAddresses[] = {{ID_USER_WEB_HOME, IDS_USER_URL_HOME},
                    {ID_USER_WEB_NEWS, IDS_USER_URL_NEWS},
                    {ID_USER_WEB_SUPPORT, IDS_USER_URL_SUPPORT},
                    {ID_USER_WEB_SHOWCASE, IDS_USER_URL_SHOWCASE}};
  for (const auto& a : kAddresses)
    if (a.command == id)
      return a.address;
  return 0;
}

bool IsWebDisabled()
{
  return atoi(TSIReadSetting("DisableWeb", "", "Desktop")) != 0;
}

}  // namespace

void CUserMainFrame::OnWebItem(UINT id)
{
  if (IsWebDisabled())
    return;
  CString address = ObjListText(WebAddressOf(id));
  ZGotoURL(address, SW_SHOW);
}

void CUserMainFrame::OnUpdateWebItem(CCmdUI* pUI) { pUI->Enable(!IsWebDisabled()); }

void CUserMainFrame::OnPrint()
{
  // The active window decides which of its panes prints (the results list
  // when the focus is in it).
  if (CMDIChildWnd* pChild = MDIGetActive())
    pChild->SendMessage(WM_COMMAND, ID_FILE_PRINT);
}

void CUserMainFrame::OnUpdatePrint(CCmdUI* pUI) { pUI->Enable(MDIGetActive() != nullptr); }

void CUserMainFrame::OnAbout()
{
  if (CUserApp* pApp = GetUserApp())
    pApp->ShowAboutBox();
}

void CUserMainFrame::OnUpdateAbout(CCmdUI* pUI)
{
  CUserApp* pApp = GetUserApp();
  const ZQAppCache& cache = ZQAppCache::Get();
  if (!pApp || !pApp->HasCommandLineApplication() || cache.GetName().IsEmpty())
    return;
  CString text = "&";
  text += ObjListText(IDS_USER_ABOUT_APP);
  text += cache.GetLabel();
  pUI->SetText(text);
}

void CUserMainFrame::OnCentralFiles(UINT id)
{
  CCentralFileDlg dialog(int(id - ID_USER_CENTRAL_DOWNLOAD), this);
  dialog.DoModal();
}

void CUserMainFrame::OnUpdateCentralFiles(CCmdUI* pUI)
{
  CUserApp* pApp = GetUserApp();
  CCentralFiles* pCentral = GetCentralFiles();
  pUI->Enable(pApp && pCentral && pApp->HasServerPreferences() && pCentral->HasCentralFiles());
}

void CUserMainFrame::OnHome()
{
  if (CHomePage* pHome = GetHomePage())
    pHome->OpenHomePage(0);
}

void CUserMainFrame::OnUpdateWindowArrange(CCmdUI* pUI) { pUI->Enable(MDIGetActive() != nullptr); }

void CUserMainFrame::OnUpdateHome(CCmdUI* pUI)
{
  CHomePage* pHome = GetHomePage();
  pUI->Enable(pHome && HasServers() && !HasDialogForm() && pHome->IsHomePageAvailable());
}
