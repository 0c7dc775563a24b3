// CSplitterWnd: a window divided into a grid of panes, rows stacked top to
// bottom and columns side by side, with a split bar between two rows (or
// columns) that the user drags to resize the upper row (left column). Rows
// and columns have an ideal and a minimum size; one whose ideal size falls
// below its minimum is collapsed to nothing, or (rows only) deleted when the
// splitter splits dynamically. TrackRowSize and TrackColumnSize turn a
// dragged position into a size and may be overridden. A pane is the child
// whose control id is IdFromRowCol of its cell, so a view moves between
// splitters by taking the new parent and that id.
#pragma once

#include <vector>

#include "afxframe.h"
#include "afxtypes.h"
#include "afxwnd.h"

constexpr DWORD SPLS_DYNAMIC_SPLIT = 0x0001;

struct CRowColInfo {
  int nMinSize = 0;
  int nIdealSize = 0;
  int nCurSize = 0;
};

class AFX_API CSplitterWnd : public CWnd {
  DECLARE_DYNAMIC(CSplitterWnd)
 public:
  // `rows` rows of `cols` columns (1 to 16 each), child `id` of `parent`
  // (no dynamic split).
  BOOL CreateStatic(CWnd* parent, int rows, int cols = 1, DWORD style = WS_CHILD | WS_VISIBLE,
                    UINT id = AFX_IDW_PANE_FIRST);
  // The pane of (row, col) made from `cls` with `size` as its row's ideal
  // height and its column's ideal width.
  BOOL CreateView(int row, int col, const CRuntimeClass* cls, SIZE size, CCreateContext* context);
  int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
  CWnd* GetPane(int row, int col) const;
  int GetRowCount() const { return m_nRows; }
  void SetRowInfo(int row, int ideal, int min);
  void GetRowInfo(int row, int& cur, int& min) const;
  int GetRowIdeal(int row) const { return m_rows[size_t(row)].nIdealSize; }
  int GetColumnCount() const { return m_nCols; }
  void SetColumnInfo(int col, int ideal, int min);
  void GetColumnInfo(int col, int& cur, int& min) const;
  // Places the panes by their rows' and columns' ideal sizes; the last row
  // and the last column take the rest.
  virtual void RecalcLayout();
  virtual void DeleteRow(int row);
  // A split bar dragged to `y` (client coordinates) below `row`.
  virtual void TrackRowSize(int y, int row);
  // A split bar dragged to `x` (client coordinates) right of `col`.
  virtual void TrackColumnSize(int x, int col);
  DWORD GetSplitterStyle() const { return m_dwSplitStyle; }

  // Height of a split bar and the width a pane border takes.
  int m_cxSplitter = 7;
  int m_cySplitter = 7;

 protected:
  // The row whose bar lies under `y`, or -1.
  int HitBar(int y) const;
  // The column whose bar lies under `x`, or -1.
  int HitColumnBar(int x) const;
  void OnLButtonDown(UINT flags, CPoint pt);
  void OnMouseMove(UINT flags, CPoint pt);
  void OnLButtonUp(UINT flags, CPoint pt);
  void OnSize(UINT type, int cx, int cy) override;

  int m_nRows = 0;
  std::vector<CRowColInfo> m_rows;
  int m_nCols = 1;
  std::vector<CRowColInfo> m_cols;
  DWORD m_dwSplitStyle = 0;
  BOOL m_bTracking = FALSE;
  int m_nTrackRow = -1;
  int m_nTrackCol = -1;  // the column whose bar is dragged, -1 for a row's
  int m_nGrabOffset = 0;  // the press's distance below the bar's top
  DECLARE_MESSAGE_MAP()
};
