// The page holder's tab control as a window: Tab and Ctrl+Page Up/Down,
// focus, the mouse passed on to the parent list, tab changes by the user,
// the background and the owner-drawn tabs.
#include "symmain.h"
#include "sympage.h"

BEGIN_MESSAGE_MAP(SymPageHolder, CTabCtrl)
  ON_MESSAGE(WM_CHAR, &SymPageHolder::OnTabChar)                    // LRESULT (key, flags)
  ON_MESSAGE(WM_SETFOCUS, &SymPageHolder::OnTabSetFocus)            // LRESULT (old window, 0)
  ON_MESSAGE(WM_LBUTTONDOWN, &SymPageHolder::OnTabLButtonDown)      // LRESULT (MK_*, point)
  ON_MESSAGE(WM_LBUTTONUP, &SymPageHolder::OnTabLButtonUp)          // LRESULT (MK_*, point)
  ON_MESSAGE(WM_LBUTTONDBLCLK, &SymPageHolder::OnTabLButtonDblClk)  // LRESULT (MK_*, point)
  ON_MESSAGE(WM_MOUSEMOVE, &SymPageHolder::OnTabMouseMove)          // LRESULT (MK_*, point)
  ON_MESSAGE(WM_RBUTTONDOWN, &SymPageHolder::OnTabRButtonDown)      // LRESULT (MK_*, point)
  ON_MESSAGE(WM_SETCURSOR, &SymPageHolder::OnTabSetCursor)          // LRESULT (window, hit and message)
  ON_MESSAGE(WM_ERASEBKGND, &SymPageHolder::OnTabEraseBkgnd)        // LRESULT (HDC, 0)
  ON_MESSAGE(WM_REFLECT_BASE + WM_CTLCOLORSTATIC, &SymPageHolder::OnReflectedCtlColor)
  ON_NOTIFY_REFLECT(TCN_SELCHANGING, &SymPageHolder::OnSelChanging)  // void (NMHDR*, LRESULT*)
  ON_NOTIFY_REFLECT(TCN_SELCHANGE, &SymPageHolder::OnSelChange)      // void (NMHDR*, LRESULT*)
END_MESSAGE_MAP()

namespace {

BOOL ShiftDown() { return GetKeyState(VK_SHIFT) < 0; }

// A non-zero answer of the form window to WM_USER+1019 lets Tab move on.
BOOL FormAllowsTab(SymbolBase* symbol, CWnd* window) {
  HWND form = symbol->GetFormWindow();
  return IsWindow(form) && ::SendMessageA(form, WM_SYMBOL_MAY_TAB, 0, LPARAM(window)) != 0;
}

}  // namespace

// Keyboard

// Ctrl as it was when the key message was queued, not as it is now: a
// user who lets go of Ctrl before a busy form reads the key still paged.
BOOL SymPageHolder::PreTranslateMessage(MSG* msg) {
  if (GetDesignMode() != 1 && msg->message == WM_KEYDOWN && (msg->wParam == VK_PRIOR || msg->wParam == VK_NEXT) &&
      GetKeyState(VK_CONTROL) < 0) {
    int count = GetItemCount();
    if (count > 0) {
      int tab = GetCurSel() + (msg->wParam == VK_PRIOR ? -1 : 1);
      SelectTab((tab + count) % count);
    }
    return TRUE;
  }
  return CTabCtrl::PreTranslateMessage(msg);
}

LRESULT SymPageHolder::OnTabChar(WPARAM key, LPARAM) {
  if (key != VK_TAB || GetDesignMode() != 0) return Default();
  if (ShiftDown() || FormAllowsTab(this, this)) TabFromTabControl(ShiftDown());
  return 0;
}

void SymPageHolder::TabFromTabControl(BOOL backwards) {
  SymPage* page = GetCurrentPage();
  if (!backwards && page) {
    ::SetFocus(page->m_hWnd);
    if (SymbolBase* first = page->GetFirstChild();
        first && page->FocusFromChild(page->m_hWnd, first, FALSE, 0))
      return;
  }
  if (m_pParent) m_pParent->FocusNextSymbol(this, m_pParent->GetHostWindow(), backwards);
}

BOOL SymPageHolder::SetFocus(HWND window) {
  BOOL result = SymbolList::SetFocus(window);
  if (m_hWnd && ::GetFocus() != m_hWnd) ::SetFocus(m_hWnd);
  return result;
}

void SymPageHolder::FocusNextSymbol(SymbolBase*, HWND, BOOL backward) {
  if (!m_pParent) return;
  if (backward)
    m_pParent->FocusFromChild(m_pParent->GetHostWindow(), this, TRUE, 1);
  else
    m_pParent->FocusNextSymbol(this, m_pParent->GetHostWindow(), FALSE);
}

BOOL SymPageHolder::ActivateByKey(HWND host, SymbolNode* node, BOOL backward, int how) {
  SymPage* page = GetCurrentPage();
  if (!backward || how) {
    if (page) return page->ActivateByKey(host, node, backward, how);
    if (m_pMainList) m_pMainList->SetActiveNode(m_pMainList->FindRegistryNode(this));
    if (m_pParent) m_pParent->FocusNextSymbol(this, host, backward);
    return FALSE;
  }
  SymbolNode* found = nullptr;
  if (page)
    for (SymbolNode* n = page->GetChildren().GetTailNode(); n && !found; n = n->prev)
      if (n->symbol->CanTabTo(0, 0)) found = n;
  if (!found) return SymbolBase::ActivateByKey(host, node, backward, how);
  return found->symbol->ActivateByKey(host, found, backward, how);
}

LRESULT SymPageHolder::OnTabSetFocus(WPARAM old, LPARAM) {
  LRESULT result = Default();
  int tab = GetCurSel();
  if (tab < 0) return result;
  HWND form = GetFormWindow();
  SymPage* page = GetCurrentPage();
  if (IsWindow(form) && ::SendMessageA(form, WM_SYMBOL_TAB_FOCUS, 0, 0) && old && (!page || HWND(old) != page->m_hWnd))
    ::SetFocus(HWND(old));
  RECT r;
  if (GetItemRect(tab, &r)) ::InvalidateRect(m_hWnd, &r, FALSE);
  return result;
}

void SymPageHolder::OnSelChanging(NMHDR*, LRESULT* result) {
  HWND form = GetFormWindow();
  *result = IsWindow(form) ? ::SendMessageA(form, WM_SYMBOL_MAY_CHANGE_PAGE, 0, 0) : 0;
}

void SymPageHolder::OnSelChange(NMHDR*, LRESULT* result) {
  ActivateCurrentPage(TRUE, TRUE);
  *result = 0;
}

// Mouse

POINT SymPageHolder::ToParentList(LPARAM point) {
  POINT p{short(LOWORD(point)), short(HIWORD(point))};
  if (!m_pParent) return p;
  MapWindowPoints(m_hWnd, m_pParent->GetHostWindow(), &p, 1);
  POINT scroll = m_pParent->GetScrollPosition();
  return POINT{p.x + scroll.x, p.y + scroll.y};
}

LRESULT SymPageHolder::OnTabLButtonDown(WPARAM flags, LPARAM point) {
  if (!m_pParent) return Default();
  int mode = GetDesignMode();
  m_forwarding = TRUE;
  if (mode == 1) Default();
  POINT p = ToParentList(point);
  m_pParent->OnLButtonDownReflect(m_pParent->GetHostWindow(), UINT(flags), p.x, p.y);
  if (mode == 0) {
    HWND parentWindow = m_pParent->GetHostWindow();
    if (CanActivate(parentWindow)) {
      Activate(parentWindow, 0);
      Default();
    }
  }
  m_forwarding = FALSE;
  return 0;
}

LRESULT SymPageHolder::OnTabLButtonUp(WPARAM flags, LPARAM point) {
  m_forwarding = TRUE;
  Default();
  if (m_pParent) {
    POINT p = ToParentList(point);
    m_pParent->OnLButtonUpReflect(m_pParent->GetHostWindow(), UINT(flags), p.x, p.y);
  }
  m_forwarding = FALSE;
  return 0;
}

LRESULT SymPageHolder::OnTabLButtonDblClk(WPARAM flags, LPARAM point) {
  m_forwarding = TRUE;
  Default();
  if (GetDesignMode() == 1 && m_pParent) {
    POINT p = ToParentList(point);
    m_pParent->OnLButtonDblClkReflect(m_pParent->GetHostWindow(), UINT(flags), p.x, p.y);
  } else {
    SymbolList::OnLButtonDblClkReflect(m_hWnd, UINT(flags), short(LOWORD(point)), short(HIWORD(point)));
  }
  m_forwarding = FALSE;
  return 0;
}

LRESULT SymPageHolder::OnTabMouseMove(WPARAM flags, LPARAM point) {
  if (!m_pParent) return 0;
  POINT p = ToParentList(point);
  m_pParent->OnMouseMoveReflect(m_pParent->GetHostWindow(), UINT(flags), p.x, p.y);
  return 0;
}

LRESULT SymPageHolder::OnTabRButtonDown(WPARAM, LPARAM point) {
  m_forwarding = TRUE;
  OnRButtonDown(m_hWnd, short(LOWORD(point)), short(HIWORD(point)));
  m_forwarding = FALSE;
  return 0;
}

LRESULT SymPageHolder::OnTabSetCursor(WPARAM, LPARAM) { return GetDesignMode() == 1 ? TRUE : Default(); }

// Painting

LRESULT SymPageHolder::OnTabEraseBkgnd(WPARAM wp, LPARAM) {
  HDC dc = HDC(wp);
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  if (IsTransparent()) {
    RECT inRoot = GetRectInRoot();
    BitBlt(dc, -inRoot.left, -inRoot.top, m_bgRect.right, m_bgRect.bottom, m_bgDC->m_hDC, 0, 0, SRCCOPY);
  } else {
    HBRUSH brush = CreateSolidBrush(GetBackgroundColor());
    FillRect(dc, &client, brush);
    DeleteObject(brush);
  }
  for (SymbolNode* n = m_children.GetHeadNode(); n; n = n->next)
    if (SymbolList* list = n->symbol->AsSymbolList(); list && list->AsPage() && list->IsVisible(FALSE))
      ::InvalidateRect(list->GetWindow(), nullptr, TRUE);
  return TRUE;
}

void SymPageHolder::DrawItem(DRAWITEMSTRUCT* item) {
  SymPage* page = GetPageAt(int(item->itemID));
  if (!page) return;
  HDC dc = item->hDC;
  COLORREF back = page->GetBackgroundColor();
  SetBkColor(dc, back);
  int oldMode = GetBkMode(dc), oldRop = GetROP2(dc);
  if (IsTransparent()) {
    RECT inRoot = GetRectInRoot();
    const RECT& r = item->rcItem;
    BitBlt(dc, r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1, m_bgDC->m_hDC, r.left + inRoot.left,
           r.top + inRoot.top, SRCCOPY);
    SetBkMode(dc, TRANSPARENT);
    SetROP2(dc, R2_XORPEN);
  } else {
    HBRUSH brush = CreateSolidBrush(back);
    FillRect(dc, &item->rcItem, brush);
    DeleteObject(brush);
  }
  const ColorScheme* scheme = m_pSession->GetDrawScheme(GetWindowKind());
  COLORREF text = m_pSession->GetAccessibleMode() ? scheme->current[kColorText] : page->GetLabelColor();
  if (page->IsHiddenFlag() || (page->GetHideBits() & kHideShown)) {
    COLORREF gray = scheme->current[kColorGrayText], face = scheme->current[kColorButtonFace];
    text = gray != face ? gray : RGB(GetRValue(face) / 2, GetGValue(face) / 2, GetBValue(face) / 2);
  }
  SetTextColor(dc, text);
  HGDIOBJ oldFont = SelectObject(dc, page->GetPageFont());
  RECT r = item->rcItem;
  r.top += 3;
  DrawTextA(dc, page->GetNameBuffer(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, oldFont);
  SetBkMode(dc, oldMode);
  SetROP2(dc, oldRop);
}
