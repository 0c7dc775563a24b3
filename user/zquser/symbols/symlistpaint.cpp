// Painting of a symbol list: straight into the target DC, or into an
// off-screen bitmap of the client area copied in one blit when no visible
// child has a window of its own; the children in z-order with their design
// marks, and the design grid.
#include "afxwnd.h"
#include "symlist.h"
#include "symmain.h"

namespace {

const COLORREF kGridColor = RGB(160, 160, 164);

// The first grid line strictly after `from` (at `from` when it is negative).
int FirstGridLine(int from, int step) { return from < 0 ? from : (from / step + 1) * step; }

}  // namespace

void SymbolList::PaintDC(HDC dc) {
  HWND host = GetWindow();
  if (!host) return;
  RECT update;
  if (GetClipBox(dc, &update) == NULLREGION || IsRectEmpty(&update)) ::GetClientRect(host, &update);
  ResetZOrderCursor();
  Paint(host, dc, &update, FALSE, TRUE);
}

void SymbolList::Paint(HWND host, HDC dc, const RECT* update, BOOL erase, BOOL direct) {
  if (!IsVisible(FALSE)) return;
  BOOL own = dc == nullptr;
  if (own) dc = GetDC();
  if (!dc) return;
  if (!direct)
    for (SymbolNode* n = m_children.GetHeadNode(); n; n = n->next)
      if (n->symbol->IsVisible(FALSE) && n->symbol->GetWindow()) direct = TRUE;
  BOOL rendering = IsRenderingToDC();
  m_scrollOrigin = rendering ? POINT{0, 0} : GetScrollPosition();
  if (own && direct) SetViewportOrgEx(dc, -m_scrollOrigin.x, -m_scrollOrigin.y, nullptr);
  RECT area;
  if (update) {
    area = *update;
  } else {
    ::GetClientRect(host, &area);
    OffsetRect(&area, m_scrollOrigin.x, m_scrollOrigin.y);
    ResetZOrderCursor();
  }
  HRGN saved = CreateRectRgn(0, 0, 0, 0);
  BOOL hadClip = GetClipRgn(dc, saved) == 1;
  HWND window = GetWindow() ? GetWindow() : host;
  const SymbolOptions& options = m_pSession->GetOptions();
  int gw = options.gridWidth > 0 ? options.gridWidth : 1, gh = options.gridHeight > 0 ? options.gridHeight : 1;
  HDC target = dc;
  HDC mem = nullptr;
  HBITMAP bitmap = nullptr, oldBitmap = nullptr;
  HGDIOBJ oldBrush = nullptr;
  RECT grid;
  if (direct) {
    if (rendering) {
      if (!m_pParent) SelectClipRgn(dc, nullptr);
    } else {
      RECT clip = area;
      OffsetRect(&clip, -m_scrollOrigin.x, -m_scrollOrigin.y);
      // Within the clipping the DC came with: a control that asks for its
      // parent's background clips the DC to the part it needs.
      HRGN rgn = CreateRectRgnIndirect(&clip);
      ExtSelectClipRgn(dc, rgn, hadClip ? RGN_AND : RGN_COPY);
      DeleteObject(rgn);
    }
    if ((rendering && !m_pParent) || (!rendering && (erase || (!m_pParent && GetDesignMode() == 1))))
      SendMessageA(window, WM_ERASEBKGND, WPARAM(dc), 0);
    oldBrush = SelectObject(dc, GetBackgroundBrush());
    ::GetClientRect(host, &grid);
    OffsetRect(&grid, m_scrollOrigin.x, m_scrollOrigin.y);
    if (m_scrollOrigin.y) InflateRect(&grid, 0, gh);
    if (m_scrollOrigin.x) InflateRect(&grid, gw, 0);
  } else {
    int cx = area.right - area.left, cy = area.bottom - area.top;
    mem = CreateCompatibleDC(dc);
    bitmap = CreateCompatibleBitmap(dc, cx, cy);
    oldBitmap = HBITMAP(SelectObject(mem, bitmap));
    SetViewportOrgEx(mem, -m_scrollOrigin.x, -m_scrollOrigin.y, nullptr);
    oldBrush = SelectObject(mem, GetBackgroundBrush());
    SendMessageA(window, WM_ERASEBKGND, WPARAM(mem), 0);
    grid = RECT{m_scrollOrigin.x, m_scrollOrigin.y, m_scrollOrigin.x + cx, m_scrollOrigin.y + cy};
    target = mem;
  }
  AlignPageGrid(grid);
  if (!AsPageHolder()) DrawGrid(target, &grid);
  DrawChildren(&area, target);
  SelectObject(target, oldBrush);
  if (mem) {
    SetViewportOrgEx(mem, 0, 0, nullptr);
    BITMAP bm;
    GetObject(bitmap, sizeof bm, &bm);
    StretchBlt(dc, m_scrollOrigin.x, m_scrollOrigin.y, bm.bmWidth, bm.bmHeight, mem, 0, 0, bm.bmWidth, bm.bmHeight,
               SRCCOPY);
    SelectObject(mem, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(mem);
  }
  if (!rendering) SelectClipRgn(dc, hadClip ? saved : nullptr);
  DeleteObject(saved);
  if (own) SetViewportOrgEx(dc, 0, 0, nullptr);
}

void SymbolList::AlignPageGrid(RECT& grid) {
  SymbolList* holder = m_pParent;
  if (!AsPage() || !holder || !holder->AsPageHolder()) return;
  const SymbolOptions& options = m_pSession->GetOptions();
  int gw = options.gridWidth > 0 ? options.gridWidth : 1, gh = options.gridHeight > 0 ? options.gridHeight : 1;
  grid.top = gh - m_bounds.top - holder->GetBoundsRect().top;
  grid.left = gw - m_bounds.left - holder->GetBoundsRect().left;
}

void SymbolList::DrawChildren(const RECT* update, HDC dc) {
  m_zorder.Rebuild(m_children.GetHeadNode(), FALSE);
  HWND host = GetHostWindow();
  CDC cdc(dc);
  // Most labels use the list's label font: selected once here, the labels
  // need not select and restore it each (see DrawLabelText).
  HGDIOBJ oldFont = SelectObject(dc, GetLabelFont());
  RECT overlap;
  while (SymbolBase* child = m_zorder.Next()) {
    if (!child->IsVisible(FALSE) || !IntersectRect(&overlap, update, &child->GetBoundsRect())) continue;
    child->Draw(&cdc);
    if (child->HasTabStopMark()) child->DrawTabStopMark(host, &cdc);
    if (child->HasGroupMark()) child->DrawGroupMark(host, &cdc);
  }
  SelectObject(dc, oldFont);
}

void SymbolList::DrawGrid(HDC dc, const RECT* area) {
  const SymbolOptions& options = m_pSession->GetOptions();
  if (!options.showGrid || GetDesignMode() != 1 || options.gridWidth <= 0 || options.gridHeight <= 0) return;
  HPEN pen = CreatePen(PS_SOLID, 1, kGridColor);
  HGDIOBJ old = SelectObject(dc, pen);
  for (int y = FirstGridLine(area->top, options.gridHeight); y < area->bottom; y += options.gridHeight) {
    MoveToEx(dc, area->left, y, nullptr);
    LineTo(dc, area->right, y);
  }
  for (int x = FirstGridLine(area->left, options.gridWidth); x < area->right; x += options.gridWidth) {
    MoveToEx(dc, x, area->top, nullptr);
    LineTo(dc, x, area->bottom);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}

void SymbolList::Draw(CDC* dc) {
  if (!IsVisible(FALSE)) return;
  // A list with a window of its own paints itself; while the host prints
  // its client for a child's background, painting it here would erase what
  // that window has drawn so far (the tab strip's other tabs).
  if (GetWindow() && IsFormPrintingClient()) return;
  SymbolBase::Draw(dc);
  HWND host = GetHostWindow();
  if (IsRenderingToDC()) {
    Paint(host, dc->m_hDC, nullptr, TRUE, TRUE);
  } else if (GetDesignMode() == 1 || !m_pMainList || !GetWindow()) {
    Paint(host, GetDC(), nullptr, TRUE, TRUE);
  } else {
    HWND own = GetWindow(), root = m_pMainList->GetWindow();
    RECT r;
    ::GetClientRect(own, &r);
    MapWindowPoints(own, root, reinterpret_cast<POINT*>(&r), 2);
    if (!IntersectRect(&r, &r, &m_pMainList->m_visibleRect)) return;
    MapWindowPoints(root, own, reinterpret_cast<POINT*>(&r), 2);
    if (r.right - r.left < 1 || r.bottom - r.top < 1) return;
    ResetZOrderCursor();
    Paint(host, GetDC(), &r, FALSE, TRUE);
  }
}
