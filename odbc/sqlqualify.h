// A WHERE condition of the parse tree as a client-API qualification over the
// query table's fields: the form a simple query hands to the server whole.
// The tree is walked with a stack of its own, so a chain of thousands of
// terms costs no recursion.
#pragma once

#include "sqltree.h"
#include "zqqual.h"

// Builds the qualification of the condition at node into out; 0 or 9001
// (out is then empty).
unsigned short BuildQualifier(ParseNode *tree, SDWORD node, const IsamTable *table, ZQQualifierStruct *out);
