// The engine against SQLite: the same rows in the memory table source and
// in an SQLite database, one table of statements, and equal results:
// multisets of rows, in order on the ORDER BY keys, numbers compared by
// value (decimals at their scale), SQLite's case_sensitive_like on. A case
// whose dialects differ by design carries its SQLite form.
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "odbcmsg.h"
#include "sqlrun.h"

namespace sqlitecomparehtest {

// p(a, b, cost, x), q(c, x) and r(c, z), NULLs in every column.
const char *const kP[][4] = {
    {"pear", "3", "1.10", "k1"}, {"apple", "1", "2.25", "k2"}, {"fig", nullptr, "3.00", "k1"},
    {"apple", "7", nullptr, "k3"}, {"", "0", ".50", nullptr}, {nullptr, "3", "1.10", "k2"},
    {"Pear", "-2", "-4.75", "k9"}, {"kiwi", "12", "10.05", "k2"}, {"plum", "3", "0.01", "k1"},
};
const char *const kQ[][2] = {{"k1", "10"}, {"k2", "20"}, {"k9", "30"}, {nullptr, "40"}, {"k2", nullptr}};
const char *const kR[][2] = {{"k1", "100"}, {"k2", "200"}, {"k7", "300"}, {nullptr, "400"}, {"k2", nullptr}};

// A cell as SQLite and the engine both print it: numbers by value.
std::string Normal(const std::string &cell) {
  if (cell == "NULL" || cell.empty()) return cell;
  char *end;
  double d = strtod(cell.c_str(), &end);
  if (*end) return cell;
  char text[64];
  snprintf(text, sizeof text, "%.6f", d + 0.0);
  return text;
}

std::string NormalRow(const std::string &row) {
  std::string out, cell;
  for (size_t i = 0; i <= row.size(); i++) {
    if (i == row.size() || row[i] == '|') {
      out += (out.empty() && i == cell.size() ? "" : "|") + Normal(cell);
      cell.clear();
    } else {
      cell += row[i];
    }
  }
  return out;
}

std::string Keys(const std::string &row, int keys) {
  size_t at = 0;
  for (int i = 0; i < keys && at != std::string::npos; i++) at = row.find('|', at + 1);
  return row.substr(0, at);
}

class SqliteCompareTest : public SqlRunTest {
 protected:
  SqliteCompareTest() {
    AddTablesPQ();
    auto v = [](const char *s) { return s ? std::optional<std::string>(s) : std::nullopt; };
    EXPECT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
    Exec("PRAGMA case_sensitive_like = ON");
    Exec("CREATE TABLE p (a TEXT, b INTEGER, cost REAL, x TEXT)");
    Exec("CREATE TABLE q (c TEXT, x INTEGER)");
    auto quote = [](const char *s) { return s ? "'" + std::string(s) + "'" : std::string("NULL"); };
    for (const auto &r : kP) {
      source_.AddRow("p", {v(r[0]), v(r[1]), v(r[2]), v(r[3])});
      Exec("INSERT INTO p VALUES (" + quote(r[0]) + "," + (r[1] ? r[1] : "NULL") + "," + (r[2] ? r[2] : "NULL") +
           "," + quote(r[3]) + ")");
    }
    source_.AddTable("r", {MemColumn("c", SQL_VARCHAR, 10, -1, 8), MemColumn("z", SQL_INTEGER, 10, 0, 9)});
    Exec("CREATE TABLE r (c TEXT, z INTEGER)");
    for (const char *table : {"q", "r"}) {
      for (const auto &r : table[0] == 'q' ? kQ : kR) {
        source_.AddRow(table, {v(r[0]), v(r[1])});
        Exec("INSERT INTO " + std::string(table) + " VALUES (" + quote(r[0]) + "," + (r[1] ? r[1] : "NULL") + ")");
      }
    }
  }
  ~SqliteCompareTest() override { sqlite3_close(db_); }

  void Exec(const std::string &sql) { ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

  std::vector<std::string> SqliteRows(const std::string &sql) {
    std::vector<std::string> rows;
    sqlite3_stmt *stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
      std::string row;
      for (int i = 0; i < sqlite3_column_count(stmt); i++) {
        const unsigned char *text = sqlite3_column_text(stmt, i);
        row += (i ? "|" : "") + (sqlite3_column_type(stmt, i) == SQLITE_NULL ? std::string("NULL")
                                                                               : std::string((const char *)text));
      }
      rows.push_back(row);
    }
    sqlite3_finalize(stmt);
    return rows;
  }

  sqlite3 *db_ = nullptr;
};

TEST_F(SqliteCompareTest, SameResults) {
  static const struct {
    const char *sql;
    int keys;  // leading ORDER BY key columns, compared in order
    const char *sqlite;  // the SQLite form where the dialects differ by design
  } kCases[] = {
      {"SELECT a, b, cost, x FROM p", 0, nullptr},
      {"SELECT p.a, q.x FROM p, q WHERE p.x = q.c", 0, nullptr},
      {"SELECT p.a, q.c FROM p INNER JOIN q ON p.x = q.c", 0, nullptr},
      {"SELECT p.a, q.x FROM p, q WHERE p.x = q.c AND q.x > 10", 0, nullptr},
      {"SELECT a, COUNT(*), COUNT(b), SUM(b), AVG(b), MIN(cost), MAX(cost), SUM(cost) FROM p GROUP BY a", 0, nullptr},
      {"SELECT x, COUNT(*), MIN(a), MAX(a), AVG(cost) FROM p GROUP BY x", 0, nullptr},
      {"SELECT x, SUM(cost) FROM p GROUP BY x HAVING COUNT(*) > 1", 0, nullptr},
      {"SELECT x, MAX(b) FROM p GROUP BY x HAVING MAX(b) > 2 OR COUNT(*) = 1", 0, nullptr},
      {"SELECT COUNT(*), SUM(cost), MIN(b), MAX(b) FROM p", 0, nullptr},
      {"SELECT COUNT(*), SUM(cost) FROM p WHERE b > 100", 0, nullptr},
      {"SELECT b, a FROM p ORDER BY b, a", 2, nullptr},
      {"SELECT b, a FROM p ORDER BY b DESC, a DESC", 2, nullptr},
      {"SELECT cost, a FROM p ORDER BY cost DESC, a", 2, nullptr},
      {"SELECT x, b FROM p ORDER BY x, b DESC", 2, nullptr},
      {"SELECT DISTINCT x FROM p", 0, nullptr},
      {"SELECT DISTINCT b FROM p ORDER BY b", 1, nullptr},
      {"SELECT DISTINCT a, x FROM p", 0, nullptr},
      {"SELECT a FROM p WHERE a LIKE 'p%'", 0, nullptr},
      {"SELECT a FROM p WHERE a LIKE '%e_%'", 0, nullptr},
      {"SELECT a FROM p WHERE a NOT LIKE '%p%'", 0, nullptr},
      {"SELECT a, b FROM p WHERE b IN (1, 3, 12)", 0, nullptr},
      {"SELECT a, b FROM p WHERE b NOT IN (1, 3)", 0, nullptr},
      {"SELECT a FROM p WHERE NOT b > 2", 0, nullptr},
      {"SELECT a FROM p WHERE b > 5 OR cost < 1", 0, nullptr},
      {"SELECT a FROM p WHERE b IS NULL OR cost IS NULL OR x IS NULL", 0, nullptr},
      {"SELECT a FROM p WHERE a IS NOT NULL AND b >= 3 AND cost <= 3", 0, nullptr},
      {"SELECT a, cost * 2, cost + b, b - 1 FROM p", 0, nullptr},
      {"SELECT b / 2 FROM p", 0, "SELECT b / 2.0 FROM p"},  // 7/2 is 3.5 here
      {"SELECT p.a, q.c FROM p, q WHERE p.x = q.c AND p.b = 3 ORDER BY q.c", 1, nullptr},
      {"SELECT q.c, COUNT(*), SUM(p.cost) FROM p, q WHERE p.x = q.c GROUP BY q.c", 0, nullptr},
      // Outer joins, their NULL-extended rows included.
      {"SELECT p.a, p.b, q.c, q.x FROM p LEFT JOIN q ON p.x = q.c", 0, nullptr},
      {"SELECT p.a, q.x FROM p LEFT OUTER JOIN q ON p.x = q.c AND q.x > 10", 0, nullptr},
      {"SELECT p.a, q.x FROM p LEFT JOIN q ON p.x = q.c WHERE q.c IS NULL OR p.b > 2", 0, nullptr},
      {"SELECT p.x, COUNT(*), COUNT(q.x), SUM(q.x), MAX(p.cost) FROM p LEFT JOIN q ON p.x = q.c GROUP BY p.x", 0,
       nullptr},
      {"SELECT p.a, q.x FROM p LEFT JOIN q ON p.x = q.c ORDER BY q.x DESC, p.a", 2, nullptr},
      {"SELECT p.a, q.c, r.z FROM p LEFT JOIN (q LEFT JOIN r ON q.c = r.c) ON p.x = q.c", 0, nullptr},
      {"SELECT p.a, q.c FROM p RIGHT JOIN q ON p.x = q.c", 0, nullptr},
      {"SELECT DISTINCT q.c, r.z FROM q RIGHT OUTER JOIN r ON q.c = r.c", 0, nullptr},
      {"SELECT q.x, r.z FROM q NATURAL JOIN r", 0, nullptr},
      {"SELECT q.x, r.z FROM q NATURAL LEFT JOIN r", 0, nullptr},
      {"SELECT p.a, q.x, r.z FROM p, q, r WHERE p.x = q.c AND q.c = r.c AND p.b >= 3", 0, nullptr},
      {"SELECT p.a, q.x FROM p CROSS JOIN q WHERE q.x > p.b * 5", 0, nullptr},
      // No equality of two columns: a nested loop decides the ON condition.
      {"SELECT p.a, q.x FROM p LEFT JOIN q ON q.x > p.b * 5", 0, nullptr},
      {"SELECT p.a, p.b, q.x FROM p JOIN q ON p.b * 10 = q.x", 0, nullptr},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.sql);
    std::vector<std::string> ours, theirs = SqliteRows(k.sqlite ? k.sqlite : k.sql);
    ASSERT_EQ(Run(k.sql, &ours), 0) << st_.messageArgument;
    CloseResult(st_);
    for (auto &r : ours) r = NormalRow(r);
    for (auto &r : theirs) r = NormalRow(r);
    if (k.keys) {
      std::vector<std::string> a, b;
      for (auto &r : ours) a.push_back(Keys(r, k.keys));
      for (auto &r : theirs) b.push_back(Keys(r, k.keys));
      EXPECT_EQ(a, b) << "order of the keys";
    }
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    EXPECT_EQ(ours, theirs);
  }
}

// m(g, s0..s4, d0..d4): signed decimals of scales 0 to 4 with zeros among
// them, and divisors whose quotients end within the quotient's scale
// (halves and quarters), so both engines compute exact values.
const char *const kM[][11] = {
    {"1", "0", ".5", ".25", ".125", ".0625", "1", ".5", ".25", ".25", ".25"},
    {"1", "3", "-1.5", "-.75", "0", "-.5", "-1", "-1", "-.5", "-.5", "-.5"},
    {"2", "-2", "0", "1.5", "-.375", "0", "1", "-.5", "1", ".5", ".25"},
    {"2", "0", "2.5", "0", "2.5", "1.0625", "1", "1", "-.25", "-1", "1"},
    {"3", "5", "-.5", "-2.25", ".125", "-.0625", "-1", ".5", ".5", ".25", "-.25"},
    {"3", "-1", "0", ".25", "-1.25", "0", "1", "-.5", "-1", "-.25", ".5"},
    {"1", "2", "1.5", "0", "0", ".25", "-1", "1", ".25", "1", "-1"},
    {"2", "0", "3", "-1", ".5", "-3", "1", "-1", ".5", "-.5", ".25"},
};

class DecimalCompareTest : public SqliteCompareTest {
 protected:
  DecimalCompareTest() {
    std::vector<IsamColumn> columns{MemColumn("g", SQL_INTEGER, 10, 0, 8)};
    std::string create = "CREATE TABLE m (g INTEGER";
    for (char kind : {'s', 'd'})
      for (int scale = 0; scale <= 4; scale++) {
        std::string name = kind + std::to_string(scale);
        columns.push_back(MemColumn(name.c_str(), SQL_DECIMAL, 8, SWORD(scale), uint32_t(9 + columns.size())));
        create += ", " + name + " REAL";
      }
    source_.AddTable("m", columns);
    Exec(create + ")");
    for (const auto &r : kM) {
      MemoryTableSource::Row row;
      std::string values;
      for (const char *cell : r) {
        row.push_back(std::string(cell));
        values += (values.empty() ? "" : ",") + std::string(cell);
      }
      source_.AddRow("m", row);
      Exec("INSERT INTO m VALUES (" + values + ")");
    }
  }
};

// Every cell a number: the empty text is the decimal zero of scale 0.
std::string NumberRow(const std::string &row) {
  std::string out, cell;
  for (size_t i = 0; i <= row.size(); i++) {
    if (i < row.size() && row[i] != '|') {
      cell += row[i];
      continue;
    }
    out += (i == cell.size() ? "" : "|") + Normal(cell.empty() ? "0" : cell);
    cell.clear();
  }
  return out;
}

// Products and quotients of every pair of scales, each shown, compared,
// made DISTINCT and aggregated by group, against SQLite on the same values.
TEST_F(DecimalCompareTest, ProductsAndQuotientsOfEveryScale) {
  static const char *const kShapes[] = {
      "SELECT g, sI * sJ, sI / dJ, -(sI * sJ), sI * sJ + sI FROM m",
      "SELECT g FROM m WHERE sI * sJ > 1",
      "SELECT g FROM m WHERE sI * sJ = 0",
      "SELECT g FROM m WHERE sI / dJ < -.5",
      "SELECT DISTINCT sI * sJ FROM m",
      "SELECT DISTINCT sI / dJ FROM m",
      "SELECT DISTINCT sI * sJ, sI / dJ FROM m",
      "SELECT g, COUNT(*), SUM(sI * sJ), MIN(sI * sJ), MAX(sI / dJ), SUM(sI / dJ) FROM m GROUP BY g",
      "SELECT DISTINCT SUM(sI * sJ) FROM m GROUP BY g",
  };
  for (int i = 0; i <= 4; i++)
    for (int j = 0; j <= 4; j++)
      for (const char *shape : kShapes) {
        std::string sql = shape;
        for (size_t at; (at = sql.find("sI")) != std::string::npos;) sql.replace(at, 2, "s" + std::to_string(i));
        for (size_t at; (at = sql.find("sJ")) != std::string::npos;) sql.replace(at, 2, "s" + std::to_string(j));
        for (size_t at; (at = sql.find("dJ")) != std::string::npos;) sql.replace(at, 2, "d" + std::to_string(j));
        SCOPED_TRACE(sql);
        std::vector<std::string> ours, theirs = SqliteRows(sql);
        ASSERT_EQ(Run(sql, &ours), 0) << st_.messageArgument;
        CloseResult(st_);
        for (auto &r : ours) r = NumberRow(r);
        for (auto &r : theirs) r = NumberRow(r);
        std::sort(ours.begin(), ours.end());
        std::sort(theirs.begin(), theirs.end());
        EXPECT_EQ(ours, theirs);
      }
}

}  // namespace sqlitecomparehtest
