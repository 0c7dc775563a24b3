// Statements run end to end over the memory table source: WHERE filters,
// joins of table lists, ORDER BY, grouping with the five aggregates,
// HAVING and DISTINCT, NULLs, push-down of restrictions and sorts with
// their refusals, and result files that never outlive the statement.
#include <dirent.h>
#include <stdlib.h>
#include <string.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "odbcmsg.h"
#include "sqljoinplan.h"
#include "sqlrun.h"
#include "sqlsort.h"

namespace sqlexectest {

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

// A temporary directory of the test's own for the statements' result
// files, in place of the shared one while the test runs: the shared one
// also takes the files of every other program running statements at the
// same time (the other test programs), which the counts would take in.
class OwnTempDir {
 public:
#ifdef _WIN32
  static constexpr const char *kVariable = "TMP";  // GetTempPathA's first
#else
  static constexpr const char *kVariable = "TMPDIR";
#endif
  OwnTempDir() {
    if (const char *old = getenv(kVariable)) saved_ = old;
#ifdef _WIN32
    char base[MAX_PATH + 1];
    GetTempPathA(sizeof base, base);
    path_ = std::string(base) + "zqlem" + std::to_string(GetCurrentProcessId());
    EXPECT_TRUE(CreateDirectoryA(path_.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    SetEnvironmentVariableA(kVariable, path_.c_str());
#else
    std::string pattern = std::string(saved_ && !saved_->empty() ? saved_->c_str() : "/tmp") + "/zqlemXXXXXX";
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    path_ = pattern;
    setenv(kVariable, path_.c_str(), 1);
#endif
  }
  ~OwnTempDir() {
#ifdef _WIN32
    SetEnvironmentVariableA(kVariable, saved_ ? saved_->c_str() : nullptr);
    RemoveDirectoryA(path_.c_str());
#else
    if (saved_) setenv(kVariable, saved_->c_str(), 1);
    else unsetenv(kVariable);
    rmdir(path_.c_str());
#endif
  }
  // The result files in it.
  int LemFiles() const {
    DIR *d = opendir(path_.c_str());
    int n = 0;
    if (!d) return 0;
    while (dirent *e = readdir(d)) n += strncmp(e->d_name, "LEM", 3) == 0;
    closedir(d);
    return n;
  }

 private:
  std::optional<std::string> saved_;
  std::string path_;
};

// A date the server keeps past year 9999 reads whole where it is read
// directly; a result file, whose fields hold four-digit years, refuses it
// rather than cutting it into another date.
TEST_F(SqlExecTest, DatesPastYear9999AreNeverCut) {
  const std::optional<std::string> none;
  source_.AddRow("t", {std::string("late"), none, none, none, none, std::string("10000-01-02"), none, none, none, none});
  source_.AddRow("t", {std::string("last"), none, none, none, none, std::string("9999-12-31"), none, none, none, none});
  static const char *const kQueries[] = {"SELECT day FROM t", "SELECT day FROM t ORDER BY day",
                                         "SELECT DISTINCT day FROM t", "SELECT day, COUNT(*) FROM t GROUP BY day"};
  bool refused = false;
  for (const char *sql : kQueries) {
    SCOPED_TRACE(sql);
    std::vector<std::string> rows;
    const unsigned short rc = Run(sql, &rows);
    if (rc == kOdbcOutOfRange) {
      refused = true;
      continue;
    }
    ASSERT_EQ(rc, 0) << st_.messageArgument;
    ASSERT_EQ(rows.size(), 2u);
    for (const std::string &row : rows)
      EXPECT_TRUE(row.rfind("10000-01-02", 0) == 0 || row.rfind("9999-12-31", 0) == 0) << row;
  }
  // At least the grouping goes through a result file.
  EXPECT_TRUE(refused);
  EXPECT_EQ(Rows("SELECT DISTINCT day FROM t WHERE a = 'last'", false), std::vector<std::string>{"9999-12-31"});
}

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
  OwnTempDir temp;
  int before = temp.LemFiles();
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.sql);
    std::vector<std::string> want = k.rows;
    if (!k.ordered) std::sort(want.begin(), want.end());
    EXPECT_EQ(Rows(k.sql, !k.ordered), want);
    CloseResult(st_);
    EXPECT_EQ(temp.LemFiles(), before);
  }
}

TEST_F(SqlExecTest, RestrictionsAndSortsPushedDownOrRefused) {
  static const struct {
    const char *sql;
    std::vector<std::string> calls;
  } kCases[] = {
      {"SELECT a, b FROM p ORDER BY b, a", {"sort p 2"}},
      // A text comparison stays with the engine (see BlankPaddedTexts...).
      {"SELECT p.a FROM p, q WHERE p.b = 3 AND q.c = 'k1' AND p.a LIKE 'p%'", {"restrict p 1"}},
      {"SELECT p.a FROM p, q WHERE p.b = 3 AND q.x > 10", {"restrict p 1", "restrict q 1"}},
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
      // Each table of a join is read once, with its restrictions.
      EXPECT_EQ(source_.calls, calls);
    }
  }
  EXPECT_EQ(Rows("SELECT a, b FROM p ORDER BY b, a", false),
            (std::vector<std::string>{"fig|NULL", "|0", "apple|1", "NULL|3", "pear|3", "apple|7"}));
}

// A fixed-width character column is read back from the group file
// blank-padded; HAVING compares it as WHERE compares, blank-padded, so the
// group equals its literal (and texts differing only in trailing blanks
// are equal in WHERE too). A HAVING comparison of a grouped column with a
// value that the server compares as the engine does is handed to the table
// as a restriction, so only the rows of the groups asked for are read; a
// text comparison is not; taken or refused, the groups are the same.
TEST_F(SqlExecTest, HavingOnAFixedWidthGroupFindsItsGroup) {
  source_.AddTable("c", {MemColumn("city", SQL_CHAR, 8, -1, 8), MemColumn("n", SQL_INTEGER, 10, 0, 9)});
  for (const char *city : {"Paris", "Lyon", "Paris", "Nice"}) source_.AddRow("c", {city, "1"});
  source_.AddRow("c", {std::nullopt, "1"});
  static const struct {
    const char *sql;
    std::vector<std::string> rows;
    std::vector<std::string> calls;
  } kCases[] = {
      {"SELECT city, COUNT(*) FROM c GROUP BY city HAVING city = 'Paris'", {"Paris   |2"}, {}},
      {"SELECT city, SUM(n) FROM c GROUP BY city HAVING city IN ('Nice', 'Paris') ORDER BY city",
       {"Nice    |1", "Paris   |2"}, {}},
      {"SELECT city FROM c GROUP BY city HAVING city > 'Paris'", {}, {}},
      {"SELECT city FROM c GROUP BY city HAVING 'Nice ' > city AND COUNT(*) > 0", {"Lyon    "}, {}},
      {"SELECT n, COUNT(*) FROM c GROUP BY n HAVING n = 1", {"1|5"}, {"restrict c 1"}},
      // With the WHERE comparison the table gets both.
      {"SELECT n, COUNT(*) FROM c WHERE n < 5 GROUP BY n HAVING n = 1", {"1|5"}, {"restrict c 2"}},
      {"SELECT city, COUNT(*) FROM c WHERE n = 1 GROUP BY city HAVING city <> 'Lyon' AND city <> 'Nice'",
       {"Paris   |2"}, {"restrict c 1"}},
      // A NULL group, OR, and a comparison with an aggregate stay with the
      // engine.
      {"SELECT COUNT(*) FROM c GROUP BY city HAVING city IS NULL", {"1"}, {}},
      {"SELECT city FROM c GROUP BY city HAVING city = 'Nice' OR COUNT(*) > 1 ORDER BY city",
       {"Nice    ", "Paris   "}, {}},
      {"SELECT COUNT(*) FROM c WHERE city = 'Paris   ' OR n = 0", {"2"}, {}},
  };
  for (bool server : {true, false}) {
    source_.restricts = server;
    for (const auto &k : kCases) {
      SCOPED_TRACE(std::string(k.sql) + (server ? " (taken)" : " (refused)"));
      source_.calls.clear();
      EXPECT_EQ(Rows(k.sql, false), k.rows);
      EXPECT_EQ(source_.calls, k.calls);
    }
  }
}

// One rule for texts wherever a condition stands: blank-padded, so
// 'Berlin' and 'Berlin ' are one city in WHERE, in ON and in HAVING, and
// the same rows come whether the table (which compares bytes, as the
// server does) was offered the conditions or not.
TEST_F(SqlExecTest, BlankPaddedTextsCompareAlikeInWhereOnAndHaving) {
  source_.AddTable("customers", {MemColumn("cust_id", SQL_INTEGER, 10, 0, 8), MemColumn("city", SQL_VARCHAR, 12, -1, 9)});
  source_.AddTable("orders", {MemColumn("order_id", SQL_INTEGER, 10, 0, 8), MemColumn("cust_id", SQL_INTEGER, 10, 0, 9)});
  static const char *const kCities[] = {"Berlin", "Oslo", "Berlin ", "Berlin", "Rome", "Berlin ", "Berlin"};
  for (int i = 0; i < 7; i++) {
    source_.AddRow("customers", {std::to_string(i + 1), kCities[i]});
    source_.AddRow("orders", {std::to_string(100 + i), std::to_string(i + 1)});
  }
  static const struct {
    const char *sql;
    std::vector<std::string> rows;
  } kCases[] = {
      {"SELECT cust_id FROM customers WHERE city = 'Berlin'", {"1", "3", "4", "6", "7"}},
      {"SELECT cust_id FROM customers WHERE city = 'Berlin   '", {"1", "3", "4", "6", "7"}},
      {"SELECT cust_id FROM customers WHERE city <> 'Berlin' AND cust_id > 1", {"2", "5"}},
      {"SELECT cust_id FROM customers WHERE city <= 'Berlin'", {"1", "3", "4", "6", "7"}},
      {"SELECT cust_id FROM customers WHERE city > 'Berlin' AND cust_id < 5", {"2"}},
      {"SELECT c.cust_id FROM customers c, orders o WHERE c.cust_id = o.cust_id AND c.city = 'Berlin'",
       {"1", "3", "4", "6", "7"}},
      {"SELECT c.cust_id FROM customers c JOIN orders o ON c.cust_id = o.cust_id AND c.city = 'Berlin'",
       {"1", "3", "4", "6", "7"}},
      {"SELECT c.cust_id FROM customers c JOIN orders o ON c.cust_id = o.cust_id WHERE c.city = 'Berlin'",
       {"1", "3", "4", "6", "7"}},
      {"SELECT o.order_id FROM orders o LEFT JOIN customers c ON c.cust_id = o.cust_id AND c.city = 'Berlin' "
       "WHERE c.cust_id IS NULL", {"101", "104"}},
      {"SELECT COUNT(*) FROM customers GROUP BY city HAVING city = 'Berlin'", {"5"}},
      {"SELECT COUNT(*) FROM customers GROUP BY city HAVING city = 'Berlin' OR city = 'Oslo'", {"1", "5"}},
      {"SELECT COUNT(*) FROM customers WHERE cust_id > 2 GROUP BY city HAVING city = 'Berlin '", {"4"}},
  };
  for (const auto &k : kCases) {
    std::vector<std::string> taken, refused;
    source_.restricts = true;
    taken = Rows(k.sql, true);
    source_.restricts = false;
    refused = Rows(k.sql, true);
    SCOPED_TRACE(k.sql);
    EXPECT_EQ(taken, k.rows);
    EXPECT_EQ(refused, k.rows);
  }
}

// Groups are folded in memory while they fit the sort's budget; the rows of
// groups met after that go through the file and the sort, and both kinds
// come out as one result in the order asked. At the smallest budget most
// of these 2,000 groups are met only after the table is full, and every
// group has rows in each of the three passes over the keys.
TEST_F(SqlExecTest, GroupsBeyondTheBudgetFoldThroughTheSort) {
  source_.AddTable("g", {MemColumn("k", SQL_INTEGER, 10, 0, 8), MemColumn("n", SQL_INTEGER, 10, 0, 9),
                         MemColumn("d", SQL_DECIMAL, 10, 2, 10)});
  const int kGroups = 2000;
  // The non-NULL n of each group, and every d (n + 1 and a quarter).
  std::vector<std::vector<int>> values(kGroups), decimals(kGroups);
  for (int pass = 0; pass < 3; pass++)
    for (int k = 0; k < kGroups; k++) {
      int n = (k + pass * 17) % 50;
      bool null = pass == 1 && k % 5 == 0;
      source_.AddRow("g", {std::to_string(k), null ? std::nullopt : std::optional<std::string>(std::to_string(n)),
                           std::to_string(n + 1) + ".25"});
      if (!null) values[size_t(k)].push_back(n);
      decimals[size_t(k)].push_back(n + 1);
    }
  std::vector<std::string> want;
  for (int k = kGroups; k-- > 0;) {
    const std::vector<int> &v = values[size_t(k)], &d = decimals[size_t(k)];
    int sum = 0, dsum = 0;
    for (int n : v) sum += n;
    for (int n : d) dsum += n;
    char avg[32];
    snprintf(avg, sizeof avg, "%.15g", double(sum) / double(v.size()));
    want.push_back(std::to_string(k) + "|3|" + std::to_string(v.size()) + "|" + std::to_string(sum) + "|" + avg +
                   "|" + std::to_string(*std::min_element(d.begin(), d.end())) + ".25|" +
                   std::to_string(*std::max_element(v.begin(), v.end())) + "|" + std::to_string(dsum) + ".75");
  }
  const size_t saved = SortBudget();
  for (size_t budget : {size_t(64 * 1024), saved}) {
    SCOPED_TRACE(budget);
    SetSortBudget(budget);
    EXPECT_EQ(Rows("SELECT k, COUNT(*), COUNT(n), SUM(n), AVG(n), MIN(d), MAX(n), SUM(d) FROM g GROUP BY k "
                   "ORDER BY k DESC", false),
              want);
  }
  SetSortBudget(saved);
}

// DISTINCT without ORDER BY leaves out values it has seen while they fit
// the sort's budget, and the sort drops the rest: at the smallest budget
// most of these 3,000 values come after the seen ones filled it. Each
// value comes three times, apart, so a seen value that was lost or moved
// would come out twice.
TEST_F(SqlExecTest, DistinctBeyondTheBudgetKeepsEachValueOnce) {
  source_.AddTable("dv", {MemColumn("s", SQL_VARCHAR, 24, -1, 8), MemColumn("n", SQL_INTEGER, 10, 0, 9)});
  const int kValues = 3000;
  std::vector<std::string> want;
  for (int pass = 0; pass < 3; pass++)
    for (int k = 0; k < kValues; k++) {
      int v = (k * 7 + pass * 1013) % kValues;
      char text[32];
      snprintf(text, sizeof text, "value %05d of many", v);
      source_.AddRow("dv", {v % 500 == 0 ? std::nullopt : std::optional<std::string>(text), std::to_string(v % 3)});
      if (pass == 0) want.push_back(v % 500 == 0 ? std::string("NULL|") + std::to_string(v % 3)
                                                 : text + ("|" + std::to_string(v % 3)));
    }
  std::sort(want.begin(), want.end());
  want.erase(std::unique(want.begin(), want.end()), want.end());
  const size_t saved = SortBudget();
  for (size_t budget : {size_t(64 * 1024), saved}) {
    SCOPED_TRACE(budget);
    SetSortBudget(budget);
    EXPECT_EQ(Rows("SELECT DISTINCT s, n FROM dv", true), want);
  }
  SetSortBudget(saved);
}

TEST_F(SqlExecTest, Joins) {
  // r shares the name c with q (for NATURAL joins); NULL keys match nothing.
  source_.AddTable("r", {MemColumn("c", SQL_VARCHAR, 10, -1, 8), MemColumn("z", SQL_INTEGER, 10, 0, 9)});
  int z = 100;
  for (const char *c : std::vector<const char *>{"k1", "k2", "k2", nullptr}) {
    source_.AddRow("r", {c ? std::optional<std::string>(c) : std::nullopt, std::to_string(z++)});
  }
  static const struct {
    const char *sql;
    std::vector<std::string> rows;
    bool ordered;
  } kCases[] = {
      {"SELECT p.a, q.x FROM p INNER JOIN q ON p.x = q.c WHERE q.x < 20", {"fig|10", "pear|10"}, false},
      {"SELECT p.a FROM p CROSS JOIN q WHERE q.c = 'k9' AND p.b = 1", {"apple"}, false},
      {"SELECT p.a, q.x FROM p LEFT OUTER JOIN q ON p.x = q.c",
       {"pear|10", "apple|20", "fig|10", "apple|NULL", "|NULL", "NULL|20"}, false},
      // The ON condition decides the partner; the left row stays.
      {"SELECT p.a, q.x FROM p LEFT JOIN q ON p.x = q.c AND p.b > 2",
       {"pear|10", "apple|NULL", "fig|NULL", "apple|NULL", "|NULL", "NULL|20"}, false},
      // The WHERE clause sees the NULL-extended rows.
      {"SELECT p.a, q.x FROM p LEFT JOIN q ON p.x = q.c WHERE q.x IS NULL", {"apple|NULL", "|NULL"}, false},
      {"SELECT p.a, q.c FROM p RIGHT OUTER JOIN q ON p.x = q.c",
       {"pear|k1", "fig|k1", "apple|k2", "NULL|k2", "NULL|k9"}, false},
      {"SELECT q.x, r.z FROM q NATURAL JOIN r", {"10|100", "20|101", "20|102"}, false},
      {"SELECT q.x, r.z FROM q NATURAL LEFT JOIN r", {"10|100", "20|101", "20|102", "30|NULL"}, false},
      {"SELECT q.x, r.z FROM q NATURAL RIGHT JOIN r", {"10|100", "20|101", "20|102", "NULL|103"}, false},
      {"SELECT q.c, r.z FROM q UNION JOIN r",
       {"k1|NULL", "k2|NULL", "k9|NULL", "NULL|100", "NULL|101", "NULL|102", "NULL|103"}, false},
      // Joins nest to the right; the inner join's rows are NULL-extended whole.
      {"SELECT p.a, q.x, r.z FROM p LEFT JOIN (q JOIN r ON q.c = r.c) ON p.x = q.c",
       {"pear|10|100", "fig|10|100", "apple|20|101", "apple|20|102", "NULL|20|101", "NULL|20|102",
        "apple|NULL|NULL", "|NULL|NULL"}, false},
      {"SELECT p.a, q.x, r.z FROM p, q, r WHERE p.x = q.c AND r.c = p.x AND r.z > 100",
       {"apple|20|101", "apple|20|102", "NULL|20|101", "NULL|20|102"}, false},
      // The sort, grouping and DISTINCT run over the joined rows.
      {"SELECT p.a, q.x FROM p, q WHERE p.x = q.c ORDER BY q.x DESC, p.a",
       {"NULL|20", "apple|20", "fig|10", "pear|10"}, true},
      {"SELECT p.a, q.x FROM p LEFT JOIN q ON p.x = q.c ORDER BY 2, 1",
       {"|NULL", "apple|NULL", "fig|10", "pear|10", "NULL|20", "apple|20"}, true},
      {"SELECT p.x, COUNT(q.c), COUNT(*), SUM(q.x) FROM p LEFT JOIN q ON p.x = q.c GROUP BY p.x",
       {"NULL|0|1|NULL", "k1|2|2|20", "k2|2|2|40", "k3|0|1|NULL"}, true},
      {"SELECT DISTINCT q.c FROM p JOIN q ON p.x = q.c", {"k1", "k2"}, false},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.sql);
    std::vector<std::string> want = k.rows;
    if (!k.ordered) std::sort(want.begin(), want.end());
    EXPECT_EQ(Rows(k.sql, !k.ordered), want);
  }
  // FULL joins are refused at prepare, as not supported.
  for (const char *full : {"SELECT p.a FROM p FULL OUTER JOIN q ON p.x = q.c", "SELECT p.a FROM p NATURAL FULL JOIN q",
                           "SELECT p.a FROM q JOIN (p FULL JOIN q r ON p.x = r.c) ON q.c = r.c"}) {
    SCOPED_TRACE(full);
    ASSERT_EQ(Prepare(full), 0);
    EXPECT_EQ(PlanJoinQuery(source_.connection(), &tree_), kSqlFullJoin);
  }
  // Columns of different types share a name: the NATURAL join's equality
  // fails the checks as a written one would.
  std::vector<std::string> rows;
  EXPECT_EQ(Run("SELECT p.a FROM p NATURAL JOIN q", &rows), kSqlInvalidOperand);
}

// The smaller side of an equi-join is hashed, yet the joined rows keep the
// order of the left side, then of the right: s (3 rows) is hashed when on
// the left, and its keys come in another order than t's.
TEST_F(SqlExecTest, JoinsKeepTheOrderOfBothSidesWhicheverIsHashed) {
  source_.AddTable("s", {MemColumn("k", SQL_VARCHAR, 10, -1, 8), MemColumn("n", SQL_INTEGER, 10, 0, 9)});
  source_.AddTable("t", {MemColumn("k", SQL_VARCHAR, 10, -1, 8), MemColumn("m", SQL_INTEGER, 10, 0, 9)});
  source_.AddRow("s", {"b", "1"});
  source_.AddRow("s", {"a", "2"});
  source_.AddRow("s", {"c", "3"});
  int m = 10;
  for (const char *k : {"a", "b", "a", "b", static_cast<const char *>(nullptr)})
    source_.AddRow("t", {k ? std::optional<std::string>(k) : std::nullopt, std::to_string(m++)});
  static const struct {
    const char *sql;
    std::vector<std::string> rows;
  } kCases[] = {
      {"SELECT s.n, t.m FROM s JOIN t ON s.k = t.k", {"1|11", "1|13", "2|10", "2|12"}},
      {"SELECT s.n, t.m FROM s, t WHERE t.k = s.k", {"1|11", "1|13", "2|10", "2|12"}},
      {"SELECT s.n, t.m FROM s LEFT JOIN t ON s.k = t.k", {"1|11", "1|13", "2|10", "2|12", "3|NULL"}},
      {"SELECT s.n, t.m FROM s LEFT JOIN t ON s.k = t.k AND t.m > 10", {"1|11", "1|13", "2|12", "3|NULL"}},
      {"SELECT s.n, t.m FROM s RIGHT JOIN t ON s.k = t.k", {"1|11", "1|13", "2|10", "2|12", "NULL|14"}},
      {"SELECT t.m, s.n FROM t JOIN s ON s.k = t.k", {"10|2", "11|1", "12|2", "13|1"}},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.sql);
    EXPECT_EQ(Rows(k.sql, false), k.rows);
  }
}

// Many keys share the hash table's buckets: whichever side is hashed,
// each row finds exactly its equal partners, in the order of the left
// side, then of the right, as a nested loop finds them.
TEST_F(SqlExecTest, JoinsOfManyKeysSharingBucketsMatchANestedLoop) {
  source_.AddTable("u", {MemColumn("k", SQL_INTEGER, 10, 0, 8), MemColumn("n", SQL_INTEGER, 10, 0, 9)});
  source_.AddTable("w", {MemColumn("k", SQL_INTEGER, 10, 0, 8), MemColumn("m", SQL_INTEGER, 10, 0, 9)});
  std::vector<int> uKeys, wKeys;
  for (int i = 0; i < 300; i++) uKeys.push_back(i * 37 % 150);
  for (int i = 0; i < 100; i++) wKeys.push_back(i * 11 % 60 + 100);
  for (size_t i = 0; i < uKeys.size(); i++) source_.AddRow("u", {std::to_string(uKeys[i]), std::to_string(i)});
  for (size_t i = 0; i < wKeys.size(); i++) source_.AddRow("w", {std::to_string(wKeys[i]), std::to_string(i)});
  // outer: a left row without partners joins the NULL row.
  auto nestedLoop = [](const std::vector<int> &left, const std::vector<int> &right, bool outer) {
    std::vector<std::string> rows;
    for (size_t i = 0; i < left.size(); i++) {
      bool matched = false;
      for (size_t j = 0; j < right.size(); j++)
        if (left[i] == right[j]) rows.push_back(std::to_string(i) + "|" + std::to_string(j)), matched = true;
      if (!matched && outer) rows.push_back(std::to_string(i) + "|NULL");
    }
    return rows;
  };
  static const struct {
    const char *sql;
    bool uLeft, outer;
  } kCases[] = {
      {"SELECT u.n, w.m FROM u JOIN w ON u.k = w.k", true, false},
      {"SELECT w.m, u.n FROM w JOIN u ON u.k = w.k", false, false},
      {"SELECT u.n, w.m FROM u LEFT JOIN w ON u.k = w.k", true, true},
      {"SELECT w.m, u.n FROM w LEFT JOIN u ON w.k = u.k", false, true},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.sql);
    EXPECT_EQ(Rows(k.sql, false), k.uLeft ? nestedLoop(uKeys, wKeys, k.outer) : nestedLoop(wKeys, uKeys, k.outer));
  }
}

TEST_F(SqlExecTest, JoinTablesAreNamedByACounterAndTakeParameters) {
  EXPECT_EQ(PrepareQuery("SELECT a FROM p"), 0);
  EXPECT_EQ(Statement().node.select.joinPlan, -1);
  std::vector<std::string> names;
  for (int i = 0; i < 2; i++) {
    ASSERT_EQ(PrepareQuery("SELECT p.a FROM p JOIN q ON p.x = q.c AND q.x > ? WHERE p.b < ?"), 0);
    SDWORD plan = Statement().node.select.joinPlan;
    ASSERT_GE(plan, 0);
    const ParseNode &table = Node(Node(plan).node.joinPlan.plan[0]);
    ASSERT_EQ(table.kind, NODE_TABLE);
    names.push_back(Text(table.node.table.name));
    EXPECT_EQ(names.back().rfind("JTABLE", 0), 0u) << names.back();
  }
  EXPECT_NE(names[0], names[1]);
  SDWORD first = tree_[0].node.root.firstParameter, second = Node(first).node.parameter.next;
  ASSERT_GE(second, 0);
  static const struct {
    int32_t x, b;
    std::vector<std::string> rows;
  } kValues[] = {{10, 9, {"NULL", "apple"}}, {0, 2, {"apple"}}, {20, 9, {}}};
  for (const auto &v : kValues) {
    SCOPED_TRACE(std::to_string(v.x) + " " + std::to_string(v.b));
    ASSERT_EQ(SetParameterValue(st_, tree_, first, nullptr, SQL_C_SLONG, &v.x, 4), 0);
    ASSERT_EQ(SetParameterValue(st_, tree_, second, nullptr, SQL_C_SLONG, &v.b, 4), 0);
    std::vector<std::string> rows;
    ASSERT_EQ(Fetch(&rows), 0);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, v.rows);
  }
}

TEST_F(SqlExecTest, ChangesReachTheReadOnlyTableLayerAndFail) {
  static const struct {
    const char *sql;
    unsigned short rc;
    int32_t rowCount;
    std::vector<std::string> calls;
  } kCases[] = {
      {"CREATE TABLE n (a CHAR(10), c INTEGER)", kIsamNotSupported, -1, {"create n"}},
      {"DROP TABLE p", kIsamNotSupported, -1, {"drop p"}},
      {"INSERT INTO p (a, b) VALUES ('x', 2)", kIsamNotSupported, -1, {"insert p"}},
      // No row qualifies: nothing to change, success.
      {"UPDATE p SET b = 1 WHERE b = 99", 0, 0, {"restrict p 1"}},
      {"DELETE FROM p WHERE b > 100", 0, 0, {"restrict p 1"}},
      // The first row fails at its first change; values are computed first.
      {"UPDATE p SET b = b + 1 WHERE a = 'fig'", kIsamNotSupported, 0, {"put p 1"}},
      {"UPDATE p SET b = 1 / 0 WHERE cost = 3", kSqlDivisionByZero, 0, {"restrict p 1"}},
      {"DELETE FROM p WHERE a LIKE 'p%'", kIsamNotSupported, 0, {"delete p"}},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.sql);
    ASSERT_EQ(PrepareQuery(k.sql), 0) << st_.messageArgument;
    source_.calls.clear();
    st_.isamMessage[0] = '\0';
    EXPECT_EQ(ExecuteQuery(st_, tree_), k.rc);
    EXPECT_EQ(st_.rowCount, k.rowCount);
    EXPECT_EQ(source_.calls, k.calls);
    if (k.rc == kIsamNotSupported) {
      EXPECT_EQ(source_.connection()->lastError, kIsamNotSupported);
      EXPECT_NE(std::string(st_.isamMessage).find("10003"), std::string::npos) << st_.isamMessage;
    }
  }
}

TEST_F(SqlExecTest, DistinctOrderOverManyRowsAndFilesGoneAfterFailures) {
  // 100,000 rows: the row numbers of the DISTINCT file do not wrap.
  source_.AddTable("big", {MemColumn("n", SQL_INTEGER, 10, 0, 8), MemColumn("s", SQL_VARCHAR, 8, -1, 9)});
  for (int i = 0; i < 100000; i++)
    source_.AddRow("big", {std::to_string((i * 7919) % 100000), "v" + std::to_string(i % 3)});
  OwnTempDir temp;
  int before = temp.LemFiles();
  std::vector<std::string> rows;
  ASSERT_EQ(Run("SELECT DISTINCT n, s FROM big ORDER BY n DESC", &rows), 0);
  ASSERT_EQ(rows.size(), 100000u);
  size_t outOfOrder = 0;
  for (size_t i = 1; i < rows.size(); i++) outOfOrder += atoi(rows[i - 1].c_str()) < atoi(rows[i].c_str());
  EXPECT_EQ(outOfOrder, 0u);
  EXPECT_EQ(temp.LemFiles(), before + 1);  // the statement's own result file
  CloseResult(st_);
  EXPECT_EQ(temp.LemFiles(), before);
  // A failure while a result file is written leaves none behind.
  static const char *kFailing[] = {"SELECT SUM(b / 0) FROM p", "SELECT a, MAX(b / 0) FROM p GROUP BY a",
                                   "SELECT DISTINCT b / 0 FROM p", "SELECT a FROM p, q WHERE b / 0 = 1 ORDER BY a"};
  for (const char *sql : kFailing) {
    SCOPED_TRACE(sql);
    unsigned short rc = Run(sql, &rows);
    EXPECT_EQ(rc, kSqlDivisionByZero);
    EXPECT_EQ(temp.LemFiles(), before);
  }
}

}  // namespace sqlexectest
