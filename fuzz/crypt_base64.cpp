// Base64 as stored secrets and protected fields arrive: decoding any text,
// and re-encoding what it gave decodes to the same bytes.
#include <cstdlib>
#include <cstring>
#include <string>

#include "zqcrypt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string text(reinterpret_cast<const char *>(data), size);
  unsigned char *bytes = nullptr;
  uint32_t count = 0;
  if (Base64Decode(text.c_str(), &bytes, &count) == ZQCRYPT_OK) {
    std::string encoded((count + 2) / 3 * 4 + 1, '\0');
    if (Base64Encode(bytes, count, nullptr, encoded.data()) != ZQCRYPT_OK) abort();
    unsigned char *again = nullptr;
    uint32_t againCount = 0;
    if (Base64Decode(encoded.c_str(), &again, &againCount) != ZQCRYPT_OK || againCount != count ||
        memcmp(again, bytes, count) != 0)
      abort();
    free(again);
    char *lines = nullptr;
    if (Base64EncodeLines(bytes, count, &lines) == ZQCRYPT_OK) free(lines);
  }
  free(bytes);
  return 0;
}
