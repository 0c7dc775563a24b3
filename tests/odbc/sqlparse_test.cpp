// The SQL grammar over the memory table source: the tree it builds, the
// serial qualification of simple queries, and the messages of broken
// statements.
#include <locale.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "odbcmsg.h"
#include "sqlfixture.h"

namespace sqlparsetest {

class SqlParseTest : public SqlTest {
 protected:
  // The serial qualification's text of the WHERE clause, or "<tree>" when
  // the parsed condition stayed.
  std::string WhereText() {
    const ParseNode &where = Node(Statement().node.select.where);
    if (where.kind != NODE_COMPARISON || !where.node.comparison.serialQual) return "<tree>";
    EXPECT_EQ(Node(where.node.comparison.left).node.column.name, -1);
    return Text(Node(where.node.comparison.right).node.string.text);
  }
};

TEST_F(SqlParseTest, SimpleQueriesGoToTheServerWhole) {
  static const struct {
    const char *sql, *text;
  } kCases[] = {
      {"SELECT * FROM t WHERE cost = 7 AND b > 2", "1\\4\\1\\1\\10\\2\\10\\1\\7\\4\\2\\1\\9\\2\\3\\2\\"},
      {"SELECT * FROM t WHERE cost = 7 AND b > ?", "<tree>"},
      {"SELECT COUNT(*) FROM t WHERE b = 1", "<tree>"},
      {"SELECT a FROM t, u WHERE b = 1", "<tree>"},
      {"SELECT a FROM t JOIN u ON a = c WHERE b = 1", "<tree>"},
      {"SELECT USER FROM t WHERE b = 1", "<tree>"},
      {"SELECT a FROM t WHERE a LIKE ?", "<tree>"},
      {"SELECT a FROM t WHERE ZQSYS_SERIAL_QUAL_COLUMN = 'q'", "<tree>"},
      {"SELECT a FROM t WHERE b IN (1, b)", "<tree>"},
      // A selection name travels as its index, in either order.
      {"SELECT * FROM t WHERE status = 'Closed'", "4\\1\\1\\7\\2\\6\\2\\"},
      {"SELECT * FROM t WHERE 'Assigned' <> status", "4\\6\\2\\6\\1\\1\\7\\"},
      {"SELECT * FROM t WHERE status IN ('New', 'Closed', NULL)", "4\\8\\1\\7\\5\\3\\6\\0\\6\\2\\0\\"},
      // A decimal column's literal is a decimal text of the literal's scale.
      {"SELECT * FROM t WHERE cost > 12.5", "4\\2\\1\\10\\2\\10\\4\\12.5\\"},
      {"SELECT * FROM t WHERE cost = 7", "4\\1\\1\\10\\2\\10\\1\\7\\"},
      {"SELECT * FROM t WHERE NOT (cost = 7 OR b <= 3)", "3\\2\\4\\1\\1\\10\\2\\10\\1\\7\\4\\5\\1\\9\\2\\3\\3\\"},
      // The server compares texts by bytes, the engine blank-padded: a
      // comparison of a text column keeps the WHERE with the engine; LIKE
      // matches byte by byte on both.
      {"SELECT * FROM t WHERE NOT (a = 'x' OR b <= 3)", "<tree>"},
      {"SELECT * FROM t WHERE b = 2 AND 'x' < x", "<tree>"},
      {"SELECT * FROM t WHERE a NOT LIKE 'x%'", "3\\4\\7\\1\\8\\2\\4\\2\\x%\\"},
      {"SELECT * FROM t WHERE a IS NOT NULL", "4\\6\\1\\8\\2\\0\\"},
      {"SELECT * FROM t WHERE b + 1 > -b * 2", "4\\2\\3\\1\\1\\9\\2\\3\\1\\3\\3\\3\\6\\1\\9\\2\\3\\2\\"},
      {"SELECT * FROM t WHERE zz = 1", "4\\1\\1\\0\\2\\3\\1\\"},
      {"SELECT * FROM t WHERE b IN (1,2)", "4\\8\\1\\9\\5\\2\\3\\1\\3\\2\\"},
      {"SELECT * FROM t WHERE b=1+2", "4\\1\\1\\9\\3\\1\\2\\3\\1\\2\\3\\2\\"},
      {"SELECT * FROM t WHERE day = {d '2006-12-15'}", "4\\1\\1\\12\\2\\13\\2454085\\"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.sql);
    ASSERT_EQ(ParseOnly(k.sql), 0) << st_.messageArgument;
    EXPECT_EQ(WhereText(), k.text);
    EXPECT_EQ(source_.openTables(), 0);  // the query table is closed again
  }
}

TEST_F(SqlParseTest, DecimalTheFirstColumnToo) {
  source_.AddTable("d", {MemColumn("amount", SQL_DECIMAL, 10, 2, 30), MemColumn("b", SQL_INTEGER, 10, 0, 31)});
  ASSERT_EQ(ParseOnly("SELECT * FROM d WHERE amount = 1.25"), 0);
  EXPECT_EQ(WhereText(), "4\\1\\1\\30\\2\\10\\4\\1.25\\");
}

TEST_F(SqlParseTest, DecimalLiteralsFollowTheLocale) {
  // Written with "." and then put in the local format; never 125.
  const char *old = setlocale(LC_NUMERIC, nullptr);
  std::string saved = old ? old : "C";
  for (const char *name : {"German_Germany.1252", "de_DE.UTF-8", "de_DE.utf8"}) {
    if (!setlocale(LC_NUMERIC, name)) continue;
    ASSERT_EQ(ParseOnly("SELECT * FROM t WHERE cost > 12.5"), 0);
    EXPECT_EQ(WhereText(), "4\\2\\1\\10\\2\\10\\4\\12,5\\");
    break;
  }
  setlocale(LC_NUMERIC, saved.c_str());
}

TEST_F(SqlParseTest, Literals) {
  static const struct {
    const char *sql;
    SWORD kind, valueType, sqlType;
    SDWORD precision;
    SWORD scale;
    const char *text;
  } kCases[] = {
      {"SELECT 12345678901 FROM t", NODE_NUMERIC, SQL_NUMERIC, SQL_DECIMAL, 11, 0, "12345678901"},
      {"SELECT 1234567890 FROM t", NODE_NUMERIC, SQL_INTEGER, SQL_INTEGER, 10, 0, "1234567890"},
      {"SELECT 12.50 FROM t", NODE_NUMERIC, SQL_NUMERIC, SQL_DECIMAL, 4, 2, "12.50"},
      {"SELECT 'it''s' FROM t", NODE_STRING, 0, 0, 0, -1, "it's"},
      {"SELECT {d '2006-12-15'} FROM t", NODE_DATE, 0, 0, 0, -1, nullptr},
      {"SELECT {t '10:11:12'} FROM t", NODE_TIME, 0, 0, 0, -1, nullptr},
      {"SELECT {ts '2006-12-15 10:11:12'} FROM t", NODE_TIMESTAMP, 0, 0, 0, -1, nullptr},
      {"SELECT ? FROM t", NODE_PARAMETER, 0, 0, 0, -1, nullptr},
      {"SELECT USER FROM t", NODE_USER, 0, 0, 0, -1, nullptr},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.sql);
    ASSERT_EQ(ParseOnly(k.sql), 0) << st_.messageArgument;
    const ParseNode &n = Node(Node(Statement().node.select.values).node.values.value);
    EXPECT_EQ(n.kind, k.kind);
    EXPECT_EQ(n.valueType, k.valueType);
    EXPECT_EQ(n.sqlType, k.sqlType);
    EXPECT_EQ(n.precision, k.precision);
    EXPECT_EQ(n.scale, k.scale);
    if (k.text) {
      EXPECT_EQ(Text(k.kind == NODE_STRING ? n.node.string.text : n.node.numeric.text), k.text);
    }
  }
  ASSERT_EQ(ParseOnly("SELECT {d '2006-12-15'} FROM t"), 0);
  const ParseNode &date = Node(Node(Statement().node.select.values).node.values.value);
  EXPECT_EQ(date.node.date.year, 2006);
  EXPECT_EQ(date.node.date.month, 12);
  EXPECT_EQ(date.node.date.day, 15);
}

TEST_F(SqlParseTest, Shapes) {
  // Joins nest to the right; parentheses make them left-deep.
  ASSERT_EQ(ParseOnly("SELECT * FROM (t JOIN u ON a = c) JOIN t t2 ON b = x"), 0);
  const ParseNode &outer = Node(Node(Statement().node.select.tables).node.tables.table);
  ASSERT_EQ(outer.kind, NODE_JOIN);
  EXPECT_EQ(Node(outer.node.join.left).kind, NODE_JOIN);
  EXPECT_EQ(Node(outer.node.join.right).kind, NODE_TABLE);
  ASSERT_EQ(ParseOnly("SELECT * FROM t JOIN u JOIN t t2 ON b = x ON a = c"), 0);
  const ParseNode &right = Node(Node(Statement().node.select.tables).node.tables.table);
  EXPECT_EQ(Node(right.node.join.right).kind, NODE_JOIN);
  static const struct {
    const char *sql;
    SWORD type;
  } kJoins[] = {{"CROSS JOIN", JOIN_CROSS},          {"JOIN", JOIN_INNER},         {"INNER JOIN", JOIN_INNER},
                {"NATURAL JOIN", JOIN_NATURAL_INNER}, {"LEFT OUTER JOIN", JOIN_LEFT}, {"NATURAL RIGHT JOIN", JOIN_NATURAL_RIGHT},
                {"FULL JOIN", JOIN_FULL},            {"NATURAL UNION JOIN", JOIN_NATURAL_UNION},
                {"NATURAL CROSS JOIN", -1}};
  for (const auto &k : kJoins) {
    SCOPED_TRACE(k.sql);
    ASSERT_EQ(ParseOnly(std::string("SELECT * FROM t ") + k.sql + " u"), 0) << st_.messageArgument;
    EXPECT_EQ(Node(Node(Statement().node.select.tables).node.tables.table).node.join.type, k.type);
  }
  // AND and OR nest to the right, + and - to the left.
  ASSERT_EQ(ParseOnly("SELECT b - 1 - 2 FROM t, u WHERE b = 1 AND b = 2 AND b = 3"), 0);
  const ParseNode &where = Node(Statement().node.select.where);
  EXPECT_EQ(where.node.boolean.op, OP_AND);
  EXPECT_EQ(Node(where.node.boolean.right).kind, NODE_BOOLEAN);
  const ParseNode &minus = Node(Node(Statement().node.select.values).node.values.value);
  EXPECT_EQ(Node(minus.node.algebraic.left).kind, NODE_ALGEBRAIC);
  // Ordinals and columns as sort keys; aliases with and without AS.
  ASSERT_EQ(ParseOnly("SELECT a AS first, b second FROM t ORDER BY 2 DESC, a"), 0);
  const ParseNode &sort = Node(Statement().node.select.sortColumns);
  EXPECT_EQ(Node(sort.node.sortColumns.column).kind, NODE_NUMERIC);
  EXPECT_EQ(sort.node.sortColumns.descending, 1);
  EXPECT_EQ(Node(Node(sort.node.sortColumns.next).node.sortColumns.column).kind, NODE_COLUMN);
  EXPECT_EQ(Text(Node(Statement().node.select.values).node.values.alias), "first");
  // A reserved word after FROM names a table; a plain word after an
  // expression is its alias.
  source_.AddTable("user", {MemColumn("name", SQL_CHAR, 30, -1, 40)});
  ASSERT_EQ(ParseOnly("SELECT name n FROM user WHERE name = 'x'"), 0) << st_.messageArgument;
  EXPECT_EQ(Text(Node(Node(Statement().node.select.tables).node.tables.table).node.table.name), "user");
  EXPECT_EQ(Text(Node(Statement().node.select.values).node.values.alias), "n");
  EXPECT_EQ(WhereText(), "<tree>");
  // Parameters are numbered in text order, once each, also inside the
  // parentheses the grammar reads first as a condition's.
  static const struct {
    const char *sql;
    SWORD markers;
  } kParameters[] = {{"SELECT ? FROM t WHERE b = ? AND a LIKE ?", 3},
                     {"SELECT ? FROM t WHERE (b + ?) = 1 AND ((?)) < b", 3},
                     {"SELECT * FROM t WHERE ((? - b) * ?) IN (?, (?))", 4},
                     {"SELECT * FROM t WHERE (? + (?)) = 1 OR (?) LIKE ?", 4}};
  for (const auto &k : kParameters) {
    SCOPED_TRACE(k.sql);
    ASSERT_EQ(ParseOnly(k.sql), 0) << st_.messageArgument;
    SDWORD p = tree_[0].node.root.firstParameter;
    for (SWORD number = 1; number <= k.markers; ++number, p = Node(p).node.parameter.next) {
      ASSERT_GE(p, 0);
      EXPECT_EQ(Node(p).node.parameter.number, number);
    }
    EXPECT_EQ(p, -1);
  }
  // The markers in the tree are the chain's, in text order.
  ASSERT_EQ(ParseOnly("SELECT * FROM t WHERE (? + (?)) = 1"), 0);
  const ParseNode &sum = Node(Node(Statement().node.select.where).node.comparison.left);
  ASSERT_EQ(sum.kind, NODE_ALGEBRAIC);
  const SDWORD first = tree_[0].node.root.firstParameter;
  EXPECT_EQ(sum.node.algebraic.left, first);
  EXPECT_EQ(sum.node.algebraic.right, Node(first).node.parameter.next);
  // The other statements.
  for (const char *sql : {"INSERT INTO t VALUES (1, NULL, 'x')", "INSERT INTO t (a, b) VALUES (1, 2)",
                          "UPDATE t SET a = NULL, b = b + 1 WHERE b = 2", "DELETE FROM t WHERE b = 1",
                          "CREATE TABLE n (a CHAR(10), b DECIMAL(10,2), c INTEGER)", "DROP TABLE n",
                          "SELECT * FROM t AS WHERE b = 1", "SELECT a FROM t GROUP BY a HAVING COUNT(*) > 1",
                          "SELECT DISTINCT a FROM t", "SELECT (b + 1) * 2 FROM t WHERE (b + 1) > 2 AND (b > 2)"}) {
    SCOPED_TRACE(sql);
    EXPECT_EQ(ParseOnly(sql), 0) << st_.messageArgument;
  }
}

TEST_F(SqlParseTest, BrokenStatements) {
  static const struct {
    const char *sql;
    unsigned short rc;
    const char *argument;
  } kCases[] = {
      {"", kSqlUnexpectedEnd, nullptr},
      {"   ", kSqlUnexpectedEnd, nullptr},
      {"\"SELECT\" a FROM t", kSqlExpected, "<keyword>"},
      {"name", kSqlExpected, "<keyword>"},
      {"FROM t", kSqlExpected, "CREATE, DROP, SELECT, INSERT, UPDATE, or DELETE"},
      {"SELECT a FROM t JOIN u ON a = c JOIN t t2 ON b = x", kSqlExtraToken, "JOIN"},
      {"SELECT * FROM t WHERE x = NULL", kSqlExpected, "<identifier>"},
      {"SELECT * FROM t WHERE x IS 5", kSqlExpected, "NULL"},
      {"SELECT * FROM t WHERE 5 IS NULL", kSqlExpected, "IN, NOT IN, LIKE, or NOT LIKE"},
      {"SELECT * FROM t WHERE b NOT BETWEEN 1", kSqlExpected, "IN"},
      {"SELECT * FROM t WHERE b ! 1", kSqlExpected, "<keyword>"},
      {"SELECT * FROM t WHERE b , 1", kSqlExpected, "=, <>, <, <=, >, or >="},
      {"SELECT * FROM t WHERE b", kSqlUnexpectedEnd, nullptr},
      {"SELECT * FROM t WHERE b = 1 b", kSqlExtraToken, "b"},
      {"SELECT * FROM (t)", kSqlExpected, "JOIN"},
      {"SELECT a AS FROM t", kSqlExpected, "<identifier>"},
      {"SELECT * FROM t ORDER BY a + 1", kSqlExtraToken, "+"},
      {"SELECT * FROM t ORDER BY 4294967297", kSqlMalformedNumber, "4294967297"},
      {"SELECT * FROM t ORDER BY 1.5", kSqlMalformedNumber, ".5"},
      {"SELECT * FROM t WHERE a = {x 'q'}", kSqlExpected, "<identifier>"},
      {"SELECT COUNT(DISTINCT a) FROM t", kSqlExpected, "<identifier>"},
      {"SELECT * FROM t WHERE a = 'open", kSqlUnexpectedEnd, nullptr},
      {"SELECT * FROM t WHERE b = 5--3", kSqlUnexpectedEnd, nullptr},
      {"SELECT * FROM t WHERE b = 1e5e3", kSqlMalformedNumber, "1e5"},
      {"SELECT * FROM nosuch", kIsamNoData, nullptr},
      {"SELECT * FROM t t2 LEFT u", kSqlExpected, "JOIN"},
      {"CREATE TABLE n (a CHAR(10), b)", kSqlExpected, "<identifier>"},
      {"CREATE TABLE n (a CHAR(10 20)", kSqlExpected, ")"},
      {"CREATE TABLE n (a CHAR(x))", kSqlMalformedNumber, "x"},
      {"INSERT t VALUES (1)", kSqlExpected, "INTO"},
      {"DELETE t", kSqlExpected, "FROM"},
      {"UPDATE t a = 1", kSqlExpected, "SET"},
      {"DROP n", kSqlExpected, "TABLE"},
      {"SELECT * t", kSqlExpected, "FROM"},
      {"SELECT * FROM t GROUP a", kSqlExpected, "BY"},
      {"SELECT * FROM t WHERE (b = 1", kSqlExpected, "<identifier>"},
      {"SELECT MAX(a FROM t", kSqlExpected, "<identifier>"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.sql);
    EXPECT_EQ(ParseOnly(k.sql), k.rc);
    if (k.argument) {
      EXPECT_STREQ(st_.messageArgument, k.argument);
    }
    EXPECT_FALSE(tree_);
    EXPECT_EQ(source_.openTables(), 0);
  }
  // The table layer's text of a failed open is kept for the message.
  EXPECT_EQ(ParseOnly("SELECT * FROM nosuch"), kIsamNoData);
  EXPECT_STREQ(st_.isamMessage, "[ISAM]memory table error 10001");
}

TEST_F(SqlParseTest, LongChainsAndDeepNesting) {
  constexpr int kTerms = 10000;
  for (const char *op : {" AND ", " OR "}) {
    std::string sql = "SELECT * FROM t WHERE b = 0";
    for (int i = 1; i < kTerms; ++i) sql += op + std::string("b = ") + std::to_string(i);
    SCOPED_TRACE(op);
    ASSERT_EQ(ParseOnly(sql), 0);
    // Whole to the server, as one qualification text.
    EXPECT_EQ(WhereText().compare(0, 6, strcmp(op, " AND ") == 0 ? "1\\4\\1\\" : "2\\4\\1\\"), 0);
  }
  for (const char *op : {" + ", " - "}) {
    std::string sql = "SELECT b";
    for (int i = 1; i < kTerms; ++i) sql += op + std::to_string(i);
    sql += " FROM t WHERE b > 1";
    for (int i = 1; i < kTerms; ++i) sql += op + std::string("b");
    SCOPED_TRACE(op);
    ASSERT_EQ(ParseOnly(sql), 0);
  }
  static const struct {
    const char *open, *close;
  } kNesting[] = {{"(", ")"}, {"NOT (", ")"}, {"-(", ")"}};
  for (const auto &k : kNesting) {
    SCOPED_TRACE(k.open);
    std::string deep, shallow;
    for (int i = 0; i < 1000; ++i) deep += k.open;
    deep = "SELECT * FROM t WHERE " + deep + "b = 1";
    for (int i = 0; i < 1000; ++i) deep += k.close;
    if (strcmp(k.open, "-(") == 0) {
      deep = "SELECT * FROM t WHERE b = ";
      for (int i = 0; i < 1000; ++i) deep += k.open;
      deep += "1";
      for (int i = 0; i < 1000; ++i) deep += k.close;
    }
    EXPECT_EQ(ParseOnly(deep), kSqlTooComplex);
  }
  // Nesting within the limit still parses.
  std::string nested = "SELECT * FROM t WHERE ";
  for (int i = 0; i < 20; ++i) nested += "(";
  nested += "b = 1";
  for (int i = 0; i < 20; ++i) nested += ")";
  EXPECT_EQ(ParseOnly(nested), 0);
}

TEST_F(SqlParseTest, DeepParenthesesAroundLongArithmeticReadOnce) {
  // "(" opens a condition or an expression and the condition is tried
  // first; the text inside is still read once, so the time and the tree
  // grow with the text, not with the depth times the length. The time is
  // weighed against the same text inside one parenthesis, each the best of
  // three runs, so a loaded machine slows both alike: reading the text
  // again at every level would take about kDepth times as long.
  constexpr int kDepth = 180;  // within the nesting limit
  constexpr int kTerms = 12800;
  constexpr int kTimes = 10;   // far above linear, far below kDepth
  static const struct {
    const char *term, *close;
    unsigned short rc;
    const char *argument;
  } kCases[] = {
      {" - 1", "", kSqlExpected, "<identifier>"},  // never closed
      {" - 1", ") = 1", 0, nullptr},
      {" / -2.2 - - -2", "", kSqlExpected, "<identifier>"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(std::string(k.term) + "|" + k.close);
    auto text = [&k](int depth) {
      std::string sql = "SELECT * FROM t WHERE " + std::string(size_t(depth), '(') + "b";
      for (int i = 0; i < kTerms; ++i) sql += k.term;
      if (*k.close) {
        sql += std::string(size_t(depth - 1), ')');
        sql += k.close;
      }
      return sql;
    };
    const std::string deep = text(kDepth), shallow = text(1);
    std::chrono::steady_clock::duration deepBest = std::chrono::hours(1), shallowBest = deepBest;
    for (int run = 0; run < 3; ++run) {
      auto start = std::chrono::steady_clock::now();
      EXPECT_EQ(ParseOnly(shallow), k.rc);
      shallowBest = std::min(shallowBest, std::chrono::steady_clock::now() - start);
      start = std::chrono::steady_clock::now();
      EXPECT_EQ(ParseOnly(deep), k.rc);
      deepBest = std::min(deepBest, std::chrono::steady_clock::now() - start);
    }
    EXPECT_LT(deepBest, kTimes * shallowBest + std::chrono::milliseconds(20));
    if (k.argument) {
      EXPECT_STREQ(st_.messageArgument, k.argument);
    }
    if (tree_) {
      EXPECT_LT(tree_[0].node.root.lastNode, 3 * kTerms);
    }
  }
}

}  // namespace sqlparsetest
