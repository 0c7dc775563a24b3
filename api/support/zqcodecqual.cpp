// The qualifier and operand forms of the encoded texts: the operation or
// tag, then what it carries, nodes nested as they are in the tree. A value
// set of one value is read as written (the writer produces it).
#include <stdio.h>
#include <string.h>

#include "zqalloc.h"
#include "zqcodecio.h"
#include "zqfree.h"

namespace zqcodecqual {

constexpr int kOperandShown = 220;
constexpr size_t kMaxQueryServer = ZQ_MAX_SERVER_SIZE;
constexpr size_t kMaxQueryForm = ZQ_MAX_NAME_SIZE;
constexpr uint32_t kCurrencyCodePart = 4;

bool IsFieldTag(uint32_t tag) {
  return tag == ZQFIELD || tag == ZQFIELD_TRAN || tag == ZQFIELD_DB || tag == ZQFIELD_CURRENT ||
         (tag >= 13 && tag <= 26);
}

bool IsCurrencyTag(uint32_t tag) {
  return tag == ZQCURRENCY_FLD || (tag >= ZQCURRENCY_FLD_TRAN && tag <= ZQCURRENCY_FLD_CURRENT);
}

// ---- encoding ----

int EncodeQualifierNode(CodecOut &out, const ZQQualifierStruct *q);
int EncodeFieldValueOrArith(CodecOut &out, const ZQFieldValueOrArithStruct *o);

int EncodeValue(CodecOut &out, const ZQValueStruct *v) {
  return EncodeValueText(v, out.position, out.size, out.buffer);
}

int EncodeArithOp(CodecOut &out, const ZQArithOpStruct *a) {
  if (!a || a->operation < ZQARITH_OP_ADD || a->operation > ZQARITH_OP_NEGATE) return kCodecBadArithOp;
  if (int rc = out.Number(a->operation)) return rc;
  if (a->operation != ZQARITH_OP_NEGATE)
    if (int rc = EncodeFieldValueOrArith(out, &a->operandLeft)) return rc;
  return EncodeFieldValueOrArith(out, &a->operandRight);
}

int EncodeRelOp(CodecOut &out, const ZQRelOpStruct *r) {
  if (!r || r->operation < ZQREL_OP_EQUAL || r->operation > ZQREL_OP_IN) return kCodecBadRelOp;
  if (int rc = out.Number(r->operation)) return rc;
  if (int rc = EncodeFieldValueOrArith(out, &r->operandLeft)) return rc;
  return EncodeFieldValueOrArith(out, &r->operandRight);
}

int EncodeQuery(CodecOut &out, const ZQQueryValueStruct *q) {
  if (!q) return kCodecBadTag;
  if (int rc = out.Text(q->schema)) return rc;
  if (int rc = out.Text(q->server)) return rc;
  if (int rc = out.Number(q->valueField)) return rc;
  if (int rc = out.Number(q->multiMatchCode)) return rc;
  int rc = q->qualifier && q->qualifier->operation != ZQCOND_NONE ? EncodeQualifierNode(out, q->qualifier)
                                                                   : out.Number(0);
  return rc ? rc : out.Separator();
}

int EncodeFieldValueOrArith(CodecOut &out, const ZQFieldValueOrArithStruct *o) {
  if (int rc = out.Number(o->tag)) return rc;
  if (IsFieldTag(o->tag)) return out.Number(o->u.fieldId);
  if (IsCurrencyTag(o->tag)) {
    const ZQCurrencyPartStruct *c = o->u.currencyField;
    if (!c) return kCodecBadTag;
    if (int rc = out.Number(c->fieldId)) return rc;
    if (int rc = out.Number(c->partTag)) return rc;
    if (c->partTag != kCurrencyCodePart) return 0;
    if (int rc = out.Put(c->currencyCode, strnlen(c->currencyCode, ZQ_MAX_CURRENCY_CODE_SIZE))) return rc;
    return out.Separator();
  }
  switch (o->tag) {
    case ZQVALUE: return EncodeValue(out, &o->u.value);
    case ZQARITH: return EncodeArithOp(out, o->u.arithOp);
    case ZQSTAT_HISTORY:
      if (int rc = out.Number(o->u.statHistory.enumVal)) return rc;
      return out.Number(o->u.statHistory.userOrTime);
    case ZQVALUE_SET: {
      uint32_t count = o->u.valueSet.items ? o->u.valueSet.numItems : 0;
      if (int rc = out.Number(count)) return rc;
      for (uint32_t i = 0; i < count; i++)
        if (int rc = EncodeValue(out, &o->u.valueSet.items[i])) return rc;
      return 0;
    }
    case ZQLOCAL_VARIABLE: return out.Number(o->u.variable);
    case ZQQUERY: return EncodeQuery(out, o->u.queryValue);
    default: return kCodecBadTag;
  }
}

int EncodeQualifierNode(CodecOut &out, const ZQQualifierStruct *q) {
  if (!q) return kCodecBadOperation;
  switch (q->operation) {
    case ZQCOND_AND: case ZQCOND_OR:
      if (int rc = out.Number(q->operation)) return rc;
      if (int rc = EncodeQualifierNode(out, q->u.andor.operandLeft)) return rc;
      return EncodeQualifierNode(out, q->u.andor.operandRight);
    case ZQCOND_NOT:
      if (int rc = out.Number(q->operation)) return rc;
      return EncodeQualifierNode(out, q->u.notQual);
    case ZQCOND_REL_OP:
      if (int rc = out.Number(q->operation)) return rc;
      return EncodeRelOp(out, q->u.relOp);
    case ZQCOND_FROM_FIELD:
      if (int rc = out.Number(q->operation)) return rc;
      return out.Number(q->u.fieldId);
    default: return kCodecBadOperation;  // operation 0 included: only the top may be empty
  }
}

// ---- decoding ----

int DecodeQualifier(CodecIn &in, ZQQualifierStruct *q);
int DecodeFieldValueOrArith(CodecIn &in, ZQFieldValueOrArithStruct *o);

int DecodeValueHere(CodecIn &in, ZQValueStruct *v) { return DecodeValueText(in.context(), in.Cursor(), v); }

int DecodeArithOp(CodecIn &in, ZQArithOpStruct **arith) {
  uint32_t operation;
  if (!in.Unsigned(&operation)) return in.Fail(kCodecFormat, "(missing arith op -- %.*s)");
  if (operation < ZQARITH_OP_ADD || operation > ZQARITH_OP_NEGATE) return kCodecBadArithOp;
  auto *a = NewZeroed<ZQArithOpStruct>();
  if (!a) return kCodecNoMemory;
  *arith = a;
  a->operation = operation;
  if (operation != ZQARITH_OP_NEGATE)
    if (int rc = DecodeFieldValueOrArith(in, &a->operandLeft)) return rc;
  return DecodeFieldValueOrArith(in, &a->operandRight);
}

int DecodeRelOp(CodecIn &in, ZQRelOpStruct **rel) {
  uint32_t operation;
  if (!in.Unsigned(&operation)) return in.Fail(kCodecFormat, "(missing rel op -- %.*s)");
  if (operation < ZQREL_OP_EQUAL || operation > ZQREL_OP_IN) return kCodecBadRelOp;
  auto *r = NewZeroed<ZQRelOpStruct>();
  if (!r) return kCodecNoMemory;
  *rel = r;
  r->operation = operation;
  if (int rc = DecodeFieldValueOrArith(in, &r->operandLeft)) return rc;
  return DecodeFieldValueOrArith(in, &r->operandRight);
}

int DecodeValueSet(CodecIn &in, ZQValueList *set) {
  size_t count;
  // A value takes two bytes at least: "0\".
  if (!in.Length(&count)) return in.Fail(kCodecFormat, "(missing value set -- %.*s)", kOperandShown);
  if (count < 1 || count > in.RestLength(2 * count) / 2)
    return in.Fail(kCodecFormat, "(bad value set -- %.*s)", kOperandShown);
  set->items = static_cast<ZQValueStruct *>(ZQCalloc(count, sizeof(ZQValueStruct)));
  if (!set->items) return kCodecNoMemory;
  set->numItems = static_cast<uint32_t>(count);
  for (size_t i = 0; i < count; i++)
    if (int rc = DecodeValueHere(in, &set->items[i])) return rc;
  return 0;
}

int DecodeCurrencyPart(CodecIn &in, ZQCurrencyPartStruct **part) {
  auto *c = NewZeroed<ZQCurrencyPartStruct>();
  if (!c) return kCodecNoMemory;
  *part = c;
  if (!in.Unsigned(&c->fieldId)) return in.Fail(kCodecFormat, "(missing fva field id -- %.*s)", kOperandShown);
  if (!in.Unsigned(&c->partTag))
    return in.Fail(kCodecFormat, "(missing fva currency part tag -- %.*s)", kOperandShown);
  if (c->partTag != kCurrencyCodePart) return 0;
  const char *code;
  size_t n;
  if (!in.UpTo(&code, &n, ZQ_MAX_CURRENCY_CODE_SIZE))
    return in.Fail(kCodecFormat, "(missing fva currency code -- %.*s)", kOperandShown);
  memcpy(c->currencyCode, code, n);
  return 0;
}

int DecodeQuery(CodecIn &in, ZQQueryValueStruct **query) {
  constexpr const char *kBadQuery = "(bad embedded query -- %.*s)";
  auto *q = NewZeroed<ZQQueryValueStruct>();
  if (!q) return kCodecNoMemory;
  *query = q;
  const char *form, *server;
  size_t formLength, serverLength;
  if (in.Text(&form, &formLength) || formLength < 1 || formLength > kMaxQueryForm ||
      in.Text(&server, &serverLength) || serverLength < 1 || serverLength > kMaxQueryServer)
    return in.Fail(kCodecFormat, kBadQuery, kOperandShown);
  memcpy(q->schema, form, formLength);
  memcpy(q->server, server, serverLength);
  if (!in.Unsigned(&q->valueField) || !in.Unsigned(&q->multiMatchCode))
    return in.Fail(kCodecFormat, kBadQuery, kOperandShown);
  q->qualifier = NewZeroed<ZQQualifierStruct>();
  if (!q->qualifier) return kCodecNoMemory;
  if (int rc = DecodeQualifier(in, q->qualifier)) return rc;
  return in.Separator() ? 0 : in.Fail(kCodecFormat, kBadQuery, kOperandShown);
}

int DecodeOperandData(CodecIn &in, ZQFieldValueOrArithStruct *o) {
  if (IsFieldTag(o->tag))
    return in.Unsigned(&o->u.fieldId) ? 0 : in.Fail(kCodecFormat, "(missing fva field id -- %.*s)", kOperandShown);
  if (IsCurrencyTag(o->tag)) return DecodeCurrencyPart(in, &o->u.currencyField);
  switch (o->tag) {
    case ZQVALUE: return DecodeValueHere(in, &o->u.value);
    case ZQARITH: return DecodeArithOp(in, &o->u.arithOp);
    case ZQSTAT_HISTORY:
      if (!in.Unsigned(&o->u.statHistory.enumVal) || !in.Unsigned(&o->u.statHistory.userOrTime))
        return in.Fail(kCodecFormat, "(missing fva stat hist -- %.*s)", kOperandShown);
      return o->u.statHistory.userOrTime == ZQSTAT_HISTORY_USER || o->u.statHistory.userOrTime == ZQSTAT_HISTORY_TIME
                 ? 0 : kCodecBadStatHistory;
    case ZQVALUE_SET: return DecodeValueSet(in, &o->u.valueSet);
    case ZQLOCAL_VARIABLE:
      return in.Unsigned(&o->u.variable) ? 0 : in.Fail(kCodecFormat, "(missing local id -- %.*s)", kOperandShown);
    case ZQQUERY: return DecodeQuery(in, &o->u.queryValue);
    default: return kCodecBadTag;
  }
}

int DecodeFieldValueOrArith(CodecIn &in, ZQFieldValueOrArithStruct *o) {
  CodecNesting nesting(in);
  if (!nesting) return in.Fail(kCodecFormat, "(field/value/arith format-- %.*s)", kOperandShown);
  uint32_t tag;
  if (!in.Unsigned(&tag)) return in.Fail(kCodecFormat, "(field/value/arith format-- %.*s)", kOperandShown);
  o->tag = tag;
  if (!IsFieldTag(tag) && !IsCurrencyTag(tag) && !(tag >= ZQVALUE && tag <= ZQVALUE_SET) && tag != ZQLOCAL_VARIABLE &&
      tag != ZQQUERY) {
    o->tag = ZQFIELD;  // nothing to release
    return kCodecBadTag;
  }
  return DecodeOperandData(in, o);
}

int DecodeQualifierData(CodecIn &in, ZQQualifierStruct *q) {
  switch (q->operation) {
    case ZQCOND_NONE: return 0;
    case ZQCOND_AND: case ZQCOND_OR:
      if (!(q->u.andor.operandLeft = NewZeroed<ZQQualifierStruct>()) ||
          !(q->u.andor.operandRight = NewZeroed<ZQQualifierStruct>()))
        return kCodecNoMemory;
      if (int rc = DecodeQualifier(in, q->u.andor.operandLeft)) return rc;
      return DecodeQualifier(in, q->u.andor.operandRight);
    case ZQCOND_NOT:
      if (!(q->u.notQual = NewZeroed<ZQQualifierStruct>())) return kCodecNoMemory;
      return DecodeQualifier(in, q->u.notQual);
    case ZQCOND_REL_OP: return DecodeRelOp(in, &q->u.relOp);
    default:  // from field
      return in.Unsigned(&q->u.fieldId) ? 0 : in.Fail(kCodecFormat, "(missing cond op -- %.*s)");
  }
}

int DecodeQualifier(CodecIn &in, ZQQualifierStruct *q) {
  CodecNesting nesting(in);
  memset(q, 0, sizeof *q);
  in.SkipBlanks();
  uint32_t operation;
  if (!nesting || !in.StartsElement() || !in.Unsigned(&operation))
    return in.Fail(kCodecFormat, "(missing cond op -- %.*s)");
  if (operation > ZQCOND_FROM_FIELD) return kCodecBadOperation;
  q->operation = operation;
  int rc = DecodeQualifierData(in, q);
  if (rc) {
    // The node being filled goes, so that the caller holds no half tree.
    FreeZQQualifierStruct(q, 0);
    q->operation = ZQCOND_NONE;
  }
  return rc;
}

}  // namespace zqcodecqual

int EncodeZQQualifierStruct(const ZQQualifierStruct *qualifier, char **text) {
  *text = nullptr;
  if (!qualifier || qualifier->operation == ZQCOND_NONE) return 0;
  return EncodeGrowing([qualifier](CodecOut &out) { return zqcodecqual::EncodeQualifierNode(out, qualifier); }, text);
}

int DecodeZQQualifierStruct(CodecContext &context, const char **cursor, ZQQualifierStruct *qualifier) {
  if (!cursor || !*cursor) {
    if (context.detail) snprintf(context.detail, kCodecDetailSize, "(missing cond op)");
    return kCodecMissing;
  }
  CodecIn in(context, cursor);
  return zqcodecqual::DecodeQualifier(in, qualifier);
}
