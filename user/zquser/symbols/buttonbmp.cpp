// CBmpButton: layout of the caption and the image, placement of the image
// in its area, and drawing (through a memory bitmap on the screen, straight
// to a printer), with the disabled emboss.
#include "buttonbmp.h"

#include <algorithm>

#include "button.h"
#include "picwin.h"
#include "symdraw.h"

namespace {

// The raster operation that paints the brush where the mask is black and
// keeps the destination where it is white.
constexpr DWORD kMaskedPaint = 0x00B8074A;

RECT SizedRect(int x, int y, int cx, int cy) { return RECT{x, y, x + cx, y + cy}; }

}  // namespace

CBmpButton::CBmpButton() = default;
CBmpButton::~CBmpButton() = default;

BOOL CBmpButton::Create(const char* caption, int kind, std::unique_ptr<ZQDibImage> image, const RECT& bounds,
                        BOOL flat, BOOL stretch, BOOL keepAspect) {
  m_caption = caption;
  m_kind = kind;
  m_image = std::move(image);
  m_bounds = bounds;
  m_flat = flat;
  m_stretch = stretch;
  m_keepAspect = keepAspect;
  Layout();
  return TRUE;
}

void CBmpButton::SetBounds(const RECT& bounds) {
  m_bounds = bounds;
  Layout();
}

void CBmpButton::SetCaption(const char* caption) {
  m_caption = caption;
  Layout();
}

void CBmpButton::Layout() {
  RECT inner = m_bounds;
  InflateRect(&inner, -3, -3);
  m_imageArea = inner;
  m_captionRect = inner;
  m_flatCaptionRect = m_bounds;
  SIZE caption{};
  if (m_pOwner) {
    CGNString measured = m_caption;
    measured += "    ";
    HDC dc = ::GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, m_pOwner->GetButtonFont());
    caption = GetTextSize(dc, measured, measured.GetLength());
    SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
  }
  switch (m_kind) {
    case kCaptionRight:
      m_captionRect.left = inner.right - caption.cx;
      m_imageArea.right = m_captionRect.left;
      m_flatCaptionRect.left = m_bounds.right - caption.cx;
      break;
    case kCaptionLeft:
      m_captionRect.right = inner.left + caption.cx;
      m_imageArea.left = m_captionRect.right;
      m_flatCaptionRect.right = m_bounds.left + caption.cx;
      break;
    case kCaptionBelow:
      m_captionRect.top = inner.bottom - caption.cy;
      m_imageArea.bottom = m_captionRect.top;
      m_flatCaptionRect.top = m_bounds.bottom - caption.cy;
      break;
    case kCaptionAbove:
      m_captionRect.bottom = inner.top + caption.cy;
      m_imageArea.top = m_captionRect.bottom;
      m_flatCaptionRect.bottom = m_bounds.top + caption.cy;
      break;
    case kNoCaption:
      SetRectEmpty(&m_captionRect);
      SetRectEmpty(&m_flatCaptionRect);
      break;
    default:
      return;
  }
  // A caption wider or higher than the button leaves no room for the image.
  IntersectRect(&m_imageArea, &m_imageArea, &inner);
  IntersectRect(&m_captionRect, &m_captionRect, &inner);
  IntersectRect(&m_flatCaptionRect, &m_flatCaptionRect, &m_bounds);
  if (m_image) PlaceImage(m_image->width, m_image->height);
}

void CBmpButton::PlaceImage(int width, int height) {
  const int areaWidth = m_imageArea.right - m_imageArea.left, areaHeight = m_imageArea.bottom - m_imageArea.top;
  const RECT whole{0, 0, width, height};
  if (!m_stretch) {
    // Natural size: the image's middle when it is larger, centred when smaller.
    auto place = [&](int cx, int cy, int shift, RECT& source, RECT& dest) {
      const int w = std::min(width, cx), h = std::min(height, cy);
      source = SizedRect((width - w) / 2, (height - h) / 2, w, h);
      dest = SizedRect((cx - w) / 2 - shift, (cy - h) / 2 - shift, w, h);
    };
    place(areaWidth, areaHeight, 0, m_source, m_dest);
    place(areaWidth + 6, areaHeight + 6, 3, m_flatSource, m_flatDest);
    return;
  }
  m_source = m_flatSource = whole;
  if (!m_keepAspect) {
    m_dest = SizedRect(0, 0, areaWidth, areaHeight);
    m_flatDest = SizedRect(-3, -3, areaWidth + 6, areaHeight + 6);
    return;
  }
  auto fit = [&](int cx, int cy, int shift) {
    const float scale = std::min(float(cx) / float(width), float(cy) / float(height));
    const int w = int(float(width) * scale), h = int(float(height) * scale);
    return SizedRect((cx - w) / 2 - shift, (cy - h) / 2 - shift, w, h);
  };
  m_dest = fit(areaWidth, areaHeight, 0);
  m_flatDest = fit(areaWidth + 6, areaHeight + 6, 3);
}

void CBmpButton::Draw(HDC dc, POINT offset) {
  if (!m_image) return;
  const RECT& dest = m_flat ? m_flatDest : m_dest;
  const RECT& source = m_flat ? m_flatSource : m_source;
  const RECT& caption = m_flat ? m_flatCaptionRect : m_captionRect;
  const int x = offset.x + m_imageArea.left + dest.left, y = offset.y + m_imageArea.top + dest.top;
  const int cx = dest.right - dest.left, cy = dest.bottom - dest.top;
  if (cx > 0 && cy > 0) {
    if (m_pOwner && m_pOwner->IsRenderingToDC()) {
      DrawImage(dc, x, y, cx, cy, source);
    } else {
      HDC mem = CreateCompatibleDC(dc);
      HBITMAP bitmap = CreateCompatibleBitmap(dc, cx, cy);
      HGDIOBJ old = SelectObject(mem, bitmap);
      DrawImage(mem, 0, 0, cx, cy, source);
      BitBlt(dc, x, y, cx, cy, mem, 0, 0, SRCCOPY);
      SelectObject(mem, old);
      DeleteObject(bitmap);
      DeleteDC(mem);
    }
  }
  if (m_kind == kNoCaption) return;
  RECT r = caption;
  OffsetRect(&r, offset.x, offset.y);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, m_caption, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SetBkMode(dc, oldMode);
}

void CBmpButton::DrawImage(HDC dc, int x, int y, int cx, int cy, const RECT& source) {
  HPALETTE palette = m_pOwner ? m_pOwner->GetPalette() : nullptr;
  HPALETTE oldPalette = palette ? SelectPalette(dc, palette, TRUE) : nullptr;
  if (palette) RealizePalette(dc);
  StretchDIBits(dc, x, y, cx, cy, source.left, source.top, source.right - source.left, source.bottom - source.top,
                m_image->bits.data(), &m_image->info, DIB_RGB_COLORS, SRCCOPY);
  if (oldPalette) SelectPalette(dc, oldPalette, TRUE);
  if (!m_pOwner || m_pOwner->GetAccessMode() != 0) return;
  // Disabled: a mask white where the image shows the face or the highlight
  // colour, then the rest painted in highlight and, one pixel up and left,
  // in shadow.
  HDC maskDC = CreateCompatibleDC(dc);
  HBITMAP mask = CreateBitmap(cx, cy, 1, 1, nullptr);
  HGDIOBJ oldMask = SelectObject(maskDC, mask);
  PatBlt(maskDC, 0, 0, cx, cy, WHITENESS);
  const COLORREF oldBack = SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  BitBlt(maskDC, 0, 0, cx, cy, dc, x, y, SRCCOPY);
  SetBkColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
  BitBlt(maskDC, 0, 0, cx, cy, dc, x, y, SRCPAINT);
  const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  HGDIOBJ oldBrush = SelectObject(dc, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
  BitBlt(dc, x + 2, y + 2, cx - 4, cy - 4, maskDC, 0, 0, kMaskedPaint);
  SelectObject(dc, GetSysColorBrush(COLOR_BTNSHADOW));
  BitBlt(dc, x + 1, y + 1, cx - 3, cy - 3, maskDC, 0, 0, kMaskedPaint);
  SelectObject(dc, oldBrush);
  SetTextColor(dc, oldText);
  SetBkColor(dc, oldBack);
  SelectObject(maskDC, oldMask);
  DeleteObject(mask);
  DeleteDC(maskDC);
}
