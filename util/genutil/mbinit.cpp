// Start-up of the multibyte library: the current code set, its flags, and
// the exported functions that read them.
#include <windows.h>

#include <cstring>

#include "mbstate.h"
#include "mbutil.h"

namespace mb {

#ifdef MB_API_BUILD
const Policy kPolicy = {
    .names = NameRules::Literal,
    .initFromLocaleTable = false,
    .initExtMarksInitialised = true,
    .jisReturn = 'J',
    .jisEndRunBeforeInvalidPair = true,
    .zeroFillCut = true,
    .runtimeCaseCompare = true,
    .literalStrtok = true,
    .fgetsPlainForCodeSet0 = true,
    .ansiCodePageNames = true,
    .maxLengthSjisOnly = true,
};
#else
const Policy kPolicy = {
    .names = NameRules::Folded,
    .initFromLocaleTable = true,
    .initExtMarksInitialised = false,
    .jisReturn = 'B',
    .jisEndRunBeforeInvalidPair = false,
    .zeroFillCut = false,
    .runtimeCaseCompare = false,
    .literalStrtok = false,
    .fgetsPlainForCodeSet0 = false,
    .ansiCodePageNames = false,
    .maxLengthSjisOnly = false,
};
#endif

State& CurrentState() {
  static State state;
  return state;
}

State& Ready() {
  State& s = CurrentState();
  if (!s.initialised) InitMbutil();
  return s;
}

namespace {

int CodeSetFromUserLocale() {
  LCID lcid = GetThreadLocale();
  if (lcid == GetSystemDefaultLCID()) lcid = GetUserDefaultLCID();
  unsigned lang = LANGIDFROMLCID(lcid);
  if ((lang >> 10) == 0) lang = PRIMARYLANGID(lang) | 0x0400;
  return CodeSetForLangId(lang);
}

int CodeSetFromUserLanguage() {
  const LANGID lang = GetUserDefaultLangID();
  switch (PRIMARYLANGID(lang)) {
    case LANG_CHINESE: return lang == 0x0404 || lang == 0x0C04 ? kBig5 : kGb2312;
    case LANG_JAPANESE: return kSjis;
    case LANG_KOREAN: return kKsc5601;
    default: return kWestern;
  }
}

}  // namespace
}  // namespace mb

extern "C" {

int InitMbutil(void) {
  mb::State& s = mb::CurrentState();
  const int previous = s.codeSet;
  int codeSet;
  if (mb::kPolicy.initFromLocaleTable) {
    if (!s.initialised) {
      HKEY key;
      if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Time Zones",
                        0, KEY_READ, &key) == ERROR_SUCCESS) {
        s.timeZoneKeyStyle = true;
        RegCloseKey(key);
      }
    }
    codeSet = mb::CodeSetFromUserLocale();
  } else {
    codeSet = mb::CodeSetFromUserLanguage();
  }
  InitMbutilExt(codeSet);
  s.initialised = true;
  return previous;
}

int InitMbutilExt(int codeSet) {
  mb::State& s = mb::CurrentState();
  const int previous = s.codeSet;
  s.codeSet = codeSet;
  s.multiByte = mb::IsMultiByteSet(codeSet);
  s.japanese = mb::IsJapaneseSet(codeSet);
  if (mb::kPolicy.initExtMarksInitialised) s.initialised = true;
  return previous;
}

int mbGetLocaleCodeSet(void) { return mb::Current(); }
bool mbIsMultiByte(void) { return mb::Ready().multiByte; }
bool mbIsJapanese(void) { return mb::Ready().japanese; }

int mbGetCodeSet(const char* name) { return mb::CodeSetFromName(name, mb::kPolicy.names); }

char* SetCodePage(const char*, char* name) {
  if (!name) return name;
  if (!mb::kPolicy.ansiCodePageNames) {
    std::strcpy(name, mb::CodeSetName(mb::Current()));
    return name;
  }
  const char* text = "";
  switch (const UINT cp = GetACP()) {
    case 932: text = "SJIS"; break;
    case 936: text = "GB2312"; break;
    case 949: text = "KSC_5601_87"; break;
    case 950: text = "BIG5"; break;
    case 1252: text = "WESTERN"; break;
    case 1250: case 1251: case 1253: case 1254: case 1255: case 1256: case 1257: case 1258:
      wsprintfA(name, "%u", cp);
      return name;
  }
  std::strcpy(name, text);
  return name;
}

int mbmaxcharlen(void) { return mb::MaxCharLen(mb::Current()); }

int mb_isleadbyte(int byte) { return isleadbyteExt(byte, mb::Current()); }

int mb_mblen(const char* text, int maxBytes) { return mb::CharLen(text, maxBytes, mb::Current()); }

int mbbytesinchar(const char* text) { return mb::BytesInChar(text, mb::Current()); }

int ismbcprint(int byte) {
  const unsigned b = unsigned(byte) & 0xFF;
  if (b <= 0x7F) return 1;
  return mb::Current() == mb::kSjis && b >= 0xA1 && b <= 0xDF ? 1 : 0;
}

}  // extern "C"
