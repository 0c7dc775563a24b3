// The SQL grammar (see sqlparse.h): recursive descent with backtracking over
// the lexer; a rule that may not apply saves the cursor, tries, and restores
// it when the attempt fails.
#include "sqlparse.h"

#include <string.h>

#include <string>
#include <vector>

#include "isaminfo.h"
#include "mbutil.h"
#include "isamtable.h"
#include "odbcconv.h"
#include "odbcmsg.h"
#include "odbcqualcodec.h"
#include "sqlbcd.h"
#include "sqllex.h"
#include "sqlqualify.h"
#include "zqalloc.h"

namespace {

using Status = unsigned short;

bool Same(const char *a, const char *b) { return mbstricmp(a, b) == 0; }

struct Parser {
  StatementRecord &st;
  ParseNode *tree = nullptr;
  SqlCursor cursor{};
  std::vector<char> element = std::vector<char>(size_t(kElementBuffer), '\0');
  IsamTable *queryTable = nullptr;
  // Set while a WHERE clause that began with the simple-query flag is read.
  bool qualifying = false;
  int depth = 0;

  char *buffer() { return element.data(); }
  ParseNode &operator[](SDWORD i) { return tree[i]; }

  Status Node(SWORD kind, SDWORD *index) {
    *index = AllocateNode(&tree, kind);
    return *index < 0 ? kOdbcMemory : 0;
  }
  Status String(const char *text, SDWORD *offset) {
    *offset = AllocateString(&tree, text);
    return *offset < 0 ? kOdbcMemory : 0;
  }
  void ClearSimple() { st.simpleQuery = 0; }

  // Probes: true and the cursor past the element when it is there.
  bool ProbeKeyword(const char *word) {
    SqlCursor saved = cursor;
    if (GetKeyword(st, cursor, word, buffer()) == 0) return true;
    cursor = saved;
    return false;
  }
  bool ProbeSymbol(const char *symbol) {
    SqlCursor saved = cursor;
    if (GetSymbol(st, cursor, symbol, buffer()) == 0) return true;
    cursor = saved;
    return false;
  }
  // The class of the next element, the cursor left where it was.
  SWORD PeekClass() {
    SqlCursor probe = cursor;
    SWORD elementClass = ELEMENT_END;
    if (GetToken(st, probe, buffer(), &elementClass)) return -1;
    return elementClass;
  }
};

// Errors that no alternative can cure.
bool IsFatal(Status rc) { return rc == kOdbcMemory || rc == kSqlTooComplex; }

// Counts one level of nesting for as long as it lives.
class Nesting {
 public:
  explicit Nesting(Parser &p) : p_(p) { ++p_.depth; }
  ~Nesting() { --p_.depth; }
  bool TooDeep() const { return p_.depth > kMaxSqlNesting; }

 private:
  Parser &p_;
};

Status Condition(Parser &p, SDWORD *out);
Status Expression(Parser &p, SDWORD *out);

Status Column(Parser &p, SDWORD *out) {
  SDWORD first, second = kNoNode;
  if (Status rc = GetIdentifier(p.st, p.cursor, &p.tree, &first, p.buffer())) return rc;
  if (p.ProbeSymbol("."))
    if (Status rc = GetIdentifier(p.st, p.cursor, &p.tree, &second, p.buffer())) return rc;
  SDWORD name = second >= 0 ? second : first;
  if (p.qualifying) {
    const char *text = TreeString(p.tree, name);
    if (!p.queryTable || strcmp(text, kSerialQualColumn) == 0 || strcmp(text, kSerialQualColumnAlias) == 0)
      p.ClearSimple();
  }
  if (Status rc = p.Node(NODE_COLUMN, out)) return rc;
  auto &c = p[*out].node.column;
  c = {};
  c.tableName = second >= 0 ? first : kNoNode;
  c.name = name;
  c.column = -1;
  c.buffer = kNoNode;
  return 0;
}

Status Parameter(Parser &p, SDWORD *out) {
  if (Status rc = p.Node(NODE_PARAMETER, out)) return rc;
  auto &param = p[*out].node.parameter;
  param.next = kNoNode;
  param.buffer = kNoNode;
  param.dataAtExecution = 0;
  param.number = 1;
  // Appended to the root's chain, numbered in text order.
  SDWORD *link = &p[0].node.root.firstParameter;
  while (*link >= 0) {
    p[*out].node.parameter.number = SWORD(p[*link].node.parameter.number + 1);
    link = &p[*link].node.parameter.next;
  }
  *link = *out;
  return 0;
}

Status NumberLiteral(Parser &p, SDWORD *out) {
  double value;
  SWORD scale;
  if (Status rc = GetNumber(p.st, p.cursor, &value, p.buffer(), &scale)) return rc;
  const char *text = p.buffer();
  size_t length = strlen(text);
  if (Status rc = p.Node(NODE_NUMERIC, out)) return rc;
  p[*out].node.numeric.value = value;
  if (!strchr(text, '.') && length <= 10) {
    ParseNode &n = p[*out];
    n.valueType = n.sqlType = SQL_INTEGER;
    n.precision = 10;
    n.scale = 0;
    return p.String(text, &p[*out].node.numeric.text);
  }
  SDWORD digits = 0;
  for (const char *c = text; *c; c++)
    if (*c != '-' && *c != '+' && *c != '.') digits++;
  SWORD literalScale = scale < 0 ? 0 : scale;
  // Room for the canonical text, a spare byte for a sign and the terminator.
  SDWORD offset = AllocateSpace(&p.tree, digits + 4);
  if (offset < 0) return kOdbcMemory;
  ParseNode &n = p[*out];
  n.valueType = SQL_NUMERIC;
  n.sqlType = SQL_DECIMAL;
  n.precision = digits;
  n.scale = literalScale;
  n.node.numeric.text = offset;
  BCDNormalize(text, length, TreeString(p.tree, offset), size_t(digits + 3), digits, literalScale);
  return 0;
}

Status EscapeLiteral(Parser &p, SDWORD *out) {
  const char *clause = p.buffer();
  DATE_STRUCT date;
  TIME_STRUCT time;
  TIMESTAMP_STRUCT stamp;
  if (CharToDate(clause, SQL_NTS, &date) == 0) {
    if (Status rc = p.Node(NODE_DATE, out)) return rc;
    p[*out].node.date = date;
  } else if (CharToTime(clause, SQL_NTS, &time) == 0) {
    if (Status rc = p.Node(NODE_TIME, out)) return rc;
    p[*out].node.time = time;
  } else if (CharToTimestamp(clause, SQL_NTS, &stamp) == 0) {
    if (Status rc = p.Node(NODE_TIMESTAMP, out)) return rc;
    p[*out].node.timestamp = stamp;
  } else {
    SetMessageArgument(p.st, clause);
    return kSqlMalformedEscape;
  }
  return 0;
}

Status SimpleTerm(Parser &p, SDWORD *out) {
  SqlCursor start = p.cursor;
  SWORD elementClass;
  if (Status rc = GetToken(p.st, p.cursor, p.buffer(), &elementClass)) return rc;
  const char *text = p.buffer();
  switch (elementClass) {
    case ELEMENT_STRING: {
      SDWORD offset;
      if (Status rc = p.String(text, &offset)) return rc;
      if (Status rc = p.Node(NODE_STRING, out)) return rc;
      p[*out].node.string.text = offset;
      return 0;
    }
    case ELEMENT_SYMBOL:
      if (strcmp(text, "?") == 0) {
        p.ClearSimple();
        return Parameter(p, out);
      }
      if (strcmp(text, "-") == 0 || strcmp(text, "+") == 0) {
        p.cursor = start;
        return NumberLiteral(p, out);
      }
      break;
    case ELEMENT_KEYWORD:
      if (Same(text, "USER")) {
        p.ClearSimple();
        return p.Node(NODE_USER, out);
      }
      break;
    case ELEMENT_NUMBER:
      p.cursor = start;
      return NumberLiteral(p, out);
    case ELEMENT_ESCAPE: return EscapeLiteral(p, out);
    default: break;
  }
  SetMessageArgument(p.st, "<simpleterm>");
  return kSqlExpected;
}

Status Aggregate(Parser &p, SDWORD *out) {
  if (Status rc = GetKeyword(p.st, p.cursor, nullptr, p.buffer())) return rc;
  static const struct {
    const char *name;
    SWORD function;
  } kFunctions[] = {{"AVG", AGG_AVG}, {"COUNT", AGG_COUNT}, {"MAX", AGG_MAX}, {"MIN", AGG_MIN}, {"SUM", AGG_SUM}};
  SWORD function = 0;
  for (const auto &f : kFunctions)
    if (Same(p.buffer(), f.name)) function = f.function;
  if (!function) {
    SetMessageArgument(p.st, "COUNT, AVG, MAX, MIN, or SUM");
    return kSqlExpected;
  }
  if (Status rc = GetSymbol(p.st, p.cursor, "(", p.buffer())) return rc;
  SDWORD operand = kNoNode;
  if (function != AGG_COUNT || !p.ProbeSymbol("*"))
    if (Status rc = Expression(p, &operand)) return rc;
  if (Status rc = GetSymbol(p.st, p.cursor, ")", p.buffer())) return rc;
  p.ClearSimple();
  if (Status rc = p.Node(NODE_AGGREGATE, out)) return rc;
  auto &a = p[*out].node.aggregate;
  a = {};
  a.function = function;
  a.operand = operand;
  a.buffer = kNoNode;
  a.next = kNoNode;
  return 0;
}

Status Primary(Parser &p, SDWORD *out) {
  SqlCursor start = p.cursor;
  Status rc = SimpleTerm(p, out);
  if (rc == 0 || IsFatal(rc)) return rc;
  p.cursor = start;
  rc = Aggregate(p, out);
  if (rc == 0 || IsFatal(rc)) return rc;
  p.cursor = start;
  if (p.ProbeSymbol("(")) {
    rc = Expression(p, out);
    if (rc == 0) rc = GetSymbol(p.st, p.cursor, ")", p.buffer());
    if (rc == 0 || IsFatal(rc)) return rc;
    p.cursor = start;
  }
  return Column(p, out);
}

Status FactorValue(Parser &p, SDWORD *out) {
  SqlCursor start = p.cursor;
  SWORD elementClass;
  bool negate = false;
  if (GetToken(p.st, p.cursor, p.buffer(), &elementClass) == 0 && elementClass == ELEMENT_SYMBOL &&
      (strcmp(p.buffer(), "-") == 0 || strcmp(p.buffer(), "+") == 0))
    negate = p.buffer()[0] == '-';
  else
    p.cursor = start;
  SDWORD operand;
  if (Status rc = Primary(p, &operand)) return rc;
  if (!negate) {
    *out = operand;
    return 0;
  }
  if (Status rc = p.Node(NODE_ALGEBRAIC, out)) return rc;
  auto &a = p[*out].node.algebraic;
  a = {};
  a.op = OP_NEGATE;
  a.left = operand;
  a.right = kNoNode;
  a.result = a.work[0] = a.work[1] = a.work[2] = kNoNode;
  return 0;
}

// A left-nested chain of operands joined by the operators of symbols.
template <typename Operand>
Status LeftChain(Parser &p, SDWORD *out, const char *first, SWORD firstOp, const char *second, SWORD secondOp,
                 Operand operand) {
  if (Status rc = operand(p, out)) return rc;
  for (;;) {
    SWORD op;
    if (p.ProbeSymbol(first)) op = firstOp;
    else if (p.ProbeSymbol(second)) op = secondOp;
    else return 0;
    SDWORD right;
    if (Status rc = operand(p, &right)) return rc;
    SDWORD node;
    if (Status rc = p.Node(NODE_ALGEBRAIC, &node)) return rc;
    auto &a = p[node].node.algebraic;
    a = {};
    a.op = op;
    a.left = *out;
    a.right = right;
    a.result = a.work[0] = a.work[1] = a.work[2] = kNoNode;
    *out = node;
  }
}

Status Term(Parser &p, SDWORD *out) { return LeftChain(p, out, "*", OP_TIMES, "/", OP_DIVIDEDBY, FactorValue); }

Status Expression(Parser &p, SDWORD *out) {
  Nesting nesting(p);
  if (nesting.TooDeep()) return kSqlTooComplex;
  return LeftChain(p, out, "+", OP_PLUS, "-", OP_MINUS, Term);
}

bool IsPlainValue(SWORD kind) {
  return kind == NODE_STRING || kind == NODE_NUMERIC || kind == NODE_DATE || kind == NODE_TIME ||
         kind == NODE_TIMESTAMP;
}

Status ValueList(Parser &p, SDWORD *first, bool inList) {
  SDWORD last = kNoNode;
  *first = kNoNode;
  do {
    SDWORD value;
    if (p.ProbeKeyword("NULL")) {
      if (Status rc = p.Node(NODE_NULL, &value)) return rc;
    } else {
      if (Status rc = Expression(p, &value)) return rc;
      if (inList && p.qualifying && !IsPlainValue(p[value].kind)) p.ClearSimple();
    }
    SDWORD item;
    if (Status rc = p.Node(NODE_VALUES, &item)) return rc;
    p[item].node.values = {value, kNoNode, kNoNode};
    (last < 0 ? *first : p[last].node.values.next) = item;
    last = item;
  } while (p.ProbeSymbol(","));
  return 0;
}

Status Comparison(Parser &p, SWORD op, SDWORD left, SDWORD right, SDWORD *out) {
  if (Status rc = p.Node(NODE_COMPARISON, out)) return rc;
  auto &c = p[*out].node.comparison;
  c = {};
  c.op = op;
  c.left = left;
  c.right = right;
  c.nextRestriction = kNoNode;
  return 0;
}

Status ComparisonTail(Parser &p, SDWORD left, SDWORD *out) {
  if (p[left].kind == NODE_COLUMN && p.ProbeKeyword("IS")) {
    bool negated = p.ProbeKeyword("NOT");
    if (Status rc = GetKeyword(p.st, p.cursor, "NULL", p.buffer())) return rc;
    SDWORD null;
    if (Status rc = p.Node(NODE_NULL, &null)) return rc;
    return Comparison(p, negated ? OP_NOTEQUAL : OP_EQUAL, left, null, out);
  }
  SqlCursor start = p.cursor;
  SWORD elementClass;
  if (Status rc = GetToken(p.st, p.cursor, p.buffer(), &elementClass)) return rc;
  const char *word = p.buffer();
  if (elementClass == ELEMENT_SYMBOL) {
    static const struct {
      const char *symbol;
      SWORD op;
    } kOperators[] = {{"=", OP_EQUAL},  {"<>", OP_NOTEQUAL},   {"<", OP_LESS},
                      {"<=", OP_LESSEQ}, {">", OP_GREATER}, {">=", OP_GREATEREQ}};
    for (const auto &o : kOperators)
      if (strcmp(word, o.symbol) == 0) {
        SDWORD right;
        if (Status rc = Expression(p, &right)) return rc;
        return Comparison(p, o.op, left, right, out);
      }
    SetMessageArgument(p.st, "=, <>, <, <=, >, or >=");
    return kSqlExpected;
  }
  if (elementClass != ELEMENT_KEYWORD) {
    p.cursor = start;
    return GetKeyword(p.st, p.cursor, nullptr, p.buffer());
  }
  bool negated = Same(word, "NOT");
  if (negated && !p.ProbeKeyword("LIKE"))
    if (Status rc = GetKeyword(p.st, p.cursor, "IN", p.buffer())) return rc;
  if (Same(p.buffer(), "IN")) {
    if (Status rc = GetSymbol(p.st, p.cursor, "(", p.buffer())) return rc;
    SDWORD list;
    if (Status rc = ValueList(p, &list, true)) return rc;
    if (Status rc = GetSymbol(p.st, p.cursor, ")", p.buffer())) return rc;
    return Comparison(p, negated ? OP_NOTIN : OP_IN, left, list, out);
  }
  if (Same(p.buffer(), "LIKE")) {
    SDWORD pattern;
    SqlCursor at = p.cursor;
    if (Status rc = GetToken(p.st, p.cursor, p.buffer(), &elementClass)) return rc;
    if (elementClass == ELEMENT_STRING) {
      SDWORD offset;
      if (Status rc = p.String(p.buffer(), &offset)) return rc;
      if (Status rc = p.Node(NODE_STRING, &pattern)) return rc;
      p[pattern].node.string.text = offset;
    } else if (elementClass == ELEMENT_SYMBOL && strcmp(p.buffer(), "?") == 0) {
      if (p.qualifying) p.ClearSimple();
      if (Status rc = Parameter(p, &pattern)) return rc;
    } else if (elementClass == ELEMENT_KEYWORD && Same(p.buffer(), "USER")) {
      if (p.qualifying) p.ClearSimple();
      if (Status rc = p.Node(NODE_USER, &pattern)) return rc;
    } else {
      p.cursor = at;
      return GetString(p.st, p.cursor, &p.tree, &pattern, p.buffer());
    }
    return Comparison(p, negated ? OP_NOTLIKE : OP_LIKE, left, pattern, out);
  }
  SetMessageArgument(p.st, "IN, NOT IN, LIKE, or NOT LIKE");
  return kSqlExpected;
}

Status Predicate(Parser &p, SDWORD *out) {
  SqlCursor start = p.cursor;
  if (p.ProbeSymbol("(")) {
    Status rc = Condition(p, out);
    if (rc == 0) rc = GetSymbol(p.st, p.cursor, ")", p.buffer());
    if (rc == 0 || IsFatal(rc)) return rc;
    p.cursor = start;
  }
  SDWORD left;
  if (Status rc = Expression(p, &left)) return rc;
  return ComparisonTail(p, left, out);
}

Status Factor(Parser &p, SDWORD *out) {
  bool negated = p.ProbeKeyword("NOT");
  SDWORD operand;
  if (Status rc = Predicate(p, &operand)) return rc;
  if (!negated) {
    *out = operand;
    return 0;
  }
  if (Status rc = p.Node(NODE_BOOLEAN, out)) return rc;
  p[*out].node.boolean = {OP_NOT, operand, kNoNode};
  return 0;
}

// A right-nested chain: the operands are read in a loop, then linked from
// the last one back.
template <typename Operand>
Status RightChain(Parser &p, SDWORD *out, const char *keyword, SWORD op, Operand operand) {
  std::vector<SDWORD> terms;
  do {
    SDWORD term;
    if (Status rc = operand(p, &term)) return rc;
    terms.push_back(term);
  } while (p.ProbeKeyword(keyword));
  *out = terms.back();
  for (size_t i = terms.size() - 1; i-- > 0;) {
    SDWORD node;
    if (Status rc = p.Node(NODE_BOOLEAN, &node)) return rc;
    p[node].node.boolean = {op, terms[i], *out};
    *out = node;
  }
  return 0;
}

Status AndTerm(Parser &p, SDWORD *out) { return RightChain(p, out, "AND", OP_AND, Factor); }

Status Condition(Parser &p, SDWORD *out) {
  Nesting nesting(p);
  if (nesting.TooDeep()) return kSqlTooComplex;
  return RightChain(p, out, "OR", OP_OR, AndTerm);
}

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
