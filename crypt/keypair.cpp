// RSA key pairs of type 4 (672-bit modulus, public exponent 3) and OAEP
// wrapping of short data under them: the server's half and the client's half
// of the session-key exchange.
//
// The private key travels as text: the private exponent and the modulus in
// hexadecimal, a line feed between them. Decryption keeps RSA blinding on.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include "cryptprim.h"
#include "zqcrypt.h"

using namespace zqcrypt;

namespace {

constexpr int kModulusBits = 672;
constexpr unsigned kPublicExponent = 3;
constexpr int kAttempts = 3;

struct BnOwner {
  BIGNUM *bn = nullptr;
  ~BnOwner() { BN_clear_free(bn); }
};

struct PkeyOwner {
  EVP_PKEY *key = nullptr;
  ~PkeyOwner() { EVP_PKEY_free(key); }
};

struct PkeyCtxOwner {
  EVP_PKEY_CTX *ctx = nullptr;
  ~PkeyCtxOwner() { EVP_PKEY_CTX_free(ctx); }
};

// One generated and checked key, or null.
EVP_PKEY *GenerateChecked() {
  OSSL_LIB_CTX *lib = LibraryContext();
  if (!lib) return nullptr;
  PkeyCtxOwner gen{EVP_PKEY_CTX_new_from_name(lib, "RSA", nullptr)};
  BnOwner e{BN_new()};
  EVP_PKEY *key = nullptr;
  if (!gen.ctx || !e.bn || !BN_set_word(e.bn, kPublicExponent) || EVP_PKEY_keygen_init(gen.ctx) <= 0 ||
      EVP_PKEY_CTX_set_rsa_keygen_bits(gen.ctx, kModulusBits) <= 0 ||
      EVP_PKEY_CTX_set1_rsa_keygen_pubexp(gen.ctx, e.bn) <= 0 || EVP_PKEY_generate(gen.ctx, &key) <= 0)
    return nullptr;
  PkeyCtxOwner check{EVP_PKEY_CTX_new_from_pkey(lib, key, nullptr)};
  if (!check.ctx || EVP_PKEY_check(check.ctx) != 1) {
    EVP_PKEY_free(key);
    return nullptr;
  }
  return key;
}

// A key from its numbers: the public half when d is null.
EVP_PKEY *KeyFromNumbers(const BIGNUM *n, const BIGNUM *d) {
  OSSL_LIB_CTX *lib = LibraryContext();
  if (!lib) return nullptr;
  OSSL_PARAM_BLD *bld = OSSL_PARAM_BLD_new();
  BnOwner e{BN_new()};
  OSSL_PARAM *params = nullptr;
  bool ok = bld && e.bn && BN_set_word(e.bn, kPublicExponent) &&
            OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_N, n) &&
            OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_E, e.bn) &&
            (!d || OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_D, d)) &&
            (params = OSSL_PARAM_BLD_to_param(bld)) != nullptr;
  EVP_PKEY *key = nullptr;
  if (ok) {
    PkeyCtxOwner from{EVP_PKEY_CTX_new_from_name(lib, "RSA", nullptr)};
    if (!from.ctx || EVP_PKEY_fromdata_init(from.ctx) <= 0 ||
        EVP_PKEY_fromdata(from.ctx, &key, d ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params) <= 0)
      key = nullptr;
  }
  OSSL_PARAM_free(params);
  OSSL_PARAM_BLD_free(bld);
  return key;
}

// OAEP encryption or decryption into a new buffer of the key's size.
int Crypt(EVP_PKEY *key, bool encrypt, const unsigned char *data, uint32_t length, unsigned char **out,
          uint32_t *outLength) {
  PkeyCtxOwner ctx{EVP_PKEY_CTX_new_from_pkey(LibraryContext(), key, nullptr)};
  if (!ctx.ctx) return ZQCRYPT_PRIMITIVE_FAILED;
  int init = encrypt ? EVP_PKEY_encrypt_init(ctx.ctx) : EVP_PKEY_decrypt_init(ctx.ctx);
  if (init <= 0 || EVP_PKEY_CTX_set_rsa_padding(ctx.ctx, RSA_PKCS1_OAEP_PADDING) <= 0)
    return ZQCRYPT_PRIMITIVE_FAILED;
  size_t size = size_t(EVP_PKEY_get_size(key));
  SecretBytes result(size);
  if (!result.ok()) return ZQCRYPT_NO_MEMORY;
  int rc = encrypt ? EVP_PKEY_encrypt(ctx.ctx, result.data(), &size, data, length)
                   : EVP_PKEY_decrypt(ctx.ctx, result.data(), &size, data, length);
  if (rc <= 0) return ZQCRYPT_PRIMITIVE_FAILED;
  result.Shrink(size);
  *outLength = uint32_t(size);
  *out = result.Release();
  return ZQCRYPT_OK;
}

}  // namespace

int GenerateRsaKeyPair(uint32_t type, ZQPublicKey *publicKey, ZQPrivateKey *privateKey) {
  if (!publicKey || !privateKey) return ZQCRYPT_BAD_ARGUMENT;
  *publicKey = ZQPublicKey{};
  *privateKey = ZQPrivateKey{};
  if (type != ZQCRYPT_KEY_PAIR_RSA672) return ZQCRYPT_BAD_KEY_PAIR_TYPE;

  PkeyOwner key;
  for (int i = 0; i < kAttempts && !key.key; ++i) key.key = GenerateChecked();
  if (!key.key) return ZQCRYPT_PRIMITIVE_FAILED;

  BnOwner n, d;
  if (!EVP_PKEY_get_bn_param(key.key, OSSL_PKEY_PARAM_RSA_N, &n.bn) ||
      !EVP_PKEY_get_bn_param(key.key, OSSL_PKEY_PARAM_RSA_D, &d.bn))
    return ZQCRYPT_PRIMITIVE_FAILED;
  char *nHex = BN_bn2hex(n.bn), *dHex = BN_bn2hex(d.bn);
  const size_t modulusSize = size_t(BN_num_bytes(n.bn));
  unsigned char *modulus = static_cast<unsigned char *>(malloc(modulusSize));
  const size_t textSize = nHex && dHex ? strlen(dHex) + 1 + strlen(nHex) + 1 : 0;
  char *text = textSize ? static_cast<char *>(malloc(textSize)) : nullptr;
  int rc = ZQCRYPT_OK;
  if (!nHex || !dHex || !modulus || !text) {
    rc = ZQCRYPT_NO_MEMORY;
  } else {
    BN_bn2bin(n.bn, modulus);
    snprintf(text, textSize, "%s%c%s", dHex, '\n', nHex);
    publicKey->type = privateKey->type = type;
    publicKey->modulus = modulus, publicKey->length = uint32_t(modulusSize);
    privateKey->text = text, privateKey->length = uint32_t(textSize);
    modulus = nullptr, text = nullptr;
  }
  free(modulus);
  if (text) OPENSSL_cleanse(text, textSize);
  free(text);
  OPENSSL_free(nHex);
  OPENSSL_clear_free(dHex, dHex ? strlen(dHex) : 0);
  return rc;
}

int RsaEncryptWithPublicKey(const ZQPublicKey *publicKey, const unsigned char *data, uint32_t length,
                            unsigned char **out, uint32_t *outLength) {
  if (!out || !outLength) return ZQCRYPT_BAD_ARGUMENT;
  *out = nullptr, *outLength = 0;
  if (!publicKey || !publicKey->modulus || !publicKey->length || (!data && length)) return ZQCRYPT_BAD_ARGUMENT;
  if (publicKey->type != ZQCRYPT_KEY_PAIR_RSA672) return ZQCRYPT_BAD_KEY_PAIR_TYPE;
  if (publicKey->length > kModulusBits / 8) return ZQCRYPT_PRIMITIVE_FAILED;
  BnOwner n{BN_bin2bn(publicKey->modulus, int(publicKey->length), nullptr)};
  if (!n.bn) return ZQCRYPT_NO_MEMORY;
  PkeyOwner key{KeyFromNumbers(n.bn, nullptr)};
  if (!key.key) return ZQCRYPT_PRIMITIVE_FAILED;
  return Crypt(key.key, true, data, length, out, outLength);
}

int RsaDecryptWithPrivateKey(const ZQPrivateKey *privateKey, const unsigned char *data, uint32_t length,
                             unsigned char **out, uint32_t *outLength) {
  if (!out || !outLength) return ZQCRYPT_BAD_ARGUMENT;
  *out = nullptr, *outLength = 0;
  if (!privateKey || !privateKey->text || (!data && length)) return ZQCRYPT_BAD_ARGUMENT;
  if (privateKey->type != ZQCRYPT_KEY_PAIR_RSA672) return ZQCRYPT_BAD_KEY_PAIR_TYPE;
  // "<d hex>\n<n hex>"
  const char *text = privateKey->text;
  const char *lf = static_cast<const char *>(memchr(text, '\n', strnlen(text, privateKey->length)));
  if (!lf) return ZQCRYPT_PRIMITIVE_FAILED;
  const size_t dLength = size_t(lf - text);
  char *dHex = static_cast<char *>(malloc(dLength + 1));
  if (!dHex) return ZQCRYPT_NO_MEMORY;
  memcpy(dHex, text, dLength);
  dHex[dLength] = '\0';
  BnOwner d, n;
  const bool parsed = BN_hex2bn(&d.bn, dHex) == int(dLength) && dLength &&
                      BN_hex2bn(&n.bn, lf + 1) > 0;
  OPENSSL_clear_free(dHex, dLength + 1);
  if (!parsed) return ZQCRYPT_PRIMITIVE_FAILED;
  PkeyOwner key{KeyFromNumbers(n.bn, d.bn)};
  if (!key.key) return ZQCRYPT_PRIMITIVE_FAILED;
  return Crypt(key.key, false, data, length, out, outLength);
}

void ReleasePublicKey(ZQPublicKey *key) {
  if (!key) return;
  free(key->modulus);
  *key = ZQPublicKey{};
}

void ReleasePrivateKey(ZQPrivateKey *key) {
  if (!key) return;
  if (key->text) OPENSSL_cleanse(key->text, key->length);
  free(key->text);
  *key = ZQPrivateKey{};
}
