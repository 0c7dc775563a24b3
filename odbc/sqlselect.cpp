// The SELECT rules of the semantic checks: grouping, the expansion of "*",
// ORDER BY keys with the group columns, and the sort and DISTINCT record
// layouts with their instruction texts.
#include <stdio.h>
#include <string.h>

#include <utility>
#include <vector>

#include "sqlselection.h"
#include "sqlsemanticstate.h"

namespace sqlsemantic {

namespace {

// A selection's field holds its index as a number.
std::string Key(const ParseNode *tree, SDWORD node, SDWORD position, SDWORD length, bool descending) {
  char key[64];
  SWORD valueType = node < 0 ? SWORD(SQL_CHAR) : tree[node].valueType;
  bool number = valueType == SQL_INTEGER || valueType == SQL_DOUBLE || SelectionSource(tree, node) >= 0;
  const char *code = valueType == SQL_NUMERIC ? "N" : number ? "E" : "C";
  snprintf(key, sizeof key, "%ld,%ld,%s,%s", long(position), long(length), code, descending ? "D" : "A");
  return key;
}

}  // namespace

bool Semantic::FindAggregate(SDWORD node) {
  std::vector<SDWORD> pending{node};
  while (!pending.empty()) {
    SDWORD at = pending.back();
    pending.pop_back();
    if (at < 0) continue;
    switch (N(at).kind) {
      case NODE_VALUES:
        pending.push_back(N(at).node.values.next);
        pending.push_back(N(at).node.values.value);
        break;
      case NODE_AGGREGATE: return true;
      case NODE_ALGEBRAIC:
        pending.push_back(N(at).node.algebraic.left);
        pending.push_back(N(at).node.algebraic.right);
        break;
      default: break;
    }
  }
  return false;
}

Status Semantic::ExpandStar(SDWORD reference, SDWORD select, SDWORD *last) {
  if (N(reference).kind == NODE_JOIN) {
    if (Status rc = ExpandStar(N(reference).node.join.left, select, last)) return rc;
    return ExpandStar(N(reference).node.join.right, select, last);
  }
  if (N(reference).kind != NODE_TABLE) return kSqlInternal;
  const IsamTable *handle = N(reference).node.table.handle;
  for (size_t i = 0; handle && i < handle->columns.size(); ++i) {
    SDWORD column, item;
    if (Status rc = NewColumn(N(reference).node.table.alias, handle->columns[i].name.c_str(), &column)) return rc;
    if (Status rc = NewNode(NODE_VALUES, &item)) return rc;
    N(item).node.values = {column, -1, -1};
    (*last < 0 ? N(select).node.select.values : N(*last).node.values.next) = item;
    *last = item;
  }
  return 0;
}

// The length of a sort field of the node, or the message that refuses it.
Status Semantic::FieldLength(SDWORD node, SDWORD maxChar, SDWORD maxBinary, SDWORD *length) {
  const ParseNode &n = N(node);
  if (SelectionSource(*tree_, node) >= 0) {
    *length = 8;
    return 0;
  }
  switch (n.valueType) {
    case SQL_CHAR: *length = n.precision; return n.precision > maxChar ? 1 : 0;
    case SQL_NUMERIC: *length = n.precision + 2; return 0;
    case SQL_INTEGER: case SQL_DOUBLE: case SQL_TIME: *length = 8; return 0;
    case SQL_DATE: *length = 10; return 0;
    case SQL_TIMESTAMP: *length = 23; return 0;
    case SQL_BINARY: *length = n.precision; return n.precision > maxBinary ? 1 : 0;
    default: return 1;
  }
}

Status Semantic::Instructions(const std::string &text, SDWORD *offset) {
  *offset = AllocateString(tree_, text.c_str());
  return *offset < 0 ? kOdbcMemory : 0;
}

Status Semantic::SelectCheck(SDWORD select) {
  auto sel = [&]() -> auto & { return N(select).node.select; };
  if (Status rc = Check(sel().tables, false)) return rc;
  if (Status rc = Check(sel().groupBy, false)) return rc;
  bool grouped = false;
  SDWORD position = 1;
  int groupCount = 0;
  if (sel().groupBy < 0) {
    if (sel().values >= 0 && FindAggregate(sel().values)) {
      sel().implicitGroup = 1;
      grouped = true;
    } else if (sel().having >= 0) {
      return kSqlHavingWithoutGroup;
    }
  } else {
    if (sel().values < 0) return kSqlStarWithGroupBy;
    for (SDWORD g = sel().groupBy; g >= 0; g = N(g).node.groupBy.next) {
      if (++groupCount > kMaxGroupColumns) return kSqlTooManyGroupColumns;
      SDWORD column = N(g).node.groupBy.column, length;
      if (N(column).valueType == SQL_BINARY || FieldLength(column, kMaxCharKey, 0, &length))
        return Fail(kSqlCannotGroupBy, S(N(column).node.column.name));
      N(column).node.column.groupPosition = position;
      N(column).node.column.groupLength = length;
      position += length + 1;
    }
    grouped = true;
  }
  if (sel().values < 0) {
    SDWORD last = -1;
    for (SDWORD item = sel().tables; item >= 0; item = N(item).node.tables.next)
      if (Status rc = ExpandStar(N(item).node.tables.table, select, &last)) return rc;
  }
  if (Status rc = SortColumns(sel().sortColumns, grouped)) return rc;
  // Group columns that are no key yet sort after the keys.
  for (SDWORD g = sel().groupBy; g >= 0; g = N(g).node.groupBy.next) {
    SDWORD group = N(g).node.groupBy.column, last = -1;
    bool keyed = false;
    for (SDWORD s = sel().sortColumns; s >= 0; last = s, s = N(s).node.sortColumns.next) {
      SDWORD key = N(s).node.sortColumns.column;
      keyed = keyed || (Same(S(N(key).node.column.name), S(N(group).node.column.name)) &&
                        Same(S(N(key).node.column.tableName), S(N(group).node.column.tableName)));
    }
    if (keyed) continue;
    SDWORD column, item;
    std::string name = S(N(group).node.column.name);
    if (Status rc = NewColumn(N(group).node.column.tableName, name.c_str(), &column)) return rc;
    if (Status rc = NewNode(NODE_SORTCOLUMNS, &item)) return rc;
    N(item).node.sortColumns = {column, 0, -1};
    (last < 0 ? sel().sortColumns : N(last).node.sortColumns.next) = item;
    if (Status rc = Check(column, grouped)) return rc;
  }
  if (Status rc = Check(sel().values, grouped)) return rc;
  if (Status rc = Check(sel().where, false)) return rc;
  // The clause a serial qualification was made from stays decidable by the
  // engine for a table that refuses the qualification; its columns are not
  // asked of a server that takes it.
  if (SDWORD w = sel().where; w >= 0 && N(w).kind == NODE_COMPARISON && N(w).node.comparison.condition >= 0) {
    std::vector<std::pair<IsamColumn *, bool>> used;
    for (SDWORD item = sel().tables; item >= 0; item = N(item).node.tables.next)
      if (N(N(item).node.tables.table).kind == NODE_TABLE)
        if (IsamTable *handle = N(N(item).node.tables.table).node.table.handle)
          for (IsamColumn &c : handle->columns) used.push_back({&c, c.inUse});
    // A clause only the server can read (a selection compared with its
    // name) keeps no fallback: the qualification alone decides.
    if (Check(N(w).node.comparison.condition, false) != 0) {
      N(w).node.comparison.condition = kNoNode;
      st_.messageArgument[0] = '\0';
    }
    for (auto &[column, inUse] : used) column->inUse = inUse;
  }
  if (Status rc = Check(sel().having, grouped)) return rc;
  bool plain = !sel().implicitGroup && sel().groupBy < 0;
  if (sel().sortColumns >= 0) {
    int count = groupCount;
    std::string keys;
    for (SDWORD s = sel().sortColumns; s >= 0; s = N(s).node.sortColumns.next) {
      SDWORD key = N(s).node.sortColumns.column;
      bool isColumn = N(key).kind == NODE_COLUMN;
      const char *name = isColumn ? S(N(key).node.column.name) : "<expression>";
      SDWORD at, length;
      if (plain || !isColumn) {
        if (++count > kMaxSortFields) return kSqlTooManySortColumns;
        if (FieldLength(key, kMaxCharKey, kMaxBinaryKey, &length)) return Fail(kSqlCannotOrderBy, name);
        at = position;
        position += length + 1;
      } else if (!N(key).node.column.inGroup) {
        return Fail(kSqlCannotOrderBy, name);
      } else {
        at = N(key).node.column.groupPosition;
        length = N(key).node.column.groupLength;
      }
      keys += (keys.empty() ? "" : ",") + Key(*tree_, key, at, length, N(s).node.sortColumns.descending);
    }
    sel().sortKeyLength = position - 1;
    if (plain) {
      sel().tableSlotPosition = position;
      for (SDWORD item = sel().tables; item >= 0; item = N(item).node.tables.next) position += 4;
    } else {
      for (SDWORD a = sel().aggregates; a >= 0; a = N(a).node.aggregate.next) {
        N(a).node.aggregate.groupPosition = position;
        position += N(a).node.aggregate.length + 1;
      }
    }
    sel().sortRecordLength = position - 1;
    SDWORD offset;
    if (Status rc = Instructions("S(" + keys + ")F(FIX," + std::to_string(position - 1) + ")", &offset)) return rc;
    sel().sortInstructions = offset;
  } else if (sel().implicitGroup) {
    position = 1;
    for (SDWORD a = sel().aggregates; a >= 0; a = N(a).node.aggregate.next) {
      N(a).node.aggregate.groupPosition = position;
      position += N(a).node.aggregate.length + 1;
    }
    sel().sortRecordLength = position - 1;
  }
  if (!sel().distinct) return 0;
  position = kDistinctFirst;
  int count = 0;
  std::string keys;
  for (SDWORD item = sel().values; item >= 0; item = N(item).node.values.next) {
    SDWORD value = N(item).node.values.value;
    SWORD kind = N(value).kind;
    if (kind != NODE_ALGEBRAIC && kind != NODE_AGGREGATE && kind != NODE_COLUMN) continue;
    if (++count > kMaxSortFields) return kSqlTooManySortColumns;
    SDWORD length;
    if (FieldLength(value, kMaxCharKey, kMaxBinaryKey, &length))
      return Fail(kSqlCannotOrderBy, kind == NODE_COLUMN ? S(N(value).node.column.name) : "<expression>");
    ParseNode &v = N(value);
    SDWORD &distinctPosition = kind == NODE_COLUMN ? v.node.column.distinctPosition
                               : kind == NODE_AGGREGATE ? v.node.aggregate.distinctPosition
                                                        : v.node.algebraic.distinctPosition;
    SDWORD &distinctLength = kind == NODE_COLUMN ? v.node.column.distinctLength
                             : kind == NODE_AGGREGATE ? v.node.aggregate.distinctLength
                                                      : v.node.algebraic.distinctLength;
    distinctPosition = position;
    distinctLength = length;
    keys += (keys.empty() ? "" : ",") + Key(*tree_, value, position, length, false);
    position += length + 1;
  }
  // Without fields the rows differ by one constant byte, so all but one go.
  SDWORD record = keys.empty() ? kDistinctFirst : position - 1;
  if (keys.empty()) keys = Key(*tree_, kNoNode, kDistinctFirst, 1, false);
  if (record == kDistinctFirst) record++;
  const std::string text = "S(" + keys + ")DUPO(B" + std::to_string(record) + "," + std::to_string(kDistinctFirst) +
                           "," + std::to_string(record - kDistinctFirst + 1) + ")F(FIX," + std::to_string(record) + ")";
  SDWORD offset;
  if (Status rc = Instructions(text, &offset)) return rc;
  sel().distinctInstructions = offset;
  sel().distinctRecordLength = record;
  return 0;
}


}  // namespace sqlsemantic
