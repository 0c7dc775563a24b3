// The API's codecs of the texts in which the server keeps qualifications
// and assignments, with the values and currencies inside them. The first
// byte picks the structure, the second the code set the text's lengths
// count in and the session's own; the rest is the text, in a block of
// exactly its size. The cursor stays inside the text; what decodes must
// encode to a text that decodes and encodes to the same text again, and
// what was built goes with its Free, failed or not.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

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
