// Joins: the plan made at prepare and the join fetch run at execution.
// The plan names the statement's join table by a counter and turns each
// NATURAL join into the equalities of its common column names; a FULL join
// is refused at prepare. The fetch reads every form of the FROM tree once
// through the table layer and joins the rows in memory, the last join's
// as they are fetched: a hash join on the equalities between the two sides
// (of ON, and of the WHERE clause for inner joins and table lists), else a
// nested loop; LEFT
// and RIGHT joins extend the rows without a partner with NULLs, a UNION
// join gives every row of each side NULL-extended. The WHERE clause is
// applied by the fetch, each condition as early as the joins allow; the
// ORDER BY list and the grouping then run over the joined rows as over one
// table's.
#pragma once

#include "isamconn.h"
#include "sqlstatement.h"
#include "sqltree.h"

// 0; 9057 for a FULL join, which the suite does not run; 9001. A SELECT
// over one plain table is left alone.
unsigned short PlanJoinQuery(IsamConnection *isam, ParseNode **tree);

// Whether the select reads several tables or a join (through the join
// fetch) rather than one table.
bool IsJoinQuery(const ParseNode *tree, SDWORD select);
// Reads the sides of the select's FROM list and finds the first joined row
// that its WHERE clause keeps; 9037 when there is none, 9001 past the join
// budget, 9058 when canceled, else 0 or the table layer's or evaluator's
// error.
unsigned short FetchJoinRows(StatementRecord &statement, ParseNode *tree, SDWORD select);
// Positions the tables on the next joined row; 9037 past the last.
unsigned short NextJoinRow(StatementRecord &statement);
// Positions the tables on joined row number row, a bookmark of an ORDER BY
// file (the rows given are kept for it).
unsigned short PositionJoinRow(StatementRecord &statement, int32_t row);
// The bytes one join may hold: the rows of its sides, their hash tables
// and the rows kept for an ORDER BY (64 MB unless set).
void SetJoinBudget(size_t bytes);
size_t JoinBudget();
void ClearJoinRows(StatementRecord &statement);
// Whether the table stands on the NULL row of an outer join.
bool OnNullRow(const StatementRecord &statement, const IsamTable *table);
