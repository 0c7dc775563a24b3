// Design-mode moves of a symbol list: the cursor over the selection, the
// start of a drag once the pointer has left the press point, the group move
// with its XOR outlines (into and out of pages as well), and the end of a
// drag that re-parents the moved symbols and tells the form window. Resizes
// are in symlistresize.cpp; the selection itself in symlistselect.cpp.
#include <stdlib.h>

#include <algorithm>

#include "afxwnd.h"
#include "symlist.h"
#include "symmain.h"

namespace {

HCURSOR MoveCursor(SymbolSession* session) {
  if (!session->m_moveCursor) session->m_moveCursor = LoadCursorA(session->GetInstanceHandle(), "MoveCursor");
  return session->m_moveCursor ? session->m_moveCursor : LoadCursor(nullptr, IDC_ARROW);
}

int AlignEdgeInUse(const SymbolOptions& options) { return options.alignOn ? options.alignEdge : 0; }

// The outline of a drag covers the marks around the symbols, and a grid
// cell more while the symbols snap to it.
void InflateOutline(SymbolSession* session, POINT scroll) {
  const SymbolOptions& o = session->GetOptions();
  InflateRect(&session->m_outline, 11, 11);
  OffsetRect(&session->m_outline, -scroll.x, -scroll.y);
  if (o.alignOn) InflateRect(&session->m_outline, o.gridWidth, o.gridHeight);
}

void ReportBounds(SymbolBase* symbol) {
  HWND form = symbol->GetFormWindow();
  if (!IsWindow(form)) return;
  RECT copy = symbol->GetBoundsRect();
  SendMessageA(form, WM_SYMBOL_SELECTION_RECT, WPARAM(symbol->GetKind()), LPARAM(&copy));
}

void TellSelectionRect(SymbolSession* session, SymbolBase* symbol) {
  const RECT& b = symbol->GetBoundsRect();
  session->OnSelectionRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
}

}  // namespace

BOOL SymbolList::DesignMouseMove(HWND host, UINT flags, int x, int y, SymbolBase* hit) {
  SymbolSession* s = m_pSession;
  SymbolMainList* root = m_pMainList;
  if (s->m_bRubberBand) {
    TrackRubberBand(x, y);
    return FALSE;
  }
  if (!root->GetSelection()->m_count) {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return FALSE;
  }
  BOOL marked = hit && hit->IsMarked();
  if (!(flags & MK_LBUTTON)) {
    int edges = 0;
    POINT p = hit ? PointInParentOf(hit, x, y) : POINT{};
    if (marked && hit->GetHandleMask() && root->IsSingleSelection() && hit->HitTestHandles(p.x, p.y, edges))
      root->SetResizeCursor(edges);
    else
      SetCursor(marked ? MoveCursor(s) : LoadCursor(nullptr, IDC_ARROW));
    return FALSE;
  }
  int handles = root->GetResizeHandles();
  if (!marked || !hit->CanMove()) return FALSE;
  if (!s->m_bDragging) {
    POINT press = s->m_pressPoint;
    if (!handles && abs(x - press.x) < 2 && abs(y - press.y) < 2) {
      ReleaseCapture();
      return FALSE;
    }
    SetCapture(host);
    s->m_bDragging = TRUE;
    if (handles) {
      root->SetResizeCursor(handles);
      BeginResize(host, press.x, press.y);
    } else {
      BeginMove(host, press.x, press.y);
    }
  }
  if (handles)
    DragResize(host, x, y, FALSE);
  else
    DragMove(host, x, y);
  return TRUE;
}

void SymbolList::EraseForDrag(HWND host, HDC dc, const RECT& area) {
  int saved = SaveDC(dc);
  IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  SendMessageA(host, WM_ERASEBKGND, WPARAM(dc), 0);
  SetViewportOrgEx(dc, -m_scrollOrigin.x, -m_scrollOrigin.y, nullptr);
  RECT grid;
  ::GetClientRect(host, &grid);
  OffsetRect(&grid, m_scrollOrigin.x, m_scrollOrigin.y);
  AlignPageGrid(grid);
  DrawGrid(dc, &grid);
  RestoreDC(dc, saved);
}

void SymbolList::BeginMove(HWND host, int x, int y) {
  SymbolSession* s = m_pSession;
  SymbolNodeList* selection = m_pMainList->GetSelection();
  SymbolNode* head = selection->GetHeadNode();
  if (!head) return;
  RECT client;
  ::GetClientRect(host, &client);
  s->m_dragClientWidth = client.right, s->m_dragClientHeight = client.bottom;
  m_scrollOrigin = GetScrollPosition();
  SymbolList* root = m_pMainList;
  root->m_scrollOrigin = root->GetScrollPosition();
  const POINT sc = m_scrollOrigin;
  const RECT first = head->symbol->GetBoundsRect();
  for (SymbolNode* n = head; n; n = n->next) {
    n->symbol->SetHideBit(kHideDragging, TRUE);
    const RECT& b = n->symbol->GetBoundsRect();
    if (n == head) {
      n->data1 = x + sc.x - b.left, n->data2 = y + sc.y - b.top;
      s->m_outline = b;
    } else {
      n->data1 = first.left + sc.x - b.left, n->data2 = first.top + sc.y - b.top;
      UnionRect(&s->m_outline, &s->m_outline, &b);
    }
  }
  ::UpdateWindow(host);
  s->m_pDragSource = s->m_pDragTarget = this;
  s->m_lastPoint = POINT{x, y};
  InflateOutline(s, sc);
  CClientDC dc(host);
  POINT placed{};
  for (SymbolNode* n = head; n; n = n->next) {
    SymbolBase* symbol = n->symbol;
    if (n == head) {
      symbol->SetPosition(nullptr, x - n->data1 + sc.x, y - n->data2 + sc.y, 0, 0);
      placed = POINT{symbol->GetBoundsRect().left, symbol->GetBoundsRect().top};
    } else {
      symbol->SetPosition(nullptr, placed.x - n->data1 + sc.x, placed.y - n->data2 + sc.y, 0, 0);
    }
    RECT area = symbol->GetBoundsRect();
    OffsetRect(&area, -sc.x, -sc.y);
    if (n == head)
      InflateRect(&area, 11, 11);
    else
      area = RECT{area.left - 9, area.top - 9, area.right + 11, area.bottom + 9};
    EraseForDrag(host, dc.m_hDC, area);
    symbol->DrawDragFrame(&dc, this);
  }
  TellSelectionRect(s, head->symbol);
  SetCursor(MoveCursor(s));
}

SymbolList* SymbolList::FindDropTarget(HWND host, int x, int y) {
  // Every comparison is in the root's logical coordinates: a nested list's
  // point gains the root's scroll origin before it goes to the screen.
  POINT p{x, y};
  if (m_pMainList != this) {
    POINT rs = m_pMainList->GetScrollPosition();
    p.x += rs.x, p.y += rs.y;
  }
  ::ClientToScreen(host, &p);
  SymbolBase* found = m_pMainList->FindListAtScreenPoint(p);
  SymbolList* list = found ? found->AsSymbolList() : nullptr;
  return list ? list : m_pMainList;
}

SymbolBase* SymbolList::FindListAtScreenPoint(POINT screen) {
  HWND rootWindow = m_pMainList ? m_pMainList->GetWindow() : nullptr;
  if (!rootWindow) return nullptr;
  POINT p = screen;
  ::ScreenToClient(rootWindow, &p);
  POINT rs = m_pMainList->GetScrollPosition();
  for (SymbolNode* n = m_children.GetHeadNode(); n; n = n->next) {
    SymbolList* list = n->symbol->AsSymbolList();
    HWND window = list && list->IsVisible(FALSE) ? list->GetWindow() : nullptr;
    if (!window) continue;
    RECT r;
    ::GetClientRect(window, &r);
    MapWindowPoints(window, rootWindow, reinterpret_cast<POINT*>(&r), 2);
    OffsetRect(&r, rs.x, rs.y);
    if (!PtInRect(&r, p)) continue;
    if (SymbolBase* deeper = list->FindListAtScreenPoint(screen)) return deeper;
    return list->AcceptsDroppedSymbols() ? list : list->GetParent();
  }
  return nullptr;
}

void SymbolList::DragMove(HWND host, int x, int y) {
  SymbolSession* s = m_pSession;
  SymbolNode* head = m_pMainList->GetSelection()->GetHeadNode();
  if (!head) return;
  SymbolList* target = FindDropTarget(host, x, y);
  const BOOL across = target != this;
  POINT d{};
  if (across) {
    target->m_scrollOrigin = target->GetScrollPosition();
    POINT source{0, 0}, there{0, 0};
    ::ClientToScreen(host, &source);
    ::ClientToScreen(target->GetHostWindow(), &there);
    d = POINT{source.x - there.x, source.y - there.y};
  }
  const POINT ts = target->m_scrollOrigin;
  const SymbolOptions& options = s->GetOptions();
  // A move across lists tries the first symbol only: the others follow it.
  for (SymbolNode* n = head; n; n = across ? nullptr : n->next) {
    int ox = n == head ? n->data1 : n->data1 - ts.x + head->data1;
    int oy = n == head ? n->data2 : n->data2 - ts.y + head->data2;
    int left = std::max<int>(0, x + d.x - ox), top = std::max<int>(0, y + d.y - oy);
    if (!n->symbol->CanPlaceAt(AlignEdgeInUse(options), left + ts.x, top + ts.y)) return;
  }
  OffsetRect(&s->m_outline, x - s->m_lastPoint.x, y - s->m_lastPoint.y);
  SymbolList* previous = s->m_pDragTarget ? s->m_pDragTarget->AsSymbolList() : this;
  s->m_pDragTarget = target;
  s->m_lastPoint = POINT{x, y};
  CClientDC before(previous->GetHostWindow()), after(target->GetHostWindow());
  POINT ref{};
  for (SymbolNode* n = head; n; n = n->next) {
    SymbolBase* symbol = n->symbol;
    symbol->DrawDragFrame(&before, previous);
    if (n == head) {
      symbol->SetPosition(nullptr, x - n->data1 + d.x + ts.x, y - n->data2 + d.y + ts.y, 0, 0);
      symbol->SnapToGrid(options.alignEdge);
      ref = POINT{symbol->GetBoundsRect().left, symbol->GetBoundsRect().top};
      if (across) ref = POINT{ref.x - d.x - ts.x + m_scrollOrigin.x, ref.y - d.y - ts.y + m_scrollOrigin.y};
      ReportBounds(symbol);
    } else {
      symbol->SetPosition(nullptr, ref.x - n->data1 + d.x + ts.x, ref.y - n->data2 + d.y + ts.y, 0, 0);
    }
    symbol->DrawDragFrame(&after, target);
  }
  TellSelectionRect(s, head->symbol);
}

void SymbolList::EndDrag(HWND host, int x, int y) {
  SymbolSession* s = m_pSession;
  SymbolMainList* root = m_pMainList;
  s->m_bDragging = FALSE;
  if (root->GetResizeHandles()) {
    DragResize(host, x, y, TRUE);
    root->SetResizeHandles(0);
  } else {
    DragMove(host, x, y);
  }
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  SymbolNodeList* selection = root->GetSelection();
  SymbolList* target = s->m_pDragTarget ? s->m_pDragTarget->AsSymbolList() : nullptr;
  if (target && target != this) {
    for (SymbolNode* n = selection->GetHeadNode(); n; n = n->next) {
      RECT bounds = n->symbol->GetBoundsRect();
      target->AddChild(n->symbol);
      n->symbol->SetBounds(bounds, TRUE);
    }
    target->ApplyZOrder(FALSE);
    target->Paint(target->GetHostWindow(), nullptr, nullptr, TRUE, FALSE);
  }
  for (SymbolNode* n = selection->GetHeadNode(); n; n = n->next) n->symbol->SetHideBit(kHideDragging, FALSE);
  Repaint(TRUE);
  int reported = 0;
  for (SymbolNode* n = selection->GetHeadNode(); n; n = n->next) {
    HWND form = n->symbol->GetFormWindow();
    if (!IsWindow(form)) continue;
    SendMessageA(form, WM_SYMBOL_BOUNDS_CHANGED, WPARAM(n->symbol->GetKind()), LPARAM(n->symbol));
    ++reported;
  }
  if (reported > 1) SendMessageA(root->GetFormWindow(), WM_SYMBOL_MULTI_MOVED, 0, 0);
}
