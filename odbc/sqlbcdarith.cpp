// Decimal digit arithmetic on texts: the four operations digit by digit,
// never through binary floating point (see sqlbcd.h).
#include <string.h>

#include "odbcmsg.h"
#include "sqlbcd.h"
#include "sqltree.h"

namespace {

struct Parts {
  const char *integer;
  size_t integerLength;
  const char *fraction;  // after the point; null without a point
  size_t fractionLength;
};

Parts Split(const char *text) {
  Parts p{text, 0, nullptr, 0};
  const char *point = strchr(text, '.');
  p.integerLength = point ? size_t(point - text) : strlen(text);
  if (point) {
    p.fraction = point + 1;
    p.fractionLength = strlen(point + 1);
  }
  return p;
}

char DigitAt(const Parts &p, size_t fromRight, bool integerPart, size_t fractionWidth) {
  if (integerPart)
    return fromRight < p.integerLength ? p.integer[p.integerLength - 1 - fromRight] : '0';
  size_t index = fractionWidth - 1 - fromRight;
  return index < p.fractionLength ? p.fraction[index] : '0';
}

// Lays a and b out right-aligned on integerWidth + fractionWidth digits
// (the point implied) and adds or subtracts them; digits get the result,
// most significant first, with one extra place in front for the carry.
void Combine(char *digits, const Parts &a, const Parts &b, size_t integerWidth, size_t fractionWidth,
             bool subtract) {
  size_t total = integerWidth + fractionWidth;
  int carry = 0;
  for (size_t k = 0; k < total; k++) {
    bool integerPart = k >= fractionWidth;
    size_t at = integerPart ? k - fractionWidth : k;
    int x = DigitAt(a, at, integerPart, fractionWidth) - '0';
    int y = DigitAt(b, at, integerPart, fractionWidth) - '0';
    int d = subtract ? x - y - carry : x + y + carry;
    carry = subtract ? d < 0 : d > 9;
    if (subtract && d < 0) d += 10;
    if (!subtract && d > 9) d -= 10;
    digits[total - k] = char('0' + d);
  }
  digits[0] = char('0' + carry);
}

// Writes digits (carry place first) as a text with the point before the
// last fractionWidth digits.
void Emit(char *result, const char *digits, size_t integerWidth, size_t fractionWidth, bool point) {
  size_t at = 0;
  memcpy(result, digits, integerWidth + 1);
  at = integerWidth + 1;
  if (point) {
    result[at++] = '.';
    memcpy(result + at, digits + 1 + integerWidth, fractionWidth);
    at += fractionWidth;
  }
  result[at] = '\0';
}

bool IsZeroText(const char *text) {
  for (; *text; text++)
    if (*text != '0' && *text != '.') return false;
  return true;
}

// Drops the point of text in place; its former position from the end (0:
// none).
size_t RemovePoint(char *text) {
  char *point = strchr(text, '.');
  if (!point) return 0;
  size_t after = strlen(point + 1);
  memmove(point, point + 1, after + 1);
  return after + 1;
}

void RestorePoint(char *text, size_t fromEnd) {
  if (!fromEnd) return;
  size_t n = strlen(text), at = n - (fromEnd - 1);
  memmove(text + at + 1, text + at, fromEnd);
  text[at] = '.';
}

void StripLeadingZeros(char *text) {
  size_t z = strspn(text, "0");
  if (z) memmove(text, text + z, strlen(text + z) + 1);
}

}  // namespace

void BCDMultiplyByTen(char *text) {
  char *point = strchr(text, '.');
  if (!point) {
    if (*text) strcat(text, "0");
    return;
  }
  if (!point[1]) {
    *point = '0';
  } else {
    *point = point[1];
    point[1] = '.';
    if (!point[2]) point[1] = '\0';
  }
  if (text[0] == '0') memmove(text, text + 1, strlen(text));
}

void BCDDivideByTen(char *text) {
  char *point = strchr(text, '.');
  if (!*text) return;
  if (!point) {
    size_t n = strlen(text);
    memmove(text + n, text + n - 1, 2);
    text[n - 1] = '.';
  } else if (point == text) {
    memmove(text + 2, text + 1, strlen(text + 1) + 1);
    text[1] = '0';
  } else {
    point[0] = point[-1];
    point[-1] = '.';
  }
}

int BCDCompareValues(const char *a, const char *b) {
  Parts x = Split(a), y = Split(b);
  if (x.integerLength != y.integerLength) return x.integerLength > y.integerLength ? 1 : -1;
  int c = memcmp(x.integer, y.integer, x.integerLength);
  if (c) return c > 0 ? 1 : -1;
  size_t common = x.fractionLength < y.fractionLength ? x.fractionLength : y.fractionLength;
  if (common) {
    c = memcmp(x.fraction, y.fraction, common);
    if (c) return c > 0 ? 1 : -1;
  }
  for (size_t i = common; i < x.fractionLength; i++)
    if (x.fraction[i] != '0') return 1;
  for (size_t i = common; i < y.fractionLength; i++)
    if (y.fraction[i] != '0') return -1;
  return 0;
}

void BCDAdd(char *result, const char *a, const char *b) {
  Parts x = Split(a), y = Split(b);
  size_t iw = x.integerLength > y.integerLength ? x.integerLength : y.integerLength;
  size_t fw = x.fractionLength > y.fractionLength ? x.fractionLength : y.fractionLength;
  bool point = x.fraction || y.fraction;
  char digits[2 * 1100];
  Combine(digits, x, y, iw, fw, false);
  Emit(result, digits, iw, fw, point);
  if (result[0] == '0') memmove(result, result + 1, strlen(result));
}

void BCDSubtract(char *result, const char *a, const char *b) {
  if (BCDCompareValues(a, b) < 0) {
    result[0] = '-';
    BCDSubtract(result + 1, b, a);
    return;
  }
  Parts x = Split(a), y = Split(b);
  size_t iw = x.integerLength > y.integerLength ? x.integerLength : y.integerLength;
  size_t fw = x.fractionLength > y.fractionLength ? x.fractionLength : y.fractionLength;
  char digits[2 * 1100];
  Combine(digits, x, y, iw, fw, true);
  Emit(result, digits, iw, fw, x.fraction || y.fraction);
  StripLeadingZeros(result);
}

void BCDTimes(char *result, char *a, char *b, char *work) {
  size_t aPoint = RemovePoint(a), bPoint = RemovePoint(b);
  size_t scale = (aPoint ? aPoint - 1 : 0) + (bPoint ? bPoint - 1 : 0);
  size_t n = strlen(b);
  memset(result, '0', n);
  result[n] = '\0';
  for (const char *d = a; *d; d++) {
    if (d != a) strcat(result, "0");
    for (int k = 0; k < *d - '0'; k++) {
      BCDAdd(work, result, b);
      strcpy(result, work);
    }
  }
  RestorePoint(a, aPoint);
  RestorePoint(b, bPoint);
  if (scale) {
    // Zeros before the digits, so that there is one before the point.
    size_t digits = strlen(result);
    if (digits < scale) {
      memmove(result + (scale - digits), result, digits + 1);
      memset(result, '0', scale - digits);
    }
    RestorePoint(result, scale + 1);
  }
  // The running sum starts as zeros as wide as b.
  StripLeadingZeros(result);
}

unsigned short BCDDivide(char *result, int scale, const char *a, const char *b, char *dividend, char *divisor,
                         char *difference) {
  if (IsZeroText(b)) return kSqlDivisionByZero;
  strcpy(dividend, BCDCompareValues(a, "") == 0 ? "" : a);
  int n = 0;
  while (BCDCompareValues(dividend, b) > 0) {
    BCDDivideByTen(dividend);
    n++;
  }
  if (*dividend)
    while (BCDCompareValues(dividend, b) < 0) {
      BCDMultiplyByTen(dividend);
      n--;
    }
  n++;
  size_t at = 0;
  if (scale > 0) result[at++] = '.';
  strcpy(divisor, b);
  for (int i = 0; i < scale + n; i++) {
    char digit = '0';
    while (BCDCompareValues(dividend, divisor) >= 0) {
      BCDSubtract(difference, dividend, divisor);
      strcpy(dividend, difference);
      digit++;
    }
    result[at++] = digit;
    BCDDivideByTen(divisor);
  }
  result[at] = '\0';
  if (scale > 0) {
    for (int i = 0; i < n; i++) BCDMultiplyByTen(result);
    for (int i = 0; i < -n; i++) BCDDivideByTen(result);
  }
  StripLeadingZeros(result);
  return kOdbcOk;
}

unsigned short BCDCompare(ParseNode *result, const ParseNode *left, int op, const ParseNode *right) {
  if (result->valueType != SQL_INTEGER || left->valueType != SQL_NUMERIC || right->valueType != SQL_NUMERIC)
    return kSqlInternal;
  const char *l = left->value.text, *r = right->value.text;
  bool ln = *l == '-', rn = *r == '-';
  int c = !ln && !rn ? BCDCompareValues(l, r) : !ln ? 1 : !rn ? -1 : BCDCompareValues(r + 1, l + 1);
  bool truth;
  switch (op) {
    case OP_EQUAL: truth = c == 0; break;
    case OP_NOTEQUAL: truth = c != 0; break;
    case OP_LESSEQ: truth = c <= 0; break;
    case OP_LESS: truth = c < 0; break;
    case OP_GREATEREQ: truth = c >= 0; break;
    case OP_GREATER: truth = c > 0; break;
    default: return kSqlInternal;
  }
  result->value.number = truth ? 1.0 : 0.0;
  return kOdbcOk;
}

unsigned short BCDAlgebra(ParseNode *result, ParseNode *left, int op, ParseNode *right, char *work1, char *work2,
                          char *work3) {
  if ((op != OP_NEGATE && !right) || result->valueType != SQL_NUMERIC || left->valueType != SQL_NUMERIC ||
      (right && right->valueType != SQL_NUMERIC))
    return kSqlInternal;
  if (right && BCDFixedAlgebra(result->value.text, left->value.text, op, right->value.text, result->scale))
    return kOdbcOk;
  return BCDDigitAlgebra(result, left, op, right, work1, work2, work3);
}

unsigned short BCDDigitAlgebra(ParseNode *result, ParseNode *left, int op, ParseNode *right, char *work1,
                               char *work2, char *work3) {
  if ((op != OP_NEGATE && !right) || result->valueType != SQL_NUMERIC || left->valueType != SQL_NUMERIC ||
      (right && right->valueType != SQL_NUMERIC))
    return kSqlInternal;
  char *out = result->value.text;
  char *a = left->value.text;
  bool an = *a == '-';
  if (an) a++;
  char *b = right ? right->value.text : nullptr;
  bool bn = b && *b == '-';
  if (bn) b++;
  // The result may share its buffer with an operand: work from copies.
  char x[1100], y[1100] = "";
  strcpy(x, a);
  if (b) strcpy(y, b);
  switch (op) {
    case OP_NEGATE:
      strcpy(out, an ? "" : "-");
      strcat(out, x);
      break;
    case OP_PLUS:
    case OP_MINUS: {
      bool add = (op == OP_PLUS) == (an == bn);
      // With both signs as given: x + y, x - y or y - x, then the sign.
      if (add) {
        BCDAdd(out + an, x, y);
        if (an) out[0] = '-';
      } else if (!an) {
        BCDSubtract(out, x, y);
      } else {
        BCDSubtract(out, y, x);
      }
      break;
    }
    case OP_TIMES:
      BCDTimes(out + (an != bn), x, y, work1);
      if (an != bn) out[0] = '-';
      break;
    case OP_DIVIDEDBY: {
      unsigned short rc = BCDDivide(out + (an != bn), result->scale, x, y, work1, work2, work3);
      if (rc) return rc;
      if (an != bn) out[0] = '-';
      break;
    }
    default:
      return kSqlInternal;
  }
  BCDCanonical(out);
  return kOdbcOk;
}

void BCDCanonical(char *text) {
  StripLeadingZeros(text + (*text == '-'));
  BCDFixNegZero(text, strlen(text) + 1);
}
