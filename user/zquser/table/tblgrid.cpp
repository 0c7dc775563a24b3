// The table grid's columns, rows and cells, its selection list, fonts,
// column fitting and resizing, and the painting of the empty table.
#include "tblgrid.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "zquserres.h"

namespace {

// Gives the standard height of a font's text.
int TextHeight(const LOGFONTA& lf) {
  HDC dc = GetDC(nullptr);
  HFONT font = CreateFontIndirectA(&lf);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(nullptr, dc);
  return tm.tmHeight;
}

bool EnglishOrCJK(LANGID lang, bool cjk) {
  WORD primary = PRIMARYLANGID(lang);
  return cjk ? (primary == LANG_CHINESE || primary == LANG_JAPANESE || primary == LANG_KOREAN)
             : primary == LANG_ENGLISH;
}

// A date, a time of day or both of a number of seconds since 1970, in the
// user's default locale.
CString FormatSeconds(long seconds, int kind) {
  time_t t = seconds;
  tm local{};
  if (localtime_s(&local, &t) != 0) return CString();
  SYSTEMTIME st{WORD(local.tm_year + 1900), WORD(local.tm_mon + 1), WORD(local.tm_wday), WORD(local.tm_mday),
                WORD(local.tm_hour), WORD(local.tm_min), WORD(local.tm_sec), 0};
  char date[80] = "", time[80] = "";
  if (kind != CTblGridWnd::kTime) GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, date, sizeof date);
  if (kind != CTblGridWnd::kDate) GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &st, nullptr, time, sizeof time);
  if (kind == CTblGridWnd::kDate) return date;
  if (kind == CTblGridWnd::kTime) return time;
  return CString(date) + " " + time;
}

}  // namespace

CTblGridWnd::CTblGridWnd() : m_selection(10, 10) {
  std::fill(std::begin(m_labelDefault), std::end(m_labelDefault), 1);
  m_hint.LoadString(IDS_TABLE_CLICK_TO_REFRESH);
}

CTblGridWnd::~CTblGridWnd() = default;

BOOL CTblGridWnd::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (!CGXGridWnd::Create(style, rect, parent, id)) return FALSE;
  Initialize();
  RECT client;
  GetClientRect(&client);
  m_clientWidth = client.right;
  return TRUE;
}

void CTblGridWnd::OnGridInitialUpdate() {
  ReadOnlyGuard unlock(*this);
  SetRowCount(0);
  SetColCount(0);
  HideCols(0, 0);
  SetSelectionFlags(m_interactive ? GRID_SEL_ROW | GRID_SEL_MULTIPLE | GRID_SEL_SHIFT : 0);
  SetValueRange(CGXRange::Cell(0, 0), "-1");
}

void CTblGridWnd::SetInteractive(int on) {
  m_interactive = on;
  SetSelectionFlags(on ? GRID_SEL_ROW | GRID_SEL_MULTIPLE | GRID_SEL_SHIFT : 0);
}

void CTblGridWnd::SetLabel(Label which, const char* text, int useDefault) {
  m_labels[which] = text;
  m_labelDefault[which] = useDefault;
}

void CTblGridWnd::SetAccessibleMarker(char marker, int on) {
  m_marker = marker;
  m_markerOn = on;
}

void CTblGridWnd::RedrawRestore(BOOL oldLock) {
  LockUpdate(oldLock);
  if (!oldLock) Redraw();
}

// ---- columns ----

int CTblGridWnd::FindColumn(long key) const {
  for (size_t i = 0; i < m_columns.size(); ++i)
    if (m_columns[i].key == key) return int(i);
  return -1;
}

int CTblGridWnd::AddColumn(long key, int kind, int isStatic, int wrap, long format, const char* choices) {
  if (m_columns.size() >= kMaxColumns) return 0;
  ReadOnlyGuard unlock(*this);
  ROWCOL col = GetColCount() + 1;
  if (!InsertCols(col, 1)) return 0;
  m_columns.push_back({key, kind, 1, format, wrap, choices ? choices : "", isStatic});
  static const UINT kControls[] = {0, GRID_CTRL_EDIT, GRID_CTRL_DROPDOWN, GRID_CTRL_RADIO, GRID_CTRL_EDIT,
                                   GRID_CTRL_EDIT, GRID_CTRL_EDIT, GRID_CTRL_EDIT, GRID_CTRL_EDIT,
                                   GRID_CTRL_EDIT, GRID_CTRL_EDIT, GRID_CTRL_CHECKBOX};
  bool numeric = kind >= kInteger && kind <= kDecimal;
  UINT align = numeric ? DT_RIGHT : DT_LEFT;
  CGXStyle header;
  header.SetFont(CGXFont(m_headerFont)).SetHorizontalAlignment(align).SetWrapText(wrap);
  SetStyleRange(CGXRange::Cell(0, col), header);
  CGXStyle cells;
  cells.SetControl(isStatic ? GRID_CTRL_STATIC : kControls[kind])
      .SetHorizontalAlignment(align)
      .SetVerticalAlignment(DT_BOTTOM)
      .SetWrapText(wrap);
  if (kind == kText || kind == kCurrency) cells.SetValue("");
  else if (kind != kDate && kind != kTime && kind != kDateTime) cells.SetValue(0L);
  if (kind == kDropDown || kind == kRadio || kind == kCheckBox) cells.SetChoiceList(choices ? choices : "");
  SetStyleRange(CGXRange::Cols(col, col), cells);
  if (m_unloaded) SetStyleRange(CGXRange::Cols(col, col), CGXStyle().SetTextColor(GetSysColor(COLOR_GRAYTEXT)));
  return 1;
}

int CTblGridWnd::AddTextColumn(long key, int isStatic, int wrap) { return AddColumn(key, kText, isStatic, wrap, 0, nullptr); }
int CTblGridWnd::AddSelectionColumn(long key, int isStatic, int wrap, const char* choices, int kind) {
  return AddColumn(key, kind, isStatic, wrap, 0, choices);
}
int CTblGridWnd::AddIntegerColumn(long key, int isStatic, int wrap) { return AddColumn(key, kInteger, isStatic, wrap, 0, nullptr); }
int CTblGridWnd::AddRealColumn(long key, int isStatic, int wrap, int precision) {
  return AddColumn(key, kReal, isStatic, wrap, precision, nullptr);
}
int CTblGridWnd::AddDecimalColumn(long key, int isStatic, int wrap, int precision) {
  return AddColumn(key, kDecimal, isStatic, wrap, precision, nullptr);
}
int CTblGridWnd::AddDateColumn(long key, int isStatic, int wrap, long dateMode) {
  return AddColumn(key, kDate, isStatic, wrap, dateMode, nullptr);
}
int CTblGridWnd::AddTimeColumn(long key, int isStatic, int wrap) { return AddColumn(key, kTime, isStatic, wrap, 0, nullptr); }
int CTblGridWnd::AddDateTimeColumn(long key, int isStatic, int wrap, long dateMode) {
  return AddColumn(key, kDateTime, isStatic, wrap, dateMode, nullptr);
}
int CTblGridWnd::AddCurrencyColumn(long key, int isStatic, int wrap) {
  return AddColumn(key, kCurrency, isStatic, wrap, 0, nullptr);
}

int CTblGridWnd::RemoveColumn(long key) {
  int i = FindColumn(key);
  if (i < 0) return 0;
  ReadOnlyGuard unlock(*this);
  RemoveCols(ROWCOL(i + 1), ROWCOL(i + 1));
  m_columns.erase(m_columns.begin() + i);
  return 1;
}

int CTblGridWnd::SetColumnWidth(long key, int width) {
  int i = FindColumn(key);
  return i >= 0 && SetColWidth(ROWCOL(i + 1), width);
}

int CTblGridWnd::GetColumnWidth(long key) {
  int i = FindColumn(key);
  if (i < 0 || IsColHidden(ROWCOL(i + 1))) return -1;
  return GetColWidth(ROWCOL(i + 1));
}

int CTblGridWnd::SetColumnHeader(long key, const char* text) {
  int i = FindColumn(key);
  ReadOnlyGuard unlock(*this);
  return i >= 0 && SetValueRange(CGXRange::Cell(0, ROWCOL(i + 1)), text);
}

int CTblGridWnd::SetColumnTip(long key, const char* text) {
  int i = FindColumn(key);
  ReadOnlyGuard unlock(*this);
  return i >= 0 && SetStyleRange(CGXRange::Cell(0, ROWCOL(i + 1)), CGXStyle().SetUserAttribute(GRID_ATTR_TOOLTIP, text));
}

int CTblGridWnd::SetColumnVisible(long key, int show, int redraw) {
  int i = FindColumn(key);
  if (i < 0) return 0;
  BOOL old = LockUpdate(TRUE);
  HideCols(ROWCOL(i + 1), ROWCOL(i + 1), !show);
  FitColumnsToWidth();
  if (redraw) RedrawRestore(old);
  else LockUpdate(old);
  return 1;
}

// A visible column is never narrower than the minimum; a hidden one has no width.
int CTblGridWnd::GetColWidth(ROWCOL col) const {
  int w = CGXGridWnd::GetColWidth(col);
  if (col == 0 || IsColHidden(col)) return w;
  return std::max(w, int(kMinColumnWidth));
}

// ---- rows ----

long CTblGridWnd::AppendRow(unsigned long rowKey) {
  if (!rowKey) return -1;
  ReadOnlyGuard unlock(*this);
  ROWCOL row = GetRowCount() + 1;
  if (!InsertRows(row, 1)) return -1;
  SetRowHeight(row, m_rowHeight);
  char text[16];
  snprintf(text, sizeof text, "%lu", rowKey);
  SetValueRange(CGXRange::Cell(row, 0), text);
  return long(row);
}

long CTblGridWnd::FindGridRow(unsigned long rowKey) const {
  if (!rowKey) return -1;
  if (GetSelectedCount()) {
    std::vector<ROWCOL> selected;
    GetSelectedRows(selected);
    for (ROWCOL r : selected)
      if (GetTableRow(long(r)) == rowKey) return long(r);
  }
  for (long r = long(GetRowCount()); r >= 0; --r) {
    const CString& value = GetValueRowCol(ROWCOL(r), 0);
    if (value == "-1") break;
    if (strtoul(value, nullptr, 10) == rowKey) return r;
  }
  return -1;
}

unsigned long CTblGridWnd::GetTableRow(long gridRow) const {
  if (gridRow <= 0 || ROWCOL(gridRow) > GetRowCount()) return 0;
  const CString& value = GetValueRowCol(ROWCOL(gridRow), 0);
  if (value == "-1") return 0;
  return strtoul(value, nullptr, 10);
}

int CTblGridWnd::SetCellText(unsigned long rowKey, long colKey, const char* text, int addRow) {
  int i = FindColumn(colKey);
  if (i < 0) return 0;
  long row = addRow ? -1 : FindGridRow(rowKey);
  if (row < 0) row = AppendRow(rowKey);
  if (row < 0) return 0;
  SetUnloaded(0);
  ReadOnlyGuard unlock(*this);
  SetValueRange(CGXRange::Cell(ROWCOL(row), ROWCOL(i + 1)), text);
  if (m_columns[size_t(i)].wrap) SetRowHeight(ROWCOL(row), std::max(m_rowHeight, CalcRowHeight(ROWCOL(row))));
  return 1;
}

int CTblGridWnd::SetCellNumber(unsigned long rowKey, long colKey, long number, int addRow) {
  int i = FindColumn(colKey);
  if (i < 0) return 0;
  long row = addRow ? -1 : FindGridRow(rowKey);
  if (row < 0) row = AppendRow(rowKey);
  if (row < 0) return 0;
  SetUnloaded(0);
  const Column& c = m_columns[size_t(i)];
  char text[24];
  CString value;
  switch (c.kind) {
    case kDropDown:
    case kRadio:
    case kCheckBox:
      if (c.isStatic) {
        CGXStyle choices;
        choices.SetChoiceList(c.choices);
        value = choices.GetChoice(int(number));
      } else if (c.kind == kCheckBox) {
        snprintf(text, sizeof text, "%ld", number == 0 ? 1L : number);
        value = text;
      } else {
        snprintf(text, sizeof text, "%u", unsigned(WORD(number)));
        value = text;
      }
      break;
    case kInteger:
      snprintf(text, sizeof text, "%ld", number);
      value = text;
      break;
    case kDate:
    case kTime:
    case kDateTime:
      value = FormatSeconds(number, c.kind);
      break;
    default:
      snprintf(text, sizeof text, "%u", unsigned(WORD(number)));
      value = text;
  }
  ReadOnlyGuard unlock(*this);
  return SetValueRange(CGXRange::Cell(ROWCOL(row), ROWCOL(i + 1)), value);
}

int CTblGridWnd::GetCellText(unsigned long rowKey, long colKey, CString& text) {
  int i = FindColumn(colKey);
  long row = FindGridRow(rowKey);
  if (i < 0 || row < 0) return 0;
  ROWCOL col = ROWCOL(i + 1);
  if (GetControlText(ROWCOL(row), col, text)) return 1;
  CGXStyle style;
  ComposeStyleRowCol(ROWCOL(row), col, &style);
  text = style.GetValue();
  if (m_columns[size_t(i)].kind == kCheckBox && !m_columns[size_t(i)].isStatic) {
    if (text == "1") text = "0";
    else if (text == "0") text = "";
  }
  return 1;
}

int CTblGridWnd::SelectTableRow(unsigned long rowKey, int updateSelection) {
  if (GetColCount() == 0) return 0;
  if (GetRowCount() == 0) {
    m_currentRow = 0;
    return 1;
  }
  unsigned long previous = m_currentRow;
  m_currentRow = rowKey;
  if (!updateSelection) return 1;
  if (!rowKey) {
    ClearSelection();
    return 1;
  }
  long row = FindGridRow(rowKey);
  if (row < 0) return 0;
  if (previous && previous != rowKey) {
    std::vector<ROWCOL> selected;
    GetSelectedRows(selected);
    if (!(selected.size() == 1 && long(selected[0]) != row)) return 1;
  }
  SelectRange(CGXRange::Rows(ROWCOL(row), ROWCOL(row)), TRUE);
  return 1;
}

int CTblGridWnd::CollectSelectedRows(CGNList& rows) {
  rows.Free();
  std::vector<ROWCOL> selected;
  GetSelectedRows(selected);
  for (ROWCOL r : selected)
    if (unsigned long key = GetTableRow(long(r))) rows.AddItem(intptr_t(key));
  if (rows.GetCount() > 1) m_multipleSeen = 1;
  return rows.GetCount();
}

void CTblGridWnd::ReselectRows() {
  for (int i = 0; i < m_selection.GetCount(); ++i) {
    long row = FindGridRow(static_cast<unsigned long>(m_selection.GetItem(i)));
    if (row > 0) SelectRange(CGXRange::Rows(ROWCOL(row), ROWCOL(row)), TRUE);
  }
}

void CTblGridWnd::RemoveAllRows() {
  ClearSelection();
  ReadOnlyGuard unlock(*this);
  if (GetRowCount()) RemoveRows(1, GetRowCount());
}

int CTblGridWnd::IsGridRowSelected(long gridRow) const {
  unsigned long key = GetTableRow(gridRow);
  for (int i = 0; key && i < m_selection.GetCount(); ++i)
    if (static_cast<unsigned long>(m_selection.GetItem(i)) == key) return 1;
  return 0;
}

long CTblGridWnd::NextSelectedGridRow(long gridRow, int& position) const {
  int n = m_selection.GetCount();
  if (n == 0) {
    position = 0;
    return -1;
  }
  unsigned long key = GetTableRow(gridRow);
  for (int i = std::max(position, 0); i < n; ++i)
    if (static_cast<unsigned long>(m_selection.GetItem(i)) == key) {
      // After the last selected row the walk ends (a loop over the
      // selection would otherwise start again).
      if (i + 1 >= n) {
        position = n;
        return -1;
      }
      position = i + 1;
      return FindGridRow(static_cast<unsigned long>(m_selection.GetItem(i + 1)));
    }
  position = 0;
  return FindGridRow(static_cast<unsigned long>(m_selection.GetItem(0)));
}

void CTblGridWnd::SetUnloaded(int on) {
  if (!!on == !!m_unloaded) return;
  ReadOnlyGuard unlock(*this);
  if (on) RemoveAllRows();
  COLORREF colour = GetSysColor(on ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
  if (GetColCount()) {
    SetStyleRange(CGXRange::Cols(1, GetColCount()), CGXStyle().SetTextColor(colour));
    SetStyleRange(CGXRange::Cells(0, 1, 0, GetColCount()), CGXStyle().SetTextColor(colour));
  }
  m_unloaded = on;
}

int CTblGridWnd::SetRowColor(unsigned long rowKey, COLORREF colour) {
  long row = FindGridRow(rowKey);
  ReadOnlyGuard unlock(*this);
  return row > 0 && SetStyleRange(CGXRange::Rows(ROWCOL(row), ROWCOL(row)), CGXStyle().SetTextColor(colour));
}

void CTblGridWnd::FitRadioRowHeight(long gridRow, long gridCol) {
  if (gridRow <= 0 || gridCol <= 0) return;
  CGXStyle style;
  ComposeStyleRowCol(ROWCOL(gridRow), ROWCOL(gridCol), &style);
  if (style.GetControl() == GRID_CTRL_RADIO)
    SetRowHeight(ROWCOL(gridRow), std::max(1, style.GetChoiceCount()) * m_rowHeight);
}

void CTblGridWnd::SetFonts(const LOGFONTA& header, const LOGFONTA& cell) {
  m_headerFont = header;
  m_cellFont = cell;
  LANGID lang = UserLanguage();
  if (!EnglishOrCJK(lang, false)) {
    CString face;
    face.LoadString(IDS_FONT_FACE);
    for (LOGFONTA* lf : {&m_headerFont, &m_cellFont})
      if (lstrcmpiA(lf->lfFaceName, "MS Sans Serif") == 0) lstrcpynA(lf->lfFaceName, face, LF_FACESIZE);
  }
  BOOL old = LockUpdate(TRUE);
  ReadOnlyGuard unlock(*this);
  SetStyleRange(CGXRange::Rows(0, 0), CGXStyle().SetFont(CGXFont(m_headerFont)));
  SetRowHeight(0, TextHeight(m_headerFont) + (EnglishOrCJK(lang, true) ? 5 : 0));
  SetStyleRange(CGXRange::Table(), CGXStyle().SetFont(CGXFont(m_cellFont)));
  m_rowHeight = TextHeight(m_cellFont);
  SetDefaultRowHeight(m_rowHeight);
  for (ROWCOL r = 1; r <= GetRowCount(); ++r) SetRowHeight(r, m_rowHeight);
  RedrawRestore(old);
}

// ---- fitting and resizing ----

void CTblGridWnd::FitColumnsToWidth() {
  if (!m_fitColumns || !m_hWnd) return;
  RECT client;
  GetClientRect(&client);
  int W = client.right;
  m_clientWidth = W;
  long long S = 0;
  ROWCOL last = 0;
  for (ROWCOL c = 1; c <= GetColCount(); ++c)
    if (!IsColHidden(c)) {
      S += GetColWidth(c);
      last = c;
    }
  if (S == W || S == 0) return;
  BOOL old = LockUpdate(TRUE);
  int sum = 0;
  for (ROWCOL c = 1; c <= GetColCount(); ++c) {
    if (IsColHidden(c)) continue;
    int w = int(GetColWidth(c) * (long long)W / S);
    if (w <= kMinColumnWidth) w = kMinColumnWidth;
    SetColWidth(c, w);
    sum += w;
  }
  if (sum < W) SetColWidth(last, GetColWidth(last) + (W - sum));
  RedrawRestore(old);
}

void CTblGridWnd::OnSize(UINT type, int cx, int cy) {
  CGXGridWnd::OnSize(type, cx, cy);
  FitColumnsToWidth();
}

BOOL CTblGridWnd::OnTrackColWidth(ROWCOL col) {
  if (!m_fitColumns) return TRUE;
  ROWCOL lastVisible = 0;
  for (ROWCOL c = 1; c <= GetColCount(); ++c)
    if (!IsColHidden(c)) lastVisible = c;
  return col != GetColCount() && col != lastVisible;
}

BOOL CTblGridWnd::OnTrackColWidthMove(ROWCOL col, int width) {
  if (width < kMinColumnWidth) return FALSE;
  if (m_fitColumns) {
    std::vector<ROWCOL> right;
    int left = 0, rightSum = 0;
    for (ROWCOL c = 1; c <= GetColCount(); ++c) {
      if (IsColHidden(c)) continue;
      if (c < col) left += GetColWidth(c);
      if (c > col) {
        right.push_back(c);
        rightSum += GetColWidth(c);
      }
    }
    std::vector<int> widths;
    for (ROWCOL c : right) widths.push_back(GetColWidth(c));
    int d = m_clientWidth - (left + width + rightSum);
    while (d != 0 && !widths.empty()) {
      size_t pick = 0;
      for (size_t i = 1; i < widths.size(); ++i)
        if (d > 0 ? widths[i] <= widths[pick] : widths[i] >= widths[pick]) pick = i;
      if (d > 0) {
        ++widths[pick];
        --d;
      } else {
        if (widths[pick] <= kMinColumnWidth) return FALSE;
        --widths[pick];
        ++d;
      }
    }
    BOOL old = LockUpdate(TRUE);
    for (size_t i = 0; i < right.size(); ++i) SetColWidth(right[i], widths[i]);
    SetColWidth(col, width);
    RedrawRestore(old);
  }
  SaveColumnWidths(0);
  return TRUE;
}

void CTblGridWnd::OnTrackColWidthEnd(ROWCOL, int) { SaveColumnWidths(1); }

// ---- look ----

void CTblGridWnd::ComposeStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle* style) const {
  CGXGridWnd::ComposeStyleRowCol(row, col, style);
  if (row == 0 || col == 0 || !m_interactive || style->GetValue().IsEmpty()) return;
  std::string tip = style->GetValue().str();
  std::replace(tip.begin(), tip.end(), '\n', ' ');
  style->SetUserAttribute(GRID_ATTR_TOOLTIP, tip.c_str());
}

void CTblGridWnd::OnGridDrawn(HDC dc) {
  if (!m_unloaded || !m_interactive) return;
  CString text = m_hint;
  if (m_columns.empty()) text.LoadString(IDS_TABLE_NO_COLUMNS);
  if (text.IsEmpty()) return;
  LOGFONTA lf = m_headerFont;
  if (!lf.lfFaceName[0]) GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  lf.lfItalic = TRUE;
  HFONT font = CreateFontIndirectA(&lf);
  HGDIOBJ old = SelectObject(dc, font);
  RECT client;
  GetClientRect(&client);
  SIZE size{};
  GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
  int header = GetRowHeight(0);
  int top = (client.bottom - header) / 2 + size.cy / 2;
  if (top >= 0 && top + size.cy <= client.bottom) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    RECT rc{0, top, client.right, top + size.cy};
    DrawTextA(dc, text, -1, &rc, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, old);
  DeleteObject(font);
}

CString CTblGridWnd::LabelText(Label which, UINT defaultText) const {
  if (!m_labelDefault[which]) return m_labels[which];
  CString text;
  text.LoadString(defaultText);
  return text;
}

void CTblGridWnd::ClearPendingRowChange() {
  m_pending = 0;
  m_pendingOld = m_pendingNew = 0;
}

int CTblGridWnd::Refresh(int, int, int) { return 1; }
