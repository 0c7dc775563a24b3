// CGXGridCore: the grid's cells, rows and columns, selection, current cell,
// sorting, painting and printing, and the hooks a program overrides to take
// part in them. Row 0 is the header row and column 0 the row headers; data
// rows and columns count from 1. Only whole rows are ever selected.
//
// The core draws everything itself (cells, check boxes and radio buttons
// with DrawFrameControl) and puts a real EDIT or COMBOBOX over the current
// cell while it is edited. It lives in a window (CGXGridWnd), which hands it
// the window's messages.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "afxstr.h"
#include "gxapi.h"
#include "gxstyle.h"

using ROWCOL = unsigned int;

// A block of cells; whole rows, whole columns or the whole table when the
// other bounds do not matter.
struct CGXRange {
  enum Kind { kCells, kRows, kCols, kTable };
  Kind kind = kCells;
  ROWCOL top = 0, left = 0, bottom = 0, right = 0;
  static CGXRange Cell(ROWCOL r, ROWCOL c) { return {kCells, r, c, r, c}; }
  static CGXRange Cells(ROWCOL t, ROWCOL l, ROWCOL b, ROWCOL r) { return {kCells, t, l, b, r}; }
  static CGXRange Rows(ROWCOL t, ROWCOL b) { return {kRows, t, 0, b, 0}; }
  static CGXRange Cols(ROWCOL l, ROWCOL r) { return {kCols, 0, l, 0, r}; }
  static CGXRange Table() { return {kTable, 0, 0, 0, 0}; }
};

// One level of a row sort: the column, how its keys compare and the order.
struct CGXSortInfo {
  enum Type { kNumeric = 0, kText = 1, kAuto = 3 };
  ROWCOL col = 0;
  int type = kText;
  BOOL ascending = TRUE;
};

// Selection flags: whole rows, several of them (Ctrl+click), ranges (Shift).
constexpr UINT GRID_SEL_ROW = 0x02;
constexpr UINT GRID_SEL_MULTIPLE = 0x10;
constexpr UINT GRID_SEL_SHIFT = 0x80;

// Hit-test results.
constexpr int GRID_HIT_NONE = 0;
constexpr int GRID_HIT_CELL = 1;
constexpr int GRID_HIT_HEADER = 2;  // row 0 or column 0
constexpr int GRID_HIT_EDGE = 3;    // the right edge of a column in the header row

// Colours of the grid (SetPropertyColor).
constexpr int GRID_COLOR_LINES = 0;
constexpr int GRID_COLOR_HEADER = 1;
constexpr int GRID_COLOR_SELECTION = 2;
constexpr int GRID_COLOR_SELECTED_TEXT = 3;
constexpr int GRID_COLOR_BACKGROUND = 4;  // the area beyond the cells
constexpr int GRID_COLOR_COUNT = 5;

class GRID_API CGXGridCore {
 public:
  CGXGridCore();
  virtual ~CGXGridCore();
  CGXGridCore(const CGXGridCore&) = delete;
  CGXGridCore& operator=(const CGXGridCore&) = delete;

  // Rows and columns.
  ROWCOL GetRowCount() const { return ROWCOL(m_rows.size() - 1); }
  ROWCOL GetColCount() const { return ROWCOL(m_cols.size() - 1); }
  BOOL SetRowCount(ROWCOL n);
  BOOL SetColCount(ROWCOL n);
  // Inserts before `at` (GetRowCount() + 1 appends).
  BOOL InsertRows(ROWCOL at, ROWCOL count);
  BOOL InsertCols(ROWCOL at, ROWCOL count);
  BOOL RemoveRows(ROWCOL from, ROWCOL to);
  BOOL RemoveCols(ROWCOL from, ROWCOL to);

  // Values and styles. Changes are refused while the grid is read-only.
  BOOL SetValueRange(const CGXRange& range, const char* text);
  BOOL SetValueRange(const CGXRange& range, long number);
  // The cell's own value (empty when it has none).
  const CString& GetValueRowCol(ROWCOL row, ROWCOL col) const;
  BOOL SetStyleRange(const CGXRange& range, const CGXStyle& style);
  CGXStyle& StandardStyle() { return m_standard; }
  // The cell's look: standard, column, row and cell style in turn.
  virtual void ComposeStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle* style) const;

  // Geometry (pixels). Hidden columns keep their width.
  BOOL SetColWidth(ROWCOL col, int width);
  virtual int GetColWidth(ROWCOL col) const;
  BOOL HideCols(ROWCOL from, ROWCOL to, BOOL hide = TRUE);
  BOOL IsColHidden(ROWCOL col) const;
  BOOL SetRowHeight(ROWCOL row, int height);
  int GetRowHeight(ROWCOL row) const;
  void SetDefaultRowHeight(int height) { m_defaultRowHeight = height; }
  int GetDefaultRowHeight() const { return m_defaultRowHeight; }
  // The height the row's wrapped texts need (at least the default height).
  int CalcRowHeight(ROWCOL row);
  BOOL CalcCellRect(ROWCOL row, ROWCOL col, RECT* rect) const;
  int HitTest(POINT pt, ROWCOL* row, ROWCOL* col) const;
  ROWCOL GetTopRow() const { return m_topRow; }
  void ScrollCellInView(ROWCOL row, ROWCOL col);

  // Selection of whole rows.
  void SetSelectionFlags(UINT flags) { m_selFlags = flags; }
  UINT GetSelectionFlags() const { return m_selFlags; }
  BOOL SelectRange(const CGXRange& rows, BOOL select = TRUE);
  BOOL IsRowSelected(ROWCOL row) const;
  // The selected data rows in grid order; returns their count.
  ROWCOL GetSelectedRows(std::vector<ROWCOL>& rows) const;
  ROWCOL GetSelectedCount() const { return m_selCount; }
  void ClearSelection();

  // The current cell and its editing.
  BOOL SetCurrentCell(ROWCOL row, ROWCOL col);
  BOOL GetCurrentCell(ROWCOL* row, ROWCOL* col) const;
  // True while the cell's control is open; `text` then gets what it shows.
  BOOL GetControlText(ROWCOL row, ROWCOL col, CString& text) const;
  // Stores what the open control shows into the cell and closes it.
  void TransferCurrentCell();

  // Sorts rows top to bottom by the keys GetSortKey gives, stably.
  BOOL SortRows(ROWCOL top, ROWCOL bottom, const std::vector<CGXSortInfo>& sort);

  // Drawing: LockUpdate returns the previous state; Redraw lays out the
  // scroll bars at once and repaints, unless locked. Every other change
  // repaints once, at the window's next paint, with its bars laid out then.
  BOOL LockUpdate(BOOL lock = TRUE);
  BOOL IsLockUpdate() const { return m_lockUpdate; }
  void Redraw();
  void SetPropertyColor(int index, COLORREF colour);
  COLORREF GetPropertyColor(int index) const;
  // Printing: pages of rows drawn into a rectangle of the printer's DC.
  // PrintRect draws from `firstRow` and returns the row that starts the
  // next page (beyond the last row when done).
  void BeginPrinting(HDC dc);
  void PrepareDC(HDC dc);
  ROWCOL PrintRect(HDC dc, const RECT& rect, ROWCOL firstRow);
  void EndPrinting();

  // Read-only: neither the user nor the program changes values or rows.
  void SetReadOnly(BOOL on) { m_readOnly = on; }
  BOOL IsReadOnly() const { return m_readOnly && !m_readOnlyLifted; }
  // Lifts the read-only lock for the program's own changes while it lives.
  class ReadOnlyGuard {
   public:
    explicit ReadOnlyGuard(CGXGridCore& grid) : m_grid(grid), m_old(grid.m_readOnlyLifted) {
      grid.m_readOnlyLifted = TRUE;
    }
    ~ReadOnlyGuard() { m_grid.m_readOnlyLifted = m_old; }
    ReadOnlyGuard(const ReadOnlyGuard&) = delete;
    ReadOnlyGuard& operator=(const ReadOnlyGuard&) = delete;

   private:
    CGXGridCore& m_grid;
    BOOL m_old;
  };

  void EnableTips(BOOL on) { m_tips = on; }
  // The tooltip of a cell: its composed user attribute GRID_ATTR_TOOLTIP.
  CString GetTipText(ROWCOL row, ROWCOL col) const;

 protected:
  // Hooks, by role.
  virtual void OnGridInitialUpdate() {}
  virtual void GetSortKey(ROWCOL row, ROWCOL col, const CGXSortInfo& info, CString& key);
  // After the core's handling of a click (down and up in one cell) and of a double click.
  virtual void OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT pt);
  virtual void OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT pt);
  // A key before the core moves the current cell; true when consumed.
  virtual BOOL ProcessKeys(UINT msg, UINT key, UINT flags);
  // The current cell was set to a data cell (row and column both above 0).
  virtual void OnMovedCurrentCell(ROWCOL row, ROWCOL col);
  // The user changed a cell's value (its editor stored another text, or a
  // check box or radio cell was clicked); values set by code do not count.
  virtual void OnModifyCell(ROWCOL row, ROWCOL col);
  // A change of the selection is about to be made (false refuses it), or was made.
  virtual BOOL CanChangeSelection(const CGXRange& rows, BOOL select);
  virtual void OnChangedSelection(const CGXRange& rows, BOOL select);
  // Resizing a column with the mouse: may it start; may this width be
  // taken now (the core then sets it); the resize ended.
  virtual BOOL OnTrackColWidth(ROWCOL col);
  virtual BOOL OnTrackColWidthMove(ROWCOL col, int width);
  virtual void OnTrackColWidthEnd(ROWCOL col, int width);
  // After the cells were painted.
  virtual void OnGridDrawn(HDC dc);

  // The window's messages, from CGXGridWnd.
  void AttachGridWnd(HWND wnd) {
    m_hGrid = wnd;
    m_invalid = false;
  }
  HWND GridHwnd() const { return m_hGrid; }
  void InitialUpdate();
  void OnGridPaint(HDC dc, const RECT& clip);
  void OnGridLButtonDown(UINT flags, POINT pt);
  void OnGridLButtonUp(UINT flags, POINT pt);
  void OnGridLButtonDblClk(UINT flags, POINT pt);
  void OnGridMouseMove(UINT flags, POINT pt);
  BOOL OnGridKeyDown(UINT key, UINT flags);
  void OnGridScroll(int bar, UINT code);
  void OnGridSize();

 private:
  // A cell's value apart from its other attributes: a value set, the
  // common change, makes no style.
  struct Cell {
    CString value;
    std::unique_ptr<CGXStyle> style;
    bool hasValue = false;
  };
  struct Row {
    std::vector<Cell> cells;
    std::unique_ptr<CGXStyle> style;
    int height = 0;
    bool selected = false;
  };
  struct Col {
    std::unique_ptr<CGXStyle> style;
    int width = 64;
    bool hidden = false;
  };
  bool ValidCells(const CGXRange& range) const;
  // A change to show: marks the window for one repaint.
  void Changed();
  bool CanChange() const { return !IsReadOnly(); }
  bool ValidCell(ROWCOL row, ROWCOL col) const { return row < m_rows.size() && col < m_cols.size(); }
  // Draws the header row and the rows from `firstRow` that fit into `area`,
  // shifted left by `scrollX`; returns the first row not drawn. With
  // `wholeRows` (printing) a row that would be cut is left for the next page.
  ROWCOL DrawRows(HDC dc, const RECT& area, ROWCOL firstRow, int scrollX, bool wholeRows);
  int ColLeft(ROWCOL col, int scrollX) const;
  void UpdateScrollBars();
  void ShowEditor();
  void CloseEditor(bool store);
  void ClickControl(ROWCOL row, ROWCOL col, POINT pt);
  void ChangeRowSelection(const CGXRange& rows, BOOL select);
  void SelectRowSpan(ROWCOL anchor, ROWCOL row);
  void SelectOnlyRow(ROWCOL row);
  void MoveCurrentRow(int delta, bool extend);
  void UpdateTip(POINT pt);
  void HideTip();

  std::vector<Row> m_rows;  // [0] is the header row
  std::vector<Col> m_cols;  // [0] is the row-header column
  CGXStyle m_standard;
  int m_defaultRowHeight = 18;
  ROWCOL m_selCount = 0;
  UINT m_selFlags = GRID_SEL_ROW | GRID_SEL_MULTIPLE | GRID_SEL_SHIFT;
  ROWCOL m_curRow = 0, m_curCol = 0;
  ROWCOL m_topRow = 1;
  int m_scrollX = 0;
  BOOL m_lockUpdate = FALSE;
  // The window is marked for repaint, its scroll bars not yet laid out.
  bool m_invalid = false, m_barsStale = false;
  BOOL m_readOnly = FALSE;
  BOOL m_readOnlyLifted = FALSE;
  BOOL m_tips = TRUE;
  COLORREF m_colours[GRID_COLOR_COUNT];
  HWND m_hGrid = nullptr;
  HWND m_editor = nullptr;
  HFONT m_editorFont = nullptr;
  HWND m_tip = nullptr;
  ROWCOL m_tipRow = 0, m_tipCol = 0;
  CString m_tipText;
  // Mouse state between button down and up.
  ROWCOL m_downRow = 0, m_downCol = 0;
  bool m_down = false;
  ROWCOL m_trackCol = 0;
  int m_trackStartX = 0, m_trackStartWidth = 0;
  ROWCOL m_anchorRow = 0;
  // Printing scale (printer pixels per screen pixel, in hundredths).
  int m_printScale = 100;
};
