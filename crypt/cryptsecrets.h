// The implementer's fixed values: the scrambler tables and every built-in key
// and seed of the helpers and of the deliverables that carry them. Client and
// server must hold the same values, so they live here and nowhere else.
//
// Each key and seed is a setting: the environment variable named in the table
// of cryptsecrets.cpp ("ZQCRYPT_" and the role), given as hexadecimal digits of
// exactly the value's length, replaces the built-in default. A malformed
// setting is ignored. Values are never written to any log or trace.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum ZQCryptSecret {
  ZQSECRET_AUTH_KEY,                // 8: authentication key of key blobs
  ZQSECRET_INNER_IV,                // 8: vector of the inner (layered) encryption
  ZQSECRET_KEY_PAD,                 // 30: pad of MakePasswordKey
  ZQSECRET_DIGEST_FILL,             // 1: fill byte of MakePasswordDigest
  ZQSECRET_LABEL_BYTE,              // 1: first label byte of DeriveKeyContexts
  ZQSECRET_API_KEY_BLOCK,           // 24: API group/role list and server-information passwords
  ZQSECRET_API_FIELD_KEY,           // 24: API encrypted-password field, current key
  ZQSECRET_API_FIELD_KEY_PREVIOUS,  // 24: API encrypted-password field, previous key
  ZQSECRET_API_FIELD_SEED,          // 4: API password field for older servers
  ZQSECRET_API_SERVER_INFO_SEED,    // 4: API server-information passwords for older servers
  ZQSECRET_MACRO_SEED,              // 4: passwords of macro Set-user steps
  ZQSECRET_REPORT_EXPORT_KEY,       // 24: password fields in report output
  ZQSECRET_USER_LOGIN_DATA_KEY,     // 24: the user client's login data for its tester
  ZQSECRET_ODBC_DSN_KEY,            // 24: passwords of ODBC data sources
  ZQSECRET_ODBC_LEGACY_SEED,        // 4: the older scrambled form of those passwords
  ZQSECRET_COUNT
} ZQCryptSecret;

// Copies the value into out and returns its length; 0 for an unknown id or a
// buffer that is too small.
size_t GetCryptSecret(ZQCryptSecret id, unsigned char *out, size_t size);
// A 4-byte value read as a big-endian number.
uint32_t GetCryptSeed(ZQCryptSecret id);

#ifdef __cplusplus
}

namespace zqcrypt {

struct ScrambleTables {
  char padding[11][31];               // 30 printable characters each
  unsigned char substitution[7][95];  // each row a permutation of 0-94
  unsigned char rowSelector[44];      // 0-6
  unsigned char permutation[8][30];   // each a permutation of 0-29
};

const ScrambleTables &GetScrambleTables();

}  // namespace zqcrypt
#endif
