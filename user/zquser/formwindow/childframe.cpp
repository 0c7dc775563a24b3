// The form window's frame: its client area (bars, splitter and views), the
// bars' operations, the timer with the automatic refresh, activation and
// the status texts. The pane layouts are in panelayout.cpp, the commands in
// childframecmds.cpp.
#include "childframe.h"

#include "appsessions.h"
#include "csadapter.h"
#include "cspref.h"
#include "csworkspace.h"
#include "ctlbarres.h"
#include "formdoc.h"
#include "formhost.h"
#include "formview.h"
#include "refreshqueue.h"
#include "resultsview.h"
#include "zquserres.h"

IMPLEMENT_DYNCREATE(CDummyView, CView)
IMPLEMENT_DYNCREATE(CUserChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CUserChildFrame, CMDIChildWnd)
  ON_WM_SETFOCUS()                                     // void (HWND)
  ON_WM_TIMER()                                        // void (UINT_PTR)
  ON_WM_DESTROY()                                      // void ()
  ON_WM_SIZE()                                         // void (UINT, int, int)
  ON_WM_MDIACTIVATE()                                  // void (BOOL, HWND, HWND)
  ON_MESSAGE(WM_USER + 300, &ThisClass::OnCapturePaneSizes)  // LRESULT (WPARAM, LPARAM)
  ON_COMMAND(ID_TOGGLE_QUERY_BAR, &ThisClass::OnToggleQueryBar)  // void ()
  ON_UPDATE_COMMAND_UI(ID_TOGGLE_QUERY_BAR, &ThisClass::OnUpdateToggleQueryBar)  // void (CCmdUI*)
  ON_COMMAND(ID_TOGGLE_PROMPT, &ThisClass::OnTogglePrompt)  // void ()
  ON_UPDATE_COMMAND_UI(ID_TOGGLE_PROMPT, &ThisClass::OnUpdateTogglePrompt)  // void (CCmdUI*)
  ON_COMMAND_RANGE(ID_PROMPT_TOP, ID_PROMPT_BOTTOM, &ThisClass::OnPromptSide)  // void (UINT)
  ON_UPDATE_COMMAND_UI_RANGE(ID_PROMPT_TOP, ID_PROMPT_BOTTOM, &ThisClass::OnUpdatePromptSide)  // void (CCmdUI*)
  ON_COMMAND(ID_PANE_DETAILS, &ThisClass::OnToggleDetails)  // void ()
  ON_UPDATE_COMMAND_UI(ID_PANE_DETAILS, &ThisClass::OnUpdateToggleDetails)  // void (CCmdUI*)
  ON_COMMAND(ID_PANE_RESULTS, &ThisClass::OnToggleResults)  // void ()
  ON_UPDATE_COMMAND_UI(ID_PANE_RESULTS, &ThisClass::OnUpdateToggleResults)  // void (CCmdUI*)
  ON_COMMAND_RANGE(ID_PANE_LAYOUT_1, ID_PANE_LAYOUT_4, &ThisClass::OnPaneLayout)  // void (UINT)
  ON_UPDATE_COMMAND_UI_RANGE(ID_PANE_LAYOUT_1, ID_PANE_LAYOUT_4, &ThisClass::OnUpdatePaneLayout)  // void (CCmdUI*)
  ON_COMMAND(ID_WINDOW_NEW, &ThisClass::OnNewWindow)  // void ()
  ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, &ThisClass::OnUpdateNewWindow)  // void (CCmdUI*)
  ON_COMMAND_RANGE(CSchemaToolBar::kLastCommand, CSchemaToolBar::kFirstCommand + 1, &ThisClass::OnToolBarButton)  // void (UINT)
  ON_UPDATE_COMMAND_UI_RANGE(CSchemaToolBar::kLastCommand, CSchemaToolBar::kFirstCommand + 1,
                             &ThisClass::OnUpdateToolBarButton)  // void (CCmdUI*)
  ON_COMMAND(ID_FORM_DEFAULT_ACTION, &ThisClass::PerformDefaultAction)  // void ()
  ON_COMMAND(ID_FORM_REFRESH_SEARCH, &ThisClass::OnRefreshSearch)  // void ()
  ON_UPDATE_COMMAND_UI(ID_FORM_REFRESH_SEARCH, &ThisClass::OnUpdateRefreshSearch)  // void (CCmdUI*)
  ON_COMMAND(ID_FORM_AUTO_REFRESH, &ThisClass::OnAutoRefresh)  // void ()
  ON_UPDATE_COMMAND_UI(ID_FORM_AUTO_REFRESH, &ThisClass::OnUpdateAutoRefresh)  // void (CCmdUI*)
  ON_COMMAND(ID_FORM_REPORTING, &ThisClass::OnReporting)  // void ()
  ON_UPDATE_COMMAND_UI(ID_FORM_REPORTING, &ThisClass::OnUpdateReporting)  // void (CCmdUI*)
  ON_COMMAND(ID_FORM_SORT_OPTIONS, &ThisClass::OnSortOptions)  // void ()
  ON_UPDATE_COMMAND_UI(ID_FORM_SORT_OPTIONS, &ThisClass::OnUpdateSortOptions)  // void (CCmdUI*)
END_MESSAGE_MAP()

namespace {

const CUserChildFrame::RestoreInfo* g_pRestoreInfo = nullptr;

// The preferences of the application's default session; null without one.
CUserPreferences* DefaultPreferences()
{
  CAppSessions* pApp = GetAppSessions();
  CAppAdapter* pSession = pApp ? pApp->GetDefaultSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  return pWorkspace ? pWorkspace->GetPreferences() : nullptr;
}

void SetWindowTextFromString(CWnd* pWnd, UINT id)
{
  CString text;
  if (pWnd && pWnd->m_hWnd && text.LoadString(id))
    pWnd->SetWindowText(text);
}

}  // namespace

const CUserChildFrame::RestoreInfo* CUserChildFrame::GetRestoreInfo() { return g_pRestoreInfo; }

CUserPreferences* CUserChildFrame::Preferences() const
{
  CMDIFormDoc* pDoc = GetFormDocument();
  CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  return pPrefs ? pPrefs : DefaultPreferences();
}


void CUserChildFrame::SetRestoreInfo(const RestoreInfo* pInfo) { g_pRestoreInfo = pInfo; }

CUserChildFrame::CUserChildFrame() : m_pSplitter(new CBanSplitterWnd) { InitLayoutTables(); }

CUserChildFrame::~CUserChildFrame()
{
  delete m_pSplitter;
  for (CDummyView*& pView : m_pPlaceholders)
    if (pView && pView->m_hWnd)
      pView->DestroyWindow();
}

CMDIFormDoc* CUserChildFrame::GetFormDocument() const
{
  return m_pFormView ? dynamic_cast<CMDIFormDoc*>(m_pFormView->GetDocument()) : nullptr;
}

BOOL CUserChildFrame::OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context)
{
  // The form toolbar lives in the main window, which shows the active
  // window's.
  if (CMDIFrameWnd* pMain = GetMDIFrame()) {
    if (m_wndToolBar.Create(pMain, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS, kSplitterId)) {
      m_wndToolBar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
      if (CFormMainWindow* pWindow = GetFormMainWindow())
        pWindow->RegisterFormToolBar(this, &m_wndToolBar);
    }
  }
  if (!m_wndQueryBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, kQueryBarId))
    return FALSE;
  CUserPreferences* pPrefs = DefaultPreferences();
  m_bQueryBarWanted = pPrefs && CGNString(pPrefs->ShowQueryBar) == "1";
  m_wndQueryBar.EnableDocking(CBRS_ALIGN_ANY);
  m_wndQueryBar.ShowWindow(m_bQueryBarWanted ? SW_SHOWNA : SW_HIDE);

  if (!m_wndPromptBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP))
    return FALSE;
  m_wndPromptBar.InitialUpdate();
  if (!m_bPromptBarVisible)
    m_wndPromptBar.ShowWindow(SW_HIDE);

  if (!m_pSplitter->CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, kSplitterId))
    return FALSE;
  int h = cs->cy;
  if (m_bPromptBarVisible)
    h -= PromptBarHeight() - m_pSplitter->GetSplitterBarSize().cy;
  const CSize half(cs->cx, h / 2);
  if (!context || !m_pSplitter->CreateView(0, 0, RUNTIME_CLASS(CResultsView), half, context) ||
      !m_pSplitter->CreateView(1, 0, context->m_pNewViewClass, half, context))
    return FALSE;
  m_pResultsView = dynamic_cast<CView*>(m_pSplitter->GetPane(0, 0));
  m_pFormView = dynamic_cast<CMDIFormView*>(m_pSplitter->GetPane(1, 0));
  SetActiveView(m_pFormView, FALSE);

  RECT client;
  GetClientRect(&client);
  m_sizeDetails = CSize(client.right, client.bottom);
  m_sizeResults = CSize(150, 150);
  InitLayoutTables();
  ComputeDefaultPaneSizes(client);

  SetWindowTextFromString(m_pFormView, IDS_FORM_VIEW_NAME);
  SetWindowTextFromString(&m_wndPromptBar, IDS_PROMPT_BAR_NAME);
  SetWindowTextFromString(m_pResultsView, IDS_RESULTS_VIEW_NAME);
  SetTimer(kTimerId, 1000);
  return TRUE;
}

void CUserChildFrame::OnSetFocus(HWND hOld)
{
  CMDIChildWnd::OnSetFocus(hOld);
  if (CFormMainWindow* pWindow = GetFormMainWindow())
    pWindow->ShowFormToolBar(this, false);
  // The frame's focus reaches the form view as its activation: the field
  // that last had the focus takes it again (the view itself takes no
  // keys), whether the window was opened, chosen or came back from
  // another top-level window.
  if (m_pFormView && GetActiveView() == m_pFormView)
    m_pFormView->OnActivateView(TRUE);
}

void CUserChildFrame::OnDestroy()
{
  CMDIChildWnd::OnDestroy();
  KillTimer(kTimerId);
  RemovePaneLayoutMenu();
  RemoveAlertMenu();
  // A document still waiting for its refresh is not touched after this.
  if (CMDIFormDoc* pDoc = GetFormDocument())
    CRefreshQueue::Get().Forget(pDoc);
  if (CFormMainWindow* pWindow = GetFormMainWindow())
    pWindow->UnregisterFormToolBar(this);
  if (m_wndToolBar.m_hWnd)
    m_wndToolBar.DestroyWindow();
}

void CUserChildFrame::OnTimer(UINT_PTR id)
{
  CMDIChildWnd::OnTimer(id);
  if (auto* pResults = dynamic_cast<CResultsView*>(m_pResultsView))
    pResults->UpdateTimerText();
  CMDIFormDoc* pDoc = GetFormDocument();
  if (!pDoc)
    return;
  // The form's "On Interval" links count down.
  pDoc->RunEvent(FormEvent::kInterval);
  CRefreshQueue& queue = CRefreshQueue::Get();
  if (m_bAutoRefresh && !pDoc->IsModified() &&
      queue.Now() - pDoc->GetSearchTime() >= time_t(m_nRefreshInterval) * 60)
    queue.Add(pDoc);
  RunRefreshQueue();
}

void CUserChildFrame::RunRefreshQueue()
{
  CRefreshQueue::Get().Run([](CMDIFormDoc& doc) {
    CMDIFormView* pView = doc.GetFormView();
    if (auto* pFrame = pView ? dynamic_cast<CUserChildFrame*>(pView->GetParentFrame()) : nullptr)
      pFrame->UpdateStatusText();
  });
}

void CUserChildFrame::SetAutoRefresh(bool bOn, int nMinutes)
{
  m_bAutoRefresh = bOn ? 1 : 0;
  if (bOn) {
    m_nRefreshInterval = nMinutes;
    if (CMDIFormDoc* pDoc = GetFormDocument())
      pDoc->SetSearchTime(CRefreshQueue::Get().Now());
    UpdateStatusText();
  } else {
    m_nRefreshInterval = 0;
  }
  if (auto* pResults = dynamic_cast<CResultsView*>(m_pResultsView))
    pResults->UpdateRefreshIcon(true);
}

void CUserChildFrame::OnMDIActivate(BOOL bActivate, HWND hActivated, HWND hDeactivated)
{
  CMDIChildWnd::OnMDIActivate(bActivate, hActivated, hDeactivated);
  if (bActivate) {
    // The base gave the focus to the active view: the form view hands it
    // on to its field.
    if (m_pFormView && GetActiveView() == m_pFormView)
      m_pFormView->OnActivateView(TRUE);
    InstallAlertMenu();
    if (m_pFormView)
      m_pFormView->RebuildSearchMenus(true);
    InstallPaneLayoutMenu();
    UpdateStatusText();
    return;
  }
  RemoveAlertMenu();
  RemovePaneLayoutMenu();
  if (m_pFormView)
    m_pFormView->OnActivateView(FALSE);
  if (CFormMainWindow* pWindow = GetFormMainWindow())
    pWindow->SetStatusTexts("", "");
}

void CUserChildFrame::InstallPaneLayoutMenu()
{
  CMDIFrameWnd* pMain = GetMDIFrame();
  HMENU hMenu = pMain ? ::GetMenu(pMain->m_hWnd) : nullptr;
  for (int top = hMenu ? GetMenuItemCount(hMenu) - 1 : -1; top >= 0; --top) {
    HMENU hPopup = GetSubMenu(hMenu, top);
    for (int i = 0; hPopup && i < GetMenuItemCount(hPopup); ++i) {
      if (GetMenuItemID(hPopup, i) != ID_PANE_LAYOUT)
        continue;
      char text[261] = "";
      GetMenuStringA(hPopup, UINT(i), text, sizeof text, MF_BYPOSITION);
      m_menuPaneLayout.DestroyLayoutMenu();
      m_menuPaneLayout.CreateLayoutMenu();
      m_menuPaneLayout.AddLayoutItems();
      DeleteMenu(hPopup, UINT(i), MF_BYPOSITION);
      InsertMenuA(hPopup, UINT(i), MF_BYPOSITION | MF_POPUP, UINT_PTR(m_menuPaneLayout.m_hMenu), text);
      m_hLayoutHost = hPopup;
      m_nLayoutItem = i;
      m_layoutText = text;
      return;
    }
  }
}

void CUserChildFrame::RemovePaneLayoutMenu()
{
  HMENU hHost = m_hLayoutHost;
  m_hLayoutHost = nullptr;
  if (!hHost || !IsMenu(hHost) || GetSubMenu(hHost, m_nLayoutItem) != m_menuPaneLayout.m_hMenu)
    return;
  // Removed, not deleted: the popup is this frame's.
  RemoveMenu(hHost, UINT(m_nLayoutItem), MF_BYPOSITION);
  InsertMenuA(hHost, UINT(m_nLayoutItem), MF_BYPOSITION | MF_STRING, ID_PANE_LAYOUT, m_layoutText);
}

void CUserChildFrame::ShowQueryBar(bool bShow)
{
  if (!m_wndQueryBar.m_hWnd || BarVisible(m_wndQueryBar) == bShow)
    return;
  m_wndQueryBar.ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
  RecalcLayout();
}

void CUserChildFrame::SetQueryBarText(const char* pszText, bool bShow)
{
  if (!pszText || !*pszText) {
    m_wndQueryBar.Clear();
    ShowQueryBar(false);
    return;
  }
  ShowQueryBar(bShow);
  m_wndQueryBar.SetText(pszText, true);
}

bool CUserChildFrame::QueryBarHasSelection() const
{
  HWND hText = m_wndQueryBar.m_hWnd ? m_wndQueryBar.GetTextBox() : nullptr;
  if (!BarVisible(m_wndQueryBar) || !hText || ::GetFocus() != hText)
    return false;
  DWORD start = 0, end = 0;
  ::SendMessageA(hText, EM_GETSEL, WPARAM(&start), LPARAM(&end));
  return end > start;
}

bool CUserChildFrame::QueryBarCanPaste() const
{
  HWND hText = m_wndQueryBar.m_hWnd ? m_wndQueryBar.GetTextBox() : nullptr;
  return BarVisible(m_wndQueryBar) && hText && ::GetFocus() == hText && IsClipboardFormatAvailable(CF_TEXT);
}

void CUserChildFrame::SetPromptBarSide(DWORD style)
{
  DWORD barStyle = m_wndPromptBar.GetBarStyle();
  if (style & CBRS_ALIGN_TOP)
    barStyle &= ~(CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP);
  else
    barStyle &= ~(CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM);
  m_wndPromptBar.SetBarStyle(barStyle | style);
  ShowPromptBar(m_bPromptBarVisible != 0);
}

void CUserChildFrame::ShowPromptBar(bool bShow)
{
  if (!m_wndPromptBar.m_hWnd)
    return;
  m_wndPromptBar.ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
  // The details pane alone takes the height the bar leaves.
  if (!bShow && !IsPaneVisible(kResultsPane) && IsPaneVisible(kDetailsPane))
    SetPaneState(kResultsPane, kHide);
  RecalcLayout();
}

void CUserChildFrame::ClearPromptBar()
{
  if (!BarVisible(m_wndPromptBar))
    return;
  m_wndPromptBar.SetWorkflowFlag(FALSE);
  m_wndPromptBar.SetMessage("", -1);
  m_bFieldPromptShown = false;
}

CRect CUserChildFrame::BarRect(const CControlBar& bar)
{
  CRect rc(0, 0, 0, 0);
  if (BarVisible(bar))
    bar.GetWindowRect(&rc);
  return rc;
}

DWORD CUserChildFrame::BarSide(const CControlBar& bar)
{
  const DWORD style = bar.GetBarStyle();
  for (DWORD side : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT})
    if (style & side)
      return side;
  return CBRS_ALIGN_BOTTOM;
}

int CUserChildFrame::PromptBarHeight() const
{
  if (!BarVisible(m_wndPromptBar))
    return 0;
  RECT rc;
  m_wndPromptBar.GetClientRect(&rc);
  return rc.bottom;
}

BOOL CUserChildFrame::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
  if (RouteToBar(m_wndQueryBar, IDC_QUERY_LEFT_PAREN, IDC_QUERY_FIELDS, id, code, extra, info) ||
      RouteToBar(m_wndPromptBar, ID_PROMPT_BUTTON_FIRST, ID_PROMPT_BUTTON_LAST, id, code, extra, info))
    return TRUE;
  // The alert list makes no new requests.
  CMDIFormDoc* pDoc = GetFormDocument();
  if (id == ID_FORM_NEW_REQUEST && code == CN_UPDATE_COMMAND_UI && extra && pDoc && pDoc->IsMultiServer()) {
    static_cast<CCmdUI*>(extra)->Enable(FALSE);
    return TRUE;
  }
  if (RouteAlertCommand(id, code, extra, info) || RoutePrintToResults(id, code, extra) ||
      RouteEntryCommand(id, code, extra))
    return TRUE;
  // The details pane's view takes its commands whichever pane is active.
  if (m_pFormView && GetActiveView() != m_pFormView && m_pFormView->OnCmdMsg(id, code, extra, info))
    return TRUE;
  return CMDIChildWnd::OnCmdMsg(id, code, extra, info);
}

BOOL CUserChildFrame::RouteToBar(CControlBar& bar, UINT first, UINT last, UINT id, int code, void* extra,
                                 AFX_CMDHANDLERINFO* info)
{
  if (id < first || id > last || !bar.m_hWnd)
    return FALSE;
  if (bar.OnCmdMsg(id, code, extra, info))
    return TRUE;
  if (code != CN_UPDATE_COMMAND_UI || !extra)
    return FALSE;
  static_cast<CCmdUI*>(extra)->Enable(TRUE);
  return TRUE;
}

LRESULT CUserChildFrame::OnCapturePaneSizes(WPARAM, LPARAM)
{
  CapturePaneSizes();
  return 0;
}
