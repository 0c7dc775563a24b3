// SymbolBase: handles and their hit tests, hit testing, measurement, and the
// design-mode geometry (bounds within the form, grid alignment, zoom).
#include <math.h>

#include <algorithm>

#include "symbase.h"
#include "symfonts.h"
#include "symlist.h"

namespace {

BOOL InRect(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

int FloorMod(int v, int m) { return m > 0 ? ((v % m) + m) % m : 0; }

}  // namespace

RECT SymbolBase::GetHandleRect(int bit) const {
  int L = m_bounds.left, T = m_bounds.top, W = Width(), H = Height();
  int cx = L + (W + 1) / 2 - 4, cy = T + H / 2 - 4;
  POINT p{};
  switch (bit) {
    case kHandleTopLeft: p = {L - 9, T - 9}; break;
    case kHandleTop: p = {cx, T - 9}; break;
    case kHandleTopRight: p = {L + W + 1, T - 9}; break;
    case kHandleLeft: p = {L - 9, cy}; break;
    case kHandleRight: p = {L + W + 1, cy}; break;
    case kHandleBottomLeft: p = {L - 9, T + H + 1}; break;
    case kHandleBottom: p = {cx, T + H + 1}; break;
    case kHandleBottomRight: p = {L + W + 1, T + H + 1}; break;
    case kHandleSplit:
      if (m_labelLeft == 1)
        p = {L + m_labelRect.right - 4, T + m_labelRect.top + (m_labelRect.bottom - m_labelRect.top) / 2 - 4};
      else
        p = {L + m_labelRect.left + (m_labelRect.right - m_labelRect.left) / 2 - 4, T + m_labelRect.bottom - 4};
      break;
    default: return RECT{};
  }
  return RECT{p.x, p.y, p.x + 9, p.y + 9};
}

BOOL SymbolBase::HitTopLeftHandle(int x, int y) const { return InRect(GetHandleRect(kHandleTopLeft), x, y); }
BOOL SymbolBase::HitTopHandle(int x, int y) const { return InRect(GetHandleRect(kHandleTop), x, y); }
BOOL SymbolBase::HitTopRightHandle(int x, int y) const { return InRect(GetHandleRect(kHandleTopRight), x, y); }
BOOL SymbolBase::HitLeftHandle(int x, int y) const { return InRect(GetHandleRect(kHandleLeft), x, y); }
BOOL SymbolBase::HitRightHandle(int x, int y) const { return InRect(GetHandleRect(kHandleRight), x, y); }
BOOL SymbolBase::HitBottomLeftHandle(int x, int y) const { return InRect(GetHandleRect(kHandleBottomLeft), x, y); }
BOOL SymbolBase::HitBottomHandle(int x, int y) const { return InRect(GetHandleRect(kHandleBottom), x, y); }
BOOL SymbolBase::HitBottomRightHandle(int x, int y) const {
  return InRect(GetHandleRect(kHandleBottomRight), x, y);
}
BOOL SymbolBase::HitLabelHandle(int x, int y) const { return InRect(GetHandleRect(kHandleSplit), x, y); }

BOOL SymbolBase::HitTestHandles(int x, int y, int& edges) const {
  static const struct {
    int bit;
    BOOL (SymbolBase::*hit)(int, int) const;
    int edges;
  } kOrder[] = {
      {kHandleTopLeft, &SymbolBase::HitTopLeftHandle, kEdgeTop | kEdgeLeft},
      {kHandleTop, &SymbolBase::HitTopHandle, kEdgeTop},
      {kHandleTopRight, &SymbolBase::HitTopRightHandle, kEdgeTop | kEdgeRight},
      {kHandleRight, &SymbolBase::HitRightHandle, kEdgeRight},
      {kHandleLeft, &SymbolBase::HitLeftHandle, kEdgeLeft},
      {kHandleBottomLeft, &SymbolBase::HitBottomLeftHandle, kEdgeBottom | kEdgeLeft},
      {kHandleBottom, &SymbolBase::HitBottomHandle, kEdgeBottom},
      {kHandleBottomRight, &SymbolBase::HitBottomRightHandle, kEdgeBottom | kEdgeRight},
      {kHandleSplit, &SymbolBase::HitLabelHandle, kEdgeSplit},
  };
  edges = 0;
  for (const auto& h : kOrder)
    if ((m_handleMask & h.bit) && (this->*h.hit)(x, y)) {
      edges = h.edges;
      return TRUE;
    }
  return FALSE;
}

BOOL SymbolBase::PtInSymbol(int x, int y) { return InRect(m_bounds, x, y); }

BOOL SymbolBase::PtInBorderZone(int x, int y) { return InRect(GrownRect(m_bounds, 8, 8), x, y); }

SymbolBase* SymbolBase::HitTest(int x, int y, int& code, BOOL strict) {
  x += m_bounds.left, y += m_bounds.top;
  if (!IsVisible(FALSE)) return nullptr;
  int mode = GetDesignMode();
  if (mode) {
    if (PtInSymbol(x, y)) return code = 1, this;
    if (mode == 1 && PtInBorderZone(x, y)) return code = 2, this;
    return nullptr;
  }
  code = 1;
  BOOL in = strict ? InRect(m_bounds, x, y) : PtInSymbol(x, y);
  return in ? this : nullptr;
}

BOOL SymbolBase::HitTestData(int x, int y) {
  return m_accessMode != 0 && !m_hidden && IsVisible(FALSE) && PtInSymbol(x, y);
}

RECT SymbolBase::GetDataRectInParent() const {
  RECT r = m_dataRect;
  OffsetRect(&r, m_bounds.left, m_bounds.top);
  return r;
}

RECT SymbolBase::GetThirdRectInParent() const {
  RECT r = m_thirdRect;
  OffsetRect(&r, m_bounds.left, m_bounds.top);
  return r;
}

RECT SymbolBase::GetFourthRectInParent() const {
  RECT r = m_fourthRect;
  OffsetRect(&r, m_bounds.left, m_bounds.top);
  return r;
}

int SymbolBase::GetMinDataHeight() {
  if (GetWindow()) return 0;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetFontTable()->GetFont(1));
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  DeleteDC(dc);
  return tm.tmHeight + 4 * GetSystemMetrics(SM_CYEDGE);
}

int SymbolBase::GetMinWidth() {
  if (GetWindow() && GetDesignMode()) return 0;
  if (m_labelLeft == 1) return GetMinLabelWidth() + GetMinDataWidth() + 5;
  return std::max(GetMinLabelWidth(), GetMinDataWidth());
}

int SymbolBase::GetMinHeight() {
  if (GetWindow() && GetDesignMode()) return 0;
  if (m_labelLeft == 1)
    return std::max(m_labelRect.bottom - m_labelRect.top, m_dataRect.bottom - m_dataRect.top);
  return (m_dataRect.bottom - m_dataRect.top) + GetMinLabelHeight();
}

void SymbolBase::FitLabelWidth() {
  int need = GetMinLabelWidth(), have = m_labelRect.right - m_labelRect.left;
  if (need <= 0 || need <= have) return;
  int d = need - have;
  m_labelRect.right += d;
  if (m_labelLeft == 1) {
    m_bounds.right += d;
    OffsetRect(&m_dataRect, d, 0);
    if (!IsRectEmpty(&m_thirdRect)) OffsetRect(&m_thirdRect, d, 0);
    if (!IsRectEmpty(&m_fourthRect)) OffsetRect(&m_fourthRect, d, 0);
  } else if (Width() < m_labelRect.left + need) {
    m_bounds.right = m_bounds.left + m_labelRect.left + need;
  }
}

void SymbolBase::FitDataWidth() {
  int need = GetMinDataWidth(), have = m_dataRect.right - m_dataRect.left;
  if (need <= 0 || need <= have) return;
  int d = need - have;
  m_dataRect.right += d;
  if (m_labelLeft != 1 && Width() >= m_dataRect.right) return;
  m_bounds.right += d;
  if (!IsRectEmpty(&m_thirdRect)) OffsetRect(&m_thirdRect, d, 0);
  if (!IsRectEmpty(&m_fourthRect)) OffsetRect(&m_fourthRect, d, 0);
}

double SymbolBase::GetScaleFactor() {
  double fw = 1.0, fh = 1.0;
  int lw = m_labelRect.right - m_labelRect.left, lh = m_labelRect.bottom - m_labelRect.top;
  int dw = m_dataRect.right - m_dataRect.left, dh = m_dataRect.bottom - m_dataRect.top;
  if (lw >= 1 && lw < GetMinLabelWidth()) fw = double(GetMinLabelWidth()) / lw;
  if (lh >= 1 && lh < GetMinLabelHeight()) fh = double(GetMinLabelHeight()) / lh;
  if (dw >= 1 && double(GetMinDataWidth()) / dw > fw) fw = double(GetMinDataWidth()) / dw;
  if (dh >= 1 && double(GetMinDataHeight()) / dh > fh) fh = double(GetMinDataHeight()) / dh;
  return std::max(fw, fh);
}

void SymbolBase::ClampToForm(int& x, int& y, int cx, int cy) const {
  SymbolSession* s = GetSession();
  x = std::min(x, s->GetFormWidthLimit() - cx);
  y = std::min(y, s->GetFormHeightLimit() - cy);
  x = std::max(x, 0);
  y = std::max(y, 0);
}

void SymbolBase::NotifySelectionRect(const RECT& b) {
  if (!m_primary && !IsSingleSelection()) return;
  GetSession()->OnSelectionRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
  if (HWND form = GetFormWindow()) SendMessageA(form, WM_SYMBOL_SELECTION_RECT, WPARAM(GetKind()), LPARAM(&m_bounds));
}

BOOL SymbolBase::SetBoundsRect(HWND window, int x, int y, int cx, int cy, BOOL notifyList, BOOL message) {
  // The minimum size first, so that the clamp keeps the grown symbol inside
  // the form too.
  cx = std::max(cx, GetMinWidth());
  cy = std::max(cy, GetMinHeight());
  return PlaceBounds(window, x, y, cx, cy, notifyList, message);
}

BOOL SymbolBase::PlaceBounds(HWND window, int x, int y, int cx, int cy, BOOL notifyList, BOOL message) {
  ClampToForm(x, y, cx, cy);
  RECT old = m_bounds;
  int dw = cx - Width(), dh = cy - Height();
  if (dw && m_labelLeft == 1) {
    int minData = GetMinDataWidth(), minLabel = GetMinLabelWidth();
    if (x == old.left) {
      m_dataRect.right += dw;
      if (m_dataRect.right - m_dataRect.left < minData) {
        m_dataRect.left = m_dataRect.right - minData;
        m_labelRect.right = m_dataRect.left - 1;
      }
    } else {
      if (m_dataRect.right - m_dataRect.left + dw < minData) m_labelRect.right += dw;
      if (m_labelRect.right - m_labelRect.left < minLabel) m_labelRect.right = m_labelRect.left + minLabel;
      m_dataRect.left = m_labelRect.right + 1;
    }
  }
  if (dw || dh) {
    if (m_labelLeft == 1) {
      m_labelRect.top = GetLabelTopOffset();
      m_labelRect.bottom = cy;
    } else {
      m_labelRect.left = 0;
      m_labelRect.right = cx;
    }
    m_dataRect.right = cx;
    for (RECT* extra : {&m_fourthRect, &m_thirdRect}) {
      int w = extra->right - extra->left;
      if (w <= 0) continue;
      m_dataRect.right -= w + 5;
      extra->left = m_dataRect.right + 5;
      extra->right = extra->left + w;
    }
  }
  if (dh && m_labelLeft != 1) {
    for (RECT* r : {&m_dataRect, &m_thirdRect, &m_fourthRect}) OffsetRect(r, 0, dh);
    m_labelRect.bottom = m_dataRect.top;
  }
  RECT now{x, y, x + cx, y + cy};
  if (window && !EqualRect(&now, &old)) {
    RECT area, a = GrownRect(old, 8, 9), b = GrownRect(now, 8, 10);
    UnionRect(&area, &a, &b);
    SetBounds(now, FALSE);
    if (m_pParent) m_pParent->Paint(window, area);
    if (notifyList && m_pParent) m_pParent->MoveChildToEnd(this);
  } else if (window) {
    RECT area = GrownRect(now, 8, 10);
    if (m_pParent) m_pParent->Paint(window, area);
  } else {
    SetBounds(now, FALSE);
  }
  if (message) {
    if (HWND form = GetFormWindow()) {
      SendMessageA(form, WM_SYMBOL_BOUNDS_CHANGED, WPARAM(GetKind()), LPARAM(this));
      if (m_primary || IsSingleSelection())
        SendMessageA(form, WM_SYMBOL_SELECTION_RECT, WPARAM(GetKind()), LPARAM(&m_bounds));
    }
  }
  OnSizeChanged();
  return TRUE;
}

BOOL SymbolBase::SetPosition(HWND window, int x, int y, BOOL notifyList, BOOL message) {
  // A move keeps the shape the symbol has, even one smaller than a resize
  // would allow (a stored layout's): growing it here rearranged the label
  // and the data box of a field that was only dragged.
  return PlaceBounds(window, x, y, Width(), Height(), notifyList, message);
}

void SymbolBase::Offset(int, int dx, int dy, int, BOOL message) {
  int x = m_bounds.left + dx, y = m_bounds.top + dy, cx = Width(), cy = Height();
  ClampToForm(x, y, cx, cy);
  SetBounds(RECT{x, y, x + cx, y + cy}, FALSE);
  NotifySelectionRect(m_bounds);
  if (message)
    if (HWND form = GetFormWindow()) SendMessageA(form, WM_SYMBOL_BOUNDS_CHANGED, WPARAM(GetKind()), LPARAM(this));
}

void SymbolBase::AlignToGrid(int edge, int& x, int& y, int cx) {
  const SymbolOptions& o = GetOptions();
  int gw = o.gridWidth, gh = o.gridHeight;
  switch (edge) {
    case 1: x -= FloorMod(x, gw); break;
    case 2: x -= FloorMod(x + GetDataLeft(), gw); break;
    case 3: x += gw - FloorMod(x + cx, gw); break;
    case 4: x -= FloorMod(x + GetDataRight(), gw); break;
    default: return;
  }
  y -= FloorMod(y, gh);
}

SIZE SymbolBase::SnapToGrid(int edge) {
  if (!GetOptions().alignOn) return SIZE{0, 0};
  int x = m_bounds.left, y = m_bounds.top;
  AlignToGrid(edge, x, y, Width());
  SIZE shift{m_bounds.left - x, m_bounds.top - y};
  OffsetRect(&m_bounds, -shift.cx, -shift.cy);
  OnBoundsChanged(m_bounds);
  return shift;
}

SIZE SymbolBase::SnapSizeToGrid(int, int edges) {
  if (!GetOptions().alignOn) return SIZE{0, 0};
  const SymbolOptions& o = GetOptions();
  int gw = std::max(o.gridWidth, 1), gh = std::max(o.gridHeight, 1);
  auto nearest = [](int v, int g) {
    int r = FloorMod(v, g);
    return r > g / 2 ? v - r + g : v - r;
  };
  RECT old = m_bounds;
  if (edges & kEdgeLeft) {
    int right = m_bounds.right, dataRight = m_bounds.left + m_dataRect.right;
    m_bounds.left = nearest(m_bounds.left, gw);
    if (Width() < GetMinWidth()) m_bounds.left -= gw;
    int d = m_bounds.left - old.left;
    // The label and the data area's left edge move with the symbol's left;
    // the data area's right and the extra parts stay put on the form.
    m_dataRect.right = dataRight - m_bounds.left;
    OffsetRect(&m_thirdRect, -d, 0);
    OffsetRect(&m_fourthRect, -d, 0);
    m_bounds.right = right;
  }
  if (edges & kEdgeRight) {
    int before = m_bounds.right;
    m_bounds.right = nearest(m_bounds.right, gw);
    if (Width() < GetMinWidth()) m_bounds.right += gw;
    int d = m_bounds.right - before;
    m_dataRect.right += d;
    OffsetRect(&m_thirdRect, d, 0);
    OffsetRect(&m_fourthRect, d, 0);
  }
  if ((edges & kEdgeSplit) && m_labelRect.right - m_labelRect.left >= GetMinLabelWidth()) {
    if (m_labelLeft == 1) {
      int split = nearest(m_bounds.left + m_labelRect.right, gw) - m_bounds.left;
      m_labelRect.right = split;
      m_dataRect.left = split + 1;
    } else {
      int split = nearest(m_bounds.top + m_labelRect.bottom, gh) - m_bounds.top, d = split - m_labelRect.bottom;
      m_labelRect.bottom = split;
      for (RECT* r : {&m_dataRect, &m_thirdRect, &m_fourthRect}) OffsetRect(r, 0, d);
      m_bounds.bottom += d;
    }
  }
  if (edges & kEdgeTop) m_bounds.top = nearest(m_bounds.top, gh);
  if (edges & kEdgeBottom) m_bounds.bottom = nearest(m_bounds.bottom, gh);
  OnBoundsChanged(m_bounds);
  return SIZE{old.left - m_bounds.left, old.top - m_bounds.top};
}

BOOL SymbolBase::CanPlace(int edge, int x, int y, int cx, int cy) {
  const bool bSameWidth = cx == Width(), bSameHeight = cy == Height();
  if (!bSameWidth) SetDataWidth(cx);
  AlignToGrid(edge, x, y, cx);
  SymbolSession* s = GetSession();
  // The smallest size binds a new size only: a symbol a stored layout made
  // smaller still moves as it is.
  return x >= 0 && y >= 0 && x + cx <= s->GetFormWidthLimit() && y + cy <= s->GetFormHeightLimit() &&
         (bSameWidth || cx >= GetMinWidth()) && (bSameHeight || cy >= GetMinHeight());
}

SIZE SymbolBase::GetGridOverflow(int edge, int x, int y) {
  AlignToGrid(edge, x, y, Width());
  SymbolSession* s = GetSession();
  auto over = [](int v, int size, int limit) { return v + size - limit > 0 ? v + size - limit : v < 0 ? v : 0; };
  return SIZE{over(x, Width(), s->GetFormWidthLimit()), over(y, Height(), s->GetFormHeightLimit())};
}

void SymbolBase::Scale(double factor) {
  if (factor == 1.0) return;
  auto mul = [factor](RECT r) {
    return RECT{LONG(trunc(r.left * factor)), LONG(trunc(r.top * factor)), LONG(trunc(r.right * factor)),
                LONG(trunc(r.bottom * factor))};
  };
  RECT b = mul(m_bounds), l = mul(m_labelRect), d = mul(m_dataRect), t = mul(m_thirdRect), f = mul(m_fourthRect);
  int minData = GetMinDataHeight();
  if (minData > 0) {
    if (m_labelLeft == 1) {
      b.bottom = b.top + minData;
      d.top = 0, d.bottom = minData;
      l.top = GetLabelTopOffset(), l.bottom = minData;
      d.left = std::max(d.left, l.right + 1);
    } else {
      d.top = std::max(d.top, l.bottom + 1);
      d.bottom = d.top + minData;
      b.right = b.left + std::max<LONG>(GetMinLabelWidth(), d.right - d.left);
      b.bottom = b.top + d.bottom;
    }
  }
  SetBounds(b, FALSE);
  SetLabelRect(l);
  SetDataRect(d);
  SetThirdRect(t);
  SetFourthRect(f);
}

void SymbolBase::FitToContent() {
  RECT l = m_labelRect, d = m_dataRect, t = m_thirdRect, f = m_fourthRect;
  const bool beside = m_labelLeft == 1;
  auto grow = [](LONG& from, LONG& to, int need) {
    if (to - from >= 1 && to - from < need) to = from + need;
  };
  grow(l.left, l.right, GetMinLabelWidth());
  grow(l.top, l.bottom, GetMinLabelHeight());
  // The data part keeps clear of the label, then grows to its own minimum;
  // the two button parts after it keep their gap of 5.
  if (!IsRectEmpty(&d) && !IsRectEmpty(&l)) {
    const int dx = beside ? std::max<LONG>(0, l.right + 1 - d.left) : 0;
    const int dy = beside ? 0 : std::max<LONG>(0, l.bottom + 1 - d.top);
    for (RECT* r : {&d, &t, &f})
      if (!IsRectEmpty(r)) OffsetRect(r, dx, dy);
  }
  grow(d.left, d.right, GetMinDataWidth());
  grow(d.top, d.bottom, GetMinDataHeight());
  LONG right = d.right;
  for (RECT* r : {&t, &f}) {
    if (IsRectEmpty(r)) continue;
    if (r->left < right + 5) OffsetRect(r, right + 5 - r->left, 0);
    right = r->right;
  }
  RECT b = m_bounds;
  for (const RECT& r : {l, d, t, f}) {
    if (IsRectEmpty(&r)) continue;
    b.right = std::max(b.right, m_bounds.left + r.right);
    b.bottom = std::max(b.bottom, m_bounds.top + r.bottom);
  }
  SetBounds(b, FALSE);
  SetLabelRect(l);
  SetDataRect(d);
  SetThirdRect(t);
  SetFourthRect(f);
}

void SymbolBase::SetBounds(const RECT& rect, BOOL force) {
  if (EqualRect(&rect, &m_bounds) && !force) return;
  if (!OnBoundsChanging(rect)) return;
  m_bounds = rect;
  OnBoundsChanged(rect);
}

BOOL SymbolBase::OnBoundsChanging(const RECT&) {
  if (GetDesignMode() == 1 && IsVisible(FALSE)) Repaint(TRUE);
  return TRUE;
}

void SymbolBase::OnBoundsChanged(const RECT& b) {
  if (HWND own = GetWindow(); own && m_pParent) {
    POINT scroll = m_pParent->GetScrollPosition();
    MoveWindow(own, b.left - scroll.x, b.top - scroll.y, b.right - b.left, b.bottom - b.top, FALSE);
  }
  if (GetDesignMode() == 1 && IsVisible(FALSE)) Repaint(TRUE);
}

void SymbolBase::MoveTo(int x, int y) {
  RECT r = m_bounds;
  OffsetRect(&r, x - r.left, y - r.top);
  SetBounds(r, FALSE);
}

void SymbolBase::Select(HWND window, BOOL select, int type, BOOL notify) {
  m_primary = type == 1;
  if ((type == 1 || type == 3))
    if (HWND form = GetFormWindow()) SendMessageA(form, WM_SYMBOL_SELECTED, WPARAM(GetKind()), LPARAM(this));
  if (!select && notify) GetSession()->OnSelectionCleared();
  if (select) {
    GetSession()->OnSelectionRect(m_bounds.left, m_bounds.top, Width(), Height());
    m_marked = TRUE;
  } else {
    m_marked = FALSE;
    m_soleSelection = FALSE;
  }
  RECT area = GrownRect(m_bounds, 12, 14);
  if (window) InvalidateRect(window, &area);
}

void SymbolBase::Repaint(BOOL erase) {
  if (!m_pParent) return;
  HWND host = m_pParent->GetHostWindow();
  if (!host) return;
  RECT r = GrownRect(GetBoundsInHostWindow(), 12, 14);
  ::InvalidateRect(host, &r, erase);
}

void SymbolBase::InvalidatePart(HWND window, int x, int y, int cx, int cy) {
  RECT r{m_bounds.left + x, m_bounds.top + y, 0, 0};
  r.right = cx ? r.left + cx : m_bounds.right;
  r.bottom = cy ? r.top + cy : m_bounds.bottom;
  InvalidateRect(window, &r);
}

void SymbolBase::InvalidateRect(HWND window, const RECT* rect) {
  if (m_pParent) m_pParent->Paint(window, rect ? *rect : m_bounds);
}

int SymbolBase::GetPartSize(int part) {
  if (part == 0) return m_labelRect.right - m_labelRect.left;
  if (part == 1) return m_dataRect.right - m_dataRect.left;
  return 0;
}

int SymbolBase::GetMatchedWidth(const RECT& label, const RECT& data, int) {
  return std::max(label.right, data.right);
}

BOOL SymbolBase::MatchBoundsWidth(int part, int size, BOOL apply) {
  if (size == 0) return TRUE;
  const int width = part == 1 ? std::max(size, GetMinWidth()) : Width();
  const BOOL fits = CanPlace(0, m_bounds.left, m_bounds.top, width, Height());
  if (fits && apply && part == 1) {
    RECT b = m_bounds;
    b.right = b.left + width;
    SetBounds(b, FALSE);
    MoveTo(b.left, b.top);
  }
  return fits;
}

RECT SymbolBase::AutoSize(BOOL) { return m_bounds; }

BOOL SymbolBase::MatchSize(int part, int size, BOOL apply) {
  if (size == 0) return TRUE;
  LayOutPartAreas();
  RECT label = m_labelRect, data = m_dataRect;
  int shift = 0;
  if (part == 0) {
    label.right = label.left + std::max(size, GetMinLabelWidth());
    if (m_labelLeft == 1) {
      shift = label.right + 1 - data.left;
      OffsetRect(&data, shift, 0);
    }
  } else if (part == 1) {
    shift = data.left + std::max(size, GetMinDataWidth()) - data.right;
    data.right += shift;
  }
  const int width = GetMatchedWidth(label, data, shift);
  BOOL fits = CanPlace(0, m_bounds.left, m_bounds.top, width, Height());
  if (fits && apply) {
    m_labelRect = label, m_dataRect = data;
    m_bounds.right = m_bounds.left + width;
    OnSizeMatched(shift);
    Repaint(TRUE);
  }
  return fits;
}
