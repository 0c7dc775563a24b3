// Qualifications on the wire in their two forms. Every routine works in
// the stream's direction; an operation or tag that the form lacks fails the
// coding at once. Nesting is counted per thread while decoding: a reply
// nested beyond ZQ_XDR_MAX_QUAL_DEPTH is refused instead of recursing on.
#include "zqxdrqual.h"

#include "zqxdrcode.h"
#include "zqxdrnames.h"
#include "zqxdrvalue.h"

namespace {

// The routines of one form, so that the bodies below serve both.
template <bool V7>
struct Form {
  static bool_t Qualifier(XDR *x, ZQQualifierStruct *q) {
    return V7 ? xdr_ZQQualifierStructV7(x, q) : xdr_ZQQualifierStruct(x, q);
  }
  static bool_t RelOp(XDR *x, ZQRelOpStruct *r) { return V7 ? xdr_ZQRelOpStructV7(x, r) : xdr_ZQRelOpStruct(x, r); }
  static bool_t ArithOp(XDR *x, ZQArithOpStruct *a) {
    return V7 ? xdr_ZQArithOpStructV7(x, a) : xdr_ZQArithOpStruct(x, a);
  }
  static bool_t Operand(XDR *x, ZQFieldValueOrArithStruct *o) {
    return V7 ? xdr_ZQFieldValueOrArithStructV7(x, o) : xdr_ZQFieldValueOrArithStruct(x, o);
  }
  static bool_t Query(XDR *x, ZQQueryValueStruct *q) { return V7 ? xdr_ZQQueryStructV7(x, q) : xdr_ZQQueryStruct(x, q); }
};

template <bool V7>
bool_t Qualifier(XDR *xdrs, ZQQualifierStruct *q) {
  DecodeNesting level(xdrs);
  if (level.TooDeep() || !CodeUnsigned(xdrs, &q->operation)) return FALSE;
  auto &u = q->u;
  switch (q->operation) {
    case ZQCOND_NONE: return TRUE;
    case ZQCOND_AND:
    case ZQCOND_OR:
      return CodeOptional(xdrs, &u.andor.operandLeft, Form<V7>::Qualifier) &&
             CodeOptional(xdrs, &u.andor.operandRight, Form<V7>::Qualifier);
    case ZQCOND_NOT: return CodeOptional(xdrs, &u.notQual, Form<V7>::Qualifier);
    case ZQCOND_REL_OP: return CodeOptional(xdrs, &u.relOp, Form<V7>::RelOp);
    case ZQCOND_FROM_FIELD: return !V7 && xdr_ZQInternalId(xdrs, &u.fieldId);
  }
  return FALSE;
}

template <typename Op, bool V7>
bool_t Operation(XDR *xdrs, Op *op) {
  return CodeUnsigned(xdrs, &op->operation) && Form<V7>::Operand(xdrs, &op->operandLeft) &&
         Form<V7>::Operand(xdrs, &op->operandRight);
}

template <bool V7>
bool_t Operand(XDR *xdrs, ZQFieldValueOrArithStruct *o) {
  DecodeNesting level(xdrs);
  if (level.TooDeep() || !CodeUnsigned(xdrs, &o->tag)) return FALSE;
  auto &u = o->u;
  const uint32_t tag = o->tag;
  // Tags without a name carry one word, kept where a field id goes.
  if (tag >= 12 && tag <= 26) return (tag <= 23 || !V7) && CodeUnsigned(xdrs, &u.fieldId);
  switch (tag) {
    case 0: return TRUE;
    case ZQFIELD:
    case ZQFIELD_TRAN:
    case ZQFIELD_DB:
    case ZQFIELD_CURRENT:
      return xdr_ZQInternalId(xdrs, &u.fieldId);
    case ZQVALUE: return xdr_ZQValueStruct(xdrs, &u.value);
    case ZQARITH: return CodeOptional(xdrs, &u.arithOp, Form<V7>::ArithOp);
    case ZQSTAT_HISTORY: return xdr_ZQStatHistoryValue(xdrs, &u.statHistory);
    case ZQVALUE_SET: return xdr_ZQValueList(xdrs, &u.valueSet);
    case ZQLOCAL_VARIABLE: return CodeUnsigned(xdrs, &u.variable);
    case ZQQUERY: return CodeOptional(xdrs, &u.queryValue, Form<V7>::Query);
    case ZQCURRENCY_FLD:
    case ZQCURRENCY_FLD_TRAN:
    case ZQCURRENCY_FLD_DB:
    case ZQCURRENCY_FLD_CURRENT:
      return !V7 && CodeOptional(xdrs, &u.currencyField, xdr_ZQCurrencyPartStruct);
  }
  return FALSE;
}

template <bool V7>
bool_t Query(XDR *xdrs, ZQQueryValueStruct *q) {
  // The protocol-7 form sends the form name in an access name's width;
  // a longer name goes cut to that field.
  bool_t schema = V7 ? xdr_ZQAccessNameType(xdrs, q->schema) : xdr_ZQNameType(xdrs, q->schema);
  return schema && xdr_ZQServerNameType(xdrs, q->server) &&
         CodeOptional(xdrs, &q->qualifier, Form<V7>::Qualifier) && xdr_ZQInternalId(xdrs, &q->valueField) &&
         CodeUnsigned(xdrs, &q->multiMatchCode);
}

bool_t StatHistory(XDR *xdrs, ZQStatHistoryValue *s) {
  return CodeUnsigned(xdrs, &s->enumVal) && CodeUnsigned(xdrs, &s->userOrTime);
}

bool_t CurrencyPart(XDR *xdrs, ZQCurrencyPartStruct *c) {
  return xdr_ZQInternalId(xdrs, &c->fieldId) && CodeUnsigned(xdrs, &c->partTag) &&
         xdr_ZQCurrencyCodeType(xdrs, c->currencyCode);
}

bool_t QualifierList(XDR *xdrs, ZQQualifierList *l) { return CodeList(xdrs, l, xdr_ZQQualifierStruct); }

}  // namespace

bool_t xdr_ZQQualifierStruct(XDR *xdrs, ZQQualifierStruct *q) { return CodeWhole(xdrs, q, Qualifier<false>); }
bool_t xdr_ZQQualifierList(XDR *xdrs, ZQQualifierList *l) { return CodeWhole(xdrs, l, QualifierList); }
bool_t xdr_ZQRelOpStruct(XDR *xdrs, ZQRelOpStruct *r) { return CodeWhole(xdrs, r, Operation<ZQRelOpStruct, false>); }
bool_t xdr_ZQArithOpStruct(XDR *xdrs, ZQArithOpStruct *a) {
  return CodeWhole(xdrs, a, Operation<ZQArithOpStruct, false>);
}
bool_t xdr_ZQFieldValueOrArithStruct(XDR *xdrs, ZQFieldValueOrArithStruct *o) {
  return CodeWhole(xdrs, o, Operand<false>);
}
bool_t xdr_ZQQueryStruct(XDR *xdrs, ZQQueryValueStruct *q) { return CodeWhole(xdrs, q, Query<false>); }

bool_t xdr_ZQQualifierStructV7(XDR *xdrs, ZQQualifierStruct *q) { return CodeWhole(xdrs, q, Qualifier<true>); }
bool_t xdr_ZQRelOpStructV7(XDR *xdrs, ZQRelOpStruct *r) { return CodeWhole(xdrs, r, Operation<ZQRelOpStruct, true>); }
bool_t xdr_ZQArithOpStructV7(XDR *xdrs, ZQArithOpStruct *a) {
  return CodeWhole(xdrs, a, Operation<ZQArithOpStruct, true>);
}
bool_t xdr_ZQFieldValueOrArithStructV7(XDR *xdrs, ZQFieldValueOrArithStruct *o) {
  return CodeWhole(xdrs, o, Operand<true>);
}
bool_t xdr_ZQQueryStructV7(XDR *xdrs, ZQQueryValueStruct *q) { return CodeWhole(xdrs, q, Query<true>); }

bool_t xdr_ZQStatHistoryValue(XDR *xdrs, ZQStatHistoryValue *s) { return CodeWhole(xdrs, s, StatHistory); }
bool_t xdr_ZQCurrencyPartStruct(XDR *xdrs, ZQCurrencyPartStruct *c) { return CodeWhole(xdrs, c, CurrencyPart); }
