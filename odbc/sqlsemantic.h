// The semantic checks of a parsed statement: tables opened through the
// table layer, columns bound, expressions typed, the rules of aggregates,
// GROUP BY, HAVING, ORDER BY and DISTINCT, value buffers reserved and the
// sort instructions of a SELECT written. The AND/OR and +/- chains are
// walked in loops; other nesting is bounded by the parser.
#pragma once

#include "sqlstatement.h"
#include "sqltree.h"

// 0 or a message number with its argument in the statement; node -1 does
// nothing. grouped: the expressions are evaluated once per group;
// caseSensitive: names compare exactly.
unsigned short SemanticCheck(StatementRecord &statement, ParseNode **tree, SDWORD node, bool grouped,
                             bool caseSensitive);
// Closes every table of the tree the check opened.
void FreeTreeSemantic(ParseNode *tree, SDWORD node);
