// The decoders of definition values into API structures: a typed value, a
// field value list, a from-field list and character-menu chunks (lines of
// the text, into one tree under each export version's rules). The first byte picks the decoder,
// the second the current code set; the rest is the text, in a block of
// exactly its size. A decode that
// succeeds leaves its cursor inside the text and a structure the API's
// Free releases; one that fails leaves its output empty.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "mbutil.h"
#include "sfcharness.h"
#include "zfcdecode.h"
#include "zfcmenu.h"
#include "zqapi.h"

namespace {

using sfcfuzz::Check;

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

void MenuChunks(const char *text, uint32_t exportVersion) {
  // A query menu's qualification reads values, which report unknown types.
  sfcfuzz::GoOnAfterReports();
  ZQCharMenuStruct root{};
  CZQMenuChunkDecoder decoder(&root, exportVersion, exportVersion % 2);
  for (const char *line = text; *line;) {
    const char *end = strchr(line, '\n');
    const std::string chunk(line, end ? size_t(end - line) : strlen(line));
    if (decoder.Decode(chunk.c_str()) != 0) break;
    line = end ? end + 1 : line + chunk.size();
  }
  FreeZQCharMenuStruct(&root, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  uint8_t decoder = 0;
  char *text = sfcfuzz::TakeInput(data, size, decoder);
  if (!text) return 0;
  switch (decoder % 4) {
    case 0: Value(text); break;
    case 1: FieldValues(text); break;
    case 2: FromFields(text); break;
    default: MenuChunks(text, decoder >> 2);
  }
  free(text);
  return 0;
}
