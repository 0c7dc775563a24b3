// Short secrets (at most 30 characters) as 120 Base64 characters: the layered
// buffer encryption of a 40-byte plain block (random prefix, text, length)
// under a key blob and the fixed authentication key.
//
// The decryption accepts only the exact Base64 text the encryption made (line
// ends aside), so a changed character is always an authentication failure,
// even one in the bits that the last Base64 character leaves unused.
#include <stdlib.h>
#include <string.h>

#include "cryptprim.h"
#include "zqcrypt.h"

using namespace zqcrypt;

namespace {

constexpr uint32_t kPlainBlock = 40;  // prefix + text + length, for every text
constexpr size_t kEncodedMax = 4 * ((256 + 2) / 3) + 1;

bool ValidBlob(const ZQCryptBuffer *blob) { return blob && blob->data && blob->length >= 16; }

}  // namespace

int EncryptText(const char *text, const ZQCryptBuffer *keyBlob, char *out) {
  if (!text || !out || !ValidBlob(keyBlob)) return ZQCRYPT_BAD_ARGUMENT;
  const size_t n = strlen(text);
  if (n > ZQCRYPT_MAX_SECRET) return ZQCRYPT_BAD_ARGUMENT;

  BlobKeyContext context(*keyBlob);
  unsigned char copy[ZQCRYPT_MAX_SECRET];
  memcpy(copy, text, n);  // out may be the text's own buffer
  ZQCryptBuffer data{uint32_t(n), copy}, encrypted{};
  int rc = EncryptBuffer(&context, 1, &data, kPlainBlock - 4 - uint32_t(n), &encrypted);
  WipeSecret(copy, sizeof copy);
  if (rc) return rc;

  char encoded[kEncodedMax];
  if ((encrypted.length + 2) / 3 * 4 > ZQCRYPT_ENCRYPTED_LENGTH) {
    rc = ZQCRYPT_BAD_SIZE;
  } else {
    rc = Base64Encode(encrypted.data, encrypted.length, nullptr, encoded);
    if (!rc) memcpy(out, encoded, strlen(encoded) + 1);
  }
  free(encrypted.data);
  return rc;
}

int DecryptText(const ZQCryptBuffer *keyBlob, char *text) {
  if (!text || !ValidBlob(keyBlob)) return ZQCRYPT_BAD_ARGUMENT;
  if (!*text) return ZQCRYPT_OK;

  ZQCryptBuffer encrypted{};
  int rc = Base64Decode(text, &encrypted.data, &encrypted.length);
  if (rc) return rc;
  // Only the encoding EncryptText made: re-encode and compare.
  char *canonical = static_cast<char *>(malloc((encrypted.length + 2) / 3 * 4 + 1));
  if (!canonical) rc = ZQCRYPT_NO_MEMORY;
  if (!rc) rc = Base64Encode(encrypted.data, encrypted.length, nullptr, canonical);
  if (!rc) {
    // The cursor stops at the first mismatch: it must not pass the end of
    // a canonical text shorter than the given one.
    const char *c = canonical;
    for (const char *p = text; *p && !rc; ++p) {
      if (*p == '\r' || *p == '\n') continue;
      if (*p != *c) rc = ZQCRYPT_BAD_AUTHENTICATION;
      else ++c;
    }
    if (*c) rc = ZQCRYPT_BAD_AUTHENTICATION;
  }
  free(canonical);

  ZQCryptBuffer plain{};
  if (!rc) {
    BlobKeyContext context(*keyBlob);
    rc = DecryptBuffer(&context, 1, &encrypted, &plain);
  }
  free(encrypted.data);
  if (rc) return rc;
  if (plain.length > strlen(text)) {
    rc = ZQCRYPT_BAD_SIZE;
  } else {
    memcpy(text, plain.data, plain.length);
    text[plain.length] = '\0';
  }
  WipeSecret(plain.data, plain.length);
  free(plain.data);
  return rc;
}
