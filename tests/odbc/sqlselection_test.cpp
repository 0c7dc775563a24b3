// Selection values in the engine: conditions, ORDER BY, GROUP BY,
// DISTINCT, MIN and MAX and joins go by the selection's index, and a
// condition gives the same rows whether the table layer or the engine
// decides it.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "odbcmsg.h"
#include "sqlrun.h"

namespace sqlselectiontest {

IsamColumn Selection(const char *name, uint32_t fieldId) {
  IsamColumn c = MemColumn(name, SQL_CHAR, 255, -1, fieldId);
  c.selectionNames = {"Low", "Medium", "High"};
  return c;
}

class SqlSelectionTest : public SqlRunTest {
 protected:
  SqlSelectionTest() {
    // Names in index order, which is not their spelling order.
    source_.AddTable("w", {MemColumn("id", SQL_INTEGER, 10, 0, 8), Selection("priority", 9)});
    source_.AddTable("v", {Selection("level", 8), MemColumn("label", SQL_VARCHAR, 10, -1, 9)});
    static const struct {
      const char *id, *priority;
    } kRows[] = {{"1", "2"}, {"2", "0"}, {"3", "1"}, {"4", nullptr}, {"5", "2"}, {"6", "0"}};
    for (const auto &r : kRows)
      source_.AddRow("w", {r.id, r.priority ? std::optional<std::string>(r.priority) : std::nullopt});
    source_.AddRow("v", {"1", "Medium"});
    source_.AddRow("v", {"2", "Low"});
  }

  std::vector<std::string> Rows(const std::string &sql, bool sorted) {
    std::vector<std::string> rows;
    EXPECT_EQ(Run(sql, &rows), 0) << st_.messageArgument;
    CloseResult(st_);
    if (sorted) std::sort(rows.begin(), rows.end());
    return rows;
  }
};

TEST_F(SqlSelectionTest, ConditionsByIndexOnBothPaths) {
  static const struct {
    const char *where;
    std::vector<std::string> ids;
  } kCases[] = {
      {"priority > 'Low'", {"1", "3", "5"}},
      {"priority <= 'Medium'", {"2", "3", "6"}},
      {"priority = 'High'", {"1", "5"}},
      {"priority <> 'Medium'", {"1", "2", "5", "6"}},
      {"priority < '2'", {"2", "3", "6"}},  // a number names its index
      {"priority >= 'Unknown'", {}},         // no name: after every index
      {"'Medium' < priority", {"1", "5"}},
      {"priority IN ('High', 'Low')", {"1", "2", "5", "6"}},
      {"priority > 'Low' OR id = 4", {"1", "3", "4", "5"}},
  };
  for (bool restricts : {true, false}) {
    source_.restricts = restricts;
    for (const auto &k : kCases) {
      SCOPED_TRACE(std::string(k.where) + (restricts ? " (table layer)" : " (engine)"));
      source_.calls.clear();
      EXPECT_EQ(Rows(std::string("SELECT id FROM w WHERE ") + k.where, true), k.ids);
      EXPECT_EQ(source_.calls.size(), 1u);  // the condition went to the table layer
    }
  }
}

TEST_F(SqlSelectionTest, OrderGroupDistinctByIndex) {
  static const struct {
    const char *sql;
    bool sorted;  // compared as a set
    std::vector<std::string> rows;
  } kCases[] = {
      {"SELECT priority, id FROM w ORDER BY priority, id", false,
       {"NULL|4", "Low|2", "Low|6", "Medium|3", "High|1", "High|5"}},
      {"SELECT priority, id FROM w ORDER BY priority DESC, id", false,
       {"High|1", "High|5", "Medium|3", "Low|2", "Low|6", "NULL|4"}},
      {"SELECT priority, COUNT(*) FROM w GROUP BY priority", false, {"NULL|1", "Low|2", "Medium|1", "High|2"}},
      {"SELECT priority, COUNT(*) FROM w GROUP BY priority HAVING priority > 'Low'", false,
       {"Medium|1", "High|2"}},
      {"SELECT DISTINCT priority FROM w", true, {"High", "Low", "Medium", "NULL"}},
      {"SELECT DISTINCT priority FROM w ORDER BY priority", false, {"NULL", "Low", "Medium", "High"}},
      {"SELECT MIN(priority), MAX(priority) FROM w", false, {"Low|High"}},
      {"SELECT MIN(priority), MAX(priority) FROM w WHERE id = 3 OR id = 5", false, {"Medium|High"}},
      {"SELECT MAX(priority) FROM w HAVING MAX(priority) > 'Medium'", false, {"High"}},
      // Two selections by index (a hash join), a selection against a text
      // by the index the text names.
      {"SELECT w.id, v.label FROM w, v WHERE w.priority = v.level", true, {"1|Low", "3|Medium", "5|Low"}},
      {"SELECT w.id FROM w, v WHERE w.priority = v.label", true, {"2", "3", "6"}},
      {"SELECT w.id FROM w JOIN v ON w.priority > v.level", true, {"1", "5"}},
  };
  for (bool sorts : {true, false}) {
    source_.sorts = sorts;
    for (const auto &k : kCases) {
      SCOPED_TRACE(std::string(k.sql) + (sorts ? " (table layer sorts)" : " (engine sorts)"));
      EXPECT_EQ(Rows(k.sql, k.sorted), k.rows);
    }
  }
}

}  // namespace sqlselectiontest
