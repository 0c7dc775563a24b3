// The SQL grammar: one statement's text into its parse tree. While it reads
// the WHERE clause of a simple single-table SELECT it keeps the query table
// open, and when the whole condition can go to the server it replaces the
// condition by one comparison of the serial-qualification column with the
// condition's encoded text. Chains of AND, OR, + and - are read in loops;
// parentheses nest at most kMaxSqlNesting deep (9056 beyond).
#pragma once

#include "sqlstatement.h"
#include "sqltree.h"

constexpr int kMaxSqlNesting = 200;

// 0 with the tree in *tree (the caller frees it), or a message number with
// its argument in the statement and no tree.
unsigned short Parse(StatementRecord &statement, IsamConnection *isam, const char *text, SDWORD length,
                     ParseNode **tree);
