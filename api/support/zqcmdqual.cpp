// Command lines of qualifications, their operands and of Set Fields
// assignments. A missing tree or operand is written as the operation 0 at
// its place, so the lines stay in step for a reader.
#include <stdio.h>

#include "zqcmdlog.h"

void RecordZQQualifierStruct(const ZQQualifierStruct *qualifier) {
  if (!qualifier) return RecordNumber(0);
  RecordNumber(qualifier->operation);
  switch (qualifier->operation) {
    case ZQCOND_AND:
    case ZQCOND_OR:
      RecordZQQualifierStruct(qualifier->u.andor.operandLeft);
      RecordZQQualifierStruct(qualifier->u.andor.operandRight);
      break;
    case ZQCOND_NOT: RecordZQQualifierStruct(qualifier->u.notQual); break;
    case ZQCOND_REL_OP: RecordZQRelOpStruct(qualifier->u.relOp); break;
    default: break;
  }
}

void RecordZQRelOpStruct(const ZQRelOpStruct *operation) {
  if (!operation) return;
  RecordNumber(operation->operation);
  RecordZQFieldValueOrArithStruct(&operation->operandLeft);
  RecordZQFieldValueOrArithStruct(&operation->operandRight);
}

void RecordZQArithOpStruct(const ZQArithOpStruct *operation) {
  if (!operation) return;
  RecordNumber(operation->operation);
  if (operation->operation != ZQARITH_OP_NEGATE) RecordZQFieldValueOrArithStruct(&operation->operandLeft);
  RecordZQFieldValueOrArithStruct(&operation->operandRight);
}

void RecordZQFieldValueOrArithStruct(const ZQFieldValueOrArithStruct *operand) {
  if (!operand) return;
  RecordNumber(operand->tag);
  const auto &u = operand->u;
  switch (operand->tag) {
    case ZQFIELD:
    case ZQFIELD_TRAN:
    case ZQFIELD_DB:
    case ZQFIELD_CURRENT: RecordNumber(u.fieldId); break;
    case ZQVALUE: RecordZQValueStruct(&u.value); break;
    case ZQARITH: RecordZQArithOpStruct(u.arithOp); break;
    case ZQSTAT_HISTORY:
      RecordNumber(u.statHistory.enumVal);
      RecordNumber(u.statHistory.userOrTime);
      break;
    case ZQVALUE_SET: RecordZQValueList(&u.valueSet); break;
    case ZQCURRENCY_FLD:
    case ZQCURRENCY_FLD_TRAN:
    case ZQCURRENCY_FLD_DB:
    case ZQCURRENCY_FLD_CURRENT:
      if (const ZQCurrencyPartStruct *part = u.currencyField) {
        RecordNumber(part->fieldId);
        RecordNumber(part->partTag);
        if (part->partTag == 4) RecordText(part->currencyCode);
      }
      break;
    case ZQLOCAL_VARIABLE: RecordNumber(u.variable); break;
    case ZQQUERY:
      if (const ZQQueryValueStruct *query = u.queryValue) {
        RecordText(query->schema);
        RecordText(query->server);
        RecordZQQualifierStruct(query->qualifier);
        RecordNumber(query->valueField);
        RecordNumber(query->multiMatchCode);
      }
      break;
    default: break;
  }
}

void RecordZQAssignFieldStruct(const ZQAssignFieldStruct *field) {
  if (!field) return;
  PrintToCommandLog("%s\n%s\n%u\n", field->server, field->schema, field->tag);
  switch (field->tag) {
    case ZQASSIGN_FIELD_TAG_FIELD: RecordNumber(field->u.fieldId); break;
    case ZQASSIGN_FIELD_TAG_STAT_HISTORY:
      RecordNumber(field->u.statHistory.enumVal);
      RecordNumber(field->u.statHistory.userOrTime);
      break;
    case ZQASSIGN_FIELD_TAG_CURRENCY:
      if (const ZQCurrencyPartStruct *part = field->u.currencyField) {
        RecordNumber(part->fieldId);
        RecordNumber(part->partTag);
        if (part->partTag == 4) RecordText(part->currencyCode);
      }
      break;
    default: break;
  }
  RecordZQQualifierStruct(&field->qualifier);
  RecordNumber(field->noMatchOption);
  RecordNumber(field->multiMatchOption);
}

void RecordZQAssignStruct(const ZQAssignStruct *assign) {
  if (!assign) return;
  RecordNumber(assign->assignType);
  const auto &u = assign->u;
  switch (assign->assignType) {
    case ZQASSIGN_TYPE_VALUE: RecordZQValueStruct(&u.value); break;
    case ZQASSIGN_TYPE_FIELD: RecordZQAssignFieldStruct(u.field); break;
    case ZQASSIGN_TYPE_PROCESS: RecordCommandText(u.process); break;
    case ZQASSIGN_TYPE_ARITH:
      if (const ZQArithOpAssignStruct *arith = u.arithOp) {
        RecordNumber(arith->operation);
        if (arith->operation != ZQARITH_OP_NEGATE) RecordZQAssignStruct(&arith->operandLeft);
        RecordZQAssignStruct(&arith->operandRight);
      }
      break;
    case ZQASSIGN_TYPE_FUNCTION:
      if (const ZQFunctionAssignStruct *function = u.function) {
        RecordNumber(function->functionCode);
        RecordNumber(function->numItems);
        for (uint32_t i = 0; i < function->numItems && function->parameterList; i++)
          RecordZQAssignStruct(&function->parameterList[i]);
      }
      break;
    case ZQASSIGN_TYPE_DDE: RecordZQDDEStruct(u.dde); break;
    case ZQASSIGN_TYPE_SQL:
      if (const ZQAssignSQLStruct *sql = u.sql) {
        RecordText(sql->server);
        RecordCommandText(sql->sqlCommand);
        PrintToCommandLog("%u\n%u\n%u\n", sql->valueIndex, sql->noMatchOption, sql->multiMatchOption);
      }
      break;
    case ZQASSIGN_TYPE_FILTER_API:
      if (const ZQAssignFilterApiStruct *api = u.filterApi) {
        RecordText(api->serviceName);
        RecordNumber(api->numItems);
        for (uint32_t i = 0; i < api->numItems && api->inputValues; i++) RecordZQAssignStruct(&api->inputValues[i]);
        RecordNumber(api->valueIndex);
      }
      break;
    default: break;
  }
}

void RecordZQDDEStruct(const ZQDDEStruct *dde) {
  if (!dde) return;
  PrintToCommandLog("%s\n%s\n%u\n%s\n", dde->serviceName ? dde->serviceName : "", dde->topic ? dde->topic : "",
                    dde->action, dde->pathToProgram ? dde->pathToProgram : "");
  if (dde->action != 3) RecordText(dde->command);
  RecordOptionalText(dde->item);
}
