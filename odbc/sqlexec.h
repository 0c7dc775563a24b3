// Running a checked SELECT: the row source reads one table (rewound with
// its restrictions), or the joined rows of several tables and joins (the
// join fetch, sqljoinplan.h), filters each row by the WHERE condition as
// far as the tables did not, and the ORDER BY, grouping and DISTINCT result
// files are built when the statement needs them. Changes (INSERT, UPDATE,
// DELETE, CREATE, DROP) go to the table layer's change calls; passthrough
// statements are not run here yet.
#pragma once

#include "sqlstatement.h"
#include "sqltree.h"

// 0, 9002 or the first error; the statement's former result file is
// closed and deleted first.
unsigned short ExecuteQuery(StatementRecord &statement, ParseNode *tree);
// Positions a FROM subtree before its first row; 9037 when it has none.
unsigned short Rewind(StatementRecord &statement, ParseNode *tree, SDWORD node);
unsigned short NextRawRecord(StatementRecord &statement, ParseNode *tree, SDWORD node);
// The next row of the FROM tree for which where is TRUE (joined rows were
// kept by the join fetch's own test of it); 9037 at the end.
unsigned short NextRecord(StatementRecord &statement, ParseNode *tree, SDWORD from, SDWORD where);
// Steps to the next result row as the fetch does: from the tables, or the
// next record of the result file that passes HAVING, with the tables
// positioned on its bookmarks; 9037 past the last.
unsigned short NextResultRow(StatementRecord &statement, ParseNode *tree);
// CREATE TABLE, DROP TABLE, INSERT, UPDATE and DELETE through the table
// layer's change calls (sqlchange.cpp); the row count is the rows changed.
unsigned short ExecuteChange(StatementRecord &statement, ParseNode *tree);
// Closes and deletes the statement's result file; nothing of it outlives
// a close, a failure or a free.
void CloseResult(StatementRecord &statement);
// Closes and deletes the result file alone (a step replacing it).
void CloseResultFile(StatementRecord &statement);

// The result files (sqlresult.cpp).
// noRows: the FROM tree has no row (an implicit group still gives one).
unsigned short Sort(StatementRecord &statement, ParseNode *tree, bool noRows = false);
unsigned short GroupBy(StatementRecord &statement, ParseNode *tree);
unsigned short Distinct(StatementRecord &statement, ParseNode *tree);
// Reads the field at position (1-based, width bytes) of the current
// record of the result file into node; 9045 for a failed read or marker.
unsigned short RetrieveSortRecordValue(StatementRecord &statement, ParseNode *tree, SDWORD node, SDWORD position,
                                       SDWORD width);
// Positions each FROM table on the bookmarks of the current record of an
// ORDER BY file.
unsigned short PositionOnBookmarks(StatementRecord &statement, ParseNode *tree);
