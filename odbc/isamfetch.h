// Restrictions, sort order and the fetching of a table's rows: the
// restrictions become a server qualification, the sort a server sort list;
// rows come from one list call per scan (with the values of the columns in
// use, or in blocks of 100 entries when the server refuses that call), with
// group ids of the group fields replaced by group names.
#pragma once

#include <string>

#include "isamtable.h"
#include "zqadmin.h"

// Comparison operators of the SQL engine's parse tree.
enum IsamOperator { kOpEqual = 1, kOpNotEqual, kOpLessEqual, kOpLess, kOpGreaterEqual, kOpGreater };
// The column number under which the optimizer hands over the serial column.
const int kSerialQualColumnNumber = 9999;
const int32_t kIsamBlockSize = 100;

// count restrictions (column, operator, value type, value, length) joined
// by AND; a count of 0 keeps the previous qualifier.
unsigned short ISAMRestrict(IsamTable *table, int count, const int *columns, const int *operators,
                            const SWORD *valueTypes, const void *const *values, const SDWORD *lengths);
unsigned short ISAMSort(IsamTable *table, int count, const int *columns, const bool *descending);
unsigned short ISAMRewind(IsamTable *table);
unsigned short ISAMNextRecord(IsamTable *table);
unsigned short ISAMGetBookmark(const IsamTable *table, int32_t *bookmark);
unsigned short ISAMPosition(IsamTable *table, int32_t bookmark);
// The layer is read-only.
unsigned short ISAMPutData(IsamTable *table, int column, SWORD bufferType, const void *value, SDWORD length);
unsigned short ISAMInsertRecord(IsamTable *table);
unsigned short ISAMUpdateRecord(IsamTable *table);
unsigned short ISAMDeleteRecord(IsamTable *table);

// Rewrites f IN (a, b, c) as OR(f = c, OR(f = b, f = a)) throughout the tree;
// false when memory runs out.
bool ReplaceInOperator(ZQQualifierStruct *qualifier);
// " name" per group id of a group-list text (ids the list lacks as numbers).
std::string GroupNamesOfIds(const char *text, const ZQGroupInfoList &groups);

// The value of a column in the current row, or null.
const ZQValueStruct *CurrentValue(const IsamTable *table, const IsamColumn &column);
