// The font character set of a language, under the multibyte library's name.
// Only zcmn63 carries it: it is the operating-system layer's mapping.
#include "mbutil.h"
#include "osres.h"

extern "C" int LangIDToFontCharSet(unsigned short langId) { return int(OSLangIDToFontCharSet(langId)); }
