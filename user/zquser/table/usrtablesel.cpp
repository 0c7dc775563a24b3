// The table field's value (the display position of the current row) and
// the column fields in step with the grid's current row; the selection
// remembered across sorts and refreshes; opening and reporting the
// selected entries; the table's workflow on a row choice.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "afxstr.h"
#include "csadapter.h"
#include "csalengine.h"
#include "csfldinst.h"
#include "csmacrec.h"
#include "csschema.h"
#include "formdoc.h"
#include "qdkadapter.h"
#include "schemaview.h"
#include "usrtable.h"
#include "usrtableprops.h"
#include "zfcopenwnd.h"
#include "zfctable.h"
#include "zquserres.h"

namespace {

void Replace(std::string& text, const char* mark, const std::string& value) {
  const size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, strlen(mark), value);
}

}  // namespace

unsigned long UsrTableSymbol::CurrentRowKey(long* position) const {
  const unsigned long key = GetCurrentRow();
  if (position) *position = key ? FindGridRow(key) : 0;
  return key;
}

int UsrTableSymbol::SetCellTextDecorated(unsigned long rowKey, long colKey, const char* text, int addRow,
                                         int decorate, long rowNumber) {
  const long row = rowNumber < 0 ? FindGridRow(rowKey) : rowNumber;
  if (!decorate || row <= 0) return SetCellText(rowKey, colKey, text, addRow);
  CString pattern;
  pattern.LoadString(IDS_TABLE_CELL_SPOKEN);
  std::string spoken = static_cast<const char*>(pattern);
  CCSFieldInstance* column = ColumnInstance(colKey);
  Replace(spoken, "%3", std::string("\x01") + text + "\x01");
  Replace(spoken, "%1", std::to_string(row));
  Replace(spoken, "%2", column ? static_cast<const char*>(column->GetCurrentLabel()) : "");
  return SetCellText(rowKey, colKey, spoken.c_str(), addRow);
}

bool UsrTableSymbol::SyncSelection(bool toGrid, bool show) {
  CCSFieldInstance* table = GetTableField();
  CZQTableData* rows = Rows();
  if (!table || !rows) return false;
  if (!toGrid) {
    long position = 0;
    const unsigned long key = CurrentRowKey(&position);
    const bool shown = key && position > 0;
    CZQValueStruct value;
    value.SetInteger(int32_t(shown ? position : 0));
    table->SetValue(value);
    table->SetCurrentRow(shown ? int(key) - 1 : -1);
    return CopyRowToColumns(false);
  }
  if (!rows->IsLoaded()) return true;
  CGNString text;
  table->GetValueText(text);
  long n = atol(text);
  if (n <= 0) {
    SelectTableRow(0, show);
    if (show) CopyRowToColumns(false);
    return true;
  }
  if (n > long(GetRowCount())) n = long(GetRowCount());
  const unsigned long key = GetTableRow(n);
  if (key == 0 || key == GetCurrentRow()) return true;
  SelectTableRow(0, show);
  SelectTableRow(key, show);
  table->SetCurrentRow(int(key) - 1);
  if (show) {
    ScrollCellInView(ROWCOL(n), 1);
    CopyRowToColumns(false);
  }
  RebuildSelection();
  return true;
}

bool UsrTableSymbol::RecordCurrentCell() {
  ROWCOL row = 0, col = 0;
  if (!GetCurrentCell(&row, &col) || !row || !col) return false;
  // The cell may have moved without the selection following it (a span
  // selected with Shift, a key in a table without selection): the row of
  // the cell is the one the user is on.
  const unsigned long key = GetTableRow(long(row));
  if (!key) return false;
  if (key != GetCurrentRow()) SelectTableRow(key, 0);
  return SyncSelection(false, true);
}

void UsrTableSymbol::OnMovedCurrentCell(ROWCOL row, ROWCOL col) {
  if (row && col) RecordCurrentCell();
}

bool UsrTableSymbol::MarkCurrentCellChanged() {
  ROWCOL row = 0, col = 0;
  CZQTableData* rows = Rows();
  CCSFieldInstance* table = GetTableField();
  CZQTableField* def = table && table->GetField() ? table->GetField()->AsTableField() : nullptr;
  if (!rows || !rows->IsLoaded() || !def || !GetCurrentCell(&row, &col) || !row || !col ||
      int(col) > GetColumnCount())
    return false;
  // During a guide's loop the loop's row is the grid's current one.
  const unsigned long key = GetTableRow(long(row));
  CZQEntryListFieldValueItem* item = key ? rows->GetItemChecked(int(key) - 1) : nullptr;
  if (!item) return false;
  rows->SetCellChanged(item, ZQInternalId(GetColumnKey(int(col) - 1)), def, 1);
  Redraw();
  return true;
}

long UsrTableSymbol::GetCurrentGridRow() const {
  long position = 0;
  return CurrentRowKey(&position) && position > 0 ? position : 0;
}

long UsrTableSymbol::FindEntryGridRow(const char* entryId) const {
  CZQTableData* rows = Rows();
  CZQEntryId id;
  if (!rows || !rows->IsLoaded() || !id.SetFromText(CGNString(entryId))) return 0;
  CZQEntryListFieldValueItem* row = rows->FindRowByEntryId(id);
  return row ? FindGridRow(static_cast<unsigned long>(rows->IndexOfRow(row) + 1)) : 0;
}

void UsrTableSymbol::MakeGridRowCurrent(long gridRow) {
  SelectTableRow(gridRow > 0 ? GetTableRow(gridRow) : 0, 1);
  RebuildSelection();
  Redraw();
}

// The selection stays: a guide walking the selected rows sets each as the
// value in turn.
void UsrTableSymbol::RefreshDisplay(HWND) {
  SyncSelection(true, false);
  Redraw();
}

bool UsrTableSymbol::CopyRowToColumns(bool skip) {
  CCSFieldInstance* table = GetTableField();
  CZQTableField* def = table && table->GetField() ? table->GetField()->AsTableField() : nullptr;
  const unsigned long key = CurrentRowKey();
  if (skip) return true;
  if (!def) return false;
  CZQTableData* rows = Rows();
  CZQEntryListFieldValueItem* row = rows && key ? rows->GetItemChecked(int(key) - 1) : nullptr;
  const int screenReader = ScreenReaderMode();
  CZQColumnFieldPtrList& columns = def->GetColumnList();
  for (int i = 0; i < columns.GetCount(); ++i) {
    CZQColumnField* column = columns.GetItem(i);
    const long colKey = column ? long(column->GetFieldId()) : 0;
    CCSFieldInstance* instance = colKey ? ColumnInstance(colKey) : nullptr;
    if (!instance) continue;
    CString text;
    if (!row || !GetCellText(key, colKey, text)) {
      instance->SetValueFromText(nullptr, 1);
      continue;
    }
    if (screenReader && IsStaticColumn(*column, *instance)) text = Undecorate(text);
    // A selection column holds "-1" for a row without a value.
    if (instance->IsSelection() && text == "-1") {
      instance->ClearValue();
      continue;
    }
    instance->SetValueFromText(text, 1);
    CZQValueStruct value;
    instance->GetValueForServer(value);
    if (!value.IsNull()) SetTableCellValue(row, column->GetFieldId(), value, def);
  }
  return true;
}

bool UsrTableSymbol::UpdateCellFromColumn(CCSFieldInstance& columnField) {
  CCSFieldInstance* table = GetTableField();
  CZQTableField* def = table && table->GetField() ? table->GetField()->AsTableField() : nullptr;
  CZQColumnField* column = def ? def->FindColumn(columnField.GetFieldId()) : nullptr;
  if (!column) return false;
  const long colKey = long(column->GetFieldId());
  const unsigned long key = CurrentRowKey();
  if (!key || FindColumn(colKey) < 0) return false;
  CZQValueStruct value;
  columnField.GetValueForServer(value);
  CGNString text;
  long number = 0;
  bool asNumber = false;
  if (!value.IsNull()) FormatCell(value, *column, columnField, text, number, asNumber);
  if (asNumber) return SetCellNumber(key, colKey, number, 0) != 0;
  const int decorate = ScreenReaderMode() && IsStaticColumn(*column, columnField);
  return SetCellTextDecorated(key, colKey, text, 0, decorate, -1) != 0;
}

void UsrTableSymbol::SaveSelection() {
  CZQTableData* rows = Rows();
  m_selectedEntry = CZQEntryId();
  m_selectedEntries.Free();
  const unsigned long key = GetCurrentRow();
  CZQEntryListFieldValueItem* row = rows && rows->IsLoaded() && key ? rows->GetItemChecked(int(key) - 1) : nullptr;
  if (!row) return;
  m_selectedEntry = row->GetEntryId();
  const CGNList& selected = GetSelectionList();
  for (int i = 0; i < selected.GetCount(); ++i)
    if (CZQEntryListFieldValueItem* one = rows->GetItemChecked(int(selected.GetItem(i)) - 1))
      m_selectedEntries.Add(one->GetEntryId().GetIds(), 0);
}

void UsrTableSymbol::RestoreSelection(int afterSort) {
  if (afterSort) RestoreSelectionByEntry(0, 0);
}

bool UsrTableSymbol::RestoreSelectionByEntry(int firstLoad, int kind) {
  CZQTableData* rows = Rows();
  if (m_selectedEntry.GetIds().numItems == 0 || !rows || !rows->IsLoaded() || firstLoad || (kind != 0 && kind != 1))
    return false;
  CZQEntryListFieldValueItem* current = rows->FindRowByEntryId(m_selectedEntry);
  if (!current) return false;
  m_selectedEntry = CZQEntryId();
  SelectTableRow(static_cast<unsigned long>(rows->IndexOfRow(current) + 1), 1);
  for (int i = 0; i < m_selectedEntries.GetCount(); ++i) {
    CZQEntryListFieldValueItem* row = rows->FindRowByEntryId(*m_selectedEntries.GetItem(i));
    const long gridRow = row ? FindGridRow(static_cast<unsigned long>(rows->IndexOfRow(row) + 1)) : -1;
    if (gridRow > 0) SelectRange(CGXRange::Rows(ROWCOL(gridRow), ROWCOL(gridRow)), TRUE);
  }
  RebuildSelection();
  return true;
}

int UsrTableSymbol::IsColumnFromDisplayingForm(long key) {
  CCSFieldInstance* table = GetTableField();
  CZQTableField* def = table && table->GetField() ? table->GetField()->AsTableField() : nullptr;
  CZQColumnField* column = def ? def->FindColumn(ZQInternalId(key)) : nullptr;
  return column && column->GetDataSource() == 1;
}

bool UsrTableSymbol::RunReturnLinks(CCSFieldInstance& table) {
  CMDIFormDoc* doc = m_pView->GetDocument();
  CActiveLinkEngine* engine = doc ? doc->GetActiveLinkEngine() : nullptr;
  CQDKSchemaAdapter* window = m_pView->GetSchemaAdapter();
  return !engine || !window ||
         engine->OnTableReturn(table.GetFieldId(), *window, doc->GetSchema()->GetFieldInstances());
}

bool UsrTableSymbol::RunMenuChoiceLinks(CCSFieldInstance& table) {
  CMDIFormDoc* doc = m_pView->GetDocument();
  CActiveLinkEngine* engine = doc ? doc->GetActiveLinkEngine() : nullptr;
  CQDKSchemaAdapter* window = m_pView->GetSchemaAdapter();
  if (!engine || !window) return false;
  m_pView->RefreshFieldSymbols(false);
  return engine->OnMenuChoice(table.GetFieldId(), *window, doc->GetSchema()->GetFieldInstances());
}

void UsrTableSymbol::OpenSelected(long, unsigned long rowKey, int several) {
  CCSFieldInstance* table = GetTableField();
  CZQTableData* rows = Rows();
  if (!table || !table->GetField() || !table->GetField()->AsTableField()) return;
  const bool none = IsSelectionNone() != 0;
  if (!none && !RunReturnLinks(*table)) return;
  uint32_t open = 0;
  CString text;
  if (table->GetField()->GetDisplayPropInt(table->GetVui(), TableProp::kOpenAllowed, open) != 0 || !(open & 1)) {
    text.LoadString(IDS_TABLE_NO_OPEN);
    ShowStatusText(text);
    return;
  }
  CMDIFormDoc* doc = m_pView->GetDocument();
  CAppAdapter* session = doc->GetSession();
  CCSMacroRecorder* recorder = session ? session->GetMacroRecorder() : nullptr;
  if (recorder && recorder->IsRecording()) {
    text.LoadString(IDS_TABLE_NO_OPEN_RECORDING);
    ShowStatusText(text);
    return;
  }
  const unsigned long key = none ? rowKey : GetCurrentRow();
  CZQEntryListFieldValueItem* row = rows && key ? rows->GetItemChecked(int(key) - 1) : nullptr;
  if (!row) return;
  CZQEntryIdList ids;
  if (several) {
    const CGNList& selected = GetSelectionList();
    for (int i = 0; i < selected.GetCount(); ++i)
      if (CZQEntryListFieldValueItem* one = rows->GetItemChecked(int(selected.GetItem(i)) - 1))
        ids.Add(one->GetEntryId().GetIds(), 0);
  }
  if (ids.GetCount() == 0) ids.Add(row->GetEntryId().GetIds(), 0);
  CGNString form, server;
  SourceForm(*table, form);
  SourceServer(*table, &server);
  char line[600];
  CString format;
  if (ids.GetCount() == 1) {
    CGNString id;
    ids.GetItem(0)->ToText(id);
    format.LoadString(IDS_TABLE_OPENING_ONE);
    snprintf(line, sizeof line, format, static_cast<const char*>(form), static_cast<const char*>(id));
  } else {
    format.LoadString(IDS_TABLE_OPENING_SEVERAL);
    snprintf(line, sizeof line, format, static_cast<const char*>(form));
  }
  ShowStatusText(line);
  COpenWindowInfo info;
  info.SetEntryIds(ids);
  info.SetFromTable(true);
  info.SetParentWindowId(doc->GetSchema()->GetWindowIdText());
  session->OpenModifyWindowWithEntries(form, server, ids, info);
}

long UsrTableSymbol::OnRowChoice(unsigned long, unsigned long newRow, int firstLoad, int kind) {
  CCSFieldInstance* table = GetTableField();
  CZQTableData* rows = Rows();
  if (!table || !rows || !rows->IsLoaded()) return 0;
  if (newRow == 0 || IsSelectionNone() || (kind != 0 && !(kind == 2 && !firstLoad))) return IsSelectionNone();
  return RunMenuChoiceLinks(*table) ? 1 : 0;
}

int UsrTableSymbol::Report() {
  CCSFieldInstance* table = GetTableField();
  CZQTableData* rows = Rows();
  CZQTableField* def = table && table->GetField() ? table->GetField()->AsTableField() : nullptr;
  if (IsUnloaded() || !def || !rows) return 0;
  CZQEntryIdList ids;
  const CGNList& selected = GetSelectionList();
  for (int i = 0; i < selected.GetCount(); ++i)
    if (CZQEntryListFieldValueItem* one = rows->GetItemChecked(int(selected.GetItem(i)) - 1))
      ids.Add(one->GetEntryId().GetIds(), 0);
  CGNString form;
  SourceForm(*table, form);
  CZQServer* server = SourceServer(*table);
  if (!server) return 0;
  if (ids.GetCount() == 0) {
    // Every match, without the table's maximum or chunks.
    CZQTableData all;
    CZQQualifier qualifier(def->GetQualifier());
    ResolveQualifier(*table, qualifier);
    uint32_t matches = 0;
    CZQStatusList status;
    if (!def->LoadRows(*server, table->GetVui(), qualifier, all, true, 0, 0, matches, m_sortList, status)) {
      m_pView->GetDocument()->GetSession()->ShowStatusList(status, m_pView->GetSchemaAdapter());
      return 0;
    }
    for (int i = 0; i < all.GetCount(); ++i) ids.Add(all.GetItem(i)->GetEntryId().GetIds(), 0);
  }
  COpenWindowInfo info;
  info.SetEntryIds(ids);
  info.SetParentWindowId(m_pView->GetDocument()->GetSchema()->GetWindowIdText());
  m_pView->GetDocument()->GetSession()->OpenReportWindow(*server, form, info);
  return 1;
}

bool UsrTableSymbol::GetRowState(int row, int& state) {
  const unsigned long key = static_cast<unsigned long>(row + 1);
  const long gridRow = FindGridRow(key);
  if (gridRow <= 0) return false;
  state = !IsGridRowSelected(gridRow) ? 0 : key == GetCurrentRow() ? 2 : 1;
  return true;
}
