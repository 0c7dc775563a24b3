// The encryption tables and their forwarders (see zqcrypttab.h). A library
// is bound into a table of its own, made current only when every entry was
// found, so that no session ever calls into a library that was unloaded
// again for being incomplete. Until a library is bound the built-in table
// is current. Neither table is written once sessions may read it.
#include "zqcrypttab.h"

#include <atomic>
#include <mutex>

#include "zqplugin.h"

struct EncryptionTable {
  int (*randomBytes)(ZQCryptoContext *, uint32_t, unsigned char *);
  int (*initContext)(ZQCryptoContext *);
  int (*releaseContext)(ZQCryptoContext *);
  int (*generateKeyPair)(uint32_t, uint32_t, ZQPublicKey *, ZQPrivateKey *);
  int (*publicKeyEncrypt)(ZQCryptoContext *, const ZQPublicKey *, const unsigned char *, uint32_t,
                          unsigned char **, uint32_t *);
  int (*privateKeyDecrypt)(uint32_t, const ZQPrivateKey *, const unsigned char *, uint32_t,
                           unsigned char **, uint32_t *);
  int (*deriveSessionKeys)(ZQCryptoContext *, uint32_t, const unsigned char *,
                           const unsigned char *, const unsigned char *, ZQKeyContext *,
                           ZQKeyContext *);
  int (*encryptBuffer)(ZQCryptoContext *, const ZQKeyContext *, const unsigned char *, uint32_t,
                       unsigned char **, uint32_t *);
  int (*decryptBuffer)(ZQCryptoContext *, const ZQKeyContext *, const unsigned char *, uint32_t,
                       unsigned char **, uint32_t *);
  int (*getVersion)(uint32_t *, uint32_t *);
  int (*isCipherSupported)(uint32_t);
  int (*isKeyTypeSupported)(uint32_t);
  int (*isSessionCipherSupported)(uint32_t);
  bool library;
};

namespace zqcrypttab {

constexpr int kNoRandomBytes = 9005;

// The built-in routines in the table's shapes.
int BuiltInRandomBytes(ZQCryptoContext *, uint32_t count, unsigned char *out) {
  return GetRandomBytes(count, out) ? kNoRandomBytes : 0;
}
int BuiltInReleaseContext(ZQCryptoContext *) { return 0; }
int BuiltInGenerateKeyPair(uint32_t, uint32_t keyType, ZQPublicKey *publicKey,
                           ZQPrivateKey *privateKey) {
  return GenerateRsaKeyPair(keyType, publicKey, privateKey);
}
int BuiltInPublicKeyEncrypt(ZQCryptoContext *, const ZQPublicKey *key, const unsigned char *data,
                            uint32_t size, unsigned char **out, uint32_t *outSize) {
  return RsaEncryptWithPublicKey(key, data, size, out, outSize);
}
int BuiltInPrivateKeyDecrypt(uint32_t, const ZQPrivateKey *key, const unsigned char *data,
                             uint32_t size, unsigned char **out, uint32_t *outSize) {
  return RsaDecryptWithPrivateKey(key, data, size, out, outSize);
}
int BuiltInDeriveSessionKeys(ZQCryptoContext *, uint32_t cipher, const unsigned char *block,
                             const unsigned char *serverRandom, const unsigned char *clientRandom,
                             ZQKeyContext *replyKey, ZQKeyContext *requestKey) {
  return DeriveKeyContexts(cipher, block, serverRandom, clientRandom, replyKey, requestKey);
}
int BuiltInEncryptBuffer(ZQCryptoContext *, const ZQKeyContext *key, const unsigned char *data,
                         uint32_t size, unsigned char **out, uint32_t *outSize) {
  return EncryptWithKeyContext(key, data, size, out, outSize);
}
int BuiltInDecryptBuffer(ZQCryptoContext *, const ZQKeyContext *key, const unsigned char *data,
                         uint32_t size, unsigned char **out, uint32_t *outSize) {
  return DecryptWithKeyContext(key, data, size, out, outSize);
}

const EncryptionTable kBuiltIn{
    BuiltInRandomBytes,      BeginCryptoContext,       BuiltInReleaseContext,
    BuiltInGenerateKeyPair,  BuiltInPublicKeyEncrypt,  BuiltInPrivateKeyDecrypt,
    BuiltInDeriveSessionKeys, BuiltInEncryptBuffer,    BuiltInDecryptBuffer,
    GetCryptoCapabilities,   IsAlgorithmSupported,     IsKeyPairTypeSupported,
    IsAlgorithmSupported,     false,
};

// Written once, under the lock, before it is made current.
EncryptionTable g_libraryTable{};
std::atomic<const EncryptionTable *> g_current{&kBuiltIn};
std::atomic<bool> g_bound{false};
std::mutex g_tableLock;

template <typename Entry>
bool Bind(HMODULE library, int ordinal, Entry *entry) {
  FARPROC found = GetPlugInProcAddress(library, MAKEINTRESOURCEA(ordinal));
  *entry = reinterpret_cast<Entry>(found);
  return found != nullptr;
}

}  // namespace zqcrypttab

int BindEncryptionLibrary() {
  if (zqcrypttab::g_bound) return 0;
  std::lock_guard<std::mutex> hold(zqcrypttab::g_tableLock);
  // Another first session may have bound it while this one waited.
  if (zqcrypttab::g_bound) return 0;
  HMODULE library = LoadPlugInLibrary("zqencrypt63.dll");
  if (!library) return 0;
  EncryptionTable t{};
  bool complete =
      zqcrypttab::Bind(library, 2, &t.initContext) && zqcrypttab::Bind(library, 3, &t.releaseContext) &&
      zqcrypttab::Bind(library, 4, &t.generateKeyPair) && zqcrypttab::Bind(library, 1, &t.randomBytes) &&
      zqcrypttab::Bind(library, 5, &t.publicKeyEncrypt) && zqcrypttab::Bind(library, 6, &t.privateKeyDecrypt) &&
      zqcrypttab::Bind(library, 7, &t.deriveSessionKeys) && zqcrypttab::Bind(library, 8, &t.encryptBuffer) &&
      zqcrypttab::Bind(library, 9, &t.decryptBuffer) && zqcrypttab::Bind(library, 12, &t.getVersion) &&
      zqcrypttab::Bind(library, 13, &t.isCipherSupported) && zqcrypttab::Bind(library, 14, &t.isKeyTypeSupported) &&
      zqcrypttab::Bind(library, 15, &t.isSessionCipherSupported);
  if (!complete) {
    FreePlugInLibrary(library);
    return kEncryptionLibraryIncomplete;
  }
  // The library stays loaded for the life of the process.
  t.library = true;
  zqcrypttab::g_libraryTable = t;
  zqcrypttab::g_current = &zqcrypttab::g_libraryTable;
  zqcrypttab::g_bound = true;
  return 0;
}

void UseBuiltInEncryption() {
  if (zqcrypttab::g_bound) return;
  std::lock_guard<std::mutex> hold(zqcrypttab::g_tableLock);
  if (!zqcrypttab::g_bound) zqcrypttab::g_current = &zqcrypttab::kBuiltIn;
}

bool IsEncryptionLibraryBound() { return zqcrypttab::g_bound; }

const EncryptionTable &CurrentEncryptionTable() { return *zqcrypttab::g_current; }

bool IsLibraryTable(const EncryptionTable &table) { return table.library; }

int CryptRandomBytes(const EncryptionTable &table, ZQCryptoContext *context, uint32_t count, unsigned char *out) {
  return table.randomBytes(context, count, out);
}
int CryptInitContext(const EncryptionTable &table, ZQCryptoContext *context) { return table.initContext(context); }
int CryptReleaseContext(const EncryptionTable &table, ZQCryptoContext *context) { return table.releaseContext(context); }
int CryptGenerateKeyPair(const EncryptionTable &table, uint32_t word, uint32_t keyType, ZQPublicKey *publicKey,
                         ZQPrivateKey *privateKey) {
  return table.generateKeyPair(word, keyType, publicKey, privateKey);
}
int CryptPublicKeyEncrypt(const EncryptionTable &table, ZQCryptoContext *context, const ZQPublicKey *key,
                          const unsigned char *data, uint32_t size, unsigned char **out,
                          uint32_t *outSize) {
  return table.publicKeyEncrypt(context, key, data, size, out, outSize);
}
int CryptPrivateKeyDecrypt(const EncryptionTable &table, uint32_t word, const ZQPrivateKey *key, const unsigned char *data,
                           uint32_t size, unsigned char **out, uint32_t *outSize) {
  return table.privateKeyDecrypt(word, key, data, size, out, outSize);
}
int CryptDeriveSessionKeys(const EncryptionTable &table, ZQCryptoContext *context, uint32_t cipher,
                           const unsigned char block[40], const unsigned char serverRandom[20],
                           const unsigned char clientRandom[20], ZQKeyContext *replyKey,
                           ZQKeyContext *requestKey) {
  return table.deriveSessionKeys(context, cipher, block, serverRandom, clientRandom, replyKey,
                                   requestKey);
}
int CryptEncryptBuffer(const EncryptionTable &table, ZQCryptoContext *context, const ZQKeyContext *key,
                       const unsigned char *data, uint32_t size, unsigned char **out,
                       uint32_t *outSize) {
  return table.encryptBuffer(context, key, data, size, out, outSize);
}
int CryptDecryptBuffer(const EncryptionTable &table, ZQCryptoContext *context, const ZQKeyContext *key,
                       const unsigned char *data, uint32_t size, unsigned char **out,
                       uint32_t *outSize) {
  return table.decryptBuffer(context, key, data, size, out, outSize);
}
int CryptGetVersion(const EncryptionTable &table, uint32_t *major, uint32_t *minor) { return table.getVersion(major, minor); }
int CryptIsCipherSupported(const EncryptionTable &table, uint32_t cipher) { return table.isCipherSupported(cipher); }
int CryptIsKeyTypeSupported(const EncryptionTable &table, uint32_t keyType) { return table.isKeyTypeSupported(keyType); }
int CryptIsSessionCipherSupported(const EncryptionTable &table, uint32_t cipher) {
  return table.isSessionCipherSupported(cipher);
}
