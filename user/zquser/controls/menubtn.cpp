// The menu button: its drawing and its menu.
#include "menubtn.h"

#include "sysmetrics.h"

BEGIN_MESSAGE_MAP(CMenuBtn, CButton)
  ON_MESSAGE(WM_KEYUP, &CMenuBtn::OnKeyUp)  // LRESULT (WPARAM key, LPARAM)
END_MESSAGE_MAP()

BOOL CMenuBtn::OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  if (msg != WM_DRAWITEM) return CButton::OnChildNotify(msg, wp, lp, result);
  DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lp));
  *result = TRUE;
  return TRUE;
}

LRESULT CMenuBtn::OnKeyUp(WPARAM wp, LPARAM) {
  // Enter presses the button as the space bar does.
  if (wp == VK_RETURN) SendMessage(WM_KEYDOWN, VK_SPACE, 0x00390001);
  return Default();
}

void CMenuBtn::DrawItem(DRAWITEMSTRUCT* dis) {
  CSysMetricsData& sys = CSysMetricsData::Get();
  HDC dc = dis->hDC;
  RECT r = dis->rcItem;
  const UINT state = dis->itemState;
  HGDIOBJ oldBrush = SelectObject(dc, sys.brushBtnFace);
  FillRect(dc, &r, sys.brushBtnFace);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  auto line = [dc](int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
  };
  line(r.left + 1, r.top, r.right - 1, r.top);
  line(r.right - 1, r.top + 1, r.right - 1, r.bottom - 1);
  line(r.right - 2, r.bottom - 1, r.left, r.bottom - 1);
  line(r.left, r.bottom - 2, r.left, r.top);
  InflateRect(&r, -1, -1);
  if (state & ODS_FOCUS) {
    FrameRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
    InflateRect(&r, -1, -1);
  }
  HPEN shadow = CreatePen(PS_SOLID, 1, sys.clrBtnShadow);
  const bool pressed = state & ODS_SELECTED;
  if (pressed) {
    SelectObject(dc, shadow);
    line(r.left, r.bottom - 1, r.left, r.top);
    LineTo(dc, r.right, r.top);
  } else {
    HPEN hilite = CreatePen(PS_SOLID, 2, sys.clrBtnHilite);
    SelectObject(dc, hilite);
    Rectangle(dc, r.left + 1, r.top + 1, r.right, r.bottom);
    SelectObject(dc, shadow);
    DeleteObject(hilite);
    line(r.left, r.bottom - 1, r.right - 1, r.bottom - 1);
    LineTo(dc, r.right - 1, r.top - 1);
    line(r.left + 1, r.bottom - 2, r.right - 2, r.bottom - 2);
    LineTo(dc, r.right - 2, r.top);
  }
  const CString text = GetWindowText();
  SIZE t{}, m{};
  GetTextExtentPoint32A(dc, text, int(text.GetLength()), &t);
  GetTextExtentPoint32A(dc, "M", 1, &m);
  RECT k = r;
  const int w = t.cx + m.cx, h = t.cy;
  k.left += ((r.right - r.left) - w) / 2;
  k.right = k.left + w;
  k.top += ((r.bottom - r.top) - h) / 2;
  k.bottom = k.top + h;
  if (pressed) OffsetRect(&k, 1, 1);
  const int mode = SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, text, -1, &k, DT_SINGLELINE);
  SetBkMode(dc, mode);
  HBRUSH arrow = (state & ODS_DISABLED) ? GetSysColorBrush(COLOR_GRAYTEXT) : HBRUSH(GetStockObject(BLACK_BRUSH));
  SelectObject(dc, arrow);
  const int x = k.left + t.cx, y = k.top + 4;
  const POINT tri[] = {{x, y}, {x + 10, y}, {x + 5, y + 5}};
  Polygon(dc, tri, 3);
  if (state & ODS_FOCUS) {
    RECT f = k;
    InflateRect(&f, 1, 1);
    DrawFocusRect(dc, &f);
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(shadow);
  if ((dis->itemAction & ODA_SELECT) && (state & ODS_FOCUS) && (state & ODS_SELECTED)) ShowMenu();
}

void CMenuBtn::ShowMenu() {
  if (!m_pMenu || !m_pMenu->m_hMenu) return;
  RECT r;
  GetWindowRect(&r);
  TPMPARAMS params{sizeof params, r};
  ::TrackPopupMenuEx(m_pMenu->m_hMenu, TPM_LEFTALIGN, r.left, r.bottom - 1, ::GetParent(m_hWnd), &params);
  SendMessage(WM_LBUTTONUP, 0, 0x10001);
}
