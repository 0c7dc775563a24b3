// The semantic checks (see sqlsemantic.h).
#include "sqlsemantic.h"

#include "isamtable.h"

void FreeTreeSemantic(ParseNode *tree, SDWORD) {
  // Every table node of the block, reachable or not: a node the check
  // opened a table for never leaves the block.
  for (SDWORD i = 1; i <= tree[0].node.root.lastNode; ++i)
    if (tree[i].kind == NODE_TABLE && tree[i].node.table.handle) {
      ISAMCloseTable(tree[i].node.table.handle);
      tree[i].node.table.handle = nullptr;
    }
}
