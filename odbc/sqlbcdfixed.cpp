// Decimal arithmetic on a fixed-point form: a text of at most 18 digits is
// one 64-bit integer with its count of fraction digits, and the four
// operations run on those integers. The result is written in the very
// text form the digit routines give (see sqlbcd.h), so callers cannot
// tell which computed it; what does not fit is left to the digit routines.
#include <stdint.h>
#include <string.h>

#include "sqlbcd.h"
#include "sqltree.h"

namespace {

constexpr int kMaxDigits = 18;
constexpr uint64_t kLimit = 1000000000000000000ull;  // 10^18

struct Fixed {
  bool negative = false;
  uint64_t digits = 0;  // the value times 10^scale
  int scale = 0;        // fraction digits
  bool point = false;   // a point was written, even with no digit after it
};

uint64_t Power10(int n) {
  uint64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// Takes "-" first, digits, at most one point; the integer part must not
// start with "0" (the digit routines read a longer integer part as the
// larger value, so such a text is theirs to take).
bool Parse(const char *text, Fixed *out) {
  const char *p = text;
  if (*p == '-') {
    out->negative = true;
    p++;
  }
  if (*p == '0') return false;
  int count = 0;
  for (; *p; p++) {
    if (*p == '.') {
      if (out->point) return false;
      out->point = true;
      continue;
    }
    if (*p < '0' || *p > '9' || ++count > kMaxDigits) return false;
    out->digits = out->digits * 10 + uint64_t(*p - '0');
    if (out->point) out->scale++;
  }
  return true;
}

// The digits at a larger scale; false when they would not fit.
bool Rescale(Fixed *v, int scale) {
  if (scale > kMaxDigits) return false;
  uint64_t factor = Power10(scale - v->scale);
  if (v->digits >= kLimit / factor) return false;
  v->digits *= factor;
  v->scale = scale;
  return true;
}

// The text of the digit routines: "-" unless zero, the integer digits
// without leading zeros, and with a point the scale's fraction digits.
void Write(const Fixed &v, char *text) {
  char digits[24];
  int n = 0;
  for (uint64_t d = v.digits; d; d /= 10) digits[n++] = char('0' + d % 10);
  while (n < v.scale) digits[n++] = '0';
  if (v.negative && v.digits) *text++ = '-';
  for (int i = n; i-- > v.scale;) *text++ = digits[i];
  if (v.point) *text++ = '.';
  for (int i = v.scale; i-- > 0;) *text++ = digits[i];
  *text = '\0';
}

bool Compute(const Fixed &a, int op, const Fixed &b, int divisionScale, Fixed *r) {
  switch (op) {
    case OP_PLUS:
    case OP_MINUS: {
      Fixed x = a, y = b;
      int scale = x.scale > y.scale ? x.scale : y.scale;
      if (!Rescale(&x, scale) || !Rescale(&y, scale)) return false;
      // Both below 10^18: the signed sum fits 64 bits.
      int64_t sum = (x.negative ? -int64_t(x.digits) : int64_t(x.digits)) +
                    ((y.negative != (op == OP_MINUS)) ? -int64_t(y.digits) : int64_t(y.digits));
      r->negative = sum < 0;
      r->digits = uint64_t(sum < 0 ? -sum : sum);
      r->scale = scale;
      r->point = a.point || b.point;
      return r->digits < kLimit;
    }
    case OP_TIMES: {
      unsigned __int128 product = (unsigned __int128)a.digits * b.digits;
      if (product >= kLimit || a.scale + b.scale > kMaxDigits) return false;
      r->negative = a.negative != b.negative;
      r->digits = uint64_t(product);
      r->scale = a.scale + b.scale;
      r->point = r->scale > 0;
      return true;
    }
    case OP_DIVIDEDBY: {
      // Truncated toward zero at the scale asked for; a zero divisor is
      // the digit routines' to report.
      if (b.digits == 0 || divisionScale < 0 || divisionScale > kMaxDigits) return false;
      unsigned __int128 dividend = a.digits, divisor = b.digits;
      // Both below 10^18: 20 more digits still fit 128 bits.
      int shift = divisionScale - a.scale + b.scale;
      if (shift > 20 || shift < -20) return false;
      for (; shift > 0; shift--) dividend *= 10;
      for (; shift < 0; shift++) divisor *= 10;
      unsigned __int128 quotient = dividend / divisor;
      // A quotient too small for the scale: the digit routines write as
      // many zeros as its magnitude asks, which is theirs to do.
      if (quotient >= kLimit || (quotient == 0 && a.digits != 0 && divisionScale > 0)) return false;
      r->negative = a.negative != b.negative;
      r->digits = uint64_t(quotient);
      r->scale = divisionScale;
      r->point = divisionScale > 0;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

bool BCDFixedAlgebra(char *result, const char *left, int op, const char *right, int divisionScale) {
  Fixed a, b, r;
  if (!Parse(left, &a) || !Parse(right, &b) || !Compute(a, op, b, divisionScale, &r)) return false;
  Write(r, result);
  return true;
}
