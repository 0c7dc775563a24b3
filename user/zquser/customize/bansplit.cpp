// The banner splitter: row sizes from the pane's window top, and dragging
// only while allowed.
#include "bansplit.h"

IMPLEMENT_DYNCREATE(CBanSplitterWnd, CSplitterWnd)

BEGIN_MESSAGE_MAP(CBanSplitterWnd, CSplitterWnd)
  ON_WM_LBUTTONDOWN()  // void (UINT, CPoint)
  ON_WM_MOUSEMOVE()    // void (UINT, CPoint)
END_MESSAGE_MAP()

void CBanSplitterWnd::OnLButtonDown(UINT flags, CPoint pt) {
  if (m_bTrackingAllowed) CSplitterWnd::OnLButtonDown(flags, pt);
}

void CBanSplitterWnd::OnMouseMove(UINT flags, CPoint pt) {
  if (m_bTrackingAllowed) CSplitterWnd::OnMouseMove(flags, pt);
}

void CBanSplitterWnd::TrackRowSize(int y, int row) {
  POINT pt{0, y};
  ::ClientToScreen(m_hWnd, &pt);
  CWnd* pane = GetPane(row, 0);
  if (pane) ::ScreenToClient(pane->m_hWnd, &pt);
  CRowColInfo& info = m_rows[size_t(row)];
  const int converted = pt.y;
  info.nIdealSize = converted;
  if (pane) {
    // The pane's border and banner lie above its client area.
    RECT window;
    pane->GetWindowRect(&window);
    POINT origin{0, 0};
    ::ClientToScreen(pane->m_hWnd, &origin);
    info.nIdealSize += origin.y - window.top;
  }
  if (info.nIdealSize < info.nMinSize) {
    info.nIdealSize = 0;
    if (m_dwSplitStyle & SPLS_DYNAMIC_SPLIT) DeleteRow(row);
  } else if (row + 1 < m_nRows &&
             info.nCurSize + m_rows[size_t(row) + 1].nCurSize < converted + m_rows[size_t(row) + 1].nMinSize) {
    if (m_dwSplitStyle & SPLS_DYNAMIC_SPLIT) DeleteRow(row + 1);
  }
}
