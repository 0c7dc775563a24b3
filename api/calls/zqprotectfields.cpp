// Protected entry fields (see zqprotectfields.h). A password that already
// is a digest (an entry read back and sent again) must not be digested a
// second time; a password merely 28 characters long must not be taken for
// one and sent as it is, so only the digest's exact form passes unchanged.
// The seed and the two field keys are settings of the crypt helpers.
#include "zqprotectfields.h"

#include <string.h>

#include "cryptsecrets.h"
#include "zqcrypt.h"
#include "zqentry.h"
#include "zqheap.h"
#include "zqstatus.h"

namespace {

bool IsBase64Character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

// Runs f with the key blob of the secret, wiped afterwards.
template <typename F>
int WithKeyBlob(ZQCryptSecret id, F f) {
  unsigned char bytes[ZQCRYPT_PASSWORD_KEY_LENGTH] = {};
  ZQCryptBuffer blob{static_cast<uint32_t>(GetCryptSecret(id, bytes, sizeof bytes)), bytes};
  int rc = f(&blob);
  WipeSecret(bytes, sizeof bytes);
  return rc;
}

// A copy of the value's text in a buffer of at least size bytes.
char *SecretCopy(const char *text, size_t size) {
  size_t n = strlen(text);
  char *copy = static_cast<char *>(ZQCalloc(n + 1 > size ? n + 1 : size, 1));
  if (copy) memcpy(copy, text, n);
  return copy;
}

void WipeAndFree(char *text) {
  WipeSecret(text, strlen(text));
  ZQFree(text);
}

// The protected text replaces the value's on success; either way the
// other one is wiped and freed.
int Replace(ZQValueStruct *value, char *text, int rc) {
  if (rc) {
    WipeAndFree(text);
    return rc;
  }
  WipeAndFree(value->u.charVal);
  value->u.charVal = text;
  return 0;
}

int EncodePassword(ZQValueStruct *value, int protocolVersion) {
  if (protocolVersion >= 10 && IsPasswordDigestForm(value->u.charVal)) return 0;
  char *text = SecretCopy(value->u.charVal, ZQCRYPT_MAX_SECRET + 1);
  if (!text) return ZQERR_NO_MEMORY;
  int rc = 0;
  if (protocolVersion >= 10) {
    rc = MakePasswordDigest(text);
  } else {
    text[ZQCRYPT_MAX_SECRET] = '\0';  // the scrambler's longest text
    ScrambleSecret(GetCryptSeed(ZQSECRET_API_FIELD_SEED), text);
  }
  return Replace(value, text, rc);
}

int EncodeEncryptedText(ZQValueStruct *value) {
  char *text = SecretCopy(value->u.charVal, ZQCRYPT_ENCRYPTED_LENGTH + 1);
  if (!text) return ZQERR_NO_MEMORY;
  int rc = 0;
  if (strlen(text) == ZQCRYPT_ENCRYPTED_LENGTH) {
    rc = WithKeyBlob(ZQSECRET_API_FIELD_KEY, [&](const ZQCryptBuffer *key) { return DecryptText(key, text); });
    if (rc == ZQCRYPT_BAD_AUTHENTICATION)
      rc = WithKeyBlob(ZQSECRET_API_FIELD_KEY_PREVIOUS,
                       [&](const ZQCryptBuffer *key) { return DecryptText(key, text); });
  }
  if (!rc)
    rc = WithKeyBlob(ZQSECRET_API_FIELD_KEY,
                     [&](const ZQCryptBuffer *key) { return EncryptText(text, key, text); });
  return Replace(value, text, rc);
}

}  // namespace

bool IsPasswordDigestForm(const char *text) {
  if (!text || strlen(text) != ZQCRYPT_DIGEST_LENGTH) return false;
  for (const char *p = text; *p; ++p)
    if (!IsBase64Character(*p)) return false;
  return true;
}

int EncodePasswordFieldValues(ZQFieldValueList *list, int protocolVersion, ZQStatusList *status) {
  for (uint32_t i = 0; list && i < list->numItems; ++i) {
    ZQFieldValueStruct *f = &list->items[i];
    if (f->value.dataType != ZQDATA_TYPE_CHAR || !f->value.u.charVal) continue;
    int rc = 0;
    if (f->fieldId == ZQFIELD_PASSWORD)
      rc = EncodePassword(&f->value, protocolVersion);
    else if (f->fieldId == ZQFIELD_ENCRYPTED_TEXT)
      rc = EncodeEncryptedText(&f->value);
    if (rc) return AddStatus(status, ZQRETURN_ERROR, rc, nullptr);
  }
  return ZQRETURN_OK;
}
