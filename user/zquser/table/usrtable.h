// UsrTableSymbol: the user client's table field in a form view. It builds
// the grid's columns from the table's column fields and the view's display
// properties and keeps their widths in the user's profile
// (usrtablecols.cpp); loads the rows of the table's source form, whole or
// in chunks, and fills the grid (usrtableload.cpp, usrtablefill.cpp);
// keeps the table field's value (the display position of the current row)
// and the column fields in step with the grid, and opens or reports the
// selected entries (usrtablesel.cpp); sorts by typed keys and on the server
// (usrtablesort.cpp).
//
// Row i of the field's rows list is known to the grid by the row key i + 1.
//
// Reports go to the session's report-window operation: a report window on
// the table's source form with the reported entries.
#pragma once

#include <memory>

#include "cstablecmds.h"
#include "tblsymbol.h"
#include "usrtablerows.h"
#include "zfcentry.h"
#include "zfcsort.h"

class CCSFieldInstance;
class CMDISchemaView;
class CZQColumnField;
class CZQColumnFieldPtrList;
class CZQServer;
class CZQStatusList;
class CZQTableData;
class CZQTableField;
class CZQValueMapSpec;
class CZQValueStruct;
class CZQQualifier;

class UsrTableSymbol : public TableSymbol, public CUsrTableRows, public CUsrTableGrid, public CCSTableCommands {
 public:
  UsrTableSymbol(CMDISchemaView* view, SymbolList* list, const RECT& bounds, int fitColumns);
  ~UsrTableSymbol() override;

  // Columns (usrtablecols.cpp). MakeColumns builds them from the
  // definitions at hand; BuildColumns prepares the definitions and the
  // form's server first and marks the columns built even when making them
  // failed.
  bool MakeColumns(CCSFieldInstance& table);
  bool BuildColumns(CCSFieldInstance& table);
  bool ReadTableOptions(CCSFieldInstance& table);
  void SaveColumnWidths(int final) override;
  bool AreColumnsBuilt() const { return m_columnsBuilt != 0; }

  // Rows (usrtableload.cpp).
  bool LoadRows(int clear, int all, int firstLoad);
  bool HasChunks();
  // The range load of the session's table refresh: from the start row
  // (1-based) that many rows (0: the table's maximum; below 0: the
  // current chunk size).
  bool LoadRange(long startRow, long count);
  void FillGrid();
  // The text in the status bar of the form view's frame.
  virtual void ShowStatusText(const char* text);

  // Values and drill-down (usrtablesel.cpp).
  bool SyncSelection(bool toGrid, bool show);
  bool CopyRowToColumns(bool skip);
  bool UpdateCellFromColumn(CCSFieldInstance& column);
  int SetCellTextDecorated(unsigned long rowKey, long colKey, const char* text, int addRow, int decorate,
                           long rowNumber);
  bool RestoreSelectionByEntry(int firstLoad, int kind);

  // The form's table field of this symbol; null without one.
  CCSFieldInstance* GetTableField() const;
  long GetTotal() const { return m_total; }

  // Grid owner operations.
  void SaveSelection() override;
  void RestoreSelection(int afterSort) override;
  void OpenSelected(long colKey, unsigned long rowKey, int several) override;
  void OnColumnHeaderClick(const long*) override {}
  int Refresh(int clear, int all, int firstLoad) override;
  int IsColumnFromDisplayingForm(long key) override;
  int Report() override;
  void NextChunk() override;
  void PrevChunk() override;
  long GetChunkStart() override { return m_chunkStart; }
  void SetChunkStart(long start) override { m_chunkStart = start; }
  long GetChunkSize() override;
  long GetTotalCount() override { return m_total; }
  long OnRowChoice(unsigned long oldRow, unsigned long newRow, int firstLoad, int kind) override;
  // Sorting (usrtablesort.cpp).
  void SetServerSort(long key, int ascending) override;
  int MakeDateTimeSortKey(long dateMode, const char* text, CString& key) override;
  int MakeDecimalSortKey(const char* text, CString& key) override;
  int MakeCurrencySortKey(const char* text, CString& key) override;
  int MakeTimeSortKey(const char* text, CString& key) override;
  int MakeDateSortKey(const char* text, CString& key) override;

  // The form window's loading (usrtableload.cpp) and its notice of the
  // grid's current cell (usrtablesel.cpp).
  bool HasLoadedRows() const override;
  void LoadRows() override { LoadRows(0, 0, IsUnloaded()); }
  void MarkForRefresh() override { m_refreshMark = true; }
  bool RefreshIfMarked(int clear) override;
  void ClearRows() override { ClearTable(); }
  // The row of the grid's current cell becomes the table's selected row
  // and the table field's value; false without a current data cell.
  bool RecordCurrentCell();
  bool MarkCurrentCellChanged() override;
  long GetCurrentGridRow() const override;
  unsigned long GetGridRowKey(long gridRow) const override { return GetTableRow(gridRow); }
  void MakeGridRowCurrent(long gridRow) override;
  long GetNextSelectedGridRow(long gridRow, int& position) const override {
    return NextSelectedGridRow(gridRow, position);
  }
  long FindEntryGridRow(const char* entryId) const override;
  void GetGridText(CGNString& text) const override { text = static_cast<const char*>(GetHintText()); }
  // The table field's value, set by the form, selects its grid row.
  void RefreshDisplay(HWND) override;

  // The session's table commands.
  void ReportRows() override { Report(); }
  void SelectAllRows(bool select) override { CTblGridWnd::SelectAllRows(select ? 1 : 0); }
  void ResetRows() override { ClearTable(); }
  void NextRowChunk() override { NextChunk(); }
  void PreviousRowChunk() override { PrevChunk(); }
  void LoadFromRow(long startRow, long count) override { LoadRange(startRow, count); }
  bool GetRowState(int row, int& state) override;

 protected:
  // The workflow of the table field: "On Return" before opening, "On Menu
  // Choice" for a row choice; false when a link stopped the operation.
  virtual bool RunReturnLinks(CCSFieldInstance& table);
  virtual bool RunMenuChoiceLinks(CCSFieldInstance& table);

 private:
  // A move of the current cell to a data cell records its row.
  void OnMovedCurrentCell(ROWCOL row, ROWCOL col) override;
  // The table's rows; null without a loaded list.
  CZQTableData* Rows() const;
  // One load of the rows with the current chunk start; false after the
  // status list was shown.
  bool QueryRows(CCSFieldInstance& table, int all, bool& cut);
  // The table's qualification with the form's current values.
  static void ResolveQualifier(CCSFieldInstance& table, CZQQualifier& qualifier);
  // Loads again with the arguments of the chunk commands, stepping back a
  // chunk at a time while a chunk comes back empty.
  void LoadChunk();
  // One chunk back (not below 0); without a chunk size, to the start.
  void StepBackChunk();
  // The table's source server, expanded; null without a connection.
  CZQServer* SourceServer(CCSFieldInstance& table, CGNString* pName = nullptr);
  void SourceForm(CCSFieldInstance& table, CGNString& form);
  // The view's columns in order; false without a table definition.
  bool GetViewColumns(CCSFieldInstance& table, CZQColumnFieldPtrList& columns);
  // The form's field instance of a column; null without one.
  CCSFieldInstance* ColumnInstance(long key) const;
  // Whether a column shows its cell as static text.
  static bool IsStaticColumn(CZQColumnField& column, CCSFieldInstance& instance);
  int ScreenReaderMode() const;
  CGNString ProfileKey(CCSFieldInstance& table, long columnId) const;
  // The auto-select kind of a load.
  int AutoSelectKind(CCSFieldInstance& table, int firstLoad);
  // The text of a row's cell for the grid; false without a value.
  bool FormatCell(CZQValueStruct& value, CZQColumnField& column, CCSFieldInstance& instance, CGNString& text,
                  long& number, bool& asNumber);
  void ChooseRow(int kind, int firstLoad);
  // The display position of the current row (a running guide's row when
  // it loops over this table) and its row key.
  unsigned long CurrentRowKey(long* position = nullptr) const;
  void ShowLoadStatus(int clear, bool cut, int rows);

  CZQEntryId m_selectedEntry;
  CZQEntryIdList m_selectedEntries;
  CMDISchemaView* m_pView;
  // The server-side sort of the table's queries (the default sort columns).
  CZQSortList m_sortList;
  std::unique_ptr<CZQValueMapSpec> m_pColourMap;
  int m_columnsBuilt = 0;
  long m_chunkStart = 0;
  long m_total = 0;
  long m_chunkSizeOverride = -1;
  bool m_refreshMark = false;
};

// Hands the form view the makers of the table field's symbol.
void InstallTableSymbolMakers();
