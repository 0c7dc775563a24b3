// What the engine's tests share: a memory table source with the tables the
// cases name, and a parse that keeps its tree for inspection.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "memtable.h"
#include "sqlparse.h"
#include "sqlsemantic.h"

class SqlTest : public ::testing::Test {
 protected:
  SqlTest() {
    // t: char field 8 as a, integer field 9 as b, a selection, a decimal and
    // a date and a timestamp column.
    IsamColumn status = MemColumn("status", SQL_INTEGER, 10, 0, 7);
    status.selectionNames = {"New", "Assigned", "Closed"};
    source_.AddTable("t", {MemColumn("a", SQL_CHAR, 20, -1, 8), MemColumn("b", SQL_INTEGER, 10, 0, 9), status,
                           MemColumn("cost", SQL_DECIMAL, 10, 2, 10), MemColumn("dec2", SQL_DECIMAL, 5, 3, 11),
                           MemColumn("day", SQL_DATE, 10, 0, 12), MemColumn("ts", SQL_TIMESTAMP, 23, 3, 13),
                           MemColumn("long", SQL_LONGVARCHAR, 2000, -1, 14), MemColumn("x", SQL_CHAR, 5, -1, 15),
                           MemColumn("bin", SQL_BINARY, 300, -1, 16)});
    source_.AddTable("u", {MemColumn("c", SQL_CHAR, 10, -1, 8), MemColumn("x", SQL_INTEGER, 10, 0, 9)});
  }
  ~SqlTest() override {
    FreeTree(&tree_);
    EXPECT_EQ(source_.openTables(), 0);
  }

  unsigned short ParseOnly(const std::string &sql) {
    FreeTree(&tree_);
    return Parse(st_, source_.connection(), sql.c_str(), SDWORD(sql.size()), &tree_);
  }
  // Parse and check as the prepare does.
  unsigned short Prepare(const std::string &sql) {
    if (unsigned short rc = ParseOnly(sql)) return rc;
    unsigned short rc = SemanticCheck(st_, &tree_, 0, false, false);
    if (rc) FreeTree(&tree_);
    return rc;
  }
  ParseNode &Node(SDWORD i) { return tree_[i]; }
  ParseNode &Statement() { return tree_[tree_[0].node.root.statement]; }
  std::string Text(SDWORD offset) { return offset < 0 ? "<none>" : TreeString(tree_, offset); }

  MemoryTableSource source_;
  StatementRecord st_;
  ParseNode *tree_ = nullptr;
};
