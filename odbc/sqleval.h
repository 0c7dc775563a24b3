// The value of one expression node of a statement's tree for the current
// row, written into the node's own value fields: column values from the
// table layer, literals, arithmetic by type (doubles, exact decimals,
// dates and times by day and second counts), comparisons, LIKE, IN and
// IS NULL with three-valued logic, and NOT, AND and OR. The AND and OR
// chains and the +/- and */÷ chains are walked in loops, so a condition
// of thousands of terms needs no deep recursion. Values of the sorted,
// grouped and DISTINCT files come with the result files.
#pragma once

#include <vector>

#include "sqlstatement.h"
#include "sqltree.h"

// The mark of a restriction comparison the table layer took: the engine
// counts it TRUE instead of deciding it again.
constexpr SWORD kRestrictionApplied = 2;

// 0 or a message number (9019 for a node kind it does not take, 9003 for a
// type outside the evaluation types, 9052, 9011, or the table layer's
// status with its message in the statement).
unsigned short EvaluateExpression(StatementRecord &statement, ParseNode *tree, SDWORD node);
// The truth of an evaluated condition: TRUE only when not NULL and not 0.
bool IsTrue(const ParseNode &node);
// The top-level conjuncts of a condition (the operands of its AND chain),
// in their order; a condition that is no AND is its one conjunct.
void Conjuncts(const ParseNode *tree, SDWORD condition, std::vector<SDWORD> *out);
// Every node of a condition (with the clause a serial qualification stands
// for); false when one is not a condition, arithmetic, a column or a value
// (an aggregate, say), whose reads the caller cannot know.
bool ConditionNodes(const ParseNode *tree, SDWORD condition, std::vector<SDWORD> *out);
// Whether a HAVING condition reads grouped columns and values only (no
// aggregate), each compared as it is read back from the group file: it is
// then as TRUE on every row of a group as on the group. LIKE is left out,
// as it sees a fixed-width group value's padding, and so are timestamps,
// which the group file keeps to the thousandth.
bool OnGroupValues(const ParseNode *tree, SDWORD condition);

// Arithmetic on evaluated operand nodes into result's value; right is null
// for OP_NEGATE; the work buffers serve decimal products and quotients.
unsigned short NumericAlgebra(ParseNode *result, ParseNode *left, int op, ParseNode *right, char *work1,
                              char *work2, char *work3);
// A relational operator on two numeric operand nodes; the truth (1.0 or
// 0.0) goes into result's value, its NULL flag untouched.
unsigned short NumericCompare(ParseNode *result, ParseNode *left, int op, ParseNode *right);
// The whole-number value of a numeric operand as a count of days or
// seconds; 9011 when it does not fit 32 bits.
unsigned short ToInteger(const ParseNode &node, int32_t *count);

// Day arithmetic over the years 1 to 9999; 9011 outside them.
unsigned short DateAdd(DATE_STRUCT *date, int32_t days);
// Wraps at midnight.
void TimeAdd(TIME_STRUCT *time, int32_t seconds);
// The fraction is dropped; 9011 outside the years 1 to 9999.
unsigned short TimestampAdd(TIMESTAMP_STRUCT *timestamp, int32_t seconds);
int32_t DateDifference(const DATE_STRUCT &a, const DATE_STRUCT &b);
int32_t TimeDifference(const TIME_STRUCT &a, const TIME_STRUCT &b);
double TimestampDifference(const TIMESTAMP_STRUCT &a, const TIMESTAMP_STRUCT &b);
TIMESTAMP_STRUCT ConvertDateToTimestamp(const DATE_STRUCT &date);

// Loads a parameter's value from an application buffer: length -1 is NULL,
// -3 a zero-terminated text. offset, when given, appends text and binary
// data sent in parts. 0, 9002 (stored cut), 9003, 9009, 9011, or 9016 with
// the text as the message argument.
unsigned short SetParameterValue(StatementRecord &statement, ParseNode *tree, SDWORD parameter, SDWORD *offset,
                                 SWORD bufferType, const void *data, SDWORD length);
