// Query execution and the row source (see sqlexec.h).
#include "sqlexec.h"

#include <string.h>

#include "isamfetch.h"
#include "isaminfo.h"
#include "odbcmsg.h"
#include "sqleval.h"
#include "sqljoinplan.h"

namespace {

using Status = unsigned short;

Status IsamFailure(StatementRecord &st, IsamTable *table, Status rc) {
  if (table && table->connection) {
    table->connection->lastError = rc;
    ISAMGetErrorMessage(table->connection, st.isamMessage);
  }
  return rc;
}

// Hands the table its restrictions (at most ten); those it takes are
// marked so the WHERE filter counts them TRUE, those it refuses (10003)
// are decided by the engine.
Status RewindTable(StatementRecord &st, ParseNode *tree, SDWORD node) {
  auto &t = tree[node].node.table;
  if (t.restricted > 0) {
    int columns[10] = {}, operators[10] = {};
    SWORD types[10] = {};
    const void *values[10] = {};
    SDWORD lengths[10] = {};
    SDWORD taken[10] = {};
    int count = 0;
    for (SDWORD r = t.firstRestriction; r >= 0 && count < 10; r = tree[r].node.comparison.nextRestriction) {
      auto &c = tree[r].node.comparison;
      if (c.op < OP_EQUAL || c.op > OP_GREATER) return kSqlInternal;
      if (Status rc = EvaluateExpression(st, tree, c.right)) return rc;
      ParseNode &v = tree[c.right];
      columns[count] = tree[c.left].node.column.column;
      operators[count] = c.op;
      switch (v.valueType) {
        case SQL_CHAR: case SQL_NUMERIC:
          types[count] = SQL_C_CHAR; values[count] = v.value.text; lengths[count] = SDWORD(strlen(v.value.text));
          break;
        case SQL_INTEGER: case SQL_DOUBLE:
          types[count] = SQL_C_DOUBLE; values[count] = &v.value.number; lengths[count] = 8;
          break;
        case SQL_DATE: case SQL_TIME:
          types[count] = v.valueType; values[count] = &v.value; lengths[count] = 6;
          break;
        case SQL_TIMESTAMP:
          types[count] = SQL_C_TIMESTAMP; values[count] = &v.value; lengths[count] = 16;
          break;
        case SQL_BINARY: {
          uint32_t n;
          memcpy(&n, v.value.text, 4);
          types[count] = SQL_C_BINARY; values[count] = v.value.text + 4; lengths[count] = SDWORD(n);
          break;
        }
        default: return kOdbcNotSupported;
      }
      if (v.isNull) lengths[count] = SQL_NULL_DATA;
      taken[count++] = r;
    }
    Status rc = ISAMRestrict(t.handle, count, columns, operators, types, values, lengths);
    if (rc && rc != kIsamNotSupported) return IsamFailure(st, t.handle, rc);
    for (int i = 0; i < count; i++) tree[taken[i]].node.comparison.serialQual = rc ? 1 : kRestrictionApplied;
  }
  if (Status rc = ISAMRewind(t.handle)) return IsamFailure(st, t.handle, rc);
  return kOdbcOk;
}

// The element and the rest of a FROM list item or a join.
void Parts(ParseNode *tree, SDWORD node, SDWORD *element, SDWORD *rest) {
  if (tree[node].kind == NODE_TABLES) {
    *element = tree[node].node.tables.table;
    *rest = tree[node].node.tables.next;
  } else {
    *element = tree[node].node.join.left;
    *rest = tree[node].node.join.right;
  }
}

}  // namespace

static Status NextCombination(StatementRecord &st, ParseNode *tree, SDWORD node);

Status Rewind(StatementRecord &st, ParseNode *tree, SDWORD node) {
  if (node < 0) return kSqlInternal;
  if (tree[node].kind == NODE_TABLE) return RewindTable(st, tree, node);
  if (tree[node].kind != NODE_TABLES && tree[node].kind != NODE_JOIN) return kSqlInternal;
  SDWORD a, b;
  Parts(tree, node, &a, &b);
  if (Status rc = Rewind(st, tree, a)) return rc;
  if (b < 0) return kOdbcOk;
  for (;;) {
    if (Status rc = NextRawRecord(st, tree, a)) return rc;
    Status rc = Rewind(st, tree, b);
    if (rc == kOdbcOk) return kOdbcOk;
    if (rc != kSqlNoData) return rc;
  }
}

Status NextRawRecord(StatementRecord &st, ParseNode *tree, SDWORD node) {
  if (node < 0) return kSqlInternal;
  // A FROM list with joins or several tables gives the joined rows.
  if (node == st.join.from) return NextJoinRow(st);
  return NextCombination(st, tree, node);
}

static Status NextCombination(StatementRecord &st, ParseNode *tree, SDWORD node) {
  if (tree[node].kind == NODE_TABLE) {
    IsamTable *table = tree[node].node.table.handle;
    Status rc = ISAMNextRecord(table);
    if (rc == kIsamNoData) return kSqlNoData;
    return rc ? IsamFailure(st, table, rc) : Status(kOdbcOk);
  }
  if (tree[node].kind != NODE_TABLES && tree[node].kind != NODE_JOIN) return kSqlInternal;
  SDWORD a, b;
  Parts(tree, node, &a, &b);
  if (b >= 0) {
    Status rc = NextRawRecord(st, tree, b);
    if (rc != kSqlNoData) return rc;
  }
  for (;;) {
    if (Status rc = NextRawRecord(st, tree, a)) return rc;
    if (b < 0) return kOdbcOk;
    Status rc = Rewind(st, tree, b);
    if (rc == kSqlNoData) continue;
    if (rc) return rc;
    rc = NextRawRecord(st, tree, b);
    if (rc != kSqlNoData) return rc;
  }
}

Status NextRecord(StatementRecord &st, ParseNode *tree, SDWORD from, SDWORD where) {
  for (;;) {
    if (st.cancel.load(std::memory_order_relaxed)) return kOdbcCanceled;
    if (Status rc = NextRawRecord(st, tree, from)) return rc;
    // Joined rows were kept by the join fetch's test of the clause.
    if (where < 0 || from == st.join.from) return kOdbcOk;
    if (Status rc = EvaluateExpression(st, tree, where)) return rc;
    if (IsTrue(tree[where])) return kOdbcOk;
  }
}

void CloseResultFile(StatementRecord &st) {
  st.tempFile.Close();
  RemoveTempFile(st.tempName);
  st.tempName[0] = '\0';
  st.distinctFile = false;
}

void CloseResult(StatementRecord &st) {
  ClearJoinRows(st);
  CloseResultFile(st);
}

Status ExecuteQuery(StatementRecord &st, ParseNode *tree) {
  CloseResult(st);
  st.rowCount = -1;
  SDWORD s = tree[0].node.root.statement;
  if (s < 0) return kSqlInternal;
  if (tree[s].kind != NODE_SELECT) return ExecuteChange(st, tree);
  auto sel = [&]() -> auto & { return tree[s].node.select; };
  if (sel().sortColumns >= 0 && sel().orderPushedDown) {
    // Each leading table with pushed keys sorts itself; one refusal and
    // the engine sorts everything.
    bool refused = false;
    for (SDWORD item = sel().tables; item >= 0 && !refused; item = tree[item].node.tables.next) {
      auto &t = tree[tree[item].node.tables.table].node.table;
      if (t.sortCount == 0) break;
      int columns[20];
      bool descending[20];
      int n = 0;
      for (SDWORD k = t.firstSort; k >= 0 && n < t.sortCount && n < 20; k = tree[k].node.sortColumns.next, n++) {
        columns[n] = tree[tree[k].node.sortColumns.column].node.column.column;
        descending[n] = tree[k].node.sortColumns.descending != 0;
      }
      Status rc = ISAMSort(t.handle, n, columns, descending);
      if (rc == kIsamNotSupported) refused = true;
      else if (rc) return IsamFailure(st, t.handle, rc);
    }
    if (refused) {
      for (SDWORD item = sel().tables; item >= 0; item = tree[item].node.tables.next) {
        auto &t = tree[tree[item].node.tables.table].node.table;
        if (t.sortCount == 0) break;
        ISAMSort(t.handle, 0, nullptr, nullptr);
      }
      sel().orderPushedDown = 0;
    }
  }
  st.rowPosition = -1;
  // Joins are read through the plan the prepare made for them.
  bool joined = IsJoinQuery(tree, s);
  if (joined && sel().joinPlan < 0) return kSqlInternal;
  Status rc = joined ? FetchJoinRows(st, tree, s) : Rewind(st, tree, sel().tables);
  bool empty = rc == kSqlNoData;
  if (rc && !empty) return rc;
  if (empty && !sel().implicitGroup) {
    st.rowPosition = -2;
    return kOdbcOk;
  }
  // An implicit group over no rows still gives its one row.
  if ((sel().sortColumns >= 0 || sel().implicitGroup) && !sel().orderPushedDown)
    if (Status sorted = Sort(st, tree, empty)) return sorted;
  if (sel().groupBy >= 0 || sel().implicitGroup) {
    if (Status grouped = GroupBy(st, tree)) {
      CloseResult(st);
      return grouped;
    }
  }
  if (sel().distinct) {
    if (Status distinct = Distinct(st, tree)) {
      CloseResult(st);
      return distinct;
    }
  }
  return kOdbcOk;
}

Status NextResultRow(StatementRecord &st, ParseNode *tree) {
  SDWORD s = tree[0].node.root.statement;
  auto &sel = tree[s].node.select;
  if (st.rowPosition == -2) return kSqlNoData;
  if (!st.tempFile.IsOpen()) {
    Status rc = NextRecord(st, tree, sel.tables, sel.where);
    if (rc == kSqlNoData) st.rowPosition = -2;
    else if (!rc) st.rowPosition++;
    return rc;
  }
  bool grouped = sel.groupBy >= 0 || sel.implicitGroup;
  for (;;) {
    if (++st.rowPosition >= st.rowCount) {
      st.rowPosition = -2;
      return kSqlNoData;
    }
    if (!st.distinctFile && !grouped)
      if (Status rc = PositionOnBookmarks(st, tree)) return rc;
    if (st.distinctFile || sel.having < 0) return kOdbcOk;
    if (Status rc = EvaluateExpression(st, tree, sel.having)) return rc;
    if (!tree[sel.having].isNull && tree[sel.having].value.number == 1.0) return kOdbcOk;
  }
}
