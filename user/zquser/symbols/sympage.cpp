// A page of a page holder: its window (keys, mouse, the value tooltip,
// painting) and the list operations that keep the holder's tabs in step.
#include "symfonts.h"
#include "symmain.h"
#include "sympage.h"

BEGIN_MESSAGE_MAP(SymPage, CWnd)
  ON_WM_CREATE()                                                 // int (LPCREATESTRUCTA)
  ON_WM_PAINT()                                                  // void ()
  ON_WM_SIZE()                                                   // void (UINT, int, int)
  ON_MESSAGE(WM_CHAR, &SymPage::OnPageChar)                      // LRESULT (key, flags)
  ON_MESSAGE(WM_KEYDOWN, &SymPage::OnPageKeyDown)                // LRESULT (key, flags)
  ON_MESSAGE(WM_LBUTTONDOWN, &SymPage::OnPageLButtonDown)        // LRESULT (MK_*, point)
  ON_MESSAGE(WM_LBUTTONUP, &SymPage::OnPageLButtonUp)            // LRESULT (MK_*, point)
  ON_MESSAGE(WM_LBUTTONDBLCLK, &SymPage::OnPageLButtonDblClk)    // LRESULT (MK_*, point)
  ON_MESSAGE(WM_MOUSEMOVE, &SymPage::OnPageMouseMove)            // LRESULT (MK_*, point)
  ON_MESSAGE(WM_RBUTTONDOWN, &SymPage::OnPageRButtonDown)        // LRESULT (MK_*, point)
  ON_MESSAGE(WM_SETCURSOR, &SymPage::OnPageSetCursor)            // LRESULT (window, hit and message)
  ON_MESSAGE(WM_ERASEBKGND, &SymPage::OnPageEraseBkgnd)          // LRESULT (HDC, 0)
  ON_NOTIFY(TTN_NEEDTEXTA, 1, &SymPage::OnNeedText)              // void (NMHDR*, LRESULT*)
END_MESSAGE_MAP()

namespace {

// Control ids of pages, process-wide for the life of the process.
UINT g_nextPageId = 21000;

}  // namespace

SymPage::SymPage(SymbolList* parent, const RECT* bounds, const char* label)
    : SymbolList(parent, parent ? parent->GetSession() : nullptr) {
  SetBounds(*bounds, FALSE);
  SetLabelTextStr(label);
  HWND host = parent ? parent->GetWindow() : nullptr;
  CreateEx(WS_EX_TRANSPARENT, AfxRegisterWndClass(CS_DBLCLKS), "Page", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
           *bounds, CWnd::FromHandlePermanent(host), g_nextPageId++);
  if (m_hWnd) ::SendMessageA(m_hWnd, WM_SETFONT, WPARAM(GetPageFont()), FALSE);
}

SymPage::~SymPage() {
  if (SymPageHolder* holder = GetHolder()) {
    while (SymbolBase* s = GetFirstChild()) {
      if (!holder->IsFloatingSymbol(s)) break;
      holder->InsertChildSorted(s);
    }
    for (SymbolNode* n = m_children.GetHeadNode(); n;) {
      SymbolNode* next = n->next;
      if (holder->IsFloatingSymbol(n->symbol)) holder->InsertChildSorted(n->symbol);
      n = next;
    }
  }
  DeleteAllChildren();
  DestroyWindow();
}

SymPageHolder* SymPage::GetHolder() {
  SymbolList* holder = m_pParent ? m_pParent->AsPageHolder() : nullptr;
  return holder ? static_cast<SymPageHolder*>(holder) : nullptr;
}

HFONT SymPage::GetPageFont() {
  SymbolSession* session = GetSession();
  return session ? session->GetFontTable()->GetFont(m_labelFontClass < 1 ? 4 : m_labelFontClass) : nullptr;
}

void SymPage::SetLabelText(const CGNString& text) {
  SetTitle(text);
  if (SymPageHolder* holder = GetHolder()) holder->RenamePageTab(this);
}

void SymPage::SetIndex(int index) {
  SymbolList::SetIndex(index);
  if (SymPageHolder* holder = GetHolder()) holder->SortTabs();
}

void SymPage::SetFontClass(int fontClass) {
  SymbolList::SetFontClass(fontClass);
  SymPageHolder* holder = GetHolder();
  if (holder && holder->GetPageAt(m_index) && m_index < holder->GetItemCount()) holder->MeasureTabs();
}

BOOL SymPage::SetFocus(HWND window) {
  BOOL result = SymbolList::SetFocus(window);
  if (GetDesignMode() == 0 && m_pParent) ::SetFocus(m_pParent->GetWindow());
  return result;
}

void SymPage::Select(HWND window, BOOL select, int type, BOOL notify) {
  SymbolList::Select(window, select, type, notify);
  if (!select && m_pParent && m_pParent->GetWindow()) ::InvalidateRect(m_pParent->GetWindow(), nullptr, TRUE);
}

void SymPage::OnChildRemoved(SymbolBase* child) {
  SymPageHolder* holder = GetHolder();
  if (holder && holder->IsFloatingSymbol(child)) holder->OnFloatingSymbol(child, FALSE);
}

void SymPage::FocusNextSymbol(SymbolBase* from, HWND window, BOOL backward) {
  SymbolList::FocusNextSymbol(from, window, backward);
  if (HWND form = GetFormWindow(); IsWindow(form)) ::SendMessageA(form, WM_SYMBOL_PAGE_TABBED, 0, 0);
}

// Window

int SymPage::OnCreate(LPCREATESTRUCTA cs) {
  int result = CWnd::OnCreate(cs);
  if (result == -1) return result;
  // A page without its tooltip still works.
  if (m_toolTip.Create(this, TTS_ALWAYSTIP | TTS_NOPREFIX)) {
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    m_toolTip.AddTool(m_hWnd, LPSTR_TEXTCALLBACKA, client, 1);
    m_toolTip.SetMaxTipWidth(500);
    m_toolTip.SetDelayTime(TTDT_AUTOPOP, 32767);
    m_toolTip.SetDelayTime(TTDT_INITIAL, 200);
    m_toolTip.SetDelayTime(TTDT_RESHOW, 200);
    m_toolTip.Activate(TRUE);
  }
  return result;
}

void SymPage::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (!m_toolTip.m_hWnd || m_toolTip.GetToolCount() == 0) return;
  m_toolTip.DelTool(m_hWnd, 1);
  m_toolTip.AddTool(m_hWnd, LPSTR_TEXTCALLBACKA, RECT{0, 0, cx, cy}, 1);
}

BOOL SymPage::PreTranslateMessage(MSG* msg) {
  if (GetDesignMode() != 1 && m_toolTip.m_hWnd && msg->hwnd == m_hWnd) {
    switch (msg->message) {
      case WM_MOUSEMOVE: case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_RBUTTONDOWN:
      case WM_RBUTTONUP: case WM_MBUTTONDOWN: case WM_MBUTTONUP:
        m_toolTip.RelayEvent(msg);
        break;
      default:
        break;
    }
  }
  return CWnd::PreTranslateMessage(msg);
}

void SymPage::OnNeedText(NMHDR* hdr, LRESULT*) {
  auto* info = reinterpret_cast<NMTTDISPINFOA*>(hdr);
  if (GetDesignMode() == 1) {
    info->lpszText = const_cast<char*>("");
    return;
  }
  GetToolTipText(m_toolTip.m_hWnd, info, &m_pLastTipSymbol);
}

LRESULT SymPage::OnPageChar(WPARAM key, LPARAM flags) {
  BOOL shift = GetKeyState(VK_SHIFT) < 0;
  if (key == VK_TAB) {
    HWND form = GetFormWindow();
    if (shift || (IsWindow(form) && ::SendMessageA(form, WM_SYMBOL_MAY_TAB, 0, LPARAM(static_cast<CWnd*>(this)))))
      FocusNextSymbol(this, m_hWnd, shift);
    return 0;
  }
  if (key == VK_RETURN || key == VK_SPACE) {
    ForwardKeyToActive(m_hWnd, UINT(key), LOWORD(flags), 1);
    return 0;
  }
  return Default();
}

LRESULT SymPage::OnPageKeyDown(WPARAM key, LPARAM flags) {
  if (key == VK_LEFT || key == VK_RIGHT) ForwardKeyToActive(m_hWnd, UINT(key), LOWORD(flags), 1);
  return Default();
}

LRESULT SymPage::OnPageLButtonDown(WPARAM flags, LPARAM point) {
  Default();
  OnLButtonDownReflect(m_hWnd, UINT(flags), short(LOWORD(point)), short(HIWORD(point)));
  return 0;
}

LRESULT SymPage::OnPageLButtonUp(WPARAM flags, LPARAM point) {
  Default();
  OnLButtonUpReflect(m_hWnd, UINT(flags), short(LOWORD(point)), short(HIWORD(point)));
  return 0;
}

LRESULT SymPage::OnPageLButtonDblClk(WPARAM flags, LPARAM point) {
  Default();
  OnLButtonDblClkReflect(m_hWnd, UINT(flags), short(LOWORD(point)), short(HIWORD(point)));
  return 0;
}

// The value tooltip shows only once the pointer rests on the same symbol
// for a second move.
LRESULT SymPage::OnPageMouseMove(WPARAM flags, LPARAM point) {
  POINT p{short(LOWORD(point)), short(HIWORD(point))};
  HDC dc = ::GetDC(m_hWnd);
  DPtoLP(dc, &p, 1);
  ::ReleaseDC(m_hWnd, dc);
  OnMouseMoveReflect(m_hWnd, UINT(flags), p.x, p.y);
  SymbolBase* hit = FindSymbolAt(p.x, p.y, nullptr, TRUE);
  if (hit && !hit->HitTestEditText(p.x, p.y)) hit = nullptr;
  if (m_toolTip.m_hWnd) m_toolTip.Activate(hit && hit == m_pLastTipSymbol && hit != this);
  m_pLastTipSymbol = hit;
  return 0;
}

LRESULT SymPage::OnPageRButtonDown(WPARAM flags, LPARAM point) {
  int x = short(LOWORD(point)), y = short(HIWORD(point));
  if (GetDesignMode() == 1) {
    OnRButtonDown(m_hWnd, x, y);
    return 0;
  }
  HWND form = GetFormWindow();
  POINT p{x, y};
  MapWindowPoints(m_hWnd, form, &p, 1);
  if (IsWindow(form)) ::PostMessageA(form, WM_RBUTTONDOWN, flags, MAKELPARAM(p.x, p.y));
  return 0;
}

LRESULT SymPage::OnPageSetCursor(WPARAM, LPARAM) { return GetDesignMode() == 1 ? TRUE : Default(); }

LRESULT SymPage::OnPageEraseBkgnd(WPARAM wp, LPARAM) {
  SymPageHolder* holder = GetHolder();
  if (holder && holder->IsTransparent()) return TRUE;
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  HBRUSH brush = CreateSolidBrush(GetBackgroundColor());
  FillRect(HDC(wp), &client, brush);
  DeleteObject(brush);
  return TRUE;
}

// The design marks of the page lie on the tab control around it.
void SymPage::OnPaint() {
  CPaintDC dc(this);
  HWND tab = m_pParent ? m_pParent->GetWindow() : nullptr;
  HDC marks = tab ? ::GetDC(tab) : nullptr;
  if (marks) {
    CDC cdc(marks);
    DrawDesignMarker(&cdc, m_bounds.left, m_bounds.top);
  }
  PaintDC(dc.m_hDC);
  if (marks) {
    CDC cdc(marks);
    DrawSizeHandles(&cdc);
    ::ReleaseDC(tab, marks);
  }
}
