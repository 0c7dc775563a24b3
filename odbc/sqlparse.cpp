// The SQL grammar (see sqlparse.h): recursive descent with backtracking over
// the lexer; a rule that may not apply saves the cursor, tries, and restores
// it when the attempt fails; an expression read once is not read again
// (sqlparseexpr.cpp). The statements and the FROM list are read here,
// expressions and conditions in sqlparseexpr.cpp.
#include "sqlparse.h"

#include <string.h>

#include <string>
#include <vector>

#include "isaminfo.h"
#include "isamtable.h"
#include "odbcqualcodec.h"
#include "sqlparsestate.h"
#include "sqlqualify.h"
#include "zqalloc.h"

namespace sqlgrammar {
namespace {

// The WHERE clause; with the flag still set after it, the condition goes to
// the server whole as the serial qualification's text.
Status Where(Parser &p, SDWORD *out) {
  *out = kNoNode;
  if (!p.ProbeKeyword("WHERE")) return 0;
  p.qualifying = p.st.simpleQuery != 0;
  Status rc = Condition(p, out);
  p.qualifying = false;
  if (rc || !p.st.simpleQuery) return rc;
  ZQQualifierStruct qualifier;
  if (Status built = BuildQualifier(p.tree, *out, p.queryTable, &qualifier)) return built;
  char *text = nullptr;
  int encoded = EncodeZQQualifierStruct(&qualifier, &text);
  FreeQualifierTree(&qualifier, false);
  if (encoded == 0 && text) {
    SDWORD column, string, offset, comparison;
    rc = p.String(text, &offset);
    if (!rc) rc = p.Node(NODE_COLUMN, &column);
    if (!rc) {
      auto &c = p[column].node.column;
      c = {};
      c.tableName = c.name = c.buffer = kNoNode;
      c.column = -1;
      rc = p.Node(NODE_STRING, &string);
    }
    if (!rc) {
      p[string].node.string.text = offset;
      rc = Comparison(p, OP_EQUAL, column, string, &comparison);
    }
    if (!rc) {
      p[comparison].node.comparison.serialQual = 1;
      p[comparison].node.comparison.condition = *out;
      *out = comparison;
    }
  }
  ZQFree(text);
  return encoded == kQualNoMemory ? Status(kOdbcMemory) : rc;
}

Status TablePrimary(Parser &p, SDWORD *out) {
  SDWORD name, alias = kNoNode;
  if (Status rc = GetIdentifier(p.st, p.cursor, &p.tree, &name, p.buffer())) return rc;
  p.ProbeKeyword("AS");
  SqlCursor start = p.cursor;
  if (Status rc = GetIdentifier(p.st, p.cursor, &p.tree, &alias, p.buffer())) {
    if (rc == kOdbcMemory) return rc;
    p.cursor = start;
    alias = kNoNode;
  }
  if (Status rc = p.Node(NODE_TABLE, out)) return rc;
  auto &t = p[*out].node.table;
  t = {};
  t.name = name;
  t.alias = alias;
  t.firstRestriction = t.firstSort = kNoNode;
  return 0;
}

Status TableReference(Parser &p, SDWORD *out);

// The join operator; false when none starts here (cursor restored).
Status JoinOperator(Parser &p, bool *found, SWORD *type) {
  SqlCursor start = p.cursor;
  *found = false;
  if (GetKeyword(p.st, p.cursor, nullptr, p.buffer()) != 0) {
    p.cursor = start;
    return 0;
  }
  std::string word = p.buffer();
  bool natural = false;
  if (Same(word.c_str(), "CROSS")) {
    *type = JOIN_CROSS;
  } else if (Same(word.c_str(), "JOIN")) {
    *found = true;
    *type = JOIN_INNER;
    return 0;
  } else {
    if (Same(word.c_str(), "NATURAL")) {
      natural = true;
      if (Status rc = GetKeyword(p.st, p.cursor, nullptr, p.buffer())) return rc;
      word = p.buffer();
      if (Same(word.c_str(), "JOIN")) {
        *found = true;
        *type = JOIN_NATURAL_INNER;
        return 0;
      }
    }
    static const struct {
      const char *word;
      SWORD type;
      bool outer;
    } kTypes[] = {{"INNER", JOIN_INNER, false}, {"LEFT", JOIN_LEFT, true}, {"RIGHT", JOIN_RIGHT, true},
                  {"FULL", JOIN_FULL, true},    {"UNION", JOIN_UNION, false}};
    *type = -1;
    bool outer = false;
    for (const auto &t : kTypes)
      if (Same(word.c_str(), t.word)) {
        *type = SWORD(natural ? t.type - 1 : t.type);
        outer = t.outer;
      }
    if (*type < 0 && !natural) {
      p.cursor = start;
      return 0;
    }
    if (outer) p.ProbeKeyword("OUTER");
  }
  *found = true;
  if (GetKeyword(p.st, p.cursor, "JOIN", p.buffer()) != 0) {
    SetMessageArgument(p.st, "JOIN");
    return kSqlExpected;
  }
  return 0;
}

Status JoinTail(Parser &p, SDWORD left, SDWORD *out, bool *joined) {
  bool found;
  SWORD type;
  if (Status rc = JoinOperator(p, &found, &type)) return rc;
  *joined = found;
  if (!found) return 0;
  p.ClearSimple();
  SDWORD right, on = kNoNode;
  if (Status rc = TableReference(p, &right)) return rc;
  if (type != JOIN_CROSS && p.ProbeKeyword("ON"))
    if (Status rc = Condition(p, &on)) return rc;
  if (Status rc = p.Node(NODE_JOIN, out)) return rc;
  p[*out].node.join = {type, left, right, on};
  return 0;
}

Status NestedJoin(Parser &p, SDWORD *out) {
  Nesting nesting(p);
  if (nesting.TooDeep()) return kSqlTooComplex;
  SDWORD left;
  bool joined;
  if (p.ProbeSymbol("(")) {
    if (Status rc = NestedJoin(p, &left)) return rc;
    if (Status rc = GetSymbol(p.st, p.cursor, ")", p.buffer())) return rc;
    if (Status rc = JoinTail(p, left, out, &joined)) return rc;
    if (!joined) *out = left;
    return 0;
  }
  if (Status rc = TablePrimary(p, &left)) return rc;
  if (Status rc = JoinTail(p, left, out, &joined)) return rc;
  if (joined) return 0;
  // A parenthesised reference must hold a join.
  return GetKeyword(p.st, p.cursor, "JOIN", p.buffer());
}

Status TableReference(Parser &p, SDWORD *out) {
  SDWORD left;
  if (p.ProbeSymbol("(")) {
    if (Status rc = NestedJoin(p, &left)) return rc;
    if (Status rc = GetSymbol(p.st, p.cursor, ")", p.buffer())) return rc;
  } else if (Status rc = TablePrimary(p, &left)) {
    return rc;
  }
  bool joined;
  if (Status rc = JoinTail(p, left, out, &joined)) return rc;
  if (!joined) *out = left;
  return 0;
}

Status TableList(Parser &p, SDWORD *first) {
  SDWORD last = kNoNode;
  *first = kNoNode;
  do {
    if (last >= 0) p.ClearSimple();
    SDWORD reference, item;
    if (Status rc = TableReference(p, &reference)) return rc;
    if (Status rc = p.Node(NODE_TABLES, &item)) return rc;
    p[item].node.tables = {reference, kNoNode};
    (last < 0 ? *first : p[last].node.tables.next) = item;
    last = item;
  } while (p.ProbeSymbol(","));
  return 0;
}

// The single table of a simple SELECT, opened for the column lookups of the
// WHERE clause.
Status OpenQueryTable(Parser &p, SDWORD tables) {
  IsamConnection *isam = p[0].node.root.isam;
  const char *name = TreeString(p.tree, p[p[tables].node.tables.table].node.table.name);
  IsamTableList *list = nullptr;
  char actual[256] = "";
  Status rc = ISAMGetTableList(isam, name, SQL_NTS, &list);
  if (!rc) rc = ISAMGetNextTableName(list, actual);
  if (list) ISAMFreeTableList(list);
  if (!rc) rc = ISAMOpenTable(isam, actual, SQL_NTS, &p.queryTable);
  if (rc) {
    p.queryTable = nullptr;
    ISAMGetErrorMessage(isam, p.st.isamMessage);
  }
  return rc;
}

Status SelectList(Parser &p, SDWORD *first) {
  *first = kNoNode;
  if (p.ProbeSymbol("*")) return 0;
  SDWORD last = kNoNode;
  do {
    SDWORD value, alias = kNoNode, item;
    if (Status rc = Expression(p, &value)) return rc;
    if (p.ProbeKeyword("AS")) {
      if (Status rc = GetIdentifier(p.st, p.cursor, &p.tree, &alias, p.buffer())) return rc;
    } else {
      SqlCursor start = p.cursor;
      if (Status rc = GetIdentifier(p.st, p.cursor, &p.tree, &alias, p.buffer())) {
        if (rc == kOdbcMemory) return rc;
        p.cursor = start;
        alias = kNoNode;
      }
    }
    if (Status rc = p.Node(NODE_VALUES, &item)) return rc;
    p[item].node.values = {value, alias, kNoNode};
    (last < 0 ? *first : p[last].node.values.next) = item;
    last = item;
  } while (p.ProbeSymbol(","));
  return 0;
}

Status SortItem(Parser &p, SDWORD *key) {
  if (p.PeekClass() == ELEMENT_NUMBER) {
    UDWORD ordinal;
    if (Status rc = GetInteger(p.st, p.cursor, &ordinal, p.buffer())) return rc;
    SDWORD text;
    if (Status rc = p.String(p.buffer(), &text)) return rc;
    if (Status rc = p.Node(NODE_NUMERIC, key)) return rc;
    ParseNode &n = p[*key];
    n.valueType = n.sqlType = SQL_INTEGER;
    n.precision = 10;
    n.scale = 0;
    n.node.numeric.value = double(ordinal);
    n.node.numeric.text = text;
    return 0;
  }
  return Column(p, key);
}

Status SelectTail(Parser &p, SDWORD select) {
  SDWORD where;
  if (Status rc = Where(p, &where)) return rc;
  p[select].node.select.where = where;
  if (p.queryTable) {
    ISAMCloseTable(p.queryTable);
    p.queryTable = nullptr;
  }
  if (p.ProbeKeyword("GROUP")) {
    if (Status rc = GetKeyword(p.st, p.cursor, "BY", p.buffer())) return rc;
    SDWORD last = kNoNode;
    do {
      SDWORD column, item;
      if (Status rc = Column(p, &column)) return rc;
      if (Status rc = p.Node(NODE_GROUPBYCOLUMNS, &item)) return rc;
      p[item].node.groupBy = {column, kNoNode};
      (last < 0 ? p[select].node.select.groupBy : p[last].node.groupBy.next) = item;
      last = item;
    } while (p.ProbeSymbol(","));
  }
  if (p.ProbeKeyword("HAVING")) {
    SDWORD having;
    if (Status rc = Condition(p, &having)) return rc;
    p[select].node.select.having = having;
  }
  if (p.ProbeKeyword("ORDER")) {
    if (Status rc = GetKeyword(p.st, p.cursor, "BY", p.buffer())) return rc;
    SDWORD last = kNoNode;
    do {
      SDWORD key, item;
      if (Status rc = SortItem(p, &key)) return rc;
      SDWORD descending = 0;
      if (p.ProbeKeyword("DESC")) descending = 1;
      else p.ProbeKeyword("ASC");
      if (Status rc = p.Node(NODE_SORTCOLUMNS, &item)) return rc;
      p[item].node.sortColumns = {key, descending, kNoNode};
      (last < 0 ? p[select].node.select.sortColumns : p[last].node.sortColumns.next) = item;
      last = item;
    } while (p.ProbeSymbol(","));
  }
  return 0;
}

Status Select(Parser &p, SDWORD *out) {
  if (Status rc = p.Node(NODE_SELECT, out)) return rc;
  auto &s = p[*out].node.select;
  s = {};
  s.values = s.tables = s.where = s.groupBy = s.having = s.sortColumns = s.joinPlan = kNoNode;
  s.sortInstructions = s.aggregates = s.distinctInstructions = kNoNode;
  if (p.ProbeKeyword("DISTINCT")) p[*out].node.select.distinct = 1;
  else p.ProbeKeyword("ALL");
  SDWORD values, tables;
  if (Status rc = SelectList(p, &values)) return rc;
  p[*out].node.select.values = values;
  if (Status rc = GetKeyword(p.st, p.cursor, "FROM", p.buffer())) return rc;
  if (Status rc = TableList(p, &tables)) return rc;
  p[*out].node.select.tables = tables;
  if (p.st.simpleQuery)
    if (Status rc = OpenQueryTable(p, tables)) return rc;
  Status rc = SelectTail(p, *out);
  if (p.queryTable) {
    ISAMCloseTable(p.queryTable);
    p.queryTable = nullptr;
  }
  return rc;
}

Status TableName(Parser &p, SDWORD *out) {
  SDWORD name;
  if (Status rc = GetIdentifier(p.st, p.cursor, &p.tree, &name, p.buffer())) return rc;
  if (Status rc = p.Node(NODE_TABLE, out)) return rc;
  auto &t = p[*out].node.table;
  t = {};
  t.name = name;
  t.alias = t.firstRestriction = t.firstSort = kNoNode;
  return 0;
}

Status Insert(Parser &p, SDWORD *out) {
  SDWORD table, columns = kNoNode, values;
  if (Status rc = GetKeyword(p.st, p.cursor, "INTO", p.buffer())) return rc;
  if (Status rc = TableName(p, &table)) return rc;
  if (p.ProbeSymbol("(")) {
    SDWORD last = kNoNode;
    do {
      SDWORD column, item;
      if (Status rc = Column(p, &column)) return rc;
      if (p[column].node.column.tableName >= 0) {
        SetMessageArgument(p.st, "<identifier>");
        return kSqlExpected;
      }
      if (Status rc = p.Node(NODE_COLUMNS, &item)) return rc;
      p[item].node.columns = {column, kNoNode};
      (last < 0 ? columns : p[last].node.columns.next) = item;
      last = item;
    } while (p.ProbeSymbol(","));
    if (Status rc = GetSymbol(p.st, p.cursor, ")", p.buffer())) return rc;
  }
  if (Status rc = GetKeyword(p.st, p.cursor, "VALUES", p.buffer())) return rc;
  if (Status rc = GetSymbol(p.st, p.cursor, "(", p.buffer())) return rc;
  if (Status rc = ValueList(p, &values, false)) return rc;
  if (Status rc = GetSymbol(p.st, p.cursor, ")", p.buffer())) return rc;
  if (Status rc = p.Node(NODE_INSERT, out)) return rc;
  p[*out].node.insert = {table, columns, values};
  return 0;
}

Status Delete(Parser &p, SDWORD *out) {
  SDWORD table, where;
  if (Status rc = GetKeyword(p.st, p.cursor, "FROM", p.buffer())) return rc;
  if (Status rc = TableName(p, &table)) return rc;
  if (Status rc = Where(p, &where)) return rc;
  if (Status rc = p.Node(NODE_DELETE, out)) return rc;
  p[*out].node.del = {table, where};
  return 0;
}

Status Update(Parser &p, SDWORD *out) {
  SDWORD table, first = kNoNode, last = kNoNode, where;
  if (Status rc = TableName(p, &table)) return rc;
  if (Status rc = GetKeyword(p.st, p.cursor, "SET", p.buffer())) return rc;
  do {
    SDWORD column, value, item;
    if (Status rc = Column(p, &column)) return rc;
    if (Status rc = GetSymbol(p.st, p.cursor, "=", p.buffer())) return rc;
    if (p.ProbeKeyword("NULL")) {
      if (Status rc = p.Node(NODE_NULL, &value)) return rc;
    } else if (Status rc = Expression(p, &value)) {
      return rc;
    }
    if (Status rc = p.Node(NODE_UPDATEVALUES, &item)) return rc;
    p[item].node.updateValues = {column, value, kNoNode};
    (last < 0 ? first : p[last].node.updateValues.next) = item;
    last = item;
  } while (p.ProbeSymbol(","));
  if (Status rc = Where(p, &where)) return rc;
  if (Status rc = p.Node(NODE_UPDATE, out)) return rc;
  p[*out].node.update = {table, first, where};
  return 0;
}

Status Create(Parser &p, SDWORD *out) {
  SDWORD name, first = kNoNode, last = kNoNode;
  if (Status rc = GetKeyword(p.st, p.cursor, "TABLE", p.buffer())) return rc;
  if (Status rc = GetIdentifier(p.st, p.cursor, &p.tree, &name, p.buffer())) return rc;
  if (Status rc = GetSymbol(p.st, p.cursor, "(", p.buffer())) return rc;
  for (;;) {
    SDWORD column, type, item;
    if (Status rc = GetIdentifier(p.st, p.cursor, &p.tree, &column, p.buffer())) return rc;
    if (Status rc = GetIdentifier(p.st, p.cursor, &p.tree, &type, p.buffer())) return rc;
    SWORD count = 0;
    UDWORD parameters[2] = {0, 0};
    if (p.ProbeSymbol("(")) {
      do {
        if (count == 2) break;
        if (Status rc = GetInteger(p.st, p.cursor, &parameters[count++], p.buffer())) return rc;
      } while (p.ProbeSymbol(","));
      if (GetSymbol(p.st, p.cursor, ")", p.buffer()) != 0) {
        SetMessageArgument(p.st, ")");
        return kSqlExpected;
      }
    }
    if (Status rc = p.Node(NODE_CREATECOLS, &item)) return rc;
    auto &c = p[item].node.createCols;
    c = {};
    c.name = column;
    c.type = type;
    c.parameterCount = count;
    c.first = parameters[0];
    c.second = parameters[1];
    c.next = kNoNode;
    c.typeRow = -1;
    (last < 0 ? first : p[last].node.createCols.next) = item;
    last = item;
    if (p.ProbeSymbol(",")) continue;
    if (GetSymbol(p.st, p.cursor, ")", p.buffer()) != 0) {
      SetMessageArgument(p.st, ")");
      return kSqlExpected;
    }
    break;
  }
  if (Status rc = p.Node(NODE_CREATE, out)) return rc;
  p[*out].node.create = {name, first};
  return 0;
}

Status Statement(Parser &p, SDWORD *out) {
  const std::string word = p.buffer();
  if (Same(word.c_str(), "SELECT")) return Select(p, out);
  if (Same(word.c_str(), "INSERT")) return Insert(p, out);
  if (Same(word.c_str(), "DELETE")) return Delete(p, out);
  if (Same(word.c_str(), "UPDATE")) return Update(p, out);
  if (Same(word.c_str(), "CREATE")) return Create(p, out);
  if (Same(word.c_str(), "DROP")) {
    SDWORD name;
    if (Status rc = GetKeyword(p.st, p.cursor, "TABLE", p.buffer())) return rc;
    if (Status rc = GetIdentifier(p.st, p.cursor, &p.tree, &name, p.buffer())) return rc;
    if (Status rc = p.Node(NODE_DROP, out)) return rc;
    p[*out].node.drop.tableName = name;
    return 0;
  }
  if (Same(word.c_str(), "SQL")) return p.Node(NODE_PASSTHROUGH, out);
  SetMessageArgument(p.st, "CREATE, DROP, SELECT, INSERT, UPDATE, or DELETE");
  return kSqlExpected;
}

}  // namespace
}  // namespace sqlgrammar

using namespace sqlgrammar;

unsigned short Parse(StatementRecord &statement, IsamConnection *isam, const char *text, SDWORD length,
                     ParseNode **tree) {
  *tree = nullptr;
  statement.simpleQuery = 1;
  statement.messageArgument[0] = '\0';
  Parser p{statement};
  p.cursor = {text, length == SQL_NTS ? SDWORD(strlen(text)) : length, nullptr, 0};
  if (Status rc = GetKeyword(statement, p.cursor, nullptr, p.buffer())) return rc;
  if (Status rc = CreateTree(&p.tree, isam)) return rc;
  SDWORD node = kNoNode;
  Status rc = Statement(p, &node);
  if (!rc) {
    SWORD elementClass;
    rc = GetToken(statement, p.cursor, p.buffer(), &elementClass);
    if (!rc && elementClass != ELEMENT_END) {
      SetMessageArgument(statement, p.buffer());
      rc = kSqlExtraToken;
    }
  }
  if (rc) {
    FreeTree(&p.tree);
    return rc;
  }
  p[0].node.root.statement = node;
  *tree = p.tree;
  return 0;
}
