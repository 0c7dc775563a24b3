// Encryption under a key context: DES-CBC of the data followed by DES-CBC of
// its HMAC-MD5 (each from the start with the same key and vector), and the
// buffer form on top of it that the short texts and the password encryption
// use: random prefix, data and 32-bit little-endian length, optionally first
// encrypted under a fresh random key that travels after it ("layered").
#include <stdlib.h>
#include <string.h>

#include "cryptprim.h"
#include "cryptsecrets.h"
#include "zqcrypt.h"

namespace zqcrypt {
namespace {

constexpr size_t kMacSize = 16;
constexpr size_t kSealedMacSize = 24;  // one padded DES-CBC of the code

int CheckContext(const ZQKeyContext *context) {
  if (!context || !context->key || context->keyLength < 16) return ZQCRYPT_BAD_ARGUMENT;
  if (context->algorithm != ZQCRYPT_ALGORITHM_DES_CBC) return ZQCRYPT_BAD_ALGORITHM;
  return ZQCRYPT_OK;
}

int Seal(const ZQKeyContext &context, const unsigned char *data, size_t size, SecretBytes &out) {
  unsigned char mac[kMacSize];
  int rc = HmacMd5(context.authKey, data, size, mac);
  if (rc) return rc;
  SecretBytes sealed(size + 8 + kSealedMacSize);
  if (!sealed.ok()) return ZQCRYPT_NO_MEMORY;
  const unsigned char *key = context.key, *iv = context.key + 8;
  size_t n = 0, m = 0;
  rc = DesCbc(true, key, iv, data, size, sealed.data(), &n);
  if (!rc) rc = DesCbc(true, key, iv, mac, kMacSize, sealed.data() + n, &m);
  if (rc) return rc;
  sealed.Shrink(n + m);
  out = std::move(sealed);
  return ZQCRYPT_OK;
}

int Open(const ZQKeyContext &context, const unsigned char *data, size_t size, SecretBytes &out) {
  if (!data || size < kSealedMacSize + 8) return ZQCRYPT_BAD_AUTHENTICATION;
  const unsigned char *key = context.key, *iv = context.key + 8;
  unsigned char mac[kSealedMacSize], want[kMacSize];
  size_t macSize = 0, n = 0;
  int rc = DesCbc(false, key, iv, data + size - kSealedMacSize, kSealedMacSize, mac, &macSize);
  if (rc) return rc;
  if (macSize != kMacSize) return ZQCRYPT_BAD_AUTHENTICATION;
  SecretBytes opened(size);
  if (!opened.ok()) return ZQCRYPT_NO_MEMORY;
  rc = DesCbc(false, key, iv, data, size - kSealedMacSize, opened.data(), &n);
  if (!rc) rc = HmacMd5(context.authKey, opened.data(), n, want);
  if (rc) return rc;
  if (!SameBytes(mac, want, kMacSize)) return ZQCRYPT_BAD_AUTHENTICATION;
  opened.Shrink(n);
  out = std::move(opened);
  return ZQCRYPT_OK;
}

int ToCaller(SecretBytes &bytes, unsigned char **out, uint32_t *outLength) {
  *outLength = uint32_t(bytes.size());
  *out = bytes.Release();
  return ZQCRYPT_OK;
}

}  // namespace
}  // namespace zqcrypt

using namespace zqcrypt;

int EncryptBuffer(const ZQKeyContext *context, int layered, const ZQCryptBuffer *data,
                  uint32_t prefixLength, ZQCryptBuffer *out) {
  if (!out) return ZQCRYPT_BAD_ARGUMENT;
  *out = ZQCryptBuffer{};
  if (!data || (!data->data && data->length)) return ZQCRYPT_BAD_ARGUMENT;
  if (int rc = CheckContext(context)) return rc;
  if (uint64_t(data->length) + prefixLength > 0x10000000) return ZQCRYPT_BAD_SIZE;

  // Plain block: random prefix, data, length.
  const size_t plainSize = size_t(prefixLength) + data->length + 4;
  SecretBytes plain(plainSize);
  if (!plain.ok()) return ZQCRYPT_NO_MEMORY;
  unsigned char *p = plain.data();
  if (int rc = RandomBytes(p, prefixLength)) return rc;
  if (data->length) memcpy(p + prefixLength, data->data, data->length);
  for (int i = 0; i < 4; ++i) p[prefixLength + data->length + i] = (unsigned char)(data->length >> 8 * i);

  SecretBytes inner;
  if (layered) {
    SecretBytes layer(plainSize + 8 + 8);
    if (!layer.ok()) return ZQCRYPT_NO_MEMORY;
    unsigned char innerKey[8], iv[8];
    int rc = RandomBytes(innerKey, sizeof innerKey);
    GetCryptSecret(ZQSECRET_INNER_IV, iv, sizeof iv);
    size_t n = 0;
    if (!rc) rc = DesCbc(true, innerKey, iv, plain.data(), plainSize, layer.data(), &n);
    memcpy(layer.data() + n, innerKey, sizeof innerKey);
    WipeSecret(innerKey, sizeof innerKey);
    WipeSecret(iv, sizeof iv);
    if (rc) return rc;
    layer.Shrink(n + 8);
    inner = std::move(layer);
  } else {
    inner = std::move(plain);
  }

  SecretBytes sealed;
  if (int rc = Seal(*context, inner.data(), inner.size(), sealed)) return rc;
  return ToCaller(sealed, &out->data, &out->length);
}

int DecryptBuffer(const ZQKeyContext *context, int layered, const ZQCryptBuffer *data,
                  ZQCryptBuffer *out) {
  if (!out) return ZQCRYPT_BAD_ARGUMENT;
  *out = ZQCryptBuffer{};
  if (!data || (!data->data && data->length)) return ZQCRYPT_BAD_ARGUMENT;
  if (int rc = CheckContext(context)) return rc;

  SecretBytes plain;
  if (int rc = Open(*context, data->data, data->length, plain)) return rc;
  if (layered) {
    if (plain.size() < 16) return ZQCRYPT_BAD_SIZE;
    const size_t encrypted = plain.size() - 8;
    unsigned char iv[8];
    GetCryptSecret(ZQSECRET_INNER_IV, iv, sizeof iv);
    SecretBytes layer(encrypted);
    size_t n = 0;
    int rc = layer.ok() ? DesCbc(false, plain.data() + encrypted, iv, plain.data(), encrypted, layer.data(), &n)
                        : ZQCRYPT_NO_MEMORY;
    WipeSecret(iv, sizeof iv);
    if (rc) return rc;
    layer.Shrink(n);
    plain = std::move(layer);
  }

  // The data are the n bytes before the 4-byte length at the end.
  if (plain.size() < 4) return ZQCRYPT_BAD_SIZE;
  const unsigned char *end = plain.data() + plain.size() - 4;
  uint32_t n = uint32_t(end[0]) | uint32_t(end[1]) << 8 | uint32_t(end[2]) << 16 | uint32_t(end[3]) << 24;
  if (plain.size() - 4 < n) return ZQCRYPT_BAD_SIZE;
  SecretBytes result(size_t(n) + 1);  // a spare NUL for text callers
  if (!result.ok()) return ZQCRYPT_NO_MEMORY;
  memcpy(result.data(), end - n, n);
  result.Shrink(n);
  return ToCaller(result, &out->data, &out->length);
}

int EncryptWithKeyContext(const ZQKeyContext *context, const unsigned char *data, uint32_t length,
                          unsigned char **out, uint32_t *outLength) {
  if (!out || !outLength) return ZQCRYPT_BAD_ARGUMENT;
  *out = nullptr, *outLength = 0;
  if (!data && length) return ZQCRYPT_BAD_ARGUMENT;
  if (int rc = CheckContext(context)) return rc;
  SecretBytes sealed;
  if (int rc = Seal(*context, data, length, sealed)) return rc;
  return ToCaller(sealed, out, outLength);
}

int DecryptWithKeyContext(const ZQKeyContext *context, const unsigned char *data, uint32_t length,
                          unsigned char **out, uint32_t *outLength) {
  if (!out || !outLength) return ZQCRYPT_BAD_ARGUMENT;
  *out = nullptr, *outLength = 0;
  if (!data && length) return ZQCRYPT_BAD_ARGUMENT;
  if (int rc = CheckContext(context)) return rc;
  SecretBytes opened;
  if (int rc = Open(*context, data, length, opened)) return rc;
  return ToCaller(opened, out, outLength);
}
