// CCSTableCommands: what the session's table commands ask of a table
// field's symbol in a form window (the symbol is the field instance's
// window link). The workflow reaches them through the session adapter
// (CAppAdapter's table operations); the symbol does the work.
#pragma once

class CCSTableCommands {
public:
  // The table's report of its selected entries, else of every match.
  virtual void ReportRows() = 0;
  virtual void SelectAllRows(bool bSelect) = 0;
  // Empties the table into its unloaded state.
  virtual void ResetRows() = 0;
  virtual void NextRowChunk() = 0;
  virtual void PreviousRowChunk() = 0;
  // Reloads from the start row (1-based, below 1: 1) with that many rows
  // (0: the table's maximum; below 0: its current chunk size); the old
  // start comes back when no rows loaded.
  virtual void LoadFromRow(long startRow, long count) = 0;
  // A row of the rows list (0-based): 0 not selected, 1 selected, 2
  // selected and current; false when the grid does not show it.
  virtual bool GetRowState(int nRow, int& state) = 0;

protected:
  ~CCSTableCommands() = default;
};

// The start row and row count of a table reload from the texts a workflow
// command gives: the start as a number, at least 1; the count when its text
// is a number of 0 or more that ends in a digit (0: the table's maximum),
// else -1 (the table's current chunk size).
void ParseTableRowRange(const char* pszStart, const char* pszCount, long& startRow, long& count);
