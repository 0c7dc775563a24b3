// Expression evaluation for the current row (see sqleval.h).
#include "sqleval.h"

#include <math.h>
#include <string.h>

#include <iterator>
#include <vector>

#include "isamdata.h"
#include "isamfetch.h"
#include "isaminfo.h"
#include "odbcconv.h"
#include "odbcmsg.h"
#include "sqlbcd.h"
#include "sqlexec.h"
#include "sqljoinplan.h"
#include "sqlselection.h"

namespace {

using Status = unsigned short;

class Evaluator {
 public:
  Evaluator(StatementRecord &st, ParseNode *tree) : st_(st), t_(tree) {}
  Status Evaluate(SDWORD node);

 private:
  ParseNode &N(SDWORD i) { return t_[i]; }
  char *S(SDWORD offset) { return TreeString(t_, offset); }
  void SetTruth(ParseNode &n, int truth) {  // 1, 0 or -1 for NULL
    n.isNull = truth < 0;
    n.value.number = truth > 0 ? 1.0 : 0.0;
  }
  Status Boolean(SDWORD node);
  Status AndChain(SDWORD node);
  Status OrChain(SDWORD node);
  Status Algebraic(SDWORD node);
  Status Comparison(SDWORD node);
  Status Column(SDWORD node);
  Status CompareValues(ParseNode &l, ParseNode &r, int *order);

  StatementRecord &st_;
  ParseNode *t_;
};

bool IsNumericType(SWORD t) { return t == SQL_NUMERIC || t == SQL_INTEGER || t == SQL_DOUBLE; }

// LIKE with % and _, byte by byte: case counts. Iterative with one
// backtrack point, so no pattern recurses.
bool Like(const char *text, const char *pattern) {
  const char *starText = nullptr, *starPattern = nullptr;
  while (*text) {
    if (*pattern == '%') {
      starPattern = ++pattern;
      starText = text;
    } else if (*pattern == '_' || (*pattern && *pattern == *text)) {
      pattern++;
      text++;
    } else if (starPattern) {
      pattern = starPattern;
      text = ++starText;
    } else {
      return false;
    }
  }
  while (*pattern == '%') pattern++;
  return *pattern == '\0';
}

// Character values compare blank-padded: the shorter counts as extended
// with blanks, so a fixed-width value read back from a result file equals
// the text it was stored from.
int PaddedTextOrder(const char *a, const char *b) {
  const unsigned char *x = reinterpret_cast<const unsigned char *>(a), *y = reinterpret_cast<const unsigned char *>(b);
  while (*x && *x == *y) x++, y++;
  if (*x && *y) return *x < *y ? -1 : 1;
  int longer = *x ? 1 : -1;
  const unsigned char *rest = *x ? x : y;
  while (*rest == ' ') rest++;
  return *rest ? (*rest > ' ' ? longer : -longer) : 0;
}

// Whether text is already as BCDNormalize writes it: no sign, no leading
// zero, at most precision - scale integer digits and exactly scale
// fraction digits. Most decimals come so from the server.
bool IsNormalDecimal(const char *text, SDWORD precision, SWORD scale) {
  const char *p = text;
  if (*p == '0') return false;
  while (*p >= '0' && *p <= '9') p++;
  if (p - text > precision - scale) return false;
  if (scale <= 0) return *p == '\0' && p != text;
  if (*p++ != '.') return false;
  const char *fraction = p;
  while (*p >= '0' && *p <= '9') p++;
  return *p == '\0' && p - fraction == scale;
}

template <typename T>
int Order3(const T &a, const T &b) {
  return a < b ? -1 : b < a ? 1 : 0;
}

int DateOrder(const DATE_STRUCT &a, const DATE_STRUCT &b) {
  if (int c = Order3(a.year, b.year)) return c;
  if (int c = Order3(a.month, b.month)) return c;
  return Order3(a.day, b.day);
}

int TimeOrder(const TIME_STRUCT &a, const TIME_STRUCT &b) {
  if (int c = Order3(a.hour, b.hour)) return c;
  if (int c = Order3(a.minute, b.minute)) return c;
  return Order3(a.second, b.second);
}

int TimestampOrder(const TIMESTAMP_STRUCT &a, const TIMESTAMP_STRUCT &b) {
  if (int c = DateOrder({a.year, a.month, a.day}, {b.year, b.month, b.day})) return c;
  if (int c = TimeOrder({a.hour, a.minute, a.second}, {b.hour, b.minute, b.second})) return c;
  return Order3(a.fraction, b.fraction);
}

Status Evaluator::CompareValues(ParseNode &l, ParseNode &r, int *order) {
  SWORD lt = l.valueType, rt = r.valueType;
  // Two doubles, the common case of IN lists and filters, at once.
  if ((lt == SQL_INTEGER || lt == SQL_DOUBLE) && (rt == SQL_INTEGER || rt == SQL_DOUBLE)) {
    double a = l.value.number, b = r.value.number;
    *order = a < b ? -1 : a == b ? 0 : 1;
    return kOdbcOk;
  }
  if (IsNumericType(lt) && IsNumericType(rt)) {
    ParseNode truth{};
    truth.valueType = SQL_INTEGER;
    if (Status rc = NumericCompare(&truth, &l, OP_LESS, &r)) return rc;
    if (truth.value.number == 1.0) {
      *order = -1;
      return kOdbcOk;
    }
    if (Status rc = NumericCompare(&truth, &l, OP_EQUAL, &r)) return rc;
    *order = truth.value.number == 1.0 ? 0 : 1;
    return kOdbcOk;
  }
  // A text against a date or time value is read as one.
  if (lt == SQL_CHAR && rt != SQL_CHAR) {
    if (Status rc = CompareValues(r, l, order)) return rc;
    *order = -*order;
    return kOdbcOk;
  }
  if (rt == SQL_CHAR && (lt == SQL_DATE || lt == SQL_TIME || lt == SQL_TIMESTAMP)) {
    ParseNode converted{};
    converted.valueType = lt;
    SDWORD n = SDWORD(strlen(r.value.text));
    Status rc = lt == SQL_DATE   ? CharToDate(r.value.text, n, &converted.value.date)
                : lt == SQL_TIME ? CharToTime(r.value.text, n, &converted.value.time)
                                 : CharToTimestamp(r.value.text, n, &converted.value.timestamp);
    if (rc) return rc;
    return CompareValues(l, converted, order);
  }
  if (lt == SQL_CHAR && rt == SQL_CHAR && (l.fetchKind == kSelectionValue || r.fetchKind == kSelectionValue)) {
    *order = SelectionOrder(t_, l, r);
    return kOdbcOk;
  }
  if (lt == SQL_CHAR && rt == SQL_CHAR) {
    *order = PaddedTextOrder(l.value.text, r.value.text);
    return kOdbcOk;
  }
  if ((lt == SQL_DATE || lt == SQL_TIMESTAMP) && (rt == SQL_DATE || rt == SQL_TIMESTAMP)) {
    TIMESTAMP_STRUCT a = lt == SQL_DATE ? ConvertDateToTimestamp(l.value.date) : l.value.timestamp;
    TIMESTAMP_STRUCT b = rt == SQL_DATE ? ConvertDateToTimestamp(r.value.date) : r.value.timestamp;
    *order = TimestampOrder(a, b);
    return kOdbcOk;
  }
  if (lt == SQL_TIME && rt == SQL_TIME) {
    *order = TimeOrder(l.value.time, r.value.time);
    return kOdbcOk;
  }
  if (lt == SQL_BINARY && rt == SQL_BINARY) {
    uint32_t ln, rn;
    memcpy(&ln, l.value.text, 4);
    memcpy(&rn, r.value.text, 4);
    int c = memcmp(l.value.text + 4, r.value.text + 4, ln < rn ? ln : rn);
    *order = c < 0 ? -1 : c > 0 ? 1 : Order3(ln, rn);
    return kOdbcOk;
  }
  return kSqlInternal;
}

Status Evaluator::Comparison(SDWORD node) {
  auto &c = N(node).node.comparison;
  ParseNode &left = N(c.left);
  // The server decided the serial qualification and the restrictions it
  // took; what it refused is decided here.
  if (left.kind == NODE_COLUMN && left.node.column.column == kSerialQualColumnNumber) {
    SDWORD condition = c.condition;
    if (c.serialQual == kRestrictionApplied || condition < 0) {
      SetTruth(N(node), 1);
      return kOdbcOk;
    }
    if (Status rc = Evaluate(condition)) return rc;
    N(node).isNull = N(condition).isNull;
    N(node).value.number = IsTrue(N(condition)) ? 1.0 : 0.0;
    return kOdbcOk;
  }
  if (c.serialQual == kRestrictionApplied) {
    SetTruth(N(node), 1);
    return kOdbcOk;
  }
  if (Status rc = Evaluate(c.left)) return rc;
  SWORD op = c.op;
  ParseNode &right = N(c.right);
  if (right.kind == NODE_NULL && (op == OP_EQUAL || op == OP_NOTEQUAL)) {  // IS [NOT] NULL
    SetTruth(N(node), (N(c.left).isNull != 0) == (op == OP_EQUAL));
    return kOdbcOk;
  }
  if (op == OP_IN || op == OP_NOTIN) {
    int truth = 0;
    const ParseNode &l = N(c.left);
    const bool number = !l.isNull && (l.valueType == SQL_INTEGER || l.valueType == SQL_DOUBLE);
    for (SDWORD item = c.right; item >= 0 && truth != 1; item = N(item).node.values.next) {
      SDWORD value = N(item).node.values.value;
      // A number against a number literal, the common list, at once.
      const ParseNode &v = N(value);
      if (number && v.kind == NODE_NUMERIC && (v.valueType == SQL_INTEGER || v.valueType == SQL_DOUBLE)) {
        if (l.value.number == v.node.numeric.value) truth = 1;
        continue;
      }
      if (Status rc = Evaluate(value)) return rc;
      if (N(c.left).isNull || N(value).isNull) {
        truth = -1;
        continue;
      }
      int order;
      if (Status rc = CompareValues(N(c.left), N(value), &order)) return rc;
      if (order == 0) truth = 1;
    }
    SetTruth(N(node), op == OP_IN || truth < 0 ? truth : !truth);
    return kOdbcOk;
  }
  if (Status rc = Evaluate(c.right)) return rc;
  ParseNode &l = N(c.left), &r = N(c.right);
  if (l.isNull || r.isNull) {
    SetTruth(N(node), -1);
    return kOdbcOk;
  }
  if (op == OP_LIKE || op == OP_NOTLIKE) {
    if (l.valueType != SQL_CHAR || r.valueType != SQL_CHAR) return kSqlInternal;
    SetTruth(N(node), Like(l.value.text, r.value.text) == (op == OP_LIKE));
    return kOdbcOk;
  }
  int order;
  if (Status rc = CompareValues(l, r, &order)) return rc;
  bool truth;
  switch (op) {
    case OP_EQUAL: truth = order == 0; break;
    case OP_NOTEQUAL: truth = order != 0; break;
    case OP_LESSEQ: truth = order <= 0; break;
    case OP_LESS: truth = order < 0; break;
    case OP_GREATEREQ: truth = order >= 0; break;
    case OP_GREATER: truth = order > 0; break;
    default: return kSqlInternal;
  }
  SetTruth(N(node), truth);
  return kOdbcOk;
}

// a AND (b AND (c ...)): FALSE wins and stops the walk; NULL stays NULL
// unless a FALSE follows.
Status Evaluator::AndChain(SDWORD node) {
  int truth = 1;
  for (SDWORD q = node;;) {
    bool chain = N(q).kind == NODE_BOOLEAN && N(q).node.boolean.op == OP_AND;
    SDWORD operand = chain ? N(q).node.boolean.left : q;
    if (Status rc = Evaluate(operand)) return rc;
    if (!N(operand).isNull && !IsTrue(N(operand))) {
      truth = 0;
      break;
    }
    if (N(operand).isNull) truth = -1;
    if (!chain) break;
    q = N(q).node.boolean.right;
  }
  SetTruth(N(node), truth);
  return kOdbcOk;
}

// a OR (b OR (c ...)): every operand is evaluated; TRUE wins, then NULL.
Status Evaluator::OrChain(SDWORD node) {
  int truth = 0;
  for (SDWORD q = node;;) {
    bool chain = N(q).kind == NODE_BOOLEAN && N(q).node.boolean.op == OP_OR;
    SDWORD operand = chain ? N(q).node.boolean.left : q;
    if (Status rc = Evaluate(operand)) return rc;
    if (N(operand).isNull) {
      if (truth == 0) truth = -1;
    } else if (IsTrue(N(operand))) {
      truth = 1;
    }
    if (!chain) break;
    q = N(q).node.boolean.right;
  }
  SetTruth(N(node), truth);
  return kOdbcOk;
}

Status Evaluator::Boolean(SDWORD node) {
  auto &b = N(node).node.boolean;
  N(node).valueType = SQL_INTEGER;
  switch (b.op) {
    case OP_AND: return AndChain(node);
    case OP_OR: return OrChain(node);
    case OP_NOT: {
      if (Status rc = Evaluate(b.left)) return rc;
      ParseNode &operand = N(b.left);
      if (operand.isNull) {
        N(node).isNull = 1;
      } else {
        SetTruth(N(node), !IsTrue(operand));
      }
      return kOdbcOk;
    }
    default:
      return kSqlInternal;
  }
}

// Point value at the node's own buffer for the types that keep their value
// there; 9003 for a type outside the evaluation types.
Status PointAtBuffer(ParseNode *tree, ParseNode &n, SDWORD buffer) {
  switch (n.valueType) {
    case SQL_CHAR:
    case SQL_NUMERIC:
    case SQL_BINARY:
      n.value.text = TreeString(tree, buffer);
      return n.value.text ? kOdbcOk : kSqlInternal;
    case SQL_INTEGER:
    case SQL_DOUBLE:
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
      return kOdbcOk;
    default:
      return kOdbcNotSupported;
  }
}

// The +, -, * and / chains lean left: walk down the left operands, then
// apply the operators on the way back up.
Status Evaluator::Algebraic(SDWORD node) {
  auto &top = N(node).node.algebraic;
  if (st_.tempFile.IsOpen() && st_.distinctFile && top.distinctPosition > 0) {
    if (Status rc = PointAtBuffer(t_, N(node), top.result)) return rc;
    return RetrieveSortRecordValue(st_, t_, node, top.distinctPosition, top.distinctLength);
  }
  // The spine of a short chain stays on the stack: one allocation per row
  // would cost more than its arithmetic.
  SDWORD shortSpine[16];
  std::vector<SDWORD> longSpine;
  size_t depth = 0;
  for (SDWORD q = node; N(q).kind == NODE_ALGEBRAIC; q = N(q).node.algebraic.left, depth++) {
    if (depth == std::size(shortSpine)) longSpine.assign(shortSpine, shortSpine + depth);
    if (depth < std::size(shortSpine)) shortSpine[depth] = q;
    else longSpine.push_back(q);
  }
  const SDWORD *spine = longSpine.empty() ? shortSpine : longSpine.data();
  if (Status rc = Evaluate(N(spine[depth - 1]).node.algebraic.left)) return rc;
  for (size_t i = depth; i-- > 0;) {
    ParseNode &n = N(spine[i]);
    auto &a = n.node.algebraic;
    if (n.valueType == SQL_BINARY) return kSqlInternal;
    if (Status rc = PointAtBuffer(t_, n, a.result)) return rc;
    n.fetchKind = 0;
    n.fetchLength = -1;
    ParseNode &left = N(a.left);
    if (left.isNull) {
      n.isNull = 1;
      continue;
    }
    ParseNode *right = nullptr;
    if (a.right >= 0) {
      if (Status rc = Evaluate(a.right)) return rc;
      right = &N(a.right);
      if (right->isNull) {
        n.isNull = 1;
        continue;
      }
    }
    n.isNull = 0;
    Status rc = NumericAlgebra(&n, &N(a.left), a.op, right, S(a.work[0]), S(a.work[1]), S(a.work[2]));
    if (rc) return rc;
  }
  return kOdbcOk;
}

Status Evaluator::Column(SDWORD node) {
  ParseNode &n = N(node);
  auto &c = n.node.column;
  if (Status rc = PointAtBuffer(t_, n, c.buffer)) return rc;
  n.fetchKind = 0;
  n.fetchLength = -1;
  // Values of the result file: the DISTINCT file holds the select list,
  // the group file the grouped columns.
  if (st_.tempFile.IsOpen()) {
    if (st_.distinctFile && c.distinctPosition > 0)
      return RetrieveSortRecordValue(st_, t_, node, c.distinctPosition, c.distinctLength);
    if (!st_.distinctFile && c.inGroup && c.groupPosition > 0)
      return RetrieveSortRecordValue(st_, t_, node, c.groupPosition, c.groupLength);
  }
  if (!st_.join.nullTables.empty() && OnNullRow(st_, c.table)) {  // an outer join's NULL row
    n.isNull = 1;
    if (n.valueType == SQL_BINARY) memset(n.value.text, 0, 4);
    return kOdbcOk;
  }
  if (c.column == kSerialQualColumnNumber) {
    n.fetchKind = 2;
    n.isNull = 0;
    return kOdbcOk;
  }
  SWORD bufferType;
  void *buffer;
  SDWORD capacity;
  switch (n.valueType) {
    case SQL_CHAR: bufferType = SQL_C_CHAR; buffer = n.value.text; capacity = n.precision + 1; break;
    case SQL_NUMERIC: bufferType = SQL_C_CHAR; buffer = n.value.text; capacity = n.precision + 3; break;
    case SQL_INTEGER:
    case SQL_DOUBLE: bufferType = SQL_C_DOUBLE; buffer = &n.value.number; capacity = 8; break;
    case SQL_DATE: bufferType = SQL_C_DATE; buffer = &n.value.date; capacity = 6; break;
    case SQL_TIME: bufferType = SQL_C_TIME; buffer = &n.value.time; capacity = 6; break;
    case SQL_TIMESTAMP:
      memset(&n.value, 0, sizeof n.value);
      bufferType = SQL_C_TIMESTAMP;
      buffer = &n.value.timestamp;
      capacity = 16;
      break;
    default: bufferType = SQL_C_BINARY; buffer = n.value.text + 4; capacity = n.precision; break;
  }
  SDWORD length = 0;
  SWORD kind = 0;
  SDWORD fetchLength = -1;
  Status rc = ISAMGetData(c.table, c.column, 0, bufferType, buffer, capacity, &length, &kind, &fetchLength);
  N(node).fetchKind = kind;
  N(node).fetchLength = fetchLength;
  if (rc && rc != kIsamTruncated) {
    ISAMGetErrorMessage(c.table->connection, st_.isamMessage);
    return rc;
  }
  ParseNode &m = N(node);
  m.isNull = length == SQL_NULL_DATA;
  if (m.valueType == SQL_NUMERIC && !m.isNull && !IsNormalDecimal(m.value.text, m.precision, m.scale)) {
    char text[400];
    size_t n = strnlen(m.value.text, sizeof text - 1);  // not strncpy, which would pad all 400 bytes
    memcpy(text, m.value.text, n);
    text[n] = '\0';
    BCDNormalize(text, n, m.value.text, size_t(m.precision) + 3, m.precision, m.scale);
  } else if (m.valueType == SQL_BINARY) {
    uint32_t count = m.isNull ? 0 : uint32_t(length);
    memcpy(m.value.text, &count, 4);
  }
  return kOdbcOk;
}

Status Evaluator::Evaluate(SDWORD node) {
  if (node < 0) return kSqlInternal;
  ParseNode &n = N(node);
  switch (n.kind) {
    case NODE_BOOLEAN: return Boolean(node);
    case NODE_COMPARISON: N(node).valueType = SQL_INTEGER; return Comparison(node);
    case NODE_ALGEBRAIC: return Algebraic(node);
    case NODE_COLUMN: return Column(node);
    case NODE_AGGREGATE: {
      // Aggregates are computed by the grouping; here they are read back.
      auto &a = n.node.aggregate;
      if (n.valueType == SQL_BINARY) return kSqlInternal;
      if (Status rc = PointAtBuffer(t_, n, a.buffer)) return rc;
      if (!st_.tempFile.IsOpen()) return kSqlInternal;
      if (st_.distinctFile) return RetrieveSortRecordValue(st_, t_, node, a.distinctPosition, a.distinctLength);
      return RetrieveSortRecordValue(st_, t_, node, a.groupPosition, a.length);
    }
    case NODE_STRING:
      n.isNull = 0;
      n.value.text = S(n.node.string.text);
      return kOdbcOk;
    case NODE_NUMERIC:
      n.isNull = 0;
      if (n.valueType == SQL_NUMERIC) n.value.text = S(n.node.numeric.text);
      else if (n.valueType == SQL_INTEGER || n.valueType == SQL_DOUBLE) n.value.number = n.node.numeric.value;
      else return kSqlInternal;
      return kOdbcOk;
    case NODE_PARAMETER: return kOdbcOk;
    case NODE_USER:
      n.isNull = 0;
      n.value.text = const_cast<char *>(ISAMUser(st_.isam));
      return kOdbcOk;
    case NODE_NULL: n.isNull = 1; return kOdbcOk;
    case NODE_DATE: n.isNull = 0; n.value.date = n.node.date; return kOdbcOk;
    case NODE_TIME: n.isNull = 0; n.value.time = n.node.time; return kOdbcOk;
    case NODE_TIMESTAMP: n.isNull = 0; n.value.timestamp = n.node.timestamp; return kOdbcOk;
    default: return kSqlInternal;
  }
}

}  // namespace

bool IsTrue(const ParseNode &node) {
  if (node.isNull) return false;
  // trunc(x) != 0, without the rounding: tested for every row.
  return !(fabs(node.value.number) < 1.0);
}

unsigned short EvaluateExpression(StatementRecord &statement, ParseNode *tree, SDWORD node) {
  return Evaluator(statement, tree).Evaluate(node);
}

void Conjuncts(const ParseNode *tree, SDWORD q, std::vector<SDWORD> *out) {
  std::vector<SDWORD> pending;
  if (q >= 0) pending.push_back(q);
  while (!pending.empty()) {
    q = pending.back();
    pending.pop_back();
    const ParseNode &n = tree[q];
    if (n.kind == NODE_BOOLEAN && n.node.boolean.op == OP_AND) {
      pending.push_back(n.node.boolean.right);
      pending.push_back(n.node.boolean.left);
      continue;
    }
    out->push_back(q);
  }
}

bool ConditionNodes(const ParseNode *tree, SDWORD q, std::vector<SDWORD> *out) {
  std::vector<SDWORD> pending;
  if (q >= 0) pending.push_back(q);
  auto add = [&pending](SDWORD node) {
    if (node >= 0) pending.push_back(node);
  };
  while (!pending.empty()) {
    q = pending.back();
    pending.pop_back();
    out->push_back(q);
    const ParseNode &n = tree[q];
    switch (n.kind) {
      case NODE_BOOLEAN: add(n.node.boolean.left); add(n.node.boolean.right); break;
      case NODE_ALGEBRAIC: add(n.node.algebraic.left); add(n.node.algebraic.right); break;
      case NODE_COMPARISON:
        add(n.node.comparison.left);
        add(n.node.comparison.right);
        add(n.node.comparison.condition);
        break;
      case NODE_VALUES: add(n.node.values.value); add(n.node.values.next); break;
      case NODE_COLUMN: case NODE_STRING: case NODE_NUMERIC: case NODE_PARAMETER: case NODE_USER: case NODE_NULL:
      case NODE_DATE: case NODE_TIME: case NODE_TIMESTAMP:
        break;
      default: return false;
    }
  }
  return true;
}

bool OnGroupValues(const ParseNode *tree, SDWORD q) {
  std::vector<SDWORD> nodes;
  if (!ConditionNodes(tree, q, &nodes)) return false;
  for (SDWORD i : nodes) {
    const ParseNode &n = tree[i];
    if (n.kind == NODE_COMPARISON &&
        (n.node.comparison.op < OP_EQUAL || n.node.comparison.op > OP_NOTIN || n.node.comparison.condition >= 0))
      return false;
    if (n.kind == NODE_COLUMN &&
        (!n.node.column.inGroup || n.node.column.groupPosition <= 0 || n.valueType == SQL_TIMESTAMP ||
         n.valueType == SQL_BINARY || n.node.column.column == kSerialQualColumnNumber))
      return false;
  }
  return true;
}
