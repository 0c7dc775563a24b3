// The SQL engine against SQLite on the same rows, in one run: 200,000
// orders with 500,000 lines, 1,000 products and 5,000 customers; GROUP BY
// on integer, character and selection keys and with HAVING on a
// fixed-width character key (some of its values end in a blank, which
// both compare blank-padded), DISTINCT of two columns and over a filtered
// join, joins of two and three tables without and with conditions on
// single tables, a LEFT JOIN whose ON clause filters the inner table,
// decimal arithmetic per row and summed, arithmetic on NULLs in
// aggregates, IN lists, a filter of ORs and ORDER BY on two keys, selected
// or not, each timed through to the last value of the last row, SQLite's
// read in each column's own type. Each shape runs at least five times in
// turn with SQLite; it prints the min and median times of both, the
// engine's ratio to SQLite in a result line (bench/benchrun.h; the target
// is twice SQLite) and the peak memory each query took above what the
// process held before it (the tables of both are loaded first). One more
// untimed run of each compares the values of both, row by row in a
// canonical order. It ends 2 naming every shape that misses its target, 1
// naming every shape whose rows differ from SQLite's.
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "benchrun.h"
#include "memtable.h"
#include "odbcconv.h"
#include "odbcmsg.h"
#include "sqleval.h"
#include "sqlexec.h"
#include "sqljoinplan.h"
#include "sqloptimize.h"
#include "sqlparse.h"
#include "sqlsort.h"
#include "sqlsemantic.h"

namespace {

const int kOrders = 200000, kLines = 500000, kProducts = 1000, kCustomers = 5000;
const int kRuns = 5;  // at least
const double kGoal = 2.0;  // the ratio no shape may exceed

}  // namespace

// The sanitizer run time that the shared libraries bring would hold every
// freed block in its quarantine, so a query's peak would count all it ever
// freed: freed memory is reused at once, as with the plain allocator.
extern "C" const char *__asan_default_options() { return "quarantine_size_mb=0"; }

namespace {
const char *const kStatus[] = {"New", "Open", "Shipped", "Closed"};
const char *const kCities[] = {"Paris", "Lyon", "Nice", "Lille", "Nantes", "Rennes", "Brest", "Dijon", "Paris "};

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One value as the comparison of both sides reads it: NULL, a number or
// a text without its trailing blanks.
struct Value {
  bool null = true, number = false;
  double x = 0;
  std::string text;
};
using Rows = std::vector<std::vector<Value>>;

Value TextValue(const char *text) {
  Value v;
  v.null = false;
  v.text = text;
  v.text.erase(v.text.find_last_not_of(' ') + 1);
  return v;
}

Value NumberValue(double x) {
  Value v;
  v.null = false;
  v.number = true;
  v.x = x;
  return v;
}

Value EngineValue(const ParseNode &n) {
  if (n.isNull) return Value{};
  char text[64];
  switch (n.valueType) {
    case SQL_CHAR: return TextValue(n.value.text);
    case SQL_NUMERIC: return NumberValue(strtod(n.value.text, nullptr));
    case SQL_DATE: DateToChar(&n.value.date, text, sizeof text); return TextValue(text);
    case SQL_TIME: TimeToChar(&n.value.time, text, sizeof text); return TextValue(text);
    case SQL_TIMESTAMP: TimestampToChar(&n.value.timestamp, text, sizeof text); return TextValue(text);
    default: return NumberValue(n.value.number);
  }
}

// Rows fetched and every value evaluated; -1 on failure. With out, the
// values too.
long RunEngine(MemoryTableSource &source, const char *sql, Rows *out = nullptr) {
  StatementRecord st;
  ParseNode *tree = nullptr;
  long rows = -1;
  if (Parse(st, source.connection(), sql, SQL_NTS, &tree) == 0 && SemanticCheck(st, &tree, 0, false, true) == 0 &&
      PlanJoinQuery(source.connection(), &tree) == 0 && Optimize(tree, true) == 0 && ExecuteQuery(st, tree) == 0) {
    SDWORD s = tree[0].node.root.statement;
    rows = 0;
    while (NextResultRow(st, tree) == 0) {
      if (out) out->emplace_back();
      for (SDWORD item = tree[s].node.select.values; item >= 0; item = tree[item].node.values.next) {
        SDWORD value = tree[item].node.values.value;
        if (EvaluateExpression(st, tree, value)) {
          rows = -1;
          break;
        }
        if (out) out->back().push_back(EngineValue(tree[value]));
      }
      if (rows < 0) break;
      rows++;
    }
  }
  CloseResult(st);
  FreeTree(&tree);
  return rows;
}

// Each column read in its own type, as a reader binding it would.
long RunSqlite(sqlite3 *db, const char *sql, Rows *out = nullptr) {
  sqlite3_stmt *stmt;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return -1;
  long rows = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    if (out) out->emplace_back();
    for (int i = 0; i < sqlite3_column_count(stmt); i++) {
      Value v;
      switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER: v = NumberValue(double(sqlite3_column_int64(stmt, i))); break;
        case SQLITE_FLOAT: v = NumberValue(sqlite3_column_double(stmt, i)); break;
        case SQLITE_NULL: break;
        default: v = TextValue(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i))); break;
      }
      if (out) out->back().push_back(std::move(v));
    }
    rows++;
  }
  sqlite3_finalize(stmt);
  return rows;
}

// Numbers agree to nine significant digits (the engine sums decimals
// exactly, SQLite in doubles).
bool SameValue(const Value &a, const Value &b) {
  if (a.null || b.null) return a.null == b.null;
  if (a.number != b.number) return false;
  if (!a.number) return a.text == b.text;
  return fabs(a.x - b.x) <= 1e-9 * std::max(1.0, std::max(fabs(a.x), fabs(b.x)));
}

// Both results in one canonical order (by the values' texts, numbers to
// four decimals), then value by value.
bool SameRows(Rows a, Rows b) {
  if (a.size() != b.size()) return false;
  auto key = [](const std::vector<Value> &row) {
    std::string k;
    for (const Value &v : row) {
      // Rounded, so that SQLite's doubles key as the engine's decimals.
      char number[64];
      snprintf(number, sizeof number, "%.4f", fabs(v.x) < 5e-7 ? 0.0 : v.x);
      k += v.null ? "NULL" : v.number ? number : v.text;
      k += '|';
    }
    return k;
  };
  auto order = [&](Rows &rows) {
    std::vector<std::pair<std::string, size_t>> keys;
    for (size_t i = 0; i < rows.size(); i++) keys.emplace_back(key(rows[i]), i);
    std::sort(keys.begin(), keys.end());
    Rows sorted;
    for (const auto &k : keys) sorted.push_back(std::move(rows[k.second]));
    rows = std::move(sorted);
  };
  order(a);
  order(b);
  for (size_t i = 0; i < a.size(); i++) {
    bool same = a[i].size() == b[i].size();
    for (size_t c = 0; same && c < a[i].size(); c++) same = SameValue(a[i][c], b[i][c]);
    if (!same) {
      printf("  first differing row: engine %s, sqlite %s\n", key(a[i]).c_str(), key(b[i]).c_str());
      return false;
    }
  }
  return true;
}

// A line of /proc/self/status in kilobytes ("VmRSS:", "VmHWM:"); -1 when
// it cannot be read.
long StatusKilobytes(const char *field) {
  FILE *f = fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long kb = -1;
  while (kb < 0 && fgets(line, sizeof line, f))
    if (strncmp(line, field, strlen(field)) == 0) kb = strtol(line + strlen(field), nullptr, 10);
  fclose(f);
  return kb;
}

// Starts a measurement of the peak memory one query takes: the freed heap
// goes back to the system and the process's high-water mark is reset to
// what it holds now, which is returned (kilobytes).
long StartPeak() {
  malloc_trim(0);
  if (FILE *f = fopen("/proc/self/clear_refs", "w")) {
    fputs("5", f);
    fclose(f);
  }
  return StatusKilobytes("VmRSS:");
}

// Megabytes the process rose above base since StartPeak.
double PeakRise(long base) {
  return double(StatusKilobytes("VmHWM:") - base) / 1024;
}

// The runs of one query: their times (milliseconds), and the highest peak
// rise.
struct Timing {
  std::vector<double> ms;
  double peak = 0;
  void Add(const std::function<void()> &run) {
    long base = StartPeak();
    auto start = std::chrono::steady_clock::now();
    run();
    ms.push_back(Seconds(start) * 1e3);
    peak = std::max(peak, PeakRise(base));
  }
};

// One table in both: the engine's rows as texts, SQLite's through one
// prepared INSERT in a transaction; nullopt is NULL.
void Fill(MemoryTableSource &source, sqlite3 *db, const char *table, int columns, int rows,
          const std::function<void(int, std::vector<std::optional<std::string>> &)> &row) {
  std::string insert = std::string("INSERT INTO ") + table + " VALUES (?";
  for (int c = 1; c < columns; c++) insert += ", ?";
  sqlite3_stmt *stmt;
  sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &stmt, nullptr);
  std::vector<std::optional<std::string>> cells(static_cast<size_t>(columns));
  for (int i = 0; i < rows; i++) {
    row(i, cells);
    MemoryTableSource::Row r;
    for (int c = 0; c < columns; c++) {
      const auto &cell = cells[size_t(c)];
      r.push_back(cell);
      if (cell) sqlite3_bind_text(stmt, c + 1, cell->c_str(), -1, SQLITE_TRANSIENT);
      else sqlite3_bind_null(stmt, c + 1);
    }
    source.AddRow(table, std::move(r));
    sqlite3_step(stmt);
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
}

}  // namespace

// An argument runs only the queries whose name starts with it, and a
// second one sets the runs of each (for a profiler).
int main(int argc, char **argv) {
  setvbuf(stdout, nullptr, _IOLBF, 0);  // each shape's line as it ends
  MemoryTableSource source;
  IsamColumn status = MemColumn("status", SQL_CHAR, 255, -1, 10);
  status.selectionNames.assign(std::begin(kStatus), std::end(kStatus));
  // city is fixed-width: read back from the group file blank-padded.
  source.AddTable("orders", {MemColumn("id", SQL_INTEGER, 10, 0, 8), MemColumn("customer", SQL_VARCHAR, 20, -1, 9),
                             status, MemColumn("region", SQL_VARCHAR, 10, -1, 11),
                             MemColumn("cust", SQL_INTEGER, 10, 0, 12), MemColumn("city", SQL_CHAR, 12, -1, 13)});
  source.AddTable("lines", {MemColumn("order_id", SQL_INTEGER, 10, 0, 8), MemColumn("product", SQL_INTEGER, 10, 0, 9),
                            MemColumn("qty", SQL_INTEGER, 10, 0, 10), MemColumn("price", SQL_DECIMAL, 10, 2, 11),
                            MemColumn("discount", SQL_DECIMAL, 10, 2, 12), MemColumn("bonus", SQL_INTEGER, 10, 0, 13)});
  source.AddTable("products", {MemColumn("pid", SQL_INTEGER, 10, 0, 8), MemColumn("name", SQL_VARCHAR, 20, -1, 9)});
  source.AddTable("customers", {MemColumn("cid", SQL_INTEGER, 10, 0, 8), MemColumn("name", SQL_VARCHAR, 20, -1, 9)});
  sqlite3 *db;
  sqlite3_open(":memory:", &db);
  // SQLite holds the selection by its name, as a reader sees it, and
  // compares the fixed-width city blank-padded, as the engine does.
  sqlite3_exec(db, "CREATE TABLE orders (id INTEGER, customer TEXT, status TEXT, region TEXT, cust INTEGER, "
                   "city TEXT COLLATE RTRIM);"
                   "CREATE TABLE lines (order_id INTEGER, product INTEGER, qty INTEGER, price REAL, discount REAL, "
                   "bonus INTEGER);"
                   "CREATE TABLE products (pid INTEGER, name TEXT);"
                   "CREATE TABLE customers (cid INTEGER, name TEXT); BEGIN", nullptr, nullptr, nullptr);
  uint32_t seed = 7;
  auto next = [&seed]() { return (seed = seed * 1103515245u + 12345u) >> 8; };
  Fill(source, db, "orders", 6, kOrders, [&](int i, std::vector<std::optional<std::string>> &c) {
    char customer[24];
    snprintf(customer, sizeof customer, "cust%05u", next() % 20000);
    c[0] = std::to_string(i);
    c[1] = customer;
    c[2] = std::to_string(next() % 4);
    c[3] = "region" + std::to_string(next() % 50);
    // A tenth of the orders name no customer of the table.
    c[4] = std::to_string(next() % (kCustomers + kCustomers / 10));
    c[5] = kCities[next() % std::size(kCities)];
  });
  // SQLite's status column gets the names the engine reads.
  for (int k = 0; k < 4; k++)
    sqlite3_exec(db, ("UPDATE orders SET status = '" + std::string(kStatus[k]) + "' WHERE status = '" +
                      std::to_string(k) + "'").c_str(), nullptr, nullptr, nullptr);
  Fill(source, db, "lines", 6, kLines, [&](int, std::vector<std::optional<std::string>> &c) {
    char price[16], discount[16];
    snprintf(price, sizeof price, "%u.%02u", next() % 1000, next() % 100);
    snprintf(discount, sizeof discount, "%u.%02u", next() % 10, next() % 100);
    c[0] = std::to_string(next() % kOrders);
    c[1] = std::to_string(next() % kProducts);
    c[2] = std::to_string(1 + next() % 20);
    c[3] = price;
    c[4] = discount;
    // A third of the lines have no bonus.
    unsigned bonus = next() % 30;
    c[5] = bonus < 10 ? std::nullopt : std::optional<std::string>(std::to_string(bonus));
  });
  Fill(source, db, "products", 2, kProducts, [&](int i, std::vector<std::optional<std::string>> &c) {
    c[0] = std::to_string(i);
    c[1] = "product" + std::to_string(i);
  });
  Fill(source, db, "customers", 2, kCustomers, [&](int i, std::vector<std::optional<std::string>> &c) {
    c[0] = std::to_string(i);
    c[1] = "customer" + std::to_string(i);
  });
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  // Each ORDER BY is refused by the table source, so that the engine's own
  // external sort orders the rows.
  static const struct {
    const char *what, *sql;
  } kQueries[] = {
      {"group by integer", "SELECT product, COUNT(*), SUM(qty), MIN(price), MAX(qty) FROM lines GROUP BY product"},
      {"group by character", "SELECT region, COUNT(*), SUM(id), MIN(customer), MAX(id) FROM orders GROUP BY region"},
      {"group by selection", "SELECT status, COUNT(*), SUM(id), MIN(customer), MAX(id) FROM orders GROUP BY status"},
      {"distinct", "SELECT DISTINCT status, region FROM orders"},
      {"join two", "SELECT orders.customer, lines.qty FROM orders, lines WHERE orders.id = lines.order_id"},
      {"join three",
       "SELECT orders.customer, products.name, lines.qty FROM orders, lines, products "
       "WHERE orders.id = lines.order_id AND lines.product = products.pid"},
      {"order by two keys", "SELECT region, customer, id FROM orders ORDER BY region, customer"},
      {"order by unselected", "SELECT customer, id FROM orders ORDER BY region, customer"},
      {"join two filtered",
       "SELECT orders.customer, lines.qty FROM orders, lines WHERE orders.id = lines.order_id AND lines.qty > 15"},
      {"join three filtered",
       "SELECT orders.customer, products.name, lines.qty FROM orders, lines, products "
       "WHERE orders.id = lines.order_id AND lines.product = products.pid AND lines.qty > 15 "
       "AND products.pid < 500"},
      {"left join on filter",
       "SELECT customers.name, orders.id FROM customers LEFT JOIN orders "
       "ON customers.cid = orders.cust AND orders.region = 'region7'"},
      {"distinct join",
       "SELECT DISTINCT orders.region, lines.product FROM orders, lines "
       "WHERE orders.id = lines.order_id AND lines.qty > 15"},
      {"decimal arithmetic", "SELECT price * qty - discount, price - discount FROM lines"},
      {"decimal sum", "SELECT product, SUM(price * qty), SUM(price * discount) FROM lines GROUP BY product"},
      {"null arithmetic", "SELECT product, SUM(bonus * qty), MAX(bonus - qty), AVG(bonus + 1), MIN(qty - bonus) "
                          "FROM lines GROUP BY product"},
      {"in lists",
       "SELECT order_id, qty FROM lines WHERE product IN (3, 17, 99, 250, 512, 777, 901, 950) "
       "AND qty NOT IN (1, 2, 3)"},
      {"filter of ors",
       "SELECT id, customer FROM orders WHERE region = 'region3' OR region = 'region9' OR cust = 17 "
       "OR id < 100 OR customer = 'cust00042'"},
      {"group having", "SELECT city, COUNT(*), SUM(id) FROM orders GROUP BY city HAVING city = 'Paris'"},
  };
  source.sorts = false;
  const int runs = argc > 2 ? std::max(kRuns, atoi(argv[2])) : kRuns;
  printf("%d orders, %d lines, %d products, %d customers; the sort budget is %zu bytes; best and median of %d "
         "runs\n", kOrders, kLines, kProducts, kCustomers, SortBudget(), runs);
  BenchReport report("odbc_engine_bench");
  std::vector<std::string> differing, slow;
  for (const auto &q : kQueries) {
    if (argc > 1 && strncmp(q.what, argv[1], strlen(argv[1])) != 0) continue;
    Timing engine, lite;
    long ours = -1, theirs = -1;
    for (int run = 0; run < runs; run++) {
      engine.Add([&] { ours = RunEngine(source, q.sql); });
      lite.Add([&] { theirs = RunSqlite(db, q.sql); });
    }
    Rows ourValues, theirValues;
    bool same = RunEngine(source, q.sql, &ourValues) >= 0 && RunSqlite(db, q.sql, &theirValues) >= 0 &&
                SameRows(std::move(ourValues), std::move(theirValues));
    const BenchRuns mine = BenchRunsOf(engine.ms), sqlite = BenchRunsOf(lite.ms);
    printf("%-20s engine %8.1f %8.1f ms (%ld rows)  sqlite %8.1f %8.1f ms (%ld rows)  peak rise engine %6.1f MB, "
           "sqlite %6.1f MB\n",
           q.what, mine.min, mine.median, ours, sqlite.min, sqlite.median, theirs, engine.peak, lite.peak);
    if (!report.Ratio(q.what, "SQLite", mine, sqlite, kGoal)) slow.push_back(q.what);
    if (ours != theirs || !same) differing.push_back(q.what);
  }
  sqlite3_close(db);
  auto list = [](const char *heading, const std::vector<std::string> &shapes) {
    if (shapes.empty()) return;
    printf("%s:", heading);
    for (const std::string &what : shapes) printf(" \"%s\"", what.c_str());
    printf("\n");
  };
  list("above twice SQLite", slow);
  list("rows other than SQLite's", differing);
  return differing.empty() ? report.ExitCode() : 1;
}
