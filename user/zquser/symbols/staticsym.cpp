// The trim symbols: the common frame of their drawing, the line with its
// orientation and thickness, the box with its frame band and the picture.
#include "staticsym.h"

#include <algorithm>

#include "afxwnd.h"
#include "picwin.h"
#include "symfonts.h"
#include "symlist.h"

namespace {

// A polygon filled and outlined in one colour.
void TrimPolygon(HDC dc, const POINT* points, int count, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  Polygon(dc, points, count);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

BOOL InTrimRect(const RECT& r, int x, int y) { return PtInRect(&r, POINT{x, y}); }

}  // namespace

// --- StaticSymbol ---

StaticSymbol::StaticSymbol(SymbolList* parent, const char* name, const RECT& bounds, const RECT& labelRect,
                           const RECT& dataRect)
    : SymbolBase(parent, name, bounds, labelRect, dataRect, RECT{}, RECT{}) {
  m_horzAlign = 1;
  m_vertAlign = 0;
  m_handleMask = 255;
}

void StaticSymbol::SetFontName(const char* name) { m_fontClass = SymbolFontTable::FindFontClass(name); }

const char* StaticSymbol::GetFontName() { return SymbolFontTable::GetFontClassName(m_fontClass); }

BOOL StaticSymbol::MatchSize(int part, int size, BOOL apply) { return MatchBoundsWidth(part, size, apply); }

void StaticSymbol::DrawDragFrame(CDC* dc, SymbolList* list) { DrawBoundsDragRect(dc, list); }

BOOL StaticSymbol::CanDraw() {
  if (!IsVisible(FALSE)) return FALSE;
  HWND host = GetHostWindow();
  return (host && IsWindowVisible(host)) || IsRenderingToDC();
}

COLORREF StaticSymbol::SchemeColor(int entry) {
  const ColorScheme* scheme = GetSession()->GetDrawScheme(GetWindowKind());
  return scheme->current[IsGreyed() ? kColorGrayText : entry];
}

// --- StaticLine ---

StaticLine::StaticLine(SymbolList* parent, const char* name, const RECT& bounds)
    : StaticSymbol(parent, name, bounds, bounds, bounds) {
  m_orientation = kHorizontal;
  m_handleMask = kHandleLeft | kHandleRight;
}

void StaticLine::SetThickness(int thickness) {
  if (m_orientation == kHorizontal)
    m_bounds.bottom = m_bounds.top + thickness;
  else if (m_orientation == kVertical)
    m_bounds.right = m_bounds.left + thickness;
}

void StaticLine::Draw(CDC* cdc) {
  if (!CanDraw()) return;
  HDC dc = cdc->m_hDC;
  const int x = m_bounds.left, y = m_bounds.top, w = Width(), h = Height();
  DrawDesignMarker(cdc, x, y);
  switch (m_style3D) {
    case kFlat: {
      // A flat line shows its selection marker only, no handles.
      HBRUSH brush = CreateSolidBrush(SchemeColor(kColorFrame));
      FillRect(dc, &m_bounds, brush);
      DeleteObject(brush);
      return;
    }
    case kEtched: {
      RECT r = m_bounds;
      DrawEdge(dc, &r, EDGE_ETCHED, m_orientation == kHorizontal ? BF_TOP : BF_LEFT);
      break;
    }
    case kRaised:
    case kSunken: {
      const COLORREF light = SchemeColor(kColorLight), dark = SchemeColor(kColorShadow);
      POINT first[5], second[5];
      if (m_orientation == kHorizontal) {
        const int half = h / 2;
        const POINT p[5] = {{x, y}, {x, y + h}, {x + half, y + half}, {x + w - half, y + half}, {x + w, y}};
        std::copy(p, p + 5, first);
        std::copy(p, p + 5, second);
        second[0] = POINT{x + w, y + h};
      } else if (m_orientation == kVertical) {
        const int half = w / 2;
        const POINT p[5] = {{x, y}, {x + w, y}, {x + half, y + half}, {x + half, y + h - half}, {x, y + h}};
        std::copy(p, p + 5, first);
        std::copy(p, p + 5, second);
        second[0] = POINT{x + w, y + h};
      } else {
        break;
      }
      TrimPolygon(dc, first, 5, m_style3D == kRaised ? light : dark);
      TrimPolygon(dc, second, 5, m_style3D == kRaised ? dark : light);
      break;
    }
    default:
      break;
  }
  DrawSizeHandles(cdc);
}

void StaticLine::DrawFrame(CDC* dc, BOOL) {
  if (IsVisible(FALSE)) dc->Rectangle(m_bounds);
}

BOOL StaticLine::PtInSymbol(int x, int y) {
  const int across = std::max(4 - (m_orientation == kVertical ? Width() : Height()), 0);
  RECT r = m_bounds;
  if (m_orientation == kHorizontal)
    InflateRect(&r, 8, across);
  else if (m_orientation == kVertical)
    InflateRect(&r, across, 8);
  else
    InflateRect(&r, 8, 8);
  return InTrimRect(r, x, y);
}

void StaticLine::SetOrientation(int orientation) {
  const int previous = m_orientation;
  m_orientation = orientation;
  if (orientation == kHorizontal) m_handleMask = kHandleLeft | kHandleRight;
  if (orientation == kVertical) m_handleMask = kHandleTop | kHandleBottom;
  if (orientation == previous) return;
  const int w = Width(), h = Height();
  m_bounds.right = m_bounds.left + h;
  m_bounds.bottom = m_bounds.top + w;
}

BOOL StaticLine::MatchSize(int part, int size, BOOL apply) {
  return m_orientation == kVertical ? TRUE : StaticSymbol::MatchSize(part, size, apply);
}

int StaticLine::GetPartSize(int part) { return m_orientation == kVertical ? 0 : StaticSymbol::GetPartSize(part); }

int StaticLine::GetLength() {
  return m_orientation == kHorizontal ? Width() : m_orientation == kVertical ? Height() : 0;
}

void StaticLine::SetLineWidth(int width) {
  m_lineWidth = width;
  SetThickness(width);
}

int StaticLine::GetLineWidth() {
  return m_orientation == kHorizontal ? Height() : m_orientation == kVertical ? Width() : 0;
}

// --- StaticBox ---

StaticBox::StaticBox(SymbolList* parent, const char* name, const RECT& bounds, const RECT& labelRect,
                     const RECT& dataRect)
    : StaticSymbol(parent, name, bounds, labelRect, dataRect) {}

void StaticBox::SetRects(const RECT& rect) {
  m_bounds = rect;
  m_dataRect = rect;
}

void StaticBox::Draw(CDC* cdc) {
  if (!CanDraw()) return;
  DrawDesignMarker(cdc, m_bounds.left, m_bounds.top);
  DrawBox(cdc->m_hDC);
  DrawSizeHandles(cdc);
}

void StaticBox::DrawBox(HDC dc) {
  const COLORREF frame = SchemeColor(kColorFrame), light = SchemeColor(kColorLight), dark = SchemeColor(kColorShadow);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  if (m_opaque == 1) {
    if (HBRUSH back = GetBackgroundBrush()) FillRect(dc, &m_bounds, back);
  }
  if (m_style3D == kEtched) {
    RECT r = m_bounds;
    DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT | BF_ADJUST);
  } else {
    const int x = m_bounds.left, y = m_bounds.top, w = Width(), h = Height();
    const int t = std::max(m_lineWidth - 1, 0);
    const POINT topLeft[6] = {{x, y}, {x, y + h}, {x + t, y + h - t}, {x + t, y + t}, {x + w - t, y + t}, {x + w, y}};
    const POINT bottomRight[6] = {{x + w, y + h}, {x, y + h}, {x + t, y + h - t},
                                  {x + w - t, y + h - t}, {x + w - t, y + t}, {x + w, y}};
    COLORREF first = frame, second = frame;
    if (m_style3D == kRaised) first = light, second = dark;
    if (m_style3D == kSunken) first = dark, second = light;
    TrimPolygon(dc, topLeft, 6, first);
    TrimPolygon(dc, bottomRight, 6, second);
  }
  SetBkMode(dc, oldMode);
}

void StaticSymbol::DrawBoxOutline(CDC* dc, BOOL output) {
  if (IsRectEmpty(&m_bounds) || !IsVisible(FALSE)) return;
  const int oldMode = SetBkMode(dc->m_hDC, TRANSPARENT);
  if (!output || GetOptions().markerOnOutput) DrawDesignMarker(dc, m_bounds.left, m_bounds.top);
  const RECT& b = m_bounds;
  dc->MoveTo(b.left, b.top);
  dc->LineTo(b.right, b.top);
  dc->LineTo(b.right, b.bottom);
  dc->LineTo(b.left, b.bottom);
  dc->LineTo(b.left, b.top);
  SetBkMode(dc->m_hDC, oldMode);
}

void StaticBox::DrawFrame(CDC* dc, BOOL output) { DrawBoxOutline(dc, output); }

BOOL StaticBox::PtInSymbol(int x, int y) {
  RECT inner = m_bounds;
  InflateRect(&inner, -32, -32);
  if (!IsRectEmpty(&inner) && InTrimRect(inner, x, y)) return FALSE;
  return InTrimRect(GrownRect(m_bounds, 8, 8), x, y);
}

BOOL StaticBox::PtInBorderZone(int x, int y) { return InTrimRect(GrownRect(m_bounds, 8, 8), x, y) && PtInSymbol(x, y); }

// --- StaticImage ---

StaticImage::StaticImage(SymbolList* parent, size_t size, const void* bytes, const RECT& bounds,
                         const RECT& labelRect, const RECT& dataRect)
    : StaticBox(parent, "", bounds, labelRect, dataRect) {
  if (size && bytes) m_bytes.assign(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size);
}

StaticImage::~StaticImage() {
  if (m_bitmap) DeleteObject(m_bitmap);
}

void StaticImage::MakeBitmap(HDC dc) {
  ZQDibImage image;
  if (ZQReadDibImage(m_bytes.data(), m_bytes.size(), image) != kPictureOk) return;
  m_bitmap = CreateDIBitmap(dc, &image.info.bmiHeader, CBM_INIT, image.bits.data(), &image.info, DIB_RGB_COLORS);
  if (m_bitmap) std::vector<uint8_t>().swap(m_bytes);
}

void StaticImage::Draw(CDC* cdc) {
  if (!CanDraw()) return;
  HDC dc = cdc->m_hDC;
  if (!m_bitmap && !m_bytes.empty()) {
    // Bytes that are not a bitmap file draw nothing at all.
    if (m_bytes.size() < 2 || m_bytes[0] != 'B' || m_bytes[1] != 'M') return;
    MakeBitmap(dc);
  }
  DrawDesignMarker(cdc, m_bounds.left, m_bounds.top);
  if (!m_bitmap) {
    DrawBox(dc);
  } else if (HDC mem = CreateCompatibleDC(dc)) {
    HGDIOBJ old = SelectObject(mem, m_bitmap);
    BITMAP bm{};
    GetObjectA(m_bitmap, sizeof bm, &bm);
    const int w = Width(), h = Height();
    if (w < bm.bmWidth || h < bm.bmHeight)
      StretchBlt(dc, m_bounds.left, m_bounds.top, w, h, mem, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
    else  // only the bitmap's own pixels: the rest of the box stays as it is
      BitBlt(dc, m_bounds.left, m_bounds.top, bm.bmWidth, bm.bmHeight, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
  }
  DrawSizeHandles(cdc);
}
