// The decoders of definition values into API structures: a typed value, a
// field value list and a from-field list. The first byte picks the decoder,
// the rest is the text, in a block of exactly its size. A decode that
// succeeds leaves its cursor inside the text and a structure the API's
// Free releases; one that fails leaves its output empty.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zfcdecode.h"
#include "zqapi.h"

namespace {

void Check(bool ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "broken: %s\n", what);
    abort();
  }
}

void Value(const char *text) {
  const char *p = text;
  ZQValueStruct value;
  int rc = DecodeZQValueText(&p, &value);
  Check(p >= text && p <= text + strlen(text), "cursor inside the text");
  Check(rc == 0 || (p == text && value.dataType == 0), "a failed decode keeps nothing");
  if (rc == 0) FreeZQValueStruct(&value, false);
}

void FieldValues(const char *text) {
  ZQFieldValueList list;
  int rc = DecodeZQFieldValueListText(text, &list);
  Check(rc == 0 || (list.numItems == 0 && !list.items), "a failed list keeps nothing");
  FreeZQFieldValueList(&list, false);
}

void FromFields(const char *text) {
  ZQQualifierList list;
  int rc = DecodeZQFromFieldListText(text, &list);
  Check(rc == 0 || (list.numItems == 0 && !list.items), "a failed list keeps nothing");
  for (uint32_t i = 0; i < list.numItems; ++i) Check(list.items[i].operation == 5, "from-field nodes");
  ZQFree(list.items);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  const uint8_t decoder = data[0];
  data += 1, size -= 1;
  char *text = static_cast<char *>(malloc(size + 1));
  memcpy(text, data, size);
  text[size] = '\0';
  switch (decoder % 3) {
    case 0: Value(text); break;
    case 1: FieldValues(text); break;
    default: FromFields(text);
  }
  free(text);
  return 0;
}
