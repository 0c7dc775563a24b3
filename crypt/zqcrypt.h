// The password scrambler and encryption helpers shared by the client API, the
// client programs, the ODBC driver and the test server: the reversible
// scramble of stored passwords, short-text encryption into 120 Base64
// characters, password-keyed encryption, the salted password digest, Base64,
// and the RSA key pair, key derivation and key-context encryption that stand
// in for the optional encryption library.
//
// Plain functions over plain records. Every function that can fail returns 0
// or one of the status numbers below (numbers of the API's message catalogue)
// and leaves no allocated output behind on failure. Outputs that a function
// allocates come from malloc; callers free them with free (after WipeSecret
// when they held a clear secret).
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
  ZQCRYPT_OK = 0,
  ZQCRYPT_NO_MEMORY = 300,
  ZQCRYPT_BAD_AUTHENTICATION = 9004,  // message authentication failed
  ZQCRYPT_PRIMITIVE_FAILED = 9005,
  ZQCRYPT_BAD_KEY_PAIR_TYPE = 9006,
  ZQCRYPT_BAD_ALGORITHM = 9007,
  ZQCRYPT_BAD_SIZE = 9014,             // result too long or too short for its buffer
  ZQCRYPT_BAD_ARGUMENT = 9015,         // argument missing or text too long
  ZQCRYPT_BAD_INTEGRITY = 9016,        // password-encrypted text was changed
};

enum {
  ZQCRYPT_MAX_SECRET = 30,        // longest password or text the short forms take
  ZQCRYPT_SCRAMBLED_LENGTH = 30,
  ZQCRYPT_ENCRYPTED_LENGTH = 120,
  ZQCRYPT_DIGEST_LENGTH = 28,
  ZQCRYPT_PASSWORD_KEY_LENGTH = 24,
  ZQCRYPT_KEY_PAIR_RSA672 = 4,    // the only key-pair type
  ZQCRYPT_ALGORITHM_DES_CBC = 1,  // the only symmetric algorithm
};

// A length and bytes. As a key blob: bytes 0-7 are the DES key and bytes 8-15
// the initialisation vector of the outer encryption (at least 16 bytes).
typedef struct ZQCryptBuffer {
  uint32_t length;
  unsigned char *data;
} ZQCryptBuffer;

// Symmetric key material: the key bytes (DES key then vector, 16 bytes), the
// message-authentication key and the algorithm. A null key means "no keys".
typedef struct ZQKeyContext {
  unsigned char *key;
  uint32_t keyLength;
  unsigned char authKey[8];
  uint32_t algorithm;
} ZQKeyContext;

// The modulus as big-endian bytes.
typedef struct ZQPublicKey {
  uint32_t type;
  unsigned char *modulus;
  uint32_t length;
} ZQPublicKey;

// The private exponent and the modulus in hexadecimal with a line feed between
// them; the length counts the terminating NUL.
typedef struct ZQPrivateKey {
  uint32_t type;
  char *text;
  uint32_t length;
} ZQPrivateKey;

// The optional encryption library's per-session context; the built-in
// routines keep nothing in it.
typedef struct ZQCryptoContext {
  uintptr_t words[6];
} ZQCryptoContext;

// Scrambler: a text of up to 30 characters (longer texts are cut to 30) in a
// buffer of at least 31 bytes becomes 30 characters; an empty text stays empty.
void ScrambleSecret(uint32_t seed, char *text);
// Restores what ScrambleSecret made with the same seed. A text shorter than 30
// characters is not a scrambled form and is left as it is.
void UnscrambleSecret(uint32_t seed, char *text);

// Text of at most 30 characters -> exactly 120 Base64 characters in out (121
// bytes; may be the text's own buffer).
int EncryptText(const char *text, const ZQCryptBuffer *keyBlob, char *out);
// Decrypts in place a text made by EncryptText with the same key blob.
int DecryptText(const ZQCryptBuffer *keyBlob, char *text);

// Any text under a password of at most 30 characters, as Base64 lines; a null
// text gives a null output and 0.
int EncryptWithPassword(const char *text, const char *password, char **out);
int DecryptWithPassword(const char *text, const char *password, char **out);
// Replaces the password (buffer of at least 25 bytes) by its 24-character key text.
int MakePasswordKey(char *password);
// Replaces the password (buffer of at least 31 bytes) by its salted
// 28-character digest.
int MakePasswordDigest(char *password);
// 0 when digest is a MakePasswordDigest result of password, else 9004.
int CheckPasswordDigest(const char *password, const char *digest);

// Base64 with "=" padding, then lineEnd unless it is null, NUL-terminated. out
// holds 4 characters per started group of 3 bytes, the line end and the NUL.
int Base64Encode(const unsigned char *bytes, uint32_t count, const char *lineEnd, char *out);
// Base64 in lines of 76 characters, each followed by a line feed.
int Base64EncodeLines(const unsigned char *bytes, uint32_t count, char **out);
// Skips every character outside the alphabet; out is zero-filled and holds
// one spare byte after the count it reports.
int Base64Decode(const char *text, unsigned char **out, uint32_t *count);
// The same over length characters into out, which holds room bytes: returns
// how many bytes the text carries, of which only the first room are written.
uint32_t Base64DecodeInto(const char *text, size_t length, unsigned char *out, size_t room);

// The text-free cores of EncryptText and DecryptText. Layered adds the inner
// encryption under a fresh random key; prefixLength random bytes lead the data.
int EncryptBuffer(const ZQKeyContext *context, int layered, const ZQCryptBuffer *data,
                  uint32_t prefixLength, ZQCryptBuffer *out);
int DecryptBuffer(const ZQKeyContext *context, int layered, const ZQCryptBuffer *data,
                  ZQCryptBuffer *out);

// Built-in stand-ins of the optional encryption library.
int BeginCryptoContext(ZQCryptoContext *context);
int IsKeyPairTypeSupported(uint32_t type);
int IsAlgorithmSupported(uint32_t algorithm);
int GetCryptoCapabilities(uint32_t *keyPairType, uint32_t *algorithm);
int GetRandomBytes(uint32_t count, unsigned char *buffer);
int GenerateRsaKeyPair(uint32_t type, ZQPublicKey *publicKey, ZQPrivateKey *privateKey);
int RsaEncryptWithPublicKey(const ZQPublicKey *publicKey, const unsigned char *data,
                            uint32_t length, unsigned char **out, uint32_t *outLength);
int RsaDecryptWithPrivateKey(const ZQPrivateKey *privateKey, const unsigned char *data,
                             uint32_t length, unsigned char **out, uint32_t *outLength);
int DeriveKeyContexts(uint32_t algorithm, const unsigned char secret[40],
                      const unsigned char firstRandom[20], const unsigned char secondRandom[20],
                      ZQKeyContext *first, ZQKeyContext *second);
int EncryptWithKeyContext(const ZQKeyContext *context, const unsigned char *data,
                          uint32_t length, unsigned char **out, uint32_t *outLength);
int DecryptWithKeyContext(const ZQKeyContext *context, const unsigned char *data,
                          uint32_t length, unsigned char **out, uint32_t *outLength);

// Wipes and frees what the functions above allocated, and clears the record.
void ReleaseKeyContext(ZQKeyContext *context);
void ReleasePublicKey(ZQPublicKey *key);
void ReleasePrivateKey(ZQPrivateKey *key);
// Overwrites memory that held a clear secret; the compiler may not drop it.
void WipeSecret(void *data, size_t size);

#ifdef __cplusplus
}
#endif
