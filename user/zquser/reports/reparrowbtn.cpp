// The arrow buttons of the report pages (see reparrowbtn.h).
#include "reparrowbtn.h"

BOOL CRepArrowButton::OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result)
{
  if (msg != WM_DRAWITEM)
    return CButton::OnChildNotify(msg, wp, lp, result);
  const auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
  UINT state = m_bUp ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
  if (dis->itemState & ODS_SELECTED)
    state |= DFCS_PUSHED;
  if (dis->itemState & ODS_DISABLED)
    state |= DFCS_INACTIVE;
  RECT rc = dis->rcItem;
  DrawFrameControl(dis->hDC, &rc, DFC_SCROLL, state);
  if (dis->itemState & ODS_FOCUS) {
    InflateRect(&rc, -3, -3);
    DrawFocusRect(dis->hDC, &rc);
  }
  *result = TRUE;
  return TRUE;
}
