// The assignment form of the encoded texts: the type plus 100, then the
// type's data; a first number below 100 is the older form, a data type
// followed by the value as the whole rest of the text. Values use the value
// form (byte lists, unsigned numbers and coordinates included, which the
// writer produces); an attachment read here keeps no data. A currency of an
// amount alone (what the older form reads, an empty amount included) is
// written back in the older form where it ends the text, so that the text
// reads as before even when the amount holds a separator; elsewhere it takes
// the current form without a code.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zqalloc.h"
#include "zqcodecio.h"
#include "zqfree.h"

namespace zqcodecasn {

constexpr uint32_t kTypeBase = 100;
constexpr size_t kMaxProcess = 255;
constexpr size_t kMaxSqlServer = ZQ_MAX_SERVER_SIZE;
constexpr size_t kMaxService = 64;
constexpr uint32_t kLastFunction = ZQFUNCTION_DECRYPT;
constexpr uint32_t kLastDdeAction = 3;
constexpr uint32_t kLastNoMatch = 4;
constexpr uint32_t kLastMultiMatch = 7;
constexpr uint32_t kCurrencyCodePart = 4;
constexpr const char *kBadValue = "(bad assign value -- %.*s)";

// ---- encoding ----

// atEnd: nothing is written after this assignment, so the older form, which
// takes the whole rest of the text, may stand here.
int EncodeAssignNode(CodecOut &out, const ZQAssignStruct *a, bool atEnd);

int EncodeText(CodecOut &out, const char *text) { return out.Text(text); }

int EncodeQualifierText(CodecOut &out, const ZQQualifierStruct *q) {
  char *text = nullptr;
  if (int rc = EncodeZQQualifierStruct(q, &text)) return rc;
  int rc = text ? out.Put(text, strlen(text)) : out.Number(0);
  ZQFree(text);
  return rc;
}

int EncodeAssignField(CodecOut &out, const ZQAssignFieldStruct *f) {
  if (!f) return kCodecMissing;
  if (int rc = out.Text(f->server)) return rc;
  if (int rc = out.Text(f->schema)) return rc;
  if (int rc = out.Number(f->tag)) return rc;
  if (f->tag == ZQASSIGN_FIELD_TAG_FIELD) {
    if (int rc = out.Number(f->u.fieldId)) return rc;
  } else if (f->tag == ZQASSIGN_FIELD_TAG_CURRENCY) {
    const ZQCurrencyPartStruct *c = f->u.currencyField;
    if (!c) return kCodecMissing;
    if (int rc = out.Number(c->fieldId)) return rc;
    if (int rc = out.Number(c->partTag)) return rc;
    if (c->partTag == kCurrencyCodePart) {
      if (int rc = out.Put(c->currencyCode, strnlen(c->currencyCode, ZQ_MAX_CURRENCY_CODE_SIZE))) return rc;
      if (int rc = out.Separator()) return rc;
    }
  } else {
    char element[32];
    int n = snprintf(element, sizeof element, "%u %u\\", f->u.statHistory.enumVal, f->u.statHistory.userOrTime);
    if (int rc = out.Put(element, static_cast<size_t>(n))) return rc;
  }
  if (int rc = EncodeQualifierText(out, &f->qualifier)) return rc;
  if (int rc = out.Number(f->noMatchOption)) return rc;
  return out.Number(f->multiMatchOption);
}

int EncodeArithOpAssign(CodecOut &out, const ZQArithOpAssignStruct *a, bool atEnd) {
  if (!a || a->operation < ZQARITH_OP_ADD || a->operation > ZQARITH_OP_NEGATE) return kCodecBadArithOp;
  if (int rc = out.Number(a->operation)) return rc;
  if (a->operation != ZQARITH_OP_NEGATE)
    if (int rc = EncodeAssignNode(out, &a->operandLeft, false)) return rc;
  return EncodeAssignNode(out, &a->operandRight, atEnd);
}

int EncodeAssignList(CodecOut &out, uint32_t count, const ZQAssignStruct *items, bool atEnd) {
  if (!items) count = 0;
  if (int rc = out.Number(count)) return rc;
  for (uint32_t i = 0; i < count; i++)
    if (int rc = EncodeAssignNode(out, &items[i], atEnd && i + 1 == count)) return rc;
  return 0;
}

int EncodeFunctionAssign(CodecOut &out, const ZQFunctionAssignStruct *f, bool atEnd) {
  if (!f) return kCodecMissing;
  if (int rc = out.Number(f->functionCode)) return rc;
  return EncodeAssignList(out, f->numItems, f->parameterList, atEnd);
}

int EncodeDde(CodecOut &out, const ZQDDEStruct *d) {
  if (!d) return kCodecMissing;
  for (const char *text : {d->serviceName, d->topic})
    if (int rc = out.Text(text)) return rc;
  if (int rc = out.Number(d->action)) return rc;
  for (const char *text : {d->pathToProgram, d->command, d->item})
    if (int rc = out.Text(text)) return rc;
  return 0;
}

int EncodeSql(CodecOut &out, const ZQAssignSQLStruct *s) {
  if (!s) return kCodecMissing;
  if (int rc = out.Text(s->server)) return rc;
  if (int rc = out.Text(s->sqlCommand)) return rc;
  if (int rc = out.Number(s->valueIndex)) return rc;
  if (int rc = out.Number(s->noMatchOption)) return rc;
  return out.Number(s->multiMatchOption);
}

int EncodeFilterApi(CodecOut &out, const ZQAssignFilterApiStruct *f) {
  if (!f) return kCodecMissing;
  if (int rc = out.Text(f->serviceName)) return rc;
  if (int rc = EncodeAssignList(out, f->numItems, f->inputValues, false)) return rc;
  return out.Number(f->valueIndex);
}

// A currency of an amount (empty or not) and no code, date or functional
// currencies: what the older form reads. Without an amount it is the empty
// currency, which the current form holds.
bool IsAmountAlone(const ZQAssignStruct *a) {
  if (a->assignType != ZQASSIGN_TYPE_VALUE || a->u.value.dataType != ZQDATA_TYPE_CURRENCY) return false;
  const ZQCurrencyStruct *c = a->u.value.u.currencyVal;
  return c && c->value && !c->currencyCode[0] && !c->conversionDate && !(c->funcList.items && c->funcList.numItems);
}

int EncodeAssignNode(CodecOut &out, const ZQAssignStruct *a, bool atEnd) {
  if (a->assignType == ZQASSIGN_TYPE_NONE || a->assignType > ZQASSIGN_TYPE_FILTER_API) return kCodecMissing;
  if (atEnd && IsAmountAlone(a)) {
    const char *amount = a->u.value.u.currencyVal->value;
    if (int rc = out.Number(ZQDATA_TYPE_CURRENCY)) return rc;
    return out.Put(amount, strlen(amount));
  }
  if (int rc = out.Number(a->assignType + kTypeBase)) return rc;
  switch (a->assignType) {
    case ZQASSIGN_TYPE_VALUE: return EncodeValueText(&a->u.value, out.position, out.size, out.buffer);
    case ZQASSIGN_TYPE_FIELD: return EncodeAssignField(out, a->u.field);
    case ZQASSIGN_TYPE_PROCESS: return EncodeText(out, a->u.process);
    case ZQASSIGN_TYPE_ARITH: return EncodeArithOpAssign(out, a->u.arithOp, atEnd);
    case ZQASSIGN_TYPE_FUNCTION: return EncodeFunctionAssign(out, a->u.function, atEnd);
    case ZQASSIGN_TYPE_DDE: return EncodeDde(out, a->u.dde);
    case ZQASSIGN_TYPE_SQL: return EncodeSql(out, a->u.sql);
    default: return EncodeFilterApi(out, a->u.filterApi);
  }
}

// ---- decoding ----

int DecodeAssign(CodecIn &in, ZQAssignStruct *a);

// A text element into a fixed buffer of room bytes (terminator included).
bool TextInto(CodecIn &in, char *into, size_t room, size_t least = 0) {
  const char *bytes;
  size_t n;
  if (in.Text(&bytes, &n) || n < least || n >= room) return false;
  memcpy(into, bytes, n);
  into[n] = '\0';
  return true;
}

int DecodeValue(CodecIn &in, ZQValueStruct *v) {
  int rc = DecodeValueText(in.context(), in.Cursor(), v);
  if (rc) return rc == kCodecFormat ? in.Fail(rc, "(bad assign value -- value)") : rc;
  // An attachment read from an assignment carries no data.
  if (v->dataType == ZQDATA_TYPE_ATTACH) {
    ZQAttachStruct *a = v->u.attachVal;
    FreeZQLocStruct(&a->loc, 0);
    memset(&a->loc, 0, sizeof a->loc);
    a->loc.locType = ZQLOC_BUFFER;
  }
  return 0;
}

int DecodeAssignField(CodecIn &in, ZQAssignFieldStruct **field) {
  constexpr const char *kBadField = "(bad assign value -- field)";
  auto *f = NewZeroed<ZQAssignFieldStruct>();
  if (!f) return kCodecNoMemory;
  *field = f;
  f->tag = ZQASSIGN_FIELD_TAG_FIELD;  // nothing to release until the tag is read
  uint32_t tag;
  if (!TextInto(in, f->server, sizeof f->server) || !TextInto(in, f->schema, sizeof f->schema) ||
      !in.Unsigned(&tag))
    return in.Fail(kCodecFormat, kBadField);
  if (tag == ZQASSIGN_FIELD_TAG_FIELD) {
    if (!in.Unsigned(&f->u.fieldId)) return in.Fail(kCodecFormat, kBadField);
  } else if (tag == ZQASSIGN_FIELD_TAG_CURRENCY) {
    auto *c = NewZeroed<ZQCurrencyPartStruct>();
    if (!c) return kCodecNoMemory;
    f->tag = tag;
    f->u.currencyField = c;
    if (!in.Unsigned(&c->fieldId) || !in.Unsigned(&c->partTag)) return in.Fail(kCodecFormat, kBadField);
    const char *code;
    size_t n;
    if (c->partTag == kCurrencyCodePart) {
      if (!in.UpTo(&code, &n, ZQ_MAX_CURRENCY_CODE_SIZE)) return in.Fail(kCodecFormat, kBadField);
      memcpy(c->currencyCode, code, n);
    }
  } else {
    // "status user-or-time" as one element.
    const char *element;
    size_t n;
    if (!in.UpTo(&element, &n, 24)) return in.Fail(kCodecFormat, kBadField);
    char copy[25];
    memcpy(copy, element, n);
    copy[n] = '\0';
    char *end;
    f->u.statHistory.enumVal = static_cast<uint32_t>(strtoul(copy, &end, 10));
    f->u.statHistory.userOrTime = static_cast<uint32_t>(strtoul(end, nullptr, 10));
    if (tag != ZQASSIGN_FIELD_TAG_STAT_HISTORY) return kCodecBadFieldTag;
    f->tag = tag;
  }
  if (int rc = DecodeZQQualifierStruct(in.context(), in.Cursor(), &f->qualifier)) return rc;
  if (!in.Unsigned(&f->noMatchOption)) return in.Fail(kCodecFormat, "(bad assign value -- missing no match - field)");
  if (f->noMatchOption < 1 || f->noMatchOption > kLastNoMatch) return kCodecBadNoMatch;
  if (!in.Unsigned(&f->multiMatchOption))
    return in.Fail(kCodecFormat, "(bad assign value -- missing multi match - field)");
  if (f->multiMatchOption < 1 || f->multiMatchOption > kLastMultiMatch) return kCodecBadMultiMatch;
  return 0;
}

int DecodeProcess(CodecIn &in, char **process) {
  const char *bytes;
  size_t n;
  if (in.Text(&bytes, &n)) return in.Fail(kCodecFormat, "(bad assign value -- process)");
  if (n < 1 || n > kMaxProcess) return kCodecBadProcess;
  return (*process = CodecCopy(bytes, n)) ? 0 : kCodecNoMemory;
}

int DecodeArithOpAssign(CodecIn &in, ZQArithOpAssignStruct **arith) {
  uint32_t operation;
  if (!in.Unsigned(&operation)) return in.Fail(kCodecFormat, "(bad assign value -- arithmetic)");
  if (operation < ZQARITH_OP_ADD || operation > ZQARITH_OP_NEGATE) return kCodecBadArithOp;
  auto *a = NewZeroed<ZQArithOpAssignStruct>();
  if (!a) return kCodecNoMemory;
  *arith = a;
  a->operation = operation;
  if (operation != ZQARITH_OP_NEGATE)
    if (int rc = DecodeAssign(in, &a->operandLeft)) return rc;
  return DecodeAssign(in, &a->operandRight);
}

// A count of assignments and the items. An item takes two bytes at least:
// the older form "0\" or "12\" (a currency of an empty amount, which the
// writer produces) may end the list.
int DecodeAssignList(CodecIn &in, uint32_t *count, ZQAssignStruct **items, const char *badCount) {
  size_t n;
  if (!in.Count(&n, 2)) return in.Fail(kCodecFormat, badCount);
  if (!n) return 0;
  if (!(*items = static_cast<ZQAssignStruct *>(ZQCalloc(n, sizeof(ZQAssignStruct))))) return kCodecNoMemory;
  *count = static_cast<uint32_t>(n);
  for (size_t i = 0; i < n; i++)
    if (int rc = DecodeAssign(in, &(*items)[i])) return rc;
  return 0;
}

int DecodeFunctionAssign(CodecIn &in, ZQFunctionAssignStruct **function) {
  constexpr const char *kBadFunction = "(bad assign value -- function)";
  auto *f = NewZeroed<ZQFunctionAssignStruct>();
  if (!f) return kCodecNoMemory;
  *function = f;
  if (!in.Unsigned(&f->functionCode)) return in.Fail(kCodecFormat, kBadFunction);
  if (f->functionCode < 1 || f->functionCode > kLastFunction) return kCodecBadFunction;
  return DecodeAssignList(in, &f->numItems, &f->parameterList, kBadFunction);
}

int DecodeDde(CodecIn &in, ZQDDEStruct **dde) {
  constexpr const char *kBadDde = "(bad assign value -- dde)";
  auto *d = NewZeroed<ZQDDEStruct>();
  if (!d) return kCodecNoMemory;
  *dde = d;
  for (char **text : {&d->serviceName, &d->topic})
    if (int rc = in.TextCopy(text)) return rc == kCodecFormat ? in.Fail(rc, kBadDde) : rc;
  if (!in.Unsigned(&d->action)) return in.Fail(kCodecFormat, kBadDde);
  if (d->action < 1 || d->action > kLastDdeAction) return kCodecBadDdeAction;
  for (char **text : {&d->pathToProgram, &d->command, &d->item})
    if (int rc = in.TextCopy(text)) return rc == kCodecFormat ? in.Fail(rc, kBadDde) : rc;
  return 0;
}

int DecodeSql(CodecIn &in, ZQAssignSQLStruct **sql) {
  constexpr const char *kBadSql = "(bad assign value -- sql)";
  auto *s = NewZeroed<ZQAssignSQLStruct>();
  if (!s) return kCodecNoMemory;
  *sql = s;
  if (!TextInto(in, s->server, kMaxSqlServer + 1)) return in.Fail(kCodecFormat, kBadSql);
  if (int rc = in.TextCopy(&s->sqlCommand)) return rc == kCodecFormat ? in.Fail(rc, kBadSql) : rc;
  if (!*s->sqlCommand || !in.Unsigned(&s->valueIndex)) return in.Fail(kCodecFormat, kBadSql);
  if (!in.Unsigned(&s->noMatchOption)) return in.Fail(kCodecFormat, "(bad assign value -- missing no match - sql)");
  if (s->noMatchOption < 1 || s->noMatchOption > kLastNoMatch) return kCodecBadNoMatch;
  if (!in.Unsigned(&s->multiMatchOption))
    return in.Fail(kCodecFormat, "(bad assign value -- missing multi match - sql)");
  uint32_t m = s->multiMatchOption;
  if (m == 0 || m == 5 || m == 6 || m > kLastMultiMatch) return kCodecBadMultiMatch;
  return 0;
}

int DecodeFilterApi(CodecIn &in, ZQAssignFilterApiStruct **filter) {
  auto *f = NewZeroed<ZQAssignFilterApiStruct>();
  if (!f) return kCodecNoMemory;
  *filter = f;
  if (!TextInto(in, f->serviceName, kMaxService + 1)) return in.Fail(kCodecFormat, "(bad service name -- filter api)");
  if (int rc = DecodeAssignList(in, &f->numItems, &f->inputValues, "(bad num items -- filter api)")) return rc;
  return in.Unsigned(&f->valueIndex) ? 0 : in.Fail(kCodecFormat, "(bad value index -- filter api)");
}

// The older form: a data type, then the value as the whole rest.
int DecodeOlderForm(CodecIn &in, uint32_t dataType, ZQAssignStruct *a) {
  const char *rest = in.Rest();
  ZQValueStruct &v = a->u.value;
  switch (dataType) {
    case ZQDATA_TYPE_NULL: break;
    case ZQDATA_TYPE_KEYWORD: case ZQDATA_TYPE_DATE: case ZQDATA_TYPE_INTEGER: case ZQDATA_TYPE_TIME:
    case ZQDATA_TYPE_TIME_OF_DAY:
      v.u.intVal = static_cast<int32_t>(strtol(rest, nullptr, 10));
      break;
    case ZQDATA_TYPE_REAL: v.u.realVal = strtod(rest, nullptr); break;
    case ZQDATA_TYPE_ENUM: case ZQDATA_TYPE_BITMASK: v.u.ulongVal = static_cast<uint32_t>(strtoul(rest, nullptr, 10)); break;
    case ZQDATA_TYPE_CHAR: case ZQDATA_TYPE_DIARY: case ZQDATA_TYPE_DECIMAL: case ZQDATA_TYPE_VIEW:
    case ZQDATA_TYPE_DISPLAY:
      if (!(v.u.charVal = CodecCopy(rest, strlen(rest)))) return kCodecNoMemory;
      break;
    case ZQDATA_TYPE_CURRENCY:
      if (!(v.u.currencyVal = NewZeroed<ZQCurrencyStruct>())) return kCodecNoMemory;
      v.dataType = dataType;
      a->assignType = ZQASSIGN_TYPE_VALUE;
      if (!(v.u.currencyVal->value = CodecCopy(rest, strlen(rest)))) return kCodecNoMemory;
      break;
    default: return in.Fail(kCodecFormat, kBadValue);
  }
  a->assignType = ZQASSIGN_TYPE_VALUE;
  v.dataType = dataType;
  in.ToEnd();
  return 0;
}

int DecodeAssignData(CodecIn &in, ZQAssignStruct *a) {
  switch (a->assignType) {
    case ZQASSIGN_TYPE_VALUE: return DecodeValue(in, &a->u.value);
    case ZQASSIGN_TYPE_FIELD: return DecodeAssignField(in, &a->u.field);
    case ZQASSIGN_TYPE_PROCESS: return DecodeProcess(in, &a->u.process);
    case ZQASSIGN_TYPE_ARITH: return DecodeArithOpAssign(in, &a->u.arithOp);
    case ZQASSIGN_TYPE_FUNCTION: return DecodeFunctionAssign(in, &a->u.function);
    case ZQASSIGN_TYPE_DDE: return DecodeDde(in, &a->u.dde);
    case ZQASSIGN_TYPE_SQL: return DecodeSql(in, &a->u.sql);
    default: return DecodeFilterApi(in, &a->u.filterApi);
  }
}

int DecodeAssign(CodecIn &in, ZQAssignStruct *a) {
  constexpr const char *kMissing = "(missing assign info)";
  CodecNesting nesting(in);
  memset(a, 0, sizeof *a);
  in.SkipBlanks();
  if (!nesting) return in.Fail(kCodecFormat, kBadValue);
  if (*in.Rest() < '0' || *in.Rest() > '9') return in.Fail(kCodecMissing, kMissing);
  uint32_t n;
  if (!in.StartsElement() || !in.Unsigned(&n)) return in.Fail(kCodecFormat, kMissing);
  if (n < kTypeBase) return DecodeOlderForm(in, n, a);
  uint32_t type = n - kTypeBase;
  if (type == ZQASSIGN_TYPE_NONE || type > ZQASSIGN_TYPE_FILTER_API) return in.Fail(kCodecFormat, kBadValue);
  a->assignType = type;
  if (type == ZQASSIGN_TYPE_VALUE) a->u.value.dataType = ZQDATA_TYPE_NULL;
  return DecodeAssignData(in, a);
}

}  // namespace zqcodecasn

int EncodeZQAssignStruct(const ZQAssignStruct *assign, char **text) {
  *text = nullptr;
  if (!assign || assign->assignType == ZQASSIGN_TYPE_NONE) return 0;
  return EncodeGrowing([assign](CodecOut &out) { return zqcodecasn::EncodeAssignNode(out, assign, true); }, text);
}

int DecodeZQAssignStruct(CodecContext &context, const char **cursor, ZQAssignStruct *assign) {
  if (!cursor || !*cursor) {
    if (context.detail) snprintf(context.detail, kCodecDetailSize, "(missing assign info)");
    return kCodecMissing;
  }
  CodecIn in(context, cursor);
  return zqcodecasn::DecodeAssign(in, assign);
}
