// CUsrTableRows: what a form's table symbol offers the pages that show it:
// whether it has loaded its rows, and loading them. A page first shown in
// modify mode with "RefreshTablesOnLoad" set loads the rows of the form's
// tables that ask for it (display property 226), so that a table on a
// page the user never opens costs no server call.
//
// CUsrTableGrid: what the form view and its window adapter ask of a table
// symbol beyond that: a refresh by id through the table's refresh mark,
// the mark of a cell the user edited, the grid's rows for a guide that
// loops over them, and the grid's own text.
#pragma once

#include <windows.h>

class CCSFieldInstance;
class CCSSchema;
class CGNString;

// Sent by a table symbol to the form view when the user changed the value
// of its grid's current cell; lParam the symbol (a SymbolBase). A move of
// the current cell alone sends nothing.
constexpr UINT WM_TABLE_CELL_EDITED = WM_USER + 1031;

class CUsrTableRows {
public:
  virtual bool HasLoadedRows() const = 0;
  // Asks the server for the rows; the table reports its own errors.
  virtual void LoadRows() = 0;

protected:
  ~CUsrTableRows() = default;
};

class CUsrTableGrid {
public:
  // The refresh mark, set when the form refreshes the table by id and
  // cleared by the next load. Refreshing loads the rows (or with clear
  // set, empties them) when the mark is set, and is true without loading
  // otherwise; false when the load failed or without a table field.
  virtual void MarkForRefresh() = 0;
  virtual bool RefreshIfMarked(int clear) = 0;
  // Empties the table into its unloaded state.
  virtual void ClearRows() = 0;
  // The grid's current cell is marked changed in the rows list, so that
  // its row counts as changed, and the rows are shown again; false
  // without a current data cell or loaded rows.
  virtual bool MarkCurrentCellChanged() = 0;
  // Rows as the grid shows them, counted from 1 (0: none). The grid row
  // of the current row; the row key (the rows list's entry + 1) shown in
  // a grid row; a grid row made current by the grid's selection rule (0
  // clears the selection); the next selected grid row after one, walking
  // the selection from the position (-1 after the last).
  virtual long GetCurrentGridRow() const = 0;
  virtual unsigned long GetGridRowKey(long gridRow) const = 0;
  virtual void MakeGridRowCurrent(long gridRow) = 0;
  virtual long GetNextSelectedGridRow(long gridRow, int& position) const = 0;
  // The grid row that shows the entry named by its id text; 0 when no
  // loaded row holds it.
  virtual long FindEntryGridRow(const char* entryId) const = 0;
  // The grid window's text: the prompt an unloaded table shows.
  virtual void GetGridText(CGNString& text) const = 0;

protected:
  ~CUsrTableGrid() = default;
};

// A field's table symbol; null for other fields and without symbol.
CUsrTableRows* GetTableRowsOf(CCSFieldInstance* pField);
CUsrTableGrid* GetTableGridOf(CCSFieldInstance* pField);

// The form view's answer to WM_TABLE_CELL_EDITED: the table symbol in
// lParam marks its current cell changed; 1.
LRESULT OnTableCellEdited(LPARAM symbol);

// A table field of the form refreshed by id: marked and loaded (with clear
// set, emptied); a failed load leaves it unloaded. False for a field that
// is no table with a symbol.
bool RefreshTableById(CCSFieldInstance* pField, int clear);

// Loads the rows of every table field of the form whose display property
// 226 is set in the form's view and whose symbol has not loaded them yet.
void LoadTablesOnFirstShow(CCSSchema& form);
