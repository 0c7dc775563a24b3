// The API's codecs of the texts in which the server keeps qualifications
// and assignments, with the values and currencies inside them. The first
// byte picks the structure, the second the code set the text's lengths
// count in and the session's own; the rest is the text, in a block of
// exactly its size. The cursor stays inside the text; what decodes must
// encode to a text that decodes and encodes to the same text again, every
// value keeping its data type (and a currency its amount, since one without
// is sent as the null value), and what was built goes with its Free, failed
// or not.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "mbutil.h"
#include "zqalloc.h"
#include "zqcodec.h"
#include "zqfree.h"

namespace {

const int kDecodeSets[] = {kNoDecodeCodeSet, kUtf8CodeSet, 4, 5};
const int kLocalSets[] = {0, 4, 5, 9};

void Check(bool ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "broken: %s\n", what);
    abort();
  }
}

// The kinds of the values in a tree, in order: each data type, and for a
// currency whether it has an amount.
struct Kinds {
  std::string seen;

  template <class Op>
  void Operands(const Op *o) {
    if (!o) return;
    if (o->operation != ZQARITH_OP_NEGATE) Add(o->operandLeft);
    Add(o->operandRight);
  }
  template <class T>
  void Each(const T *items, uint32_t count) {
    for (uint32_t i = 0; items && i < count; i++) Add(items[i]);
  }
  void Add(const ZQValueStruct &v) {
    seen += std::to_string(v.dataType);
    if (v.dataType == ZQDATA_TYPE_CURRENCY && v.u.currencyVal && v.u.currencyVal->value) seen += 'a';
    seen += ' ';
  }
  void Add(const ZQQualifierStruct &q) { Add(&q); }
  void Add(const ZQQualifierStruct *q) {
    if (!q) return;
    switch (q->operation) {
      case ZQCOND_AND: case ZQCOND_OR: Add(q->u.andor.operandLeft); Add(q->u.andor.operandRight); break;
      case ZQCOND_NOT: Add(q->u.notQual); break;
      case ZQCOND_REL_OP:
        if (q->u.relOp) Add(q->u.relOp->operandLeft), Add(q->u.relOp->operandRight);
        break;
      default: break;
    }
  }
  void Add(const ZQFieldValueOrArithStruct &o) {
    switch (o.tag) {
      case ZQVALUE: Add(o.u.value); break;
      case ZQARITH: Operands(o.u.arithOp); break;
      case ZQVALUE_SET: Each(o.u.valueSet.items, o.u.valueSet.numItems); break;
      case ZQQUERY:
        if (o.u.queryValue) Add(o.u.queryValue->qualifier);
        break;
      default: break;
    }
  }
  void Add(const ZQAssignStruct &a) {
    switch (a.assignType) {
      case ZQASSIGN_TYPE_VALUE: Add(a.u.value); break;
      case ZQASSIGN_TYPE_FIELD:
        if (a.u.field) Add(&a.u.field->qualifier);
        break;
      case ZQASSIGN_TYPE_ARITH: Operands(a.u.arithOp); break;
      case ZQASSIGN_TYPE_FUNCTION:
        if (a.u.function) Each(a.u.function->parameterList, a.u.function->numItems);
        break;
      case ZQASSIGN_TYPE_FILTER_API:
        if (a.u.filterApi) Each(a.u.filterApi->inputValues, a.u.filterApi->numItems);
        break;
      default: break;
    }
  }
};

template <class T>
std::string KindsOf(const T &tree) {
  Kinds k;
  k.Add(tree);
  return k.seen;
}

template <class T>
void RoundTrip(CodecContext context, const char *text, int (*decode)(CodecContext &, const char **, T *),
               int (*encode)(const T *, char **), void (*release)(T *, ZQBoolean)) {
  T first{};
  const char *cursor = text;
  const int rc = decode(context, &cursor, &first);
  Check(cursor >= text && cursor <= text + strlen(text), "cursor inside the text");
  char *once = nullptr;
  if (rc == 0 && encode(&first, &once) == 0 && once) {
    // The encoder counts lengths in the session's own bytes.
    CodecContext local{kNoDecodeCodeSet, context.localCodeSet, nullptr, 0};
    T second{};
    const char *again = once;
    Check(decode(local, &again, &second) == 0, "an encoded text decodes");
    Check(KindsOf(first) == KindsOf(second), "the values keep their kinds");
    char *twice = nullptr;
    Check(encode(&second, &twice) == 0 && twice && strcmp(once, twice) == 0,
          "decoded, encoded, decoded and encoded");
    ZQFree(twice);
    release(&second, 0);
  }
  ZQFree(once);
  release(&first, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  char detail[kCodecDetailSize] = "";
  CodecContext context;
  context.decodeCodeSet = kDecodeSets[data[1] % std::size(kDecodeSets)];
  context.localCodeSet = kLocalSets[data[1] / std::size(kDecodeSets) % std::size(kLocalSets)];
  context.detail = detail;
  InitMbutilExt(context.localCodeSet);
  char *text = static_cast<char *>(malloc(size - 1));
  memcpy(text, data + 2, size - 2);
  text[size - 2] = '\0';
  if (data[0] % 2 == 0)
    RoundTrip(context, text, DecodeZQQualifierStruct, EncodeZQQualifierStruct, FreeZQQualifierStruct);
  else
    RoundTrip(context, text, DecodeZQAssignStruct, EncodeZQAssignStruct, FreeZQAssignStruct);
  free(text);
  return 0;
}
