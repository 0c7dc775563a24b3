// Password fields in the data formats. The comma-separated, export and XML
// files never carry a password as stored: a password (field 102) becomes its
// salted digest, and both it and an encrypted password (field 123) are
// encrypted under the report export key, so that only an import with the
// same key reads them. The keys and the seed are crypt's settings.
#include <string.h>

#include "cryptsecrets.h"
#include "reportengine.h"
#include "zqcrypt.h"

namespace {

// Runs crypt(key) with the 24-byte key of the secret, wiped afterwards.
template <class Crypt>
int WithReportKey(ZQCryptSecret secret, Crypt crypt)
{
  unsigned char key[ZQCRYPT_PASSWORD_KEY_LENGTH] = {};
  const ZQCryptBuffer blob{static_cast<uint32_t>(GetCryptSecret(secret, key, sizeof key)), key};
  const int rc = crypt(&blob);
  WipeSecret(key, sizeof key);
  return rc;
}

// text (a buffer of at least 121 bytes) encrypted in place under the
// export key.
int EncryptForExport(char* text)
{
  return WithReportKey(ZQSECRET_REPORT_EXPORT_KEY, [&](const ZQCryptBuffer* key) { return EncryptText(text, key, text); });
}

// A password as its digest (unless empty or already one), encrypted.
int EncryptPasswordDigest(char* text)
{
  text[ZQCRYPT_MAX_SECRET] = '\0';
  const size_t n = strlen(text);
  if (n != 0 && n != ZQCRYPT_DIGEST_LENGTH) {
    const int rc = MakePasswordDigest(text);
    if (rc)
      return rc;
  }
  return EncryptForExport(text);
}

}  // namespace

bool CReportEngine::ExportPasswordText(ZQInternalId fieldId, CGNString& text)
{
  char buffer[ZQCRYPT_ENCRYPTED_LENGTH + 1] = {};
  int rc = 0;
  if (fieldId == kPasswordFieldId) {
    strncpy(buffer, text, ZQCRYPT_MAX_SECRET);
    if (strlen(buffer) == ZQCRYPT_MAX_SECRET)
      UnscrambleSecret(GetCryptSeed(ZQSECRET_API_FIELD_SEED), buffer);
    rc = EncryptPasswordDigest(buffer);
  } else if (fieldId == kEncryptedPasswordFieldId) {
    strncpy(buffer, text, ZQCRYPT_ENCRYPTED_LENGTH);
    if (strlen(buffer) == ZQCRYPT_ENCRYPTED_LENGTH)
      rc = WithReportKey(ZQSECRET_API_FIELD_KEY, [&](const ZQCryptBuffer* key) { return DecryptText(key, buffer); });
    if (!rc)
      rc = EncryptForExport(buffer);
  }
  text = rc ? "" : buffer;
  WipeSecret(buffer, sizeof buffer);
  return rc == 0;
}
