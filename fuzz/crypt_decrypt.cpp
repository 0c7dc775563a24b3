// Every decryption of outside text or bytes: the short-text form, the
// password form, the key-context form and the scramble, under fixed keys.
// The first byte picks the decryption.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "zqcrypt.h"

namespace {

unsigned char kBlobBytes[24] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
unsigned char kKey[16] = {8, 7, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7, 8};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  const uint8_t which = data[0] % 5;
  data++;
  size--;
  std::string text(reinterpret_cast<const char *>(data), size);
  switch (which) {
    case 0: {
      ZQCryptBuffer blob{sizeof kBlobBytes, kBlobBytes};
      std::vector<char> buf(text.begin(), text.end());
      buf.push_back('\0');
      DecryptText(&blob, buf.data());
      break;
    }
    case 1: {
      char *out = nullptr;
      if (DecryptWithPassword(text.c_str(), "fuzz password", &out) == ZQCRYPT_OK) free(out);
      break;
    }
    case 2: {
      ZQKeyContext context{kKey, sizeof kKey, {1, 2, 3, 4, 5, 6, 7, 8}, ZQCRYPT_ALGORITHM_DES_CBC};
      unsigned char *out = nullptr;
      uint32_t length = 0;
      if (DecryptWithKeyContext(&context, data, uint32_t(size), &out, &length) == ZQCRYPT_OK) free(out);
      break;
    }
    case 3: {
      ZQKeyContext context{kKey, sizeof kKey, {1, 2, 3, 4, 5, 6, 7, 8}, ZQCRYPT_ALGORITHM_DES_CBC};
      ZQCryptBuffer in{uint32_t(size), const_cast<unsigned char *>(data)}, out{};
      if (DecryptBuffer(&context, size % 2, &in, &out) == ZQCRYPT_OK) free(out.data);
      break;
    }
    case 4: {
      std::vector<char> buf(text.begin(), text.end());
      buf.resize(ZQCRYPT_SCRAMBLED_LENGTH + 1);
      buf.back() = '\0';
      UnscrambleSecret(0x1234, buf.data());
      break;
    }
  }
  return 0;
}
