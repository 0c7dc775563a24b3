// The SQL engine against SQLite on the same 100,000 rows, in one run: a
// join, a GROUP BY and an ORDER BY, each timed through to the last value
// of the last row. Prints both times and the engine's ratio to SQLite.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <chrono>
#include <string>

#include <sqlite3.h>

#include "memtable.h"
#include "odbcmsg.h"
#include "sqleval.h"
#include "sqlexec.h"
#include "sqljoinplan.h"
#include "sqloptimize.h"
#include "sqlparse.h"
#include "sqlsort.h"
#include "sqlsemantic.h"

namespace {

const int kRows = 100000, kKeys = 20;

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Rows fetched and every value evaluated; -1 on failure.
long RunEngine(MemoryTableSource &source, const char *sql) {
  StatementRecord st;
  ParseNode *tree = nullptr;
  long rows = -1;
  if (Parse(st, source.connection(), sql, SQL_NTS, &tree) == 0 && SemanticCheck(st, &tree, 0, false, true) == 0 &&
      PlanJoinQuery(source.connection(), &tree) == 0 && Optimize(tree, true) == 0 && ExecuteQuery(st, tree) == 0) {
    SDWORD s = tree[0].node.root.statement;
    rows = 0;
    while (NextResultRow(st, tree) == 0) {
      for (SDWORD item = tree[s].node.select.values; item >= 0; item = tree[item].node.values.next)
        if (EvaluateExpression(st, tree, tree[item].node.values.value)) return -1;
      rows++;
    }
  }
  CloseResult(st);
  FreeTree(&tree);
  return rows;
}

long RunSqlite(sqlite3 *db, const char *sql) {
  sqlite3_stmt *stmt;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return -1;
  long rows = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    for (int i = 0; i < sqlite3_column_count(stmt); i++) sqlite3_column_text(stmt, i);
    rows++;
  }
  sqlite3_finalize(stmt);
  return rows;
}

}  // namespace

// An argument runs only the queries whose name starts with it (for a
// profiler).
int main(int argc, char **argv) {
  MemoryTableSource source;
  source.AddTable("p", {MemColumn("a", SQL_VARCHAR, 20, -1, 8), MemColumn("b", SQL_INTEGER, 10, 0, 9),
                        MemColumn("cost", SQL_DECIMAL, 10, 2, 10), MemColumn("x", SQL_VARCHAR, 5, -1, 11)});
  source.AddTable("q", {MemColumn("c", SQL_VARCHAR, 5, -1, 8), MemColumn("x", SQL_INTEGER, 10, 0, 9)});
  sqlite3 *db;
  sqlite3_open(":memory:", &db);
  sqlite3_exec(db, "CREATE TABLE p (a TEXT, b INTEGER, cost REAL, x TEXT); CREATE TABLE q (c TEXT, x INTEGER);"
                   "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt *insert;
  sqlite3_prepare_v2(db, "INSERT INTO p VALUES (?, ?, ?, ?)", -1, &insert, nullptr);
  uint32_t seed = 7;
  for (int i = 0; i < kRows; i++) {
    seed = seed * 1103515245u + 12345u;
    char a[24], b[16], cost[16], x[8];
    snprintf(a, sizeof a, "name%06u", (seed >> 8) % 500000);
    snprintf(b, sizeof b, "%u", (seed >> 4) % 1000);
    snprintf(cost, sizeof cost, "%u.%02u", (seed >> 12) % 10000, (seed >> 3) % 100);
    snprintf(x, sizeof x, "k%u", (seed >> 16) % 1000);
    source.AddRow("p", {a, b, cost, x});
    sqlite3_bind_text(insert, 1, a, -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 2, atoi(b));
    sqlite3_bind_double(insert, 3, atof(cost));
    sqlite3_bind_text(insert, 4, x, -1, SQLITE_TRANSIENT);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  for (int k = 0; k < kKeys; k++) {
    std::string c = "k" + std::to_string(k * 7), x = std::to_string(k);
    source.AddRow("q", {c, x});
    sqlite3_exec(db, ("INSERT INTO q VALUES ('" + c + "', " + x + ")").c_str(), nullptr, nullptr, nullptr);
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  // The ORDER BY twice: handed to the table source (which sorts as a
  // server would), and refused by it, so that the engine's own external
  // sort orders the rows.
  static const struct {
    const char *what, *sql;
    bool sourceSorts;
  } kQueries[] = {
      {"join", "SELECT p.a, q.x FROM p, q WHERE p.x = q.c", true},
      {"left join", "SELECT p.a, q.x FROM p LEFT JOIN q ON p.x = q.c", true},
      {"group by", "SELECT x, COUNT(*), SUM(cost), AVG(b), MAX(a) FROM p GROUP BY x", true},
      {"order by", "SELECT a, b, cost FROM p ORDER BY b, a", true},
      {"order by, engine sort", "SELECT a, b, cost FROM p ORDER BY b, a", false},
  };
  printf("%d rows in p, %d in q; the sort budget is %zu bytes\n", kRows, kKeys, SortBudget());
  for (const auto &q : kQueries) {
    if (argc > 1 && strncmp(q.what, argv[1], strlen(argv[1])) != 0) continue;
    source.sorts = q.sourceSorts;
    auto start = std::chrono::steady_clock::now();
    long ours = RunEngine(source, q.sql);
    double engine = Seconds(start);
    start = std::chrono::steady_clock::now();
    long theirs = RunSqlite(db, q.sql);
    double lite = Seconds(start);
    printf("%-21s engine %8.3f s (%ld rows)  sqlite %8.3f s (%ld rows)  ratio %.2f\n", q.what, engine, ours, lite,
           theirs, engine / lite);
  }
  sqlite3_close(db);
  return 0;
}
