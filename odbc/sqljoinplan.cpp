// The join plan made at prepare (see sqljoinplan.h): the join table's
// node, named by a counter so that two plans never share a name, and the
// ON conditions of NATURAL joins.
#include "sqljoinplan.h"

#include <stdio.h>

#include <atomic>
#include <string>
#include <vector>

#include "isamtable.h"
#include "mbutil.h"
#include "odbcmsg.h"
#include "sqlsemantic.h"

namespace {

using Status = unsigned short;

std::atomic<unsigned> joinTableCounter{0};

void TablesOf(ParseNode *tree, SDWORD reference, std::vector<SDWORD> *tables) {
  if (tree[reference].kind == NODE_TABLE) {
    tables->push_back(reference);
    return;
  }
  TablesOf(tree, tree[reference].node.join.left, tables);
  TablesOf(tree, tree[reference].node.join.right, tables);
}

SDWORD NewColumn(ParseNode **tree, SDWORD table, const char *name) {
  SDWORD text = AllocateString(tree, name);
  if (text < 0) return kNoNode;
  SDWORD column = AllocateNode(tree, NODE_COLUMN);
  if (column < 0) return kNoNode;
  auto &c = (*tree)[column].node.column;
  c = {};
  c.tableName = (*tree)[table].node.table.alias;
  c.name = text;
  c.column = -1;
  c.buffer = -1;
  return column;
}

// The equalities of the column names both sides of a NATURAL join have
// (the first pair of tables per name), joined by AND and checked like the
// statement's own conditions; -1 when the sides share no name (the join is
// then a cross join).
Status NaturalCondition(ParseNode **tree, SDWORD join, SDWORD *condition) {
  *condition = kNoNode;
  std::vector<SDWORD> left, right;
  TablesOf(*tree, (*tree)[join].node.join.left, &left);
  TablesOf(*tree, (*tree)[join].node.join.right, &right);
  std::vector<std::string> seen;
  std::vector<SDWORD> equalities;
  for (SDWORD lt : left) {
    for (const IsamColumn &lc : (*tree)[lt].node.table.handle->columns) {
      if (lc.serial) continue;
      bool done = false;
      for (const std::string &name : seen) done = done || mbstricmp(name.c_str(), lc.name.c_str()) == 0;
      for (size_t r = 0; r < right.size() && !done; ++r) {
        SDWORD rt = right[r];
        for (const IsamColumn &rc : (*tree)[rt].node.table.handle->columns) {
          if (rc.serial || mbstricmp(rc.name.c_str(), lc.name.c_str()) != 0) continue;
          // The columns live with the tables, not in the tree, so they
          // stay put while the tree grows.
          SDWORD a = NewColumn(tree, lt, lc.name.c_str());
          SDWORD b = a < 0 ? kNoNode : NewColumn(tree, rt, rc.name.c_str());
          SDWORD equal = b < 0 ? kNoNode : AllocateNode(tree, NODE_COMPARISON);
          if (equal < 0) return kOdbcMemory;
          (*tree)[equal].node.comparison = {OP_EQUAL, a, b, 0, kNoNode, kNoNode};
          equalities.push_back(equal);
          done = true;
          break;
        }
      }
      if (done) seen.push_back(lc.name);
    }
  }
  SDWORD chain = kNoNode;
  for (size_t i = equalities.size(); i-- > 0;) {
    if (chain < 0) {
      chain = equalities[i];
      continue;
    }
    SDWORD both = AllocateNode(tree, NODE_BOOLEAN);
    if (both < 0) return kOdbcMemory;
    (*tree)[both].node.boolean = {OP_AND, equalities[i], chain};
    chain = both;
  }
  if (chain >= 0) {
    StatementRecord check;
    if (Status rc = SemanticCheck(check, tree, chain, false, false)) return rc;
  }
  *condition = chain;
  return kOdbcOk;
}

}  // namespace

bool IsJoinQuery(const ParseNode *tree, SDWORD select) {
  SDWORD from = tree[select].node.select.tables;
  return from >= 0 && (tree[from].node.tables.next >= 0 || tree[tree[from].node.tables.table].kind != NODE_TABLE);
}

unsigned short PlanJoinQuery(IsamConnection *, ParseNode **tree) {
  SDWORD s = (*tree)[0].node.root.statement;
  if (s < 0 || (*tree)[s].kind != NODE_SELECT || !IsJoinQuery(*tree, s)) return kOdbcOk;
  SDWORD first = (*tree)[s].node.select.tables;
  std::vector<SDWORD> joins, pending;
  for (SDWORD item = first; item >= 0; item = (*tree)[item].node.tables.next)
    pending.push_back((*tree)[item].node.tables.table);
  while (!pending.empty()) {
    SDWORD node = pending.back();
    pending.pop_back();
    if ((*tree)[node].kind != NODE_JOIN) continue;
    SWORD type = (*tree)[node].node.join.type;
    if (type == JOIN_FULL || type == JOIN_NATURAL_FULL) return kSqlFullJoin;
    joins.push_back(node);
    pending.push_back((*tree)[node].node.join.left);
    pending.push_back((*tree)[node].node.join.right);
  }
  // A NATURAL join becomes its plain type with the equalities as its ON
  // condition (after any ON it was written with).
  for (SDWORD join : joins) {
    SWORD type = (*tree)[join].node.join.type;
    if (type != JOIN_NATURAL_INNER && type != JOIN_NATURAL_LEFT && type != JOIN_NATURAL_RIGHT &&
        type != JOIN_NATURAL_UNION)
      continue;
    SDWORD natural;
    if (Status rc = NaturalCondition(tree, join, &natural)) return rc;
    SDWORD on = (*tree)[join].node.join.on;
    if (on >= 0 && natural >= 0) {
      SDWORD both = AllocateNode(tree, NODE_BOOLEAN);
      if (both < 0) return kOdbcMemory;
      (*tree)[both].node.boolean = {OP_AND, on, natural};
      natural = both;
    }
    if (natural >= 0) (*tree)[join].node.join.on = natural;
    (*tree)[join].node.join.type = SWORD(type + 1);
  }
  char name[32];
  snprintf(name, sizeof name, "JTABLE%u", ++joinTableCounter);
  SDWORD text = AllocateString(tree, name);
  SDWORD table = text < 0 ? kNoNode : AllocateNode(tree, NODE_TABLE);
  SDWORD plan = table < 0 ? kNoNode : AllocateNode(tree, NODE_JOINPLAN);
  if (plan < 0) return kOdbcMemory;
  (*tree)[table].node.table = {text, text, nullptr, 0, kNoNode, 0, 0, kNoNode};
  (*tree)[plan].node.joinPlan = {{table, kNoNode, kNoNode, kNoNode, kNoNode}};
  (*tree)[s].node.select.joinPlan = plan;
  return kOdbcOk;
}
