// The main frame's creation, panes, bar layout, palette, close and
// destruction, and the status texts of its menu items.
#include "usermainframe.h"

#include "afxapp.h"
#include "afxids.h"
#include "afxgdi.h"
#include "csadapter.h"
#include "csfldinst.h"
#include "csmacrec.h"
#include "mainframeres.h"
#include "panebanner.h"
#include "qdksession.h"
#include "reportwindows.h"
#include "symsession.h"
#include "testhooks.h"
#include "tsidlg.h"
#include "userapp.h"
#include "windowlayout.h"
#include "zdockstate.h"

IMPLEMENT_DYNCREATE(CUserMainFrame, CMDIFrameWnd)

namespace {

constexpr UINT_PTR kHotButtonTimer = 101;
constexpr UINT kHotButtonPeriod = 1000;  // milliseconds
constexpr UINT kMacroBarId = 0xE805;
constexpr int kServerPaneWidth = 150;
constexpr int kStatusPaneWidth = 200;
constexpr UINT WM_CLOSE_SESSION_WINDOWS = WM_USER + 0x402;
constexpr int kHelpIdBase = 0x10000;

const UINT kIndicators[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};

// The class of the main window, by which other programs find it.
constexpr char kFrameClass[] = "ZqFrame";

bool RegisterFrameClass()
{
  WNDCLASSA wc{};
  if (GetClassInfoA(AfxGetInstanceHandle(), kFrameClass, &wc))
    return true;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = AfxGetInstanceHandle();
  wc.hIcon = LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDR_USER_MAINFRAME));
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // The bars are drawn over the frame: their rows take the button face;
  // the workspace grey is the MDI client's own.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kFrameClass;
  return RegisterClassA(&wc) != 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CUserMainFrame, CMDIFrameWnd)
  ON_WM_CREATE()
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_TIMER()
  ON_WM_INITMENUPOPUP()
  ON_WM_MENUSELECT()
  ON_MESSAGE(WM_COMMANDHELP, &CUserMainFrame::OnCommandHelp)
  ON_MESSAGE(WM_QUERYNEWPALETTE, &CUserMainFrame::OnQueryNewPalette)
  ON_MESSAGE(WM_PALETTECHANGED, &CUserMainFrame::OnPaletteChanged)
  ON_MESSAGE(WM_SYSCOLORCHANGE, &CUserMainFrame::OnSysColorChange)
  ON_MESSAGE(WM_CLOSE_SESSION_WINDOWS, &CUserMainFrame::OnCloseSessionWindows)
  ON_COMMAND_RANGE(ID_USER_FORM_MENU_FIRST, ID_USER_FORM_MENU_LAST, &CUserMainFrame::OnFormMenuCommand)
  ON_UPDATE_COMMAND_UI_RANGE(ID_USER_FORM_MENU_FIRST, ID_USER_FORM_MENU_LAST, &CUserMainFrame::OnUpdateFormMenu)
  ON_COMMAND(ID_USER_FORM_BAR, &CUserMainFrame::OnUserBar)                        // void ()
  ON_UPDATE_COMMAND_UI(ID_USER_FORM_BAR, &CUserMainFrame::OnUpdateUserBar)        // void (CCmdUI*)
  // The test tool (usermainframehooks.cpp): LRESULT (WPARAM, LPARAM).
  ON_MESSAGE(WM_TEST_MODE_ON, &CUserMainFrame::OnTestModeOn)
  ON_MESSAGE(WM_TEST_MODE_OFF, &CUserMainFrame::OnTestModeOff)
  ON_MESSAGE(WM_TEST_GET_CONTEXT, &CUserMainFrame::OnTestGetContext)
  ON_MESSAGE(WM_TEST_IS_WAITING, &CUserMainFrame::OnTestIsWaiting)
  ON_MESSAGE(WM_TEST_CURRENT_DIALOG, &CUserMainFrame::OnTestCurrentDialog)
  ON_MESSAGE(WM_TEST_ADD_BREAKPOINT, &CUserMainFrame::OnTestAddBreakpoint)
  ON_MESSAGE(WM_TEST_REMOVE_BREAKPOINT, &CUserMainFrame::OnTestRemoveBreakpoint)
  ON_MESSAGE(WM_TEST_CLEAR_BREAKPOINTS, &CUserMainFrame::OnTestClearBreakpoints)
  ON_MESSAGE(WM_TEST_BREAK, &CUserMainFrame::OnTestBreak)
  ON_MESSAGE(WM_TEST_FOREGROUND, &CUserMainFrame::OnTestForeground)
  ON_MESSAGE(WM_TEST_MODAL_OPEN, &CUserMainFrame::OnTestModalOpen)
  ON_MESSAGE(WM_TEST_LOGIN_DATA, &CUserMainFrame::OnTestLoginData)
  ON_MESSAGE(WM_TEST_SERVER_PORT, &CUserMainFrame::OnTestServerPort)
  ON_MESSAGE(WM_TEST_MENU_ITEMS, &CUserMainFrame::OnTestMenuItems)
  ON_MESSAGE(WM_TEST_HELP_TOPIC, &CUserMainFrame::OnTestHelpTopic)
  // Commands: void () and their updates void (CCmdUI*).
  ON_COMMAND(ID_USER_RECORD_MACRO, &CUserMainFrame::OnRecordMacro)
  ON_UPDATE_COMMAND_UI(ID_USER_RECORD_MACRO, &CUserMainFrame::OnUpdateRecordMacro)
  ON_COMMAND(ID_USER_SAVE_MACRO, &CUserMainFrame::OnSaveMacro)
  ON_UPDATE_COMMAND_UI(ID_USER_SAVE_MACRO, &CUserMainFrame::OnUpdateSaveMacro)
  ON_COMMAND(ID_USER_RUN_MACRO, &CUserMainFrame::OnRunMacro)
  ON_COMMAND(ID_USER_MACROS, &CUserMainFrame::OnManageMacros)
  ON_COMMAND(ID_USER_LOGIN, &CUserMainFrame::OnLogin)
  ON_COMMAND(ID_USER_ACCOUNT, &CUserMainFrame::OnAccount)
  ON_COMMAND(ID_USER_CUSTOMIZE_VIEW, &CUserMainFrame::OnCustomizeView)
  ON_UPDATE_COMMAND_UI(ID_USER_CUSTOMIZE_VIEW, &CUserMainFrame::OnUpdateCustomizeView)
  ON_COMMAND(ID_USER_CUSTOMIZE_DEFAULTS, &CUserMainFrame::OnCustomizeDefaults)
  ON_UPDATE_COMMAND_UI(ID_USER_CUSTOMIZE_DEFAULTS, &CUserMainFrame::OnUpdateHasServers)
  ON_COMMAND(ID_USER_OPTIONS, &CUserMainFrame::OnOptions)
  ON_UPDATE_COMMAND_UI(ID_USER_OPTIONS, &CUserMainFrame::OnUpdateHasServers)
  ON_COMMAND(ID_USER_OBJECT_LIST, &CUserMainFrame::OnObjectList)
  ON_UPDATE_COMMAND_UI(ID_USER_OBJECT_LIST, &CUserMainFrame::OnUpdateObjectList)
  ON_COMMAND(ID_USER_OBJECT_LIST_FIND, &CUserMainFrame::OnObjectListFind)
  ON_UPDATE_COMMAND_UI(ID_USER_OBJECT_LIST_FIND, &CUserMainFrame::OnUpdateObjectList)
  ON_COMMAND(ID_USER_MACRO_BAR, &CUserMainFrame::OnToggleMacroBar)
  ON_UPDATE_COMMAND_UI(ID_USER_MACRO_BAR, &CUserMainFrame::OnUpdateMacroBar)
  ON_COMMAND(ID_VIEW_TOOLBAR, &CUserMainFrame::OnToggleToolbar)
  ON_COMMAND(ID_VIEW_STATUS_BAR, &CUserMainFrame::OnToggleStatusBar)
  ON_COMMAND_RANGE(ID_USER_RECENT_NEW_FIRST, ID_USER_RECENT_NEW_FIRST + 99, &CUserMainFrame::OnRecentItem)
  ON_COMMAND_RANGE(ID_USER_RECENT_SEARCH_FIRST, ID_USER_RECENT_SEARCH_FIRST + 99, &CUserMainFrame::OnRecentItem)
  ON_COMMAND_RANGE(ID_USER_RECENT_REQUEST_FIRST, ID_USER_RECENT_REQUEST_FIRST + 99, &CUserMainFrame::OnRecentItem)
  ON_COMMAND_RANGE(ID_USER_RECENT_ENTRY_FIRST, ID_USER_RECENT_ENTRY_FIRST + 99, &CUserMainFrame::OnRecentItem)
  ON_UPDATE_COMMAND_UI(ID_USER_RECENT_NEW_FIRST, &CUserMainFrame::OnUpdateRecentItem)
  ON_UPDATE_COMMAND_UI(ID_USER_RECENT_SEARCH_FIRST, &CUserMainFrame::OnUpdateRecentItem)
  ON_UPDATE_COMMAND_UI(ID_USER_RECENT_REQUEST_FIRST, &CUserMainFrame::OnUpdateRecentItem)
  ON_UPDATE_COMMAND_UI(ID_USER_RECENT_ENTRY_FIRST, &CUserMainFrame::OnUpdateRecentItem)
  ON_COMMAND(ID_USER_SEND_FORM_MAIL, &CUserMainFrame::OnSendFormMail)
  ON_UPDATE_COMMAND_UI(ID_USER_SEND_FORM_MAIL, &CUserMainFrame::OnUpdateSendFormMail)
  ON_COMMAND(ID_USER_SEND_FORM_SHORTCUT, &CUserMainFrame::OnSendFormShortcut)
  ON_UPDATE_COMMAND_UI(ID_USER_SEND_FORM_SHORTCUT, &CUserMainFrame::OnUpdateSendFormShortcut)
  ON_COMMAND(ID_USER_SEND_REQUEST_MAIL, &CUserMainFrame::OnSendRequestMail)
  ON_UPDATE_COMMAND_UI(ID_USER_SEND_REQUEST_MAIL, &CUserMainFrame::OnUpdateSendRequestMail)
  ON_COMMAND(ID_USER_SEND_REQUEST_SHORTCUT, &CUserMainFrame::OnSendRequestShortcut)
  ON_UPDATE_COMMAND_UI(ID_USER_SEND_REQUEST_SHORTCUT, &CUserMainFrame::OnUpdateSendRequestShortcut)
  ON_COMMAND(ID_USER_SEND_SEARCH_MAIL, &CUserMainFrame::OnSendSearchMail)
  ON_COMMAND(ID_USER_SEND_SEARCH_SHORTCUT, &CUserMainFrame::OnSendSearchShortcut)
  ON_COMMAND_RANGE(ID_USER_WEB_NEWS, ID_USER_WEB_HOME, &CUserMainFrame::OnWebItem)
  ON_UPDATE_COMMAND_UI_RANGE(ID_USER_WEB_NEWS, ID_USER_WEB_HOME, &CUserMainFrame::OnUpdateWebItem)
  ON_COMMAND_RANGE(ID_EDIT_COPY, ID_EDIT_COPY, &CUserMainFrame::OnClipboardCommand)    // void (UINT)
  ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &CUserMainFrame::OnUpdateClipboardCommand)  // void (CCmdUI*)
  ON_COMMAND_RANGE(ID_EDIT_CUT, ID_EDIT_CUT, &CUserMainFrame::OnClipboardCommand)    // void (UINT)
  ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &CUserMainFrame::OnUpdateClipboardCommand)  // void (CCmdUI*)
  ON_COMMAND_RANGE(ID_EDIT_PASTE, ID_EDIT_PASTE, &CUserMainFrame::OnClipboardCommand)    // void (UINT)
  ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &CUserMainFrame::OnUpdateClipboardCommand)  // void (CCmdUI*)
  ON_COMMAND_RANGE(ID_EDIT_CLEAR, ID_EDIT_CLEAR, &CUserMainFrame::OnClipboardCommand)    // void (UINT)
  ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, &CUserMainFrame::OnUpdateClipboardCommand)  // void (CCmdUI*)
  ON_COMMAND_RANGE(ID_FORM_COPY_ALL, ID_FORM_COPY_ALL, &CUserMainFrame::OnClipboardCommand)    // void (UINT)
  ON_UPDATE_COMMAND_UI(ID_FORM_COPY_ALL, &CUserMainFrame::OnUpdateClipboardCommand)  // void (CCmdUI*)
  ON_COMMAND_RANGE(ID_FORM_PASTE_ALL, ID_FORM_PASTE_ALL, &CUserMainFrame::OnClipboardCommand)    // void (UINT)
  ON_UPDATE_COMMAND_UI(ID_FORM_PASTE_ALL, &CUserMainFrame::OnUpdateClipboardCommand)  // void (CCmdUI*)
  ON_COMMAND(ID_FILE_PRINT, &CUserMainFrame::OnPrint)
  ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, &CUserMainFrame::OnUpdatePrint)
  ON_COMMAND(ID_APP_ABOUT, &CUserMainFrame::OnAbout)
  ON_UPDATE_COMMAND_UI(ID_APP_ABOUT, &CUserMainFrame::OnUpdateAbout)
  ON_COMMAND(ID_HELP_FINDER, &CUserMainFrame::OnHelpContents)
  ON_UPDATE_COMMAND_UI(ID_HELP_FINDER, &CUserMainFrame::OnUpdateHelpContents)
  ON_COMMAND(ID_USER_HELP_KEY, &CUserMainFrame::OnHelpKey)
  ON_COMMAND(ID_USER_HELP_TOPICS, &CUserMainFrame::OnContextHelp)
  ON_UPDATE_COMMAND_UI(ID_USER_HELP_TOPICS, &CUserMainFrame::OnUpdateContextHelp)
  ON_COMMAND_RANGE(ID_USER_APP_HELP_FIRST, ID_USER_APP_HELP_FIRST + 99, &CUserMainFrame::OnAppHelpItem)
  ON_COMMAND(ID_USER_APP_HELP, &CUserMainFrame::OnAppHelp)
  ON_COMMAND_RANGE(ID_USER_CENTRAL_DOWNLOAD, ID_USER_CENTRAL_DELETE, &CUserMainFrame::OnCentralFiles)
  ON_UPDATE_COMMAND_UI_RANGE(ID_USER_CENTRAL_DOWNLOAD, ID_USER_CENTRAL_DELETE, &CUserMainFrame::OnUpdateCentralFiles)
  ON_COMMAND(ID_USER_HOME, &CUserMainFrame::OnHome)
  ON_UPDATE_COMMAND_UI(ID_USER_HOME, &CUserMainFrame::OnUpdateHome)
  ON_COMMAND(ID_USER_VIEW_ALERTS, &CUserMainFrame::OnViewAlerts)
  ON_UPDATE_COMMAND_UI(ID_USER_VIEW_ALERTS, &CUserMainFrame::OnUpdateViewAlerts)
  ON_COMMAND(ID_USER_NEXT_FIELD, &CUserMainFrame::OnNextField)
  ON_COMMAND(ID_USER_SEARCH_BAR_FOCUS, &CUserMainFrame::OnSearchBarFocus)
  ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, &CUserMainFrame::OnUpdateWindowArrange)
END_MESSAGE_MAP()

CUserMainFrame::CUserMainFrame() = default;

CUserMainFrame::~CUserMainFrame()
{
  if (m_pMergedMenu)
    m_pMergedMenu->DestroyMenu();
}

BOOL CUserMainFrame::PreCreateWindow(CREATESTRUCTA& cs)
{
  if (!RegisterFrameClass())
    return FALSE;
  cs.lpszClass = kFrameClass;
  return CMDIFrameWnd::PreCreateWindow(cs);
}

int CUserMainFrame::OnCreate(LPCREATESTRUCTA cs)
{
  if (CMDIFrameWnd::OnCreate(cs) == -1)
    return -1;
  if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
      !m_wndToolBar.LoadToolBar(IDR_USER_MAINFRAME))
    return -1;
  CString title;
  title.LoadString(IDS_USER_STANDARD_BAR);
  m_wndToolBar.SetWindowText(title);
  if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 4))
    return -1;
  m_wndStatusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_STRETCH, 0);
  m_wndStatusBar.SetPaneInfo(1, ID_SEPARATOR, SBPS_NORMAL, kStatusPaneWidth);
  m_wndStatusBar.SetPaneInfo(2, ID_SEPARATOR, SBPS_NORMAL, kServerPaneWidth);
  m_wndStatusBar.SetPaneInfo(3, ID_SEPARATOR, SBPS_NORMAL, kServerPaneWidth);
  AddControlBar(&m_wndStatusBar);

  m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
  m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
  EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&m_wndToolBar, AFX_IDW_DOCKBAR_TOP);
  // The report windows switch this bar while one is active.
  if (CReportWindows* pReports = GetReportWindows())
    pReports->SetToolbarSwitch(&CUserMainFrame::ShowReportToolbar);

  // Hidden until the start-up or the View command shows it, at the user's
  // wish: made hidden, the start lays it out and paints it not at all.
  if (!m_wndMacroBar.Create(this, WS_CHILD | CBRS_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY, kMacroBarId) ||
      !m_wndMacroBar.LoadToolBar(IDR_TOOLBAR_MACRO) || !m_wndMacroBar.CreateMacroList())
    return -1;
  m_wndMacroBar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
  // Right of the toolbar, on its row (the toolbar's docking placed it).
  RECT rc;
  m_wndToolBar.GetWindowRect(&rc);
  OffsetRect(&rc, 1, 0);
  static const struct {
    DWORD align;
    UINT dockBar;
  } kSides[] = {{CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP},
                {CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM},
                {CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT},
                {CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT}};
  for (const auto& side : kSides)
    if (m_wndToolBar.GetBarStyle() & side.align) {
      DockControlBar(&m_wndMacroBar, side.dockBar, &rc);
      break;
    }
  SetTimer(kHotButtonTimer, kHotButtonPeriod);
  SetMessageText(AFX_IDS_IDLEMESSAGE);
  return 0;
}

void CUserMainFrame::OnTimer(UINT_PTR id)
{
  // A banner sees no mouse leave its host through the non-client area, so
  // the hot flat button is checked against the cursor here.
  if (id == kHotButtonTimer)
    CPaneBanner::CheckHotButton();
  else
    CMDIFrameWnd::OnTimer(id);
}

void CUserMainFrame::SetUserPane(const char* pszText)
{
  m_wndStatusBar.SetPaneInfo(2, ID_SEPARATOR, SBPS_NORMAL, kServerPaneWidth);
  m_wndStatusBar.SetPaneText(2, pszText);
}

void CUserMainFrame::SetServerPane(const char* pszText)
{
  m_wndStatusBar.SetPaneInfo(3, ID_SEPARATOR, SBPS_NORMAL, kServerPaneWidth);
  m_wndStatusBar.SetPaneText(3, pszText);
}

void CUserMainFrame::SetPaneText(int index, const char* pszText) { m_wndStatusBar.SetPaneText(index, pszText); }

void CUserMainFrame::ClearStatus()
{
  SetMessageText("");
  m_wndStatusBar.SetPaneText(1, "");
}

bool CUserMainFrame::IsMacroRecording() const
{
  CUserApp* pApp = GetUserApp();
  CAppAdapter* pSession = pApp ? pApp->GetDefaultSession() : nullptr;
  CCSMacroRecorder* pRecorder = pSession ? pSession->GetMacroRecorder() : nullptr;
  return pRecorder && pRecorder->IsRecording();
}

void CUserMainFrame::GetMessageString(UINT id, CString& text) const
{
  CMDIFrameWnd::GetMessageString(id == ID_USER_RECORD_MACRO && IsMacroRecording() ? ID_USER_CANCEL_RECORDING : id,
                                 text);
}

void CUserMainFrame::LoadToolbarForMode(int nMode)
{
  if (UINT id = CMainFrameToolBar::ToolbarForMode(nMode))
    LoadMainToolBar(id);
}

void CUserMainFrame::LoadReportToolbar()
{
  LoadMainToolBar(IDR_TOOLBAR_REPORT);
}

bool CUserMainFrame::ReloadMainMenu(UINT menuId)
{
  CMenu menu;
  if (!menu.LoadMenu(menuId))
    return false;
  HMENU old = m_hMenuDefault;
  m_hMenuDefault = menu.Detach();
  if (!MDIGetActive())
    SetMenuForChild(nullptr);
  if (old)
    ::DestroyMenu(old);
  return true;
}

bool CUserMainFrame::CloseAllChildren(bool bAsk)
{
  if (bAsk && MDIGetActive()) {
    for (HWND child = ::GetWindow(m_hWndMDIClient, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
      auto* pFrame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(child));
      CDocument* pDocument = pFrame ? pFrame->GetActiveDocument() : nullptr;
      if (pDocument && !pDocument->CanCloseFrame(pFrame))
        return false;
    }
  }
  while (CMDIChildWnd* pChild = MDIGetActive())
    ::SendMessageA(m_hWndMDIClient, WM_MDIDESTROY, WPARAM(pChild->m_hWnd), 0);
  return true;
}

void CUserMainFrame::SaveBarState(ZDockState& state, IZQPreferenceSet* pPrefs)
{
  state.Clear();
  for (CControlBar* pBar : m_bars) {
    if (!pBar->m_hWnd)
      continue;
    auto* pInfo = new ZControlBarInfo(pPrefs);
    state.m_arrBarInfo.Add(pInfo);
    pBar->GetBarInfo(pInfo);
  }
}

void CUserMainFrame::SaveToolbars()
{
  CUserApp* pApp = GetUserApp();
  if (!pApp)
    return;
  ZDockState state(pApp->GetPreferenceSet());
  SaveBarState(state, pApp->GetPreferenceSet());
  state.Save("Toolbars");
}

void CUserMainFrame::OnClose()
{
  if (IsMacroRecording()) {
    CString question;
    question.LoadString(IDS_USER_RECORDING_EXIT);
    if (AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
      return;
    if (CCSMacroRecorder* pRecorder = GetUserApp()->GetDefaultSession()->GetMacroRecorder())
      pRecorder->Stop();
  }
  if (IsSaveWindowsOnExit())
    SaveWindowLayout(nullptr);
  CMDIFrameWnd::OnClose();
}

void CUserMainFrame::OnDestroy()
{
  if (GetFormMainWindow() == this)
    SetFormMainWindow(nullptr);
  SaveToolbars();
  KillTimer(kHotButtonTimer);
  CMDIFrameWnd::OnDestroy();
}

LRESULT CUserMainFrame::OnQueryNewPalette(WPARAM, LPARAM)
{
  CUserApp* pApp = GetUserApp();
  CPalette* pPalette = pApp ? pApp->GetPalette() : nullptr;
  if (!pPalette || !pPalette->GetSafeHandle())
    return Default();
  CWindowDC dc(m_hWnd);
  HPALETTE old = ::SelectPalette(dc.m_hDC, *pPalette, FALSE);
  ::RealizePalette(dc.m_hDC);
  ::SelectPalette(dc.m_hDC, old, FALSE);
  return TRUE;
}

LRESULT CUserMainFrame::OnPaletteChanged(WPARAM wParam, LPARAM)
{
  LRESULT result = Default();
  if (HWND(wParam) != m_hWnd) {
    CWindowDC dc(m_hWnd);
    ::UpdateColors(dc.m_hDC);
  }
  return result;
}

LRESULT CUserMainFrame::OnSysColorChange(WPARAM, LPARAM)
{
  LRESULT result = Default();
  CUserApp* pApp = GetUserApp();
  if (CUsrSymbolSession* pSymbols = pApp ? pApp->GetSymbolSession() : nullptr)
    pSymbols->LoadSystemColors();
  return result;
}

LRESULT CUserMainFrame::OnCloseSessionWindows(WPARAM, LPARAM)
{
  CUserApp* pApp = GetUserApp();
  CAppAdapter* pDefault = pApp ? pApp->GetDefaultSession() : nullptr;
  for (HWND child = ::GetWindow(m_hWndMDIClient, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    auto* pFrame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(child));
    CDocument* pDocument = pFrame ? pFrame->GetActiveDocument() : nullptr;
    auto* pSession = dynamic_cast<CQDKSession*>(pDefault);
    if (pDocument && pSession) {
      CDocumentList& documents = pSession->GetDocumentList();
      for (int i = 0; i < documents.GetCount(); ++i)
        if (documents.GetItem(i) == pDocument)
          ::PostMessageA(child, WM_CLOSE, 0, 0);
    }
  }
  return 1;
}

UINT CUserMainFrame::MenuItemString(UINT id)
{
  static const struct {
    UINT first, last, string;
  } kRanges[] = {
      {4100, 4199, 4100},  {4200, 4299, 4200},  {4300, 4399, 4300},  {4500, 4599, 4500},
      {2000, 2003, IDS_USER_POSITION_PANES},   {27392, 27409, IDS_USER_RUN_PREDEFINED},
      {27904, 27921, IDS_USER_RUN_SAVED},      {27984, 27992, IDS_USER_RUN_RECENT},
      {31488, 31505, IDS_USER_VIEW_PREDEFINED}, {32000, 32017, IDS_USER_VIEW_SAVED},
      {32080, 32088, IDS_USER_VIEW_RECENT},
  };
  for (const auto& range : kRanges)
    if (id >= range.first && id <= range.last)
      return range.string;
  return 0;
}

void CUserMainFrame::OnMenuSelect(UINT item, UINT flags, HMENU menu)
{
  CMDIFrameWnd::OnMenuSelect(item, flags, menu);
  if (flags == 0xFFFF && !menu)
    return;
  if (item >= ID_USER_FORM_MENU_FIRST && item <= ID_USER_FORM_MENU_LAST && !(flags & MF_POPUP)) {
    if (CCSFieldInstance* pField = FindFormMenuField(item))
      SetMessageText(CMenuTree::GetStatusText(*pField));
    return;
  }
  if ((flags & (MF_SYSMENU | MF_SEPARATOR)) != 0)
    return;
  UINT string = MenuItemString(item);
  if (!string) {
    m_nHelpIdOverride = -1;
    return;
  }
  m_nIDTracking = string;
  SetMessageText(string);
  m_nHelpIdOverride = int(string) + kHelpIdBase;
}

LRESULT CUserMainFrame::OnCommandHelp(WPARAM wParam, LPARAM)
{
  // Help while a menu is tracked: the item's help waits for the help
  // table; no help window opens.
  if (wParam == 0 && m_nIDTracking) {
    m_nHelpIdOverride = -1;
    return TRUE;
  }
  return FALSE;
}

void CUserMainFrame::OnInitMenuPopup(HMENU menu, UINT index, BOOL system)
{
  CMDIFrameWnd::OnInitMenuPopup(menu, index, system);
  CMDIChildWnd* pChild = MDIGetActive();
  if (system || !pChild || !::IsIconic(pChild->m_hWnd))
    return;
  HMENU bar = ::GetMenu(m_hWnd);
  // The popup's title on the menu bar, found by position.
  CString title;
  for (int i = 0; i < ::GetMenuItemCount(bar); ++i)
    if (::GetSubMenu(bar, i) == menu) {
      char text[128] = "";
      ::GetMenuStringA(bar, UINT(i), text, sizeof text, MF_BYPOSITION);
      title = text;
      break;
    }
  if (title.IsEmpty() || !IsMinimizedGreyTitle(title))
    return;
  int count = ::GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    if (EndsMinimizedGrey(::GetMenuItemID(menu, i)))
      break;
    ::EnableMenuItem(menu, UINT(i), MF_BYPOSITION | MF_GRAYED);
  }
}
