// The semantic checks (see sqlsemantic.h): the walk by node kind, tables,
// column binding, operators and aggregates; the SELECT rules and the sort
// layouts are in sqlselect.cpp. Node references are re-read after every
// allocation: the node block moves when it grows.
#include "sqlsemantic.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "odbcnames.h"
#include "odbctypes.h"
#include "sqlbcd.h"
#include "sqltypecheck.h"
#include "sqlselection.h"
#include "sqlsemanticstate.h"

namespace sqlsemantic {

Status Semantic::Table(SDWORD node) {
  const char *name = S(N(node).node.table.name);
  if (strlen(name) > ISAMMaxTableNameLength(Isam())) return Fail(kSqlInvalidTableName, name);
  IsamTable *table = nullptr;
  Status rc = ISAMOpenTable(Isam(), name, SQL_NTS, &table);
  if (rc) {
    ISAMGetErrorMessage(Isam(), st_.isamMessage);
    return rc;
  }
  N(node).node.table.handle = table;
  if (N(node).node.table.alias < 0) N(node).node.table.alias = N(node).node.table.name;
  return 0;
}

Status Semantic::FindColumn(SDWORD column, SDWORD source) {
  std::string sought = S(N(column).node.column.name);
  if (N(column).node.column.name < 0 || mbstricmp(sought.c_str(), kSerialQualColumnAlias) == 0)
    sought = kSerialQualColumn;
  if (N(source).kind == NODE_JOIN) {
    Status rc = FindColumn(column, N(source).node.join.left);
    return rc == kSqlColumnNotFound ? FindColumn(column, N(source).node.join.right) : rc;
  }
  const auto &t = N(source).node.table;
  if (N(column).node.column.tableName >= 0 && !Same(S(N(column).node.column.tableName), S(t.alias)))
    return Fail(kSqlColumnNotFound, sought.c_str());
  IsamTable *table = t.handle;
  int found = -1;
  for (size_t i = 0; table && found < 0 && i < table->columns.size(); ++i) {
    const IsamColumn &c = table->columns[i];
    if (Same(c.name.c_str(), sought.c_str()) ||
        (c.fieldId == kStatusHistoryField && Same(c.alternateName.c_str(), sought.c_str())))
      found = int(i);
  }
  auto underscored = [](const std::string &name) {
    std::string copy = name.substr(0, 254);
    UtilMakeUnderscoreName(copy.data());
    return copy;
  };
  const std::string soughtForm = underscored(sought);
  for (size_t i = 0; table && found < 0 && i < table->columns.size(); ++i) {
    const IsamColumn &c = table->columns[i];
    if (mbstricmp(underscored(c.name).c_str(), soughtForm.c_str()) == 0 ||
        (!c.alternateName.empty() && mbstricmp(underscored(c.alternateName).c_str(), soughtForm.c_str()) == 0))
      found = int(i);
  }
  if (found < 0) return Fail(kSqlColumnNotFound, sought.c_str());
  IsamColumn &c = table->columns[size_t(found)];
  c.inUse = true;
  if (c.displayOnly) table->listWithFieldsTried = true;
  static const struct {
    SWORD sqlType, valueType, reported;
    SDWORD precision;  // 0: the column's
    SWORD scale;       // 99: the column's
  } kTypes[] = {
      {SQL_CHAR, SQL_CHAR, SQL_CHAR, 0, -1},           {SQL_VARCHAR, SQL_CHAR, SQL_VARCHAR, 0, -1},
      {SQL_LONGVARCHAR, SQL_CHAR, SQL_LONGVARCHAR, 0, -1}, {SQL_NUMERIC, SQL_NUMERIC, SQL_NUMERIC, 0, 99},
      {SQL_DECIMAL, SQL_NUMERIC, SQL_DECIMAL, 0, 99},  {SQL_BIGINT, SQL_NUMERIC, SQL_BIGINT, 0, 0},
      {SQL_INTEGER, SQL_INTEGER, SQL_INTEGER, 10, 0},  {SQL_SMALLINT, SQL_INTEGER, SQL_SMALLINT, 5, 0},
      {SQL_TINYINT, SQL_INTEGER, SQL_TINYINT, 3, 0},   {SQL_BIT, SQL_INTEGER, SQL_BIT, 1, 0},
      {SQL_FLOAT, SQL_DOUBLE, SQL_FLOAT, 15, -1},      {SQL_DOUBLE, SQL_DOUBLE, SQL_DOUBLE, 15, -1},
      {SQL_REAL, SQL_DOUBLE, SQL_REAL, 7, -1},         {SQL_DATE, SQL_DATE, SQL_DATE, 10, -1},
      {SQL_TIME, SQL_TIME, SQL_TIME, 8, -1},           {SQL_TIMESTAMP, SQL_TIMESTAMP, SQL_TIMESTAMP, 23, 3},
      {SQL_BINARY, SQL_BINARY, SQL_BINARY, 0, -1},     {SQL_VARBINARY, SQL_BINARY, SQL_VARBINARY, 0, -1},
      {SQL_LONGVARBINARY, SQL_BINARY, SQL_LONGVARBINARY, 0, -1}};
  for (const auto &k : kTypes) {
    if (k.sqlType != c.sqlType) continue;
    ParseNode &n = N(column);
    n.valueType = k.valueType;
    n.sqlType = k.reported;
    n.precision = k.precision ? k.precision : c.precision;
    n.scale = k.scale == 99 ? c.scale : k.scale;
    n.node.column.table = table;
    n.node.column.column = SWORD(found);
    if (n.node.column.tableName < 0) n.node.column.tableName = t.alias;
    return 0;
  }
  return kOdbcNotSupported;
}

Status Semantic::BindColumn(SDWORD column, bool grouped) {
  SDWORD statement = StatementNode();
  switch (N(statement).kind) {
    case NODE_INSERT: return FindColumn(column, N(statement).node.insert.table);
    case NODE_UPDATE: return FindColumn(column, N(statement).node.update.table);
    case NODE_DELETE: return FindColumn(column, N(statement).node.del.table);
    case NODE_SELECT: break;
    default: return kSqlInternal;
  }
  const std::string name = N(column).node.column.name < 0 ? kSerialQualColumn : S(N(column).node.column.name);
  bool qualified = N(column).node.column.tableName >= 0;
  SDWORD firstAlias = -1;
  bool found = false;
  for (SDWORD item = N(statement).node.select.tables; item >= 0; item = N(item).node.tables.next) {
    Status rc = FindColumn(column, N(item).node.tables.table);
    if (rc == kSqlColumnNotFound) continue;
    if (rc) return rc;
    if (found) return Fail(kSqlColumnAmbiguous, name.c_str());
    found = true;
    if (qualified) break;
    // The others are searched too, without the name the match filled in.
    firstAlias = N(column).node.column.tableName;
    N(column).node.column.tableName = -1;
  }
  if (firstAlias >= 0) N(column).node.column.tableName = firstAlias;
  if (!found) return Fail(kSqlColumnNotFound, name.c_str());
  if (!grouped) return 0;
  if (N(statement).node.select.implicitGroup) return Fail(kSqlColumnNotFound, name.c_str());
  for (SDWORD g = N(statement).node.select.groupBy; g >= 0; g = N(g).node.groupBy.next) {
    SDWORD group = N(g).node.groupBy.column;
    if (!Same(S(N(group).node.column.name), name.c_str()) ||
        !Same(S(N(group).node.column.tableName), S(N(column).node.column.tableName)))
      continue;
    auto &c = N(column).node.column;
    const auto &from = N(group).node.column;
    c.inGroup = 1;
    c.groupPosition = from.groupPosition;
    c.groupLength = from.groupLength;
    c.distinctPosition = from.distinctPosition;
    c.distinctLength = from.distinctLength;
    return 0;
  }
  return Fail(kSqlColumnNotFound, name.c_str());
}

Status Semantic::Column(SDWORD node, bool grouped) {
  if (Status rc = BindColumn(node, grouped)) return rc;
  SDWORD length;
  switch (N(node).valueType) {
    case SQL_CHAR: length = N(node).precision + 1; break;
    case SQL_NUMERIC: length = N(node).precision + 3; break;
    case SQL_BINARY: length = N(node).precision + 4; break;
    case SQL_INTEGER: case SQL_DOUBLE: case SQL_DATE: case SQL_TIME: case SQL_TIMESTAMP: return 0;
    default: return kOdbcNotSupported;
  }
  SDWORD offset;
  if (Status rc = Space(length, &offset)) return rc;
  N(node).node.column.buffer = offset;
  return 0;
}

Status Semantic::Comparison(SDWORD node, bool grouped) {
  SWORD op = N(node).node.comparison.op;
  SDWORD left = N(node).node.comparison.left, right = N(node).node.comparison.right;
  if (Status rc = Check(left, grouped)) return rc;
  if (Status rc = Check(right, grouped)) return rc;
  if (op == OP_IN || op == OP_NOTIN) {
    for (SDWORD item = right; item >= 0; item = N(item).node.values.next) {
      SDWORD value = N(item).node.values.value;
      SWORD kind = N(value).kind;
      if (kind == NODE_ALGEBRAIC || kind == NODE_AGGREGATE || kind == NODE_COLUMN || kind == NODE_NULL)
        return kSqlInValue;
      if (Status rc = TypeCheck(st_, *tree_, left, value, op, nullptr)) return rc;
    }
  } else {
    SqlType type;
    if (Status rc = TypeCheck(st_, *tree_, left, right, op, &type)) return rc;
    if (((op == OP_LIKE || op == OP_NOTLIKE) && type.valueType != SQL_CHAR) ||
        (type.valueType == SQL_BINARY && ((op != OP_EQUAL && op != OP_NOTEQUAL) || type.precision > kMaxBinaryKey))) {
      ErrorOpCode(st_, op);
      return kSqlInvalidOperand;
    }
  }
  Truth(node);
  return 0;
}

// One link of a left-nested chain: typed once its operands are.
Status Semantic::Algebraic(SDWORD node, bool grouped) {
  // The left spine is walked in a loop; right operands are terms of their
  // own, as deep as the parser lets them nest.
  std::vector<SDWORD> spine;
  SDWORD at = node;
  while (N(at).kind == NODE_ALGEBRAIC) {
    spine.push_back(at);
    at = N(at).node.algebraic.left;
  }
  if (Status rc = Check(at, grouped)) return rc;
  for (size_t i = spine.size(); i-- > 0;) {
    SDWORD n = spine[i];
    SWORD op = N(n).node.algebraic.op;
    SDWORD left = N(n).node.algebraic.left, right = N(n).node.algebraic.right;
    if (Status rc = Check(right, grouped)) return rc;
    SqlType type;
    if (Status rc = TypeCheck(st_, *tree_, left, right, op, &type)) return rc;
    N(n).valueType = type.valueType;
    N(n).sqlType = type.sqlType;
    N(n).precision = type.precision;
    N(n).scale = type.scale;
    if (type.valueType == SQL_CHAR || type.valueType == SQL_BINARY) {
      ErrorOpCode(st_, op);
      return kSqlInvalidOperand;
    }
    if (type.valueType == 0) return kOdbcNotSupported;
    if (type.valueType == SQL_NUMERIC) {
      SDWORD size = type.precision + 3, offset;
      if (Status rc = Space(size, &offset)) return rc;
      N(n).node.algebraic.result = offset;
      int works = op == OP_TIMES ? 1 : op == OP_DIVIDEDBY ? 3 : 0;
      for (int w = 0; w < works; ++w) {
        if (Status rc = Space(size, &offset)) return rc;
        N(n).node.algebraic.work[w] = offset;
      }
    }
    if (op != OP_NEGATE || N(left).kind != NODE_NUMERIC) continue;
    // A negated literal becomes the literal itself.
    std::string text = S(N(left).node.numeric.text);
    text = text[0] == '-' ? text.substr(1) : "-" + text;
    SDWORD offset;
    if (Status rc = Space(SDWORD(text.size()) + 2, &offset)) return rc;
    N(n) = N(left);
    N(n).node.numeric.value = -N(n).node.numeric.value;
    N(n).node.numeric.text = offset;
    char *out = TreeString(*tree_, offset);
    if (N(n).valueType == SQL_NUMERIC)
      BCDNormalize(text.c_str(), text.size(), out, text.size() + 2, N(n).precision, N(n).scale);
    else
      memcpy(out, text.c_str(), text.size() + 1);
  }
  return 0;
}

Status Semantic::Aggregate(SDWORD node, bool grouped) {
  SWORD function = N(node).node.aggregate.function;
  const char *name = function >= AGG_AVG && function <= AGG_SUM ? kAggregateNames[function] : "";
  if (!grouped) return Fail(kSqlAggregateContext, name);
  SDWORD operand = N(node).node.aggregate.operand;
  if (Status rc = Check(operand, false)) return rc;
  SqlType t = operand >= 0 ? SqlType{N(operand).valueType, N(operand).sqlType, N(operand).precision,
                                     N(operand).scale}
                           : SqlType{SQL_INTEGER, SQL_INTEGER, 10, 0};
  SqlType result = t;
  auto invalid = [&]() {
    SetMessageArgument(st_, name);
    return kSqlInvalidOperand;
  };
  bool dateLike = t.valueType == SQL_DATE || t.valueType == SQL_TIME || t.valueType == SQL_TIMESTAMP;
  switch (function) {
    case AGG_AVG: case AGG_SUM:
      if (t.valueType == SQL_CHAR || t.valueType == SQL_BINARY || dateLike) return invalid();
      if (function == AGG_AVG) result = {SQL_DOUBLE, SQL_DOUBLE, 15, -1};
      break;
    case AGG_COUNT: result = {SQL_INTEGER, SQL_INTEGER, 10, 0}; break;
    case AGG_MAX: case AGG_MIN:
      if (t.valueType == SQL_BINARY) return invalid();
      break;
    default: return kSqlInternal;
  }
  SDWORD length = 0, buffer = -1;
  switch (result.valueType) {
    case SQL_CHAR:
      // MIN or MAX of a selection keeps the index, the buffer its name.
      buffer = result.precision + 1;
      length = SelectionSource(*tree_, node) >= 0 ? 8 : result.precision;
      break;
    case SQL_NUMERIC:
      if (result.sqlType == SQL_BIGINT) length = result.precision + 1;
      else if (result.sqlType == SQL_NUMERIC || result.sqlType == SQL_DECIMAL) length = result.precision + 2;
      else return kSqlInternal;
      buffer = length + 1;
      break;
    case SQL_INTEGER: case SQL_DOUBLE: case SQL_TIME: length = 8; break;
    case SQL_DATE: length = 10; break;
    case SQL_TIMESTAMP: length = 23; break;
    case SQL_BINARY: return kSqlInternal;
    default: return kOdbcNotSupported;
  }
  if (buffer > 0) {
    SDWORD offset;
    if (Status rc = Space(buffer, &offset)) return rc;
    N(node).node.aggregate.buffer = offset;
  }
  ParseNode &n = N(node);
  n.valueType = result.valueType;
  n.sqlType = result.sqlType;
  n.precision = result.precision;
  n.scale = result.scale;
  n.node.aggregate.length = length;
  SDWORD statement = StatementNode();
  if (N(statement).kind == NODE_SELECT) {
    // Appended at the end of the select's chain.
    SDWORD *link = &N(statement).node.select.aggregates;
    while (*link >= 0) link = &N(*link).node.aggregate.next;
    *link = node;
  }
  return 0;
}

Status Semantic::SortColumns(SDWORD node, bool grouped) {
  for (SDWORD item = node; item >= 0; item = N(item).node.sortColumns.next) {
    SDWORD key = N(item).node.sortColumns.column;
    if (N(key).kind == NODE_NUMERIC) {
      SDWORD statement = StatementNode();
      if (N(statement).kind != NODE_SELECT) return kSqlInternal;
      double ordinal = N(key).node.numeric.value;
      SDWORD value = -1, i = N(statement).node.select.values;
      for (double at = 1; i >= 0 && at < ordinal; at++) i = N(i).node.values.next;
      if (ordinal < 1 || i < 0) return kSqlOrdinalTooLarge;
      value = N(i).node.values.value;
      if (N(value).kind != NODE_COLUMN) return kSqlOrderByExpression;
      SDWORD tableName = N(value).node.column.tableName, name = N(value).node.column.name;
      ParseNode &k = N(key);
      k.kind = NODE_COLUMN;
      k.valueType = k.sqlType = 0;
      k.precision = 0;
      k.scale = -1;
      k.isNull = 1;
      memset(&k.value, 0, sizeof k.value);
      k.node.column = {};
      k.node.column.tableName = tableName;
      k.node.column.name = name;
      k.node.column.column = -1;
      k.node.column.buffer = -1;
    }
    if (Status rc = Check(key, grouped)) return rc;
  }
  return 0;
}

Status Semantic::NewColumn(SDWORD tableName, const char *name, SDWORD *column) {
  SDWORD offset = AllocateString(tree_, name);
  if (offset < 0) return kOdbcMemory;
  if (Status rc = NewNode(NODE_COLUMN, column)) return rc;
  auto &c = N(*column).node.column;
  c = {};
  c.tableName = tableName;
  c.name = offset;
  c.column = -1;
  c.buffer = -1;
  return 0;
}

Status Semantic::Insert(SDWORD node) {
  SDWORD table = N(node).node.insert.table;
  if (Status rc = Check(table, false)) return rc;
  if (N(node).node.insert.columns < 0) {
    SDWORD last = -1;
    const IsamTable *handle = N(table).node.table.handle;
    for (size_t i = 0; i < handle->columns.size(); ++i) {
      SDWORD column, item;
      if (Status rc = NewColumn(N(table).node.table.alias, handle->columns[i].name.c_str(), &column)) return rc;
      if (Status rc = NewNode(NODE_COLUMNS, &item)) return rc;
      N(item).node.columns = {column, -1};
      (last < 0 ? N(node).node.insert.columns : N(last).node.columns.next) = item;
      last = item;
    }
  }
  if (Status rc = Check(N(node).node.insert.columns, false)) return rc;
  if (Status rc = Check(N(node).node.insert.values, false)) return rc;
  SDWORD c = N(node).node.insert.columns, v = N(node).node.insert.values;
  for (; c >= 0 && v >= 0; c = N(c).node.columns.next, v = N(v).node.values.next) {
    SDWORD value = N(v).node.values.value;
    SWORD kind = N(value).kind;
    if (kind == NODE_ALGEBRAIC || kind == NODE_AGGREGATE || kind == NODE_COLUMN) return kSqlInsertValue;
    if (Status rc = TypeCheck(st_, *tree_, N(c).node.columns.column, value, OP_ASSIGN, nullptr)) return rc;
  }
  return c >= 0 || v >= 0 ? Status(kSqlInsertCount) : Status(0);
}

Status Semantic::CreateColumns(SDWORD node) {
  for (SDWORD item = node; item >= 0; item = N(item).node.createCols.next) {
    const char *name = S(N(item).node.createCols.name), *type = S(N(item).node.createCols.type);
    if (strlen(name) > ISAMMaxColumnNameLength(Isam())) return Fail(kSqlInvalidColumnName, name);
    int row = -1;
    for (int i = 0; i < NumTypes && row < 0; ++i)
      if (TypeTable[i].listed && mbstricmp(TypeTable[i].typeName, type) == 0) row = i;
    if (row < 0) return Fail(kSqlNoSuchType, type);
    N(item).node.createCols.typeRow = SWORD(row);
    const char *params = TypeTable[row].createParams;
    int count = params && *params ? 1 : 0;
    for (const char *p = params; p && *p; ++p) count += *p == ',';
    if (count != N(item).node.createCols.parameterCount) return Fail(kSqlTypeParameters, type);
  }
  return 0;
}

void Semantic::TablesOf(SDWORD reference, std::vector<SDWORD> &tables) {
  if (N(reference).kind == NODE_TABLE) {
    tables.push_back(reference);
    return;
  }
  TablesOf(N(reference).node.join.left, tables);
  TablesOf(N(reference).node.join.right, tables);
}

Status Semantic::CheckTableAliases(SDWORD item, SDWORD reference) {
  std::vector<SDWORD> mine, later;
  TablesOf(reference, mine);
  for (SDWORD next = N(item).node.tables.next; next >= 0; next = N(next).node.tables.next)
    TablesOf(N(next).node.tables.table, later);
  auto alias = [&](SDWORD t) { return S(N(t).node.table.alias >= 0 ? N(t).node.table.alias : N(t).node.table.name); };
  for (size_t i = 0; i < mine.size(); ++i) {
    for (size_t j = i + 1; j < mine.size(); ++j)
      if (Same(alias(mine[i]), alias(mine[j]))) return Fail(kSqlTableAliasTwice, alias(mine[i]));
    for (SDWORD t : later)
      if (Same(alias(mine[i]), alias(t))) return Fail(kSqlTableAliasTwice, alias(t));
  }
  return 0;
}

Status Semantic::Check(SDWORD node, bool grouped) {
  if (node < 0) return 0;
  switch (N(node).kind) {
    case NODE_ROOT: return Check(N(node).node.root.statement, grouped);
    case NODE_CREATE: {
      const char *name = S(N(node).node.create.tableName);
      if (strlen(name) > ISAMMaxTableNameLength(Isam())) return Fail(kSqlInvalidTableName, name);
      return CreateColumns(N(node).node.create.firstColumn);
    }
    case NODE_DROP: {
      const char *name = S(N(node).node.drop.tableName);
      return strlen(name) > ISAMMaxTableNameLength(Isam()) ? Fail(kSqlInvalidTableName, name) : Status(0);
    }
    case NODE_SELECT: return SelectCheck(node);
    case NODE_INSERT: return Insert(node);
    case NODE_DELETE:
      if (Status rc = Check(N(node).node.del.table, false)) return rc;
      return Check(N(node).node.del.where, false);
    case NODE_UPDATE:
      if (Status rc = Check(N(node).node.update.table, false)) return rc;
      if (Status rc = Check(N(node).node.update.values, false)) return rc;
      return Check(N(node).node.update.where, false);
    case NODE_PASSTHROUGH: return Fail(kSqlExpected, "CREATE, DROP, SELECT, INSERT, UPDATE, or DELETE");
    case NODE_TABLES:
      for (SDWORD item = node; item >= 0; item = N(item).node.tables.next)
        if (Status rc = Check(N(item).node.tables.table, false)) return rc;
      for (SDWORD item = node; item >= 0; item = N(item).node.tables.next)
        if (Status rc = CheckTableAliases(item, N(item).node.tables.table)) return rc;
      return 0;
    case NODE_VALUES:
      for (SDWORD item = node; item >= 0; item = N(item).node.values.next)
        if (Status rc = Check(N(item).node.values.value, grouped)) return rc;
      return 0;
    case NODE_COLUMNS:
      for (SDWORD item = node; item >= 0; item = N(item).node.columns.next)
        if (Status rc = Check(N(item).node.columns.column, grouped)) return rc;
      for (SDWORD item = node; item >= 0; item = N(item).node.columns.next)
        for (SDWORD later = N(item).node.columns.next; later >= 0; later = N(later).node.columns.next) {
          const char *name = S(N(N(item).node.columns.column).node.column.name);
          if (Same(name, S(N(N(later).node.columns.column).node.column.name))) return Fail(kSqlColumnTwice, name);
        }
      return 0;
    case NODE_SORTCOLUMNS: return SortColumns(node, grouped);
    case NODE_GROUPBYCOLUMNS:
      for (SDWORD item = node; item >= 0; item = N(item).node.groupBy.next)
        if (Status rc = Check(N(item).node.groupBy.column, grouped)) return rc;
      return 0;
    case NODE_UPDATEVALUES:
      for (SDWORD item = node; item >= 0; item = N(item).node.updateValues.next) {
        SDWORD column = N(item).node.updateValues.column, value = N(item).node.updateValues.value;
        if (Status rc = Check(column, grouped)) return rc;
        if (Status rc = Check(value, grouped)) return rc;
        if (Status rc = TypeCheck(st_, *tree_, column, value, OP_ASSIGN, nullptr)) return rc;
      }
      return 0;
    case NODE_BOOLEAN:
      // Along the right-nested chain in a loop.
      for (SDWORD at = node;;) {
        if (Status rc = Check(N(at).node.boolean.left, grouped)) return rc;
        Truth(at);
        SDWORD right = N(at).node.boolean.right;
        if (right < 0 || N(right).kind != NODE_BOOLEAN) return Check(right, grouped);
        at = right;
      }
    case NODE_COMPARISON: return Comparison(node, grouped);
    case NODE_ALGEBRAIC: return Algebraic(node, grouped);
    case NODE_AGGREGATE: return Aggregate(node, grouped);
    case NODE_TABLE: return Table(node);
    case NODE_COLUMN: return Column(node, grouped);
    case NODE_STRING: {
      ParseNode &n = N(node);
      n.valueType = SQL_CHAR;
      n.sqlType = SQL_VARCHAR;
      n.precision = SDWORD(strlen(S(n.node.string.text)));
      n.scale = -1;
      return 0;
    }
    case NODE_NUMERIC:
      if (N(node).valueType == 0) {
        ParseNode &n = N(node);
        n.valueType = n.sqlType = SQL_DOUBLE;
        n.precision = 15;
        n.scale = -1;
      }
      return 0;
    case NODE_PARAMETER: case NODE_NULL: return 0;
    case NODE_USER: {
      ParseNode &n = N(node);
      n.valueType = SQL_CHAR;
      n.sqlType = SQL_VARCHAR;
      n.precision = SDWORD(strlen(ISAMUser(Isam())));
      n.scale = -1;
      return 0;
    }
    case NODE_DATE: case NODE_TIME: case NODE_TIMESTAMP: {
      ParseNode &n = N(node);
      if (n.sqlType) return 0;
      SWORD kind = n.kind;
      n.valueType = n.sqlType = kind == NODE_DATE ? SQL_DATE : kind == NODE_TIME ? SQL_TIME : SQL_TIMESTAMP;
      n.precision = kind == NODE_DATE ? 10 : kind == NODE_TIME ? 8 : 23;
      n.scale = kind == NODE_TIMESTAMP ? 3 : -1;
      return 0;
    }
    case NODE_JOIN: {
      SWORD type = N(node).node.join.type;
      if (type < JOIN_CROSS || type > JOIN_UNION) return kSqlInternal;
      if (Status rc = Check(N(node).node.join.left, false)) return rc;
      if (Status rc = Check(N(node).node.join.right, false)) return rc;
      return Check(N(node).node.join.on, false);
    }
    default: return kSqlInternal;
  }
}

}  // namespace sqlsemantic

using sqlsemantic::Semantic;

unsigned short SemanticCheck(StatementRecord &statement, ParseNode **tree, SDWORD node, bool grouped,
                             bool caseSensitive) {
  if (unsigned short rc = Semantic(statement, tree, caseSensitive).Check(node, grouped)) return rc;
  // Each parameter gets the buffer its values are loaded into: room for
  // the longest text (1,024 bytes and the terminator), the widest decimal
  // or 255 bytes after a count.
  if (node != 0) return 0;
  for (SDWORD p = (*tree)[0].node.root.firstParameter; p >= 0; p = (*tree)[p].node.parameter.next) {
    if ((*tree)[p].node.parameter.buffer >= 0) continue;
    SDWORD size = std::max<SDWORD>({1025, 4 + 255, (*tree)[p].precision + 3});
    SDWORD offset = AllocateSpace(tree, size);
    if (offset < 0) return kOdbcMemory;
    (*tree)[p].node.parameter.buffer = offset;
  }
  return 0;
}

void FreeTreeSemantic(ParseNode *tree, SDWORD) {
  // Every table node of the block, reachable or not: a node the check
  // opened a table for never leaves the block.
  for (SDWORD i = 1; i <= tree[0].node.root.lastNode; ++i)
    if (tree[i].kind == NODE_TABLE && tree[i].node.table.handle) {
      ISAMCloseTable(tree[i].node.table.handle);
      tree[i].node.table.handle = nullptr;
    }
}
