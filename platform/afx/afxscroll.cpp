// The scroll view: position, total size and the scrolled paint DC.
#include "afxscroll.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

void CScrollView::SetScrollSizes(int, SIZE total) {
  m_total = total;
  SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
  RECT client;
  GetClientRect(&client);
  si.nMax = total.cx - 1, si.nPage = UINT(client.right);
  ::SetScrollInfo(m_hWnd, SB_HORZ, &si, TRUE);
  si.nMax = total.cy - 1, si.nPage = UINT(client.bottom);
  ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
}

void CScrollView::ScrollToPosition(POINT pos) {
  ::ScrollWindowEx(m_hWnd, m_scroll.x - pos.x, m_scroll.y - pos.y, nullptr, nullptr, nullptr, nullptr,
                   SW_INVALIDATE | SW_ERASE);
  m_scroll = pos;
  ::SetScrollPos(m_hWnd, SB_HORZ, pos.x, TRUE);
  ::SetScrollPos(m_hWnd, SB_VERT, pos.y, TRUE);
}

void CScrollView::OnPrepareDC(CDC* dc) { ::SetViewportOrgEx(dc->m_hDC, -m_scroll.x, -m_scroll.y, nullptr); }

void CScrollView::OnPaint() {
  CPaintDC dc(this);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}
