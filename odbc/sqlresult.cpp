// The result files of a SELECT: the sort file (keys, aggregate operands and
// the tables' bookmarks per row), the group file folded from it with the
// five aggregates, and the DISTINCT file. Every record field is W value
// bytes and a marker byte ("N" NULL, blank a value). A NULL is written as
// the lowest bytes of its kind (zero bytes, or minus infinity for a
// double), so NULLs sort below every value and make one group and one
// DISTINCT value of their own, apart from zero and the empty text.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "isamfetch.h"
#include "isaminfo.h"
#include "odbcconv.h"
#include "odbcmsg.h"
#include "sqleval.h"
#include "sqljoinplan.h"
#include "sqlexec.h"
#include "sqlgroup.h"
#include "sqlselection.h"
#include "sqlsort.h"

namespace {

using Status = unsigned short;

SDWORD FieldWidth(const ParseNode *tree, SDWORD node) {
  const ParseNode &n = tree[node];
  if (SelectionSource(tree, node) >= 0) return 8;
  switch (n.valueType) {
    case SQL_CHAR: case SQL_BINARY: return n.precision;
    case SQL_NUMERIC: return n.precision + 2;
    case SQL_DATE: return 10;
    case SQL_TIMESTAMP: return 23;
    default: return 8;
  }
}

// Appends the node's value as a field of width bytes and its marker.
Status AppendField(std::string &record, const ParseNode &n, SDWORD width) {
  size_t start = record.size();
  if (n.isNull) {
    if (n.valueType == SQL_INTEGER || n.valueType == SQL_DOUBLE) {
      double lowest = -HUGE_VAL;
      record.append(reinterpret_cast<const char *>(&lowest), 8);
    } else {
      record.append(size_t(width), '\0');
    }
    record += 'N';
    return kOdbcOk;
  }
  char text[kDateTimeTextSize];
  switch (n.valueType) {
    case SQL_CHAR:
    case SQL_NUMERIC: {
      size_t length = strnlen(n.value.text, size_t(width));
      record.append(n.value.text, length);
      record.append(size_t(width) - length, ' ');
      break;
    }
    case SQL_INTEGER:
    case SQL_DOUBLE: record.append(reinterpret_cast<const char *>(&n.value.number), 8); break;
    // A date's field holds a four-digit year: a later (or earlier) one is
    // refused rather than cut short into another date.
    case SQL_DATE:
      if (DateToChar(&n.value.date, text, sizeof text) != 10) return kOdbcOutOfRange;
      record.append(text, 10);
      break;
    case SQL_TIME: TimeToChar(&n.value.time, text, sizeof text); record.append(text, 8); break;
    case SQL_TIMESTAMP:
      if (TimestampToChar(&n.value.timestamp, text, sizeof text) != 23) return kOdbcOutOfRange;
      record.append(text, 23);
      break;
    case SQL_BINARY: {
      uint32_t count;
      memcpy(&count, n.value.text, 4);
      if (count > uint32_t(width)) count = uint32_t(width);
      record.append(n.value.text + 4, count);
      record.append(size_t(width) - count, '\0');
      break;
    }
    default: return kSqlInternal;
  }
  if (record.size() - start != size_t(width)) return kSqlInternal;
  record += ' ';
  return kOdbcOk;
}

// Appends the value of an evaluated node; a selection value goes as its
// index, which orders it.
Status AppendValue(std::string &record, const ParseNode *tree, SDWORD node, SDWORD width) {
  const ParseNode &n = tree[node];
  if (SelectionSource(tree, node) < 0) return AppendField(record, n, width);
  ParseNode index{};
  index.valueType = SQL_DOUBLE;
  index.isNull = n.isNull;
  index.value.number = double(uint32_t(n.fetchLength));
  return AppendField(record, index, width);
}

// A result file being written: removed again unless it is handed over.
struct NewFile {
  char name[kTempNameSize] = {};
  SqlFile file;
  bool made = false;
  bool Make() {
    made = MakeTempFile(name);
    return made && file.Open(name);
  }
  ~NewFile() {
    file.Close();
    if (made) RemoveTempFile(name);
  }
  // The finished file becomes the statement's result file.
  bool HandOver(StatementRecord &st) {
    file.Close();
    CloseResultFile(st);
    if (!st.tempFile.Open(name, true)) return false;
    memcpy(st.tempName, name, sizeof name);
    made = false;
    return true;
  }
};

Status AggregateField(StatementRecord &st, ParseNode *tree, SDWORD a, std::string &record) {
  ParseNode &agg = tree[a];
  auto &ag = agg.node.aggregate;
  ParseNode field{};
  field.valueType = agg.valueType;
  field.precision = agg.precision;
  if (ag.function == AGG_COUNT) {
    bool counted = true;
    if (ag.operand >= 0) {  // COUNT(column) skips NULLs
      if (Status rc = EvaluateExpression(st, tree, ag.operand)) return rc;
      counted = !tree[ag.operand].isNull;
    }
    field.value.number = counted ? 1.0 : 0.0;
    return AppendField(record, field, ag.length);
  }
  if (Status rc = EvaluateExpression(st, tree, ag.operand)) return rc;
  ParseNode &operand = tree[ag.operand];
  field.isNull = operand.isNull;
  if (SelectionSource(tree, a) >= 0) {
    field.valueType = SQL_DOUBLE;
    field.value.number = double(uint32_t(operand.fetchLength));
  } else if (!field.isNull) {
    if ((field.valueType == SQL_INTEGER || field.valueType == SQL_DOUBLE) && operand.valueType == SQL_NUMERIC) {
      if (Status rc = CharToDouble(operand.value.text, SDWORD(strlen(operand.value.text)), false, -1.7e308, 1.7e308,
                                   &field.value.number))
        return rc;
    } else {
      field.value = operand.value;
    }
  }
  if (field.valueType == SQL_BINARY) return kSqlInternal;
  return AppendField(record, field, ag.length);
}

Status WriteBookmarks(StatementRecord &st, ParseNode *tree, SDWORD tables, std::string &record) {
  // Joined rows: the row number in the first slot, the others unused.
  bool joined = st.join.from == tables;
  for (SDWORD item = tables; item >= 0; item = tree[item].node.tables.next) {
    if (joined) {
      int32_t row = item == tables ? st.join.current : 0;
      unsigned char bytes[4] = {uint8_t(row), uint8_t(row >> 8), uint8_t(row >> 16), uint8_t(row >> 24)};
      record.append(reinterpret_cast<const char *>(bytes), 4);
      continue;
    }
    IsamTable *table = tree[tree[item].node.tables.table].node.table.handle;
    int32_t bookmark;
    if (Status rc = ISAMGetBookmark(table, &bookmark)) {
      ISAMGetErrorMessage(table->connection, st.isamMessage);
      return rc;
    }
    unsigned char bytes[4] = {uint8_t(bookmark), uint8_t(bookmark >> 8), uint8_t(bookmark >> 16),
                              uint8_t(bookmark >> 24)};
    record.append(reinterpret_cast<const char *>(bytes), 4);
  }
  return kOdbcOk;
}

// Whether the current row may belong to a group that HAVING keeps: false
// only when one of the conditions on group values is, on this row, not
// TRUE. HAVING is still tested on every group: a condition that fails
// here keeps the row, so that it fails, if at all, where HAVING is tested.
bool MayPassHaving(StatementRecord &st, ParseNode *tree, const std::vector<SDWORD> &conditions) {
  for (SDWORD q : conditions) {
    if (EvaluateExpression(st, tree, q)) return true;
    if (!IsTrue(tree[q])) return false;
  }
  return true;
}

}  // namespace

Status Sort(StatementRecord &st, ParseNode *tree, bool noRows) {
  SDWORD s = tree[0].node.root.statement;
  auto &sel = tree[s].node.select;
  NewFile out;
  if (!out.Make()) return kSqlCannotSort;
  bool plain = sel.groupBy < 0 && !sel.implicitGroup;
  st.rowCount = 0;
  // The rows of groups that HAVING drops by their grouped values are left
  // out of the grouping.
  std::vector<SDWORD> having;
  if (sel.groupBy >= 0) {
    std::vector<SDWORD> conditions;
    Conjuncts(tree, sel.having, &conditions);
    for (SDWORD q : conditions)
      if (OnGroupValues(tree, q)) having.push_back(q);
  }
  // Rows fold into the groups held in memory; only those of groups met
  // after the table is full go through the file and the sort.
  std::optional<GroupTable> groups;
  if (sel.groupBy >= 0) groups.emplace(tree, s);
  std::string record;
  for (;;) {
    Status rc = noRows ? Status(kSqlNoData) : NextRecord(st, tree, sel.tables, sel.where);
    if (rc == kSqlNoData) break;
    if (rc) return rc;
    if (!having.empty() && !MayPassHaving(st, tree, having)) continue;
    record.clear();
    if (sel.groupBy >= 0) {
      for (SDWORD g = sel.groupBy; g >= 0; g = tree[g].node.groupBy.next) {
        SDWORD column = tree[g].node.groupBy.column;
        if ((rc = EvaluateExpression(st, tree, column)) != 0) return rc;
        if ((rc = AppendValue(record, tree, column, tree[column].node.column.groupLength)) != 0) return rc;
      }
    } else if (plain) {
      for (SDWORD k = sel.sortColumns; k >= 0; k = tree[k].node.sortColumns.next) {
        SDWORD key = tree[k].node.sortColumns.column;
        if ((rc = EvaluateExpression(st, tree, key)) != 0) return rc;
        if ((rc = AppendValue(record, tree, key, FieldWidth(tree, key))) != 0) return rc;
      }
    }
    for (SDWORD a = sel.aggregates; a >= 0; a = tree[a].node.aggregate.next)
      if ((rc = AggregateField(st, tree, a, record)) != 0) return rc;
    if (plain && (rc = WriteBookmarks(st, tree, sel.tables, record)) != 0) return rc;
    if (record.size() != size_t(sel.sortRecordLength)) return kSqlInternal;
    if (groups) {
      bool taken;
      if ((rc = groups->Add(reinterpret_cast<const unsigned char *>(record.data()), &taken)) != 0) return rc;
      if (taken) continue;
    }
    if (!out.file.Write(record.data(), record.size())) return kSqlCannotSort;
    st.rowCount++;
  }
  if (groups) {
    int32_t written;
    if (!groups->WriteGroups(out.file, &written)) return kSqlCannotSort;
    st.rowCount += written;
  }
  if (st.rowCount == 0) {
    if (!sel.implicitGroup) {
      st.rowPosition = -2;
      return kOdbcOk;
    }
    // No row still makes the one group: COUNT 0, the others NULL.
    record.clear();
    for (SDWORD a = sel.aggregates; a >= 0; a = tree[a].node.aggregate.next) {
      ParseNode field{};
      field.valueType = tree[a].valueType;
      field.isNull = tree[a].node.aggregate.function != AGG_COUNT;
      if (Status rc = AppendField(record, field, tree[a].node.aggregate.length)) return rc;
    }
    if (!out.file.Write(record.data(), record.size())) return kSqlCannotSort;
    st.rowCount = 1;
  }
  out.file.Close();
  if (!sel.implicitGroup) {
    int32_t count;
    unsigned short status;
    s_1mains(out.name, out.name, TreeString(tree, sel.sortInstructions), &count, &status);
    if (status) return kSqlCannotSort;
    st.rowCount = count;
  }
  if (!out.HandOver(st)) return kSqlCannotSort;
  st.rowPosition = -1;
  return kOdbcOk;
}

Status GroupBy(StatementRecord &st, ParseNode *tree) {
  if (st.rowCount <= 0) return kOdbcOk;
  SDWORD s = tree[0].node.root.statement;
  auto &sel = tree[s].node.select;
  size_t k = size_t(sel.sortKeyLength), r = size_t(sel.sortRecordLength);
  if (sel.implicitGroup) k = 0;
  NewFile out;
  if (!out.Make()) return kSqlCannotGroup;
  std::vector<unsigned char> acc(r), next(r);
  const GroupAggregates aggregates(tree, sel.aggregates);
  std::vector<double> counts(aggregates.count());
  auto finish = [&]() -> bool {
    aggregates.Finish(acc.data(), counts.data());
    return out.file.Write(acc.data(), r);
  };
  if (!st.tempFile.Seek(0) || !st.tempFile.Read(acc.data(), r)) return kSqlCannotGroup;
  if (Status rc = aggregates.Start(acc.data(), counts.data())) return rc;
  int32_t groups = 0;
  for (int32_t i = 1; i < st.rowCount; i++) {
    if (!st.tempFile.Read(next.data(), r)) return kSqlCannotGroup;
    if (memcmp(next.data(), acc.data(), k) != 0) {
      if (!finish()) return kSqlCannotGroup;
      groups++;
      acc = next;
      if (Status rc = aggregates.Start(acc.data(), counts.data())) return rc;
      continue;
    }
    if (Status rc = aggregates.Fold(acc.data(), next.data(), counts.data())) return rc;
  }
  if (!finish()) return kSqlCannotGroup;
  groups++;
  if (!out.HandOver(st)) return kSqlCannotGroup;
  st.rowCount = groups;
  st.rowPosition = -1;
  return kOdbcOk;
}

Status Distinct(StatementRecord &st, ParseNode *tree) {
  SDWORD s = tree[0].node.root.statement;
  auto &sel = tree[s].node.select;
  NewFile first;
  if (!first.Make()) return kSqlCannotSort;
  bool fromTables = !st.tempFile.IsOpen();
  bool grouped = sel.groupBy >= 0 || sel.implicitGroup;
  std::string record;
  int32_t written = 0;
  st.rowPosition = -1;
  // Without ORDER BY the result is the sorted values, whichever row of
  // equal ones the sort keeps: a row whose values were written already
  // need not be written again. The values seen are kept while they fit
  // the sort's budget; past it the sort alone drops the duplicates.
  const bool dropSeen = sel.sortColumns < 0;
  // The set looks the values up in place; those kept live in the deque,
  // which never moves them.
  std::deque<std::string> kept;
  std::unordered_set<std::string_view> seen;
  size_t seenBytes = 0;
  for (;;) {
    if (fromTables) {
      Status rc = NextRecord(st, tree, sel.tables, sel.where);
      if (rc == kSqlNoData) break;
      if (rc) return rc;
      st.rowPosition++;
    } else {
      if (++st.rowPosition >= st.rowCount) break;
      if (sel.having >= 0) {
        if (Status rc = EvaluateExpression(st, tree, sel.having)) return rc;
        if (tree[sel.having].isNull || tree[sel.having].value.number != 1.0) continue;
      }
      if (!grouped)
        if (Status rc = PositionOnBookmarks(st, tree)) return rc;
    }
    char number[10];
    for (unsigned n = unsigned(st.rowPosition), i = 10; i-- > 0; n /= 10) number[i] = char('0' + n % 10);
    record.assign(number, 10);
    for (SDWORD item = sel.values; item >= 0; item = tree[item].node.values.next) {
      SDWORD value = tree[item].node.values.value;
      SWORD kind = tree[value].kind;
      if (kind == NODE_TABLE) return kSqlInternal;
      if (kind != NODE_ALGEBRAIC && kind != NODE_AGGREGATE && kind != NODE_COLUMN) continue;
      if (Status rc = EvaluateExpression(st, tree, value)) return rc;
      if (Status rc = AppendValue(record, tree, value, FieldWidth(tree, value))) return rc;
    }
    // A list without fields: one constant byte, so the rows are one row.
    if (record.size() < size_t(sel.distinctRecordLength)) record.append(size_t(sel.distinctRecordLength) - record.size(), ' ');
    if (record.size() != size_t(sel.distinctRecordLength)) return kSqlInternal;
    if (dropSeen) {
      std::string_view values(record.data() + 10, record.size() - 10);
      if (seen.count(values)) continue;
      if (seenBytes < SortBudget()) {
        seenBytes += values.size() + 32;
        seen.insert(kept.emplace_back(values));
      }
    }
    if (!first.file.Write(record.data(), record.size())) return kSqlCannotSort;
    written++;
  }
  first.file.Close();
  NewFile second;
  if (!second.Make()) return kSqlCannotSort;
  second.file.Close();
  int32_t count = 0;
  unsigned short status;
  s_1mains(first.name, second.name, TreeString(tree, sel.distinctInstructions), &count, &status);
  if (status) return kSqlCannotSort;
  if (sel.sortColumns >= 0) {
    char restore[64];
    snprintf(restore, sizeof restore, "S(1,10,N,A)F(FIX,%ld)", long(sel.distinctRecordLength));
    s_1mains(second.name, second.name, restore, &count, &status);
    if (status) return kSqlCannotSort;
  }
  if (!second.HandOver(st)) return kSqlCannotSort;
  st.distinctFile = true;
  st.rowCount = count;
  st.rowPosition = -1;
  (void)written;
  return kOdbcOk;
}

Status RetrieveSortRecordValue(StatementRecord &st, ParseNode *tree, SDWORD node, SDWORD position, SDWORD width) {
  SDWORD s = tree[0].node.root.statement;
  if (s < 0 || tree[s].kind != NODE_SELECT) return kSqlInternal;
  auto &sel = tree[s].node.select;
  int64_t length = st.distinctFile ? sel.distinctRecordLength : sel.sortRecordLength;
  char bytes[1100];
  if (width < 0 || width > 1024 || !st.tempFile.Seek(int64_t(st.rowPosition) * length + position - 1) ||
      !st.tempFile.Read(bytes, size_t(width) + 1))
    return kSqlCannotSort;
  char marker = bytes[width];
  if (marker != ' ' && marker != 'N') return kSqlCannotSort;
  ParseNode &n = tree[node];
  n.isNull = marker == 'N';
  bytes[width] = '\0';
  if (n.valueType == SQL_CHAR && SelectionSource(tree, node) >= 0) {
    double index;
    memcpy(&index, bytes, 8);
    n.fetchKind = n.isNull ? 0 : kSelectionValue;
    n.fetchLength = n.isNull ? -1 : SDWORD(uint32_t(index));
    strcpy(n.value.text, n.isNull ? "" : SelectionName(tree, n, uint32_t(index)));
    return kOdbcOk;
  }
  switch (n.valueType) {
    case SQL_CHAR:
    case SQL_NUMERIC: {
      memcpy(n.value.text, bytes, size_t(width) + 1);
      bool trim = n.valueType == SQL_NUMERIC || n.sqlType == SQL_VARCHAR || n.sqlType == SQL_LONGVARCHAR;
      if (trim)
        for (size_t e = strlen(n.value.text); e > 0 && n.value.text[e - 1] == ' ';) n.value.text[--e] = '\0';
      return kOdbcOk;
    }
    case SQL_INTEGER:
    case SQL_DOUBLE: memcpy(&n.value.number, bytes, 8); return kOdbcOk;
    case SQL_DATE: return n.isNull ? Status(kOdbcOk) : CharToDate(bytes, width, &n.value.date);
    case SQL_TIME: return n.isNull ? Status(kOdbcOk) : CharToTime(bytes, width, &n.value.time);
    case SQL_TIMESTAMP: return n.isNull ? Status(kOdbcOk) : CharToTimestamp(bytes, width, &n.value.timestamp);
    case SQL_BINARY: return kSqlInternal;
    default: return kOdbcNotSupported;
  }
}

Status PositionOnBookmarks(StatementRecord &st, ParseNode *tree) {
  SDWORD s = tree[0].node.root.statement;
  auto &sel = tree[s].node.select;
  if (!st.tempFile.Seek(int64_t(st.rowPosition) * sel.sortRecordLength + sel.tableSlotPosition - 1))
    return kSqlCannotSort;
  for (SDWORD item = sel.tables; item >= 0; item = tree[item].node.tables.next) {
    unsigned char b[4];
    if (!st.tempFile.Read(b, 4)) return kSqlCannotSort;
    int32_t bookmark = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    if (st.join.from == sel.tables) return PositionJoinRow(st, bookmark);
    IsamTable *table = tree[tree[item].node.tables.table].node.table.handle;
    if (Status rc = ISAMPosition(table, bookmark)) {
      ISAMGetErrorMessage(table->connection, st.isamMessage);
      return rc;
    }
  }
  return kOdbcOk;
}
