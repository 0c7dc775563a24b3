// The font character set that shows a language's texts; ANSI for every
// language without a set of its own.
#include <windows.h>

#include "osres.h"

long OSLangIDToFontCharSet(long language) {
  switch (language & 0x3FF) {
    case LANG_BULGARIAN:
    case LANG_RUSSIAN:
      return RUSSIAN_CHARSET;
    case LANG_CHINESE: {
      const long sub = (language >> 10) & 0x3F;
      return sub == SUBLANG_CHINESE_SIMPLIFIED || sub == SUBLANG_CHINESE_SINGAPORE ? GB2312_CHARSET
                                                                                  : CHINESEBIG5_CHARSET;
    }
    case LANG_CZECH:
    case LANG_HUNGARIAN:
    case LANG_POLISH:
    case LANG_ROMANIAN:
    case LANG_SLOVAK:
    case LANG_SLOVENIAN:
      return EASTEUROPE_CHARSET;
    case LANG_GREEK:
      return GREEK_CHARSET;
    case LANG_JAPANESE:
      return SHIFTJIS_CHARSET;
    case LANG_KOREAN:
      return HANGUL_CHARSET;
    case LANG_TURKISH:
      return TURKISH_CHARSET;
    default:
      return ANSI_CHARSET;
  }
}
