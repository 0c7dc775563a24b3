// The operators' type rules (see sqltypecheck.h).
#include "sqltypecheck.h"

#include <string.h>

#include "odbcconv.h"
#include "odbcmsg.h"

namespace {

using Status = unsigned short;

const char *const kOperatorTexts[] = {"<assignment>", "=",  "<>", "<=", "<", ">=", ">", "IN", "NOT IN", "LIKE",
                                      "NOT LIKE",     "-",  "+",  "-",  "*", "/",  "NOT", "AND", "OR"};

bool ArithmeticOnly(SWORD op) {
  return op == OP_LIKE || op == OP_NOTLIKE || op == OP_NEGATE || op == OP_TIMES || op == OP_DIVIDEDBY ||
         op == OP_NOT || op == OP_AND || op == OP_OR;
}
bool IsComparison(SWORD op) { return op >= OP_EQUAL && op <= OP_GREATER; }
bool KeepsLeft(SWORD op) { return op == OP_ASSIGN || IsComparison(op) || op == OP_IN || op == OP_NOTIN; }

SqlType TypeOf(const ParseNode &n) { return {n.valueType, n.sqlType, n.precision, n.scale}; }
void SetType(ParseNode &n, const SqlType &t) {
  n.valueType = t.valueType;
  n.sqlType = t.sqlType;
  n.precision = t.precision;
  n.scale = t.scale;
}

constexpr SqlType kInteger{SQL_INTEGER, SQL_INTEGER, 10, 0};
constexpr SqlType kDouble{SQL_DOUBLE, SQL_DOUBLE, 15, -1};

// The rank of an SQL type within its family (higher is wider), or -1.
int Rank(const SWORD *order, int count, SWORD type) {
  for (int i = 0; i < count; i++)
    if (order[i] == type) return count - i;
  return -1;
}

const SWORD kChars[] = {SQL_LONGVARCHAR, SQL_VARCHAR, SQL_CHAR};
const SWORD kBinaries[] = {SQL_LONGVARBINARY, SQL_VARBINARY, SQL_BINARY};
const SWORD kApproximates[] = {SQL_DOUBLE, SQL_FLOAT, SQL_REAL};
const SWORD kExacts[] = {SQL_DECIMAL, SQL_NUMERIC, SQL_BIGINT, SQL_INTEGER, SQL_SMALLINT, SQL_TINYINT, SQL_BIT};

bool Known(SWORD t) {
  return Rank(kChars, 3, t) > 0 || Rank(kBinaries, 3, t) > 0 || Rank(kApproximates, 3, t) > 0 ||
         Rank(kExacts, 7, t) > 0 || t == SQL_DATE || t == SQL_TIME || t == SQL_TIMESTAMP;
}

class Checker {
 public:
  Checker(StatementRecord &st, ParseNode *tree, SWORD op) : st_(st), tree_(tree), op_(op) {}

  Status Invalid() {
    ErrorOpCode(st_, op_);
    return kSqlInvalidOperand;
  }

  // The text of a string literal as a timestamp literal; false when the
  // operand is no literal or its text does not read.
  bool ToTimestamp(SDWORD node) {
    ParseNode &n = tree_[node];
    if (n.kind != NODE_STRING) return false;
    TIMESTAMP_STRUCT stamp;
    if (CharToTimestamp(TreeString(tree_, n.node.string.text), SQL_NTS, &stamp) != 0) return false;
    n.kind = NODE_TIMESTAMP;
    n.node.timestamp = stamp;
    SetType(n, {SQL_TIMESTAMP, SQL_TIMESTAMP, 23, 3});
    return true;
  }

  Status Both(const SqlType &l, const SqlType &r, SqlType *out) {
    SWORD lt = l.sqlType, rt = r.sqlType;
    if (l.valueType == SQL_TIMESTAMP && r.valueType == SQL_TIMESTAMP && (op_ == OP_PLUS || ArithmeticOnly(op_)))
      return Invalid();
    SWORD vt = (l.valueType == SQL_DOUBLE || r.valueType == SQL_DOUBLE)    ? SWORD(SQL_DOUBLE)
               : (l.valueType == SQL_NUMERIC || r.valueType == SQL_NUMERIC) ? SWORD(SQL_NUMERIC)
                                                                           : l.valueType;
    auto wider = [&](const SWORD *order, int count) -> bool {
      int a = Rank(order, count, lt), b = Rank(order, count, rt);
      if (a < 0 || b < 0) return false;
      *out = {vt, a > b ? lt : rt, a > b ? l.precision : r.precision, -1};
      return true;
    };
    if (wider(kChars, 3)) {
      if (lt == SQL_LONGVARCHAR && rt != SQL_LONGVARCHAR)
        out->precision = l.precision > r.precision ? l.precision : r.precision;
      return 0;
    }
    if (wider(kBinaries, 3)) return 0;
    bool lApprox = Rank(kApproximates, 3, lt) > 0, rApprox = Rank(kApproximates, 3, rt) > 0;
    bool lExact = Rank(kExacts, 7, lt) > 0, rExact = Rank(kExacts, 7, rt) > 0;
    if ((lApprox && (rApprox || rExact)) || (rApprox && lExact)) {
      int a = lApprox ? Rank(kApproximates, 3, lt) : 0, b = rApprox ? Rank(kApproximates, 3, rt) : 0;
      *out = {vt, a > b ? lt : rt, a > b ? l.precision : r.precision, -1};
      return 0;
    }
    if (lExact && rExact) {
      SWORD type = Rank(kExacts, 7, lt) > Rank(kExacts, 7, rt) ? lt : rt;
      auto fixed = [type]() -> SDWORD {
        switch (type) {
          case SQL_INTEGER: return 10;
          case SQL_SMALLINT: return 5;
          case SQL_TINYINT: return 3;
          case SQL_BIT: return 1;
          default: return 0;
        }
      };
      SWORD ls = l.scale < 0 ? 0 : l.scale, rs = r.scale < 0 ? 0 : r.scale;
      if (KeepsLeft(op_) || op_ == OP_NEGATE) {
        *out = {vt, type, l.precision, l.scale};
      } else if (op_ == OP_PLUS || op_ == OP_MINUS) {
        SWORD scale = ls > rs ? ls : rs;
        SDWORD li = l.precision - ls, ri = r.precision - rs;
        *out = {vt, type, fixed() ? fixed() : scale + 1 + (li > ri ? li : ri), scale};
      } else if (op_ == OP_TIMES || op_ == OP_DIVIDEDBY) {
        *out = {vt, type, fixed() ? fixed() : l.precision + r.precision, SWORD(ls + rs)};
      } else {
        return Invalid();
      }
      return 0;
    }
    if (lt == SQL_DATE && rt == SQL_DATE) {
      if (KeepsLeft(op_)) *out = {vt, lt, l.precision, l.scale};
      else if (op_ == OP_MINUS) *out = kInteger;
      else return Invalid();
      return 0;
    }
    if ((lt == SQL_TIME && rt == SQL_TIME) || (lt == SQL_TIMESTAMP && rt == SQL_TIMESTAMP)) {
      if (op_ == OP_MINUS) *out = kDouble;
      else *out = {vt, rt, r.precision, SWORD(lt == SQL_TIME ? -1 : 3)};
      return 0;
    }
    return Known(lt) && Known(rt) ? kSqlInternal : kOdbcNotSupported;
  }

  Status Run(SDWORD left, SDWORD right, SqlType *out) {
    if (left < 0) return kSqlInternal;
    if (right < 0) {
      if (op_ != OP_NEGATE) return kSqlInternal;
      if (tree_[left].valueType == 0) return kSqlParameterType;
      *out = TypeOf(tree_[left]);
      return 0;
    }
    SqlType l = TypeOf(tree_[left]), r = TypeOf(tree_[right]);
    if (l.valueType == 0) {
      if (r.valueType == 0) return kSqlParameterType;
      bool stamp = r.valueType == SQL_TIMESTAMP;
      if (stamp && ArithmeticOnly(op_)) return Invalid();
      SetType(tree_[left], stamp && op_ == OP_PLUS ? kInteger : r);
      *out = stamp && op_ == OP_PLUS ? r : stamp && op_ == OP_MINUS ? kInteger : TypeOf(tree_[left]);
      return 0;
    }
    if (r.valueType == 0) {
      bool stamp = l.valueType == SQL_TIMESTAMP;
      if (stamp && ArithmeticOnly(op_)) return Invalid();
      SetType(tree_[right], stamp && op_ == OP_PLUS ? kInteger : l);
      *out = stamp && op_ == OP_PLUS ? SqlType{SQL_DATE, SQL_DATE, 10, 0}
             : stamp && op_ == OP_MINUS ? kInteger : TypeOf(tree_[right]);
      return 0;
    }
    auto numeric = [](SWORD vt) { return vt == SQL_NUMERIC || vt == SQL_INTEGER || vt == SQL_DOUBLE; };
    if (l.valueType == r.valueType || (numeric(l.valueType) && numeric(r.valueType))) return Both(l, r, out);
    bool lStamp = l.valueType == SQL_TIMESTAMP, rStamp = r.valueType == SQL_TIMESTAMP;
    SWORD other = lStamp ? r.valueType : l.valueType;
    if ((lStamp || rStamp) && (numeric(other) || other == SQL_CHAR)) {
      bool wasChar = other == SQL_CHAR;
      // A text meets a timestamp only as a literal that reads as one.
      if (wasChar && !ToTimestamp(lStamp ? right : left)) return Invalid();
      if (op_ == OP_ASSIGN || op_ == OP_IN || op_ == OP_NOTIN || ArithmeticOnly(op_)) return Invalid();
      const SqlType &stamp = lStamp ? l : r;
      if (IsComparison(op_)) *out = {stamp.valueType, stamp.sqlType, stamp.precision, 3};
      else if (op_ == OP_PLUS) {
        if (wasChar) return Invalid();
        *out = stamp;
      } else if (lStamp) {
        *out = stamp;
      } else {
        if (!wasChar) return Invalid();
        *out = {SQL_CHAR, stamp.sqlType, stamp.precision, stamp.scale};
      }
      return 0;
    }
    return Invalid();
  }

 private:
  StatementRecord &st_;
  ParseNode *tree_;
  SWORD op_;
};

}  // namespace

void ErrorOpCode(StatementRecord &statement, SWORD op) {
  SetMessageArgument(statement, op >= 0 && op <= OP_OR ? kOperatorTexts[op] : "");
}

unsigned short TypeCheck(StatementRecord &statement, ParseNode *tree, SDWORD left, SDWORD right, SWORD op,
                         SqlType *result) {
  SqlType ignored;
  return Checker(statement, tree, op).Run(left, right, result ? result : &ignored);
}
