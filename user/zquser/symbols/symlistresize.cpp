// Design-mode resizing of the first marked symbol by one of its handles:
// edges and corners, and the divider between label and data area. The
// outline follows the pointer in XOR; it stops at the symbol's smallest
// size, flips to the other handle when dragged past the opposite edge, and
// with align to grid on it snaps to the grid while the symbol's own bounds
// snap only when the button is released.
#include <string.h>

#include <algorithm>

#include "afxwnd.h"
#include "symlist.h"
#include "symmain.h"

namespace {

// The areas of a symbol a resize changes: bounds, label, data, third, fourth.
struct Areas {
  RECT r[5];
};

Areas TakeAreas(const SymbolBase* symbol) {
  return Areas{{symbol->GetBoundsRect(), symbol->GetLabelRect(), symbol->GetDataRect(), symbol->GetThirdRect(),
                symbol->GetFourthRect()}};
}

void PutAreas(SymbolBase* symbol, const Areas& a) {
  const RECT& b = a.r[0];
  symbol->SetBoundsRect(nullptr, b.left, b.top, b.right - b.left, b.bottom - b.top, 0, 0);
  symbol->SetLabelRect(a.r[1]);
  symbol->SetDataRect(a.r[2]);
  symbol->SetThirdRect(a.r[3]);
  symbol->SetFourthRect(a.r[4]);
}

// Draws the outline as it was last put on the screen (which, while the
// outline snaps to the grid, is not where the symbol's bounds are).
void DrawLastOutline(SymbolBase* symbol, CDC* dc, SymbolList* list, SymbolSession* session) {
  Areas now = TakeAreas(symbol), drawn;
  memcpy(drawn.r, session->m_drawnAreas, sizeof drawn.r);
  BOOL moved = memcmp(&now, &drawn, sizeof now) != 0;
  if (moved) PutAreas(symbol, drawn);
  symbol->DrawDragFrame(dc, list);
  if (moved) PutAreas(symbol, now);
}

void DrawOutline(SymbolBase* symbol, CDC* dc, SymbolList* list, SymbolSession* session) {
  symbol->DrawDragFrame(dc, list);
  memcpy(session->m_drawnAreas, TakeAreas(symbol).r, sizeof session->m_drawnAreas);
}

int SwapBits(int flags, int a, int b) {
  int swapped = flags & ~(a | b);
  if (flags & a) swapped |= b;
  if (flags & b) swapped |= a;
  return swapped;
}

void TellSelectionRect(SymbolSession* session, SymbolBase* symbol) {
  const RECT& b = symbol->GetBoundsRect();
  session->OnSelectionRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
}

}  // namespace

void SymbolList::BeginResize(HWND host, int x, int y) {
  SymbolSession* s = m_pSession;
  SymbolMainList* root = m_pMainList;
  s->m_pDragSource = s->m_pDragTarget = this;
  const int handles = root->GetResizeHandles();
  SymbolNode* head = root->GetSelection()->GetHeadNode();
  if (!(handles & (kEdgeTop | kEdgeRight | kEdgeBottom | kEdgeLeft | kEdgeSplit)) || !head) return;
  RECT client;
  HWND frame = ::GetParent(host);
  ::GetClientRect(frame ? frame : host, &client);
  s->m_dragClientWidth = client.right, s->m_dragClientHeight = client.bottom;
  m_scrollOrigin = GetScrollPosition();
  SymbolList* rootList = root;
  rootList->m_scrollOrigin = root->GetScrollPosition();
  const POINT sc = m_scrollOrigin;
  SymbolBase* symbol = head->symbol;
  const RECT& b = symbol->GetBoundsRect();
  s->m_outline = b;
  head->data1 = x + sc.x - b.left, head->data2 = y + sc.y - b.top;
  s->m_lastPoint = POINT{x, y};
  InflateRect(&s->m_outline, 11, 11);
  OffsetRect(&s->m_outline, -sc.x, -sc.y);
  const SymbolOptions& o = s->GetOptions();
  if (o.alignOn) InflateRect(&s->m_outline, o.gridWidth, o.gridHeight);
  CClientDC dc(host);
  RECT area{b.left - sc.x - 9, b.top - sc.y - 9, b.right - sc.x + 11, b.bottom - sc.y + 11};
  EraseForDrag(host, dc.m_hDC, area);
  DrawOutline(symbol, &dc, this, s);
  TellSelectionRect(s, symbol);
  root->SetResizeCursor(handles);
}

void SymbolList::DragResize(HWND, int x, int y, BOOL final) {
  SymbolSession* s = m_pSession;
  SymbolMainList* root = m_pMainList;
  SymbolNode* head = root->GetSelection()->GetHeadNode();
  if (!head) return;
  SymbolBase* symbol = head->symbol;
  CClientDC dc(GetHostWindow());
  DrawLastOutline(symbol, &dc, this, s);
  int flags = root->GetResizeHandles();
  const RECT old = symbol->GetBoundsRect();
  const POINT last = s->m_lastPoint;
  int dl = 0, dt = 0, dw = 0, dh = 0;
  if (flags & kEdgeLeft) dl = x - last.x, dw = last.x - x;
  if (flags & kEdgeTop) dt = y - last.y, dh = last.y - y;
  if (flags & kEdgeRight) dw = x - last.x;
  if (flags & kEdgeBottom) dh = y - last.y;
  if (flags & kEdgeSplit) {
    RECT label = symbol->GetLabelRect(), data = symbol->GetDataRect();
    if (symbol->GetLabelPosition() == 1) {
      label.right = std::max<LONG>(label.right + x - last.x, label.left + symbol->GetMinLabelWidth());
      const int minData = symbol->GetMinDataWidth();
      data.left = data.right - (label.right + 1) < minData ? data.right - minData : label.right + 1;
      label.right = std::min<LONG>(label.right, data.left - 1);
      symbol->SetLabelRect(label);
      symbol->SetDataRect(data);
      s->m_lastPoint = POINT{old.left + label.right, y};
      DrawOutline(symbol, &dc, this, s);
      return;
    }
    // A label above the data: the divider moves the bottom edge.
    dh = y - last.y;
    const int minLabel = symbol->GetMinLabelHeight(), height = label.bottom - label.top;
    if (dh < 0 && height + dh < minLabel) {
      dh = minLabel - height;
      y = old.top + label.bottom + dh;
    }
  }
  const int width = old.right - old.left, height = old.bottom - old.top;
  const int minWidth = symbol->GetMinWidth(), minHeight = symbol->GetMinHeight();
  if (minWidth > 0 && width + dw < minWidth) {
    dw = minWidth - width;
    if (flags & kEdgeLeft) dl = -dw, x = old.left - dw;
    else if (flags & kEdgeRight) x = old.right + dw;
  }
  if (minHeight > 0 && height + dh < minHeight) {
    dh = minHeight - height;
    if (flags & kEdgeTop) dt = -dh, y = old.top - dh;
    else if (flags & kEdgeBottom) y = old.bottom + dh;
  }
  RECT r{old.left + dl, old.top + dt, old.left + dl + width + dw, old.top + dt + height + dh};
  if (r.right < r.left) flags = SwapBits(flags, kEdgeRight, kEdgeLeft), std::swap(r.left, r.right);
  if (r.bottom < r.top) flags = SwapBits(flags, kEdgeTop, kEdgeBottom), std::swap(r.top, r.bottom);
  const SymbolOptions& o = s->GetOptions();
  const int edge = o.alignOn ? o.alignEdge : 0;
  if (!symbol->CanPlace(edge, r.left, r.top, r.right - r.left, r.bottom - r.top)) {
    DrawOutline(symbol, &dc, this, s);
    return;
  }
  // The handle flips only with a step that is taken: a refused one leaves
  // the symbol, and so the handle under the pointer, as it was.
  root->SetResizeHandles(flags);
  RECT& outline = s->m_outline;
  outline = RECT{outline.left + dl, outline.top + dt, outline.right + dl + dw, outline.bottom + dt + dh};
  if (outline.right < outline.left) std::swap(outline.left, outline.right);
  if (outline.bottom < outline.top) std::swap(outline.top, outline.bottom);
  s->m_lastPoint = POINT{x, y};
  symbol->SetBoundsRect(nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, 0, 0);
  const Areas unsnapped = TakeAreas(symbol);
  if (o.alignOn) symbol->SnapSizeToGrid(o.alignEdge, flags);
  if (HWND form = symbol->GetFormWindow(); IsWindow(form)) {
    RECT copy = symbol->GetBoundsRect();
    SendMessageA(form, WM_SYMBOL_SELECTION_RECT, WPARAM(symbol->GetKind()), LPARAM(&copy));
  }
  DrawOutline(symbol, &dc, this, s);
  root->SetResizeCursor(flags);
  TellSelectionRect(s, symbol);
  if (o.alignOn && !final) PutAreas(symbol, unsnapped);
}
