// The root list of a form window: the form's own state, the registry and
// active symbol, and the selection commands of the customize windows.
#include "symmain.h"

#include "afxscroll.h"

SymbolMainList::SymbolMainList(CScrollView* formWindow, SymbolSession* session, int windowKind,
                               const char* formName, HWND, int mode)
    : SymbolList(nullptr, session), m_mode(mode), m_windowKind(windowKind), m_formName(formName),
      m_pFormWindow(formWindow) {
  m_backBrush = CreateSolidBrush(m_backColor);
  m_labelBackBrush = CreateSolidBrush(m_labelBackColor);
  m_pMainList = this;
}

SymbolMainList::~SymbolMainList() {
  m_selection.RemoveAll(FALSE);
  m_registry.RemoveAll(FALSE);
  m_pActiveNode = nullptr;
  DeleteAllChildren();
  if (m_auxBrush) DeleteObject(m_auxBrush);
  DeleteObject(m_backBrush);
  DeleteObject(m_labelBackBrush);
}

HWND SymbolMainList::GetWindow() { return m_pFormWindow ? m_pFormWindow->m_hWnd : nullptr; }

HDC SymbolMainList::GetDC() {
  delete m_pClientDC;
  m_pClientDC = new CClientDC(GetWindow());
  if (m_pFormWindow) m_pFormWindow->OnPrepareDC(m_pClientDC);
  return m_pClientDC->m_hDC;
}

POINT SymbolMainList::GetScrollPosition() { return m_pFormWindow ? m_pFormWindow->GetScrollPosition() : POINT{}; }

void SymbolMainList::ShowFocusFrame(BOOL show) {
  m_focusFrame = show;
  SymbolBase* active = GetActiveSymbol();
  if (show || !active || (active->GetParent() && active->GetParent()->AsPageHolder())) return;
  if (HWND host = active->GetHostWindow()) {
    CClientDC dc(host);
    active->DrawFocusFrame(host, &dc, TRUE);
  }
}

COLORREF SymbolMainList::GetBackgroundColor() {
  return SymbolSession::IsHighContrast() || m_pSession->GetAccessibleMode() ? GetSysColor(COLOR_WINDOW) : m_backColor;
}

HBRUSH SymbolMainList::GetBackgroundBrush() {
  if (SymbolSession::IsHighContrast() || m_pSession->GetAccessibleMode()) return GetSystemWindowBrush();
  return m_backBrush ? m_backBrush : HBRUSH(GetStockObject(LTGRAY_BRUSH));
}

BOOL SymbolMainList::ActivateSymbol(HWND window, SymbolBase* symbol) {
  if (!symbol) {
    if (SymbolBase* active = GetActiveSymbol()) active->KillFocus(window);
    return TRUE;
  }
  if (symbol->CanActivate(window) && symbol->Activate(window, 0)) return symbol->SetFocus(window);
  return FALSE;
}

SymbolNode* SymbolMainList::GetNextSymbol(SymbolNode* node, SymbolBase** symbol) {
  SymbolNode* next = nullptr;
  if (!node) {
    next = m_registry.GetHeadNode();
  } else if (m_registry.FindNode(node->symbol) == node) {
    next = node->next;
  }
  if (symbol) *symbol = next ? next->symbol : nullptr;
  return next;
}

SymbolBase* SymbolMainList::HitTest(int x, int y, int& code, BOOL strict) {
  if (HWND window = GetWindow(); IsWindow(window)) {
    RECT client;
    ::GetClientRect(window, &client);
    POINT scroll = GetScrollPosition();
    client.right += scroll.x, client.bottom += scroll.y;
    SetBounds(client, FALSE);
  }
  return SymbolList::HitTest(x, y, code, strict);
}

void SymbolMainList::SetActiveSymbol(SymbolBase* symbol) {
  if (!symbol) {
    m_pActiveNode = nullptr;
    return;
  }
  SymbolNode* node = m_registry.FindNode(symbol);
  if (!node) return;
  m_pActiveNode = node;
  SendMessageA(symbol->GetFormWindow(), WM_SYMBOL_ACTIVATED, 0, 0);
}

HBRUSH SymbolMainList::CreateAuxBrush(COLORREF colour) {
  if (m_auxBrush) DeleteObject(m_auxBrush);
  m_auxBrush = CreateSolidBrush(colour);
  return m_auxBrush;
}

void SymbolMainList::SetBackgroundColor(COLORREF colour) {
  if (colour == m_backColor && m_backBrush) return;
  m_backColor = colour;
  if (m_backBrush) DeleteObject(m_backBrush);
  m_backBrush = CreateSolidBrush(colour);
}

void SymbolMainList::SetLabelBackColor(COLORREF colour) {
  if (colour == m_labelBackColor && m_labelBackBrush) return;
  m_labelBackColor = colour;
  if (m_labelBackBrush) DeleteObject(m_labelBackBrush);
  m_labelBackBrush = CreateSolidBrush(colour);
}

void SymbolMainList::HandOverAttachmentWindow(SymbolBase* leaving) {
  if (!m_attachmentWindow) return;
  for (SymbolNode* n = m_registry.GetHeadNode(); n; n = n->next) {
    if (n->symbol == leaving || n->symbol->GetKind() != 1) continue;
    m_pAttachmentOwner = n->symbol;
    n->symbol->SetHideBit(kHideOffPage, FALSE);
    return;
  }
  DestroyWindow(m_attachmentWindow);
  m_attachmentWindow = nullptr;
  m_pAttachmentOwner = nullptr;
}

// Selection commands

BOOL SymbolMainList::AnyMarkedHasWindow() {
  if (!GetDesignSelectionCount()) return FALSE;
  for (SymbolNode* n = m_selection.GetHeadNode(); n; n = n->next)
    if (n->symbol->GetWindow()) return TRUE;
  return FALSE;
}

SymbolBase* SymbolMainList::ForEachSelected(SelectionCallback callback, void* data, BOOL ascending) {
  ZOrderNdxList order;
  order.Rebuild(m_selection.GetHeadNode(), TRUE);
  for (int i = 0; i < order.GetCount(); ++i) {
    SymbolBase* s = order.GetAt(ascending ? i : order.GetCount() - 1 - i);
    if (!callback(s, data)) return s;
  }
  return nullptr;
}

void SymbolMainList::SelectAll() {
  SymbolBase* first = GetFirstMarked();
  SymbolList* list = first && first->GetParent() ? first->GetParent() : this;
  for (SymbolNode* n = m_selection.GetHeadNode(); n; n = n->next) {
    n->symbol->SetSoleSelection(FALSE);
    n->symbol->Select(nullptr, 0, 2, 0);
  }
  m_selection.RemoveAll(FALSE);
  BOOL primary = TRUE;
  for (SymbolNode* n = list->GetChildren().GetHeadNode(); n; n = n->next, primary = FALSE) {
    n->symbol->SetSoleSelection(FALSE);
    n->symbol->Select(nullptr, 1, primary ? 1 : 0, 0);
    m_selection.AddTail(n->symbol);
  }
  Paint(GetWindow(), nullptr, nullptr, FALSE, FALSE);
}

void SymbolMainList::AlignSelected(HWND window, int how) {
  if (m_selection.m_count < 2) return;
  SymbolBase* anchor = GetFirstMarked();
  SymbolList* anchorList = anchor->GetParent();
  BOOL vertical = how == 6 || how == 7;
  // Symbols on pages are compared in the frame of the form: each adds the
  // offset of the page holders around it.
  auto offset = [vertical](SymbolBase* s) {
    POINT p = s->GetPageHolderOffset();
    return vertical ? p.y : p.x;
  };
  BOOL anchorOnPage = anchorList && anchorList->AsPage() && anchorList->GetParent() &&
                      anchorList->GetParent()->AsPageHolder();
  int listOffset = anchorOnPage ? offset(anchor) : 0;
  const RECT& ab = anchor->GetBoundsRect();
  int anchorLeft = ab.left + (vertical ? 0 : listOffset), anchorTop = ab.top + (vertical ? listOffset : 0);
  for (SymbolNode* n = m_selection.GetHeadNode(); n; n = n->next) {
    SymbolBase* s = n->symbol;
    int own = s->GetParent() != anchorList ? offset(s) : listOffset;
    const RECT& b = s->GetBoundsRect();
    int left = b.left + (vertical ? 0 : own), top = b.top + (vertical ? own : 0);
    switch (how) {
      case 1: left = anchorLeft; break;
      case 2: left = anchorLeft + anchor->GetDataLeft() - s->GetDataLeft(); break;
      case 3: left = anchorLeft + anchor->Width() - s->Width(); break;
      case 4: left = anchorLeft + anchor->GetDataRight() - s->GetDataRight(); break;
      case 5: left = anchorLeft + anchor->Width() / 2 - s->Width() / 2; break;
      case 6: top = anchorTop; break;
      case 7: top = anchorTop + anchor->Height() - s->Height(); break;
      default: return;
    }
    (vertical ? top : left) -= own;
    if (!s->CanPlaceAt(0, left, top)) continue;
    s->SetPosition(nullptr, left, top, 0, TRUE);
  }
  if (window) ::InvalidateRect(window, nullptr, TRUE);
}

void SymbolMainList::ScaleLayout(HWND, HDC, int percentX, int percentY) {
  for (SymbolNode* n = m_children.GetHeadNode(); n; n = n->next) {
    SymbolBase* s = n->symbol;
    const RECT& b = s->GetBoundsRect();
    int left = percentX * b.left / 100, top = percentY * b.top / 100;
    if (s->ScalesSize())
      s->SetBoundsRect(nullptr, left, top, percentX * s->Width() / 100, percentY * s->Height() / 100, 0, TRUE);
    else
      s->SetPosition(nullptr, left, top, 0, TRUE);
  }
  Paint(GetWindow(), nullptr, nullptr, FALSE, FALSE);
  if (SymbolBase* first = GetFirstMarked()) {
    const RECT& b = first->GetBoundsRect();
    m_pSession->OnSelectionRect(b.left, b.top, first->Width(), first->Height());
  }
}

BOOL SymbolMainList::SetResizeCursor(int handles) {
  LPCSTR cursor;
  switch (handles) {
    case 1: case 4: cursor = IDC_SIZENS; break;
    case 2: case 8: cursor = IDC_SIZEWE; break;
    case 3: case 12: cursor = IDC_SIZENESW; break;
    case 6: case 9: cursor = IDC_SIZENWSE; break;
    case 16: {
      SymbolBase* first = GetFirstMarked();
      if (!first) return TRUE;
      cursor = first->GetLabelPosition() == 1 ? IDC_SIZEWE : IDC_SIZENS;
      break;
    }
    default: return FALSE;
  }
  SetCursor(LoadCursorA(nullptr, cursor));
  return TRUE;
}
