// The semantic checks over the memory table source: the messages of the
// rules with their arguments, the types of expressions, the folded negative
// literal and the sort instruction texts.
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "odbcmsg.h"
#include "sqlfixture.h"

namespace sqlsemantictest {

class SqlSemanticTest : public SqlTest {
 protected:
  ParseNode &FirstValue() { return Node(Node(Statement().node.select.values).node.values.value); }
};

TEST_F(SqlSemanticTest, Refusals) {
  static const struct {
    const char *sql;
    unsigned short rc;
    const char *argument;  // null: not looked at
  } kCases[] = {
      {"SELECT x FROM t, u", kSqlColumnAmbiguous, "x"},
      {"SELECT * FROM t, t", kSqlTableAliasTwice, "t"},
      {"SELECT * FROM t JOIN t ON b = b", kSqlTableAliasTwice, "t"},
      {"SELECT a, COUNT(*) FROM t", kSqlColumnNotFound, "a"},
      {"SELECT zz FROM t", kSqlColumnNotFound, "zz"},
      {"SELECT u.a FROM t, u", kSqlColumnNotFound, "a"},
      {"SELECT * FROM t GROUP BY a", kSqlStarWithGroupBy, nullptr},
      {"SELECT a FROM t HAVING a > 'x'", kSqlHavingWithoutGroup, nullptr},
      {"SELECT a FROM t, u WHERE COUNT(*) > 1", kSqlAggregateContext, "COUNT"},
      {"SELECT SUM(MAX(b)) FROM t", kSqlAggregateContext, "MAX"},
      {"SELECT a, b FROM t ORDER BY 3", kSqlOrdinalTooLarge, nullptr},
      {"SELECT a, b FROM t ORDER BY 0", kSqlOrdinalTooLarge, nullptr},
      {"SELECT b + 1, a FROM t ORDER BY 1", kSqlOrderByExpression, nullptr},
      {"SELECT * FROM t, u WHERE ? = ?", kSqlParameterType, nullptr},
      {"SELECT -? FROM t", kSqlParameterType, nullptr},
      {"SELECT * FROM t, u WHERE b LIKE 'x%'", kSqlInvalidOperand, "LIKE"},
      {"SELECT * FROM t, u WHERE day = '2006-12-15'", kSqlInvalidOperand, "="},
      {"SELECT * FROM t, u WHERE ts = a", kSqlInvalidOperand, "="},
      {"SELECT * FROM t, u WHERE ts = 'not a time'", kSqlInvalidOperand, "="},
      {"SELECT a + 1 FROM t", kSqlInvalidOperand, "+"},
      {"SELECT day + 1 FROM t", kSqlInvalidOperand, "+"},
      {"SELECT AVG(a) FROM t", kSqlInvalidOperand, "AVG"},
      {"SELECT * FROM t, u WHERE bin > bin", kSqlInvalidOperand, ">"},
      {"SELECT * FROM t, u WHERE b IN (1, b)", kSqlInValue, nullptr},
      {"INSERT INTO t (a, b, a) VALUES (1, 2, 3)", kSqlColumnTwice, "a"},
      {"INSERT INTO t (a) VALUES ('x', 2)", kSqlInsertCount, nullptr},
      {"INSERT INTO t (a, b) VALUES ('x', b)", kSqlInsertValue, nullptr},
      {"SELECT long, COUNT(*) FROM t GROUP BY long", kSqlCannotGroupBy, "long"},
      {"SELECT long FROM t ORDER BY long", kSqlCannotOrderBy, "long"},
      {"SELECT DISTINCT long FROM t", kSqlCannotOrderBy, "long"},
      {"SELECT bin, COUNT(*) FROM t GROUP BY bin", kSqlCannotGroupBy, "bin"},
      {"SELECT bin FROM t ORDER BY bin", kSqlCannotOrderBy, "bin"},
      {"SELECT * FROM t NATURAL CROSS JOIN u", kSqlInternal, nullptr},
      {"SQL", kSqlExpected, "CREATE, DROP, SELECT, INSERT, UPDATE, or DELETE"},
      {"SELECT * FROM t;", kIsamNoData, nullptr},
      {"CREATE TABLE n (a NOSUCH)", kSqlNoSuchType, "NOSUCH"},
      {"CREATE TABLE n (a CHAR)", kSqlTypeParameters, "CHAR"},
      {"CREATE TABLE n (a INTEGER(5))", kSqlTypeParameters, "INTEGER"},
      {"DROP TABLE n123456789012345678901234567890123456789012345678901234567890123456789012345678901",
       kSqlInvalidTableName, "n123456789012345678901234567890123456789012345678901234567890123456789012345678901"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.sql);
    EXPECT_EQ(Prepare(k.sql), k.rc);
    if (k.argument) {
      EXPECT_STREQ(st_.messageArgument, k.argument);
    }
    EXPECT_FALSE(tree_);
    EXPECT_EQ(source_.openTables(), 0);
  }
}

TEST_F(SqlSemanticTest, Accepted) {
  for (const char *sql : {"SELECT a.x FROM t a, u", "SELECT t1.b FROM t t1, t t2", "SELECT a, COUNT(*) FROM t GROUP BY a",
                          "SELECT a FROM t GROUP BY a HAVING COUNT(*) > 1", "SELECT * FROM t WHERE ts = '2006-12-15 10:00:00'",
                          "SELECT a, b FROM t ORDER BY 2", "INSERT INTO t (a, b) VALUES ('x', 2)",
                          "UPDATE t SET b = 1 WHERE b = 2", "DELETE FROM t WHERE b = 1",
                          "CREATE TABLE n (a CHAR(10), c INTEGER)", "SELECT * FROM t JOIN u ON b = u.x",
                          "SELECT b FROM t WHERE ZQ-SERIAL-QUAL-44923 = '4\\1\\1\\8\\2\\4\\1\\x\\'"}) {
    SCOPED_TRACE(sql);
    EXPECT_EQ(Prepare(sql), 0) << st_.messageArgument;
  }
  EXPECT_GT(source_.openTables(), 0);  // a checked tree keeps its tables open
  FreeTree(&tree_);
  EXPECT_EQ(source_.openTables(), 0);
}

TEST_F(SqlSemanticTest, Types) {
  static const struct {
    const char *sql;
    SWORD valueType, sqlType;
    SDWORD precision;
    SWORD scale;
  } kCases[] = {
      {"SELECT cost * dec2 FROM t", SQL_NUMERIC, SQL_DECIMAL, 15, 5},
      {"SELECT cost + dec2 FROM t", SQL_NUMERIC, SQL_DECIMAL, 12, 3},
      {"SELECT b + 1 FROM t", SQL_INTEGER, SQL_INTEGER, 10, 0},
      {"SELECT b * 1.5 FROM t", SQL_NUMERIC, SQL_DECIMAL, 12, 1},
      {"SELECT ts + 1 FROM t", SQL_TIMESTAMP, SQL_TIMESTAMP, 23, 3},
      {"SELECT ts - ts FROM t", SQL_DOUBLE, SQL_DOUBLE, 15, -1},
      {"SELECT day - day FROM t", SQL_INTEGER, SQL_INTEGER, 10, 0},
      {"SELECT AVG(b) FROM t", SQL_DOUBLE, SQL_DOUBLE, 15, -1},
      {"SELECT COUNT(a) FROM t", SQL_INTEGER, SQL_INTEGER, 10, 0},
      {"SELECT MAX(a) FROM t", SQL_CHAR, SQL_CHAR, 20, -1},
      {"SELECT SUM(cost) FROM t", SQL_NUMERIC, SQL_DECIMAL, 10, 2},
      {"SELECT 'abc' FROM t", SQL_CHAR, SQL_VARCHAR, 3, -1},
      {"SELECT {ts '2006-12-15 10:11:12'} FROM t", SQL_TIMESTAMP, SQL_TIMESTAMP, 23, 3},
      {"SELECT -1.5 FROM t", SQL_NUMERIC, SQL_DECIMAL, 2, 1},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.sql);
    ASSERT_EQ(Prepare(k.sql), 0) << st_.messageArgument;
    const ParseNode &n = FirstValue();
    EXPECT_EQ(n.valueType, k.valueType);
    EXPECT_EQ(n.sqlType, k.sqlType);
    EXPECT_EQ(n.precision, k.precision);
    EXPECT_EQ(n.scale, k.scale);
  }
  // A negative literal is one node with its text.
  static const struct {
    const char *sql, *text;
    double value;
  } kLiterals[] = {{"SELECT -1.5 FROM t", "-1.5", -1.5}, {"SELECT -7 FROM t", "-7", -7},
                   {"SELECT - -2.25 FROM t", "2.25", 2.25}};
  for (const auto &k : kLiterals) {
    SCOPED_TRACE(k.sql);
    ASSERT_EQ(Prepare(k.sql), 0) << st_.messageArgument;
    const ParseNode &n = FirstValue();
    EXPECT_EQ(n.kind, NODE_NUMERIC);
    EXPECT_EQ(Text(n.node.numeric.text), k.text);
    EXPECT_EQ(n.node.numeric.value, k.value);
  }
  // A text compared with a timestamp becomes a timestamp literal.
  ASSERT_EQ(Prepare("SELECT * FROM t, u WHERE ts = '2006-12-15 10:00:00'"), 0);
  const ParseNode &literal = Node(Node(Statement().node.select.where).node.comparison.right);
  EXPECT_EQ(literal.kind, NODE_TIMESTAMP);
  EXPECT_EQ(literal.node.timestamp.hour, 10);
  // A parameter takes the other operand's type.
  ASSERT_EQ(Prepare("SELECT * FROM t, u WHERE cost = ?"), 0);
  const ParseNode &parameter = Node(tree_[0].node.root.firstParameter);
  EXPECT_EQ(parameter.sqlType, SQL_DECIMAL);
  EXPECT_EQ(parameter.precision, 10);
}

TEST_F(SqlSemanticTest, SortInstructions) {
  static const struct {
    const char *sql;
    bool distinct;
    const char *text;
    SDWORD length;
  } kCases[] = {
      {"SELECT b, a FROM t ORDER BY b, a DESC", false, "S(1,8,E,A,10,20,C,D)F(FIX,34)", 34},
      {"SELECT b FROM t, u ORDER BY cost", false, "S(1,12,N,A)F(FIX,21)", 21},
      {"SELECT a, COUNT(*) FROM t GROUP BY a", false, "S(1,20,C,A)F(FIX,30)", 30},
      {"SELECT a, MAX(b) FROM t GROUP BY a ORDER BY 1 DESC", false, "S(1,20,C,D)F(FIX,30)", 30},
      {"SELECT DISTINCT a FROM t", true, "S(11,20,C,A)DUPO(B31,11,21)F(FIX,31)", 31},
      {"SELECT DISTINCT 'x' FROM t", true, "S(11,1,C,A)DUPO(B12,11,2)F(FIX,12)", 12},
      {"SELECT DISTINCT b, 'x', day FROM t", true, "S(11,8,E,A,20,10,C,A)DUPO(B30,11,20)F(FIX,30)", 30},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.sql);
    ASSERT_EQ(Prepare(k.sql), 0) << st_.messageArgument;
    auto &s = Statement().node.select;
    EXPECT_EQ(Text(k.distinct ? s.distinctInstructions : s.sortInstructions), k.text);
    EXPECT_EQ(k.distinct ? s.distinctRecordLength : s.sortRecordLength, k.length);
  }
  // The group columns that were no key are appended as keys.
  ASSERT_EQ(Prepare("SELECT a, COUNT(*) FROM t GROUP BY a"), 0);
  const ParseNode &key = Node(Node(Statement().node.select.sortColumns).node.sortColumns.column);
  EXPECT_EQ(Text(key.node.column.name), "a");
  // An implicitly grouped select lays out its aggregates from position 1.
  ASSERT_EQ(Prepare("SELECT COUNT(*), MAX(a) FROM t"), 0);
  EXPECT_EQ(Statement().node.select.implicitGroup, 1);
  EXPECT_EQ(Statement().node.select.sortRecordLength, 30);  // 8 + 1 + 20 + 1
}

TEST_F(SqlSemanticTest, LongChainsCheckWithoutDeepRecursion) {
  constexpr int kTerms = 10000;
  for (const char *op : {" AND ", " OR "}) {
    std::string sql = "SELECT * FROM t, u WHERE b = 0";
    for (int i = 1; i < kTerms; ++i) sql += op + std::string("b = ") + std::to_string(i);
    SCOPED_TRACE(op);
    EXPECT_EQ(Prepare(sql), 0);
  }
  for (const char *op : {" + ", " - "}) {
    std::string sql = "SELECT b";
    for (int i = 1; i < kTerms; ++i) sql += op + std::string("b");
    sql += " FROM t";
    SCOPED_TRACE(op);
    ASSERT_EQ(Prepare(sql), 0);
    EXPECT_EQ(FirstValue().valueType, SQL_INTEGER);
  }
}

TEST_F(SqlSemanticTest, BoundColumnsAreMarkedInUse) {
  // The table layer reads only the columns the statement uses.
  ASSERT_EQ(Prepare("SELECT a FROM t WHERE b > 1 AND cost < 2"), 0);
  const ParseNode &table = Node(Node(Statement().node.select.tables).node.tables.table);
  ASSERT_TRUE(table.node.table.handle);
  const IsamTable &t = *table.node.table.handle;
  for (const IsamColumn &c : t.columns) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.inUse, c.name == "a" || c.name == kSerialQualColumn);
  }
  EXPECT_FALSE(t.listWithFieldsTried);
  // A display-only column makes the layer try the list with fields.
  IsamColumn shown = MemColumn("shown", SQL_CHAR, 10, -1, 20);
  shown.displayOnly = true;
  source_.AddTable("v", {shown});
  ASSERT_EQ(Prepare("SELECT shown FROM v"), 0);
  EXPECT_TRUE(Node(Node(Statement().node.select.tables).node.tables.table).node.table.handle->listWithFieldsTried);
}

}  // namespace sqlsemantictest
