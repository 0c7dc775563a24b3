// Local sorting of the table grid: the sort-key table in priority order,
// the sort keys of the cells by column kind (numbers, dates, times,
// decimals, currencies and selections by value; the owner makes the typed
// keys), and sorting by a clicked column.
#include "tblgrid.h"

#include <cstdio>

namespace {

// The key of an empty cell that sorts before every value.
const char kEmptyKey[] = "-2147483646";

int SortType(int kind) {
  if (kind == CTblGridWnd::kText || kind == CTblGridWnd::kCurrency) return CGXSortInfo::kText;
  if (kind >= CTblGridWnd::kDropDown && kind <= CTblGridWnd::kCheckBox) return CGXSortInfo::kNumeric;
  return CGXSortInfo::kAuto;
}

}  // namespace

int CTblGridWnd::AddSortKey(long key, int ascending) {
  int i = FindColumn(key);
  if (i < 0 || m_sortKeys.size() >= kMaxSortKeys) return 0;
  m_sortKeys.push_back({key, m_columns[size_t(i)].kind, ascending ? 1 : 0});
  return 1;
}

int CTblGridWnd::SetPrimarySortKey(long key, int toggle, int ascending) {
  int i = FindColumn(key);
  if (i < 0) return 0;
  if (!m_sortKeys.empty() && m_sortKeys[0].key == key) {
    m_sortKeys[0].ascending = toggle ? !m_sortKeys[0].ascending : (ascending ? 1 : 0);
    return 1;
  }
  for (size_t k = 0; k < m_sortKeys.size(); ++k)
    if (m_sortKeys[k].key == key) {
      m_sortKeys.erase(m_sortKeys.begin() + long(k));
      break;
    }
  if (m_sortKeys.size() >= kMaxSortKeys) m_sortKeys.pop_back();
  m_sortKeys.insert(m_sortKeys.begin(), {key, m_columns[size_t(i)].kind, toggle || ascending ? 1 : 0});
  return 1;
}

int CTblGridWnd::GetSortDirection(long key) const {
  for (const SortKey& k : m_sortKeys)
    if (k.key == key) return k.ascending;
  return 1;
}

int CTblGridWnd::HasSortKey(long key) const {
  for (const SortKey& k : m_sortKeys)
    if (k.key == key) return 1;
  return 0;
}

int CTblGridWnd::SortRows(int restoreSelection) {
  if (m_chunking && GetChunkSize() >= 1) return 1;
  if (GetRowCount() <= 1 || m_sortKeys.empty()) {
    RestoreSelection(restoreSelection);
    return 1;
  }
  std::vector<CGXSortInfo> sort;
  for (const SortKey& k : m_sortKeys) {
    int i = FindColumn(k.key);
    if (i >= 0) sort.push_back({ROWCOL(i + 1), SortType(k.kind), k.ascending ? TRUE : FALSE});
  }
  {
    ReadOnlyGuard unlock(*this);
    CGXGridCore::SortRows(1, GetRowCount(), sort);
  }
  if (m_multipleSeen) {
    ClearSelection();
    ReselectRows();
  } else {
    RestoreSelection(restoreSelection);
  }
  return 1;
}

int CTblGridWnd::SortByColumn(long key, int toggle, int ascending) {
  if (FindColumn(key) < 0) return 0;
  if (!(m_chunking && GetChunkSize() >= 1) || IsColumnFromDisplayingForm(key)) {
    SetPrimarySortKey(key, toggle, ascending);
    SaveSelection();
    SortRows(1);
    return 1;
  }
  SetChunkStart(0);
  SetPrimarySortKey(key, toggle, ascending);
  SetServerSort(key, GetSortDirection(key));
  return Refresh(0, 1, m_unloaded);
}

// The text between the first marker character and the last character.
CString CTblGridWnd::Undecorate(const CString& text) const {
  if (!m_markerOn) return text;
  int first = text.Find(m_marker);
  if (first < 0) return text;
  return text.Mid(first + 1, std::max(0, text.GetLength() - first - 2));
}

void CTblGridWnd::GetSortKey(ROWCOL row, ROWCOL col, const CGXSortInfo&, CString& key) {
  if (col < 1 || col > m_columns.size()) {
    key = GetValueRowCol(row, col);
    return;
  }
  const Column& c = m_columns[col - 1];
  CGXStyle style;
  ComposeStyleRowCol(row, col, &style);
  CString text = Undecorate(style.GetValue());
  key = text;
  if (text.IsEmpty()) {
    if (c.kind != kText && c.kind != kDecimal && c.kind != kCurrency) key = kEmptyKey;
    if (c.kind == kCurrency) MakeCurrencySortKey(text, key);
    return;
  }
  switch (c.kind) {
    case kDropDown:
    case kRadio:
    case kCheckBox:
      for (int i = 0; i < style.GetChoiceCount(); ++i)
        if (style.GetChoice(i) == text) {
          char number[16];
          snprintf(number, sizeof number, "%d", i);
          key = number;
          break;
        }
      break;
    case kDecimal: MakeDecimalSortKey(text, key); break;
    case kDate: MakeDateSortKey(text, key); break;
    case kTime: MakeTimeSortKey(text, key); break;
    case kDateTime: MakeDateTimeSortKey(c.format, text, key); break;
    case kCurrency: MakeCurrencySortKey(text, key); break;
    default: break;
  }
}
