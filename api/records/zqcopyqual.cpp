// Deep copies of qualification trees, operands and assignments. Nodes
// reached through a pointer are copied into new nodes; a NEGATE copies its
// right operand only and leaves the left one empty.
#include "zqduplicate.h"
#include "zqrelease.h"

using namespace zqrec;

namespace {

int32_t CopyQualifierBody(ZQQualifierStruct *dst, const ZQQualifierStruct *src) {
  *dst = *src;
  switch (src->operation) {
    case ZQCOND_AND:
    case ZQCOND_OR:
      dst->u.andor.operandLeft = dst->u.andor.operandRight = nullptr;
      ZQ_TRY(CopyNew(&dst->u.andor.operandLeft, src->u.andor.operandLeft, CopyZQQualifierStruct));
      return CopyNew(&dst->u.andor.operandRight, src->u.andor.operandRight, CopyZQQualifierStruct);
    case ZQCOND_NOT:
      dst->u.notQual = nullptr;
      return CopyNew(&dst->u.notQual, src->u.notQual, CopyZQQualifierStruct);
    case ZQCOND_REL_OP:
      dst->u.relOp = nullptr;
      return CopyNew(&dst->u.relOp, src->u.relOp, CopyZQRelOpStruct);
    default:
      return ZQCOPY_OK;
  }
}

template <class Op>
int32_t CopyOperandsBody(Op *dst, const Op *src) {
  memset(dst, 0, sizeof *dst);
  dst->operation = src->operation;
  ZQ_TRY(CopyZQFieldValueOrArithStruct(&dst->operandRight, &src->operandRight));
  if (src->operation == ZQARITH_OP_NEGATE) return ZQCOPY_OK;
  return CopyZQFieldValueOrArithStruct(&dst->operandLeft, &src->operandLeft);
}

int32_t CopyCurrencyPart(ZQCurrencyPartStruct *dst, const ZQCurrencyPartStruct *src) {
  *dst = *src;
  return ZQCOPY_OK;
}

int32_t CopyOperandBody(ZQFieldValueOrArithStruct *dst, const ZQFieldValueOrArithStruct *src) {
  *dst = *src;
  switch (src->tag) {
    case ZQVALUE:
      return CopyZQValue(&dst->u.value, &src->u.value);
    case ZQARITH:
      dst->u.arithOp = nullptr;
      return CopyNew(&dst->u.arithOp, src->u.arithOp, CopyZQArithOpStruct);
    case ZQVALUE_SET:
      return CopyZQValueList(&dst->u.valueSet, &src->u.valueSet);
    case ZQCURRENCY_FLD:
    case ZQCURRENCY_FLD_TRAN:
    case ZQCURRENCY_FLD_DB:
    case ZQCURRENCY_FLD_CURRENT:
      dst->u.currencyField = nullptr;
      return CopyNew(&dst->u.currencyField, src->u.currencyField, CopyCurrencyPart);
    case ZQQUERY:
      dst->u.queryValue = nullptr;
      return CopyNew(&dst->u.queryValue, src->u.queryValue, CopyZQQueryValueStruct);
    default:
      return ZQCOPY_OK;
  }
}

int32_t CopyAssignFieldBody(ZQAssignFieldStruct *dst, const ZQAssignFieldStruct *src) {
  *dst = *src;
  memset(&dst->qualifier, 0, sizeof dst->qualifier);
  memset(&dst->u, 0, sizeof dst->u);
  if (src->tag == ZQASSIGN_FIELD_TAG_FIELD) dst->u.fieldId = src->u.fieldId;
  if (src->tag == ZQASSIGN_FIELD_TAG_STAT_HISTORY) dst->u.statHistory = src->u.statHistory;
  if (src->tag == ZQASSIGN_FIELD_TAG_CURRENCY)
    ZQ_TRY(CopyNew(&dst->u.currencyField, src->u.currencyField, CopyCurrencyPart));
  return CopyZQQualifierStruct(&dst->qualifier, &src->qualifier);
}

int32_t CopyAssignBody(ZQAssignStruct *dst, const ZQAssignStruct *src) {
  *dst = *src;
  if (src->assignType != ZQASSIGN_TYPE_VALUE && src->assignType != ZQASSIGN_TYPE_NONE)
    memset(&dst->u, 0, sizeof dst->u);
  switch (src->assignType) {
    case ZQASSIGN_TYPE_VALUE:
      return CopyZQValue(&dst->u.value, &src->u.value);
    case ZQASSIGN_TYPE_FIELD:
      return CopyNew(&dst->u.field, src->u.field, CopyZQAssignFieldStruct);
    case ZQASSIGN_TYPE_PROCESS:
      return DupText(&dst->u.process, src->u.process);
    case ZQASSIGN_TYPE_ARITH:
      return CopyNew(&dst->u.arithOp, src->u.arithOp, CopyZQArithOpAssignStruct);
    case ZQASSIGN_TYPE_FUNCTION:
      return CopyNew(&dst->u.function, src->u.function, CopyZQFunctionAssignStruct);
    case ZQASSIGN_TYPE_DDE:
      return CopyNew(&dst->u.dde, src->u.dde, CopyZQDDEStruct);
    case ZQASSIGN_TYPE_SQL:
      return CopyNew(&dst->u.sql, src->u.sql, CopyZQAssignSQLStruct);
    case ZQASSIGN_TYPE_FILTER_API:
      return CopyNew(&dst->u.filterApi, src->u.filterApi, CopyZQAssignFilterApiStruct);
    default:
      return ZQCOPY_OK;
  }
}

int32_t CopyAssignList(uint32_t *dstCount, ZQAssignStruct **dstItems, uint32_t count, const ZQAssignStruct *items) {
  return CopyItems(dstCount, dstItems, count, items, CopyZQAssignStruct);
}

}  // namespace

extern "C" {

int32_t CopyZQQualifierStruct(ZQQualifierStruct *dst, const ZQQualifierStruct *src) {
  return Copy(dst, src, CopyQualifierBody, [](ZQQualifierStruct *d) { FreeZQQualifierStruct(d, 0); });
}

int32_t CopyZQRelOpStruct(ZQRelOpStruct *dst, const ZQRelOpStruct *src) {
  return Copy(dst, src, CopyOperandsBody<ZQRelOpStruct>, [](ZQRelOpStruct *d) { FreeZQRelOpStruct(d, 0); });
}

int32_t CopyZQArithOpStruct(ZQArithOpStruct *dst, const ZQArithOpStruct *src) {
  return Copy(dst, src, CopyOperandsBody<ZQArithOpStruct>, [](ZQArithOpStruct *d) { FreeZQArithOpStruct(d, 0); });
}

int32_t CopyZQFieldValueOrArithStruct(ZQFieldValueOrArithStruct *dst, const ZQFieldValueOrArithStruct *src) {
  return Copy(dst, src, CopyOperandBody,
              [](ZQFieldValueOrArithStruct *d) { FreeZQFieldValueOrArithStruct(d, 0); });
}

int32_t CopyZQQueryValueStruct(ZQQueryValueStruct *dst, const ZQQueryValueStruct *src) {
  return Copy(
      dst, src,
      [](ZQQueryValueStruct *d, const ZQQueryValueStruct *s) {
        *d = *s;
        d->qualifier = nullptr;
        return CopyNew(&d->qualifier, s->qualifier, CopyZQQualifierStruct);
      },
      FreeQueryValueBody);
}

int32_t CopyZQAssignStruct(ZQAssignStruct *dst, const ZQAssignStruct *src) {
  return Copy(dst, src, CopyAssignBody, [](ZQAssignStruct *d) { FreeZQAssignStruct(d, 0); });
}

int32_t CopyZQAssignFieldStruct(ZQAssignFieldStruct *dst, const ZQAssignFieldStruct *src) {
  return Copy(dst, src, CopyAssignFieldBody, [](ZQAssignFieldStruct *d) { FreeZQAssignFieldStruct(d, 0); });
}

int32_t CopyZQArithOpAssignStruct(ZQArithOpAssignStruct *dst, const ZQArithOpAssignStruct *src) {
  return Copy(
      dst, src,
      [](ZQArithOpAssignStruct *d, const ZQArithOpAssignStruct *s) {
        memset(d, 0, sizeof *d);
        d->operation = s->operation;
        ZQ_TRY(CopyZQAssignStruct(&d->operandRight, &s->operandRight));
        if (s->operation == ZQARITH_OP_NEGATE) return ZQCOPY_OK;
        return CopyZQAssignStruct(&d->operandLeft, &s->operandLeft);
      },
      [](ZQArithOpAssignStruct *d) { FreeZQArithOpAssignStruct(d, 0); });
}

int32_t CopyZQFunctionAssignStruct(ZQFunctionAssignStruct *dst, const ZQFunctionAssignStruct *src) {
  return Copy(
      dst, src,
      [](ZQFunctionAssignStruct *d, const ZQFunctionAssignStruct *s) {
        d->functionCode = s->functionCode;
        return CopyAssignList(&d->numItems, &d->parameterList, s->numItems, s->parameterList);
      },
      [](ZQFunctionAssignStruct *d) { FreeZQFunctionAssignStruct(d, 0); });
}

int32_t CopyZQDDEStruct(ZQDDEStruct *dst, const ZQDDEStruct *src) {
  return Copy(
      dst, src,
      [](ZQDDEStruct *d, const ZQDDEStruct *s) {
        memset(d, 0, sizeof *d);
        d->action = s->action;
        ZQ_TRY(DupText(&d->serviceName, s->serviceName));
        ZQ_TRY(DupText(&d->topic, s->topic));
        ZQ_TRY(DupText(&d->item, s->item));
        ZQ_TRY(DupText(&d->pathToProgram, s->pathToProgram));
        return DupText(&d->command, s->command);
      },
      [](ZQDDEStruct *d) { FreeZQDDEStruct(d, 0); });
}

int32_t CopyZQAssignSQLStruct(ZQAssignSQLStruct *dst, const ZQAssignSQLStruct *src) {
  return Copy(
      dst, src,
      [](ZQAssignSQLStruct *d, const ZQAssignSQLStruct *s) {
        *d = *s;
        return DupText(&d->sqlCommand, s->sqlCommand);
      },
      [](ZQAssignSQLStruct *d) { FreeZQAssignSQLStruct(d, 0); });
}

int32_t CopyZQSQLStruct(ZQSQLStruct *dst, const ZQSQLStruct *src) {
  return Copy(
      dst, src,
      [](ZQSQLStruct *d, const ZQSQLStruct *s) {
        *d = *s;
        return DupText(&d->command, s->command);
      },
      [](ZQSQLStruct *d) { FreeZQSQLStruct(d, 0); });
}

int32_t CopyZQAssignFilterApiStruct(ZQAssignFilterApiStruct *dst, const ZQAssignFilterApiStruct *src) {
  return Copy(
      dst, src,
      [](ZQAssignFilterApiStruct *d, const ZQAssignFilterApiStruct *s) {
        *d = *s;
        return CopyAssignList(&d->numItems, &d->inputValues, s->numItems, s->inputValues);
      },
      [](ZQAssignFilterApiStruct *d) { FreeAssignFilterApiStruct(d, 0); });
}

int32_t CopyZQFieldAssignStruct(ZQFieldAssignStruct *dst, const ZQFieldAssignStruct *src) {
  return Copy(
      dst, src,
      [](ZQFieldAssignStruct *d, const ZQFieldAssignStruct *s) {
        d->fieldId = s->fieldId;
        return CopyZQAssignStruct(&d->assignment, &s->assignment);
      },
      [](ZQFieldAssignStruct *d) { FreeZQFieldAssignStruct(d, 0); });
}

int32_t CopyZQFieldAssignList(ZQFieldAssignList *dst, const ZQFieldAssignList *src) {
  return Copy(
      dst, src,
      [](ZQFieldAssignList *d, const ZQFieldAssignList *s) { return CopyItems(d, s, CopyZQFieldAssignStruct); },
      [](ZQFieldAssignList *d) { FreeZQFieldAssignList(d, 0); });
}

int32_t CopyZQPushFieldsStruct(ZQPushFieldsStruct *dst, const ZQPushFieldsStruct *src) {
  return Copy(
      dst, src,
      [](ZQPushFieldsStruct *d, const ZQPushFieldsStruct *s) {
        memset(d, 0, sizeof *d);
        ZQ_TRY(CopyZQAssignFieldStruct(&d->field, &s->field));
        return CopyZQAssignStruct(&d->assign, &s->assign);
      },
      FreePushFieldsStruct);
}

int32_t CopyZQPushFieldsList(ZQPushFieldsList *dst, const ZQPushFieldsList *src) {
  return Copy(
      dst, src,
      [](ZQPushFieldsList *d, const ZQPushFieldsList *s) { return CopyItems(d, s, CopyZQPushFieldsStruct); },
      [](ZQPushFieldsList *d) { FreeZQPushFieldsList(d, 0); });
}

}  // extern "C"
