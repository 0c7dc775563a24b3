// A form opened as a table: one column per data field, two per status value
// of the status history, the serial-qualification column, and the extra
// columns of currency fields; found by name (without regard to case, then
// through the underscore forms) or by field id. Selection display texts of a
// report locale's view are not read yet: selection columns carry the
// selection names only.
#pragma once

#include <stdint.h>

#include <map>
#include <string>
#include <vector>

#include "isamconn.h"
#include "odbcsql.h"
#include "zqqual.h"

// The core fields a table treats apart: the status and its history.
constexpr uint32_t kStatusField = 7;
constexpr uint32_t kStatusHistoryField = 15;

struct IsamColumn {
  std::string name, alternateName;
  SWORD sqlType = 0;
  SDWORD precision = 0;
  SWORD scale = 0;
  SWORD nullable = 1;
  SWORD searchable = 0;
  SDWORD indexFlag = 0;
  uint32_t fieldId = 0;
  SWORD valuePosition = -1;
  std::vector<std::string> selectionNames, displayNames;
  bool statusHistory = false;
  unsigned short statusIndex = 0;
  uint32_t statusPart = 0;  // 1 user, 2 time
  bool currency = false;
  uint32_t currencyPart = 0;  // 1 value, 2 code, 3 date, 4 functional value
  char currencyCode[4] = {};
  bool serial = false;
  bool displayOnly = false;
  bool inUse = false;
};

struct IsamTable {
  std::string formName;
  std::vector<IsamColumn> columns;  // in name order
  unsigned short fieldColumns = 0;
  IsamConnection *connection = nullptr;

  // The fetch state (isamfetch.cpp): one list call per scan, with the
  // values of the columns in use when the server answers the list with
  // fields, else the entry ids and their values in blocks of 100.
  bool listCallNeeded = true;
  int32_t currentRow = -1;
  ZQQualifierStruct qualifier{};
  ZQEntryListList listed{};
  int32_t loadedBlock = 0;
  ZQFieldValueListList blockValues{};
  ZQEntryListFieldValueList withValues{};
  bool listWithFieldsTried = false, valuesCameWithList = false;
  ZQSortList sortList{};
  // The formatted diary of each diary column, kept from its read at offset
  // 0 for the pieces that follow.
  std::map<int, std::string> diaryTexts;

  IsamTable() = default;
  IsamTable(const IsamTable &) = delete;
  IsamTable &operator=(const IsamTable &) = delete;
  ~IsamTable();
};

// The names a selection column's values read as: the display names of the
// report locale's view when the data source has a report locale, else the
// selection names.
inline const std::vector<std::string> &SelectionLabels(const IsamTable &table, const IsamColumn &column) {
  bool reportLocale = table.connection && !table.connection->reportLocale.empty();
  return reportLocale && !column.displayNames.empty() ? column.displayNames : column.selectionNames;
}

// The pseudo-column of every table that hands an encoded qualification to
// the server; the second spelling is also accepted.
extern const char kSerialQualColumn[];
extern const char kSerialQualColumnAlias[];

unsigned short ISAMOpenTable(IsamConnection *connection, const char *name, short nameLength, IsamTable **table);
unsigned short ISAMCloseTable(IsamTable *table);
unsigned short ISAMFindColumnIdByName(const IsamTable *table, const char *name, uint32_t *fieldId, int *column);
unsigned short ISAMFindColumnById(const IsamTable *table, uint32_t fieldId, int *column);
// The layer is read-only.
unsigned short ISAMCreateTable(IsamConnection *connection, const char *name, IsamTable **table);
unsigned short ISAMAddColumn(IsamTable *table, const char *name, SWORD typeRow, UDWORD first, UDWORD second);
unsigned short ISAMDeleteTable(IsamConnection *connection, const char *name);
