// The protection of server-information passwords before ZQSetServerInfo
// sends them: servers of protocol 10 and later get the encrypted forms of
// the protected values, older servers the password scrambler's form under
// the library's fixed server-information seed (a setting of the crypt
// helpers). Works on the call's own copy of the values.
#include <string.h>

#include "../convert/zqcvprotect.h"
#include "cryptsecrets.h"
#include "zqcheckimpl.h"
#include "zqcrypt.h"

using namespace zqcheck;

namespace {

// Tags whose whole value is a password, and tags whose value is a list of
// "part:password" entries ("part:part:password" for the two-part tag).
bool IsPasswordTag(uint32_t tag) { return tag == 151 || tag == 153 || tag == 154 || tag == 161 || tag == 164; }
bool IsPasswordListTag(uint32_t tag) { return tag == 152 || tag == 163 || tag == 165; }
constexpr uint32_t kTwoPartTag = 163;

void ReplaceSecretText(ZQValueStruct *value, char *text) {
  WipeSecret(value->u.charVal, strlen(value->u.charVal));
  ZQFree(value->u.charVal);
  value->u.charVal = text;
}

// The whole text, cut to the scrambler's 30 characters.
int ScrambleValue(ZQValueStruct *value, ZQStatusList *status) {
  char *text = static_cast<char *>(ZQMalloc(ZQCRYPT_MAX_SECRET + 1));
  if (!text) return Fail(status, ZQERR_NO_MEMORY);
  size_t n = strnlen(value->u.charVal, ZQCRYPT_MAX_SECRET);
  memcpy(text, value->u.charVal, n);
  text[n] = '\0';
  ScrambleSecret(GetCryptSeed(ZQSECRET_API_SERVER_INFO_SEED), text);
  ReplaceSecretText(value, text);
  return 0;
}

// The rest of the text after the first colon (the second with two leading
// parts); a text without that colon carries no password and stays as it is.
int ScramblePasswordPart(ZQValueStruct *value, bool twoLeadingParts, ZQStatusList *status) {
  const char *password = strchr(value->u.charVal, ':');
  if (password && twoLeadingParts) password = strchr(password + 1, ':');
  if (!password) return 0;
  size_t length = strlen(value->u.charVal), at = size_t(password + 1 - value->u.charVal);
  // The scrambled form is 30 characters whatever the password's length.
  char *text = static_cast<char *>(ZQMalloc(length + ZQCRYPT_SCRAMBLED_LENGTH + 1));
  if (!text) return Fail(status, ZQERR_NO_MEMORY);
  memcpy(text, value->u.charVal, length + 1);
  ScrambleSecret(GetCryptSeed(ZQSECRET_API_SERVER_INFO_SEED), text + at);
  ReplaceSecretText(value, text);
  return 0;
}

int ProtectValue(uint32_t tag, ZQValueStruct *value, int32_t protocolVersion, ZQStatusList *status) {
  if (value->dataType != ZQDATA_TYPE_CHAR || !value->u.charVal) return 0;
  if (IsPasswordTag(tag))
    return protocolVersion >= 10 ? EncryptFieldValue(value, status) : ScrambleValue(value, status);
  if (IsPasswordListTag(tag))
    return protocolVersion >= 10 ? EncryptServerInfoPasswordList(value, tag == kTwoPartTag, status)
                                 : ScramblePasswordPart(value, tag == kTwoPartTag, status);
  return 0;
}

}  // namespace

int ProtectServerInfoPasswords(ZQServerInfoList *list, int32_t protocolVersion, ZQStatusList *status) {
  if (!list || !list->items) return 0;
  for (uint32_t i = 0; i < list->numItems; ++i) {
    int rc = ProtectValue(list->items[i].operation, &list->items[i].value, protocolVersion, status);
    if (rc >= ZQRETURN_ERROR) return rc;
  }
  return 0;
}
