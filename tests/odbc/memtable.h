// The memory table source: the table layer's calls served from tables
// described in the test, with real IsamTable and IsamColumn records, so the
// SQL engine runs without a server. One source is current at a time; it
// counts the tables it has open.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "isamconn.h"
#include "isamtable.h"

IsamColumn MemColumn(const char *name, SWORD sqlType, SDWORD precision, SWORD scale, uint32_t fieldId);
// Whether the column's values order as numbers (a selection's rows hold
// its index).
bool MemNumeric(const IsamColumn &column);

class MemoryTableSource {
 public:
  MemoryTableSource();
  ~MemoryTableSource();
  MemoryTableSource(const MemoryTableSource &) = delete;
  MemoryTableSource &operator=(const MemoryTableSource &) = delete;

  void AddTable(const std::string &name, std::vector<IsamColumn> columns);
  // A row of text values in the order the columns were given (the serial
  // column takes none); nullopt is NULL.
  using Row = std::vector<std::optional<std::string>>;
  void AddRow(const std::string &table, Row row);
  // A table's values held column by column, so that a scan testing one
  // column reads memory in order rather than visiting every row's cells.
  struct Cells {
    size_t rows = 0;
    std::vector<std::vector<std::optional<std::string>>> columns;
    // A numeric column's values also as numbers (0 for NULL), as a server
    // hands them; empty for the other columns.
    std::vector<std::vector<double>> numbers;
  };
  IsamConnection *connection() { return &connection_; }
  int openTables() const { return openTables_; }

  static MemoryTableSource *current;

  std::string user;
  // The error of an open of this name.
  std::map<std::string, unsigned short> openFailures;
  // How the source answers restrictions and sorts: applied as a server
  // would, or refused with 10003 so the engine does the work.
  bool restricts = true, sorts = true;
  // What reached the source: "restrict t 2", "sort t 1", "sort t 0".
  std::vector<std::string> calls;

 private:
  friend unsigned short ISAMOpenTable(IsamConnection *, const char *, short, IsamTable **);
  friend unsigned short ISAMCloseTable(IsamTable *);
  friend unsigned short ISAMGetNextTableName(IsamTableList *, char *);
  friend struct MemScan;
  std::map<std::string, std::vector<IsamColumn>> tables_;
  std::map<std::string, Cells> rows_;
  IsamConnection connection_;
  int openTables_ = 0;
};
