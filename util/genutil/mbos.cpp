// The font character set of a language under the multibyte library's name,
// and loading a module's language resource library (user language, then
// primary language; unlike the OS layer's attach there is no "0009"
// fall-back and the library does not join the resource chain).
#include "mbos.h"

#include <cstdio>
#include <initializer_list>

#include "mbutil.h"
#include "osres.h"

extern "C" {

int LangIDToFontCharSet(unsigned short langId) { return int(OSLangIDToFontCharSet(langId)); }

HINSTANCE AttachLocaleResDLL(HINSTANCE module, const char* fileName, CGNString& path) {
  char folder[201] = {};
  GetModuleFileNameA(module, folder, 200);
  // A trail byte 0x5C of a double-byte character is not the separator.
  if (char* slash = mbstrrchr(folder, '\\')) *slash = 0;
  const unsigned language = GetUserDefaultLangID();
  HINSTANCE loaded = nullptr;
  char tried[MAX_PATH + 64] = {};
  for (const unsigned id : {language, language & 0x3FFu}) {
    std::snprintf(tried, sizeof tried, "%s\\ResDLLs\\%04x\\%s", folder, id, fileName ? fileName : "");
    if ((loaded = LoadLibraryA(tried))) break;
  }
  path = tried;
  return loaded;
}

}  // extern "C"
