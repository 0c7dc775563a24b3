// The client's language setting and its test for the server's default
// language (zqlanguage.h).
#include "zqlanguage.h"

#include <string.h>

#include "iniformat.h"
#include "mbutil.h"

std::string ClientLanguage(size_t maxChars) {
  std::string language;
  if (!zqini::ReadValue(nullptr, "intl", "sLanguage", language)) return std::string();
  if (language.size() > maxChars) language.resize(maxChars);
  return language;
}

bool IsServerDefaultLanguage(const char *language) {
  return strcmp(language, "enu") == 0 || strcmp(language, "ENU") == 0 || mbstrstr(language, "English") ||
         mbstrstr(language, "en_US");
}
