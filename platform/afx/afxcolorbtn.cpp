// The colour button (see afxcolorbtn.h).
#include "afxcolorbtn.h"

#include "afxcomdlg.h"

BOOL SECColorBtn::AttachButton(UINT id, CWnd* parent) {
  if (!SubclassDlgItem(id, parent)) return FALSE;
  DWORD style = GetStyle();
  ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, LONG_PTR((style & ~DWORD(BS_TYPEMASK)) | BS_OWNERDRAW));
  Invalidate();
  return TRUE;
}

void SECColorBtn::SetColor(COLORREF color) {
  m_color = color;
  if (m_hWnd) Invalidate();
}

void SECColorBtn::Draw(const DRAWITEMSTRUCT& dis) const {
  RECT rc = dis.rcItem;
  const bool pressed = (dis.itemState & ODS_SELECTED) != 0;
  DrawFrameControl(dis.hDC, &rc, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  RECT well = rc;
  InflateRect(&well, -5, -4);
  if (pressed) OffsetRect(&well, 1, 1);
  DrawEdge(dis.hDC, &well, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  // A disabled button shows no colour: its well keeps the face colour.
  if (!(dis.itemState & ODS_DISABLED)) {
    HBRUSH brush = CreateSolidBrush(m_color);
    FillRect(dis.hDC, &well, brush);
    DeleteObject(brush);
  }
  if (dis.itemState & ODS_FOCUS) {
    RECT focus = rc;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dis.hDC, &focus);
  }
}

void SECColorBtn::PickColor() {
  CColorDialog dlg(m_color, CC_FULLOPEN, GetParent());
  if (dlg.DoModal() != IDOK) return;
  SetColor(dlg.GetColor());
  ::SendMessageA(::GetParent(m_hWnd), kColorPicked, WPARAM(GetDlgCtrlID()), LPARAM(m_color));
}

BOOL SECColorBtn::OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  if (msg == WM_DRAWITEM) {
    Draw(*reinterpret_cast<DRAWITEMSTRUCT*>(lp));
    *result = TRUE;
    return TRUE;
  }
  if (msg == WM_COMMAND && HIWORD(wp) == BN_CLICKED) {
    PickColor();
    return TRUE;
  }
  return CButton::OnChildNotify(msg, wp, lp, result);
}
