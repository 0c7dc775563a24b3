// The grammar's expressions and conditions (see sqlparse.h): literals,
// aggregates, columns, the left-nested arithmetic and right-nested AND/OR
// chains (read in loops), predicates and comparisons.
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "isamtable.h"
#include "odbcconv.h"
#include "sqlbcd.h"
#include "sqlparsestate.h"

namespace sqlgrammar {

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

// Called with the cursor just past the "?". A marker read again after a
// backtrack is the node of its first reading, so that the chain holds each
// marker once, in text order.
Status Parameter(Parser &p, SDWORD *out) {
  if (auto known = p.markers.find(p.cursor.text); known != p.markers.end()) {
    *out = known->second;
    return 0;
  }
  if (Status rc = p.Node(NODE_PARAMETER, out)) return rc;
  p.markers.emplace(p.cursor.text, *out);
  auto &param = p[*out].node.parameter;
  param.next = kNoNode;
  param.buffer = kNoNode;
  param.dataAtExecution = 0;
  param.number = 1;
  // Appended to the root's chain, numbered in text order.
  if (p.lastParameter < 0) {
    p[0].node.root.firstParameter = *out;
  } else {
    param.number = SWORD(p[p.lastParameter].node.parameter.number + 1);
    p[p.lastParameter].node.parameter.next = *out;
  }
  p.lastParameter = *out;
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

Status Algebraic(Parser &p, SWORD op, SDWORD left, SDWORD right, SDWORD *out) {
  if (Status rc = p.Node(NODE_ALGEBRAIC, out)) return rc;
  auto &a = p[*out].node.algebraic;
  a = {};
  a.op = op;
  a.left = left;
  a.right = right;
  a.result = a.work[0] = a.work[1] = a.work[2] = kNoNode;
  return 0;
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
  return Algebraic(p, OP_NEGATE, operand, kNoNode, out);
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
    if (Status rc = Algebraic(p, op, *out, right, out)) return rc;
  }
}

Status Term(Parser &p, SDWORD *out) { return LeftChain(p, out, "*", OP_TIMES, "/", OP_DIVIDEDBY, FactorValue); }

Status ReadSum(Parser &p, SDWORD *out) {
  Nesting nesting(p);
  if (nesting.TooDeep()) return kSqlTooComplex;
  return LeftChain(p, out, "+", OP_PLUS, "-", OP_MINUS, Term);
}

// An expression is read once per place in the text (see ReadExpression);
// reading it again gives the same nodes, cursor, simple-query flag and
// message argument, so a remembered reading stands in for it (the element
// buffer is not restored: every caller scans anew after an expression).
// Fatal errors end the statement and are not kept.
Status Expression(Parser &p, SDWORD *out) {
  const SqlCursor start = p.cursor;
  auto found = p.expressions.find(start.text);
  if (found != p.expressions.end()) {
    const ReadExpression &r = found->second;
    if (r.previousWord == start.previousWord && r.previousLength == start.previousLength &&
        r.simpleQuery == p.st.simpleQuery && r.qualifying == p.qualifying && r.queryTable == p.queryTable &&
        p.depth + r.nesting <= kMaxSqlNesting) {
      if (p.depth + r.nesting > p.peak) p.peak = p.depth + r.nesting;
      if (r.argument) {
        SetMessageArgument(p.st, r.argument->c_str());
        p.keptArgument = r.argument;
        p.keptArgumentSets = p.st.messageArgumentSets;
      }
      p.cursor = r.end;
      if (r.rc == 0) *out = r.node;
      return r.rc;
    }
  }
  const int outerPeak = p.peak;
  const unsigned sets = p.st.messageArgumentSets;
  const SDWORD simpleQuery = p.st.simpleQuery;
  p.peak = p.depth;
  Status rc = ReadSum(p, out);
  ReadExpression r{start.previousWord, start.previousLength, simpleQuery, p.qualifying, p.queryTable,
                   p.peak - p.depth, rc, rc == 0 ? *out : kNoNode, p.cursor, nullptr};
  if (outerPeak > p.peak) p.peak = outerPeak;
  if (IsFatal(rc)) return rc;
  if (p.st.messageArgumentSets != sets) {
    // Nested readings that failed at the same element share its text.
    if (!p.keptArgument || p.keptArgumentSets != p.st.messageArgumentSets) {
      p.keptArgument = std::make_shared<const std::string>(p.st.messageArgument);
      p.keptArgumentSets = p.st.messageArgumentSets;
    }
    r.argument = p.keptArgument;
  }
  p.expressions.insert_or_assign(start.text, std::move(r));
  return rc;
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

namespace {

// Whether node is a column of the query table that holds texts (not a
// selection's names).
bool TextColumn(Parser &p, SDWORD node) {
  if (p[node].kind != NODE_COLUMN || !p.queryTable) return false;
  uint32_t fieldId;
  int column = -1;
  const char *name = TreeString(p.tree, p[node].node.column.name);
  if (!name || ISAMFindColumnIdByName(p.queryTable, name, &fieldId, &column) || column < 0) return false;
  const IsamColumn &c = p.queryTable->columns[size_t(column)];
  return c.selectionNames.empty() &&
         (c.sqlType == SQL_CHAR || c.sqlType == SQL_VARCHAR || c.sqlType == SQL_LONGVARCHAR);
}

}  // namespace

Status Comparison(Parser &p, SWORD op, SDWORD left, SDWORD right, SDWORD *out) {
  // The server compares texts byte for byte or by the locale's collation,
  // the engine blank-padded: a WHERE that compares a text column stays
  // with the engine, which decides it the one way wherever it stands.
  if (p.qualifying && op != OP_LIKE && op != OP_NOTLIKE && p[right].kind != NODE_NULL &&
      (TextColumn(p, left) || TextColumn(p, right)))
    p.ClearSimple();
  if (Status rc = p.Node(NODE_COMPARISON, out)) return rc;
  auto &c = p[*out].node.comparison;
  c = {};
  c.op = op;
  c.left = left;
  c.right = right;
  c.nextRestriction = kNoNode;
  c.condition = kNoNode;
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

}  // namespace sqlgrammar
