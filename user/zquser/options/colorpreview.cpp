// The colour preview (see colorpreview.h).
#include "colorpreview.h"

BEGIN_MESSAGE_MAP(CColorPreviewCtrl, CStatic)
  ON_WM_PAINT()  // void OnPaint()
END_MESSAGE_MAP()

void CColorPreviewCtrl::SetColor(COLORREF color, bool sampleField, bool fillSample) {
  m_color = color;
  m_bSampleField = sampleField;
  m_bFillSample = fillSample;
  if (m_hWnd) Invalidate();
}

void CColorPreviewCtrl::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(m_hWnd, &ps);
  RECT rc;
  GetClientRect(&rc);
  HBRUSH back = CreateSolidBrush(GetNearestColor(dc, m_color));
  FillRect(dc, &rc, back);
  DeleteObject(back);
  if (m_bSampleField) {
    RECT field = {(rc.left + rc.right - 100) / 2, (rc.top + rc.bottom - 18) / 2, 0, 0};
    field.right = field.left + 100;
    field.bottom = field.top + 18;
    DrawEdge(dc, &field, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    HBRUSH inside = CreateSolidBrush(m_bFillSample ? GetNearestColor(dc, m_color) : RGB(255, 255, 255));
    FillRect(dc, &field, inside);
    DeleteObject(inside);
  }
  EndPaint(m_hWnd, &ps);
}
