// zqcrypttab.h: the process's encryption table. The optional library
// "zqencrypt63.dll", when present and complete, fills it by export ordinal
// (1-9 and 12-15, the numbers in the comments below); otherwise the built-in
// routines of the shared encryption helpers do. Session start, key exchange
// and the encrypted envelope call the forwarders below and never know which
// implementation answers.
//
// Tables never change once made. A session starts with the table that is
// current then and keeps it to its end: a library bound for a later
// session never swaps routines under a session whose key context the
// built-in routines made.
//
// The library's entries take the arguments of their forwarders. Buffers an
// entry returns (out, and the key bytes of a derived key context) come from
// the C run time's malloc and are released by the caller with free.
#pragma once

#include <stdint.h>

#include "zqcrypt.h"

constexpr int kEncryptionLibraryIncomplete = 9011;

struct EncryptionTable;

// Loads and binds the library once per process: 0 when it is bound or
// absent, 9011 when it lacks an entry (it is then unloaded again).
int BindEncryptionLibrary();
// Fills the table with the built-in routines unless the library is bound.
void UseBuiltInEncryption();
// True once the library is bound.
bool IsEncryptionLibraryBound();
// The table a session starting now takes: the bound library's, else the
// built-in one.
const EncryptionTable &CurrentEncryptionTable();
// True for the library's table.
bool IsLibraryTable(const EncryptionTable &table);

// The forwarders: each calls its entry of the session's table.

int CryptRandomBytes(const EncryptionTable &table, ZQCryptoContext *context, uint32_t count, unsigned char *out);  // 1
int CryptInitContext(const EncryptionTable &table, ZQCryptoContext *context);                                      // 2
int CryptReleaseContext(const EncryptionTable &table, ZQCryptoContext *context);                                   // 3
int CryptGenerateKeyPair(const EncryptionTable &table, uint32_t word, uint32_t keyType, ZQPublicKey *publicKey,
                         ZQPrivateKey *privateKey);                                  // 4
int CryptPublicKeyEncrypt(const EncryptionTable &table, ZQCryptoContext *context, const ZQPublicKey *key,
                          const unsigned char *data, uint32_t size, unsigned char **out,
                          uint32_t *outSize);                                         // 5
int CryptPrivateKeyDecrypt(const EncryptionTable &table, uint32_t word, const ZQPrivateKey *key, const unsigned char *data,
                           uint32_t size, unsigned char **out, uint32_t *outSize);   // 6
int CryptDeriveSessionKeys(const EncryptionTable &table, ZQCryptoContext *context, uint32_t cipher,
                           const unsigned char block[40], const unsigned char serverRandom[20],
                           const unsigned char clientRandom[20], ZQKeyContext *replyKey,
                           ZQKeyContext *requestKey);                                 // 7
int CryptEncryptBuffer(const EncryptionTable &table, ZQCryptoContext *context, const ZQKeyContext *key,
                       const unsigned char *data, uint32_t size, unsigned char **out,
                       uint32_t *outSize);                                            // 8
int CryptDecryptBuffer(const EncryptionTable &table, ZQCryptoContext *context, const ZQKeyContext *key,
                       const unsigned char *data, uint32_t size, unsigned char **out,
                       uint32_t *outSize);                                            // 9
int CryptGetVersion(const EncryptionTable &table, uint32_t *major, uint32_t *minor);                               // 12
int CryptIsCipherSupported(const EncryptionTable &table, uint32_t cipher);                                         // 13
int CryptIsKeyTypeSupported(const EncryptionTable &table, uint32_t keyType);                                       // 14
int CryptIsSessionCipherSupported(const EncryptionTable &table, uint32_t cipher);                                  // 15
