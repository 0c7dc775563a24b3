// Restrictions and sort push-down (see sqloptimize.h).
#include "sqloptimize.h"

#include <string.h>

#include <vector>

#include "isamfetch.h"
#include "isamtable.h"
#include "mbutil.h"
#include "odbcmsg.h"
#include "sqleval.h"
#include "sqlselection.h"

namespace {

class Optimizer {
 public:
  Optimizer(ParseNode *tree, bool caseSensitive) : t_(tree), exact_(caseSensitive) {}

  unsigned short Restrictions(SDWORD table, SDWORD condition);
  void HavingRestrictions(SDWORD table, SDWORD having);
  unsigned short PushSort(SDWORD select);
  SDWORD select = kNoNode;

 private:
  ParseNode &N(SDWORD i) { return t_[i]; }
  const char *S(SDWORD offset) { return TreeString(t_, offset); }
  bool Same(SDWORD a, SDWORD b) {
    const char *x = S(a), *y = S(b);
    if (!x || !y) return false;
    return exact_ ? strcmp(x, y) == 0 : mbstricmp(x, y) == 0;
  }
  SDWORD Alias(SDWORD table) { return N(table).node.table.alias >= 0 ? N(table).node.table.alias : N(table).node.table.name; }
  unsigned short Comparison(SDWORD table, SDWORD q);
  bool ServerComparesAlike(SDWORD column, SDWORD value);
  void Insert(SDWORD table, SDWORD q);

  ParseNode *t_;
  bool exact_;
};

bool IsSerialName(const char *name) {
  return !name || strcmp(name, kSerialQualColumn) == 0 || strcmp(name, kSerialQualColumnAlias) == 0;
}

OperatorCode Mirror(SWORD op) {
  switch (op) {
    case OP_LESSEQ: return OP_GREATEREQ;
    case OP_LESS: return OP_GREATER;
    case OP_GREATEREQ: return OP_LESSEQ;
    case OP_GREATER: return OP_LESS;
    default: return OperatorCode(op);
  }
}

unsigned short Optimizer::Restrictions(SDWORD table, SDWORD q) {
  // Only the top-level conjuncts are candidates: walk the right-nested AND
  // chain without recursion.
  while (q >= 0) {
    if (N(q).kind == NODE_BOOLEAN) {
      if (N(q).node.boolean.op != OP_AND) return kOdbcOk;
      SDWORD left = N(q).node.boolean.left, right = N(q).node.boolean.right;
      if (N(left).kind == NODE_BOOLEAN) {
        if (N(left).node.boolean.op == OP_AND)
          if (unsigned short rc = Restrictions(table, left)) return rc;
      } else if (unsigned short rc = Comparison(table, left)) {
        return rc;
      }
      q = right;
      continue;
    }
    return Comparison(table, q);
  }
  return kOdbcOk;
}

unsigned short Optimizer::Comparison(SDWORD table, SDWORD q) {
  if (N(q).kind != NODE_COMPARISON) return kSqlInternal;
  SWORD op = N(q).node.comparison.op;
  if (op >= OP_IN && op <= OP_NOTLIKE) return kOdbcOk;
  if (op < OP_EQUAL || op > OP_GREATER) return kSqlInternal;
  SDWORD l = N(q).node.comparison.left, r = N(q).node.comparison.right;
  SDWORD column, value;
  bool exchanged = false;
  if (N(l).kind == NODE_COLUMN && N(r).kind == NODE_STRING && IsSerialName(S(N(l).node.column.name))) {
    ParseNode &c = N(l);
    c.valueType = c.sqlType = SQL_CHAR;
    c.node.column.column = SWORD(kSerialQualColumnNumber);
    c.node.column.inGroup = 0;
    N(q).node.comparison.serialQual = 1;
    Insert(table, q);
    return kOdbcOk;
  }
  if (N(l).kind == NODE_COLUMN && N(r).kind == NODE_COLUMN) {
    // A join reads each table once: the other column has no value then.
    if (select < 0 || N(select).node.select.joinPlan >= 0) return kOdbcOk;
    column = l;
    value = r;
    if (Same(N(r).node.column.tableName, Alias(table))) {
      column = r;
      value = l;
      exchanged = true;
    }
    // The other column's value is known only when its table is read first.
    SDWORD item = N(select).node.select.tables;
    for (;; item = N(item).node.tables.next) {
      if (item < 0) return kSqlInternal;
      SDWORD other = N(item).node.tables.table;
      if (N(other).kind != NODE_TABLE) continue;
      if (Same(Alias(other), N(column).node.column.tableName)) return kOdbcOk;
      if (Same(Alias(other), N(value).node.column.tableName)) break;
    }
  } else if (N(l).kind == NODE_COLUMN) {
    column = l;
    value = r;
  } else {
    if (N(r).kind != NODE_COLUMN) return kOdbcOk;
    column = r;
    value = l;
    exchanged = true;
  }
  SWORD vk = N(value).kind;
  if (vk == NODE_ALGEBRAIC || vk == NODE_AGGREGATE) return kOdbcOk;
  if (vk < NODE_COLUMN || vk > NODE_TIMESTAMP) return kSqlInternal;
  if (!Same(N(column).node.column.tableName, Alias(table))) return kOdbcOk;
  IsamTable *isam = N(table).node.table.handle;
  SWORD number = N(column).node.column.column;
  if (!isam || number < 0 || size_t(number) >= isam->columns.size()) return kOdbcOk;
  SWORD rank = isam->columns[size_t(number)].searchable ? 1 : 0;
  if (!rank || !ServerComparesAlike(column, value)) return kOdbcOk;
  if (exchanged) {
    N(q).node.comparison.left = column;
    N(q).node.comparison.right = value;
    N(q).node.comparison.op = Mirror(op);
  }
  N(q).node.comparison.serialQual = rank;
  Insert(table, q);
  return kOdbcOk;
}

// Whether the server decides the comparison of column with value as the
// engine does. It compares texts byte for byte (= and <>) or by the
// locale's collation (the orderings), where the engine compares them
// blank-padded, and reads a text against a date or time column as a text:
// such comparisons stay with the engine, so a condition gives the same rows
// wherever it stands. A selection compares by index on both sides.
bool Optimizer::ServerComparesAlike(SDWORD column, SDWORD value) {
  if (SelectionSource(t_, column) >= 0) return true;
  return N(column).valueType != SQL_CHAR && N(value).valueType != SQL_CHAR;
}

// A HAVING comparison of a grouped column with a value is TRUE on every row
// of a group it keeps (see OnGroupValues), so the table may leave out the
// rows of the groups it drops: the server sends only the rows of the groups
// asked for. A NULL value is left to the engine, as grouping reads it.
void Optimizer::HavingRestrictions(SDWORD table, SDWORD having) {
  std::vector<SDWORD> conditions;
  Conjuncts(t_, having, &conditions);
  for (SDWORD q : conditions) {
    if (N(q).kind != NODE_COMPARISON || !OnGroupValues(t_, q)) continue;
    SWORD l = N(N(q).node.comparison.left).kind, r = N(N(q).node.comparison.right).kind;
    if ((l == NODE_COLUMN) == (r == NODE_COLUMN) || l == NODE_NULL || r == NODE_NULL) continue;
    Comparison(table, q);
  }
}

// Ranks are 0 or 1, so the chain keeps the taken comparisons in WHERE order.
void Optimizer::Insert(SDWORD table, SDWORD q) {
  SWORD rank = N(q).node.comparison.serialQual;
  SDWORD *at = &N(table).node.table.firstRestriction;
  while (*at >= 0 && N(*at).node.comparison.serialQual >= rank) at = &N(*at).node.comparison.nextRestriction;
  N(q).node.comparison.nextRestriction = *at;
  *at = q;
  N(table).node.table.restricted++;
}

unsigned short Optimizer::PushSort(SDWORD s) {
  auto &sel = N(s).node.select;
  if (sel.sortColumns < 0 || sel.groupBy >= 0 || sel.implicitGroup || sel.distinct) return kOdbcOk;
  SWORD group = 0;
  bool whole = true;
  for (SDWORD item = sel.sortColumns; item >= 0; item = N(item).node.sortColumns.next) {
    SDWORD key = N(item).node.sortColumns.column;
    if (N(key).kind != NODE_COLUMN) {
      whole = false;
      break;
    }
    SDWORD table = kNoNode;
    for (SDWORD from = sel.tables; from >= 0; from = N(from).node.tables.next) {
      SDWORD candidate = N(from).node.tables.table;
      if (N(candidate).kind == NODE_TABLE && Same(Alias(candidate), N(key).node.column.tableName)) {
        table = candidate;
        break;
      }
    }
    if (table < 0) return kSqlInternal;
    auto &tn = N(table).node.table;
    if (tn.sortPushed == 0) {
      tn.sortPushed = ++group;
      tn.sortCount = 1;
      tn.firstSort = item;
    } else if (tn.sortPushed == group) {
      tn.sortCount++;
    } else {
      whole = false;  // a table's keys are not contiguous
      break;
    }
  }
  if (whole) {
    // The tables with pushed keys go first, in key order.
    for (SWORD i = 1; i <= group; i++) {
      SDWORD position = sel.tables;
      for (SWORD k = 1; k < i; k++) position = N(position).node.tables.next;
      for (SDWORD from = position; from >= 0; from = N(from).node.tables.next) {
        SDWORD candidate = N(from).node.tables.table;
        if (N(candidate).kind == NODE_TABLE && N(candidate).node.table.sortPushed == i) {
          N(from).node.tables.table = N(position).node.tables.table;
          N(position).node.tables.table = candidate;
          break;
        }
      }
    }
    sel.orderPushedDown = 1;
    return kOdbcOk;
  }
  for (SDWORD from = sel.tables; from >= 0; from = N(from).node.tables.next) {
    SDWORD candidate = N(from).node.tables.table;
    if (N(candidate).kind != NODE_TABLE) continue;
    N(candidate).node.table.sortPushed = 0;
    N(candidate).node.table.sortCount = 0;
    N(candidate).node.table.firstSort = kNoNode;
  }
  return kOdbcOk;
}

}  // namespace

unsigned short FindRestriction(ParseNode *tree, bool caseSensitive, SDWORD table, SDWORD condition) {
  Optimizer o(tree, caseSensitive);
  SDWORD statement = tree[0].node.root.statement;
  if (statement >= 0 && tree[statement].kind == NODE_SELECT) o.select = statement;
  return o.Restrictions(table, condition);
}

unsigned short Optimize(ParseNode *tree, bool caseSensitive) {
  SDWORD s = tree[0].node.root.statement;
  if (s < 0) return kSqlInternal;
  ParseNode &st = tree[s];
  if (st.kind < NODE_CREATE || st.kind > NODE_PASSTHROUGH) return kSqlInternal;
  Optimizer o(tree, caseSensitive);
  SDWORD where = kNoNode;
  auto restrict = [&](SDWORD table) {
    if (table < 0 || tree[table].kind != NODE_TABLE) return;
    tree[table].node.table.restricted = 0;
    tree[table].node.table.firstRestriction = kNoNode;
    o.Restrictions(table, where);  // a condition it cannot read restricts nothing
  };
  switch (st.kind) {
    case NODE_SELECT: {
      o.select = s;
      // Joined rows come in the join's order; the engine sorts them.
      if (tree[s].node.select.joinPlan < 0)
        if (unsigned short rc = o.PushSort(s)) return rc;
      where = tree[s].node.select.where;
      const auto &sel = tree[s].node.select;
      for (SDWORD item = sel.tables; item >= 0; item = tree[item].node.tables.next) {
        SDWORD table = tree[item].node.tables.table;
        restrict(table);
        if (sel.groupBy >= 0 && sel.having >= 0 && table >= 0 && tree[table].kind == NODE_TABLE)
          o.HavingRestrictions(table, sel.having);
      }
      break;
    }
    case NODE_DELETE:
      where = st.node.del.where;
      restrict(st.node.del.table);
      break;
    case NODE_UPDATE:
      where = st.node.update.where;
      restrict(st.node.update.table);
      break;
    default:
      break;
  }
  return kOdbcOk;
}
