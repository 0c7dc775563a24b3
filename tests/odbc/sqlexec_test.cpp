// Statements run end to end over the memory table source: WHERE filters,
// joins of table lists, ORDER BY, grouping with the five aggregates,
// HAVING and DISTINCT, NULLs, push-down of restrictions and sorts with
// their refusals, and result files that never outlive the statement.
#include <dirent.h>
#include <stdlib.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "odbcmsg.h"
#include "sqljoinplan.h"
#include "sqlrun.h"

namespace {

class SqlExecTest : public SqlRunTest {
 protected:
  SqlExecTest() {
    AddTablesPQ();
    auto v = [](const char *s) { return s ? std::optional<std::string>(s) : std::nullopt; };
    static const char *kRows[][4] = {{"pear", "3", "1.10", "k1"},  {"apple", "1", "2.25", "k2"},
                                     {"fig", nullptr, "3.00", "k1"}, {"apple", "7", nullptr, "k3"},
                                     {"", "0", ".50", nullptr},      {nullptr, "3", "1.10", "k2"}};
    for (const auto &r : kRows) source_.AddRow("p", {v(r[0]), v(r[1]), v(r[2]), v(r[3])});
    source_.AddRow("q", {"k1", "10"});
    source_.AddRow("q", {"k2", "20"});
    source_.AddRow("q", {"k9", "30"});
  }
  std::vector<std::string> Rows(const std::string &sql, bool sorted) {
    std::vector<std::string> rows;
    EXPECT_EQ(Run(sql, &rows), 0) << sql << ": " << st_.messageArgument;
    if (sorted) std::sort(rows.begin(), rows.end());
    return rows;
  }
};

// The result files in the temporary directory.
int LemFiles() {
#ifdef _WIN32
  char dir[MAX_PATH + 1];
  GetTempPathA(sizeof dir, dir);
#else
  const char *dir = getenv("TMPDIR");
  if (!dir || !*dir) dir = "/tmp";
#endif
  DIR *d = opendir(dir);
  int n = 0;
  if (!d) return 0;
  while (dirent *e = readdir(d)) n += strncmp(e->d_name, "LEM", 3) == 0;
  closedir(d);
  return n;
}

}  // namespace

TEST_F(SqlExecTest, Results) {
  static const struct {
    const char *sql;
    bool ordered;  // compared in order, else as a multiset
    std::vector<std::string> rows;
  } kCases[] = {
      {"SELECT a, b FROM p ORDER BY b DESC, a", true,
       {"apple|7", "NULL|3", "pear|3", "apple|1", "|0", "fig|NULL"}},
      {"SELECT a FROM p ORDER BY a", true, {"NULL", "", "apple", "apple", "fig", "pear"}},
      {"SELECT DISTINCT a FROM p", false, {"NULL", "", "apple", "fig", "pear"}},
      {"SELECT DISTINCT a FROM p ORDER BY a DESC", true, {"pear", "fig", "apple", "", "NULL"}},
      {"SELECT a, COUNT(*), COUNT(b), SUM(b), AVG(b), MIN(cost), MAX(cost), SUM(cost) FROM p GROUP BY a", false,
       {"NULL|1|1|3|3|1.10|1.10|1.10", "|1|1|0|0|.50|.50|.50", "apple|2|2|8|4|2.25|2.25|2.25",
        "fig|1|0|NULL|NULL|3.00|3.00|3.00", "pear|1|1|3|3|1.10|1.10|1.10"}},
      {"SELECT COUNT(*), SUM(cost), MIN(a), MAX(a) FROM p", false, {"6|7.95||pear"}},
      {"SELECT a, COUNT(*) FROM p GROUP BY a HAVING COUNT(*) > 1", false, {"apple|2"}},
      {"SELECT a, COUNT(*) FROM p GROUP BY a HAVING NOT COUNT(*) > 1", false,
       {"NULL|1", "|1", "fig|1", "pear|1"}},
      {"SELECT b, COUNT(*) FROM p GROUP BY b ORDER BY b", true, {"NULL|1", "0|1", "1|1", "3|2", "7|1"}},
      {"SELECT p.a, q.x FROM p, q WHERE p.x = q.c ORDER BY q.x, p.a", true,
       {"fig|10", "pear|10", "NULL|20", "apple|20"}},
      {"SELECT p.a, q.x FROM p, q WHERE p.x = q.c AND (b > 2 OR b IS NULL)", false, {"pear|10", "fig|10", "NULL|20"}},
      {"SELECT a, q.x FROM p, q WHERE q.c = 'k9' AND a LIKE '%p%'", false, {"pear|30", "apple|30", "apple|30"}},
      {"SELECT a FROM p, q WHERE q.c = 'k9' AND b NOT IN (1, 3)", false, {"apple", ""}},
      {"SELECT DISTINCT b FROM p, q WHERE c = 'k1' ORDER BY b", true, {"NULL", "0", "1", "3", "7"}},
      // One table: the WHERE goes as a serial qualification, which this
      // source refuses, so the engine decides the clause it came from.
      {"SELECT a FROM p WHERE a = 'nothing'", false, {}},
      {"SELECT a FROM p WHERE b >= 3 AND NOT a LIKE 'p%'", false, {"apple"}},  // NOT NULL is NULL
      {"SELECT a FROM p WHERE b IN (0, 1) OR cost IS NULL ORDER BY a", true, {"", "apple", "apple"}},
  };
  int before = LemFiles();
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.sql);
    std::vector<std::string> want = k.rows;
    if (!k.ordered) std::sort(want.begin(), want.end());
    EXPECT_EQ(Rows(k.sql, !k.ordered), want);
    CloseResult(st_);
    EXPECT_EQ(LemFiles(), before);
  }
}

TEST_F(SqlExecTest, RestrictionsAndSortsPushedDownOrRefused) {
  static const struct {
    const char *sql;
    std::vector<std::string> calls;
  } kCases[] = {
      {"SELECT a, b FROM p ORDER BY b, a", {"sort p 2"}},
      {"SELECT p.a FROM p, q WHERE p.b = 3 AND q.c = 'k1' AND p.a LIKE 'p%'", {"restrict p 1", "restrict q 1"}},
  };
  for (const auto &k : kCases) {
    for (bool server : {true, false}) {
      SCOPED_TRACE(std::string(k.sql) + (server ? " (taken)" : " (refused)"));
      source_.sorts = source_.restricts = true;
      std::vector<std::string> want = Rows(k.sql, false);
      source_.sorts = source_.restricts = server;
      source_.calls.clear();
      EXPECT_EQ(Rows(k.sql, false), want);
      std::vector<std::string> calls = k.calls;
      // A refused sort is taken back from every table and the engine sorts.
      if (!server && k.calls[0].rfind("sort", 0) == 0) calls.push_back("sort p 0");
      // The inner table takes its restrictions again at every rewind.
      source_.calls.erase(std::unique(source_.calls.begin(), source_.calls.end()), source_.calls.end());
      EXPECT_EQ(source_.calls, calls);
    }
  }
  EXPECT_EQ(Rows("SELECT a, b FROM p ORDER BY b, a", false),
            (std::vector<std::string>{"fig|NULL", "|0", "apple|1", "NULL|3", "pear|3", "apple|7"}));
}

TEST_F(SqlExecTest, Joins) {
  EXPECT_EQ(Rows("SELECT p.a, q.x FROM p INNER JOIN q ON p.x = q.c WHERE q.x < 20", true),
            (std::vector<std::string>{"fig|10", "pear|10"}));
  EXPECT_EQ(Rows("SELECT p.a FROM p CROSS JOIN q WHERE q.c = 'k9' AND p.b = 1", true),
            (std::vector<std::string>{"apple"}));
  ASSERT_EQ(Prepare("SELECT p.a FROM p FULL OUTER JOIN q ON p.x = q.c"), 0);
  source_.connection()->lastError = 0;
  EXPECT_EQ(PlanJoinQuery(source_.connection(), tree_), kIsamError);
  EXPECT_EQ(source_.connection()->lastError, kIsamNotSupported);
  ASSERT_EQ(Prepare("SELECT p.a FROM p LEFT OUTER JOIN q ON p.x = q.c"), 0);
  EXPECT_EQ(PlanJoinQuery(source_.connection(), tree_), 0);
  std::vector<std::string> rows;
  EXPECT_EQ(Run("SELECT p.a FROM p LEFT OUTER JOIN q ON p.x = q.c", &rows), kOdbcNotSupported);
  EXPECT_EQ(Run("SELECT p.a FROM p NATURAL JOIN q", &rows), kOdbcNotSupported);
}

TEST_F(SqlExecTest, DistinctOrderOverManyRowsAndFilesGoneAfterFailures) {
  // 100,000 rows: the row numbers of the DISTINCT file do not wrap.
  source_.AddTable("big", {MemColumn("n", SQL_INTEGER, 10, 0, 8), MemColumn("s", SQL_VARCHAR, 8, -1, 9)});
  for (int i = 0; i < 100000; i++)
    source_.AddRow("big", {std::to_string((i * 7919) % 100000), "v" + std::to_string(i % 3)});
  int before = LemFiles();
  std::vector<std::string> rows;
  ASSERT_EQ(Run("SELECT DISTINCT n, s FROM big ORDER BY n DESC", &rows), 0);
  ASSERT_EQ(rows.size(), 100000u);
  size_t outOfOrder = 0;
  for (size_t i = 1; i < rows.size(); i++) outOfOrder += atoi(rows[i - 1].c_str()) < atoi(rows[i].c_str());
  EXPECT_EQ(outOfOrder, 0u);
  EXPECT_EQ(LemFiles(), before + 1);  // the statement's own result file
  CloseResult(st_);
  EXPECT_EQ(LemFiles(), before);
  // A failure while a result file is written leaves none behind.
  static const char *kFailing[] = {"SELECT SUM(b / 0) FROM p", "SELECT a, MAX(b / 0) FROM p GROUP BY a",
                                   "SELECT DISTINCT b / 0 FROM p", "SELECT a FROM p, q WHERE b / 0 = 1 ORDER BY a"};
  for (const char *sql : kFailing) {
    SCOPED_TRACE(sql);
    unsigned short rc = Run(sql, &rows);
    EXPECT_EQ(rc, kSqlDivisionByZero);
    EXPECT_EQ(LemFiles(), before);
  }
}
