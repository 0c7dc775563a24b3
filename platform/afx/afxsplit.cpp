// The splitter window: rows, layout and dragging the split bars.
#include "afxsplit.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
  ON_WM_LBUTTONDOWN()  // void (UINT, CPoint)
  ON_WM_MOUSEMOVE()    // void (UINT, CPoint)
  ON_WM_LBUTTONUP()    // void (UINT, CPoint)
  ON_WM_SIZE()         // void (UINT, int, int)
END_MESSAGE_MAP()

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int, DWORD style, UINT id) {
  if (rows < 1 || rows > 16) return FALSE;
  m_nRows = rows;
  m_rows.assign(size_t(rows), CRowColInfo{});
  m_dwSplitStyle = 0;
  RECT rc{0, 0, 0, 0};
  const char* cls = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)),
                                        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return CreateEx(0, cls, nullptr, style | WS_CLIPCHILDREN, rc, parent, id);
}

BOOL CSplitterWnd::CreateView(int row, int col, const CRuntimeClass* cls, SIZE size, CCreateContext* context) {
  if (row < 0 || row >= m_nRows || !cls) return FALSE;
  CObject* obj = cls->CreateObject();
  if (!obj) return FALSE;
  auto* view = static_cast<CWnd*>(obj);
  RECT rc{0, 0, 0, 0};
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, rc, this, UINT(IdFromRowCol(row, col)), context)) {
    delete view;
    return FALSE;
  }
  m_rows[size_t(row)].nIdealSize = size.cy;
  return TRUE;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const { return FromHandlePermanent(GetDlgItem(IdFromRowCol(row, col))); }

void CSplitterWnd::SetRowInfo(int row, int ideal, int min) {
  m_rows[size_t(row)].nIdealSize = ideal;
  m_rows[size_t(row)].nMinSize = min;
}

void CSplitterWnd::GetRowInfo(int row, int& cur, int& min) const {
  cur = m_rows[size_t(row)].nCurSize;
  min = m_rows[size_t(row)].nMinSize;
}

void CSplitterWnd::RecalcLayout() {
  if (!m_hWnd) return;
  RECT client;
  GetClientRect(&client);
  int y = 0;
  for (int row = 0; row < m_nRows; ++row) {
    CRowColInfo& info = m_rows[size_t(row)];
    const bool last = row == m_nRows - 1;
    int h = last ? client.bottom - y : info.nIdealSize;
    // A row under its minimum is collapsed, and so is its bar.
    if (!last && info.nIdealSize < info.nMinSize) h = 0;
    h = std::clamp(h, 0, std::max(0, int(client.bottom) - y));
    info.nCurSize = h;
    if (HWND pane = GetDlgItem(IdFromRowCol(row, 0))) ::MoveWindow(pane, 0, y, client.right, h, TRUE);
    y += h;
    if (!last && h) y += m_cySplitter;
  }
}

void CSplitterWnd::OnSize(UINT, int, int) { RecalcLayout(); }

int CSplitterWnd::HitBar(int y) const {
  int top = 0;
  for (int row = 0; row + 1 < m_nRows; ++row) {
    top += m_rows[size_t(row)].nCurSize;
    if (!m_rows[size_t(row)].nCurSize) continue;
    if (y >= top && y < top + m_cySplitter) return row;
    top += m_cySplitter;
  }
  return -1;
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint pt) {
  const int row = HitBar(pt.y);
  if (row < 0) return;
  int top = 0;
  for (int r = 0; r <= row; ++r) top += m_rows[size_t(r)].nCurSize + (r < row && m_rows[size_t(r)].nCurSize ? m_cySplitter : 0);
  m_bTracking = TRUE;
  m_nTrackRow = row;
  m_nGrabOffset = pt.y - top;
  SetCapture(m_hWnd);
}

void CSplitterWnd::OnMouseMove(UINT, CPoint pt) {
  if (m_bTracking || HitBar(pt.y) >= 0) SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32645)));
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint pt) {
  if (!m_bTracking) return;
  m_bTracking = FALSE;
  ReleaseCapture();
  TrackRowSize(pt.y - m_nGrabOffset, m_nTrackRow);
  RecalcLayout();
}

void CSplitterWnd::TrackRowSize(int y, int row) {
  POINT pt{0, y};
  ::ClientToScreen(m_hWnd, &pt);
  if (CWnd* pane = GetPane(row, 0)) ::ScreenToClient(pane->m_hWnd, &pt);
  CRowColInfo& info = m_rows[size_t(row)];
  info.nIdealSize = pt.y;
  if (pt.y < info.nMinSize) {
    info.nIdealSize = 0;
    if (m_dwSplitStyle & SPLS_DYNAMIC_SPLIT) DeleteRow(row);
  } else if (row + 1 < m_nRows &&
             info.nCurSize + m_rows[size_t(row) + 1].nCurSize < pt.y + m_rows[size_t(row) + 1].nMinSize) {
    if (m_dwSplitStyle & SPLS_DYNAMIC_SPLIT) DeleteRow(row + 1);
  }
}

void CSplitterWnd::DeleteRow(int row) {
  if (row < 0 || row >= m_nRows || m_nRows <= 1) return;
  if (CWnd* pane = GetPane(row, 0)) pane->DestroyWindow();
  for (int r = row + 1; r < m_nRows; ++r)
    if (HWND pane = GetDlgItem(IdFromRowCol(r, 0))) ::SetWindowLongPtrA(pane, GWLP_ID, IdFromRowCol(r - 1, 0));
  m_rows.erase(m_rows.begin() + row);
  --m_nRows;
  RecalcLayout();
}
