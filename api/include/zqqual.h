/*
 * zqqual.h: qualification trees with their operands, and assignments (the
 * source side of Set Fields, Push Fields and guide mappings) as the calls
 * of zqapi63 pass them. Conventions are those of zqtypes.h.
 */
#ifndef ZQQUAL_H
#define ZQQUAL_H

#include "zqtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Operations of a qualification node. */
#define ZQCOND_NONE 0
#define ZQCOND_AND 1
#define ZQCOND_OR 2
#define ZQCOND_NOT 3
#define ZQCOND_REL_OP 4
#define ZQCOND_FROM_FIELD 5

/* Relational operations. */
#define ZQREL_OP_EQUAL 1
#define ZQREL_OP_GREATER 2
#define ZQREL_OP_GREATER_EQUAL 3
#define ZQREL_OP_LESS 4
#define ZQREL_OP_LESS_EQUAL 5
#define ZQREL_OP_NOT_EQUAL 6
#define ZQREL_OP_LIKE 7
#define ZQREL_OP_IN 8

/* Arithmetic operations; NEGATE uses the right operand only. */
#define ZQARITH_OP_ADD 1
#define ZQARITH_OP_SUBTRACT 2
#define ZQARITH_OP_MULTIPLY 3
#define ZQARITH_OP_DIVIDE 4
#define ZQARITH_OP_MODULO 5
#define ZQARITH_OP_NEGATE 6

/* Operand tags of ZQFieldValueOrArithStruct. Tags 12 to 26 carry a field
   id like FIELD. */
#define ZQFIELD 1
#define ZQVALUE 2
#define ZQARITH 3
#define ZQSTAT_HISTORY 4
#define ZQVALUE_SET 5
#define ZQCURRENCY_FLD 6
#define ZQFIELD_TRAN 50
#define ZQFIELD_DB 51
#define ZQLOCAL_VARIABLE 52
#define ZQQUERY 53
#define ZQCURRENCY_FLD_TRAN 54
#define ZQCURRENCY_FLD_DB 55
#define ZQCURRENCY_FLD_CURRENT 56
#define ZQFIELD_CURRENT 99

/* User-or-time selector of a status history operand. */
#define ZQSTAT_HISTORY_USER 1
#define ZQSTAT_HISTORY_TIME 2

/* Multi-match codes of a query operand. */
#define ZQQUERY_VALUE_MULTI_ERROR 1
#define ZQQUERY_VALUE_MULTI_FIRST 2
#define ZQQUERY_VALUE_MULTI_SET 3

struct ZQQualifierStruct;
struct ZQRelOpStruct;
struct ZQArithOpStruct;
struct ZQCurrencyPartStruct;
struct ZQQueryValueStruct;

typedef struct ZQStatHistoryValue {
  uint32_t enumVal;
  uint32_t userOrTime;
} ZQStatHistoryValue;

typedef struct ZQCurrencyPartStruct {
  ZQInternalId fieldId;
  uint32_t partTag;
  ZQCurrencyCodeType currencyCode; /* meaningful for part 4 */
} ZQCurrencyPartStruct;

/* One operand: a tag and a 16-byte union selected by it. */
typedef struct ZQFieldValueOrArithStruct {
  uint32_t tag;
  union {
    ZQInternalId fieldId;
    ZQValueStruct value;
    struct ZQArithOpStruct *arithOp;
    ZQStatHistoryValue statHistory;
    ZQValueList valueSet;
    struct ZQCurrencyPartStruct *currencyField;
    uint32_t variable;
    struct ZQQueryValueStruct *queryValue;
  } u;
} ZQFieldValueOrArithStruct;

typedef struct ZQArithOpStruct {
  uint32_t operation;
  ZQFieldValueOrArithStruct operandLeft;
  ZQFieldValueOrArithStruct operandRight;
} ZQArithOpStruct;

typedef struct ZQRelOpStruct {
  uint32_t operation;
  ZQFieldValueOrArithStruct operandLeft;
  ZQFieldValueOrArithStruct operandRight;
} ZQRelOpStruct;

/* One node of a qualification tree; operation 0 matches everything. */
typedef struct ZQQualifierStruct {
  uint32_t operation;
  union {
    struct {
      struct ZQQualifierStruct *operandLeft;
      struct ZQQualifierStruct *operandRight;
    } andor;
    struct ZQQualifierStruct *notQual;
    struct ZQRelOpStruct *relOp;
    ZQInternalId fieldId;
  } u;
} ZQQualifierStruct;

typedef struct ZQQualifierList {
  uint32_t numItems;
  ZQQualifierStruct *items;
} ZQQualifierList;

typedef struct ZQQueryValueStruct {
  ZQNameType schema;
  ZQServerNameType server;
  ZQQualifierStruct *qualifier;
  ZQInternalId valueField;
  uint32_t multiMatchCode;
} ZQQueryValueStruct;

/* ---- assignments ---- */

#define ZQASSIGN_TYPE_NONE 0
#define ZQASSIGN_TYPE_VALUE 1
#define ZQASSIGN_TYPE_FIELD 2
#define ZQASSIGN_TYPE_PROCESS 3
#define ZQASSIGN_TYPE_ARITH 4
#define ZQASSIGN_TYPE_FUNCTION 5
#define ZQASSIGN_TYPE_DDE 6
#define ZQASSIGN_TYPE_SQL 7
#define ZQASSIGN_TYPE_FILTER_API 8

/* Source tags of an assign-field record. */
#define ZQASSIGN_FIELD_TAG_FIELD 1
#define ZQASSIGN_FIELD_TAG_STAT_HISTORY 4
#define ZQASSIGN_FIELD_TAG_CURRENCY 6

/* Function codes of a function assignment (27 to 31 are unassigned). */
#define ZQFUNCTION_DATE 1
#define ZQFUNCTION_TIME 2
#define ZQFUNCTION_MONTH 3
#define ZQFUNCTION_DAY 4
#define ZQFUNCTION_YEAR 5
#define ZQFUNCTION_WEEKDAY 6
#define ZQFUNCTION_HOUR 7
#define ZQFUNCTION_MINUTE 8
#define ZQFUNCTION_SECOND 9
#define ZQFUNCTION_TRUNC 10
#define ZQFUNCTION_ROUND 11
#define ZQFUNCTION_CONVERT 12
#define ZQFUNCTION_LENGTH 13
#define ZQFUNCTION_UPPER 14
#define ZQFUNCTION_LOWER 15
#define ZQFUNCTION_SUBSTR 16
#define ZQFUNCTION_LEFT 17
#define ZQFUNCTION_RIGHT 18
#define ZQFUNCTION_LTRIM 19
#define ZQFUNCTION_RTRIM 20
#define ZQFUNCTION_LPAD 21
#define ZQFUNCTION_RPAD 22
#define ZQFUNCTION_REPLACE 23
#define ZQFUNCTION_STRSTR 24
#define ZQFUNCTION_MIN 25
#define ZQFUNCTION_MAX 26
#define ZQFUNCTION_DATEADD 32
#define ZQFUNCTION_DATEDIFF 33
#define ZQFUNCTION_DATENAME 34
#define ZQFUNCTION_DATENUM 35
#define ZQFUNCTION_CURRCONVERT 36
#define ZQFUNCTION_CURRSETDATE 37
#define ZQFUNCTION_CURRSETTYPE 38
#define ZQFUNCTION_CURRSETVALUE 39
#define ZQFUNCTION_LENGTHC 40
#define ZQFUNCTION_LEFTC 41
#define ZQFUNCTION_RIGHTC 42
#define ZQFUNCTION_LPADC 43
#define ZQFUNCTION_RPADC 44
#define ZQFUNCTION_STRSTRC 45
#define ZQFUNCTION_SUBSTRC 46
#define ZQFUNCTION_ENCRYPT 47
#define ZQFUNCTION_DECRYPT 48

struct ZQAssignFieldStruct;
struct ZQArithOpAssignStruct;
struct ZQFunctionAssignStruct;
struct ZQDDEStruct;
struct ZQAssignSQLStruct;
struct ZQAssignFilterApiStruct;

/* The source of one assigned value: a type and a 16-byte union. */
typedef struct ZQAssignStruct {
  uint32_t assignType;
  union {
    ZQValueStruct value;
    struct ZQAssignFieldStruct *field;
    char *process;
    struct ZQArithOpAssignStruct *arithOp;
    struct ZQFunctionAssignStruct *function;
    struct ZQDDEStruct *dde;
    struct ZQAssignSQLStruct *sql;
    struct ZQAssignFilterApiStruct *filterApi;
  } u;
} ZQAssignStruct;

typedef struct ZQAssignFieldStruct {
  ZQServerNameType server;
  ZQNameType schema;
  ZQQualifierStruct qualifier;
  uint32_t tag;
  union {
    ZQInternalId fieldId;
    ZQStatHistoryValue statHistory;
    ZQCurrencyPartStruct *currencyField;
  } u;
  uint32_t noMatchOption;
  uint32_t multiMatchOption;
} ZQAssignFieldStruct;

typedef struct ZQArithOpAssignStruct {
  uint32_t operation;
  ZQAssignStruct operandLeft;
  ZQAssignStruct operandRight;
} ZQArithOpAssignStruct;

typedef struct ZQFunctionAssignStruct {
  uint32_t functionCode;
  uint32_t numItems;
  ZQAssignStruct *parameterList;
} ZQFunctionAssignStruct;

typedef struct ZQDDEStruct {
  char *serviceName;
  char *topic;
  char *item;
  uint32_t action;
  char *pathToProgram;
  char *command;
} ZQDDEStruct;

typedef struct ZQAssignSQLStruct {
  ZQServerNameType server;
  char *sqlCommand;
  uint32_t valueIndex;
  uint32_t noMatchOption;
  uint32_t multiMatchOption;
} ZQAssignSQLStruct;

/* Shares its leading members with ZQAssignSQLStruct. */
typedef struct ZQSQLStruct {
  ZQServerNameType server;
  char *command;
} ZQSQLStruct;

typedef struct ZQAssignFilterApiStruct {
  ZQNameType serviceName;
  uint32_t numItems;
  ZQAssignStruct *inputValues;
  uint32_t valueIndex;
} ZQAssignFilterApiStruct;

typedef struct ZQFieldAssignStruct {
  ZQInternalId fieldId;
  ZQAssignStruct assignment;
} ZQFieldAssignStruct;

typedef struct ZQFieldAssignList {
  uint32_t numItems;
  ZQFieldAssignStruct *items;
} ZQFieldAssignList;

typedef struct ZQPushFieldsStruct {
  ZQAssignFieldStruct field;
  ZQAssignStruct assign;
} ZQPushFieldsStruct;

typedef struct ZQPushFieldsList {
  uint32_t numItems;
  ZQPushFieldsStruct *items;
} ZQPushFieldsList;

#ifdef __cplusplus
}
#endif

#endif /* ZQQUAL_H */
