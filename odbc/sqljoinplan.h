// Joins: the plan made at prepare and the join fetch run at execution.
// The plan names the statement's join table by a counter and turns each
// NATURAL join into the equalities of its common column names; a FULL join
// cannot be expressed and fails the prepare. The fetch reads every form of
// the FROM tree once through the table layer and joins the rows in memory:
// a hash join on the equalities between the two sides (of ON, and of the
// WHERE clause for inner joins and table lists), else a nested loop; LEFT
// and RIGHT joins extend the rows without a partner with NULLs, a UNION
// join gives every row of each side NULL-extended. The WHERE clause is
// applied by the fetch, each condition as early as the joins allow; the
// ORDER BY list and the grouping then run over the joined rows as over one
// table's.
#pragma once

#include "isamconn.h"
#include "sqlstatement.h"
#include "sqltree.h"

// 0; 10004 with 10003 as the data source's last error for a FULL join; 9001.
// A SELECT over one plain table is left alone.
unsigned short PlanJoinQuery(IsamConnection *isam, ParseNode **tree);

// Whether the select reads several tables or a join (through the join
// fetch) rather than one table.
bool IsJoinQuery(const ParseNode *tree, SDWORD select);
// Reads and joins the rows of the select's FROM list that its WHERE clause
// keeps; 9037 when none is left, else 0 or the table layer's or
// evaluator's error.
unsigned short FetchJoinRows(StatementRecord &statement, ParseNode *tree, SDWORD select);
// Positions the tables on the next joined row; 9037 past the last.
unsigned short NextJoinRow(StatementRecord &statement);
// Positions the tables on joined row number row (a bookmark of the result
// files).
unsigned short PositionJoinRow(StatementRecord &statement, int32_t row);
void ClearJoinRows(StatementRecord &statement);
// Whether the table stands on the NULL row of an outer join.
bool OnNullRow(const StatementRecord &statement, const IsamTable *table);
