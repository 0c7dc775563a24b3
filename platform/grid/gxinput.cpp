// The user's side of the grid: mouse clicks and selection, column resizing
// at the header's edges, keys that move the current cell, the control put
// over the current cell while it is edited, and the cells' tooltips.
#include "gxcore.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The one tool of the grid's tooltip: the whole window.
TTTOOLINFOA Tool(HWND grid, UINT flags) {
  TTTOOLINFOA tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = flags;
  tool.hwnd = grid;
  tool.uId = UINT_PTR(grid);
  return tool;
}

}  // namespace

void CGXGridCore::OnGridLButtonDown(UINT flags, POINT pt) {
  if (GetFocus() != m_hGrid && (!m_editor || GetFocus() != m_editor)) SetFocus(m_hGrid);
  ROWCOL row = 0, col = 0;
  int hit = HitTest(pt, &row, &col);
  m_down = false;
  if (hit == GRID_HIT_EDGE) {
    if (OnTrackColWidth(col)) {
      m_trackCol = col;
      m_trackStartX = pt.x;
      m_trackStartWidth = GetColWidth(col);
      SetCapture(m_hGrid);
    }
    return;
  }
  if (hit == GRID_HIT_NONE) return;
  m_down = true;
  m_downRow = row;
  m_downCol = col;
  SetCapture(m_hGrid);
  if (hit != GRID_HIT_CELL) return;
  if (m_selFlags & GRID_SEL_ROW) {
    if ((flags & MK_CONTROL) && (m_selFlags & GRID_SEL_MULTIPLE)) {
      ChangeRowSelection(CGXRange::Rows(row, row), !IsRowSelected(row));
      m_anchorRow = row;
    } else if ((flags & MK_SHIFT) && (m_selFlags & GRID_SEL_SHIFT) && (m_anchorRow || m_curRow)) {
      ROWCOL anchor = m_anchorRow ? m_anchorRow : m_curRow;
      if (anchor > GetRowCount()) anchor = row;
      SelectRowSpan(anchor, row);
    } else {
      SelectOnlyRow(row);
    }
  }
  bool same = row == m_curRow && col == m_curCol;
  SetCurrentCell(row, col);
  if (same) ClickControl(row, col, pt);
}

void CGXGridCore::OnGridLButtonUp(UINT flags, POINT pt) {
  if (GetCapture() == m_hGrid) ReleaseCapture();
  if (m_trackCol) {
    ROWCOL col = m_trackCol;
    m_trackCol = 0;
    OnTrackColWidthEnd(col, GetColWidth(col));
    return;
  }
  if (!m_down) return;
  m_down = false;
  ROWCOL row = 0, col = 0;
  if (HitTest(pt, &row, &col) != GRID_HIT_NONE && row == m_downRow && col == m_downCol)
    OnLButtonClickedRowCol(row, col, flags, pt);
}

void CGXGridCore::OnGridLButtonDblClk(UINT flags, POINT pt) {
  ROWCOL row = 0, col = 0;
  int hit = HitTest(pt, &row, &col);
  if (hit == GRID_HIT_CELL || hit == GRID_HIT_HEADER) OnLButtonDblClkRowCol(row, col, flags, pt);
}

void CGXGridCore::OnGridMouseMove(UINT, POINT pt) {
  if (m_trackCol) {
    int width = std::max(0, m_trackStartWidth + int(pt.x - m_trackStartX));
    if (width != GetColWidth(m_trackCol) && OnTrackColWidthMove(m_trackCol, width)) SetColWidth(m_trackCol, width);
    return;
  }
  ROWCOL row = 0, col = 0;
  if (HitTest(pt, &row, &col) == GRID_HIT_EDGE) SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
  UpdateTip(pt);
}

BOOL CGXGridCore::OnGridKeyDown(UINT key, UINT flags) {
  HideTip();
  if (ProcessKeys(WM_KEYDOWN, key, flags)) return TRUE;
  bool shift = GetKeyState(VK_SHIFT) < 0;
  int page = 1;
  if (m_hGrid) {
    RECT client;
    GetClientRect(m_hGrid, &client);
    page = std::max(1, int(client.bottom - GetRowHeight(0)) / std::max(1, m_defaultRowHeight));
  }
  switch (key) {
    case VK_UP: MoveCurrentRow(-1, shift); return TRUE;
    case VK_DOWN: MoveCurrentRow(1, shift); return TRUE;
    case VK_PRIOR: MoveCurrentRow(-page, shift); return TRUE;
    case VK_NEXT: MoveCurrentRow(page, shift); return TRUE;
    case VK_HOME: MoveCurrentRow(-int(GetRowCount()), shift); return TRUE;
    case VK_END: MoveCurrentRow(int(GetRowCount()), shift); return TRUE;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_TAB: {
      if (!m_curRow) return FALSE;
      bool back = key == VK_LEFT || (key == VK_TAB && shift);
      for (ROWCOL c = m_curCol;;) {
        c = back ? c - 1 : c + 1;
        if (c < 1 || c > GetColCount()) return TRUE;
        if (GetColWidth(c) > 0) {
          SetCurrentCell(m_curRow, c);
          ScrollCellInView(m_curRow, c);
          return TRUE;
        }
      }
    }
    case VK_SPACE: {
      CGXStyle style;
      ComposeStyleRowCol(m_curRow, m_curCol, &style);
      if (!m_curRow || style.GetControl() != GRID_CTRL_CHECKBOX) return FALSE;
      RECT rc;
      CalcCellRect(m_curRow, m_curCol, &rc);
      ClickControl(m_curRow, m_curCol, {rc.left, rc.top});
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// The rows from anchor to row become the selection.
void CGXGridCore::SelectRowSpan(ROWCOL anchor, ROWCOL row) {
  std::vector<ROWCOL> selected;
  if (GetSelectedRows(selected)) ChangeRowSelection(CGXRange::Rows(1, GetRowCount()), FALSE);
  ChangeRowSelection(CGXRange::Rows(std::min(anchor, row), std::max(anchor, row)), TRUE);
}

// Row alone becomes the selection, and the anchor of the next span; a row
// already alone in it reports no change.
void CGXGridCore::SelectOnlyRow(ROWCOL row) {
  std::vector<ROWCOL> selected;
  GetSelectedRows(selected);
  if (!selected.empty() && !(selected.size() == 1 && selected[0] == row))
    ChangeRowSelection(CGXRange::Rows(1, GetRowCount()), FALSE);
  if (!IsRowSelected(row)) ChangeRowSelection(CGXRange::Rows(row, row), TRUE);
  m_anchorRow = row;
}

void CGXGridCore::MoveCurrentRow(int delta, bool extend) {
  if (GetRowCount() == 0) return;
  int target = std::clamp(int(m_curRow ? m_curRow : 0) + delta, 1, int(GetRowCount()));
  ROWCOL row = ROWCOL(target);
  if (m_selFlags & GRID_SEL_ROW) {
    if (extend && (m_selFlags & GRID_SEL_SHIFT))
      SelectRowSpan(m_anchorRow && m_anchorRow <= GetRowCount() ? m_anchorRow : row, row);
    else
      SelectOnlyRow(row);
  }
  ROWCOL col = m_curCol;
  for (ROWCOL c = 1; !col && c <= GetColCount(); ++c)
    if (GetColWidth(c) > 0) col = c;
  if (!col) return;
  SetCurrentCell(row, col);
  ScrollCellInView(row, col);
}

BOOL CGXGridCore::SetCurrentCell(ROWCOL row, ROWCOL col) {
  if (!ValidCell(row, col) || row == 0 || col == 0) return FALSE;
  if (row == m_curRow && col == m_curCol && m_editor) return TRUE;
  CloseEditor(true);
  m_curRow = row;
  m_curCol = col;
  ShowEditor();
  OnMovedCurrentCell(row, col);
  return TRUE;
}

void CGXGridCore::OnMovedCurrentCell(ROWCOL, ROWCOL) {}

void CGXGridCore::OnModifyCell(ROWCOL, ROWCOL) {}

BOOL CGXGridCore::GetCurrentCell(ROWCOL* row, ROWCOL* col) const {
  *row = m_curRow;
  *col = m_curCol;
  return m_curRow != 0 && ValidCell(m_curRow, m_curCol);
}

// EDIT for edit cells, a drop-down list for drop-down cells; nothing for
// static, check box and radio cells, which the core draws and clicks itself.
void CGXGridCore::ShowEditor() {
  if (!m_hGrid || !ValidCell(m_curRow, m_curCol) || !m_curRow || !m_curCol) return;
  CGXStyle style;
  ComposeStyleRowCol(m_curRow, m_curCol, &style);
  UINT control = style.GetControl();
  RECT rc;
  if (IsReadOnly() || style.GetReadOnly() || (control != GRID_CTRL_EDIT && control != GRID_CTRL_DROPDOWN) ||
      !CalcCellRect(m_curRow, m_curCol, &rc) || rc.right <= rc.left) {
    if (m_editor) CloseEditor(true);
    return;
  }
  if (!m_editor) {
    bool combo = control == GRID_CTRL_DROPDOWN;
    m_editor = CreateWindowExA(0, combo ? "COMBOBOX" : "EDIT", "",
                               WS_CHILD | (combo ? CBS_DROPDOWNLIST | WS_VSCROLL : ES_AUTOHSCROLL),
                               rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top + (combo ? 160 : 0), m_hGrid,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!m_editor) return;
    if (m_editorFont) DeleteObject(m_editorFont);
    m_editorFont = CreateFontIndirectA(&style.GetFont().GetLogFont());
    SendMessageA(m_editor, WM_SETFONT, WPARAM(m_editorFont), FALSE);
    if (combo) {
      for (int i = 0; i < style.GetChoiceCount(); ++i)
        SendMessageA(m_editor, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(style.GetChoice(i))));
      SendMessageA(m_editor, CB_SETCURSEL, style.GetValue().IsEmpty() ? WPARAM(-1) : WPARAM(atoi(style.GetValue())), 0);
    } else {
      SetWindowTextA(m_editor, style.GetValue());
    }
  }
  SetWindowPos(m_editor, HWND_TOP, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

BOOL CGXGridCore::GetControlText(ROWCOL row, ROWCOL col, CString& text) const {
  if (!m_editor || row != m_curRow || col != m_curCol) return FALSE;
  char cls[16] = "";
  GetClassNameA(m_editor, cls, sizeof cls);
  if (lstrcmpiA(cls, "COMBOBOX") == 0) {
    LRESULT sel = SendMessageA(m_editor, CB_GETCURSEL, 0, 0);
    char number[16] = "";
    if (sel != CB_ERR) snprintf(number, sizeof number, "%d", int(sel));
    text = number;
    return TRUE;
  }
  int n = GetWindowTextLengthA(m_editor);
  std::string buf(size_t(n) + 1, '\0');
  GetWindowTextA(m_editor, buf.data(), n + 1);
  buf.resize(strlen(buf.c_str()));
  text = CString(buf);
  return TRUE;
}

void CGXGridCore::CloseEditor(bool store) {
  if (!m_editor) return;
  CString text;
  bool changed = store && GetControlText(m_curRow, m_curCol, text) && text != GetValueRowCol(m_curRow, m_curCol);
  bool hadFocus = GetFocus() == m_editor;
  HWND editor = m_editor;
  m_editor = nullptr;
  DestroyWindow(editor);
  if (hadFocus) SetFocus(m_hGrid);
  if (changed && SetValueRange(CGXRange::Cell(m_curRow, m_curCol), text)) OnModifyCell(m_curRow, m_curCol);
}

void CGXGridCore::TransferCurrentCell() { CloseEditor(true); }

void CGXGridCore::ClickControl(ROWCOL row, ROWCOL col, POINT pt) {
  CGXStyle style;
  ComposeStyleRowCol(row, col, &style);
  RECT rc;
  if (IsReadOnly() || style.GetReadOnly() || !CalcCellRect(row, col, &rc)) return;
  if (style.GetControl() == GRID_CTRL_CHECKBOX) {
    if (SetValueRange(CGXRange::Cell(row, col), style.GetValue() == "1" ? "0" : "1")) OnModifyCell(row, col);
  } else if (style.GetControl() == GRID_CTRL_RADIO && style.GetChoiceCount() > 0) {
    int line = std::max(1, int(rc.bottom - rc.top) / style.GetChoiceCount());
    int chosen = std::min(int(pt.y - rc.top) / line, style.GetChoiceCount() - 1);
    if (SetValueRange(CGXRange::Cell(row, col), long(chosen))) OnModifyCell(row, col);
  }
}

void CGXGridCore::UpdateTip(POINT pt) {
  if (!m_tips || !m_hGrid) return;
  if (!m_tip) {
    m_tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0,
                            m_hGrid, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!m_tip) return;
    TTTOOLINFOA tool = Tool(m_hGrid, TTF_IDISHWND | TTF_SUBCLASS);
    tool.lpszText = const_cast<char*>("");
    SendMessageA(m_tip, TTM_ADDTOOLA, 0, LPARAM(&tool));
    SendMessageA(m_tip, TTM_SETMAXTIPWIDTH, 0, 400);
  }
  ROWCOL row = 0, col = 0;
  HitTest(pt, &row, &col);
  if (row == m_tipRow && col == m_tipCol) return;
  m_tipRow = row;
  m_tipCol = col;
  m_tipText = GetTipText(row, col);
  TTTOOLINFOA tool = Tool(m_hGrid, TTF_IDISHWND);
  tool.lpszText = const_cast<char*>(static_cast<const char*>(m_tipText));
  SendMessageA(m_tip, TTM_UPDATETIPTEXTA, 0, LPARAM(&tool));
  SendMessageA(m_tip, TTM_ACTIVATE, !m_tipText.IsEmpty(), 0);
}

// A key or a scroll puts other cells under the pointer: the tip shown names
// the cell that was there, so it goes, and the next move asks again.
void CGXGridCore::HideTip() {
  m_tipRow = m_tipCol = ROWCOL(-1);
  if (m_tip) SendMessageA(m_tip, TTM_POP, 0, 0);
}
