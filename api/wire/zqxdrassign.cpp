// Assignments on the wire (see zqxdrassign.h). One template per record
// takes the form P (7 or 8); a type or tag without an arm fails right after
// its discriminant.
#include "zqxdrassign.h"

#include "zqxdrcode.h"
#include "zqxdrnames.h"
#include "zqxdrqual.h"
#include "zqxdrtext.h"
#include "zqxdrvalue.h"

namespace {

bool_t Text(XDR *xdrs, char **text) { return xdr_StringPointer(xdrs, text, ZQ_XDR_UNBOUNDED); }

// The routines of one form, so that the bodies below serve both.
template <int P>
struct Form {
  static bool_t Assign(XDR *x, ZQAssignStruct *a) {
    return P == 7 ? xdr_ZQAssignStructV7(x, a) : xdr_ZQAssignStruct(x, a);
  }
  static bool_t Field(XDR *x, ZQAssignFieldStruct *f) {
    return P == 7 ? xdr_ZQAssignFieldStructV7(x, f) : xdr_ZQAssignFieldStruct(x, f);
  }
  static bool_t Arith(XDR *x, ZQArithOpAssignStruct *a) {
    return P == 7 ? xdr_ZQArithOpAssignStructV7(x, a) : xdr_ZQArithOpAssignStruct(x, a);
  }
  static bool_t Function(XDR *x, ZQFunctionAssignStruct *f) {
    return P == 7 ? xdr_ZQFunctionAssignStructV7(x, f) : xdr_ZQFunctionAssignStruct(x, f);
  }
  static bool_t FieldAssign(XDR *x, ZQFieldAssignStruct *f) {
    return P == 7 ? xdr_ZQFieldAssignStructV7(x, f) : xdr_ZQFieldAssignStruct(x, f);
  }
  static bool_t Push(XDR *x, ZQPushFieldsStruct *p) {
    return P == 7 ? xdr_ZQPushFieldsStructV7(x, p) : xdr_ZQPushFieldsStruct(x, p);
  }
  static bool_t FormName(XDR *x, char *name) {
    return P == 7 ? xdr_ZQAccessNameType(x, name) : xdr_ZQNameType(x, name);
  }
  static bool_t Qualifier(XDR *x, ZQQualifierStruct *q) {
    return P == 7 ? xdr_ZQQualifierStructV7(x, q) : xdr_ZQQualifierStruct(x, q);
  }
};

template <int P>
bool_t Assign(XDR *xdrs, ZQAssignStruct *a) {
  DecodeNesting level(xdrs);
  if (level.TooDeep() || !CodeUnsigned(xdrs, &a->assignType)) return FALSE;
  auto &u = a->u;
  switch (a->assignType) {
    case ZQASSIGN_TYPE_NONE: return TRUE;
    case ZQASSIGN_TYPE_VALUE: return xdr_ZQValueStruct(xdrs, &u.value);
    case ZQASSIGN_TYPE_FIELD: return CodeOptional(xdrs, &u.field, Form<P>::Field);
    case ZQASSIGN_TYPE_PROCESS: return xdr_StringPointer(xdrs, &u.process, 256);
    case ZQASSIGN_TYPE_ARITH: return CodeOptional(xdrs, &u.arithOp, Form<P>::Arith);
    case ZQASSIGN_TYPE_FUNCTION: return CodeOptional(xdrs, &u.function, Form<P>::Function);
    case ZQASSIGN_TYPE_DDE: return CodeOptional(xdrs, &u.dde, xdr_ZQDDEStruct);
    case ZQASSIGN_TYPE_SQL: return CodeOptional(xdrs, &u.sql, xdr_ZQAssignSQLStruct);
    case ZQASSIGN_TYPE_FILTER_API: return P != 7 && CodeOptional(xdrs, &u.filterApi, xdr_ZQAssignFilterApiStruct);
  }
  return FALSE;
}

template <int P>
bool_t AssignField(XDR *xdrs, ZQAssignFieldStruct *f) {
  if (!xdr_ZQServerNameType(xdrs, f->server) || !Form<P>::FormName(xdrs, f->schema) ||
      !Form<P>::Qualifier(xdrs, &f->qualifier) || !CodeUnsigned(xdrs, &f->tag))
    return FALSE;
  bool_t source = FALSE;
  switch (f->tag) {
    case ZQASSIGN_FIELD_TAG_FIELD: source = xdr_ZQInternalId(xdrs, &f->u.fieldId); break;
    case ZQASSIGN_FIELD_TAG_STAT_HISTORY: source = xdr_ZQStatHistoryValue(xdrs, &f->u.statHistory); break;
    case ZQASSIGN_FIELD_TAG_CURRENCY:
      source = CodeOptional(xdrs, &f->u.currencyField, xdr_ZQCurrencyPartStruct);
      break;
  }
  return source && CodeUnsigned(xdrs, &f->noMatchOption) && CodeUnsigned(xdrs, &f->multiMatchOption);
}

// Negate codes its left operand too.
template <int P>
bool_t Arith(XDR *xdrs, ZQArithOpAssignStruct *a) {
  return CodeUnsigned(xdrs, &a->operation) && Form<P>::Assign(xdrs, &a->operandLeft) &&
         Form<P>::Assign(xdrs, &a->operandRight);
}

template <int P>
bool_t Function(XDR *xdrs, ZQFunctionAssignStruct *f) {
  return CodeUnsigned(xdrs, &f->functionCode) && CodeItems(xdrs, &f->numItems, &f->parameterList, Form<P>::Assign);
}

bool_t FilterApi(XDR *xdrs, ZQAssignFilterApiStruct *f) {
  return xdr_ZQNameType(xdrs, f->serviceName) && CodeItems(xdrs, &f->numItems, &f->inputValues, xdr_ZQAssignStruct) &&
         CodeUnsigned(xdrs, &f->valueIndex);
}

bool_t Dde(XDR *xdrs, ZQDDEStruct *d) {
  return Text(xdrs, &d->serviceName) && Text(xdrs, &d->topic) && Text(xdrs, &d->item) &&
         CodeUnsigned(xdrs, &d->action) && Text(xdrs, &d->pathToProgram) && Text(xdrs, &d->command);
}

bool_t AssignSql(XDR *xdrs, ZQAssignSQLStruct *s) {
  return xdr_ZQServerNameType(xdrs, s->server) && Text(xdrs, &s->sqlCommand) && CodeUnsigned(xdrs, &s->valueIndex) &&
         CodeUnsigned(xdrs, &s->noMatchOption) && CodeUnsigned(xdrs, &s->multiMatchOption);
}

bool_t Sql(XDR *xdrs, ZQSQLStruct *s) { return xdr_ZQServerNameType(xdrs, s->server) && Text(xdrs, &s->command); }

template <int P>
bool_t FieldAssign(XDR *xdrs, ZQFieldAssignStruct *f) {
  return xdr_ZQInternalId(xdrs, &f->fieldId) && Form<P>::Assign(xdrs, &f->assignment);
}
template <int P>
bool_t FieldAssignList(XDR *xdrs, ZQFieldAssignList *l) {
  return CodeList(xdrs, l, Form<P>::FieldAssign);
}

template <int P>
bool_t Push(XDR *xdrs, ZQPushFieldsStruct *p) {
  return Form<P>::Field(xdrs, &p->field) && Form<P>::Assign(xdrs, &p->assign);
}
template <int P>
bool_t PushList(XDR *xdrs, ZQPushFieldsList *l) {
  return CodeList(xdrs, l, Form<P>::Push);
}

}  // namespace

#define ZQ_ASSIGN_CODER(name, Record, body) \
  bool_t name(XDR *xdrs, Record *r) { return CodeWhole(xdrs, r, body); }

ZQ_ASSIGN_CODER(xdr_ZQAssignStruct, ZQAssignStruct, Assign<8>)
ZQ_ASSIGN_CODER(xdr_ZQAssignStructV7, ZQAssignStruct, Assign<7>)
ZQ_ASSIGN_CODER(xdr_ZQAssignFieldStruct, ZQAssignFieldStruct, AssignField<8>)
ZQ_ASSIGN_CODER(xdr_ZQAssignFieldStructV7, ZQAssignFieldStruct, AssignField<7>)
ZQ_ASSIGN_CODER(xdr_ZQArithOpAssignStruct, ZQArithOpAssignStruct, Arith<8>)
ZQ_ASSIGN_CODER(xdr_ZQArithOpAssignStructV7, ZQArithOpAssignStruct, Arith<7>)
ZQ_ASSIGN_CODER(xdr_ZQFunctionAssignStruct, ZQFunctionAssignStruct, Function<8>)
ZQ_ASSIGN_CODER(xdr_ZQFunctionAssignStructV7, ZQFunctionAssignStruct, Function<7>)
ZQ_ASSIGN_CODER(xdr_ZQFieldAssignStruct, ZQFieldAssignStruct, FieldAssign<8>)
ZQ_ASSIGN_CODER(xdr_ZQFieldAssignStructV7, ZQFieldAssignStruct, FieldAssign<7>)
ZQ_ASSIGN_CODER(xdr_ZQFieldAssignList, ZQFieldAssignList, FieldAssignList<8>)
ZQ_ASSIGN_CODER(xdr_ZQFieldAssignListV7, ZQFieldAssignList, FieldAssignList<7>)
ZQ_ASSIGN_CODER(xdr_ZQPushFieldsStruct, ZQPushFieldsStruct, Push<8>)
ZQ_ASSIGN_CODER(xdr_ZQPushFieldsStructV7, ZQPushFieldsStruct, Push<7>)
ZQ_ASSIGN_CODER(xdr_ZQPushFieldsList, ZQPushFieldsList, PushList<8>)
ZQ_ASSIGN_CODER(xdr_ZQPushFieldsListV7, ZQPushFieldsList, PushList<7>)
ZQ_ASSIGN_CODER(xdr_ZQAssignFilterApiStruct, ZQAssignFilterApiStruct, FilterApi)
ZQ_ASSIGN_CODER(xdr_ZQDDEStruct, ZQDDEStruct, Dde)
ZQ_ASSIGN_CODER(xdr_ZQAssignSQLStruct, ZQAssignSQLStruct, AssignSql)
ZQ_ASSIGN_CODER(xdr_ZQSQLStruct, ZQSQLStruct, Sql)
