// The built-in stand-ins of the optional encryption library for the session
// key exchange: capabilities, random bytes and the derivation of the two key
// contexts (one per direction) from the exchanged secret and random values.
#include <stdlib.h>
#include <string.h>

#include "cryptprim.h"
#include "cryptsecrets.h"
#include "zqcrypt.h"

using namespace zqcrypt;

int BeginCryptoContext(ZQCryptoContext *context) {
  if (context) memset(context, 0, sizeof *context);
  return ZQCRYPT_OK;
}

int IsKeyPairTypeSupported(uint32_t type) { return type == ZQCRYPT_KEY_PAIR_RSA672; }

int IsAlgorithmSupported(uint32_t algorithm) { return algorithm == ZQCRYPT_ALGORITHM_DES_CBC; }

int GetCryptoCapabilities(uint32_t *keyPairType, uint32_t *algorithm) {
  if (keyPairType) *keyPairType = ZQCRYPT_KEY_PAIR_RSA672;
  if (algorithm) *algorithm = ZQCRYPT_ALGORITHM_DES_CBC;
  return ZQCRYPT_OK;
}

int GetRandomBytes(uint32_t count, unsigned char *buffer) {
  if (!buffer && count) return ZQCRYPT_BAD_ARGUMENT;
  return RandomBytes(buffer, count);
}

int DeriveKeyContexts(uint32_t algorithm, const unsigned char secret[40], const unsigned char firstRandom[20],
                      const unsigned char secondRandom[20], ZQKeyContext *first, ZQKeyContext *second) {
  if (!first || !second) return ZQCRYPT_BAD_ARGUMENT;
  *first = ZQKeyContext{};
  *second = ZQKeyContext{};
  if (!secret || !firstRandom || !secondRandom) return ZQCRYPT_BAD_ARGUMENT;
  if (!IsAlgorithmSupported(algorithm)) return ZQCRYPT_BAD_ALGORITHM;

  // Block m: MD5(secret, SHA-1(label, secret, first random, second random)),
  // the label being m + 1 copies of (label byte + m), zero-filled to 16.
  unsigned char label = 0;
  GetCryptSecret(ZQSECRET_LABEL_BYTE, &label, 1);
  unsigned char blocks[3][16], field[16], sha[20];
  int rc = ZQCRYPT_OK;
  for (int m = 0; m < 3 && !rc; ++m) {
    memset(field, 0, sizeof field);
    memset(field, label + m, size_t(m) + 1);
    rc = Sha1({{field, sizeof field}, {secret, 40}, {firstRandom, 20}, {secondRandom, 20}}, sha);
    if (!rc) rc = Md5({{secret, 40}, {sha, sizeof sha}}, blocks[m]);
  }
  WipeSecret(sha, sizeof sha);

  unsigned char *firstKey = rc ? nullptr : static_cast<unsigned char *>(malloc(16));
  unsigned char *secondKey = rc ? nullptr : static_cast<unsigned char *>(malloc(16));
  if (!rc && (!firstKey || !secondKey)) rc = ZQCRYPT_NO_MEMORY;
  if (!rc) {
    memcpy(firstKey, blocks[0], 8);
    memcpy(firstKey + 8, blocks[1], 8);
    memcpy(secondKey, blocks[0] + 8, 8);
    memcpy(secondKey + 8, blocks[1] + 8, 8);
    *first = ZQKeyContext{firstKey, 16, {}, algorithm};
    *second = ZQKeyContext{secondKey, 16, {}, algorithm};
    memcpy(first->authKey, blocks[2], 8);
    memcpy(second->authKey, blocks[2] + 8, 8);
  } else {
    free(firstKey);
    free(secondKey);
  }
  WipeSecret(blocks, sizeof blocks);
  return rc;
}

void ReleaseKeyContext(ZQKeyContext *context) {
  if (!context) return;
  if (context->key) WipeSecret(context->key, context->keyLength);
  free(context->key);
  WipeSecret(context, sizeof *context);
}
