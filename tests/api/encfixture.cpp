// A stand-in of the optional encryption library for the binding test: each
// entry forwards to the built-in routines and counts its calls, which the
// test reads through the extra export FixtureCallCount.
#include <stdint.h>

#include "zqcrypt.h"

namespace {
long g_calls = 0;
}

extern "C" {

int FixtureRandomBytes(ZQCryptoContext *, uint32_t count, unsigned char *out) {
  ++g_calls;
  return GetRandomBytes(count, out);
}
int FixtureInitContext(ZQCryptoContext *context) {
  ++g_calls;
  return BeginCryptoContext(context);
}
int FixtureReleaseContext(ZQCryptoContext *) {
  ++g_calls;
  return 0;
}
int FixtureGenerateKeyPair(uint32_t, uint32_t keyType, ZQPublicKey *publicKey, ZQPrivateKey *privateKey) {
  ++g_calls;
  return GenerateRsaKeyPair(keyType, publicKey, privateKey);
}
int FixturePublicKeyEncrypt(ZQCryptoContext *, const ZQPublicKey *key, const unsigned char *data,
                            uint32_t size, unsigned char **out, uint32_t *outSize) {
  ++g_calls;
  return RsaEncryptWithPublicKey(key, data, size, out, outSize);
}
int FixturePrivateKeyDecrypt(uint32_t, const ZQPrivateKey *key, const unsigned char *data, uint32_t size,
                             unsigned char **out, uint32_t *outSize) {
  ++g_calls;
  return RsaDecryptWithPrivateKey(key, data, size, out, outSize);
}
int FixtureDeriveSessionKeys(ZQCryptoContext *, uint32_t cipher, const unsigned char *block,
                             const unsigned char *serverRandom, const unsigned char *clientRandom,
                             ZQKeyContext *replyKey, ZQKeyContext *requestKey) {
  ++g_calls;
  return DeriveKeyContexts(cipher, block, serverRandom, clientRandom, replyKey, requestKey);
}
int FixtureEncryptBuffer(ZQCryptoContext *, const ZQKeyContext *key, const unsigned char *data,
                         uint32_t size, unsigned char **out, uint32_t *outSize) {
  ++g_calls;
  return EncryptWithKeyContext(key, data, size, out, outSize);
}
int FixtureDecryptBuffer(ZQCryptoContext *, const ZQKeyContext *key, const unsigned char *data,
                         uint32_t size, unsigned char **out, uint32_t *outSize) {
  ++g_calls;
  return DecryptWithKeyContext(key, data, size, out, outSize);
}
int FixtureGetVersion(uint32_t *major, uint32_t *minor) {
  ++g_calls;
  return GetCryptoCapabilities(major, minor);
}
int FixtureIsCipherSupported(uint32_t cipher) {
  ++g_calls;
  return IsAlgorithmSupported(cipher);
}
int FixtureIsKeyTypeSupported(uint32_t keyType) {
  ++g_calls;
  return IsKeyPairTypeSupported(keyType);
}
int FixtureIsSessionCipherSupported(uint32_t cipher) {
  ++g_calls;
  return IsAlgorithmSupported(cipher);
}
long FixtureCallCount() { return g_calls; }

}  // extern "C"
