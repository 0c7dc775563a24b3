// Joins that are too large to make whole: the first row of a 200,000 x
// 200,000 join comes at once within a small join budget; what must be held
// (the rows an ORDER BY positions on) fails cleanly past the budget; a
// cancel stops a join that finds no row, wherever it runs.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "odbcmsg.h"
#include "sqljoinplan.h"
#include "sqlrun.h"

namespace sqljointest {

class SqlJoinTest : public SqlRunTest {
 protected:
  SqlJoinTest() : saved_(JoinBudget()) {
    source_.AddTable("a", {MemColumn("n", SQL_INTEGER, 10, 0, 8)});
    source_.AddTable("b", {MemColumn("m", SQL_INTEGER, 10, 0, 8)});
  }
  ~SqlJoinTest() override { SetJoinBudget(saved_); }
  // a.n and b.m: 0 .. rows - 1.
  void Fill(int rows) {
    for (int i = 0; i < rows; i++) {
      source_.AddRow("a", {std::to_string(i)});
      source_.AddRow("b", {std::to_string(i)});
    }
  }

  // Executes and fetches one row; its cells.
  unsigned short FirstRow(const std::string &sql, std::string *row) {
    if (unsigned short rc = PrepareQuery(sql)) return rc;
    if (unsigned short rc = ExecuteQuery(st_, tree_)) return rc;
    if (unsigned short rc = NextResultRow(st_, tree_)) return rc;
    row->clear();
    SDWORD s = tree_[0].node.root.statement;
    for (SDWORD item = tree_[s].node.select.values; item >= 0; item = tree_[item].node.values.next) {
      SDWORD value = tree_[item].node.values.value;
      if (unsigned short rc = EvaluateExpression(st_, tree_, value)) return rc;
      *row += (row->empty() ? "" : "|") + Cell(tree_[value]);
    }
    return 0;
  }

  size_t saved_;
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

TEST_F(SqlJoinTest, FirstRowComesWithoutTheWholeJoin) {
  Fill(200000);
  // Both sides (800 KB each) and a hash of one fit; their 4 * 10^10 pairs
  // never would.
  SetJoinBudget(8 << 20);
  static const struct {
    const char *sql, *row;
  } kCases[] = {
      {"SELECT a.n, b.m FROM a, b", "0|0"},
      {"SELECT a.n, b.m FROM a CROSS JOIN b WHERE b.m > 199998", "0|199999"},
      {"SELECT a.n, b.m FROM a JOIN b ON a.n + b.m = 5 WHERE a.n > 2", "3|2"},
      {"SELECT a.n, b.m FROM a LEFT JOIN b ON a.n < b.m - 199998", "0|199999"},
      {"SELECT a.n, b.m FROM a JOIN b ON a.n = b.m WHERE a.n >= 7", "7|7"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.sql);
    auto start = std::chrono::steady_clock::now();
    std::string row;
    ASSERT_EQ(FirstRow(k.sql, &row), 0);
    EXPECT_EQ(row, k.row);
    // Reading both sides once is the work (well below a second).
    EXPECT_LT(Seconds(start), 10.0);
    CloseResult(st_);
  }
}

// The rows an ORDER BY file positions on are kept as they are given: past
// the budget the statement fails with 9001 and leaves nothing behind; a
// grouped join keeps none and runs to its end.
TEST_F(SqlJoinTest, RowsKeptForOrderByFailCleanlyPastTheBudget) {
  Fill(20000);
  SetJoinBudget(1 << 20);
  source_.AddTable("c", {MemColumn("k", SQL_INTEGER, 10, 0, 8)});
  for (int i = 0; i < 600; i++) source_.AddRow("c", {std::to_string(i)});
  std::vector<std::string> rows;
  EXPECT_EQ(Run("SELECT a.n, b.m FROM a, b ORDER BY b.m", &rows), kOdbcMemory);
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(Run("SELECT COUNT(*) FROM c, c d, a WHERE c.k < 2 AND d.k < 3", &rows), 0);
  EXPECT_EQ(rows, std::vector<std::string>{"120000"});
  EXPECT_EQ(Run("SELECT c.k, d.k FROM c, c d WHERE c.k < 2 AND d.k > 597 ORDER BY d.k DESC, c.k", &rows), 0);
  EXPECT_EQ(rows, (std::vector<std::string>{"0|599", "1|599", "0|598", "1|598"}));
  // An inner join past the budget fails the same way.
  SetJoinBudget(64 << 10);
  EXPECT_EQ(Run("SELECT COUNT(*) FROM c, c d, c e", &rows), kOdbcMemory);
}

// A join that finds no row runs through all its pairs at execution or at a
// fetch; a cancel from another thread stops it at its next pair with 9058.
TEST_F(SqlJoinTest, CancelStopsALongJoin) {
  Fill(20000);
  static const char *const kQueries[] = {
      "SELECT a.n FROM a, b WHERE a.n + b.m < 0",
      // Rows come, each later than the one before.
      "SELECT a.n FROM a JOIN b ON a.n - b.m = 0 - 1 WHERE b.m > 0",
  };
  for (const char *sql : kQueries) {
    SCOPED_TRACE(sql);
    ASSERT_EQ(PrepareQuery(sql), 0);
    st_.cancel = false;
    std::atomic<bool> stopped{false};
    std::thread canceler([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      st_.cancel = true;
      stopped = true;
    });
    auto start = std::chrono::steady_clock::now();
    unsigned short rc = ExecuteQuery(st_, tree_);
    while (rc == 0) rc = NextResultRow(st_, tree_);
    double took = Seconds(start);
    canceler.join();
    EXPECT_TRUE(stopped);
    EXPECT_EQ(rc, kOdbcCanceled);
    EXPECT_LT(took, 10.0);
    CloseResult(st_);
  }
  st_.cancel = false;
}

}  // namespace sqljointest
