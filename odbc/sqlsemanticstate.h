// The semantic checker's walk state, shared by the walk (sqlsemantic.cpp)
// and the SELECT rules with their sort layouts (sqlselect.cpp). Private to
// the checks.
#pragma once

#include <string>
#include <vector>

#include "isaminfo.h"
#include "isamtable.h"
#include "mbutil.h"
#include "odbcmsg.h"
#include "sqlsemantic.h"

namespace sqlsemantic {

using Status = unsigned short;

constexpr int kMaxGroupColumns = 20;
constexpr int kMaxSortFields = 20;
constexpr SDWORD kMaxCharKey = 1024;
constexpr SDWORD kMaxBinaryKey = 255;
constexpr uint32_t kStatusHistoryField = 15;
// The DISTINCT record starts with a 10-digit row number.
constexpr SDWORD kDistinctFirst = 11;

inline const char *const kAggregateNames[] = {"", "AVG", "COUNT", "MAX", "MIN", "SUM"};

class Semantic {
 public:
  Semantic(StatementRecord &st, ParseNode **tree, bool caseSensitive) : st_(st), tree_(tree), exact_(caseSensitive) {}

  Status Check(SDWORD node, bool grouped);

 private:
  ParseNode &N(SDWORD i) { return (*tree_)[i]; }
  const char *S(SDWORD offset) { return offset < 0 ? "" : TreeString(*tree_, offset); }
  bool Same(const char *a, const char *b) const { return exact_ ? strcmp(a, b) == 0 : mbstricmp(a, b) == 0; }
  IsamConnection *Isam() { return N(0).node.root.isam; }
  SDWORD StatementNode() { return N(0).node.root.statement; }
  Status Fail(Status rc, const char *argument) {
    SetMessageArgument(st_, argument);
    return rc;
  }
  Status Space(SDWORD length, SDWORD *offset) {
    *offset = AllocateSpace(tree_, length);
    return *offset < 0 ? kOdbcMemory : 0;
  }
  Status NewNode(SWORD kind, SDWORD *index) {
    *index = AllocateNode(tree_, kind);
    return *index < 0 ? kOdbcMemory : 0;
  }
  void Truth(SDWORD node) {
    ParseNode &n = N(node);
    n.valueType = SQL_INTEGER;
    n.sqlType = SQL_BIT;
    n.precision = 1;
    n.scale = 0;
  }

  Status Table(SDWORD node);
  Status FindColumn(SDWORD column, SDWORD source);
  Status BindColumn(SDWORD column, bool grouped);
  Status Column(SDWORD node, bool grouped);
  Status Comparison(SDWORD node, bool grouped);
  Status Algebraic(SDWORD node, bool grouped);
  Status Aggregate(SDWORD node, bool grouped);
  Status SortColumns(SDWORD node, bool grouped);
  Status Insert(SDWORD node);
  Status CreateColumns(SDWORD node);
  Status CheckTableAliases(SDWORD item, SDWORD reference);
  void TablesOf(SDWORD reference, std::vector<SDWORD> &tables);
  bool FindAggregate(SDWORD node);
  Status ExpandStar(SDWORD reference, SDWORD select, SDWORD *last);
  Status NewColumn(SDWORD tableName, const char *name, SDWORD *column);
  Status SelectCheck(SDWORD select);
  Status FieldLength(SDWORD node, SDWORD maxChar, SDWORD maxBinary, SDWORD *length);
  Status Instructions(const std::string &text, SDWORD *offset);

  StatementRecord &st_;
  ParseNode **tree_;
  bool exact_;
};

}  // namespace sqlsemantic
