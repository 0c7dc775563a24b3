// Arithmetic and comparison of evaluated operands by type: exact decimals
// through the digit routines, doubles, and dates and times by day and
// second counts (see sqleval.h).
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "odbcconv.h"
#include "odbcmsg.h"
#include "sqlbcd.h"
#include "sqleval.h"

namespace {

bool IsNumber(SWORD type) { return type == SQL_INTEGER || type == SQL_DOUBLE; }

bool IsEvaluationType(SWORD type) {
  return type == SQL_CHAR || type == SQL_NUMERIC || IsNumber(type) || type == SQL_DATE || type == SQL_TIME ||
         type == SQL_TIMESTAMP || type == SQL_BINARY;
}

// A whole number as decimal text; the whole value, not cut to 32 bits.
struct DecimalOf {
  ParseNode node{};
  char text[400];
  explicit DecimalOf(double value) {
    double whole = trunc(value);
    if (whole == 0) {
      text[0] = '\0';
    } else if (fabs(whole) < 9e15) {  // exact as a 64-bit integer: its digits, as "%.0f" writes them
      char digits[24];
      int n = 0;
      for (uint64_t v = uint64_t(fabs(whole)); v; v /= 10) digits[n++] = char('0' + v % 10);
      char *p = text;
      if (whole < 0) *p++ = '-';
      while (n > 0) *p++ = digits[--n];
      *p = '\0';
    } else {
      snprintf(text, sizeof text, "%.0f", whole);
    }
    node.valueType = SQL_NUMERIC;
    node.value.text = text;
  }
};

unsigned short TextToDouble(const ParseNode &n, double *out) {
  return CharToDouble(n.value.text, SDWORD(strlen(n.value.text)), false, -1.7e308, 1.7e308, out);
}

unsigned short DoubleArithmetic(ParseNode *result, double l, int op, double r) {
  double v;
  switch (op) {
    case OP_NEGATE: v = -l; break;
    case OP_PLUS: v = l + r; break;
    case OP_MINUS: v = l - r; break;
    case OP_TIMES: v = l * r; break;
    case OP_DIVIDEDBY:
      if (r == 0) return kSqlDivisionByZero;
      v = l / r;
      break;
    default: return kSqlInternal;
  }
  // A decimal result (a decimal with a double) keeps the decimal form.
  if (result->valueType == SQL_NUMERIC) {
    char text[400];
    DoubleToChar(v, text, sizeof text - 1);
    text[sizeof text - 1] = '\0';
    BCDCanonical(text);
    strcpy(result->value.text, text);
    return kOdbcOk;
  }
  result->value.number = v;
  return kOdbcOk;
}

unsigned short DateTimeAlgebra(ParseNode *result, ParseNode *left, int op, ParseNode *right) {
  SWORD lt = left->valueType, rt = right ? right->valueType : lt;
  int32_t count = 0;
  auto countOf = [&](const ParseNode &n, bool negate) -> unsigned short {
    if (unsigned short rc = ToInteger(n, &count)) return rc;
    if (negate) {
      if (count == INT32_MIN) return kOdbcOutOfRange;
      count = -count;
    }
    return kOdbcOk;
  };
  bool countOperand = rt == SQL_NUMERIC || IsNumber(rt);
  if ((lt == SQL_NUMERIC || IsNumber(lt)) && right && op == OP_PLUS) {
    if (unsigned short rc = countOf(*left, false)) return rc;
    if (rt == SQL_DATE) {
      result->value.date = right->value.date;
      return DateAdd(&result->value.date, count);
    }
    if (rt == SQL_TIME) {
      result->value.time = right->value.time;
      TimeAdd(&result->value.time, count);
      return kOdbcOk;
    }
    result->value.timestamp = right->value.timestamp;
    return TimestampAdd(&result->value.timestamp, count);
  }
  if (!right || lt == SQL_CHAR || lt == SQL_BINARY) return kSqlInternal;
  if ((lt == SQL_TIME || lt == SQL_TIMESTAMP) && rt == SQL_TIMESTAMP && op == OP_PLUS) return kOdbcNotSupported;
  if (countOperand && (op == OP_PLUS || op == OP_MINUS)) {
    if (unsigned short rc = countOf(*right, op == OP_MINUS)) return rc;
    if (lt == SQL_DATE) {
      result->value.date = left->value.date;
      return DateAdd(&result->value.date, count);
    }
    if (lt == SQL_TIME) {
      result->value.time = left->value.time;
      TimeAdd(&result->value.time, count);
      return kOdbcOk;
    }
    result->value.timestamp = left->value.timestamp;
    return TimestampAdd(&result->value.timestamp, count);
  }
  if (op != OP_MINUS) return kSqlInternal;
  if (lt == SQL_DATE && rt == SQL_DATE) {
    result->value.number = DateDifference(left->value.date, right->value.date);
  } else if (lt == SQL_TIME && rt == SQL_TIME) {
    result->value.number = TimeDifference(left->value.time, right->value.time);
  } else if ((lt == SQL_DATE || lt == SQL_TIMESTAMP) && (rt == SQL_DATE || rt == SQL_TIMESTAMP)) {
    TIMESTAMP_STRUCT a = lt == SQL_DATE ? ConvertDateToTimestamp(left->value.date) : left->value.timestamp;
    TIMESTAMP_STRUCT b = rt == SQL_DATE ? ConvertDateToTimestamp(right->value.date) : right->value.timestamp;
    result->value.number = TimestampDifference(a, b);
  } else {
    return kSqlInternal;
  }
  return kOdbcOk;
}

}  // namespace

unsigned short ToInteger(const ParseNode &node, int32_t *count) {
  double v = 0;
  if (node.valueType == SQL_NUMERIC) {
    if (TextToDouble(node, &v)) v = 0;
  } else if (IsNumber(node.valueType)) {
    v = node.value.number;
  }
  v = trunc(v);
  if (v < -2147483648.0 || v > 2147483647.0) return kOdbcOutOfRange;
  *count = int32_t(v);
  return kOdbcOk;
}

unsigned short NumericAlgebra(ParseNode *result, ParseNode *left, int op, ParseNode *right, char *work1,
                              char *work2, char *work3) {
  SWORD lt = left->valueType, rt = right ? right->valueType : lt;
  if (!IsEvaluationType(lt) || !IsEvaluationType(rt)) return kOdbcNotSupported;
  if (lt == SQL_NUMERIC && rt == SQL_NUMERIC) return BCDAlgebra(result, left, op, right, work1, work2, work3);
  if (lt == SQL_NUMERIC && rt == SQL_INTEGER) {
    DecimalOf r(right->value.number);
    return BCDAlgebra(result, left, op, &r.node, work1, work2, work3);
  }
  if (lt == SQL_INTEGER && rt == SQL_NUMERIC) {
    DecimalOf l(left->value.number);
    return BCDAlgebra(result, &l.node, op, right, work1, work2, work3);
  }
  if ((lt == SQL_NUMERIC || IsNumber(lt)) && (rt == SQL_NUMERIC || IsNumber(rt))) {
    double l, r = 0;
    if (lt == SQL_NUMERIC) {
      if (unsigned short rc = TextToDouble(*left, &l)) return rc;
    } else {
      l = left->value.number;
    }
    if (right) {
      if (rt == SQL_NUMERIC) {
        if (unsigned short rc = TextToDouble(*right, &r)) return rc;
      } else {
        r = right->value.number;
      }
    }
    return DoubleArithmetic(result, l, op, r);
  }
  return DateTimeAlgebra(result, left, op, right);
}

unsigned short NumericCompare(ParseNode *result, ParseNode *left, int op, ParseNode *right) {
  if (op < OP_EQUAL || op > OP_GREATER) return kSqlInternal;
  SWORD lt = left->valueType, rt = right->valueType;
  ParseNode truth{};
  truth.valueType = SQL_INTEGER;
  unsigned short rc;
  if (lt == SQL_NUMERIC) {
    if (rt == SQL_NUMERIC) {
      rc = BCDCompare(&truth, left, op, right);
    } else if (IsNumber(rt)) {
      static const int kMirror[] = {0, OP_EQUAL, OP_NOTEQUAL, OP_GREATEREQ, OP_GREATER, OP_LESSEQ, OP_LESS};
      return NumericCompare(result, right, kMirror[op], left);
    } else {
      return kSqlInternal;
    }
  } else if (IsNumber(lt)) {
    if (rt == SQL_NUMERIC && lt == SQL_INTEGER) {
      DecimalOf l(left->value.number);
      rc = BCDCompare(&truth, &l.node, op, right);
    } else if (rt == SQL_NUMERIC || IsNumber(rt)) {
      double l = left->value.number, r = right->value.number;
      if (rt == SQL_NUMERIC)
        if ((rc = TextToDouble(*right, &r)) != 0) return rc;
      bool t = op == OP_EQUAL ? l == r : op == OP_NOTEQUAL ? l != r : op == OP_LESSEQ ? l <= r
               : op == OP_LESS ? l < r : op == OP_GREATEREQ ? l >= r : l > r;
      truth.value.number = t ? 1.0 : 0.0;
      rc = kOdbcOk;
    } else {
      return kSqlInternal;
    }
  } else if (IsEvaluationType(lt)) {
    return kSqlInternal;
  } else {
    return kOdbcNotSupported;
  }
  if (rc) return rc;
  result->value.number = truth.value.number;
  return kOdbcOk;
}
