// Protected values: password texts of the server information encrypted
// under the library's built-in key block before they are sent to a server
// of protocol 10 or later. The key block is a setting of the crypt helpers
// and is read afresh for each protection; every clear copy of a password
// is wiped before its memory is given back.
//
// An entry of a password list that lacks a ":" its leading part needs is
// refused like a password too long to protect: what follows the colons it
// has may well be the password, and it must not travel in the clear.
#include "zqcvprotect.h"

#include <string.h>

#include "../support/zqtextchars.h"
#include "cryptsecrets.h"
#include "zqalloc.h"
#include "zqcrypt.h"

namespace zqcvprotect {

// The built-in key block as the key record EncryptText takes.
class KeyBlock {
 public:
  KeyBlock() { record_.length = uint32_t(GetCryptSecret(ZQSECRET_API_KEY_BLOCK, bytes_, sizeof bytes_)); }
  ~KeyBlock() { WipeSecret(bytes_, sizeof bytes_); }
  KeyBlock(const KeyBlock &) = delete;
  KeyBlock &operator=(const KeyBlock &) = delete;
  const ZQCryptBuffer *Record() const { return &record_; }

 private:
  unsigned char bytes_[ZQCRYPT_PASSWORD_KEY_LENGTH] = {};
  ZQCryptBuffer record_{0, bytes_};
};

void FreeSecretText(char *text) {
  if (!text) return;
  WipeSecret(text, strlen(text));
  ZQFree(text);
}

// The failure path of both protections: the value becomes the null value
// and the caller's list learns why.
int Refuse(ZQValueStruct *value, int32_t number, ZQStatusList *status) {
  FreeSecretText(value->u.charVal);
  value->dataType = ZQDATA_TYPE_NULL;
  value->u.charVal = nullptr;
  return AddStatus(status, ZQRETURN_ERROR, number, nullptr);
}

// Just past the next ":" before end, or null when there is none.
const char *PastColon(const char *p, const char *end) {
  const char *colon = static_cast<const char *>(memchr(p, ':', size_t(end - p)));
  return colon ? colon + 1 : nullptr;
}

}  // namespace zqcvprotect

int EncryptFieldValue(ZQValueStruct *value, ZQStatusList *status) {
  if (!value || value->dataType != ZQDATA_TYPE_CHAR || !value->u.charVal) return 0;
  char *copy = static_cast<char *>(ZQMalloc(ZQCRYPT_ENCRYPTED_LENGTH + 1));
  if (!copy) return zqcvprotect::Refuse(value, ZQERR_NO_MEMORY, status);
  size_t n = strnlen(value->u.charVal, ZQCRYPT_ENCRYPTED_LENGTH);
  memcpy(copy, value->u.charVal, n);
  copy[n] = '\0';

  zqcvprotect::KeyBlock key;
  int rc = EncryptText(copy, key.Record(), copy);
  if (rc) {
    zqcvprotect::FreeSecretText(copy);
    return zqcvprotect::Refuse(value, rc, status);
  }
  zqcvprotect::FreeSecretText(value->u.charVal);
  value->u.charVal = copy;
  return 0;
}

int EncryptServerInfoPasswordList(ZQValueStruct *value, bool twoLeadingParts, ZQStatusList *status) {
  if (!value || value->dataType != ZQDATA_TYPE_CHAR || !value->u.charVal) return 0;
  const char *text = value->u.charVal;
  const char *p = SkipBlanks(text);
  if (!*p) return 0;

  // Each entry grows by at most the protected form's length.
  size_t entries = 1;
  for (const char *s = p; *s; ++s) entries += *s == ';';
  char *out = static_cast<char *>(ZQMalloc(strlen(p) + entries * ZQCRYPT_ENCRYPTED_LENGTH + 1));
  if (!out) return zqcvprotect::Refuse(value, ZQERR_NO_MEMORY, status);

  zqcvprotect::KeyBlock key;
  char *o = out;
  int rc = 0;
  while (!rc) {
    const char *end = strchr(p, ';');
    if (!end) end = p + strlen(p);
    const char *password = zqcvprotect::PastColon(p, end);
    if (password && twoLeadingParts) password = zqcvprotect::PastColon(password, end);
    if (!password) {
      rc = ZQCRYPT_BAD_ARGUMENT;
      break;
    }
    memcpy(o, p, size_t(password - p));
    o += password - p;

    size_t n = size_t(end - password);
    if (n == ZQCRYPT_ENCRYPTED_LENGTH) {
      memcpy(o, password, n);
    } else if (n > ZQCRYPT_MAX_SECRET) {
      rc = ZQCRYPT_BAD_ARGUMENT;  // what EncryptText says of such a text
    } else {
      char clear[ZQCRYPT_MAX_SECRET + 1];
      memcpy(clear, password, n);
      clear[n] = '\0';
      rc = EncryptText(clear, key.Record(), o);
      WipeSecret(clear, sizeof clear);
    }
    if (rc) break;
    o += ZQCRYPT_ENCRYPTED_LENGTH;
    if (!*end) break;
    *o++ = ';';
    p = SkipBlanks(end + 1);
    if (!*p) break;
  }
  *o = '\0';
  if (rc) {
    zqcvprotect::FreeSecretText(out);
    return zqcvprotect::Refuse(value, rc, status);
  }
  zqcvprotect::FreeSecretText(value->u.charVal);
  value->u.charVal = out;
  return 0;
}

int RecoverProtectedText(char *text) {
  zqcvprotect::KeyBlock key;
  return DecryptText(key.Record(), text);
}
