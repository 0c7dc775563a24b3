// Qualification checks for protocol-7 servers. The protocol-7 coding has
// every node but from-field and every operand tag but currency parts and
// those above 23 (12 to 23 included), so what passes here is coded as it
// stands.
#include "zqcv7qual.h"

#include <cstring>

#include "zqconvert.h"

namespace {

int CheckOperands(const ZQFieldValueOrArithStruct &left, const ZQFieldValueOrArithStruct &right) {
  // A negation's empty left operand is tag 0, which passes.
  if (int rc = CheckOperandV7(&left)) return rc;
  return CheckOperandV7(&right);
}

}  // namespace

bool NameFitsV7(const char *name) { return !name || strnlen(name, kNameLengthV7 + 1) <= kNameLengthV7; }

int CheckQualifierV7(const ZQQualifierStruct *q) {
  if (!q) return 0;
  switch (q->operation) {
    case ZQCOND_NONE: return 0;
    case ZQCOND_AND:
    case ZQCOND_OR:
      if (int rc = CheckQualifierV7(q->u.andor.operandLeft)) return rc;
      return CheckQualifierV7(q->u.andor.operandRight);
    case ZQCOND_NOT: return CheckQualifierV7(q->u.notQual);
    case ZQCOND_REL_OP:
      return q->u.relOp ? CheckOperands(q->u.relOp->operandLeft, q->u.relOp->operandRight)
                        : 0;
    default: return ZQERR_NO_FORM_FOR_KIND;
  }
}

int CheckOperandV7(const ZQFieldValueOrArithStruct *o) {
  if (!o) return 0;
  const uint32_t tag = o->tag;
  if (tag >= 12 && tag <= 23) return 0;
  switch (tag) {
    case 0:
    case ZQFIELD:
    case ZQVALUE:
    case ZQSTAT_HISTORY:
    case ZQVALUE_SET:
    case ZQFIELD_TRAN:
    case ZQFIELD_DB:
    case ZQLOCAL_VARIABLE:
    case ZQFIELD_CURRENT:
      return 0;
    case ZQARITH:
      return o->u.arithOp ? CheckOperands(o->u.arithOp->operandLeft, o->u.arithOp->operandRight)
                          : 0;
    case ZQQUERY:
      if (!o->u.queryValue) return 0;
      if (!NameFitsV7(o->u.queryValue->schema)) return ZQERR_NAME_TOO_LONG;
      return CheckQualifierV7(o->u.queryValue->qualifier);
    default: return ZQERR_NO_FORM_FOR_KIND;
  }
}
