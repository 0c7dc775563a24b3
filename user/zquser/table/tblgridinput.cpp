// The table grid's interaction: commands, the context menu, mouse and keys
// by the table's selection rules (multiple, single or none), and the
// selection and row-choice reports to the owner.
#include "tblgrid.h"

#include "afxmenu.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(CTblGridWnd, CGXGridWnd)
  ON_COMMAND(ID_TABLE_OPEN_SELECTED, &ThisClass::OnOpenSelected)                   // void ()
  ON_COMMAND(ID_TABLE_PRINT, &ThisClass::OnPrintTable)                             // void ()
  ON_COMMAND(ID_TABLE_REFRESH, &ThisClass::OnRefresh)                              // void ()
  ON_COMMAND(ID_TABLE_REFRESH_ALL, &ThisClass::OnRefreshAll)                       // void ()
  ON_COMMAND(ID_TABLE_CLEAR, &ThisClass::ClearTable)                               // void ()
  ON_COMMAND(ID_TABLE_REPORT, &ThisClass::OnReportTable)                           // void ()
  ON_COMMAND(ID_TABLE_SELECT_ALL, &ThisClass::OnSelectAll)                         // void ()
  ON_COMMAND(ID_TABLE_DESELECT_ALL, &ThisClass::OnDeselectAll)                     // void ()
  ON_COMMAND(ID_TABLE_NEXT_CHUNK, &ThisClass::OnNextChunk)                         // void ()
  ON_COMMAND(ID_TABLE_PREV_CHUNK, &ThisClass::OnPrevChunk)                         // void ()
  ON_COMMAND_RANGE(ID_TABLE_SORT_FIRST, ID_TABLE_SORT_LAST, &ThisClass::OnSortCommand)  // void (UINT)
  ON_MESSAGE(WM_USER, &ThisClass::OnTestHook)                                      // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_USER + 1051, &ThisClass::OnTestHook)                               // LRESULT (WPARAM, LPARAM)
  ON_WM_LBUTTONDOWN()                                                              // void (UINT, CPoint)
  ON_WM_LBUTTONUP()                                                                // void (UINT, CPoint)
  ON_MESSAGE(WM_LBUTTONDBLCLK, &ThisClass::OnLButtonDblClk)                        // LRESULT (WPARAM, LPARAM)
  ON_WM_MOUSEMOVE()                                                                // void (UINT, CPoint)
  ON_MESSAGE(WM_RBUTTONUP, &ThisClass::OnRButtonUp)                                // LRESULT (WPARAM, LPARAM)
  ON_WM_KEYDOWN()                                                                  // void (UINT, UINT, UINT)
  ON_MESSAGE(WM_KEYUP, &ThisClass::OnKeyUp)                                        // LRESULT (WPARAM, LPARAM)
  ON_WM_SIZE()                                                                     // void (UINT, int, int)
END_MESSAGE_MAP()

// ---- commands ----

void CTblGridWnd::OnOpenSelected() {
  if (m_openAllowed && m_selection.GetCount() > 0) OpenSelected(0, m_currentRow, m_selection.GetCount() > 1);
}

void CTblGridWnd::OnPrintTable() { PrintTable(); }

void CTblGridWnd::OnRefresh() {
  if (!Refresh(0, 0, m_unloaded)) ClearTable();
}

void CTblGridWnd::OnRefreshAll() {
  if (!Refresh(0, 1, m_unloaded)) ClearTable();
}

void CTblGridWnd::ClearTable() {
  if (!m_unloaded) {
    Refresh(1, 0, 0);
    Redraw();
  }
  SetUnloaded(1);
}

void CTblGridWnd::OnReportTable() { Report(); }

void CTblGridWnd::OnSelectAll() {
  if (!m_selectionNone) SelectAllRows(1);
}

void CTblGridWnd::OnDeselectAll() {
  if (!m_selectionNone) SelectAllRows(0);
}

void CTblGridWnd::OnNextChunk() { NextChunk(); }

void CTblGridWnd::OnPrevChunk() { PrevChunk(); }

void CTblGridWnd::OnSortCommand(UINT id) {
  int index = int(id - ID_TABLE_SORT_FIRST) / 2;
  if (index < GetColumnCount()) SortByColumn(GetColumnKey(index), 0, (id - ID_TABLE_SORT_FIRST) % 2 == 0);
}

void CTblGridWnd::SelectAllRows(int select) {
  if (GetRowCount()) SelectRange(CGXRange::Rows(1, GetRowCount()), select);
  RebuildSelection();
  if (!select) {
    m_currentRow = 0;
    m_clickedColumn = 0;
  }
}

// ---- the context menu ----

void CTblGridWnd::ShowTableMenu(CPoint at) {
  if (!m_interactive || m_columns.empty()) return;
  ROWCOL row = 0, col = 0;
  CPoint client = at;
  ::ScreenToClient(m_hWnd, &client);
  HitTest(client, &row, &col);
  m_clickedColumn = long(col);
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  auto text = [](UINT id) {
    CString s;
    s.LoadString(id);
    return s;
  };
  auto add = [&](UINT id, const CString& label, bool grayed) {
    menu.AppendMenu(MF_STRING | (grayed ? MF_GRAYED : 0), id, label);
  };
  const bool noRows = GetRowCount() == 0;
  if (m_openAllowed) {
    add(ID_TABLE_OPEN_SELECTED, text(IDS_TABLE_OPEN_SELECTED), m_selection.GetCount() == 0);
    menu.AppendMenu(MF_SEPARATOR);
  }
  CString refresh = LabelText(kRefreshLabel, IDS_TABLE_REFRESH);
  if (!refresh.IsEmpty()) {
    add(ID_TABLE_REFRESH, refresh, m_refreshDisabled);
    add(ID_TABLE_REFRESH_ALL, text(IDS_TABLE_REFRESH_ALL), m_refreshDisabled);
  }
  add(ID_TABLE_CLEAR, text(IDS_TABLE_CLEAR), m_unloaded);
  CString report = LabelText(kReportLabel, IDS_TABLE_REPORT);
  if (!report.IsEmpty()) add(ID_TABLE_REPORT, report, m_unloaded || noRows);
  CString selectAll = LabelText(kSelectAllLabel, IDS_TABLE_SELECT_ALL);
  if (!selectAll.IsEmpty())
    add(ID_TABLE_SELECT_ALL, selectAll, m_selectionNone || m_unloaded || noRows || m_singleSelection);
  CString deselectAll = LabelText(kDeselectAllLabel, IDS_TABLE_DESELECT_ALL);
  if (!deselectAll.IsEmpty()) add(ID_TABLE_DESELECT_ALL, deselectAll, m_selectionNone || m_unloaded || noRows);
  menu.AppendMenu(MF_SEPARATOR);
  add(ID_TABLE_PRINT, text(IDS_TABLE_PRINT), m_unloaded || !m_printAllowed);
  if (m_chunking) {
    bool separated = false;
    const CString& next = m_labels[kNextChunkLabel];
    if (!next.IsEmpty() && GetChunkStart() + GetChunkSize() < GetTotalCount()) {
      menu.AppendMenu(MF_SEPARATOR);
      separated = true;
      add(ID_TABLE_NEXT_CHUNK, next, false);
    }
    const CString& prev = m_labels[kPrevChunkLabel];
    if (!prev.IsEmpty() && GetChunkStart() > 0) {
      if (!separated) menu.AppendMenu(MF_SEPARATOR);
      add(ID_TABLE_PREV_CHUNK, prev, false);
    }
  }
  CMenu sort;
  if (!noRows && sort.CreatePopupMenu()) {
    for (size_t i = 0; i < m_columns.size(); ++i) {
      ROWCOL c = ROWCOL(i + 1);
      const CString& header = GetValueRowCol(0, c);
      if (IsColHidden(c) || header.IsEmpty()) continue;
      CMenu column;
      if (!column.CreatePopupMenu()) continue;
      column.AppendMenu(MF_STRING, ID_TABLE_SORT_FIRST + 2 * i, text(IDS_TABLE_SORT_ASCENDING));
      column.AppendMenu(MF_STRING, ID_TABLE_SORT_FIRST + 2 * i + 1, text(IDS_TABLE_SORT_DESCENDING));
      sort.AppendMenu(MF_POPUP, UINT_PTR(column.Detach()), header);
    }
    menu.AppendMenu(MF_POPUP, UINT_PTR(sort.Detach()), text(IDS_TABLE_SORT));
  }
  menu.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_CENTERALIGN, at.x, at.y, m_hWnd);
}

// ---- mouse ----

void CTblGridWnd::OnLButtonDown(UINT flags, CPoint pt) {
  ROWCOL row = 0, col = 0;
  int hit = HitTest(pt, &row, &col);
  m_clickedColumn = hit == GRID_HIT_NONE ? 0 : long(col);
  if (!m_interactive) {
    OnColumnHeaderClick(nullptr);
    if (hit == GRID_HIT_HEADER && row == 0 && col > 0 && col <= m_columns.size()) {
      long key = m_columns[col - 1].key;
      OnColumnHeaderClick(&key);
    }
    ForwardLButtonDown(this, flags, pt);
    return;
  }
  bool dataRow = hit == GRID_HIT_CELL && row > 0;
  bool pass = true;
  if ((flags & MK_CONTROL) && dataRow && IsRowSelected(row)) {
    std::vector<ROWCOL> selected;
    GetSelectedRows(selected);
    if (GetTableRow(long(row)) != m_currentRow || selected.size() == 1) {
      SelectRange(CGXRange::Rows(row, row), FALSE);
      RebuildSelection();
      if (!GetSelectedCount()) {
        m_currentRow = 0;
        m_clickedColumn = 0;
      }
      pass = false;
    }
  } else if (m_selectionNone && dataRow) {
    if (!(flags & MK_CONTROL) && GetSelectedCount()) {
      ClearSelection();
      m_currentRow = 0;
      m_clickedColumn = 0;
    }
    pass = false;
  } else if (m_singleSelection && dataRow) {
    if (flags & MK_SHIFT) pass = false;
    else ClearSelection();
  } else if ((flags & MK_SHIFT) && dataRow && !m_currentRow) {
    m_currentRow = GetTableRow(long(row));
  }
  if (pass) {
    int track = m_trackSelection;
    if (hit == GRID_HIT_HEADER || hit == GRID_HIT_EDGE) m_trackSelection = 0;
    CGXGridWnd::OnLButtonDown(flags, pt);
    m_trackSelection = track;
  }
  ForwardLButtonDown(this, flags, pt);
  if (m_unloaded && m_refreshOnClick && (!m_labelDefault[kRefreshLabel] ? !m_labels[kRefreshLabel].IsEmpty() : true) &&
      !m_columns.empty())
    Refresh(0, 0, 1);
}

void CTblGridWnd::OnLButtonUp(UINT flags, CPoint pt) {
  if (m_interactive) CGXGridWnd::OnLButtonUp(flags, pt);
  ForwardLButtonUp(this, flags, pt);
  if (m_pending) {
    unsigned long oldRow = m_pendingOld, newRow = m_pendingNew;
    ClearPendingRowChange();
    OnRowChoice(oldRow, newRow, 0, 0);
  }
  RebuildSelection();
}

LRESULT CTblGridWnd::OnLButtonDblClk(WPARAM flags, LPARAM lp) {
  CPoint pt(lp);
  if (!m_interactive) OpenSelected(0, m_currentRow, m_selection.GetCount() > 1);
  CGXGridWnd::OnLButtonDblClk(flags, lp);
  ForwardLButtonDblClk(this, UINT(flags), pt);
  return 0;
}

void CTblGridWnd::OnMouseMove(UINT flags, CPoint pt) {
  ForwardMouseMove(this, flags, pt);
  CGXGridWnd::OnMouseMove(flags, pt);
}

LRESULT CTblGridWnd::OnRButtonUp(WPARAM, LPARAM lp) {
  CPoint at(lp);
  ::ClientToScreen(m_hWnd, &at);
  ShowTableMenu(at);
  return 0;
}

void CTblGridWnd::OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, UINT, POINT) {
  if (col < 1 || col > m_columns.size()) return;
  long key = m_columns[col - 1].key;
  if (row == 0) {
    OnColumnHeaderClick(&key);
    return;
  }
  if (m_selectionNone) {
    ClearSelection();
    SelectRange(CGXRange::Rows(row, row), TRUE);
    RebuildSelection();
  }
  OpenSelected(key, GetTableRow(long(row)), m_selection.GetCount() > 1);
}

void CTblGridWnd::OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT, POINT) {
  if (m_columns.empty() || col < 1 || col > m_columns.size() || row != 0) return;
  long key = m_columns[col - 1].key;
  if (m_interactive && !m_unloaded && GetRowCount()) SortByColumn(key, 1, 1);
  else OnColumnHeaderClick(&key);
}

// ---- keys ----

BOOL CTblGridWnd::ProcessKeys(UINT, UINT key, UINT) {
  bool shift = GetKeyState(VK_SHIFT) < 0;
  switch (key) {
    case VK_TAB:
      if (m_interactive) return TabToNextField(shift);
      if (shift ? m_clickedColumn <= 1 : m_clickedColumn >= long(m_columns.size()))
        return TabToNextField(shift);
      if (shift) {
        ROWCOL row = 0, col = 0;
        GetCurrentCell(&row, &col);
        if (row && col > 1) SetCurrentCell(row, col - 1);
        return TRUE;
      }
      return FALSE;
    case VK_DELETE:
      return TRUE;
    case VK_RETURN:
      if (!m_interactive) return FALSE;
      if (m_unloaded) Refresh(0, 0, 0);
      else OpenSelected(0, m_currentRow, m_selection.GetCount() > 1);
      return TRUE;
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
      return m_interactive && (GetRowCount() == 0 || (shift && m_singleSelection));
    case VK_APPS: {
      RECT rc{};
      ROWCOL row = 0, col = 0;
      GetCurrentCell(&row, &col);
      if (!CalcCellRect(std::max<ROWCOL>(row, 0), std::max<ROWCOL>(col, 1), &rc)) GetClientRect(&rc);
      CPoint at((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
      ::ClientToScreen(m_hWnd, &at);
      ShowTableMenu(at);
      return TRUE;
    }
    case VK_F5:
      if (!m_interactive) return FALSE;
      Refresh(0, 0, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

void CTblGridWnd::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  CGXGridWnd::OnKeyDown(key, repeat, flags);
  RebuildSelection();
}

LRESULT CTblGridWnd::OnKeyUp(WPARAM key, LPARAM) {
  if ((key == VK_UP || key == VK_DOWN) && m_pending) {
    unsigned long oldRow = m_pendingOld, newRow = m_pendingNew;
    ClearPendingRowChange();
    OnRowChoice(oldRow, newRow, 0, 0);
  }
  RebuildSelection();
  return Default();
}

// ---- selection ----

BOOL CTblGridWnd::CanChangeSelection(const CGXRange& rows, BOOL select) {
  return !(m_singleSelection && select && rows.bottom > rows.top);
}

void CTblGridWnd::OnChangedSelection(const CGXRange&, BOOL) {
  if (!m_trackSelection || GetSelectedCount() != 1) return;
  std::vector<ROWCOL> selected;
  GetSelectedRows(selected);
  unsigned long key = GetTableRow(long(selected[0]));
  if (key == m_currentRow) return;
  unsigned long old = m_currentRow;
  SelectTableRow(key, 1);
  m_pendingOld = old;
  m_pendingNew = key;
  m_pending = 1;
}
