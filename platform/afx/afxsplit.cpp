// The splitter window: rows and columns, layout and dragging the split bars.
#include "afxsplit.h"

#include <algorithm>

namespace {

// Lays out one dimension: each entry but the last takes its ideal size
// (nothing below its minimum), the last what is left of `extent`; a
// collapsed entry has no bar after it. Returns each entry's start.
std::vector<int> LayOutLine(std::vector<CRowColInfo>& line, int extent, int bar) {
  std::vector<int> starts(line.size());
  int pos = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    CRowColInfo& info = line[i];
    const bool last = i + 1 == line.size();
    int size = last ? extent - pos : info.nIdealSize;
    if (!last && info.nIdealSize < info.nMinSize) size = 0;
    size = std::clamp(size, 0, std::max(0, extent - pos));
    info.nCurSize = size;
    starts[i] = pos;
    pos += size;
    if (!last && size) pos += bar;
  }
  return starts;
}

// The entry whose bar lies under `at`, or -1.
int HitLine(const std::vector<CRowColInfo>& line, int at, int bar) {
  int pos = 0;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    pos += line[i].nCurSize;
    if (!line[i].nCurSize) continue;
    if (at >= pos && at < pos + bar) return int(i);
    pos += bar;
  }
  return -1;
}

// Where the bar after entry `index` starts.
int BarStart(const std::vector<CRowColInfo>& line, int index, int bar) {
  int pos = 0;
  for (int i = 0; i < index; ++i) pos += line[size_t(i)].nCurSize + (line[size_t(i)].nCurSize ? bar : 0);
  return pos + line[size_t(index)].nCurSize;
}

}  // namespace

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
  ON_WM_LBUTTONDOWN()  // void (UINT, CPoint)
  ON_WM_MOUSEMOVE()    // void (UINT, CPoint)
  ON_WM_LBUTTONUP()    // void (UINT, CPoint)
  ON_WM_SIZE()         // void (UINT, int, int)
END_MESSAGE_MAP()

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int cols, DWORD style, UINT id) {
  if (rows < 1 || rows > 16 || cols < 1 || cols > 16) return FALSE;
  m_nRows = rows;
  m_rows.assign(size_t(rows), CRowColInfo{});
  m_nCols = cols;
  m_cols.assign(size_t(cols), CRowColInfo{});
  m_dwSplitStyle = 0;
  RECT rc{0, 0, 0, 0};
  const char* cls = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)),
                                        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return CreateEx(0, cls, nullptr, style | WS_CLIPCHILDREN, rc, parent, id);
}

BOOL CSplitterWnd::CreateView(int row, int col, const CRuntimeClass* cls, SIZE size, CCreateContext* context) {
  if (row < 0 || row >= m_nRows || col < 0 || col >= m_nCols || !cls) return FALSE;
  CObject* obj = cls->CreateObject();
  if (!obj) return FALSE;
  auto* view = static_cast<CWnd*>(obj);
  RECT rc{0, 0, 0, 0};
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, rc, this, UINT(IdFromRowCol(row, col)), context)) {
    delete view;
    return FALSE;
  }
  m_rows[size_t(row)].nIdealSize = size.cy;
  m_cols[size_t(col)].nIdealSize = size.cx;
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

void CSplitterWnd::SetColumnInfo(int col, int ideal, int min) {
  m_cols[size_t(col)].nIdealSize = ideal;
  m_cols[size_t(col)].nMinSize = min;
}

void CSplitterWnd::GetColumnInfo(int col, int& cur, int& min) const {
  cur = m_cols[size_t(col)].nCurSize;
  min = m_cols[size_t(col)].nMinSize;
}

void CSplitterWnd::RecalcLayout() {
  if (!m_hWnd) return;
  RECT client;
  GetClientRect(&client);
  const std::vector<int> ys = LayOutLine(m_rows, client.bottom, m_cySplitter);
  const std::vector<int> xs = LayOutLine(m_cols, client.right, m_cxSplitter);
  for (int row = 0; row < m_nRows; ++row)
    for (int col = 0; col < m_nCols; ++col)
      if (HWND pane = GetDlgItem(IdFromRowCol(row, col)))
        ::MoveWindow(pane, xs[size_t(col)], ys[size_t(row)], m_cols[size_t(col)].nCurSize,
                     m_rows[size_t(row)].nCurSize, TRUE);
}

void CSplitterWnd::OnSize(UINT, int, int) { RecalcLayout(); }

int CSplitterWnd::HitBar(int y) const { return HitLine(m_rows, y, m_cySplitter); }

int CSplitterWnd::HitColumnBar(int x) const { return HitLine(m_cols, x, m_cxSplitter); }

void CSplitterWnd::OnLButtonDown(UINT, CPoint pt) {
  const int row = HitBar(pt.y);
  const int col = row < 0 ? HitColumnBar(pt.x) : -1;
  if (row < 0 && col < 0) return;
  m_bTracking = TRUE;
  m_nTrackRow = row;
  m_nTrackCol = col;
  m_nGrabOffset = row >= 0 ? pt.y - BarStart(m_rows, row, m_cySplitter) : pt.x - BarStart(m_cols, col, m_cxSplitter);
  SetCapture(m_hWnd);
}

void CSplitterWnd::OnMouseMove(UINT, CPoint pt) {
  if (m_bTracking ? m_nTrackRow >= 0 : HitBar(pt.y) >= 0) SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32645)));
  else if (m_bTracking || HitColumnBar(pt.x) >= 0) SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32644)));
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint pt) {
  if (!m_bTracking) return;
  m_bTracking = FALSE;
  ReleaseCapture();
  if (m_nTrackRow >= 0) TrackRowSize(pt.y - m_nGrabOffset, m_nTrackRow);
  else TrackColumnSize(pt.x - m_nGrabOffset, m_nTrackCol);
  RecalcLayout();
}

void CSplitterWnd::TrackColumnSize(int x, int col) {
  POINT pt{x, 0};
  ::ClientToScreen(m_hWnd, &pt);
  if (CWnd* pane = GetPane(0, col)) ::ScreenToClient(pane->m_hWnd, &pt);
  CRowColInfo& info = m_cols[size_t(col)];
  info.nIdealSize = pt.x < info.nMinSize ? 0 : pt.x;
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
