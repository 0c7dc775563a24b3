// The grid's cells, rows, columns, selection and sorting.
#include "gxcore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numeric>

namespace {

const CString kEmpty;

// Numbers compare by value; texts by the user's collation, ignoring case.
int CompareKeys(const CString& a, const CString& b, int type) {
  if (type == CGXSortInfo::kNumeric || type == CGXSortInfo::kAuto) {
    char *ea = nullptr, *eb = nullptr;
    double x = strtod(a, &ea), y = strtod(b, &eb);
    bool numbers = ea != a.str().c_str() && eb != b.str().c_str() &&
                   (type == CGXSortInfo::kNumeric || (!*ea && !*eb));
    if (numbers) return x < y ? -1 : x > y ? 1 : 0;
  }
  int c = CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE | SORT_STRINGSORT, a, -1, b, -1);
  return c ? c - 2 : strcmp(a, b);
}

}  // namespace

CGXGridCore::CGXGridCore() {
  m_rows.resize(1);
  m_rows[0].cells.resize(1);
  m_rows[0].height = m_defaultRowHeight;
  m_cols.resize(1);
  m_colours[GRID_COLOR_LINES] = GetSysColor(COLOR_BTNSHADOW);
  m_colours[GRID_COLOR_HEADER] = GetSysColor(COLOR_BTNFACE);
  m_colours[GRID_COLOR_SELECTION] = GetSysColor(COLOR_HIGHLIGHT);
  m_colours[GRID_COLOR_SELECTED_TEXT] = GetSysColor(COLOR_HIGHLIGHTTEXT);
  m_colours[GRID_COLOR_BACKGROUND] = GetSysColor(COLOR_WINDOW);
  m_standard.SetControl(GRID_CTRL_EDIT).SetVerticalAlignment(DT_VCENTER).SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
}

CGXGridCore::~CGXGridCore() {
  if (m_editorFont) DeleteObject(m_editorFont);
}

BOOL CGXGridCore::SetRowCount(ROWCOL n) {
  if (n > GetRowCount()) return InsertRows(GetRowCount() + 1, n - GetRowCount());
  if (n < GetRowCount()) return RemoveRows(n + 1, GetRowCount());
  return TRUE;
}

BOOL CGXGridCore::SetColCount(ROWCOL n) {
  if (n > GetColCount()) return InsertCols(GetColCount() + 1, n - GetColCount());
  if (n < GetColCount()) return RemoveCols(n + 1, GetColCount());
  return TRUE;
}

BOOL CGXGridCore::InsertRows(ROWCOL at, ROWCOL count) {
  if (!CanChange() || at < 1 || at > GetRowCount() + 1) return FALSE;
  CloseEditor(true);
  std::vector<Row> added(count);
  for (Row& r : added) {
    r.cells.resize(m_cols.size());
    r.height = m_defaultRowHeight;
  }
  m_rows.insert(m_rows.begin() + at, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
  if (m_curRow >= at) m_curRow += count;
  Changed();
  return TRUE;
}

BOOL CGXGridCore::InsertCols(ROWCOL at, ROWCOL count) {
  if (!CanChange() || at < 1 || at > GetColCount() + 1) return FALSE;
  CloseEditor(true);
  std::vector<Col> added(count);
  m_cols.insert(m_cols.begin() + at, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
  for (Row& r : m_rows) {
    std::vector<Cell> cells(count);
    r.cells.insert(r.cells.begin() + at, std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
  }
  if (m_curCol >= at) m_curCol += count;
  Changed();
  return TRUE;
}

BOOL CGXGridCore::RemoveRows(ROWCOL from, ROWCOL to) {
  if (!CanChange() || from < 1 || to < from || to > GetRowCount()) return FALSE;
  CloseEditor(false);
  for (ROWCOL r = from; r <= to; ++r) m_selCount -= m_rows[r].selected ? 1 : 0;
  m_rows.erase(m_rows.begin() + from, m_rows.begin() + to + 1);
  if (m_curRow > to) m_curRow -= to - from + 1;
  else if (m_curRow >= from) m_curRow = 0;
  if (m_topRow > GetRowCount()) m_topRow = std::max<ROWCOL>(1, GetRowCount());
  Changed();
  return TRUE;
}

BOOL CGXGridCore::RemoveCols(ROWCOL from, ROWCOL to) {
  if (!CanChange() || from < 1 || to < from || to > GetColCount()) return FALSE;
  CloseEditor(false);
  m_cols.erase(m_cols.begin() + from, m_cols.begin() + to + 1);
  for (Row& r : m_rows) r.cells.erase(r.cells.begin() + from, r.cells.begin() + to + 1);
  if (m_curCol > to) m_curCol -= to - from + 1;
  else if (m_curCol >= from) m_curCol = 0;
  Changed();
  return TRUE;
}

bool CGXGridCore::ValidCells(const CGXRange& range) const {
  return range.bottom <= GetRowCount() && range.right <= GetColCount() && range.top <= range.bottom &&
         range.left <= range.right;
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, const char* text) {
  if (range.kind != CGXRange::kCells) return SetStyleRange(range, CGXStyle().SetValue(text));
  if (!CanChange() || !ValidCells(range)) return FALSE;
  for (ROWCOL r = range.top; r <= range.bottom; ++r)
    for (ROWCOL c = range.left; c <= range.right; ++c) {
      Cell& cell = m_rows[r].cells[c];
      cell.value = text;
      cell.hasValue = true;
    }
  if (m_editor && m_curRow >= range.top && m_curRow <= range.bottom && m_curCol >= range.left &&
      m_curCol <= range.right)
    CloseEditor(false);
  Changed();
  return TRUE;
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, long number) {
  char text[24];
  snprintf(text, sizeof text, "%ld", number);
  return SetValueRange(range, text);
}

const CString& CGXGridCore::GetValueRowCol(ROWCOL row, ROWCOL col) const {
  if (!ValidCell(row, col) || !m_rows[row].cells[col].hasValue) return kEmpty;
  return m_rows[row].cells[col].value;
}

BOOL CGXGridCore::SetStyleRange(const CGXRange& range, const CGXStyle& style) {
  if (!CanChange()) return FALSE;
  switch (range.kind) {
    case CGXRange::kTable:
      m_standard.ChangeStyle(style);
      break;
    case CGXRange::kCols:
      if (range.right > GetColCount() || range.left > range.right) return FALSE;
      for (ROWCOL c = range.left; c <= range.right; ++c) {
        if (!m_cols[c].style) m_cols[c].style = std::make_unique<CGXStyle>();
        m_cols[c].style->ChangeStyle(style);
      }
      break;
    case CGXRange::kRows:
      if (range.bottom > GetRowCount() || range.top > range.bottom) return FALSE;
      for (ROWCOL r = range.top; r <= range.bottom; ++r) {
        if (!m_rows[r].style) m_rows[r].style = std::make_unique<CGXStyle>();
        m_rows[r].style->ChangeStyle(style);
      }
      break;
    case CGXRange::kCells: {
      if (!ValidCells(range)) return FALSE;
      // The value goes to the cell's own; the rest, if any, to its style.
      const bool styled = style.IncludesMoreThanValue() != FALSE;
      CGXStyle rest;
      if (styled) {
        rest = style;
        rest.SetIncludeValue(FALSE);
      }
      for (ROWCOL r = range.top; r <= range.bottom; ++r)
        for (ROWCOL c = range.left; c <= range.right; ++c) {
          Cell& cell = m_rows[r].cells[c];
          if (style.GetIncludeValue()) {
            cell.value = style.GetValue();
            cell.hasValue = true;
          }
          if (!styled) continue;
          if (!cell.style) cell.style = std::make_unique<CGXStyle>();
          cell.style->ChangeStyle(rest);
        }
      if (m_editor && m_curRow >= range.top && m_curRow <= range.bottom && m_curCol >= range.left &&
          m_curCol <= range.right)
        CloseEditor(false);
      break;
    }
  }
  Changed();
  return TRUE;
}

void CGXGridCore::ComposeStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle* style) const {
  *style = m_standard;
  if (row == 0 || col == 0)
    style->SetControl(GRID_CTRL_STATIC).SetHorizontalAlignment(row == 0 ? DT_CENTER : DT_LEFT);
  if (col < m_cols.size() && m_cols[col].style && row > 0) style->ChangeStyle(*m_cols[col].style);
  // The header row takes only its own column's header cell style.
  if (row < m_rows.size() && m_rows[row].style) style->ChangeStyle(*m_rows[row].style);
  if (!ValidCell(row, col)) return;
  const Cell& cell = m_rows[row].cells[col];
  if (cell.style) style->ChangeStyle(*cell.style);
  if (cell.hasValue) style->SetValue(cell.value);
}

BOOL CGXGridCore::SetColWidth(ROWCOL col, int width) {
  if (col > GetColCount() || width < 0) return FALSE;
  m_cols[col].width = width;
  Changed();
  return TRUE;
}

int CGXGridCore::GetColWidth(ROWCOL col) const {
  if (col > GetColCount() || m_cols[col].hidden) return 0;
  return m_cols[col].width;
}

BOOL CGXGridCore::HideCols(ROWCOL from, ROWCOL to, BOOL hide) {
  if (to > GetColCount() || from > to) return FALSE;
  for (ROWCOL c = from; c <= to; ++c) m_cols[c].hidden = hide != FALSE;
  Changed();
  return TRUE;
}

BOOL CGXGridCore::IsColHidden(ROWCOL col) const { return col <= GetColCount() && m_cols[col].hidden; }

BOOL CGXGridCore::SetRowHeight(ROWCOL row, int height) {
  if (row > GetRowCount() || height < 0) return FALSE;
  m_rows[row].height = height;
  Changed();
  return TRUE;
}

int CGXGridCore::GetRowHeight(ROWCOL row) const { return row <= GetRowCount() ? m_rows[row].height : 0; }

BOOL CGXGridCore::IsRowSelected(ROWCOL row) const { return row >= 1 && row <= GetRowCount() && m_rows[row].selected; }

ROWCOL CGXGridCore::GetSelectedRows(std::vector<ROWCOL>& rows) const {
  rows.clear();
  for (ROWCOL r = 1; r <= GetRowCount(); ++r)
    if (m_rows[r].selected) rows.push_back(r);
  return ROWCOL(rows.size());
}

BOOL CGXGridCore::SelectRange(const CGXRange& rows, BOOL select) {
  if (rows.top < 1 || rows.bottom > GetRowCount() || rows.top > rows.bottom) return FALSE;
  for (ROWCOL r = rows.top; r <= rows.bottom; ++r) {
    if (m_rows[r].selected != (select != FALSE)) m_selCount += select ? 1 : ROWCOL(-1);
    m_rows[r].selected = select != FALSE;
  }
  Changed();
  return TRUE;
}

void CGXGridCore::ClearSelection() {
  for (Row& r : m_rows) r.selected = false;
  m_selCount = 0;
  Changed();
}

// A selection change of the user's, offered to the hooks.
void CGXGridCore::ChangeRowSelection(const CGXRange& rows, BOOL select) {
  if (!CanChangeSelection(rows, select)) return;
  SelectRange(rows, select);
  OnChangedSelection(rows, select);
}

BOOL CGXGridCore::SortRows(ROWCOL top, ROWCOL bottom, const std::vector<CGXSortInfo>& sort) {
  if (!CanChange() || top < 1 || bottom > GetRowCount() || top > bottom) return FALSE;
  for (const CGXSortInfo& s : sort)
    if (s.col > GetColCount()) return FALSE;
  TransferCurrentCell();
  const size_t n = bottom - top + 1, k = sort.size();
  std::vector<CString> keys(n * k);
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < k; ++j) GetSortKey(ROWCOL(top + i), sort[j].col, sort[j], keys[i * k + j]);
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    for (size_t j = 0; j < k; ++j) {
      int c = CompareKeys(keys[a * k + j], keys[b * k + j], sort[j].type);
      if (c) return sort[j].ascending ? c < 0 : c > 0;
    }
    return false;
  });
  std::vector<Row> sorted(n);
  ROWCOL current = 0;
  for (size_t i = 0; i < n; ++i) {
    sorted[i] = std::move(m_rows[top + order[i]]);
    if (m_curRow == top + order[i]) current = ROWCOL(top + i);
  }
  std::move(sorted.begin(), sorted.end(), m_rows.begin() + top);
  if (current) m_curRow = current;
  Changed();
  return TRUE;
}

void CGXGridCore::GetSortKey(ROWCOL row, ROWCOL col, const CGXSortInfo&, CString& key) {
  key = GetValueRowCol(row, col);
}

CString CGXGridCore::GetTipText(ROWCOL row, ROWCOL col) const {
  if (!ValidCell(row, col)) return CString();
  CGXStyle style;
  ComposeStyleRowCol(row, col, &style);
  return style.GetUserAttribute(GRID_ATTR_TOOLTIP);
}

void CGXGridCore::SetPropertyColor(int index, COLORREF colour) {
  if (index < 0 || index >= GRID_COLOR_COUNT) return;
  m_colours[index] = colour;
  Changed();
}

COLORREF CGXGridCore::GetPropertyColor(int index) const {
  return index >= 0 && index < GRID_COLOR_COUNT ? m_colours[index] : CLR_INVALID;
}

BOOL CGXGridCore::LockUpdate(BOOL lock) {
  BOOL old = m_lockUpdate;
  m_lockUpdate = lock;
  return old;
}

void CGXGridCore::Redraw() {
  if (m_lockUpdate || !m_hGrid) return;
  UpdateScrollBars();
  m_invalid = true;
  InvalidateRect(m_hGrid, nullptr, FALSE);
}

// A grid filled cell by cell would otherwise lay out its scroll bars and
// mark its window once per cell, each a call to the window server.
void CGXGridCore::Changed() {
  if (m_lockUpdate || !m_hGrid) return;
  m_barsStale = true;
  if (m_invalid) return;
  m_invalid = true;
  InvalidateRect(m_hGrid, nullptr, FALSE);
}

void CGXGridCore::InitialUpdate() {
  OnGridInitialUpdate();
  Redraw();
}

BOOL CGXGridCore::CanChangeSelection(const CGXRange&, BOOL) { return TRUE; }
void CGXGridCore::OnChangedSelection(const CGXRange&, BOOL) {}
void CGXGridCore::OnLButtonClickedRowCol(ROWCOL, ROWCOL, UINT, POINT) {}
void CGXGridCore::OnLButtonDblClkRowCol(ROWCOL, ROWCOL, UINT, POINT) {}
BOOL CGXGridCore::ProcessKeys(UINT, UINT, UINT) { return FALSE; }
BOOL CGXGridCore::OnTrackColWidth(ROWCOL) { return TRUE; }
BOOL CGXGridCore::OnTrackColWidthMove(ROWCOL, int) { return TRUE; }
void CGXGridCore::OnTrackColWidthEnd(ROWCOL, int) {}
void CGXGridCore::OnGridDrawn(HDC) {}
