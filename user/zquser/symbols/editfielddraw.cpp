// EditField drawing: the label (or the accessible label that names the
// buttons), the sunken value box with its text, and the menu, expand or
// drop-down buttons beside or inside it.
#include <algorithm>
#include <string>

#include "afxstr.h"
#include "afxwnd.h"
#include "editfield.h"
#include "mbutil.h"
#include "symfonts.h"
#include "symlist.h"

namespace {

// String resources of the accessible label ("$1" is the label).
enum : UINT { kLabelWithExpand = 40096, kLabelWithMenu = 40097, kLabelWithMenuAndExpand = 40098 };

// Texts up to this many bytes are drawn whole (and measured for the
// scroll bar of several rows).
const int kWholeTextLimit = 300;

// The length of text's first `limit` bytes, less a character cut in two.
int CharBoundary(const char* text, int limit) {
  int n = 0;
  while (text[n] && n < limit) {
    int step = std::max(1, mbbytesinchar(text + n));
    if (n + step > limit) break;
    n += step;
  }
  return n;
}

// The small down-pointing triangle of date and time picker buttons: four
// lines of 7, 5, 3 and 1 pixels.
void DrawPickerTriangle(HDC dc, const RECT& r, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  int cx = (r.left + r.right) / 2, top = (r.top + r.bottom) / 2 - 2;
  for (int i = 0; i < 4; ++i) {
    MoveToEx(dc, cx - 3 + i, top + i, nullptr);
    LineTo(dc, cx + 4 - i, top + i);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace

void EditField::Draw(CDC* cdc) {
  HWND host = GetHostWindow();
  if (!IsVisible(FALSE) || (!IsWindowVisible(host) && !IsRenderingToDC())) return;
  HDC dc = cdc->m_hDC;
  SymbolSession* session = GetSession();
  const ColorScheme* scheme = session->GetDrawScheme(GetWindowKind());
  COLORREF textColour = scheme->current[m_accessMode == 0 || m_hidden ? kColorGrayText : kColorText];
  if (Width() == 0 && Height() == 0) AutoSize(FALSE);
  if (GetDesignMode() == 1) {
    SetHandleMask(416);
    DrawDesignMarker(cdc, m_bounds.left, m_bounds.top);
  }

  // The label.
  RECT labelArea = m_labelRect;
  OffsetRect(&labelArea, m_bounds.left, m_bounds.top);
  RECT third = GetThirdArea(), fourth = GetFourthArea();
  BOOL menu = !IsRectEmpty(&third), expand = !IsRectEmpty(&fourth);
  if (m_accessibleLabel && (menu || expand)) {
    CString pattern;
    pattern.LoadString(menu && expand ? kLabelWithMenuAndExpand : menu ? kLabelWithMenu : kLabelWithExpand);
    std::string text = static_cast<const char*>(pattern);
    size_t at = text.find("$1");
    if (at != std::string::npos) text.replace(at, 2, m_label);
    int horz = m_horzAlign, vert = m_vertAlign;
    if (m_labelLeft == 1) m_horzAlign = 0, m_vertAlign = 1;
    DrawLabelText(cdc, labelArea, 0, text.c_str(), GetFontTable()->GetFont(15), TRUE, FALSE);
    m_horzAlign = horz, m_vertAlign = vert;
  } else {
    DrawLabelText(cdc, labelArea, 0, m_label, nullptr, TRUE, FALSE);
  }

  // The value box.
  RECT box = GetDataArea();
  int ex = GetSystemMetrics(SM_CXEDGE), ey = GetSystemMetrics(SM_CYEDGE);
  BOOL flat = SymbolSession::GetFlatLook();
  if (!(m_textOnly && !m_dropDown)) {
    HBRUSH brush = m_readOnly ? GetBackBrush() : GetSystemWindowBrush();
    FillRect(dc, &box, brush ? brush : GetSystemWindowBrush());
    DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST | (flat ? BF_FLAT : 0));
  } else {
    InflateRect(&box, -ex, -ey);
  }
  InflateRect(&box, -ex, -ey);
  RECT textRect = box;
  textRect.left += GetFontTable()->GetTextIndent(FALSE);

  HGDIOBJ oldFont = SelectObject(dc, m_accessibleLabel ? GetFontTable()->GetFont(15) : GetDataFont());
  COLORREF oldColour = SetTextColor(dc, textColour);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  UINT format = DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS;
  int length = int(strlen(m_value));
  if (m_rows > 1 && length < kWholeTextLimit) {
    RECT measure = textRect;
    DrawTextA(dc, m_value, length, &measure, format | DT_WORDBREAK | DT_CALCRECT);
    if (measure.bottom - measure.top > textRect.bottom - textRect.top) textRect.right -= GetSystemMetrics(SM_CXVSCROLL);
  }
  if (m_visibleChars > 0) {
    if (m_password) {
      std::string stars(size_t(length), '*');
      UINT lines = m_rows <= 1 && !m_expandShown ? DT_SINGLELINE : DT_WORDBREAK;
      DrawTextA(dc, stars.c_str(), length, &textRect, format | lines);
    } else {
      format |= (m_rows > 1 || m_expandShown) ? DT_WORDBREAK : DT_SINGLELINE;
      if (m_justify == 2) format |= DT_RIGHT;
      int w = CharWidth();
      int shown = length <= kWholeTextLimit || w <= 0 ? length : CharBoundary(m_value, Width() / w * m_rows);
      DrawTextA(dc, m_value, shown, &textRect, format);
    }
  }
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColour);
  SelectObject(dc, oldFont);

  UINT state = (flat ? DFCS_FLAT : 0) | (m_accessMode == 0 ? DFCS_INACTIVE : 0);
  if (m_dropDown) {
    RECT arrow = box;
    InflateRect(&arrow, ex, ey);
    arrow.left = arrow.right - GetSystemMetrics(SM_CXHTHUMB);
    DrawFrameControl(dc, &arrow, DFC_SCROLL, DFCS_SCROLLDOWN | state);
    m_menuShown = m_expandShown = FALSE;
    m_thirdRect = m_fourthRect = RECT{};
  } else {
    if (menu) {
      DrawFrameControl(dc, &third, DFC_SCROLL, DFCS_SCROLLDOWN | state | (s_menuPushed ? DFCS_PUSHED : 0));
      s_menuPushed = FALSE;
    }
    if (expand) {
      DrawFrameControl(dc, &fourth, DFC_BUTTON, DFCS_BUTTONPUSH | state | (m_expandUp ? 0 : DFCS_PUSHED));
      RECT content = fourth;
      if (!m_expandUp) OffsetRect(&content, 1, 1);
      if (m_picker && (m_pickerKind == 0 || m_pickerKind == 2)) {
        DrawPickerTriangle(dc, content, GetSysColor(m_readOnly ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
      } else if (m_expandKind == kExpandText) {
        HGDIOBJ old = SelectObject(dc, GetFontTable()->GetFont(1));
        COLORREF oldText = SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        int mode = SetBkMode(dc, TRANSPARENT);
        DrawTextA(dc, "...", 3, &content, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SetBkMode(dc, mode);
        SetTextColor(dc, oldText);
        SelectObject(dc, old);
      } else {
        int kind = GetWindowKind();
        HBITMAP bitmap = s_bitmaps[(kind == 1 || kind == 3) && !IsDiaryEmpty() ? 2 : 3];
        InflateRect(&content, -2, -2);
        HDC mem = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(mem, bitmap);
        BITMAP info{};
        GetObjectA(bitmap, sizeof info, &info);
        StretchBlt(dc, content.left, content.top, content.right - content.left, content.bottom - content.top, mem, 0, 0,
                   info.bmWidth, info.bmHeight, SRCCOPY);
        SelectObject(mem, old);
        DeleteDC(mem);
      }
    }
  }
  if (s_pOwner == this && s_pEditor && s_pEditor->m_hWnd) ::InvalidateRect(s_pEditor->m_hWnd, nullptr, FALSE);
  DrawSizeHandles(cdc);
  if (IsFocusFrameShown() && HasFocus()) DrawFocusFrame(host, cdc, TRUE);
}

void EditField::DrawFrame(CDC* cdc, BOOL output) {
  if (!output || GetOptions().markerOnOutput) DrawDesignMarker(cdc, m_bounds.left, m_bounds.top);
  HDC dc = cdc->m_hDC;
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, m_bounds.left, m_bounds.top, m_bounds.right, m_bounds.bottom);
  SelectObject(dc, oldBrush);
  RECT data = GetDataArea();
  if (m_labelLeft == 1) {
    MoveToEx(dc, data.left, m_bounds.top, nullptr);
    LineTo(dc, data.left, m_bounds.bottom);
    if (m_menuShown || m_expandShown) {
      MoveToEx(dc, data.right, m_bounds.top, nullptr);
      LineTo(dc, data.right, m_bounds.bottom);
    }
  } else {
    MoveToEx(dc, m_bounds.left, data.top, nullptr);
    LineTo(dc, m_bounds.right, data.top);
  }
}
