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
  // A horizontal bar just shown took its height off the client area.
  GetClientRect(&client);
  si.nMax = total.cy - 1, si.nPage = UINT(client.bottom);
  ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
}

void CScrollView::ScrollToPosition(POINT pos) {
  const int dx = m_scroll.x - pos.x, dy = m_scroll.y - pos.y;
  ::ScrollWindowEx(m_hWnd, dx, dy, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE | SW_ERASE);
  // Child windows sit at their logical place less the scroll position, so
  // they move with the picture, also while the view is hidden (when the
  // system scrolls nothing).
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    RECT r;
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    ::SetWindowPos(child, nullptr, r.left + dx, r.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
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
