// The parse tree of one SQL statement: a flat, growable array of fixed-size
// nodes, node 0 the root, plus one string area for every name and literal
// text. Nodes name each other by index (-1 none) and strings by offset (-1
// none), because both blocks move when they grow; code re-reads the base
// after every allocation. Both blocks live on the client API's heap.
#pragma once

#include <stdint.h>

#include "odbcsql.h"

struct IsamConnection;
struct IsamTable;

enum NodeKind : SWORD {
  NODE_ROOT = 1, NODE_CREATE, NODE_DROP, NODE_SELECT, NODE_INSERT, NODE_DELETE, NODE_UPDATE, NODE_PASSTHROUGH,
  NODE_TABLES, NODE_VALUES, NODE_COLUMNS, NODE_SORTCOLUMNS, NODE_GROUPBYCOLUMNS, NODE_UPDATEVALUES,
  NODE_CREATECOLS, NODE_BOOLEAN, NODE_COMPARISON, NODE_ALGEBRAIC, NODE_AGGREGATE, NODE_TABLE, NODE_COLUMN,
  NODE_STRING, NODE_NUMERIC, NODE_PARAMETER, NODE_USER, NODE_NULL, NODE_DATE, NODE_TIME, NODE_TIMESTAMP,
  NODE_JOIN, NODE_JOINPLAN
};

enum OperatorCode : SWORD {
  OP_ASSIGN, OP_EQUAL, OP_NOTEQUAL, OP_LESSEQ, OP_LESS, OP_GREATEREQ, OP_GREATER, OP_IN, OP_NOTIN, OP_LIKE,
  OP_NOTLIKE, OP_NEGATE, OP_PLUS, OP_MINUS, OP_TIMES, OP_DIVIDEDBY, OP_NOT, OP_AND, OP_OR
};

enum AggregateCode : SWORD { AGG_AVG = 1, AGG_COUNT, AGG_MAX, AGG_MIN, AGG_SUM };

enum JoinType : SWORD {
  JOIN_CROSS, JOIN_NATURAL_INNER, JOIN_INNER, JOIN_NATURAL_LEFT, JOIN_LEFT, JOIN_NATURAL_RIGHT, JOIN_RIGHT,
  JOIN_NATURAL_FULL, JOIN_FULL, JOIN_NATURAL_UNION, JOIN_UNION
};

struct ParseNode {
  SWORD kind;
  SWORD valueType;
  SWORD sqlType;
  SDWORD precision;
  SWORD scale;
  SDWORD isNull;
  union {
    double number;
    char *text;
    DATE_STRUCT date;
    TIME_STRUCT time;
    TIMESTAMP_STRUCT timestamp;
    unsigned char bytes[16];
  } value;
  SWORD fetchKind;
  SDWORD fetchLength;
  union {
    struct {
      IsamConnection *isam;
      SDWORD capacity, lastNode;
      char *strings;
      SDWORD stringSize, lastByte, statement, firstParameter, driverParameters;
    } root;
    struct { SDWORD tableName, firstColumn; } create;
    struct { SDWORD tableName; } drop;
    struct {
      SDWORD distinct, values, tables, where, groupBy, having, sortColumns, joinPlan, sortInstructions,
          sortRecordLength, tableSlotPosition, aggregates, sortKeyLength, distinctInstructions,
          distinctRecordLength, implicitGroup, orderPushedDown;
    } select;
    struct { SDWORD table, columns, values; } insert;
    struct { SDWORD table, where; } del;
    struct { SDWORD table, values, where; } update;
    struct { SDWORD table, next; } tables;
    struct { SDWORD value, alias, next; } values;
    struct { SDWORD column, next; } columns;
    struct { SDWORD column, descending, next; } sortColumns;
    struct { SDWORD column, next; } groupBy;
    struct { SDWORD column, value, next; } updateValues;
    struct {
      SDWORD name, type;
      SWORD parameterCount;
      UDWORD first, second;
      SDWORD next;
      SWORD typeRow;
    } createCols;
    struct { SWORD op; SDWORD left, right; } boolean;
    // condition: of a serial qualification made from the WHERE clause, the
    // clause itself, which the engine decides when the table refuses it.
    struct { SWORD op; SDWORD left, right; SWORD serialQual; SDWORD nextRestriction, condition; } comparison;
    struct {
      SWORD op;
      SDWORD left, right, result, work[3], distinctPosition, distinctLength;
    } algebraic;
    struct {
      SWORD function;
      SDWORD operand, buffer, groupPosition, length, distinctPosition, distinctLength, next;
      double rowCount;
    } aggregate;
    struct {
      SDWORD name, alias;
      IsamTable *handle;
      SWORD restricted;
      SDWORD firstRestriction;
      SWORD sortPushed, sortCount;
      SDWORD firstSort;
    } table;
    struct {
      SDWORD tableName, name;
      IsamTable *table;
      SWORD column;
      SDWORD buffer, inGroup, groupPosition, groupLength, distinctPosition, distinctLength;
    } column;
    struct { SDWORD text; } string;
    struct { double value; SDWORD text; } numeric;
    struct { SWORD number; SDWORD next, buffer, dataAtExecution; } parameter;
    DATE_STRUCT date;
    TIME_STRUCT time;
    TIMESTAMP_STRUCT timestamp;
    struct { SWORD type; SDWORD left, right, on; } join;
    struct { SDWORD plan[5]; } joinPlan;
  } node;
};

constexpr SDWORD kNoNode = -1;
constexpr SDWORD kNodeStep = 16;
constexpr SDWORD kStringStep = 128;

// A new tree with its root for isam; 0 or 9001.
unsigned short CreateTree(ParseNode **tree, IsamConnection *isam);
// One more node of kind, its common fields at their creation values; its
// index, or -1 without memory (the block keeps its content).
SDWORD AllocateNode(ParseNode **tree, SWORD kind);
// length bytes of the string area; their offset, or -1 without memory (the
// area is then released and the tree has none).
SDWORD AllocateSpace(ParseNode **tree, SDWORD length);
SDWORD AllocateString(ParseNode **tree, const char *text);
// Closes the tables of the tree, then releases both blocks; null is ignored.
void FreeTree(ParseNode **tree);

inline char *TreeString(ParseNode *tree, SDWORD offset) {
  return offset < 0 || !tree[0].node.root.strings ? nullptr : tree[0].node.root.strings + offset;
}
