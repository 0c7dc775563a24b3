// Completion of connection parameters from a data-source section, and the
// stored password of a data source: encrypted under the driver's DSN key, or
// in the older scrambled form that the first read rewrites encrypted.
#include "odbcdsn.h"

#include <windows.h>
#include <odbcinst.h>
#include <string.h>

#include <string>

#include "cryptsecrets.h"
#include "zqcrypt.h"

namespace {

const char kOdbcIni[] = "ODBC.INI";
const size_t kLegacyLength = 30;

// Runs f with the DSN key blob, wiped afterwards.
template <typename F>
int WithDsnKey(F f) {
  unsigned char bytes[ZQCRYPT_PASSWORD_KEY_LENGTH] = {};
  ZQCryptBuffer blob{static_cast<uint32_t>(GetCryptSecret(ZQSECRET_ODBC_DSN_KEY, bytes, sizeof bytes)), bytes};
  int rc = f(&blob);
  WipeSecret(bytes, sizeof bytes);
  return rc;
}

}  // namespace

bool DecodeDsnPassword(const char *dsn, char *password, size_t size) {
  if (!password || !*password) return true;
  const size_t length = strlen(password);
  if (length == kLegacyLength) {
    UnscrambleSecret(GetCryptSeed(ZQSECRET_ODBC_LEGACY_SEED), password);
    char stored[121] = {};
    if (WithDsnKey([&](const ZQCryptBuffer *key) { return EncryptText(password, key, stored); }) == 0)
      SQLWritePrivateProfileString(dsn, "PWD", stored, kOdbcIni);
    WipeSecret(stored, sizeof stored);
    return true;
  }
  std::string clear(password, length);
  int rc = WithDsnKey([&](const ZQCryptBuffer *key) { return DecryptText(key, clear.data()); });
  bool ok = rc == 0;
  if (ok) {
    size_t n = strnlen(clear.c_str(), length);
    if (n >= size) n = size - 1;
    memcpy(password, clear.c_str(), n);
    password[n] = '\0';
  }
  WipeSecret(clear.data(), clear.size());
  return ok;
}

bool EncodeDsnPassword(char *password, size_t size) {
  if (strlen(password) > ZQCRYPT_MAX_SECRET) return false;
  char stored[ZQCRYPT_ENCRYPTED_LENGTH + 1] = {};
  bool ok = WithDsnKey([&](const ZQCryptBuffer *key) { return EncryptText(password, key, stored); }) == 0 &&
            strlen(stored) < size && strlen(stored) != kLegacyLength;
  if (ok) memcpy(password, stored, strlen(stored) + 1);
  WipeSecret(stored, sizeof stored);
  return ok;
}

bool GetDefaultableConnectParams(ConnectParams *params) {
  if (!params->dsn.given) return false;
  for (const ConnectKey &key : kSectionKeys) {
    if (*SlotGiven(*params, key)) continue;
    char *text = SlotText(*params, key);
    SQLGetPrivateProfileString(params->dsn.text, key.name, key.fallback, text, int(key.size), kOdbcIni);
    if (text == params->pwd.text && *text) DecodeDsnPassword(params->dsn.text, text, key.size);
  }
  return true;
}
