// What the server does for the engine: the top-level WHERE comparisons of a
// column with a value become a table's restrictions, and an ORDER BY of
// plain columns, table by table, is left to the tables' own sort. Only link
// fields of the tree change.
#pragma once

#include "sqltree.h"

// 0, or 9019 for a statement kind it does not know or an ORDER BY column
// of a table the FROM list does not hold.
unsigned short Optimize(ParseNode *tree, bool caseSensitive);
// Adds the restrictions that condition gives table (a NODE_TABLE) to its
// chain, highest rank first; 0 or 9019 for a node it does not know.
unsigned short FindRestriction(ParseNode *tree, bool caseSensitive, SDWORD table, SDWORD condition);
