// The driver's qualification text codec (see odbcqualcodec.h).
#include "odbcqualcodec.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <new>
#include <string>
#include <vector>

#include "odbcutil.h"
#include "sqllocaldec.h"
#include "zqalloc.h"
#include "zqfree.h"

namespace {

constexpr char kSeparator = '\\';
constexpr size_t kBufferStep = 1024;
constexpr int kShownRest = 225;
constexpr uint32_t kCurrencyCodePart = 4;

bool IsFieldTag(uint32_t tag) {
  return tag == ZQFIELD || tag == ZQFIELD_TRAN || tag == ZQFIELD_DB || tag == ZQFIELD_CURRENT ||
         (tag >= 13 && tag <= 26);
}

bool IsCurrencyTag(uint32_t tag) {
  return tag == ZQCURRENCY_FLD || (tag >= ZQCURRENCY_FLD_TRAN && tag <= ZQCURRENCY_FLD_CURRENT);
}

bool IsTextType(uint32_t type) {
  return type == ZQDATA_TYPE_CHAR || type == ZQDATA_TYPE_DIARY || type == ZQDATA_TYPE_DECIMAL ||
         type == ZQDATA_TYPE_VIEW || type == ZQDATA_TYPE_DISPLAY;
}

bool IsSignedType(uint32_t type) {
  return type == ZQDATA_TYPE_INTEGER || type == ZQDATA_TYPE_TIME || type == ZQDATA_TYPE_DATE ||
         type == ZQDATA_TYPE_TIME_OF_DAY;
}

bool IsUnsignedType(uint32_t type) {
  return type == ZQDATA_TYPE_KEYWORD || type == ZQDATA_TYPE_ENUM || type == ZQDATA_TYPE_BITMASK ||
         type == ZQDATA_TYPE_ULONG;
}

size_t CountCharacters(const char *text, size_t bytes) {
  size_t n = 0;
  for (size_t at = 0; at < bytes; n++) at += CharStep(text + at, bytes - at);
  return n;
}

// ---- writing ----

class Writer {
 public:
  void Number(long long n) {
    char text[24];
    snprintf(text, sizeof text, "%lld", n);
    out_ += text;
    out_ += kSeparator;
  }
  void Text(const char *text, size_t bytes) {
    Number(static_cast<long long>(CountCharacters(text, bytes)));
    out_.append(text, bytes);
    out_ += kSeparator;
  }
  void Raw(const char *text) { out_ += text; }
  std::string &text() { return out_; }

 private:
  std::string out_;
};

int EncodeValue(Writer &w, const ZQValueStruct &v) {
  if (IsTextType(v.dataType)) {
    w.Number(v.dataType);
    const char *text = v.u.charVal ? v.u.charVal : "";
    if (v.dataType == ZQDATA_TYPE_CHAR && text[0] == '\n') {
      std::string padded = " ";
      padded += text;
      w.Text(padded.c_str(), padded.size());
    } else if (v.dataType == ZQDATA_TYPE_DECIMAL) {
      char *local = LocalizeDecimalText(text);
      w.Text(local ? local : text, strlen(local ? local : text));
      delete[] local;
    } else {
      w.Text(text, strlen(text));
    }
    return 0;
  }
  w.Number(v.dataType);
  if (IsSignedType(v.dataType)) {
    w.Number(v.u.intVal);
  } else if (IsUnsignedType(v.dataType)) {
    w.Number(v.u.ulongVal);
  } else if (v.dataType == ZQDATA_TYPE_REAL) {
    char text[40];
    snprintf(text, sizeof text, "%.10lg", v.u.realVal);
    w.Raw(text);
    w.Raw("\\");
  } else if (v.dataType != ZQDATA_TYPE_NULL) {
    return kQualBadDataType;  // structured values have no use here
  }
  return 0;
}

// One step of the walk: a qualifier or an operand still to write.
struct EncodeStep {
  const ZQQualifierStruct *qualifier;
  const ZQFieldValueOrArithStruct *operand;
};

int EncodeOperand(Writer &w, const ZQFieldValueOrArithStruct &o, std::vector<EncodeStep> &stack) {
  w.Number(o.tag);
  if (IsFieldTag(o.tag)) {
    w.Number(o.u.fieldId);
    return 0;
  }
  if (IsCurrencyTag(o.tag)) {
    const ZQCurrencyPartStruct *c = o.u.currencyField;
    if (!c) return kQualBadTag;
    w.Number(c->fieldId);
    w.Number(c->partTag);
    if (c->partTag == kCurrencyCodePart) {
      w.text().append(c->currencyCode, strnlen(c->currencyCode, ZQ_MAX_CURRENCY_CODE_SIZE));
      w.text() += kSeparator;
    }
    return 0;
  }
  switch (o.tag) {
    case ZQVALUE: return EncodeValue(w, o.u.value);
    case ZQARITH: {
      const ZQArithOpStruct *a = o.u.arithOp;
      if (!a || a->operation < ZQARITH_OP_ADD || a->operation > ZQARITH_OP_NEGATE) return kQualBadArithOp;
      w.Number(a->operation);
      stack.push_back({nullptr, &a->operandRight});
      if (a->operation != ZQARITH_OP_NEGATE) stack.push_back({nullptr, &a->operandLeft});
      return 0;
    }
    case ZQSTAT_HISTORY:
      w.Number(o.u.statHistory.enumVal);
      w.Number(o.u.statHistory.userOrTime);
      return 0;
    case ZQVALUE_SET: {
      uint32_t count = o.u.valueSet.items ? o.u.valueSet.numItems : 0;
      w.Number(count);
      for (uint32_t i = 0; i < count; i++)
        if (int rc = EncodeValue(w, o.u.valueSet.items[i])) return rc;
      return 0;
    }
    case ZQLOCAL_VARIABLE: w.Number(o.u.variable); return 0;
    default: return kQualBadTag;
  }
}

int EncodeQualifier(Writer &w, const ZQQualifierStruct &q, std::vector<EncodeStep> &stack) {
  w.Number(q.operation);
  switch (q.operation) {
    case ZQCOND_AND: case ZQCOND_OR:
      stack.push_back({q.u.andor.operandRight, nullptr});
      stack.push_back({q.u.andor.operandLeft, nullptr});
      return 0;
    case ZQCOND_NOT: stack.push_back({q.u.notQual, nullptr}); return 0;
    case ZQCOND_REL_OP: {
      const ZQRelOpStruct *r = q.u.relOp;
      if (!r || r->operation < ZQREL_OP_EQUAL || r->operation > ZQREL_OP_IN) return kQualBadRelOp;
      w.Number(r->operation);
      stack.push_back({nullptr, &r->operandRight});
      stack.push_back({nullptr, &r->operandLeft});
      return 0;
    }
    default: return 0;  // the kind's number alone
  }
}

// ---- reading ----

class Reader {
 public:
  Reader(const char *text, char *detail) : p_(text), detail_(detail) {}

  // A decimal integer up to the next separator, which is skipped.
  bool Number(long long *n) {
    const char *end = strchr(p_, kSeparator);
    if (!end) return false;
    const char *q = p_;
    bool negative = *q == '-';
    if (*q == '-' || *q == '+') q++;
    unsigned long long value = 0;
    for (; q < end && *q >= '0' && *q <= '9'; q++)
      if (value < (1ULL << 40)) value = value * 10 + unsigned(*q - '0');
    *n = negative ? -static_cast<long long>(value) : static_cast<long long>(value);
    p_ = end + 1;
    return true;
  }
  bool Unsigned(uint32_t *n) {
    long long v;
    if (!Number(&v)) return false;
    *n = static_cast<uint32_t>(v);
    return true;
  }
  // A text element: its length in local characters, the bytes, the
  // separator. The count is bounded by what is left before anything is
  // taken, so an absurd length costs nothing.
  bool Text(const char **bytes, size_t *n) {
    long long count;
    if (!Number(&count) || count < 0) return false;
    size_t at = 0;
    for (long long i = 0; i < count; i++) {
      if (!p_[at]) return false;
      at += CharStep(p_ + at, strnlen(p_ + at, 8));
    }
    if (p_[at] != kSeparator) return false;
    *bytes = p_;
    *n = at;
    p_ += at + 1;
    return true;
  }
  bool Real(double *n) {
    const char *end = strchr(p_, kSeparator);
    if (!end) return false;
    *n = strtod(p_, nullptr);
    p_ = end + 1;
    return true;
  }
  bool UpTo(const char **bytes, size_t *n, size_t atMost) {
    const char *end = strchr(p_, kSeparator);
    if (!end || size_t(end - p_) > atMost) return false;
    *bytes = p_;
    *n = size_t(end - p_);
    p_ = end + 1;
    return true;
  }
  int Fail(int number, const char *format) {
    if (detail_) snprintf(detail_, kQualDetailSize, format, kShownRest, p_);
    return number;
  }
  const char *position() const { return p_; }

 private:
  const char *p_;
  char *detail_;
};

constexpr const char *kCondFormat = "(missing cond op -- %.*s)";
constexpr const char *kRelFormat = "(missing rel op -- %.*s)";
constexpr const char *kArithFormat = "(missing arith op -- %.*s)";
constexpr const char *kOperandFormat = "(field/value/arith format -- %.*s)";
constexpr const char *kValueFormat = "(value format -- %.*s)";

char *CopyText(const char *bytes, size_t n) {
  char *copy = static_cast<char *>(ZQMalloc(n + 1));
  if (copy) {
    memcpy(copy, bytes, n);
    copy[n] = '\0';
  }
  return copy;
}

template <typename T>
T *NewZeroed() {
  return static_cast<T *>(ZQCalloc(1, sizeof(T)));
}

int DecodeValue(Reader &in, ZQValueStruct *v) {
  uint32_t type;
  if (!in.Unsigned(&type)) return in.Fail(kQualFormat, kValueFormat);
  if (type > ZQDATA_TYPE_DISPLAY) return kQualBadDataType;
  memset(v, 0, sizeof *v);
  v->dataType = type;
  bool ok;
  if (type == ZQDATA_TYPE_NULL) {
    ok = true;
  } else if (IsSignedType(type)) {
    long long n = 0;
    ok = in.Number(&n);
    v->u.intVal = static_cast<int32_t>(n);
  } else if (IsUnsignedType(type)) {
    ok = in.Unsigned(&v->u.ulongVal);
  } else if (type == ZQDATA_TYPE_REAL) {
    ok = in.Real(&v->u.realVal);
  } else if (IsTextType(type)) {
    const char *bytes;
    size_t n;
    ok = in.Text(&bytes, &n);
    if (ok && !(v->u.charVal = CopyText(bytes, n))) {
      v->dataType = ZQDATA_TYPE_NULL;
      return kQualNoMemory;
    }
  } else {
    ok = false;
  }
  if (ok) return 0;
  v->dataType = ZQDATA_TYPE_NULL;
  return in.Fail(kQualFormat, kValueFormat);
}

int DecodeValueSet(Reader &in, ZQValueList *set) {
  long long count;
  // A value takes two bytes at least ("0\").
  if (!in.Number(&count) || count < 1 || size_t(count) > strnlen(in.position(), size_t(count) * 2) / 2)
    return in.Fail(kQualFormat, kOperandFormat);
  set->items = static_cast<ZQValueStruct *>(ZQCalloc(size_t(count), sizeof(ZQValueStruct)));
  if (!set->items) return kQualNoMemory;
  for (long long i = 0; i < count; i++) {
    set->numItems = uint32_t(i + 1);
    if (int rc = DecodeValue(in, &set->items[i])) return rc;
  }
  return 0;
}

struct DecodeStep {
  ZQQualifierStruct *qualifier;
  ZQFieldValueOrArithStruct *operand;
  int depth;
};

int DecodeOperand(Reader &in, ZQFieldValueOrArithStruct *o, int depth, std::vector<DecodeStep> &stack) {
  uint32_t tag;
  if (!in.Unsigned(&tag)) return in.Fail(kQualFormat, kOperandFormat);
  if (IsFieldTag(tag)) {
    o->tag = tag;
    return in.Unsigned(&o->u.fieldId) ? 0 : in.Fail(kQualFormat, kOperandFormat);
  }
  if (IsCurrencyTag(tag)) {
    auto *c = NewZeroed<ZQCurrencyPartStruct>();
    if (!c) return kQualNoMemory;
    o->tag = tag;
    o->u.currencyField = c;
    if (!in.Unsigned(&c->fieldId) || !in.Unsigned(&c->partTag)) return in.Fail(kQualFormat, kOperandFormat);
    if (c->partTag != kCurrencyCodePart) return 0;
    const char *code;
    size_t n;
    if (!in.UpTo(&code, &n, ZQ_MAX_CURRENCY_CODE_SIZE)) return in.Fail(kQualFormat, kOperandFormat);
    memcpy(c->currencyCode, code, n);
    return 0;
  }
  switch (tag) {
    case ZQVALUE: o->tag = tag; return DecodeValue(in, &o->u.value);
    case ZQARITH: {
      uint32_t operation;
      if (!in.Unsigned(&operation)) return in.Fail(kQualFormat, kArithFormat);
      if (operation < ZQARITH_OP_ADD || operation > ZQARITH_OP_NEGATE) return kQualBadArithOp;
      auto *a = NewZeroed<ZQArithOpStruct>();
      if (!a) return kQualNoMemory;
      o->tag = tag;
      o->u.arithOp = a;
      a->operation = operation;
      stack.push_back({nullptr, &a->operandRight, depth + 1});
      if (operation != ZQARITH_OP_NEGATE) stack.push_back({nullptr, &a->operandLeft, depth + 1});
      return 0;
    }
    case ZQSTAT_HISTORY:
      o->tag = tag;
      if (!in.Unsigned(&o->u.statHistory.enumVal) || !in.Unsigned(&o->u.statHistory.userOrTime))
        return in.Fail(kQualFormat, kOperandFormat);
      return o->u.statHistory.userOrTime == ZQSTAT_HISTORY_USER || o->u.statHistory.userOrTime == ZQSTAT_HISTORY_TIME
                 ? 0 : kQualBadStatHistory;
    case ZQVALUE_SET: o->tag = tag; return DecodeValueSet(in, &o->u.valueSet);
    case ZQLOCAL_VARIABLE:
      o->tag = tag;
      return in.Unsigned(&o->u.variable) ? 0 : in.Fail(kQualFormat, kOperandFormat);
    default: return kQualBadTag;
  }
}

int DecodeQualifier(Reader &in, ZQQualifierStruct *q, int depth, std::vector<DecodeStep> &stack) {
  uint32_t kind;
  if (!in.Unsigned(&kind)) return in.Fail(kQualFormat, kCondFormat);
  if (kind > ZQCOND_REL_OP) return kQualBadKind;
  switch (kind) {
    case ZQCOND_AND: case ZQCOND_OR: {
      auto *left = NewZeroed<ZQQualifierStruct>();
      auto *right = left ? NewZeroed<ZQQualifierStruct>() : nullptr;
      if (!right) {
        ZQFree(left);
        return kQualNoMemory;
      }
      q->operation = kind;
      q->u.andor.operandLeft = left;
      q->u.andor.operandRight = right;
      stack.push_back({right, nullptr, depth + 1});
      stack.push_back({left, nullptr, depth + 1});
      return 0;
    }
    case ZQCOND_NOT: {
      auto *inner = NewZeroed<ZQQualifierStruct>();
      if (!inner) return kQualNoMemory;
      q->operation = kind;
      q->u.notQual = inner;
      stack.push_back({inner, nullptr, depth + 1});
      return 0;
    }
    case ZQCOND_REL_OP: {
      uint32_t operation;
      if (!in.Unsigned(&operation)) return in.Fail(kQualFormat, kRelFormat);
      if (operation < ZQREL_OP_EQUAL || operation > ZQREL_OP_IN) return kQualBadRelOp;
      auto *r = NewZeroed<ZQRelOpStruct>();
      if (!r) return kQualNoMemory;
      q->operation = kind;
      q->u.relOp = r;
      r->operation = operation;
      stack.push_back({nullptr, &r->operandRight, depth + 1});
      stack.push_back({nullptr, &r->operandLeft, depth + 1});
      return 0;
    }
    default: return 0;
  }
}

// The operands of a relational or arithmetic operation: arithmetic ones go
// on the stack, the others are released here (they hold no chains).
void ReleaseOperand(ZQFieldValueOrArithStruct *o, std::vector<ZQArithOpStruct *> &ariths) {
  if (o->tag == ZQARITH) {
    if (o->u.arithOp) ariths.push_back(o->u.arithOp);
  } else {
    FreeZQFieldValueOrArithStruct(o, 0);
  }
  memset(o, 0, sizeof *o);
}

}  // namespace

int EncodeZQQualifierStruct(const ZQQualifierStruct *qualifier, char **text) {
  *text = nullptr;
  if (!qualifier || qualifier->operation == ZQCOND_NONE) return 0;
  int rc = 0;
  std::string written;
  try {
    Writer w;
    std::vector<EncodeStep> stack{{qualifier, nullptr}};
    while (!stack.empty() && rc == 0) {
      EncodeStep step = stack.back();
      stack.pop_back();
      if (step.qualifier) rc = EncodeQualifier(w, *step.qualifier, stack);
      else if (step.operand) rc = EncodeOperand(w, *step.operand, stack);
      else rc = kQualBadKind;
    }
    written.swap(w.text());
  } catch (const std::bad_alloc &) {
    return kQualNoMemory;
  }
  size_t size = (written.size() / kBufferStep + 1) * kBufferStep;
  char *buffer = static_cast<char *>(ZQMalloc(size));
  if (!buffer) return kQualNoMemory;
  memcpy(buffer, written.c_str(), written.size() + 1);
  *text = buffer;
  return rc;
}

int DecodeZQQualifierStruct(const char **cursor, ZQQualifierStruct *qualifier, char *detail) {
  memset(qualifier, 0, sizeof *qualifier);
  if (!cursor || !*cursor) {
    if (detail) snprintf(detail, kQualDetailSize, "(missing cond op)");
    return kQualFormat;
  }
  Reader in(*cursor, detail);
  int rc = 0;
  try {
    std::vector<DecodeStep> stack{{qualifier, nullptr, 1}};
    while (!stack.empty() && rc == 0) {
      DecodeStep step = stack.back();
      stack.pop_back();
      if (step.depth > kMaxQualDepth) rc = in.Fail(kQualFormat, step.qualifier ? kCondFormat : kOperandFormat);
      else if (step.qualifier) rc = DecodeQualifier(in, step.qualifier, step.depth, stack);
      else rc = DecodeOperand(in, step.operand, step.depth, stack);
    }
  } catch (const std::bad_alloc &) {
    rc = kQualNoMemory;
  }
  if (rc) {
    FreeQualifierTree(qualifier, false);
    return rc;
  }
  *cursor = in.position();
  return 0;
}

void FreeQualifierTree(ZQQualifierStruct *qualifier, bool freeStruct) {
  if (!qualifier) return;
  // Each node is emptied before its record goes; children wait on a stack
  // of their own, which grows by one record at a time.
  std::vector<ZQQualifierStruct *> qualifiers{qualifier};
  std::vector<ZQArithOpStruct *> ariths;
  while (!qualifiers.empty() || !ariths.empty()) {
    if (!ariths.empty()) {
      ZQArithOpStruct *a = ariths.back();
      ariths.pop_back();
      if (a->operation != ZQARITH_OP_NEGATE) ReleaseOperand(&a->operandLeft, ariths);
      ReleaseOperand(&a->operandRight, ariths);
      ZQFree(a);
      continue;
    }
    ZQQualifierStruct *q = qualifiers.back();
    qualifiers.pop_back();
    switch (q->operation) {
      case ZQCOND_AND: case ZQCOND_OR:
        if (q->u.andor.operandLeft) qualifiers.push_back(q->u.andor.operandLeft);
        if (q->u.andor.operandRight) qualifiers.push_back(q->u.andor.operandRight);
        break;
      case ZQCOND_NOT:
        if (q->u.notQual) qualifiers.push_back(q->u.notQual);
        break;
      case ZQCOND_REL_OP:
        if (ZQRelOpStruct *r = q->u.relOp) {
          ReleaseOperand(&r->operandLeft, ariths);
          ReleaseOperand(&r->operandRight, ariths);
          ZQFree(r);
        }
        break;
      default: break;
    }
    memset(q, 0, sizeof *q);
    if (q != qualifier || freeStruct) ZQFree(q);
  }
}
