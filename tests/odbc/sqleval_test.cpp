// Evaluation of select-list values and WHERE conditions on rows of the
// memory table source: decimal and double arithmetic, three-valued logic
// of comparisons, LIKE, IN and IS NULL, long OR chains, and the calendar.
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "isamfetch.h"
#include "odbcconv.h"
#include "odbcmsg.h"
#include "sqleval.h"
#include "sqlrun.h"

namespace sqlevaltest {

class SqlEvalTest : public SqlRunTest {
 protected:
  SqlEvalTest() {
    // a, b, status, cost, dec2, day, ts, long, x, bin
    source_.AddRow("t", {"Alpha", "7", "2", "12.50", "1.250", "1960-05-01", "2001-02-03 04:05:06.789", "text", "ab",
                         std::nullopt});
    source_.AddRow("t", {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                         std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    source_.AddRow("u", {"x", "1"});
  }
  // Positions t on row (0-based) and u on its first row.
  void OnRow(int row) {
    for (SDWORD item = Statement().node.select.tables; item >= 0; item = Node(item).node.tables.next) {
      IsamTable *table = Node(Node(item).node.tables.table).node.table.handle;
      ASSERT_EQ(ISAMRewind(table), 0);
      for (int i = 0; i <= (table->formName == "t" ? row : 0); i++) ASSERT_EQ(ISAMNextRecord(table), 0);
    }
  }
  SDWORD FirstValue() { return Node(Statement().node.select.values).node.values.value; }
  std::string Show(SDWORD node) { return Cell(Node(node)); }
};

TEST_F(SqlEvalTest, SelectValues) {
  static const struct {
    const char *expression;
    int row;
    unsigned short rc;
    const char *value;
  } kCases[] = {
      {"7 / 2", 0, 0, "3.5"},
      {"b / 2", 0, 0, "3.5"},
      {"b / 0", 0, kSqlDivisionByZero, nullptr},
      {"cost * 2", 0, 0, "25.00"},
      {"cost + b", 0, 0, "19.50"},
      {"-cost", 0, 0, "-12.50"},
      {"cost - dec2", 0, 0, "11.250"},
      {"cost / 3", 0, 0, "4.16"},
      {"1.00 / 0", 0, kSqlDivisionByZero, nullptr},
      {"b + 1 + 2 + 3", 0, 0, "13"},
      {"a", 0, 0, "Alpha"},
      {"day", 0, 0, "1960-05-01"},
      // A NULL operand makes the whole expression NULL.
      {"b + 1", 1, 0, "NULL"},
      {"cost * 2", 1, 0, "NULL"},
      {"1 + b", 1, 0, "NULL"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.expression);
    ASSERT_EQ(Prepare(std::string("SELECT ") + k.expression + " FROM t"), 0);
    OnRow(k.row);
    EXPECT_EQ(EvaluateExpression(st_, tree_, FirstValue()), k.rc);
    if (k.value) {
      EXPECT_EQ(Show(FirstValue()), k.value);
    }
  }
}

// A decimal reads in its column's form whatever form the server sent it
// in; one already in that form is taken as sent.
TEST_F(SqlEvalTest, DecimalsReadInTheColumnsForm) {
  source_.AddTable("d", {MemColumn("amount", SQL_DECIMAL, 6, 2, 8)});
  static const struct {
    const char *sent, *read;
  } kCases[] = {
      {"12.50", "12.50"}, {"7", "7.00"},       {"007.5", "7.50"},     {"0.5", ".50"},
      {".50", ".50"},     {"-3.25", "-3.25"}, {"12.345", "12.34"},   {"1234.00", "1234.00"},
      {" 8.10 ", "8.10"}, {"5.", "5.00"},
  };
  for (const auto &k : kCases) source_.AddRow("d", {k.sent});
  std::vector<std::string> rows;
  ASSERT_EQ(Run("SELECT amount FROM d", &rows), 0);
  ASSERT_EQ(rows.size(), std::size(kCases));
  for (size_t i = 0; i < rows.size(); i++) {
    SCOPED_TRACE(kCases[i].sent);
    EXPECT_EQ(rows[i], kCases[i].read);
  }
}

TEST_F(SqlEvalTest, WhereIsThreeValued) {
  static const struct {
    const char *condition;
    int row;
    const char *truth;  // "1", "0" or "NULL"
  } kCases[] = {
      {"b > 5", 0, "1"},
      {"b > 5", 1, "NULL"},
      {"NOT b > 5", 1, "NULL"},
      {"b > 5 OR b < 5", 1, "NULL"},
      {"b > 5 OR 1 = 1", 1, "1"},
      {"b > 5 AND 1 = 0", 1, "0"},
      {"b > 5 AND 1 = 1", 1, "NULL"},
      {"b IS NULL", 1, "1"},
      {"b IS NOT NULL", 1, "0"},
      {"a IS NULL", 0, "0"},
      {"b IN (1, 7)", 0, "1"},
      {"b IN (1, 2)", 0, "0"},
      {"b NOT IN (1, 2)", 0, "1"},
      {"b IN (1, 2)", 1, "NULL"},
      {"a LIKE 'Al%'", 0, "1"},
      {"a LIKE 'al%'", 0, "0"},
      {"a LIKE '_lph_'", 0, "1"},
      {"a LIKE '%ph%a'", 0, "1"},
      {"a NOT LIKE 'A%'", 0, "0"},
      {"a LIKE 'A%'", 1, "NULL"},
      {"a = 'Alpha' AND cost >= 12.5 AND day < {d '1960-05-02'}", 0, "1"},
      {"cost = 12.5", 0, "1"},
      {"dec2 < cost", 0, "1"},
      {"b = 7.0", 0, "1"},
      {"u.x = 1 AND c = 'x'", 0, "1"},
      // A selection column compares by its value, as on the server.
      {"status = 2", 0, "1"},
      {"status <> 1", 0, "1"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.condition);
    // Two tables keep the condition from going to the server whole.
    ASSERT_EQ(Prepare(std::string("SELECT a FROM t, u WHERE ") + k.condition), 0);
    OnRow(k.row);
    SDWORD where = Statement().node.select.where;
    ASSERT_EQ(EvaluateExpression(st_, tree_, where), 0);
    ParseNode &w = Node(where);
    EXPECT_EQ(w.isNull ? std::string("NULL") : std::to_string(int(w.value.number)), k.truth);
  }
}

TEST_F(SqlEvalTest, TenThousandOrsNeedNoDeepRecursion) {
  std::string sql = "SELECT a FROM t, u WHERE b = 0";
  for (int i = 1; i < 10000; i++) sql += " OR b = " + std::to_string(i == 9999 ? 7 : i + 100);
  ASSERT_EQ(Prepare(sql), 0);
  OnRow(0);
  SDWORD where = Statement().node.select.where;
  ASSERT_EQ(EvaluateExpression(st_, tree_, where), 0);
  EXPECT_EQ(Node(where).value.number, 1.0);
  OnRow(1);
  ASSERT_EQ(EvaluateExpression(st_, tree_, where), 0);
  EXPECT_TRUE(Node(where).isNull);
}

TEST(Calendar, DayAndSecondArithmetic) {
  static const struct {
    DATE_STRUCT date;
    int32_t days;
    unsigned short rc;
    DATE_STRUCT result;
  } kDates[] = {
      {{1960, 5, 1}, 1, 0, {1960, 5, 2}},       {{2007, 1, 31}, 1, 0, {2007, 2, 1}},
      {{2008, 3, 1}, -1, 0, {2008, 2, 29}},     {{2000, 1, 1}, -40000, 0, {1890, 6, 26}},
      {{1, 1, 1}, -1, kOdbcOutOfRange, {0, 0, 0}}, {{9999, 12, 31}, 1, kOdbcOutOfRange, {0, 0, 0}},
      {{1, 1, 1}, 3652058, 0, {9999, 12, 31}},
  };
  for (const auto &k : kDates) {
    SCOPED_TRACE(std::to_string(k.date.year) + "-" + std::to_string(k.date.month) + " + " + std::to_string(k.days));
    DATE_STRUCT d = k.date;
    EXPECT_EQ(DateAdd(&d, k.days), k.rc);
    if (!k.rc) {
      EXPECT_EQ(d.year, k.result.year);
      EXPECT_EQ(d.month, k.result.month);
      EXPECT_EQ(d.day, k.result.day);
      EXPECT_EQ(DateDifference(d, k.date), k.days);
    }
  }
  TIME_STRUCT t{23, 30, 0};
  TimeAdd(&t, 90000);  // 25 hours later, without the day
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.minute, 30);
  TimeAdd(&t, -3600);
  EXPECT_EQ(t.hour, 23);
  TIMESTAMP_STRUCT ts{2001, 12, 31, 23, 59, 59, 500000000};
  EXPECT_EQ(TimestampAdd(&ts, 1), 0);
  EXPECT_EQ(ts.year, 2002);
  EXPECT_EQ(ts.hour, 0);
  EXPECT_EQ(ts.fraction, 0u);
  TIMESTAMP_STRUCT later{2002, 1, 2, 0, 0, 0, 0};
  EXPECT_EQ(TimestampDifference(later, ts), 86400.0);
  // Counts are 32-bit: DATE - 40000 goes 40,000 days back, past 16 bits.
  ParseNode date{}, count{}, result{};
  date.valueType = result.valueType = SQL_DATE;
  date.value.date = {2000, 1, 1};
  count.valueType = SQL_INTEGER;
  count.value.number = 40000;
  ASSERT_EQ(NumericAlgebra(&result, &date, OP_MINUS, &count, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(result.value.date.year, 1890);
  count.value.number = 5e9;
  EXPECT_EQ(NumericAlgebra(&result, &date, OP_MINUS, &count, nullptr, nullptr, nullptr), kOdbcOutOfRange);
}

TEST(NumericAlgebra, IntegerWithDecimalKeepsTheWholeValue) {
  ParseNode l{}, r{}, result{};
  char text[32] = "1.5", out[64];
  l.valueType = SQL_NUMERIC;
  l.value.text = text;
  r.valueType = SQL_INTEGER;
  r.value.number = 5e9;  // beyond 32 bits
  result.valueType = SQL_NUMERIC;
  result.value.text = out;
  char w[3][64];
  ASSERT_EQ(NumericAlgebra(&result, &l, OP_PLUS, &r, w[0], w[1], w[2]), 0);
  EXPECT_STREQ(out, "5000000001.5");
  ParseNode truth{};
  ASSERT_EQ(NumericCompare(&truth, &r, OP_GREATER, &l), 0);
  EXPECT_EQ(truth.value.number, 1.0);
  ASSERT_EQ(NumericCompare(&truth, &l, OP_GREATER, &r), 0);  // mirrored
  EXPECT_EQ(truth.value.number, 0.0);
  ParseNode c{};
  c.valueType = SQL_CHAR;
  EXPECT_EQ(NumericCompare(&truth, &c, OP_EQUAL, &r), kSqlInternal);
}

TEST_F(SqlEvalTest, ParameterValues) {
  ASSERT_EQ(Prepare("SELECT a FROM t, u WHERE cost > ? AND b = ? AND a = ?"), 0);
  SDWORD cost = tree_[0].node.root.firstParameter;
  ASSERT_GE(cost, 0);
  SDWORD b = Node(cost).node.parameter.next, a = Node(b).node.parameter.next;
  ASSERT_GE(a, 0);
  ASSERT_EQ(Node(cost).valueType, SQL_NUMERIC);
  static const struct {
    const char *text;
    unsigned short rc;
    const char *value;  // the stored decimal, or the message argument
  } kDecimals[] = {
      {"12a", kSqlMalformedNumber, "12a"}, {" -12.50 ", 0, "-12.50"}, {"1.239", kOdbcTruncated, "1.23"},
      {"123456789012", kOdbcOutOfRange, nullptr}, {"-", kSqlMalformedNumber, "-"}, {"7", 0, "7.00"},
  };
  for (const auto &k : kDecimals) {
    SCOPED_TRACE(k.text);
    st_.messageArgument[0] = '\0';
    EXPECT_EQ(SetParameterValue(st_, tree_, cost, nullptr, SQL_C_CHAR, k.text, SQL_NTS), k.rc);
    if (k.rc == kSqlMalformedNumber) {
      EXPECT_STREQ(st_.messageArgument, k.value);
    } else if (k.value) {
      EXPECT_STREQ(Node(cost).value.text, k.value);
    }
  }
  int32_t seven = 7;
  EXPECT_EQ(SetParameterValue(st_, tree_, b, nullptr, SQL_C_SLONG, &seven, 4), 0);
  EXPECT_EQ(Node(b).value.number, 7.0);
  DATE_STRUCT day{2001, 1, 1};
  EXPECT_EQ(SetParameterValue(st_, tree_, b, nullptr, SQL_C_DATE, &day, 6), kOdbcConversion);
  // Text sent in parts is appended at the offset.
  SDWORD offset = 0;
  EXPECT_EQ(SetParameterValue(st_, tree_, a, &offset, SQL_C_CHAR, "Al", SQL_NTS), 0);
  EXPECT_EQ(SetParameterValue(st_, tree_, a, &offset, SQL_C_CHAR, "pha", 3), 0);
  EXPECT_EQ(offset, 5);
  EXPECT_STREQ(Node(a).value.text, "Alpha");
  // The statement then filters with them.
  EXPECT_EQ(SetParameterValue(st_, tree_, cost, nullptr, SQL_C_CHAR, "12.49", SQL_NTS), 0);
  OnRow(0);
  SDWORD where = Statement().node.select.where;
  ASSERT_EQ(EvaluateExpression(st_, tree_, where), 0);
  EXPECT_EQ(Node(where).value.number, 1.0);
  EXPECT_EQ(SetParameterValue(st_, tree_, a, nullptr, SQL_C_CHAR, nullptr, SQL_NULL_DATA), 0);
  ASSERT_EQ(EvaluateExpression(st_, tree_, where), 0);
  EXPECT_TRUE(Node(where).isNull);
}

TEST_F(SqlEvalTest, SelectionColumnComparedWithItsName) {
  // One table: the clause goes to the server whole, the name as its value.
  // Only the server reads the name, so the statement prepares without a
  // fallback clause for the engine.
  ASSERT_EQ(Prepare("SELECT a FROM t WHERE status = 'Closed'"), 0) << st_.messageArgument;
  SDWORD where = Statement().node.select.where;
  EXPECT_EQ(Node(where).node.comparison.condition, kNoNode);
  ASSERT_EQ(Prepare("SELECT a FROM t WHERE status = 2"), 0);
  EXPECT_GE(Node(Statement().node.select.where).node.comparison.condition, 0);
}

}  // namespace sqlevaltest
