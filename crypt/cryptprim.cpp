// OpenSSL behind the helpers: one library context for the process with the
// default and legacy providers and the algorithms fetched once. The context
// is never freed: libcrypto's own exit-time clean-up may run first.
#include "cryptprim.h"

#include <stdlib.h>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include "cryptsecrets.h"

namespace zqcrypt {
namespace {

struct Library {
  OSSL_LIB_CTX *context = nullptr;
  EVP_CIPHER *des = nullptr;
  EVP_MD *md5 = nullptr;
  EVP_MD *sha1 = nullptr;
  EVP_MAC *hmac = nullptr;

  Library() {
    OSSL_LIB_CTX *ctx = OSSL_LIB_CTX_new();
    if (!ctx) return;
    if (!OSSL_PROVIDER_load(ctx, "default") || !OSSL_PROVIDER_load(ctx, "legacy")) {
      OSSL_LIB_CTX_free(ctx);
      return;
    }
    des = EVP_CIPHER_fetch(ctx, "DES-CBC", nullptr);
    md5 = EVP_MD_fetch(ctx, "MD5", nullptr);
    sha1 = EVP_MD_fetch(ctx, "SHA1", nullptr);
    hmac = EVP_MAC_fetch(ctx, "HMAC", nullptr);
    context = ctx;
  }
};

const Library &Lib() {
  static const Library *library = new Library();
  return *library;
}

int Digest(const EVP_MD *md, std::initializer_list<Span> parts, unsigned char *out) {
  if (!md) return ZQCRYPT_PRIMITIVE_FAILED;
  EVP_MD_CTX *ctx = EVP_MD_CTX_new();
  bool ok = ctx && EVP_DigestInit_ex2(ctx, md, nullptr);
  for (const Span &p : parts) ok = ok && EVP_DigestUpdate(ctx, p.data, p.size);
  ok = ok && EVP_DigestFinal_ex(ctx, out, nullptr);
  EVP_MD_CTX_free(ctx);
  return ok ? ZQCRYPT_OK : ZQCRYPT_PRIMITIVE_FAILED;
}

}  // namespace

SecretBytes::SecretBytes(size_t size)
    : data_(static_cast<unsigned char *>(calloc(size ? size : 1, 1))),
      size_(data_ ? size : 0),
      capacity_(size_) {}

SecretBytes &SecretBytes::operator=(SecretBytes &&o) noexcept {
  if (this != &o) {
    Clear();
    data_ = o.data_, size_ = o.size_, capacity_ = o.capacity_;
    o.data_ = nullptr, o.size_ = o.capacity_ = 0;
  }
  return *this;
}

void SecretBytes::Clear() {
  if (data_) {
    // The whole allocation: Shrink may have hidden its tail.
    OPENSSL_cleanse(data_, capacity_);
    free(data_);
  }
  data_ = nullptr, size_ = capacity_ = 0;
}

OSSL_LIB_CTX *LibraryContext() { return Lib().context; }

int RandomBytes(unsigned char *out, size_t count) {
  if (count == 0) return ZQCRYPT_OK;
  OSSL_LIB_CTX *ctx = LibraryContext();
  return ctx && RAND_bytes_ex(ctx, out, count, 0) == 1 ? ZQCRYPT_OK : ZQCRYPT_PRIMITIVE_FAILED;
}

int DesCbc(bool encrypt, const unsigned char key[8], const unsigned char iv[8],
           const unsigned char *in, size_t size, unsigned char *out, size_t *outSize) {
  *outSize = 0;
  const EVP_CIPHER *des = Lib().des;
  if (!des || size > 0x7FFFFFF0) return ZQCRYPT_PRIMITIVE_FAILED;
  EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
  if (!ctx || !EVP_CipherInit_ex2(ctx, des, key, iv, encrypt ? 1 : 0, nullptr)) {
    EVP_CIPHER_CTX_free(ctx);
    return ZQCRYPT_PRIMITIVE_FAILED;
  }
  int n = 0, last = 0;
  bool ok = EVP_CipherUpdate(ctx, out, &n, in, int(size)) && EVP_CipherFinal_ex(ctx, out + n, &last);
  EVP_CIPHER_CTX_free(ctx);
  // Decryption fails here only on bytes that were not made under this key.
  if (!ok) return encrypt ? ZQCRYPT_PRIMITIVE_FAILED : ZQCRYPT_BAD_AUTHENTICATION;
  *outSize = size_t(n) + size_t(last);
  return ZQCRYPT_OK;
}

int Md5(std::initializer_list<Span> parts, unsigned char out[16]) { return Digest(Lib().md5, parts, out); }

int Sha1(std::initializer_list<Span> parts, unsigned char out[20]) { return Digest(Lib().sha1, parts, out); }

int HmacMd5(const unsigned char key[8], const unsigned char *data, size_t size, unsigned char out[16]) {
  EVP_MAC *hmac = Lib().hmac;
  if (!hmac) return ZQCRYPT_PRIMITIVE_FAILED;
  EVP_MAC_CTX *ctx = EVP_MAC_CTX_new(hmac);
  char digest[] = "MD5";
  OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                         OSSL_PARAM_construct_end()};
  size_t n = 0;
  bool ok = ctx && EVP_MAC_init(ctx, key, 8, params) && EVP_MAC_update(ctx, data, size) &&
            EVP_MAC_final(ctx, out, &n, 16) && n == 16;
  EVP_MAC_CTX_free(ctx);
  return ok ? ZQCRYPT_OK : ZQCRYPT_PRIMITIVE_FAILED;
}

BlobKeyContext::BlobKeyContext(const ZQCryptBuffer &blob) : ZQKeyContext{} {
  key = blob.data;
  keyLength = blob.length;
  GetCryptSecret(ZQSECRET_AUTH_KEY, authKey, sizeof authKey);
  algorithm = ZQCRYPT_ALGORITHM_DES_CBC;
}

BlobKeyContext::~BlobKeyContext() { OPENSSL_cleanse(authKey, sizeof authKey); }

bool SameBytes(const unsigned char *a, const unsigned char *b, size_t size) {
  return CRYPTO_memcmp(a, b, size) == 0;
}

}  // namespace zqcrypt

void WipeSecret(void *data, size_t size) {
  if (data) OPENSSL_cleanse(data, size);
}
