// Runs a statement through the engine as the driver does (parse, checks,
// optimizer, execution, fetch) over the memory table source and gives its
// rows as texts: cells joined by "|", NULL as "NULL", numbers with up to
// 15 significant digits, decimals as their text at scale.
#pragma once

#include <stdio.h>

#include <string>
#include <vector>

#include "odbcconv.h"
#include "sqleval.h"
#include "sqlexec.h"
#include "sqlfixture.h"
#include "sqljoinplan.h"
#include "sqloptimize.h"

class SqlRunTest : public SqlTest {
 protected:
  ~SqlRunTest() override { CloseResult(st_); }

  // p(a, b, cost, x) and q(c, x): texts, integers and decimals to join on
  // x = c; each test adds its own rows.
  void AddTablesPQ() {
    source_.AddTable("p", {MemColumn("a", SQL_VARCHAR, 20, -1, 8), MemColumn("b", SQL_INTEGER, 10, 0, 9),
                           MemColumn("cost", SQL_DECIMAL, 10, 2, 10), MemColumn("x", SQL_VARCHAR, 5, -1, 11)});
    source_.AddTable("q", {MemColumn("c", SQL_VARCHAR, 10, -1, 8), MemColumn("x", SQL_INTEGER, 10, 0, 9)});
  }

  static std::string Cell(const ParseNode &n) {
    if (n.isNull) return "NULL";
    char text[64];
    switch (n.valueType) {
      case SQL_CHAR:
      case SQL_NUMERIC: return n.value.text;
      case SQL_DATE: DateToChar(&n.value.date, text, sizeof text); return text;
      case SQL_TIME: TimeToChar(&n.value.time, text, sizeof text); return text;
      case SQL_TIMESTAMP: TimestampToChar(&n.value.timestamp, text, sizeof text); return text;
      default: snprintf(text, sizeof text, "%.15g", n.value.number); return text;
    }
  }

  // 0 and the rows, or the first failing status.
  unsigned short Run(const std::string &sql, std::vector<std::string> *rows) {
    rows->clear();
    CloseResult(st_);
    if (unsigned short rc = PrepareQuery(sql)) return rc;
    return Fetch(rows);
  }
  // The prepare's steps: parse, checks, join plan, optimizer.
  unsigned short PrepareQuery(const std::string &sql) {
    if (unsigned short rc = Prepare(sql)) return rc;
    if (unsigned short rc = PlanJoinQuery(source_.connection(), &tree_)) return rc;
    return Optimize(tree_, true);
  }
  // Executes the prepared statement and fetches every row.
  unsigned short Fetch(std::vector<std::string> *rows) {
    rows->clear();
    if (unsigned short rc = ExecuteQuery(st_, tree_)) return rc;
    SDWORD s = tree_[0].node.root.statement;
    for (;;) {
      unsigned short rc = NextResultRow(st_, tree_);
      if (rc == kSqlNoData) break;
      if (rc) return rc;
      std::string row;
      bool first = true;
      for (SDWORD item = tree_[s].node.select.values; item >= 0; item = tree_[item].node.values.next) {
        SDWORD value = tree_[item].node.values.value;
        if (unsigned short e = EvaluateExpression(st_, tree_, value)) return e;
        row += (first ? "" : "|") + Cell(tree_[value]);
        first = false;
      }
      rows->push_back(row);
    }
    return 0;
  }
};
