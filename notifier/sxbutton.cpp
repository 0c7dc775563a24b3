// The icon button's images, its setters and its drawing.
#include "sxbutton.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "afxapp.h"

namespace {

// A bitmap resource with one colour mapped, scaled to the size.
HBITMAP MappedBitmap(UINT id, COLORREF from, COLORREF to, BOOL map, int width, int height) {
  HINSTANCE res = AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_BITMAP);
  COLORMAP colours{from, to};
  HBITMAP loaded = CreateMappedBitmap(res, INT_PTR(id), 0, map ? &colours : nullptr, map ? 1 : 0);
  if (!loaded) return nullptr;
  return HBITMAP(CopyImage(loaded, IMAGE_BITMAP, width, height, LR_COPYDELETEORG));
}

}  // namespace

CSXButton::~CSXButton() {
  if (m_hIcon) DestroyIcon(m_hIcon);
}

void CSXButton::Redraw() {
  if (m_hWnd) Invalidate();
}

BOOL CSXButton::SetIcon(UINT id, int width, int height) {
  HINSTANCE res = AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_GROUP_ICON);
  auto icon = HICON(LoadImageA(res, MAKEINTRESOURCEA(id), IMAGE_ICON, width, height, LR_DEFAULTCOLOR));
  if (!icon) return FALSE;
  if (m_hIcon) DestroyIcon(m_hIcon);
  m_hIcon = icon;
  m_nImageWidth = width;
  m_nImageHeight = height;
  m_hBitmap.reset();
  m_hDisabledBitmap.reset();
  Redraw();
  return TRUE;
}

BOOL CSXButton::SetBitmap(UINT id, int width, int height, COLORREF mask, BOOL map) {
  zq::UniqueGdiObject normal(MappedBitmap(id, mask, GetSysColor(COLOR_BTNFACE), map, width, height));
  zq::UniqueGdiObject disabled(MappedBitmap(id, mask, RGB(255, 255, 255), map, width, height));
  if (!normal.get() || !disabled.get()) return FALSE;
  m_hBitmap = std::move(normal);
  m_hDisabledBitmap = std::move(disabled);
  m_nImageWidth = width;
  m_nImageHeight = height;
  if (m_hIcon) DestroyIcon(m_hIcon);
  m_hIcon = nullptr;
  Redraw();
  return TRUE;
}

void CSXButton::SetDropDownArrow(COLORREF colour) {
  m_bCornerMark = TRUE;
  m_cornerColour = colour;
  Redraw();
}

BOOL CSXButton::SetDefault(BOOL on) {
  BOOL old = m_bDefaultFrame;
  m_bDefaultFrame = on;
  HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
  ::SendMessageA(owner ? owner : ::GetParent(m_hWnd), DM_SETDEFID, WPARAM(GetDlgCtrlID()), 0);
  Redraw();
  return old;
}

int CSXButton::SetImageMargin(int pixels) {
  int old = m_nImageMargin;
  m_bAutoLayout = TRUE;
  m_nImageMargin = pixels;
  Redraw();
  return old;
}

int CSXButton::SetTextMargin(int pixels) {
  int old = m_nTextGap;
  m_bAutoLayout = TRUE;
  m_nTextGap = pixels;
  Redraw();
  return old;
}

POINT CSXButton::SetImagePos(POINT at) {
  POINT old = m_imagePos;
  m_bAutoLayout = FALSE;
  m_imagePos = at;
  Redraw();
  return old;
}

POINT CSXButton::SetTextPos(POINT at) {
  POINT old = m_textPos;
  m_bAutoLayout = FALSE;
  m_textPos = at;
  Redraw();
  return old;
}

void CSXButton::SetImageOnRight(BOOL on) {
  m_bImageOnRight = on;
  Redraw();
}

void CSXButton::DrawItem(DRAWITEMSTRUCT* dis) {
  HDC dc = dis->hDC;
  RECT rc = dis->rcItem;
  const bool pressed = dis->itemState & ODS_SELECTED;
  const bool disabled = dis->itemState & ODS_DISABLED;
  const bool focusOnly = dis->itemAction == ODA_FOCUS;
  const int push = pressed ? 1 : 0;
  const UINT look = disabled ? DSS_DISABLED : DSS_NORMAL;
  if (m_bDefaultFrame) InflateRect(&rc, -1, -1);
  if (!focusOnly) {
    if (m_bDefaultFrame) {
      HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
      HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
      Rectangle(dc, dis->rcItem.left, dis->rcItem.top, dis->rcItem.right, dis->rcItem.bottom);
      SelectObject(dc, oldBrush);
      SelectObject(dc, oldPen);
    }
    DrawFrameControl(dc, &rc, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    if (m_bCornerMark) {
      zq::UniqueGdiObject pen(CreatePen(PS_SOLID, 1, m_cornerColour));
      HGDIOBJ oldPen = SelectObject(dc, pen.get());
      const int x0 = rc.left + push + 1, y0 = rc.top + push + 1;
      for (int i = 0; i < 8; ++i) {
        MoveToEx(dc, x0, y0 + i, nullptr);
        LineTo(dc, x0 + 7 - i, y0 + i);
      }
      SelectObject(dc, oldPen);
    }
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    const int width = client.right - client.left, height = client.bottom - client.top;
    CString text = GetWindowText();
    if (HasImage()) {
      POINT at = m_imagePos;
      if (m_bAutoLayout) {
        at.x = text.IsEmpty() ? (width - m_nImageWidth) >> 1 : rc.left + m_nImageMargin;
        at.y = (height - m_nImageHeight) >> 1;
      }
      at.x += push;
      at.y += push;
      if (m_bImageOnRight) at.x = rc.right - m_nImageWidth - 4;
      if (m_hIcon)
        DrawStateA(dc, nullptr, nullptr, LPARAM(m_hIcon), 0, at.x, at.y, m_nImageWidth, m_nImageHeight, DST_ICON | look);
      else
        DrawStateA(dc, nullptr, nullptr, LPARAM(disabled ? m_hDisabledBitmap.get() : m_hBitmap.get()), 0, at.x, at.y,
                   m_nImageWidth, m_nImageHeight, DST_BITMAP | look);
    }
    if (!text.IsEmpty()) {
      SIZE size{};
      GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
      POINT at = m_textPos;
      if (m_bAutoLayout) {
        if (HasImage()) {
          int room = width - m_nImageWidth - m_nTextGap - m_nImageMargin - size.cx;
          at.x = m_nImageWidth + m_nTextGap + m_nImageMargin + (room > 0 ? room : 0) / 2;
        } else {
          at.x = (width - size.cx) >> 1;
        }
        at.y = ((height - size.cy) >> 1) - 1;
      }
      at.x += push;
      at.y += push;
      if (m_bImageOnRight) at.x = 4;
      SetBkMode(dc, TRANSPARENT);
      DrawStateA(dc, nullptr, nullptr, LPARAM(static_cast<const char*>(text)), WPARAM(text.GetLength()), at.x, at.y,
                 size.cx, size.cy, DST_PREFIXTEXT | look);
    }
  }
  if (!disabled && (((dis->itemState ^ m_nLastState) & ODS_FOCUS) ||
                    (!focusOnly && (dis->itemState & ODS_FOCUS)))) {
    RECT focus = dis->rcItem;
    int smaller = std::min(focus.right - focus.left, focus.bottom - focus.top);
    int inset = smaller < 16 ? smaller / 4 : 3;
    InflateRect(&focus, -inset, -inset);
    DrawFocusRect(dc, &focus);
  }
  m_nLastAction = dis->itemAction;
  m_nLastState = dis->itemState;
}
