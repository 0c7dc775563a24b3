// Decimal arithmetic on digit texts: the digit routines and the node-level
// operations with their signs, scales and failures.
#include <stdint.h>
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "odbcmsg.h"
#include "sqlbcd.h"
#include "sqltree.h"

TEST(BCDDigits, ShiftsAndCompare) {
  static const struct {
    const char *in, *times10, *by10;
  } kShifts[] = {{".5", "5", ".05"}, {"1.25", "12.5", ".125"}, {"12", "120", "1.2"},
                 {"12.5", "125", "1.25"}, {"5", "50", ".5"}, {"", "", ""}};
  for (const auto &k : kShifts) {
    SCOPED_TRACE(k.in);
    char t[32];
    strcpy(t, k.in);
    BCDMultiplyByTen(t);
    EXPECT_STREQ(t, k.times10);
    strcpy(t, k.in);
    BCDDivideByTen(t);
    EXPECT_STREQ(t, k.by10);
  }
  static const struct {
    const char *a, *b;
    int c;
  } kCompare[] = {{"12", "9", 1}, {".50", ".5", 0}, {".51", ".5", 1}, {".5", ".500", 0}, {"", ".00", 0},
                  {"10", "10.01", -1}, {"99", "100", -1}};
  for (const auto &k : kCompare) {
    SCOPED_TRACE(std::string(k.a) + " vs " + k.b);
    EXPECT_EQ(BCDCompareValues(k.a, k.b), k.c);
  }
}

TEST(BCDDigits, AddSubtractTimesDivide) {
  static const struct {
    char op;
    const char *a, *b;
    int scale;
    const char *out;
  } kCases[] = {
      {'+', "5", "5", 0, "10"},       {'+', ".5", ".5", 0, "1.0"},   {'+', "99.9", ".1", 0, "100.0"},
      {'+', ".2", ".3", 0, ".5"},     {'-', "1", "1.5", 0, "-.5"},   {'-', "1.5", "1", 0, ".5"},
      {'-', "3", "3", 0, ""},         {'-', "100", "1", 0, "99"},    {'*', "1.5", "1.5", 0, "2.25"},
      {'*', ".5", ".5", 0, ".25"},    {'*', ".01", "3", 0, ".03"},   {'*', "12", "12", 0, "144"},
      {'/', "1", "3", 4, ".3333"},    {'/', "10", "4", 0, "2"},      {'/', "", "5", 2, ".00"},
      {'/', "25", "2", 1, "12.5"},    {'/', "7", "2", 1, "3.5"},     {'/', "1", "3", 0, ""},
      // A zero product has no integer digits.
      {'*', "", "12", 0, ""},         {'*', ".0", "100.00", 0, ".000"}, {'*', ".5", ".02", 0, ".010"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(std::string(k.a) + k.op + k.b);
    char a[64], b[64], out[64] = "#", w1[64], w2[64], w3[64];
    strcpy(a, k.a);
    strcpy(b, k.b);
    switch (k.op) {
      case '+': BCDAdd(out, a, b); break;
      case '-': BCDSubtract(out, a, b); break;
      case '*': BCDTimes(out, a, b, w1); break;
      case '/': EXPECT_EQ(BCDDivide(out, k.scale, a, b, w1, w2, w3), 0); break;
    }
    EXPECT_STREQ(out, k.out);
    EXPECT_STREQ(a, k.a);  // restored after the product
    EXPECT_STREQ(b, k.b);
  }
  char out[16] = "kept", w[3][16];
  EXPECT_EQ(BCDDivide(out, 2, "7", ".00", w[0], w[1], w[2]), kSqlDivisionByZero);
  EXPECT_STREQ(out, "kept");
}

namespace sqlbcdarithtest {

struct NumericNode {
  ParseNode node{};
  char text[64];
  explicit NumericNode(const char *value, SWORD scale = 0) {
    node.valueType = SQL_NUMERIC;
    node.precision = 30;
    node.scale = scale;
    strcpy(text, value);
    node.value.text = text;
  }
};

TEST(BCDAlgebra, SignsAndScales) {
  static const struct {
    const char *l;
    int op;
    const char *r;
    SWORD scale;
    unsigned short rc;
    const char *out;
  } kCases[] = {
      {"-2", OP_MINUS, "-5", 0, 0, "3"},     {"-2", OP_PLUS, "5", 0, 0, "3"},      {"2", OP_PLUS, "-5", 0, 0, "-3"},
      {"-2", OP_PLUS, "-5", 0, 0, "-7"},     {"-2", OP_MINUS, "5", 0, 0, "-7"},    {"2", OP_MINUS, "-5", 0, 0, "7"},
      {"-1", OP_DIVIDEDBY, "3", 2, 0, "-.33"}, {"7", OP_DIVIDEDBY, "", 0, kSqlDivisionByZero, nullptr},
      {"-1.5", OP_TIMES, "-1.5", 0, 0, "2.25"}, {"-.5", OP_TIMES, ".5", 0, 0, "-.25"},
      {"-3", OP_NEGATE, nullptr, 0, 0, "3"},   {"3", OP_NEGATE, nullptr, 0, 0, "-3"},
      {"-.00", OP_PLUS, ".00", 0, 0, ".00"},   {"1", OP_ASSIGN, "1", 0, kSqlInternal, nullptr},
      {"1", OP_PLUS, nullptr, 0, kSqlInternal, nullptr},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(std::string(k.l) + " op " + std::to_string(k.op) + " " + (k.r ? k.r : "-"));
    NumericNode l(k.l), r(k.r ? k.r : ""), result("", k.scale);
    char w[3][64];
    EXPECT_EQ(BCDAlgebra(&result.node, &l.node, k.op, k.r ? &r.node : nullptr, w[0], w[1], w[2]), k.rc);
    if (k.out) {
      EXPECT_STREQ(result.text, k.out);
    }
  }
  // The result may be one of the operands.
  NumericNode sum("1.5");
  NumericNode one("1");
  char w[3][64];
  EXPECT_EQ(BCDAlgebra(&sum.node, &sum.node, OP_PLUS, &one.node, w[0], w[1], w[2]), 0);
  EXPECT_STREQ(sum.text, "2.5");
}

TEST(BCDCompare, TruthIntoAnIntegerNode) {
  static const struct {
    const char *l;
    int op;
    const char *r;
    double truth;
  } kCases[] = {{"-.5", OP_LESS, ".5", 1}, {".50", OP_EQUAL, ".5", 1}, {"-2", OP_LESS, "-1", 1},
                {"-2", OP_GREATER, "-1", 0}, {"3", OP_GREATEREQ, "3.0", 1}, {"3", OP_NOTEQUAL, "", 1}};
  for (const auto &k : kCases) {
    SCOPED_TRACE(std::string(k.l) + " op " + std::to_string(k.op) + " " + k.r);
    NumericNode l(k.l), r(k.r);
    ParseNode truth{};
    truth.valueType = SQL_INTEGER;
    truth.value.number = -1;
    EXPECT_EQ(BCDCompare(&truth, &l.node, k.op, &r.node), 0);
    EXPECT_EQ(truth.value.number, k.truth);
  }
  NumericNode l("1"), r("1");
  ParseNode wrong{};
  wrong.valueType = SQL_DOUBLE;
  EXPECT_EQ(BCDCompare(&wrong, &l.node, OP_EQUAL, &r.node), kSqlInternal);
  wrong.valueType = SQL_INTEGER;
  EXPECT_EQ(BCDCompare(&wrong, &l.node, OP_IN, &r.node), kSqlInternal);
}

TEST(BCDDigits, CanonicalText) {
  static const struct {
    const char *in, *out;
  } kCases[] = {
      {"000.00", ".00"}, {"-02.5000", "-2.5000"}, {"0", ""}, {"-0", ""}, {"-000.0", ".0"},
      {"0.5", ".5"},     {"-0.25", "-.25"},       {"120", "120"}, {"", ""}, {"-.5", "-.5"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.in);
    char text[32];
    strcpy(text, k.in);
    BCDCanonical(text);
    EXPECT_STREQ(text, k.out);
  }
}

}  // namespace sqlbcdarithtest

// The fixed-point form answers with the digit routines' very text, signs,
// points without fraction digits, zeros and truncated quotients included,
// and leaves to them what it cannot hold.
TEST(BCDAlgebra, FixedPointFormGivesTheDigitRoutinesText) {
  struct Node {
    ParseNode node{};
    char text[256];
    Node(const std::string &value, SWORD scale = 0) {
      node.valueType = SQL_NUMERIC;
      node.precision = 60;
      node.scale = scale;
      strcpy(text, value.c_str());
      node.value.text = text;
    }
  };
  // Plain decimal texts of up to 17 digits: a sign, an integer part
  // without leading zeros (maybe none), a point with 0 to 6 digits.
  uint32_t seed = 11;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  auto text = [&]() {
    std::string t = next(3) == 0 ? "-" : "";
    for (uint32_t i = 0, n = next(12); i < n; i++) t += char((i == 0 ? '1' + next(9) : '0' + next(10)));
    if (next(5) < 3) {
      t += '.';
      for (uint32_t i = 0, n = next(7); i < n; i++) t += char('0' + next(10));
    }
    return t;
  };
  static const int kOps[] = {OP_PLUS, OP_MINUS, OP_TIMES, OP_DIVIDEDBY};
  int taken = 0, cases = 20000;
  for (int i = 0; i < cases; i++) {
    std::string a = text(), b = next(8) == 0 ? a : text();
    int op = kOps[next(4)];
    SWORD scale = SWORD(next(7));
    Node digit("#", scale), fixed("#", scale), l(a), r(b);
    char w[3][256];
    unsigned short rc = BCDDigitAlgebra(&digit.node, &l.node, op, &r.node, w[0], w[1], w[2]);
    if (!BCDFixedAlgebra(fixed.text, a.c_str(), op, b.c_str(), scale)) {
      EXPECT_STREQ(fixed.text, "#");
      continue;
    }
    taken++;
    SCOPED_TRACE(a + " op " + std::to_string(op) + " " + b + " scale " + std::to_string(scale));
    ASSERT_EQ(rc, 0);
    ASSERT_STREQ(fixed.text, digit.text);
  }
  EXPECT_GT(taken, cases * 3 / 4);
  // Beyond 18 digits, a leading zero, a zero divisor or a text that is no
  // plain decimal: the digit routines' to do.
  static const struct {
    const char *a;
    int op;
    const char *b;
  } kLeft[] = {
      {"1234567890123456789", OP_PLUS, "1"},      {"999999999999999999", OP_PLUS, "1"},
      {"1000000000", OP_TIMES, "1000000000"},     {".000000001", OP_TIMES, ".0000000001"},
      {"012", OP_MINUS, "5"},                     {"5", OP_DIVIDEDBY, ".00"},
      {"1 ", OP_PLUS, "1"},                       {"1.2.3", OP_PLUS, "1"},
      {"--1", OP_PLUS, "1"},                      {"1", OP_NEGATE, "1"},
  };
  for (const auto &k : kLeft) {
    SCOPED_TRACE(std::string(k.a) + " op " + std::to_string(k.op) + " " + k.b);
    char out[64] = "#";
    EXPECT_FALSE(BCDFixedAlgebra(out, k.a, k.op, k.b, 2));
    EXPECT_STREQ(out, "#");
  }
}
