// zqcrypttab.h: the process's encryption table. The optional library
// "zqencrypt63.dll", when present and complete, fills it by export ordinal
// (1-9 and 12-15, the numbers in the comments below); otherwise the built-in
// routines of the shared encryption helpers do. Session start, key exchange
// and the encrypted envelope call the forwarders below and never know which
// implementation answers.
//
// The library's entries take the arguments of their forwarders. Buffers an
// entry returns (out, and the key bytes of a derived key context) come from
// the C run time's malloc and are released by the caller with free.
#pragma once

#include <stdint.h>

#include "zqcrypt.h"

constexpr int kEncryptionLibraryIncomplete = 9011;

// Loads and binds the library once per process: 0 when it is bound or
// absent, 9011 when it lacks an entry (it is then unloaded again).
int BindEncryptionLibrary();
// Fills the table with the built-in routines unless the library is bound.
void UseBuiltInEncryption();
// True once the library is bound.
bool IsEncryptionLibraryBound();

int CryptRandomBytes(ZQCryptoContext *context, uint32_t count, unsigned char *out);  // 1
int CryptInitContext(ZQCryptoContext *context);                                      // 2
int CryptReleaseContext(ZQCryptoContext *context);                                   // 3
int CryptGenerateKeyPair(uint32_t word, uint32_t keyType, ZQPublicKey *publicKey,
                         ZQPrivateKey *privateKey);                                  // 4
int CryptPublicKeyEncrypt(ZQCryptoContext *context, const ZQPublicKey *key,
                          const unsigned char *data, uint32_t size, unsigned char **out,
                          uint32_t *outSize);                                         // 5
int CryptPrivateKeyDecrypt(uint32_t word, const ZQPrivateKey *key, const unsigned char *data,
                           uint32_t size, unsigned char **out, uint32_t *outSize);   // 6
int CryptDeriveSessionKeys(ZQCryptoContext *context, uint32_t cipher,
                           const unsigned char block[40], const unsigned char serverRandom[20],
                           const unsigned char clientRandom[20], ZQKeyContext *replyKey,
                           ZQKeyContext *requestKey);                                 // 7
int CryptEncryptBuffer(ZQCryptoContext *context, const ZQKeyContext *key,
                       const unsigned char *data, uint32_t size, unsigned char **out,
                       uint32_t *outSize);                                            // 8
int CryptDecryptBuffer(ZQCryptoContext *context, const ZQKeyContext *key,
                       const unsigned char *data, uint32_t size, unsigned char **out,
                       uint32_t *outSize);                                            // 9
int CryptGetVersion(uint32_t *major, uint32_t *minor);                               // 12
int CryptIsCipherSupported(uint32_t cipher);                                         // 13
int CryptIsKeyTypeSupported(uint32_t keyType);                                       // 14
int CryptIsSessionCipherSupported(uint32_t cipher);                                  // 15
