// The entry lists of query replies as the calls take them: the entry-list
// text of protocols 10 and 11, plain or in the compressed container, and
// the compressed XDR entry blocks of block queries. The first byte picks
// the form; what parses is released with the caller's Free.
#include <cstdlib>

#include "utlcomp.h"
#include "wireharness.h"
#include "zqblockcode.h"
#include "zqentrytext.h"
#include "zqfree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  const uint8_t form = data[0] % 3;
  const char *text = reinterpret_cast<const char *>(data + 1);
  size_t length = size - 1;
  ZQEntryListFieldValueList list{};
  uint32_t matches = 0;
  switch (form) {
    case 0:
      ParseEntryListText(text, length, 0, 0, &list, &matches);
      break;
    case 1: {
      char *plain = nullptr;
      unsigned int plainLength = 0;
      if (UtlUncompressBuffer(text, static_cast<int>(length), &plain, &plainLength) == 0 && plain)
        ParseEntryListText(plain, plainLength, 0, 0, &list, &matches);
      free(plain);
      break;
    }
    case 2:
      DecodeEntryBlock(data + 1, static_cast<uint32_t>(length), &list);
      break;
  }
  FreeZQEntryListFieldValueList(&list, 0);
  return 0;
}
