// SymbolBase: painting (design marker, handles, focus, tab-stop and group
// marks, labels, windowed symbols and their capture for printing), label
// measurement and the shared brushes.
#include "symdraw.h"

#include <algorithm>

#include "afxgdi.h"
#include "afxwnd.h"
#include "symbase.h"
#include "symfonts.h"
#include "symlist.h"
#include "symmain.h"

namespace {

struct SharedBrush {
  HBRUSH brush = nullptr;
  COLORREF colour = 0;
};
SharedBrush g_highContrastBrush;

// A polyline with a solid pen of the given width and colour.
template <int N>
void DrawPath(CDC* dc, const POINT (&points)[N], int width, COLORREF colour) {
  CPen pen;
  pen.CreatePen(PS_SOLID, width, colour);
  HGDIOBJ old = dc->SelectObject(pen);
  dc->Polyline(points, N);
  dc->SelectObject(old);
}

}  // namespace

SIZE GetTextSize(HDC dc, const char* text, int length) {
  SIZE s{};
  GetTextExtentPoint32A(dc, text, length, &s);
  return s;
}

POINT MoveToPacked(HDC dc, int x, int y) {
  POINT old{};
  MoveToEx(dc, x, y, &old);
  return old;
}

void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, int boxWidth, int boxHeight, BOOL stretch) {
  BITMAP bm{};
  GetObjectA(bitmap, sizeof bm, &bm);
  COLORREF oldBk = SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  COLORREF oldText = SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, bitmap);
  if (!stretch && bm.bmWidth < boxWidth && bm.bmHeight < boxHeight)
    BitBlt(dc, x + (boxWidth - bm.bmWidth) / 2, y + (boxHeight - bm.bmHeight) / 2, bm.bmWidth, bm.bmHeight, mem, 0,
           0, SRCCOPY);
  else if (boxWidth && boxHeight)
    StretchBlt(dc, x, y, boxWidth, boxHeight, mem, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
  else
    BitBlt(dc, x, y, bm.bmWidth, bm.bmHeight, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteDC(mem);
  SetBkColor(dc, oldBk);
  SetTextColor(dc, oldText);
}

HBRUSH SymbolBase::GetSystemWindowBrush() {
  COLORREF now = GetSysColor(COLOR_WINDOW);
  if (g_highContrastBrush.brush && g_highContrastBrush.colour != now) ReleaseSystemWindowBrush();
  if (!g_highContrastBrush.brush) g_highContrastBrush = {CreateSolidBrush(now), now};
  return g_highContrastBrush.brush;
}

void SymbolBase::ReleaseSystemWindowBrush() {
  if (g_highContrastBrush.brush) DeleteObject(g_highContrastBrush.brush);
  g_highContrastBrush.brush = nullptr;
}

void SymbolBase::GetDialogBaseUnits100(int& x, int& y) {
  LONG units = GetDialogBaseUnits();
  x = LOWORD(units) * 100;
  y = HIWORD(units) * 100;
}

HFONT SymbolBase::GetLabelFont() const {
  int fontClass = m_labelFontClass ? m_labelFontClass : m_labelStyle == 1 ? 5 : m_labelStyle == 2 ? 6 : 4;
  return GetFontTable()->GetFont(fontClass);
}

HBRUSH SymbolBase::GetBackBrush() {
  SymbolSession* s = GetSession();
  if (SymbolSession::IsHighContrast() || s->GetAccessibleMode()) return GetSystemWindowBrush();
  if (m_pParent) {
    SymbolList* root = GetRootOwner();
    if (HBRUSH b = root->GetBackgroundBrush()) return b;
    return m_pParent->GetLabelBackBrush();
  }
  return nullptr;
}

void SymbolBase::Draw(CDC* dc) {
  if (IsRectEmpty(&m_bounds) || !IsVisible(FALSE)) return;
  HWND own = GetWindow();
  if (!IsRenderingToDC()) {
    DrawDesignMarker(dc, m_bounds.left, m_bounds.top);
    DrawSizeHandles(dc);
    if (own && !IsFormPrintingClient()) RedrawOwnWindow(own);
    return;
  }
  if (!own) return;
  // Printing: the window draws itself into a bitmap that is copied across.
  int cx = Width(), cy = Height();
  HDC mem = CreateCompatibleDC(dc->m_hDC);
  HBITMAP bitmap = CreateCompatibleBitmap(dc->m_hDC, cx, cy);
  HGDIOBJ old = SelectObject(mem, bitmap);
  SendMessageA(own, WM_PRINT, WPARAM(mem), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
  dc->BitBlt(m_bounds.left, m_bounds.top, cx, cy, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteObject(bitmap);
  DeleteDC(mem);
}

// A form window that answers WM_PRINTCLIENT draws into a DC it was given,
// most often for a themed child control that asks for its parent's
// background (the page holder's tab strip does, under its selected tab).
// The symbols' own windows are left alone then: one of them is the window
// that asked, and redrawing it (or a transparent page over it) would ask
// again, without end.
BOOL SymbolBase::IsFormPrintingClient() {
  SymbolList* root = GetRootOwner();
  CWnd* form = root ? CWnd::FromHandlePermanent(root->GetWindow()) : nullptr;
  return form && form->GetPrintDC();
}

// A page redraws only its part inside the form's visible area, without
// erasing (its children paint over it); another list with a window is
// invalidated with erase and paints when its turn comes, so that a paint
// of the form never paints a nested list synchronously; any other window
// is redrawn at once.
void SymbolBase::RedrawOwnWindow(HWND own) {
  SymbolList* list = AsSymbolList();
  if (!list) {
    RedrawWindow(own, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
    return;
  }
  SymbolMainList* root = list->GetMainList();
  if (!list->AsPage() || GetDesignMode() == 1 || !root || !root->GetWindow()) {
    ::InvalidateRect(own, nullptr, TRUE);
    return;
  }
  RECT r;
  ::GetClientRect(own, &r);
  HWND rootWindow = root->GetWindow();
  MapWindowPoints(own, rootWindow, reinterpret_cast<POINT*>(&r), 2);
  if (!IntersectRect(&r, &r, &root->m_visibleRect)) return;
  MapWindowPoints(rootWindow, own, reinterpret_cast<POINT*>(&r), 2);
  if (r.right - r.left < 1 || r.bottom - r.top < 1) return;
  RedrawWindow(own, &r, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
}

void SymbolBase::DrawFrame(CDC* dc, BOOL output) {
  if (IsRectEmpty(&m_bounds) || !IsVisible(FALSE)) return;
  if (!output || GetOptions().markerOnOutput) DrawDesignMarker(dc, m_bounds.left, m_bounds.top);
  dc->Rectangle(m_bounds);
}

void SymbolBase::DrawDesignMarker(CDC* dc, int x, int y) {
  if (!m_marked || !IsSelectable()) return;
  int w = Width(), h = Height();
  HBITMAP pattern = LoadBitmapA(GetResourceInstance(), m_primary ? "BaseSymBitmap" : "SelectedSymBitmap");
  CBrush brush;
  brush.m_hObject = CreatePatternBrush(pattern);
  int saved = dc->SaveDC();
  dc->SelectObject(GetStockObject(NULL_PEN));
  dc->SelectObject(brush);
  dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHT));
  dc->SetBkMode(TRANSPARENT);
  CPen band;
  if (HasFullMarkerFrame()) {
    dc->FillRect(RECT{x - 7, y - 7, x + w + 8, y + h + 8}, brush);
  } else {
    LOGBRUSH lb{BS_PATTERN, 0, ULONG_PTR(pattern)};
    band.CreatePen(PS_SOLID, 7, &lb);
    dc->SelectObject(band);
    dc->SelectObject(GetStockObject(NULL_BRUSH));
    dc->Rectangle(RECT{x - 4, y - 4, x + w + 4, y + h + 4});
  }
  if (m_primary) {
    CPen tick;
    tick.CreatePen(PS_SOLID, 2, GetSysColor(COLOR_HIGHLIGHT));
    dc->SelectObject(tick);
    for (int ly : {y, y + h}) {
      dc->MoveTo(x - 10, ly), dc->LineTo(x - 8, ly);
      dc->MoveTo(x + w + 8, ly), dc->LineTo(x + w + 10, ly);
    }
    for (int lx : {x, x + GetDataLeft(), x + GetDataRight(), x + w}) {
      dc->MoveTo(lx, y - 10), dc->LineTo(lx, y - 8);
      dc->MoveTo(lx, y + h + 8), dc->LineTo(lx, y + h + 10);
    }
    if ((m_handleMask & kHandleSplit) && m_labelLeft == 1)
      dc->MoveTo(x + m_labelRect.right, y + m_labelRect.top), dc->LineTo(x + m_labelRect.right, y + m_labelRect.bottom);
    dc->SelectObject(GetStockObject(NULL_PEN));
  }
  if (HasFullMarkerFrame()) {
    CBrush inside;
    inside.CreateSolidBrush(GetBackgroundColor());
    dc->FillRect(RECT{x - 1, y - 1, x + w + 2, y + h + 2}, inside);
  }
  dc->RestoreDC(saved);
  DeleteObject(pattern);
}

void SymbolBase::DrawSizeHandles(CDC* dc) {
  if (!m_soleSelection || !m_handleMask) return;
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, GetSysColor(COLOR_HIGHLIGHT));
  HGDIOBJ oldPen = dc->SelectObject(pen);
  HGDIOBJ oldBrush = dc->SelectObject(GetStockObject(WHITE_BRUSH));
  for (int bit = 1; bit <= kHandleSplit; bit <<= 1)
    if (m_handleMask & bit) dc->Rectangle(GetHandleRect(bit));
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
}

void SymbolBase::DrawBoundsDragRect(CDC* dc, SymbolList* list) {
  if (!dc || !list || IsRectEmpty(&m_bounds)) return;
  POINT scroll = list->GetScrollPosition();
  RECT r = m_bounds;
  OffsetRect(&r, -scroll.x, -scroll.y);
  dc->DrawDragRect(r, SIZE{1, 1}, nullptr, SIZE{1, 1});
}

void SymbolBase::DrawDragFrame(CDC* dc, SymbolList* list) {
  if (!dc || !list || IsRectEmpty(&m_bounds)) return;
  DrawBoundsDragRect(dc, list);
  POINT scroll = list->GetScrollPosition();
  RECT d = GetDataRectInParent();
  if (m_labelLeft != 1) d.right = m_bounds.right - 1;
  OffsetRect(&d, -scroll.x, -scroll.y);
  InflateRect(&d, -1, -1);
  dc->DrawDragRect(d, SIZE{1, 1}, nullptr, SIZE{1, 1});
}

void SymbolBase::DrawFocusFrame(HWND window, CDC* dc, BOOL draw) {
  if (draw) {
    if (!dc) return;
    RECT r = GrownRect(m_bounds, 1, 2);
    const POINT closed[] = {{r.left, r.top}, {r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}};
    DrawPath(dc, closed, 2, GetSysColor(COLOR_INFOBK));
    return;
  }
  RECT r = GrownRect(m_bounds, 2, 3);
  InvalidateRect(window, &r);
}

void SymbolBase::DrawTabStopMark(HWND, CDC* dc) {
  if (GetDesignMode() != 1 || !m_tabStopMark) return;
  // Left, top and right sides: the mark opens downwards.
  RECT r = GrownRect(m_bounds, 2, 2);
  const POINT sides[] = {{r.left, r.bottom}, {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}};
  DrawPath(dc, sides, 2, RGB(0, 128, 0));
}

void SymbolBase::DrawGroupMark(HWND, CDC* dc) {
  if (GetDesignMode() != 1 || !m_groupMark) return;
  RECT r = GrownRect(m_bounds, 2, 2);
  const POINT top[] = {{r.left, r.top}, {r.right, r.top}};
  DrawPath(dc, top, 2, RGB(0, 0, 128));
}

void SymbolBase::DrawLabelText(CDC* dc, const RECT& rect, int, const char* text, HFONT font, BOOL colour, BOOL gap) {
  if (!text || !*text) return;
  if (!font) font = GetLabelFont();
  // Selecting a font realises it again: a label in the font the DC already
  // holds (the one a list paint selects for all its children) keeps it.
  HGDIOBJ oldFont = GetCurrentObject(dc->m_hDC, OBJ_FONT);
  if (oldFont != font) SelectObject(dc->m_hDC, font);
  COLORREF oldColour = GetTextColor(dc->m_hDC);
  int oldMode = GetBkMode(dc->m_hDC);
  if (colour) {
    // The scheme asks the system for its high-contrast state: only the
    // colours that come from it pay for that, not every label of a paint.
    BOOL grey = m_accessMode == 0 || m_hidden;
    SymbolSession* session = GetSession();
    COLORREF c = m_labelColor;
    if (grey || session->GetAccessibleMode())
      c = session->GetDrawScheme(GetWindowKind())->current[grey ? kColorGrayText : kColorText];
    SetTextColor(dc->m_hDC, c);
  }
  RECT r = rect;
  if (r.right == r.left) {
    r = RECT{rect.left, rect.top, rect.left + 100, rect.top + 100};
    dc->DrawText(text, &r, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
  }
  UINT flags = (m_vertAlign == 0 ? DT_TOP : m_vertAlign == 1 ? DT_VCENTER : DT_BOTTOM) |
               (m_horzAlign == 0 ? DT_LEFT : m_horzAlign == 1 ? DT_CENTER : DT_RIGHT);
  if (gap && m_labelLeft == 1 && m_horzAlign == 2) {
    SIZE s = dc->GetTextExtent(text);
    if (r.right - r.left >= s.cx + 4) r.right -= 4;
  }
  dc->SetBkMode(TRANSPARENT);
  dc->DrawText(text, &r, flags | DT_SINGLELINE | DT_NOPREFIX);
  if (oldFont != font) SelectObject(dc->m_hDC, oldFont);
  SetTextColor(dc->m_hDC, oldColour);
  SetBkMode(dc->m_hDC, oldMode);
}

namespace {

// The label text's extent in the label font, one pixel wider when italic.
SIZE MeasureLabel(HWND host, HFONT font, const char* text) {
  HDC dc = host ? ::GetDC(host) : CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE s = GetTextSize(dc, text, lstrlenA(text));
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  if (tm.tmItalic) ++s.cx;
  SelectObject(dc, old);
  host ? (void)ReleaseDC(host, dc) : (void)DeleteDC(dc);
  return s;
}

}  // namespace

void SymbolBase::CalcLabelRect(RECT& out) {
  HWND host = GetHostWindow();
  if (!host) {
    out = m_bounds;
    return;
  }
  out = m_labelRect;
  OffsetRect(&out, m_bounds.left, m_bounds.top);
  if (!IsRectEmpty(&m_labelRect)) return;
  SIZE s = MeasureLabel(host, GetLabelFont(), m_label);
  int top = m_bounds.top + GetLabelTopOffset();
  out = RECT{m_bounds.left, top, std::min(m_bounds.left + s.cx, m_bounds.right), std::min(top + s.cy, m_bounds.bottom)};
  if (m_labelLeft == 1)
    out.bottom = m_bounds.bottom;
  else
    out.right = m_bounds.right;
  m_labelRect = out;
  OffsetRect(&m_labelRect, -m_bounds.left, -m_bounds.top);
}

int SymbolBase::GetMinLabelWidth() { return *m_label ? MeasureLabel(nullptr, GetLabelFont(), m_label).cx : 0; }

int SymbolBase::GetMinLabelHeight() { return *m_label ? MeasureLabel(nullptr, GetLabelFont(), m_label).cy : 0; }
