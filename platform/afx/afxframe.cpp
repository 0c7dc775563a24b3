// Frame windows: creation from resources, layout, command routing,
// update-UI of menus and bars, the status-bar message pane and closing.
#include "afxframe.h"

#include "afxapp.h"
#include "afxbars.h"
#include "afxcomsrv.h"
#include "afxdoc.h"
#include "afxmod.h"
#include "afxview.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_SETFOCUS()
  ON_WM_INITMENUPOPUP()
  ON_WM_MENUSELECT()
  ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdate)
  ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, &CFrameWnd::OnUpdateKeyIndicator)
  ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, &CFrameWnd::OnUpdateKeyIndicator)
  ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, &CFrameWnd::OnUpdateKeyIndicator)
  ON_COMMAND_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
  ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
END_MESSAGE_MAP()

namespace {

CString ResourceTitle(UINT id) {
  CString s;
  if (!s.LoadString(id)) return s;
  int nl = s.Find('\n');
  return nl < 0 ? s : s.Left(nl);
}

}  // namespace

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTA& cs) {
  if (!cs.lpszClass)
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, nullptr, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  cs.style &= ~LONG(FWS_ADDTOTITLE);  // the layer's own bit, not a window style
  return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT id, DWORD style, CWnd* parent, CCreateContext* context) {
  m_nIDResource = id;
  m_bAddToTitle = (style & FWS_ADDTOTITLE) != 0;
  m_strTitle = ResourceTitle(id);
  if (HINSTANCE inst = AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_MENU))
    m_hMenuDefault = LoadMenuA(inst, MAKEINTRESOURCEA(id));
  if (HINSTANCE inst = AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_ACCELERATOR))
    m_hAccelTable = LoadAcceleratorsA(inst, MAKEINTRESOURCEA(id));
  HINSTANCE icon_inst = AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_GROUP_ICON);
  HICON icon = icon_inst ? LoadIconA(icon_inst, MAKEINTRESOURCEA(id)) : nullptr;

  CREATESTRUCTA cs{};
  cs.lpszName = m_strTitle;
  cs.style = LONG(style);
  cs.x = cs.y = cs.cx = cs.cy = CW_USEDEFAULT;
  cs.hwndParent = parent ? parent->m_hWnd : nullptr;
  cs.hInstance = AfxGetInstanceHandle();
  cs.lpCreateParams = context;
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }
  if (!CreateFrame(cs, m_hMenuDefault)) return FALSE;
  if (icon) {
    SendMessage(WM_SETICON, ICON_BIG, LPARAM(icon));
    SendMessage(WM_SETICON, ICON_SMALL, LPARAM(icon));
  }
  OnUpdateFrameTitle(TRUE);
  return TRUE;
}

BOOL CFrameWnd::CreateFrame(CREATESTRUCTA& cs, HMENU menu) {
  afx_internal::HookWindowCreate(this);
  HWND hwnd = CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, DWORD(cs.style), cs.x, cs.y, cs.cx, cs.cy,
                              cs.hwndParent, menu, cs.hInstance, cs.lpCreateParams);
  // A window made and failed ended the frame as it went (PostNcDestroy);
  // a frame that never had one ends the same way here.
  if (!afx_internal::UnhookWindowCreate() && !hwnd) PostNcDestroy();
  return hwnd != nullptr;
}

int CFrameWnd::OnCreate(LPCREATESTRUCTA cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  return OnCreateClient(cs, static_cast<CCreateContext*>(cs->lpCreateParams)) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCTA, CCreateContext* context) {
  if (context && context->m_pNewViewClass) return CreateView(context) != nullptr;
  return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
  CObject* obj = context->m_pNewViewClass->CreateObject();
  if (!obj) return nullptr;
  auto* view = static_cast<CWnd*>(obj);
  RECT rc{0, 0, 0, 0};
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rc, this, id, context)) {
    delete view;  // a view that never got its window does not delete itself
    return nullptr;
  }
  return view;
}

void CFrameWnd::SetActiveView(CView* view, BOOL focus) {
  m_pViewActive = view;
  if (view && focus) ::SetFocus(view->m_hWnd);
}

CDocument* CFrameWnd::GetActiveDocument() {
  CView* view = GetActiveFrame()->GetActiveView();
  return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL visible) {
  CView* view = m_pViewActive;
  if (!view) {
    CWnd* pane = FromHandlePermanent(GetClientPane());
    if (pane && pane->IsKindOf(RUNTIME_CLASS(CView))) view = static_cast<CView*>(pane);
  }
  if (visible) ActivateFrame();
  if (view) {
    SetActiveView(view);
    view->SendMessage(WM_INITIALUPDATE);
  }
  // Every other view of the frame (the panes of a splitter) starts too.
  struct Starter {
    CView* active;
    static BOOL CALLBACK Start(HWND h, LPARAM lp) {
      CView* other = dynamic_cast<CView*>(FromHandlePermanent(h));
      if (other && other != reinterpret_cast<Starter*>(lp)->active) other->SendMessage(WM_INITIALUPDATE);
      return TRUE;
    }
  } starter{view};
  ::EnumChildWindows(m_hWnd, &Starter::Start, reinterpret_cast<LPARAM>(&starter));
  if (doc) OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int cmd) {
  ShowWindow(cmd == -1 ? SW_SHOW : cmd);
  ::SetForegroundWindow(m_hWnd);
  UpdateWindow();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL add_to_title) {
  CString title = m_strTitle;
  CDocument* doc = GetActiveDocument();
  if (add_to_title && m_bAddToTitle && doc) title = doc->GetTitle() + " - " + m_strTitle;
  SetWindowText(title);
}

namespace {

// A second common bar on the same edge aligned itself over the first one,
// which then takes its mouse: it goes where the bars before it left room
// and keeps that place when it sizes itself again.
void StackCommonBar(CControlBar* bar, const RECT& rc) {
  RECT at;
  bar->GetWindowRect(&at);
  ::MapWindowPoints(nullptr, ::GetParent(bar->m_hWnd), reinterpret_cast<POINT*>(&at), 2);
  const int top = bar->IsTop() ? rc.top : rc.bottom - (at.bottom - at.top);
  if (at.top == top) return;
  ::SetWindowLongA(bar->m_hWnd, GWL_STYLE, ::GetWindowLongA(bar->m_hWnd, GWL_STYLE) | CCS_NOPARENTALIGN);
  ::SetWindowPos(bar->m_hWnd, nullptr, at.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void CFrameWnd::RecalcLayout() {
  if (!m_hWnd) return;
  RECT rc;
  GetClientRect(&rc);
  for (CControlBar* bar : m_bars) {
    if (!bar->m_hWnd) continue;
    bar->ApplyDelayedShow();
    if (bar->m_nDockSide) continue;  // placed with the docked bars below
    // The common bars align themselves to the frame's top or bottom edge;
    // dialog bars take their place inside what the bars before left.
    if (auto* dialogBar = dynamic_cast<CDialogBar*>(bar)) {
      dialogBar->PlaceIn(rc);
    } else {
      bar->SendMessage(WM_SIZE);
      bar->Relayout();
      StackCommonBar(bar, rc);
    }
    int h = bar->CalcHeight();
    if (bar->IsTop()) rc.top += h;
    else rc.bottom -= h;
  }
  LayoutDockedBars(rc);
  if (HWND pane = GetClientPane())
    ::SetWindowPos(pane, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFrameWnd::OnSize(UINT type, int, int) {
  if (type != SIZE_MINIMIZED) RecalcLayout();
}

CControlBar* CFrameWnd::FindBar(UINT id) const {
  for (CControlBar* bar : m_bars)
    if (bar->m_hWnd && UINT(bar->GetDlgCtrlID()) == id) return bar;
  return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL delay) {
  bar->DelayShow(show);
  if (!delay) RecalcLayout();
}

void CFrameWnd::GetDockState(CDockState& state) const {
  state.Clear();
  for (CControlBar* bar : m_bars) {
    if (!bar->m_hWnd) continue;
    auto* info = new CControlBarInfo;
    state.m_arrBarInfo.Add(info);
    bar->GetBarInfo(info);
  }
}

void CFrameWnd::SetDockState(const CDockState& state) {
  for (INT_PTR i = 0; i < state.m_arrBarInfo.GetSize(); ++i) {
    auto* info = static_cast<const CControlBarInfo*>(state.m_arrBarInfo[i]);
    if (CControlBar* bar = FindBar(info->m_nBarID)) bar->ShowWindow(info->m_bVisible ? SW_SHOWNA : SW_HIDE);
  }
  RecalcLayout();
}

CControlBar* CFrameWnd::FindBarOfFrames(UINT id) {
  if (CControlBar* bar = FindBar(id)) return bar;
  // A child frame's commands reach its own bars first, then the main frame's.
  HWND root = ::GetAncestor(m_hWnd, GA_ROOT);
  auto* top = root != m_hWnd ? dynamic_cast<CFrameWnd*>(FromHandlePermanent(root)) : nullptr;
  return top ? top->FindBar(id) : nullptr;
}

void CFrameWnd::OnBarCheck(UINT id) {
  CControlBar* bar = FindBarOfFrames(id);
  if (!bar) return;
  auto* owner = dynamic_cast<CFrameWnd*>(bar->GetParent());
  (owner ? owner : this)->ShowControlBar(bar, !bar->IsWindowVisible());
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* ui) {
  CControlBar* bar = FindBarOfFrames(ui->m_nID);
  ui->Enable(bar != nullptr);
  ui->SetCheck(bar && bar->IsWindowVisible());
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* ui) {
  int key = ui->m_nID == ID_INDICATOR_CAPS ? VK_CAPITAL : ui->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK : VK_SCROLL;
  ui->Enable(GetKeyState(key) & 1);
}

void CFrameWnd::SetMessageText(const char* text) {
  if (auto* bar = static_cast<CStatusBar*>(FindBar(AFX_IDW_STATUS_BAR)))
    bar->SetPaneText(0, text);
  else if (CFrameWnd* parent = GetParentFrame())
    parent->SetMessageText(text);  // a child frame's bars prompt in the main window's status bar
}

void CFrameWnd::SetMessageText(UINT id) {
  CString s;
  GetMessageString(id, s);
  SetMessageText(s);
}

void CFrameWnd::GetMessageString(UINT id, CString& text) const {
  text.LoadString(id);
  int nl = text.Find('\n');
  if (nl >= 0) text = text.Left(nl);
}

void CFrameWnd::OnMenuSelect(UINT item, UINT flags, HMENU menu) {
  m_nIDTracking = 0;
  if (flags == 0xFFFF && !menu) {
    SetMessageText(AFX_IDS_IDLEMESSAGE);  // menu closed
  } else if (!(flags & (MF_POPUP | MF_SEPARATOR)) && item) {
    m_nIDTracking = item;
    SetMessageText(item);
  } else {
    SetMessageText("");
  }
}

void CFrameWnd::OnIdleUpdateCmdUI() {
  bool changed = false;
  for (CControlBar* bar : m_bars) changed = bar->ApplyDelayedShow() || changed;
  if (changed) RecalcLayout();
  for (CControlBar* bar : m_bars)
    if (bar->m_hWnd && bar->IsWindowVisible()) bar->OnUpdateCmdUI(this, m_bAutoMenuEnable);
}

void CFrameWnd::UpdateToolBarsCmdUI() {
  for (CControlBar* bar : m_bars)
    if (bar->m_hWnd && bar->IsWindowVisible() && bar->IsKindOf(RUNTIME_CLASS(CToolBar)))
      bar->OnUpdateCmdUI(this, m_bAutoMenuEnable);
}

LRESULT CFrameWnd::OnIdleUpdate(WPARAM, LPARAM) {
  OnIdleUpdateCmdUI();
  return 0;
}

void CFrameWnd::OnInitMenuPopup(HMENU menu, UINT, BOOL system) {
  if (system) return;
  CCmdUI ui;
  ui.m_pMenu = menu;
  int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    UINT id = GetMenuItemID(menu, i);
    if (id == 0 || id == UINT(-1)) continue;  // separators and popups
    if (id >= AFX_IDM_FIRST_MDICHILD) continue;  // the MDI client's window list
    ui.m_nID = id;
    ui.m_nIndex = UINT(i);
    ui.DoUpdate(this, m_bAutoMenuEnable);
    // The recent-file handler may have replaced items.
    count = GetMenuItemCount(menu);
  }
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) {
  if (CView* view = GetActiveView(); view && view->OnCmdMsg(id, code, extra, info)) return TRUE;
  if (CWnd::OnCmdMsg(id, code, extra, info)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app && app->OnCmdMsg(id, code, extra, info);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg) {
  if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST && m_hAccelTable)
    return TranslateAcceleratorA(m_hWnd, m_hAccelTable, msg);
  return FALSE;
}

void CFrameWnd::OnSetFocus(HWND old) {
  if (m_pViewActive) ::SetFocus(m_pViewActive->m_hWnd);
  else CWnd::OnSetFocus(old);
}

void CFrameWnd::OnClose() {
  CWinApp* app = AfxGetApp();
  if (app && app->m_pMainWnd == this) {
    if (!app->SaveAllModified()) return;
    app->CloseAllDocuments(FALSE);
    // Automation clients still hold objects: the program hides and ends
    // when the last of them is released.
    if (!AfxOleCanExitApp()) {
      AfxOleSetAppClosing();
      AfxOleSetUserCtrl(FALSE);
      ShowWindow(SW_HIDE);
      return;
    }
    DestroyWindow();
    return;
  }
  CDocument* doc = GetActiveDocument();
  if (doc && !doc->CanCloseFrame(this)) return;
  if (doc && doc->CountFrames() <= 1) {
    doc->OnCloseDocument();  // destroys this frame too
    return;
  }
  DestroyWindow();
}

void CFrameWnd::OnDestroy() {
  CWinApp* app = AfxGetApp();
  if (app && app->m_pMainWnd == this) {
    app->m_pMainWnd = nullptr;
    PostQuitMessage(0);
  }
  CWnd::OnDestroy();
}
