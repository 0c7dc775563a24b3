// Free functions of qualification trees, operands and assignments. Nodes
// reached through a pointer are released whole; operands and qualifications
// held inline are emptied in place. NEGATE never looks at its left operand.
#include <string.h>

#include "zqrelease.h"

using namespace zqrec;

namespace zqrec {

void FreeAssignFilterApiStruct(ZQAssignFilterApiStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQAssignFilterApiStruct *f) {
    ReleaseItems(&f->numItems, &f->inputValues, [](ZQAssignStruct *a) { FreeZQAssignStruct(a, 0); });
    memset(f->serviceName, 0, sizeof f->serviceName);
    f->valueIndex = 0;
  });
}

void FreeQueryValueBody(ZQQueryValueStruct *value) {
  FreeZQQualifierStruct(value->qualifier, 1);
  value->qualifier = nullptr;
}

void FreePushFieldsStruct(ZQPushFieldsStruct *value) {
  FreeZQAssignFieldStruct(&value->field, 0);
  FreeZQAssignStruct(&value->assign, 0);
}

}  // namespace zqrec

extern "C" {

void FreeZQQualifierStruct(ZQQualifierStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQQualifierStruct *q) {
    switch (q->operation) {
      case ZQCOND_AND:
      case ZQCOND_OR:
        FreeZQQualifierStruct(q->u.andor.operandLeft, 1);
        FreeZQQualifierStruct(q->u.andor.operandRight, 1);
        break;
      case ZQCOND_NOT:
        FreeZQQualifierStruct(q->u.notQual, 1);
        break;
      case ZQCOND_REL_OP:
        FreeZQRelOpStruct(q->u.relOp, 1);
        break;
      default:
        break;
    }
    memset(q, 0, sizeof *q);
  });
}

void FreeZQQualifierList(ZQQualifierList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct,
          [](ZQQualifierList *l) { ReleaseItems(l, [](ZQQualifierStruct *q) { FreeZQQualifierStruct(q, 0); }); });
}

void FreeZQRelOpStruct(ZQRelOpStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQRelOpStruct *r) {
    FreeZQFieldValueOrArithStruct(&r->operandLeft, 0);
    FreeZQFieldValueOrArithStruct(&r->operandRight, 0);
  });
}

void FreeZQArithOpStruct(ZQArithOpStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQArithOpStruct *a) {
    if (a->operation != ZQARITH_OP_NEGATE) FreeZQFieldValueOrArithStruct(&a->operandLeft, 0);
    FreeZQFieldValueOrArithStruct(&a->operandRight, 0);
  });
}

void FreeZQFieldValueOrArithStruct(ZQFieldValueOrArithStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQFieldValueOrArithStruct *o) {
    switch (o->tag) {
      case ZQVALUE:
        FreeZQValueStruct(&o->u.value, 0);
        break;
      case ZQARITH:
        FreeZQArithOpStruct(o->u.arithOp, 1);
        break;
      case ZQVALUE_SET:
        FreeZQValueList(&o->u.valueSet, 0);
        break;
      case ZQCURRENCY_FLD:
      case ZQCURRENCY_FLD_TRAN:
      case ZQCURRENCY_FLD_DB:
      case ZQCURRENCY_FLD_CURRENT:
        ZQFree(o->u.currencyField);
        break;
      case ZQQUERY:
        if (o->u.queryValue) FreeQueryValueBody(o->u.queryValue);
        ZQFree(o->u.queryValue);
        break;
      default:
        break;
    }
    memset(o, 0, sizeof *o);
  });
}

void FreeZQAssignStruct(ZQAssignStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQAssignStruct *a) {
    switch (a->assignType) {
      case ZQASSIGN_TYPE_VALUE:
        FreeZQValueStruct(&a->u.value, 0);
        break;
      case ZQASSIGN_TYPE_FIELD:
        FreeZQAssignFieldStruct(a->u.field, 1);
        break;
      case ZQASSIGN_TYPE_PROCESS:
        ZQFree(a->u.process);
        break;
      case ZQASSIGN_TYPE_ARITH:
        FreeZQArithOpAssignStruct(a->u.arithOp, 1);
        break;
      case ZQASSIGN_TYPE_FUNCTION:
        FreeZQFunctionAssignStruct(a->u.function, 1);
        break;
      case ZQASSIGN_TYPE_DDE:
        FreeZQDDEStruct(a->u.dde, 1);
        break;
      case ZQASSIGN_TYPE_SQL:
        FreeZQAssignSQLStruct(a->u.sql, 1);
        break;
      case ZQASSIGN_TYPE_FILTER_API:
        FreeAssignFilterApiStruct(a->u.filterApi, 1);
        break;
      default:
        break;
    }
    memset(a, 0, sizeof *a);
  });
}

// Emptied, the record reads as an empty qualification and a FIELD source.
void FreeZQAssignFieldStruct(ZQAssignFieldStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQAssignFieldStruct *f) {
    FreeZQQualifierStruct(&f->qualifier, 0);
    if (f->tag == ZQASSIGN_FIELD_TAG_CURRENCY) ZQFree(f->u.currencyField);
    memset(&f->u, 0, sizeof f->u);
    f->tag = ZQASSIGN_FIELD_TAG_FIELD;
  });
}

void FreeZQArithOpAssignStruct(ZQArithOpAssignStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQArithOpAssignStruct *a) {
    if (a->operation != ZQARITH_OP_NEGATE) FreeZQAssignStruct(&a->operandLeft, 0);
    FreeZQAssignStruct(&a->operandRight, 0);
  });
}

void FreeZQFunctionAssignStruct(ZQFunctionAssignStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQFunctionAssignStruct *f) {
    ReleaseItems(&f->numItems, &f->parameterList, [](ZQAssignStruct *a) { FreeZQAssignStruct(a, 0); });
  });
}

void FreeZQDDEStruct(ZQDDEStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQDDEStruct *d) {
    ReleaseText(&d->serviceName);
    ReleaseText(&d->topic);
    ReleaseText(&d->item);
    ReleaseText(&d->pathToProgram);
    ReleaseText(&d->command);
  });
}

// One body for both SQL records: their command sits at the same place.
void FreeZQSQLStruct(ZQSQLStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQSQLStruct *s) {
    ReleaseText(&s->command);
    memset(s->server, 0, sizeof s->server);
  });
}

void FreeZQAssignSQLStruct(ZQAssignSQLStruct *value, ZQBoolean freeStruct) {
  static_assert(offsetof(ZQAssignSQLStruct, sqlCommand) == offsetof(ZQSQLStruct, command));
  FreeZQSQLStruct(reinterpret_cast<ZQSQLStruct *>(value), freeStruct);
}

void FreeZQFieldAssignStruct(ZQFieldAssignStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQFieldAssignStruct *f) { FreeZQAssignStruct(&f->assignment, 0); });
}

void FreeZQFieldAssignList(ZQFieldAssignList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQFieldAssignList *l) {
    ReleaseItems(l, [](ZQFieldAssignStruct *f) { FreeZQAssignStruct(&f->assignment, 0); });
  });
}

void FreeZQPushFieldsList(ZQPushFieldsList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQPushFieldsList *l) { ReleaseItems(l, FreePushFieldsStruct); });
}

}  // extern "C"
