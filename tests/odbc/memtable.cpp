// The memory table source (see memtable.h).
#include "memtable.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "isaminfo.h"
#include "mbutil.h"
#include "odbcmsg.h"
#include "odbcutil.h"
#include "zqfree.h"

const char kSerialQualColumn[] = "ZQSYS_SERIAL_QUAL_COLUMN";
const char kSerialQualColumnAlias[] = "ZQ-SERIAL-QUAL-44923";

MemoryTableSource *MemoryTableSource::current = nullptr;

IsamColumn MemColumn(const char *name, SWORD sqlType, SDWORD precision, SWORD scale, uint32_t fieldId) {
  IsamColumn c;
  c.name = name;
  c.sqlType = sqlType;
  c.precision = precision;
  c.scale = scale;
  c.fieldId = fieldId;
  // The server searches every kind but byte lists.
  c.searchable = sqlType == SQL_BINARY ? 0 : 1;
  return c;
}

bool MemNumeric(const IsamColumn &column) {
  SWORD t = column.sqlType;
  return !column.selectionNames.empty() || t == SQL_INTEGER || t == SQL_DOUBLE || t == SQL_DECIMAL ||
         t == SQL_NUMERIC || t == SQL_SMALLINT || t == SQL_REAL || t == SQL_FLOAT;
}

MemoryTableSource::MemoryTableSource() { current = this; }
MemoryTableSource::~MemoryTableSource() { current = nullptr; }

void MemoryTableSource::AddRow(const std::string &table, Row row) {
  Cells &cells = rows_[table];
  // A row longer than those before gives them NULLs in its new columns.
  if (cells.columns.size() < row.size()) cells.columns.resize(row.size(), Row(cells.rows));
  cells.numbers.resize(cells.columns.size());
  auto declared = tables_.find(table);
  for (size_t c = 0; c < cells.columns.size(); c++) {
    cells.columns[c].push_back(c < row.size() ? std::move(row[c]) : std::nullopt);
    if (declared != tables_.end() && c < declared->second.size() && MemNumeric(declared->second[c])) {
      // Also the rows added before the table was declared.
      std::vector<double> &numbers = cells.numbers[c];
      for (size_t r = numbers.size(); r <= cells.rows; r++) {
        const auto &v = cells.columns[c][r];
        numbers.push_back(v ? strtod(v->c_str(), nullptr) : 0);
      }
    }
  }
  cells.rows++;
}

void MemoryTableSource::AddTable(const std::string &name, std::vector<IsamColumn> columns) {
  IsamColumn serial = MemColumn(kSerialQualColumn, SQL_VARCHAR, 32000, 0, 0);
  serial.serial = true;
  columns.push_back(serial);
  tables_[name] = std::move(columns);
}

IsamTable::~IsamTable() { FreeZQQualifierStruct(&qualifier, 0); }

unsigned short ISAMGetTableList(IsamConnection *connection, const char *pattern, short, IsamTableList **list) {
  *list = new IsamTableList;
  (*list)->connection = connection;
  (*list)->pattern = pattern;
  return 0;
}

unsigned short ISAMGetNextTableName(IsamTableList *list, char *name) {
  MemoryTableSource &source = *MemoryTableSource::current;
  if (!list->first) return kIsamNoData;
  list->first = false;
  for (const auto &t : source.tables_)
    if (mbstricmp(t.first.c_str(), list->pattern.c_str()) == 0) {
      StringCopyLimited(name, t.first.c_str(), 255);
      return 0;
    }
  source.connection_.lastError = kIsamNoData;
  return kIsamNoData;
}

unsigned short ISAMFreeTableList(IsamTableList *list) {
  delete list;
  return 0;
}

unsigned short ISAMOpenTable(IsamConnection *connection, const char *name, short, IsamTable **table) {
  MemoryTableSource &source = *MemoryTableSource::current;
  *table = nullptr;
  auto failure = source.openFailures.find(name);
  auto found = source.tables_.end();
  for (auto t = source.tables_.begin(); t != source.tables_.end(); ++t)
    if (mbstricmp(t->first.c_str(), name) == 0) found = t;
  unsigned short rc = failure != source.openFailures.end() ? failure->second
                      : found == source.tables_.end()   ? kIsamNoData : 0;
  if (rc) {
    connection->lastError = rc;
    return rc;
  }
  auto *t = new IsamTable;
  t->formName = found->first;
  t->columns = found->second;
  t->connection = connection;
  source.openTables_++;
  *table = t;
  return 0;
}

void MemForgetScan(const IsamTable *table);

unsigned short ISAMCloseTable(IsamTable *table) {
  if (table) MemoryTableSource::current->openTables_--;
  MemForgetScan(table);
  delete table;
  return 0;
}

unsigned short ISAMFindColumnIdByName(const IsamTable *table, const char *name, uint32_t *fieldId, int *column) {
  *fieldId = 0;
  *column = -1;
  for (size_t i = 0; table && name && i < table->columns.size(); ++i)
    if (mbstricmp(table->columns[i].name.c_str(), name) == 0) {
      *fieldId = table->columns[i].fieldId;
      *column = int(i);
      break;
    }
  return 0;
}

unsigned short ISAMFindColumnById(const IsamTable *table, uint32_t fieldId, int *column) {
  *column = -1;
  for (size_t i = 0; table && i < table->columns.size(); ++i)
    if (table->columns[i].fieldId == fieldId) {
      *column = int(i);
      break;
    }
  return 0;
}

unsigned short ISAMMaxTableNameLength(const IsamConnection *) { return 80; }
unsigned short ISAMMaxColumnNameLength(const IsamConnection *) { return 80; }
const char *ISAMUser(const IsamConnection *) { return MemoryTableSource::current->user.c_str(); }
bool ISAMCaseSensitive(const IsamConnection *) { return true; }

void ISAMGetErrorMessage(const IsamConnection *connection, char *text) {
  snprintf(text, 512, "[ISAM]memory table error %u", connection->lastError);
}
