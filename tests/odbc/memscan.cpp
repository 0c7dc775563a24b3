// The memory table source's rows: scans in row order or in the order a
// sort asked for, restrictions applied as a server applies them (a NULL
// value matches nothing, texts compare byte for byte), bookmarks, and column values in the buffer type
// the engine asks for. A selection column holds the index of each value
// and reads as its name.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "isamdata.h"
#include "isamfetch.h"
#include "memtable.h"
#include "odbcconv.h"
#include "odbcmsg.h"

namespace {

struct Restriction {
  int column, op;
  SWORD type;
  std::string text;
  double number = 0;
  bool null = false;
  bool numeric = false;  // the column orders as a number
};

// The scan state of each open table: the order of its rows, its
// restrictions, and its rows, found once (the source's rows do not change
// while a statement runs).
struct ScanState {
  std::vector<size_t> order;
  // Every row in table order, without an order built: a server streams
  // them so.
  bool whole = false;
  size_t rows = 0;
  std::vector<Restriction> restrictions;
  std::vector<std::pair<int, bool>> sort;
  size_t at = 0;
  const MemoryTableSource *source = nullptr;
  const MemoryTableSource::Cells *cells = nullptr;
};

std::map<const IsamTable *, ScanState> scans;
// The table asked last is most often asked again.
const IsamTable *lastTable = nullptr;
ScanState *lastState = nullptr;

ScanState &State(const IsamTable *table) {
  if (table != lastTable) {
    lastState = &scans[table];
    lastTable = table;
  }
  return *lastState;
}

}  // namespace

struct MemScan {
  static const MemoryTableSource::Cells &Cells(const IsamTable *table) {
    static const MemoryTableSource::Cells none;
    ScanState &state = State(table);
    if (state.cells && state.source == MemoryTableSource::current) return *state.cells;
    auto &tables = MemoryTableSource::current->rows_;
    auto found = tables.find(table->formName);
    state.source = MemoryTableSource::current;
    state.cells = found == tables.end() ? &none : &found->second;
    return *state.cells;
  }
};

namespace {

const std::optional<std::string> kNull;

size_t RowCount(const IsamTable *table) { return MemScan::Cells(table).rows; }

// A column's values; nullptr for a column no row has a value in.
const MemoryTableSource::Row *ColumnCells(const IsamTable *table, int column) {
  const auto &columns = MemScan::Cells(table).columns;
  return column >= 0 && size_t(column) < columns.size() ? &columns[size_t(column)] : nullptr;
}

// A numeric value as a number; the text's number for another column.
double Number(const IsamTable *table, size_t row, int column, const std::string &text) {
  const auto &numbers = MemScan::Cells(table).numbers;
  if (size_t(column) < numbers.size() && !numbers[size_t(column)].empty()) return numbers[size_t(column)][row];
  return strtod(text.c_str(), nullptr);
}

const std::optional<std::string> &Value(const IsamTable *table, size_t row, int column) {
  const MemoryTableSource::Row *cells = ColumnCells(table, column);
  return cells ? (*cells)[row] : kNull;
}

int CompareCell(const IsamTable *table, int column, const std::string &a, const std::string &b) {
  if (MemNumeric(table->columns[size_t(column)])) {
    double x = strtod(a.c_str(), nullptr), y = strtod(b.c_str(), nullptr);
    return x < y ? -1 : x > y;
  }
  // Sorted texts order blank-padded, as the engine orders them: trailing
  // blanks do not count. Dates and times in their text forms order too.
  auto end = [](const std::string &text) { return text.find_last_not_of(' ') + 1; };
  int c = std::string_view(a.data(), end(a)).compare(std::string_view(b.data(), end(b)));
  return c < 0 ? -1 : c > 0;
}

bool Passes(const IsamTable *table, const std::optional<std::string> &v, const Restriction &r) {
  if (!v || r.null) return false;
  int c;
  if (r.type == SQL_C_DOUBLE) {
    double x = strtod(v->c_str(), nullptr);
    c = x < r.number ? -1 : x > r.number;
  } else if (r.numeric) {
    c = CompareCell(table, r.column, *v, r.text);
  } else {
    // Texts byte for byte, as the server compares them: trailing blanks
    // count.
    c = v->compare(r.text);
    c = c < 0 ? -1 : c > 0;
  }
  switch (r.op) {
    case kOpEqual: return c == 0;
    case kOpNotEqual: return c != 0;
    case kOpLessEqual: return c <= 0;
    case kOpLess: return c < 0;
    case kOpGreaterEqual: return c >= 0;
    default: return c > 0;
  }
}

}  // namespace

unsigned short ISAMRestrict(IsamTable *table, int count, const int *columns, const int *operators,
                            const SWORD *valueTypes, const void *const *values, const SDWORD *lengths) {
  MemoryTableSource &source = *MemoryTableSource::current;
  source.calls.push_back("restrict " + table->formName + " " + std::to_string(count));
  if (!source.restricts) return kIsamNotSupported;
  auto &state = State(table);
  state.restrictions.clear();
  for (int i = 0; i < count; i++) {
    Restriction r{columns[i], operators[i], valueTypes[i], {}, 0, false};
    r.null = lengths[i] == SQL_NULL_DATA;
    if (r.null) {
    } else if (valueTypes[i] == SQL_C_DOUBLE) {
      memcpy(&r.number, values[i], 8);
    } else if (valueTypes[i] == SQL_C_CHAR) {
      r.text.assign(static_cast<const char *>(values[i]), size_t(lengths[i]));
      // A text against a selection stands for the index it names, as the
      // server takes it.
      if (r.column >= 0 && size_t(r.column) < table->columns.size()) {
        const IsamColumn &c = table->columns[size_t(r.column)];
        if (!c.selectionNames.empty()) {
          r.type = SQL_C_DOUBLE;
          r.number = double(uint32_t(UtilMapStringToEnumValue(r.text.c_str(), SelectionLabels(*table, c))));
        }
      }
    } else if (valueTypes[i] == SQL_C_DATE) {
      char text[kDateTimeTextSize];
      DateToChar(static_cast<const DATE_STRUCT *>(values[i]), text, sizeof text);
      r.text = text;
    } else if (valueTypes[i] == SQL_C_TIMESTAMP) {
      char text[kDateTimeTextSize];
      TimestampToChar(static_cast<const TIMESTAMP_STRUCT *>(values[i]), text, sizeof text);
      r.text = text;
    } else {
      return kIsamNotSupported;
    }
    if (r.column < 0 || size_t(r.column) >= table->columns.size() || table->columns[size_t(r.column)].serial)
      return kIsamNotSupported;
    r.numeric = MemNumeric(table->columns[size_t(r.column)]);
    state.restrictions.push_back(r);
  }
  return 0;
}

unsigned short ISAMSort(IsamTable *table, int count, const int *columns, const bool *descending) {
  MemoryTableSource &source = *MemoryTableSource::current;
  source.calls.push_back("sort " + table->formName + " " + std::to_string(count));
  auto &state = State(table);
  state.sort.clear();
  if (count && !source.sorts) return kIsamNotSupported;
  for (int i = 0; i < count; i++) state.sort.push_back({columns[i], descending[i]});
  return 0;
}

unsigned short ISAMRewind(IsamTable *table) {
  auto &state = State(table);
  const size_t rows = RowCount(table);
  // Sized once: grown row by row, the order took longer to build than
  // the engine took to read the rows.
  state.order.clear();
  state.at = 0;
  table->currentRow = -1;
  state.whole = state.restrictions.empty() && state.sort.empty();
  state.rows = rows;
  if (state.whole) return 0;
  state.order.reserve(rows);
  std::vector<const MemoryTableSource::Row *> tested;
  for (const auto &r : state.restrictions) tested.push_back(ColumnCells(table, r.column));
  for (size_t i = 0; i < rows; i++) {
    bool pass = true;
    for (size_t k = 0; pass && k < tested.size(); k++)
      pass = Passes(table, tested[k] ? (*tested[k])[i] : kNull, state.restrictions[k]);
    if (pass) state.order.push_back(i);
  }
  // NULLs first, as the engine orders them; numbers read once per row.
  if (!state.sort.empty()) {
    std::vector<std::vector<double>> numbers(state.sort.size());
    for (size_t k = 0; k < state.sort.size(); k++) {
      int column = state.sort[k].first;
      if (!MemNumeric(table->columns[size_t(column)])) continue;
      numbers[k].resize(rows);
      for (size_t i : state.order)
        if (const auto &v = Value(table, i, column)) numbers[k][i] = Number(table, i, column, *v);
    }
    std::stable_sort(state.order.begin(), state.order.end(), [&](size_t a, size_t b) {
      for (size_t k = 0; k < state.sort.size(); k++) {
        const auto &[column, descending] = state.sort[k];
        const auto &x = Value(table, a, column), &y = Value(table, b, column);
        int c;
        if (!x || !y) c = int(bool(x)) - int(bool(y));
        else if (!numbers[k].empty()) c = numbers[k][a] < numbers[k][b] ? -1 : numbers[k][a] > numbers[k][b];
        else c = CompareCell(table, column, *x, *y);
        if (descending) c = -c;
        if (c) return c < 0;
      }
      return false;
    });
  }
  state.at = 0;
  table->currentRow = -1;
  return 0;
}

unsigned short ISAMNextRecord(IsamTable *table) {
  auto &state = State(table);
  if (state.at >= (state.whole ? state.rows : state.order.size())) {
    table->connection->lastError = kIsamNoData;
    return kIsamNoData;
  }
  table->currentRow = int32_t(state.whole ? state.at++ : state.order[state.at++]);
  return 0;
}

unsigned short ISAMGetBookmark(const IsamTable *table, int32_t *bookmark) {
  *bookmark = table->currentRow;
  return 0;
}

unsigned short ISAMPosition(IsamTable *table, int32_t bookmark) {
  if (bookmark < 0 || size_t(bookmark) >= RowCount(table)) return kIsamError;
  table->currentRow = bookmark;
  return 0;
}

unsigned short ISAMGetData(IsamTable *table, int column, SDWORD, SWORD bufferType, void *buffer, SDWORD capacity,
                           SDWORD *length, SWORD *selectionFlag, SDWORD *selectionValue) {
  *selectionFlag = 0;
  *selectionValue = -1;
  if (table->currentRow < 0) return kIsamError;
  const auto &v = Value(table, size_t(table->currentRow), column);
  if (!v) {
    *length = SQL_NULL_DATA;
    return 0;
  }
  const IsamColumn &col = table->columns[size_t(column)];
  if (bufferType == SQL_C_CHAR && !col.selectionNames.empty()) {
    // The row holds the index; the engine reads the name.
    uint32_t index = uint32_t(strtoul(v->c_str(), nullptr, 10));
    const std::vector<std::string> &names = SelectionLabels(*table, col);
    std::string name = index < names.size() ? names[index] : std::string();
    *selectionFlag = 1;
    *selectionValue = SDWORD(index);
    *length = SDWORD(name.size());
    size_t n = std::min(name.size(), size_t(capacity - 1));
    memcpy(buffer, name.data(), n);
    static_cast<char *>(buffer)[n] = '\0';
    return 0;
  }
  const std::string &text = *v;
  *length = SDWORD(text.size());
  switch (bufferType) {
    case SQL_C_CHAR: {
      size_t n = std::min(text.size(), size_t(capacity - 1));
      memcpy(buffer, text.data(), n);
      static_cast<char *>(buffer)[n] = '\0';
      return n < text.size() ? kIsamTruncated : 0;
    }
    case SQL_C_DOUBLE: {
      double d = Number(table, size_t(table->currentRow), column, text);
      memcpy(buffer, &d, 8);
      return 0;
    }
    case SQL_C_DATE: {
      // A server's day numbers reach past year 9999, which no date text
      // of the driver's own form holds.
      int year = 0;
      unsigned month = 0, day = 0;
      if (sscanf(text.c_str(), "%d-%u-%u", &year, &month, &day) == 3 && year > 9999 && year <= 32767) {
        *static_cast<DATE_STRUCT *>(buffer) = {int16_t(year), uint16_t(month), uint16_t(day)};
        return 0;
      }
      return CharToDate(text.c_str(), SDWORD(text.size()), static_cast<DATE_STRUCT *>(buffer)) ? kIsamError : 0;
    }
    case SQL_C_TIME: return CharToTime(text.c_str(), SDWORD(text.size()), static_cast<TIME_STRUCT *>(buffer)) ? kIsamError : 0;
    case SQL_C_TIMESTAMP:
      return CharToTimestamp(text.c_str(), SDWORD(text.size()), static_cast<TIMESTAMP_STRUCT *>(buffer)) ? kIsamError : 0;
    default: {
      size_t n = std::min(text.size(), size_t(capacity));
      memcpy(buffer, text.data(), n);
      return 0;
    }
  }
}

// Forget a closed table's scan.
void MemForgetScan(const IsamTable *table) {
  scans.erase(table);
  if (table == lastTable) lastTable = nullptr;  // the address may come back
}

// Changes: refused as the read-only table layer refuses them, each call
// recorded ("insert t", "put t 1", "update t", "delete t", "create x",
// "add x c", "drop x").
namespace {

unsigned short Refuse(IsamConnection *connection, const std::string &call) {
  MemoryTableSource::current->calls.push_back(call);
  if (connection) connection->lastError = kIsamNotSupported;
  return kIsamNotSupported;
}

}  // namespace

unsigned short ISAMCreateTable(IsamConnection *connection, const char *name, IsamTable **table) {
  *table = nullptr;
  return Refuse(connection, std::string("create ") + name);
}
unsigned short ISAMAddColumn(IsamTable *table, const char *name, SWORD, UDWORD, UDWORD) {
  return Refuse(table ? table->connection : nullptr, std::string("add ") + name);
}
unsigned short ISAMDeleteTable(IsamConnection *connection, const char *name) {
  return Refuse(connection, std::string("drop ") + name);
}
unsigned short ISAMInsertRecord(IsamTable *table) { return Refuse(table->connection, "insert " + table->formName); }
unsigned short ISAMPutData(IsamTable *table, int column, SWORD, const void *, SDWORD) {
  return Refuse(table->connection, "put " + table->formName + " " + std::to_string(column));
}
unsigned short ISAMUpdateRecord(IsamTable *table) { return Refuse(table->connection, "update " + table->formName); }
unsigned short ISAMDeleteRecord(IsamTable *table) { return Refuse(table->connection, "delete " + table->formName); }
