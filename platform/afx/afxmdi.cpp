// MDI main and child frames over the system MDI client.
#include "afxmdi.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "afxapp.h"
#include "afxdoc.h"
#include "afxmdires.h"
#include "afxmod.h"
#include "afxview.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
  ON_WM_SIZE()
  ON_COMMAND_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnWindowCommand)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

namespace {

// The popup that lists the MDI children: the next-to-last one, as in every
// menu whose last popup is Help.
HMENU WindowPopup(HMENU menu) {
  int n = menu ? GetMenuItemCount(menu) : 0;
  return n >= 2 ? GetSubMenu(menu, n - 2) : nullptr;
}

// "More Windows...": the Window menu's item after its first nine windows.
constexpr UINT kMoreWindows = AFX_IDM_FIRST_MDICHILD + 9;

// The MDI client's windows in the Window menu's order (their ids); the
// icon titles of minimized windows are owned and left out.
std::vector<HWND> MDIChildren(HWND client) {
  std::vector<std::pair<LONG_PTR, HWND>> children;
  for (HWND w = GetWindow(client, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
    if (!GetWindow(w, GW_OWNER)) children.emplace_back(GetWindowLongPtrA(w, GWLP_ID), w);
  std::sort(children.begin(), children.end());
  std::vector<HWND> windows;
  for (const auto& child : children) windows.push_back(child.second);
  return windows;
}

// The list starts on the active window and holds the keys: the arrows move
// through it, Enter or a double click takes the selected window.
INT_PTR CALLBACK MoreWindowsProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
  HWND list = GetDlgItem(dialog, AFX_IDC_MOREWINDOWS_LIST);
  if (msg == WM_INITDIALOG) {
    const HWND client = reinterpret_cast<HWND>(lp);
    const HWND active = reinterpret_cast<HWND>(::SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
    for (HWND child : MDIChildren(client)) {
      char title[256] = "";
      GetWindowTextA(child, title, sizeof title);
      const LRESULT row = ::SendMessageA(list, LB_ADDSTRING, 0, LPARAM(title));
      ::SendMessageA(list, LB_SETITEMDATA, WPARAM(row), LPARAM(child));
      if (child == active) ::SendMessageA(list, LB_SETCURSEL, WPARAM(row), 0);
    }
    if (::SendMessageA(list, LB_GETCURSEL, 0, 0) < 0) ::SendMessageA(list, LB_SETCURSEL, 0, 0);
    ::SetFocus(list);
    return FALSE;
  }
  if (msg != WM_COMMAND) return FALSE;
  if (LOWORD(wp) == IDOK || (LOWORD(wp) == AFX_IDC_MOREWINDOWS_LIST && HIWORD(wp) == LBN_DBLCLK)) {
    const LRESULT row = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
    EndDialog(dialog, row < 0 ? 0 : ::SendMessageA(list, LB_GETITEMDATA, WPARAM(row), 0));
    return TRUE;
  }
  if (LOWORD(wp) == IDCANCEL) {
    EndDialog(dialog, 0);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCTA, CCreateContext*) {
  CLIENTCREATESTRUCT ccs{WindowPopup(m_hMenuDefault), AFX_IDM_FIRST_MDICHILD};
  m_hWndMDIClient = CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                                    WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0, 0, 0, 0,
                                    m_hWnd, reinterpret_cast<HMENU>(UINT_PTR(AFX_IDW_MDICLIENT)),
                                    AfxGetInstanceHandle(), &ccs);
  // The client made with its scroll bars shows them until the system's
  // first look at its children, posted for after the frame's first paint:
  // that paint drew two bars the user saw flash. With no child yet there is
  // nothing to scroll; a child beyond an edge brings its bar back.
  if (m_hWndMDIClient) ::ShowScrollBar(m_hWndMDIClient, SB_BOTH, FALSE);
  return m_hWndMDIClient != nullptr;
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  // The system's own list leaves the keys on its OK button, where the
  // arrows do not move through the windows: this frame shows its own.
  if (msg == WM_COMMAND && LOWORD(wp) == kMoreWindows && HIWORD(wp) == 0 && m_hWndMDIClient) {
    const LPCSTR name = MAKEINTRESOURCEA(AFX_IDD_MOREWINDOWS);
    auto chosen = reinterpret_cast<HWND>(DialogBoxParamA(AfxFindResourceHandle(name, RT_DIALOG), name, m_hWnd,
                                                         MoreWindowsProc, LPARAM(m_hWndMDIClient)));
    if (chosen && IsWindow(chosen)) {
      if (IsIconic(chosen)) ::ShowWindow(chosen, SW_SHOWNORMAL);
      ::SendMessageA(m_hWndMDIClient, WM_MDIACTIVATE, WPARAM(chosen), 0);
    }
    return 0;
  }
  return DefFrameProcA(m_hWnd, m_hWndMDIClient, msg, wp, lp);
}

void CMDIFrameWnd::OnSize(UINT type, int cx, int cy) {
  // Not the default: DefFrameProc would size the client over the bars.
  CFrameWnd::OnSize(type, cx, cy);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
  if (!m_hWndMDIClient) return nullptr;
  auto hwnd = reinterpret_cast<HWND>(::SendMessageA(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
  CWnd* w = FromHandlePermanent(hwnd);
  return w && w->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) ? static_cast<CMDIChildWnd*>(w) : nullptr;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
  CMDIChildWnd* child = MDIGetActive();
  return child ? static_cast<CFrameWnd*>(child) : this;
}

void CMDIFrameWnd::SetMenuForChild(HMENU menu) {
  HMENU m = menu ? menu : m_hMenuDefault;
  if (::GetMenu(m_hWnd) == m) return;
  ::SendMessageA(m_hWndMDIClient, WM_MDISETMENU, WPARAM(m), LPARAM(WindowPopup(m)));
  DrawMenuBar(m_hWnd);
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) {
  if (CMDIChildWnd* child = MDIGetActive(); child && child->OnCmdMsg(id, code, extra, info)) return TRUE;
  return CFrameWnd::OnCmdMsg(id, code, extra, info);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) {
    if (MDIGetActive() && TranslateMDISysAccel(m_hWndMDIClient, msg)) return TRUE;
  }
  // The active child's own keys, when it has them, stand in for the
  // frame's; their commands come to this frame and are routed from here.
  CMDIChildWnd* child = MDIGetActive();
  if (child && child->m_hAccelTable && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST)
    return TranslateAcceleratorA(m_hWnd, child->m_hAccelTable, msg);
  return CFrameWnd::PreTranslateMessage(msg);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL add_to_title) {
  CString title = m_strTitle;
  CMDIChildWnd* child = MDIGetActive();
  CDocument* doc = child ? child->GetActiveDocument() : nullptr;
  if (add_to_title && m_bAddToTitle && doc) title += " - " + doc->GetTitle();
  // It runs at every idle; a top-level caption set goes to the display and
  // repaints the frame even when the text stays.
  if (GetWindowText() != title) SetWindowText(title);
}

void CMDIFrameWnd::OnIdleUpdateCmdUI() {
  CFrameWnd::OnIdleUpdateCmdUI();
  if (CMDIChildWnd* child = MDIGetActive()) child->UpdateToolBarsCmdUI();
  OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::OnWindowCommand(UINT id) {
  switch (id) {
    case ID_WINDOW_CASCADE: ::SendMessageA(m_hWndMDIClient, WM_MDICASCADE, 0, 0); break;
    case ID_WINDOW_TILE_HORZ: ::SendMessageA(m_hWndMDIClient, WM_MDITILE, MDITILE_HORIZONTAL, 0); break;
    case ID_WINDOW_TILE_VERT: ::SendMessageA(m_hWndMDIClient, WM_MDITILE, MDITILE_VERTICAL, 0); break;
    case ID_WINDOW_ARRANGE: ::SendMessageA(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0); break;
  }
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
  HWND client = ::GetParent(m_hWnd);
  return static_cast<CMDIFrameWnd*>(FromHandlePermanent(::GetParent(client)));
}

BOOL CMDIChildWnd::CreateFrame(CREATESTRUCTA& cs, HMENU) {
  auto* frame = static_cast<CMDIFrameWnd*>(FromHandlePermanent(cs.hwndParent));
  if (!frame || !frame->m_hWndMDIClient) {
    PostNcDestroy();
    return FALSE;
  }
  MDICREATESTRUCTA mcs{};
  mcs.szClass = cs.lpszClass;
  mcs.szTitle = cs.lpszName;
  mcs.hOwner = cs.hInstance;
  mcs.x = mcs.y = mcs.cx = mcs.cy = CW_USEDEFAULT;
  mcs.style = DWORD(cs.style) & ~(WS_MAXIMIZE | WS_VISIBLE);
  mcs.lParam = LPARAM(cs.lpCreateParams);
  afx_internal::HookWindowCreate(this);
  HWND hwnd = reinterpret_cast<HWND>(::SendMessageA(frame->m_hWndMDIClient, WM_MDICREATE, 0, LPARAM(&mcs)));
  if (!afx_internal::UnhookWindowCreate() && !hwnd) PostNcDestroy();
  return hwnd != nullptr;
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCTA cs) {
  // The creation parameter arrives wrapped in the MDI create structure.
  auto* mcs = static_cast<MDICREATESTRUCTA*>(cs->lpCreateParams);
  CREATESTRUCTA copy = *cs;
  copy.lpCreateParams = reinterpret_cast<void*>(mcs->lParam);
  if (CWnd::OnCreate(cs) == -1) return -1;
  return OnCreateClient(&copy, static_cast<CCreateContext*>(copy.lpCreateParams)) ? 0 : -1;
}

LRESULT CMDIChildWnd::DefWindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  return DefMDIChildProcA(m_hWnd, msg, wp, lp);
}

void CMDIChildWnd::OnSize(UINT type, int cx, int cy) {
  Default();  // DefMDIChildProc must see every size change
  CFrameWnd::OnSize(type, cx, cy);
}

void CMDIChildWnd::MDIActivate() {
  ::SendMessageA(::GetParent(m_hWnd), WM_MDIACTIVATE, WPARAM(m_hWnd), 0);
}

void CMDIChildWnd::ActivateFrame(int cmd) {
  ShowWindow(cmd == -1 ? SW_SHOW : cmd);
  MDIActivate();
  UpdateWindow();
}

BOOL CMDIChildWnd::DestroyWindow() {
  // The MDI client must destroy its children itself to keep its list right.
  if (!m_hWnd) return FALSE;
  ::SendMessageA(::GetParent(m_hWnd), WM_MDIDESTROY, WPARAM(m_hWnd), 0);
  return TRUE;
}

void CMDIChildWnd::OnMDIActivate(BOOL activate, HWND activated, HWND) {
  Default();
  CMDIFrameWnd* frame = GetMDIFrame();
  if (!frame) return;
  if (activate) {
    frame->SetMenuForChild(m_hMenuShared);
    if (m_pViewActive) ::SetFocus(m_pViewActive->m_hWnd);
  } else if (!activated) {
    frame->SetMenuForChild(nullptr);  // the last child is going
  }
  frame->OnUpdateFrameTitle(TRUE);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL add_to_title) {
  CDocument* doc = GetActiveDocument();
  const CString title = add_to_title && doc ? doc->GetTitle() : m_strTitle;
  if (GetWindowText() != title) {
    SetWindowText(title);
    // The Window popup names the children as they were when it was filled.
    ::SendMessageA(::GetParent(m_hWnd), WM_MDIREFRESHMENU, 0, 0);
  }
  if (CMDIFrameWnd* frame = GetMDIFrame()) frame->OnUpdateFrameTitle(TRUE);  // it names the active document
}
