// Result log printers of Set Fields assignments: values, fields of other
// forms, processes, arithmetic, functions, DDE, SQL and filter API sources.
#include <stdio.h>
#include <string.h>

#include "zqreslog.h"
#include "zqresprint.h"

namespace zqresasn {

constexpr size_t kLimit = 40;
constexpr size_t kFilterApiLimit = 46;

const char *const kFunctionWords[] = {
    "DATE",      "TIME",     "MONTH",       "DAY",         "YEAR",         "WEEKDAY",      "HOUR",     "MINUTE",
    "SECOND",    "TRUNC",    "ROUND",       "CONVERT",     "LENGTH",       "UPPER",        "LOWER",    "SUBSTR",
    "LEFT",      "RIGHT",    "LTRIM",       "RTRIM",       "LPAD",         "RPAD",         "REPLACE",  "STRSTR",
    "MIN",       "MAX",      nullptr,       nullptr,       nullptr,        nullptr,        nullptr,    "DATEADD",
    "DATEDIFF",  "DATENAME", "DATENUM",     "CURRCONVERT", "CURRSETDATE",  "CURRSETTYPE",  "CURRSETVALUE",
    "LENGTHC",   "LEFTC",    "RIGHTC",      "LPADC",       "RPADC",        "STRSTRC",      "SUBSTRC",  "ENCRYPT",
    "DECRYPT"};

void PrintFilterApi(const char *prefix, const ZQAssignFilterApiStruct *api) {
  char r[80] = "";
  if (strlen(prefix) <= kFilterApiLimit) snprintf(r, sizeof r, "%s      ", prefix);
  PrintToResultLog("%s   Assign Filter Api Struct\n", prefix);
  PrintText(PrefixedLabel(r, "Service Name:"), api->serviceName);
  PrintToResultLog("%sInput Values List:\n", r);
  uint32_t count = api->inputValues ? api->numItems : 0;
  PrintToResultLog("%sAssign List: %u items\n", r, count);
  for (uint32_t i = 0; i < count; i++) PrintZQAssignStruct(r, &api->inputValues[i]);
  PrintToResultLog("%sValue Index: %d\n", r, static_cast<int>(api->valueIndex));
}

}  // namespace zqresasn

void PrintZQAssignStruct(const char *prefix, const ZQAssignStruct *assign) {
  NestedPrefix q(prefix, zqresasn::kLimit);
  PrintToResultLog("%sAssign Value: ", q.text);
  const auto &u = assign->u;
  switch (assign->assignType) {
    case ZQASSIGN_TYPE_NONE: PrintToResultLog("NONE\n"); break;
    case ZQASSIGN_TYPE_VALUE:
      PrintToResultLog("VALUE\n");
      PrintZQValueStruct(q, &u.value);
      break;
    case ZQASSIGN_TYPE_FIELD:
      PrintToResultLog("FIELD\n");
      if (u.field) PrintZQAssignFieldStruct(q, u.field);
      break;
    case ZQASSIGN_TYPE_PROCESS:
      PrintToResultLog("PROCESS\n");
      PrintText(PrefixedLabel(q, "Process:"), u.process);
      break;
    case ZQASSIGN_TYPE_ARITH:
      PrintToResultLog("ARITH\n");
      if (u.arithOp) PrintZQArithOpAssignStruct(q, u.arithOp);
      break;
    case ZQASSIGN_TYPE_FUNCTION:
      PrintToResultLog("FUNCTION\n");
      if (u.function) PrintZQFunctionAssignStruct(q, u.function);
      break;
    case ZQASSIGN_TYPE_DDE:
      PrintToResultLog("DDE\n");
      if (u.dde) PrintZQDDEStruct(q, u.dde);
      break;
    case ZQASSIGN_TYPE_SQL:
      PrintToResultLog("SQL\n");
      if (u.sql) PrintZQAssignSQLStruct(q, u.sql);
      break;
    case ZQASSIGN_TYPE_FILTER_API:
      PrintToResultLog("FILTER API\n");
      if (u.filterApi) zqresasn::PrintFilterApi(q, u.filterApi);
      break;
    default: PrintToResultLog("<undefined assign type tag = %u>\n", assign->assignType); break;
  }
}

void PrintZQAssignFieldStruct(const char *prefix, const ZQAssignFieldStruct *field) {
  NestedPrefix q(prefix, zqresasn::kLimit);
  PrintText(PrefixedLabel(q, "Server:"), field->server);
  PrintText(PrefixedLabel(q, "Schema:"), field->schema);
  PrintToResultLog("%sTag: ", q.text);
  switch (field->tag) {
    case ZQASSIGN_FIELD_TAG_FIELD:
      PrintToResultLog("FIELD\n");
      PrintUnsignedLong(PrefixedLabel(q, "Field Id:"), field->u.fieldId);
      break;
    case ZQASSIGN_FIELD_TAG_STAT_HISTORY:
      PrintToResultLog("STAT_HISTORY\n");
      PrintLong(PrefixedLabel(q, "Enumerated value index:"), static_cast<int32_t>(field->u.statHistory.enumVal));
      PrintToResultLog("%sUser or Time: ", q.text);
      if (field->u.statHistory.userOrTime == ZQSTAT_HISTORY_USER) PrintToResultLog("USER\n");
      else if (field->u.statHistory.userOrTime == ZQSTAT_HISTORY_TIME) PrintToResultLog("TIME\n");
      else PrintToResultLog("<undefined value = %u>\n", field->u.statHistory.userOrTime);
      break;
    case ZQASSIGN_FIELD_TAG_CURRENCY:
      PrintToResultLog("CURRENCY FIELD\n");
      if (const ZQCurrencyPartStruct *part = field->u.currencyField) {
        PrintUnsignedLong(PrefixedLabel(q, "Field Id:"), part->fieldId);
        PrintInteger(PrefixedLabel(q, "Currency part tag:"), static_cast<int32_t>(part->partTag));
        if (part->partTag == 4) PrintToResultLog("%sCurrency Code: %s\n", q.text, part->currencyCode);
      }
      break;
    default: PrintToResultLog("<undefined tag = %u>\n", field->tag); break;
  }
  PrintZQQualifierStruct(prefix, &field->qualifier);
}

void PrintZQAssignSQLStruct(const char *prefix, const ZQAssignSQLStruct *sql) {
  NestedPrefix q(prefix, zqresasn::kLimit);
  PrintText(PrefixedLabel(q, "Server:"), sql->server);
  if (sql->sqlCommand) PrintText(PrefixedLabel(q, "SQL Command:"), sql->sqlCommand);
  else PrintToResultLog("%sSQL Command: NULL\n", q.text);
  PrintInteger(PrefixedLabel(q, "Value Index:"), static_cast<int32_t>(sql->valueIndex));
  static const char *const kNoMatch[] = {"ERROR", "NULL"};
  static const char *const kMultiMatch[] = {"ERROR", "NULL", "FIRST", "PICKLIST"};
  uint32_t no = sql->noMatchOption, multi = sql->multiMatchOption;
  if (no >= 1 && no <= 2) PrintToResultLog("%sNo Match Option: %s\n", q.text, kNoMatch[no - 1]);
  else PrintToResultLog("%sNo Match Option: <undefined value = %u>\n", q.text, no);
  if (multi >= 1 && multi <= 4) PrintToResultLog("%sMulti Match Option: %s\n", q.text, kMultiMatch[multi - 1]);
  else PrintToResultLog("%sMulti Match Option: <undefined value = %u>\n", q.text, multi);
}

void PrintZQArithOpAssignStruct(const char *prefix, const ZQArithOpAssignStruct *operation) {
  static const char *const kWords[] = {"ADD", "SUBTRACT", "MULTIPLY", "DIVIDE", "MODULO", "NEGATE (unary minus)"};
  NestedPrefix q(prefix, zqresasn::kLimit);
  PrintToResultLog("%sArithmetic Operation:\n", prefix);
  if (operation->operation >= 1 && operation->operation <= 6)
    PrintToResultLog("%s   Operation: %s\n", prefix, kWords[operation->operation - 1]);
  else
    PrintToResultLog("%s   Operation: <undefined operation = %u>\n", prefix, operation->operation);
  if (operation->operation != ZQARITH_OP_NEGATE) {
    PrintToResultLog("%sLeft operand:\n", q.text);
    PrintZQAssignStruct(q, &operation->operandLeft);
  }
  PrintToResultLog("%sRight operand:\n", q.text);
  PrintZQAssignStruct(q, &operation->operandRight);
}

void PrintZQFunctionAssignStruct(const char *prefix, const ZQFunctionAssignStruct *function) {
  NestedPrefix q(prefix, zqresasn::kLimit);
  uint32_t code = function->functionCode;
  const char *word = code >= 1 && code <= 48 ? zqresasn::kFunctionWords[code - 1] : nullptr;
  PrintToResultLog("%sFunction:\n", prefix);
  if (word) PrintToResultLog("%s   Function code: %s\n", prefix, word);
  else PrintToResultLog("%s   Function code: <undefined function = %u>\n", prefix, code);
  PrintToResultLog("%s   Function arguments: %u items\n", prefix, function->numItems);
  for (uint32_t i = 0; i < function->numItems && function->parameterList; i++)
    PrintZQAssignStruct(q, &function->parameterList[i]);
}

void PrintZQDDEStruct(const char *prefix, const ZQDDEStruct *dde) {
  PrintToResultLog("%sDDE Struct:\n", prefix);
  PrintText(PrefixedLabel(prefix, "   Service name:"), dde->serviceName);
  PrintText(PrefixedLabel(prefix, "   Topic:"), dde->topic);
  PrintInteger(PrefixedLabel(prefix, "   Action:"), static_cast<int32_t>(dde->action));
  PrintText(PrefixedLabel(prefix, "   Path to Program:"), dde->pathToProgram);
  PrintText(PrefixedLabel(prefix, "   Command:"), dde->command);
  if (dde->item) PrintText(PrefixedLabel(prefix, "   Item:"), dde->item);
}
