// The optimizer over the memory table source: which WHERE comparisons
// become restrictions of which table, operands exchanged, the serial
// qualification column, and the ORDER BY left to the tables.
#include <string>

#include <gtest/gtest.h>

#include "isamfetch.h"
#include "odbcmsg.h"
#include "sqlfixture.h"
#include "sqloptimize.h"

namespace sqloptimizetest {

class SqlOptimizeTest : public SqlTest {
 protected:
  SqlOptimizeTest() {
    IsamColumn mask = MemColumn("mask", SQL_INTEGER, 10, 0, 8);
    mask.searchable = 0;  // a bitmask: the server does not search it
    source_.AddTable("w", {mask});
  }
  // The restriction chain of the table with this alias: "b>5,a=".
  std::string Chain(SDWORD table) {
    std::string out;
    static const char *ops[] = {"", "=", "<>", "<=", "<", ">=", ">"};
    for (SDWORD r = Node(table).node.table.firstRestriction; r >= 0; r = Node(r).node.comparison.nextRestriction) {
      ParseNode &column = Node(Node(r).node.comparison.left);
      if (!out.empty()) out += ",";
      out += column.node.column.column == kSerialQualColumnNumber ? "serial" : Text(column.node.column.name);
      out += ops[Node(r).node.comparison.op];
    }
    return out;
  }
  SDWORD Table(int index) {
    SDWORD item = Statement().node.select.tables;
    for (int i = 0; i < index; i++) item = Node(item).node.tables.next;
    return Node(item).node.tables.table;
  }
};

TEST_F(SqlOptimizeTest, Restrictions) {
  static const struct {
    const char *sql;
    const char *first, *second;  // chains of the first and second table
  } kCases[] = {
      // Two tables keep the WHERE from going to the server whole. A text
      // comparison stays with the engine, which compares texts
      // blank-padded where the server compares bytes.
      {"SELECT * FROM t, u WHERE a = 'x' AND b > 2 AND t.x LIKE 'x%'", "b>", ""},
      {"SELECT * FROM t, u WHERE b = 1 OR b = 2", "", ""},
      {"SELECT * FROM t, u WHERE 5 < b", "b>", ""},
      {"SELECT * FROM t, u WHERE 5 >= b AND NOT a = 'q' AND u.x = 4", "b<=", "x="},
      {"SELECT * FROM t, u WHERE (a = 'x' AND b = 1) AND cost = 2 AND day > {d '2020-01-02'}", "b=,cost=,day>",
       ""},
      {"SELECT * FROM t, u WHERE b = 1 + 2 AND b IN (1, 2)", "", ""},
      // A one-table WHERE goes whole, as the serial qualification, unless
      // it compares a text column.
      {"SELECT * FROM t WHERE b = 1 AND cost > 2 AND a LIKE 'x%'", "serial=", nullptr},
      {"SELECT * FROM t WHERE a = 'x' AND b > 2", "b>", nullptr},
      {"SELECT * FROM t WHERE b > 2 OR 'x' < a", "", nullptr},
      {"SELECT * FROM t WHERE a IN ('x', 'y')", "", nullptr},
      {"SELECT * FROM t WHERE ZQSYS_SERIAL_QUAL_COLUMN = '1\\4\\1\\1\\8\\2\\4\\1\\x\\'", "serial=", nullptr},
      // A column with a column: only the table read second takes it.
      {"SELECT * FROM t, u WHERE t.b = u.x", "", "x="},
      {"SELECT * FROM t, u WHERE u.x = t.b AND u.x = 3", "", "x=,x="},
      {"SELECT * FROM t, u WHERE t.a = u.c", "", ""},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.sql);
    ASSERT_EQ(Prepare(k.sql), 0);
    ASSERT_EQ(Optimize(tree_, false), 0);
    EXPECT_EQ(Chain(Table(0)), k.first);
    if (k.second) {
      EXPECT_EQ(Chain(Table(1)), k.second);
    }
  }
}

TEST_F(SqlOptimizeTest, ExchangedOperandsAndUnsearchableColumns) {
  ASSERT_EQ(Prepare("SELECT * FROM t, w WHERE 5 < b AND mask = 3"), 0);
  ASSERT_EQ(Optimize(tree_, false), 0);
  SDWORD r = Node(Table(0)).node.table.firstRestriction;
  ASSERT_GE(r, 0);
  EXPECT_EQ(Node(Node(r).node.comparison.left).kind, NODE_COLUMN);
  EXPECT_EQ(Node(Node(r).node.comparison.right).kind, NODE_NUMERIC);
  EXPECT_EQ(Node(r).node.comparison.op, OP_GREATER);
  EXPECT_EQ(Node(r).node.comparison.nextRestriction, kNoNode);
  EXPECT_EQ(Node(Table(0)).node.table.restricted, 1);
  EXPECT_EQ(Node(Table(1)).node.table.firstRestriction, kNoNode);
}

TEST_F(SqlOptimizeTest, SortPushDown) {
  static const struct {
    const char *sql;
    SDWORD flag;
    SWORD keys0, keys1;
    const char *firstTable;
  } kCases[] = {
      {"SELECT a, b FROM t ORDER BY a, b", 1, 2, -1, "t"},
      {"SELECT DISTINCT a, b FROM t ORDER BY a, b", 0, 0, -1, "t"},
      {"SELECT a, COUNT(*) FROM t GROUP BY a ORDER BY a", 0, 0, -1, "t"},
      // u's key comes first: u moves to the front of the FROM list.
      {"SELECT t.a, u.c FROM t, u ORDER BY u.c, t.a", 1, 1, 1, "u"},
      {"SELECT t.a, u.c FROM t, u ORDER BY t.a, u.c, t.b", 0, 0, 0, "t"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.sql);
    ASSERT_EQ(Prepare(k.sql), 0);
    ASSERT_EQ(Optimize(tree_, false), 0);
    EXPECT_EQ(Statement().node.select.orderPushedDown, k.flag);
    EXPECT_EQ(Node(Table(0)).node.table.sortCount, k.keys0);
    if (k.keys1 >= 0) {
      EXPECT_EQ(Node(Table(1)).node.table.sortCount, k.keys1);
    }
    EXPECT_EQ(Text(Node(Table(0)).node.table.alias), k.firstTable);
  }
}

TEST_F(SqlOptimizeTest, OtherStatements) {
  ASSERT_EQ(Prepare("DELETE FROM t WHERE b = 4 AND a = 'x' AND cost < 2"), 0);
  ASSERT_EQ(Optimize(tree_, false), 0);
  EXPECT_EQ(Chain(Statement().node.del.table), "b=,cost<");
  ASSERT_EQ(Prepare("UPDATE t SET a = 'y' WHERE b < 4"), 0);
  ASSERT_EQ(Optimize(tree_, false), 0);
  EXPECT_EQ(Chain(Statement().node.update.table), "b<");
  tree_[tree_[0].node.root.statement].kind = NODE_ROOT;
  EXPECT_EQ(Optimize(tree_, false), kSqlInternal);
  tree_[tree_[0].node.root.statement].kind = NODE_UPDATE;
}

}  // namespace sqloptimizetest
