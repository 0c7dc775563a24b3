// Join check at prepare (see sqljoinplan.h).
#include "sqljoinplan.h"

#include <vector>

#include "odbcmsg.h"

unsigned short PlanJoinQuery(IsamConnection *isam, ParseNode *tree) {
  SDWORD s = tree[0].node.root.statement;
  if (s < 0 || tree[s].kind != NODE_SELECT) return kOdbcOk;
  std::vector<SDWORD> pending;
  for (SDWORD item = tree[s].node.select.tables; item >= 0; item = tree[item].node.tables.next)
    pending.push_back(tree[item].node.tables.table);
  while (!pending.empty()) {
    SDWORD node = pending.back();
    pending.pop_back();
    if (node < 0 || tree[node].kind != NODE_JOIN) continue;
    SWORD type = tree[node].node.join.type;
    if (type == JOIN_FULL || type == JOIN_NATURAL_FULL) {
      if (isam) isam->lastError = kIsamNotSupported;
      return kIsamError;
    }
    pending.push_back(tree[node].node.join.left);
    pending.push_back(tree[node].node.join.right);
  }
  return kOdbcOk;
}
