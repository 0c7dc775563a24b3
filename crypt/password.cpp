// Password-derived forms: the 24-character key text of a password, texts
// encrypted under it (with an MD5 integrity digest in front), and the salted
// digest that servers of protocol 10 and later store in place of a password.
#include <stdlib.h>
#include <string.h>

#include "cryptprim.h"
#include "cryptsecrets.h"
#include "zqcrypt.h"

using namespace zqcrypt;

namespace {

constexpr size_t kSaltSize = 5;
constexpr size_t kDigestBytes = kSaltSize + 16;

// A key context over a password's key text.
class PasswordKey {
 public:
  int Make(const char *password) {
    if (!password || strlen(password) > ZQCRYPT_MAX_SECRET) return ZQCRYPT_BAD_ARGUMENT;
    memcpy(keyText_, password, strlen(password) + 1);
    if (int rc = MakePasswordKey(keyText_)) return rc;
    BlobKeyContext blob(ZQCryptBuffer{ZQCRYPT_PASSWORD_KEY_LENGTH, reinterpret_cast<unsigned char *>(keyText_)});
    context_ = blob;
    return ZQCRYPT_OK;
  }
  const ZQKeyContext *context() const { return &context_; }
  ~PasswordKey() {
    WipeSecret(keyText_, sizeof keyText_);
    WipeSecret(&context_, sizeof context_);
  }

 private:
  char keyText_[ZQCRYPT_MAX_SECRET + 1] = {};
  ZQKeyContext context_{};
};

// MD5 of the salt and the password cut to 30 bytes and filled to 30.
int SaltedDigest(const unsigned char *salt, const char *password, unsigned char out[16]) {
  unsigned char block[ZQCRYPT_MAX_SECRET];
  unsigned char fill = 0;
  GetCryptSecret(ZQSECRET_DIGEST_FILL, &fill, 1);
  size_t n = strnlen(password, ZQCRYPT_MAX_SECRET);
  memcpy(block, password, n);
  memset(block + n, fill, sizeof block - n);
  int rc = Md5({{salt, kSaltSize}, {block, sizeof block}}, out);
  WipeSecret(block, sizeof block);
  return rc;
}

}  // namespace

int MakePasswordKey(char *password) {
  if (!password) return ZQCRYPT_BAD_ARGUMENT;
  const size_t n = strlen(password);
  if (n > ZQCRYPT_MAX_SECRET) return ZQCRYPT_BAD_ARGUMENT;
  unsigned char text[ZQCRYPT_MAX_SECRET], digest[16];
  GetCryptSecret(ZQSECRET_KEY_PAD, text, sizeof text);
  memcpy(text, password, n);
  int rc = Md5({{text, sizeof text}}, digest);
  if (!rc) rc = Base64Encode(digest, sizeof digest, nullptr, password);
  WipeSecret(text, sizeof text);
  WipeSecret(digest, sizeof digest);
  return rc;
}

int MakePasswordDigest(char *password) {
  if (!password) return ZQCRYPT_BAD_ARGUMENT;
  unsigned char bytes[kDigestBytes];
  int rc = RandomBytes(bytes, kSaltSize);
  if (!rc) rc = SaltedDigest(bytes, password, bytes + kSaltSize);
  if (!rc) rc = Base64Encode(bytes, sizeof bytes, nullptr, password);
  WipeSecret(bytes, sizeof bytes);
  return rc;
}

int CheckPasswordDigest(const char *password, const char *digest) {
  if (!password || !digest) return ZQCRYPT_BAD_ARGUMENT;
  if (strlen(digest) != ZQCRYPT_DIGEST_LENGTH) return ZQCRYPT_BAD_AUTHENTICATION;
  unsigned char *bytes = nullptr;
  uint32_t count = 0;
  int rc = Base64Decode(digest, &bytes, &count);
  if (rc) return rc;
  unsigned char want[16];
  if (count != kDigestBytes) rc = ZQCRYPT_BAD_AUTHENTICATION;
  if (!rc) rc = SaltedDigest(bytes, password, want);
  if (!rc && !SameBytes(want, bytes + kSaltSize, sizeof want)) rc = ZQCRYPT_BAD_AUTHENTICATION;
  free(bytes);
  return rc;
}

int EncryptWithPassword(const char *text, const char *password, char **out) {
  if (!out) return ZQCRYPT_BAD_ARGUMENT;
  *out = nullptr;
  if (!text) return ZQCRYPT_OK;
  PasswordKey key;
  if (int rc = key.Make(password)) return rc;

  ZQCryptBuffer data{uint32_t(strlen(text)), reinterpret_cast<unsigned char *>(const_cast<char *>(text))};
  ZQCryptBuffer encrypted{};
  if (int rc = EncryptBuffer(key.context(), 1, &data, 0, &encrypted)) return rc;
  // The digest of the encrypted bytes goes in front of them.
  unsigned char *whole = static_cast<unsigned char *>(malloc(size_t(encrypted.length) + 16));
  int rc = whole ? Md5({{encrypted.data, encrypted.length}}, whole) : ZQCRYPT_NO_MEMORY;
  if (!rc) {
    memcpy(whole + 16, encrypted.data, encrypted.length);
    rc = Base64EncodeLines(whole, encrypted.length + 16, out);
  }
  free(whole);
  free(encrypted.data);
  if (rc) return rc;
  size_t n = strlen(*out);
  if (n && (*out)[n - 1] == '\n') (*out)[n - 1] = '\0';
  return ZQCRYPT_OK;
}

int DecryptWithPassword(const char *text, const char *password, char **out) {
  if (!out) return ZQCRYPT_BAD_ARGUMENT;
  *out = nullptr;
  if (!text) return ZQCRYPT_OK;
  PasswordKey key;
  if (int rc = key.Make(password)) return rc;

  ZQCryptBuffer whole{};
  int rc = Base64Decode(text, &whole.data, &whole.length);
  if (rc) return rc;
  unsigned char digest[16];
  if (whole.length <= 16) rc = ZQCRYPT_BAD_INTEGRITY;
  if (!rc) rc = Md5({{whole.data + 16, whole.length - 16}}, digest);
  if (!rc && !SameBytes(digest, whole.data, sizeof digest)) rc = ZQCRYPT_BAD_INTEGRITY;
  ZQCryptBuffer plain{};
  if (!rc) {
    ZQCryptBuffer encrypted{whole.length - 16, whole.data + 16};
    rc = DecryptBuffer(key.context(), 1, &encrypted, &plain);
  }
  free(whole.data);
  if (rc) return rc;
  // DecryptBuffer leaves a NUL after the data.
  *out = reinterpret_cast<char *>(plain.data);
  return ZQCRYPT_OK;
}
