// The drawing steps of CDC that take more than one GDI call: a 3-D frame and
// the half-tone drag frame of move and resize tracking.
#include "afxwnd.h"

#include "afxgdi.h"

void CDC::Draw3dRect(const RECT& rc, COLORREF top_left, COLORREF bottom_right) {
  int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
  FillSolidRect(RECT{rc.left, rc.top, rc.left + cx - 1, rc.top + 1}, top_left);
  FillSolidRect(RECT{rc.left, rc.top, rc.left + 1, rc.top + cy - 1}, top_left);
  FillSolidRect(RECT{rc.left + cx - 1, rc.top, rc.right, rc.bottom}, bottom_right);
  FillSolidRect(RECT{rc.left, rc.top + cy - 1, rc.right, rc.bottom}, bottom_right);
}

namespace {

void InvertFrame(HDC dc, const RECT& rc, SIZE size) {
  int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
  PatBlt(dc, rc.left, rc.top, cx - size.cx, size.cy, PATINVERT);
  PatBlt(dc, rc.left + cx - size.cx, rc.top, size.cx, cy - size.cy, PATINVERT);
  PatBlt(dc, rc.left + size.cx, rc.top + cy - size.cy, cx - size.cx, size.cy, PATINVERT);
  PatBlt(dc, rc.left, rc.top + size.cy, size.cx, cy - size.cy, PATINVERT);
}

}  // namespace

void CDC::DrawDragRect(const RECT& rc, SIZE size, const RECT* last, SIZE last_size) {
  static const WORD kHalftone[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
  CGdiObject pattern;
  pattern.m_hObject = CreateBitmap(8, 8, 1, 1, kHalftone);
  CBrush brush;
  brush.m_hObject = CreatePatternBrush(static_cast<HBITMAP>(pattern.m_hObject));
  HGDIOBJ old = ::SelectObject(m_hDC, brush);
  if (last) InvertFrame(m_hDC, *last, last_size);
  InvertFrame(m_hDC, rc, size);
  ::SelectObject(m_hDC, old);
}
