// Code-set tables and character rules of the multibyte library, and the
// exported functions that depend only on a code set given by the caller.
#include "mbcodeset.h"

#include <windows.h>

#include <cctype>
#include <cstring>

#include "mbutil.h"

namespace mb {
namespace {

const CharsetRow kCharsets[] = {
    {"LATIN-1", "iso-8859-1", 1},       {"ibm-819", "iso-8859-1", 1},
    {"ibm-912", "iso-8859-2", 14},      {"ibm-913", "iso-8859-3", 15},
    {"ibm-914", "iso-8859-4", 16},      {"ibm-915", "iso-8859-5", 17},
    {"ibm-916", "iso-8859-8", 20},      {"ibm-920", "iso-8859-9", 21},
    {"ibm-923", "iso-8859-15", 2},      {"ibm-943", "shift_jis", 5},
    {"ibm-949", "euc-kr", 11},          {"ibm-964", "euc-tw", 10},
    {"ibm-970", "euc-kr", 13},          {"ibm-1089", "iso-8859-6", 18},
    {"ibm-1162", "windows-874", 40},    {"ISO-2022", "iso-2022-jp", 3},
    {"ISO-2022", "iso-2022-kr", 42},    {"UTF16", "utf-16", 64},
    {"ibm-1363", "cp949", 11},          {"ibm-1370", "big5", 9},
    {"ibm-1383", "euc-cn", 8},          {"ibm-1386", "gb2312", 7},
    {"ibm-4909", "iso-8859-7", 19},     {"ibm-5346", "windows-1250", 23},
    {"ibm-5347", "windows-1251", 24},   {"ibm-5348", "windows-1252", 0},
    {"ibm-5349", "windows-1253", 25},   {"ibm-5350", "windows-1254", 26},
    {"ibm-5351", "windows-1255", 27},   {"ibm-5352", "windows-1256", 28},
    {"ibm-5353", "windows-1257", 29},   {"ibm-5354", "windows-1258", 30},
    {"ibm-33722", "euc-jp", 4},         {"ISO-2022", "iso-2022-cn", 41},
    {"UTF8", "utf-8", 65},
};

// sr_YU (0x041A) comes before hr_YU and hr_HR, so that identifier starts
// Cyrillic.
const WindowsLocaleRow kWindowsLocales[] = {
    {0x0400, "en_US", 0}, {0x0800, "en_US", 0}, {0x0403, "ca_ES", 0}, {0x0406, "da_DK", 0},
    {0x0407, "de_DE", 0}, {0x0807, "de_CH", 0}, {0x0C07, "de_AT", 0}, {0x1007, "de_LU", 0},
    {0x1407, "de_LI", 0}, {0x0409, "en_US", 0}, {0x0409, "en_AS", 0}, {0x0409, "en_GU", 0},
    {0x0409, "en_MH", 0}, {0x0409, "en_MP", 0}, {0x0409, "en_UM", 0}, {0x0809, "en_GB", 0},
    {0x0C09, "en_AU", 0}, {0x1009, "en_CA", 0}, {0x1409, "en_NZ", 0}, {0x1809, "en_IE", 0},
    {0x1C09, "en_ZA", 0}, {0x2009, "en_JM", 0}, {0x2409, "en_VI", 0}, {0x2809, "en_BZ", 0},
    {0x2C09, "en_TT", 0}, {0x3009, "en_ZW", 0}, {0x3409, "en_PH", 0}, {0x040A, "es_ES_T", 0},
    {0x080A, "es_MX", 0}, {0x0C0A, "es_ES", 0}, {0x100A, "es_GT", 0}, {0x140A, "es_CR", 0},
    {0x180A, "es_PA", 0}, {0x1C0A, "es_DO", 0}, {0x200A, "es_VE", 0}, {0x240A, "es_CO", 0},
    {0x280A, "es_PE", 0}, {0x2C0A, "es_AR", 0}, {0x300A, "es_EC", 0}, {0x340A, "es_CL", 0},
    {0x380A, "es_UY", 0}, {0x3C0A, "es_PY", 0}, {0x400A, "es_BO", 0}, {0x440A, "es_SV", 0},
    {0x480A, "es_HN", 0}, {0x4C0A, "es_NI", 0}, {0x500A, "es_PR", 0}, {0x040B, "fi_FI", 0},
    {0x040C, "fr_FR", 0}, {0x080C, "fr_BE", 0}, {0x0C0C, "fr_CA", 0}, {0x100C, "fr_CH", 0},
    {0x140C, "fr_LU", 0}, {0x180C, "fr_MC", 0}, {0x040F, "is_IS", 0}, {0x0410, "it_IT", 0},
    {0x0810, "it_CH", 0}, {0x0413, "nl_NL", 0}, {0x0813, "nl_BE", 0}, {0x0414, "nb_NO", 0},
    {0x0814, "nn_NO", 0}, {0x0414, "nb", 0},    {0x0814, "nn", 0},    {0x0414, "no", 0},
    {0x0414, "no_NO", 0}, {0x0416, "pt_BR", 0}, {0x0816, "pt_PT", 0}, {0x041D, "sv_SE", 0},
    {0x081D, "sv_FI", 0}, {0x0421, "id_ID", 0}, {0x042B, "hy_AM", 0}, {0x042D, "eu_ES", 0},
    {0x0436, "af_ZA", 0}, {0x0437, "ka_GE", 0}, {0x0439, "hi_IN", 0}, {0x043A, "mt_MT", 0},
    {0x043E, "ms_MY", 0}, {0x083E, "ms_BN", 0}, {0x0441, "sw_KE", 0}, {0x0443, "uz_UZ_L", 0},
    {0x0445, "bn_IN", 0}, {0x0446, "pa_IN", 0}, {0x0447, "gu_IN", 0}, {0x0448, "or_IN", 0},
    {0x0449, "ta_IN", 0}, {0x044A, "te_IN", 0}, {0x044B, "kn_IN", 0}, {0x044C, "ml_IN", 0},
    {0x044D, "as_IN", 0}, {0x044E, "mr_IN", 0}, {0x044F, "sa_IN", 0}, {0x0457, "kok_IN", 0},
    {0x0458, "mni_IN", 0}, {0x0459, "sd_IN", 0}, {0x0460, "ks_PK", 0}, {0x0860, "ks_IN", 0},
    {0x0461, "ne_NP", 0}, {0x0861, "ne_IN", 0},
    {0x0411, "ja_JP", 5}, {0x0412, "ko_KR", 11}, {0x0404, "zh_TW", 9}, {0x0C04, "zh_HK", 9},
    {0x0804, "zh_CN", 7}, {0x1004, "zh_SG", 7}, {0x1404, "zh_MO", 7},
    {0x0402, "bg_BG", 24}, {0x0419, "ru_RU", 24}, {0x0C1A, "sr_YU", 24}, {0x041A, "sr_YU", 24},
    {0x0422, "uk_UA", 24}, {0x0423, "be_BY", 24}, {0x082C, "az_AZ_C", 24}, {0x042F, "mk_MK", 24},
    {0x043F, "kk_KZ", 24}, {0x0843, "uz_UZ_C", 24}, {0x0444, "tt_RU", 24},
    {0x0405, "cs_CZ", 23}, {0x040E, "hu_HU", 23}, {0x0415, "pl_PL", 23}, {0x0418, "ro_RO", 23},
    {0x081A, "sh_YU", 23}, {0x041A, "hr_YU", 23}, {0x041A, "hr_HR", 23}, {0x041B, "sk_SK", 23},
    {0x041C, "sq_AL", 23}, {0x0424, "sl_SI", 23}, {0x0438, "fo_FO", 23},
    {0x0408, "el_GR", 25}, {0x041F, "tr_TR", 26}, {0x042C, "az_AZ_C", 26}, {0x040D, "iw_IL", 27},
    {0x0401, "ar_SA", 28}, {0x0801, "ar_IQ", 28}, {0x0C01, "ar_EG", 28}, {0x1001, "ar_LY", 28},
    {0x1401, "ar_DZ", 28}, {0x1801, "ar_MA", 28}, {0x1C01, "ar_TN", 28}, {0x2001, "ar_OM", 28},
    {0x2401, "ar_YE", 28}, {0x2801, "ar_SY", 28}, {0x2C01, "ar_JO", 28}, {0x3001, "ar_LB", 28},
    {0x3401, "ar_KW", 28}, {0x3801, "ar_AE", 28}, {0x3C01, "ar_BH", 28}, {0x4001, "ar_QA", 28},
    {0x0420, "ur_PK", 28}, {0x0820, "ur_IN", 28}, {0x0429, "fa_IR", 28},
    {0x0425, "et_EE", 29}, {0x0426, "lv_LV", 29}, {0x0427, "lt_LT", 29}, {0x0827, "lt_LT", 29},
    {0x042A, "vi_VN", 30}, {0x041E, "th_TH", 40},
};

struct NameRule {
  const char* pattern;
  int codeSet;
};

// Order decides: the first pattern contained in the folded name wins.
const NameRule kFoldedRules[] = {
    {"WESTERN", 0},   {"EUC_H", 10},    {"EUC_TW", 10},   {"EUC_C", 8},
    {"EUC_ZH", 8},    {"EUC_K", 13},    {"EUC", 4},       {"SJIS", 5},
    {"SHIFT", 5},     {"932", 5},       {"943", 5},       {"JIS", 3},
    {"GB", 7},        {"936", 7},       {"BIG5", 9},      {"950", 9},
    {"C_5601_87", 11}, {"C_5601_1987", 11}, {"C_5601", 11}, {"949", 11},
    {"874", 40},      {"1250", 23},     {"1251", 24},     {"1252", 0},
    {"1253", 25},     {"1254", 26},     {"1255", 27},     {"1256", 28},
    {"1257", 29},     {"1258", 30},     {"8859_10", 22},  {"8859_15", 2},
    {"8859_1", 1},    {"8859_2", 14},   {"8859_3", 15},   {"8859_4", 16},
    {"8859_5", 17},   {"8859_6", 18},   {"8859_7", 19},   {"8859_8", 20},
    {"8859_9", 21},   {"2022_CN", 41},  {"2022_KR", 42},  {"2022", 3},
    {"UTF_8", 65},    {"UTF8", 65},     {"UTF_16", 64},   {"UTF16", 64},
    {"UCS_2", 64},    {"UCS2", 64},
};

const NameRule kLiteralRules[] = {
    {"WESTERN", 0},   {"EUC_H", 10},    {"EUC_TW", 10},   {"EUC_C", 8},
    {"EUC_ZH", 8},    {"EUC_K", 13},    {"EUC_J", 4},     {"EUC", 4},
    {"SJIS", 5},      {"JIS", 3},       {"GB", 7},        {"BIG5", 9},
    {"KSC_5601_87", 11}, {"KSC_5601_92", 12}, {"1250", 23}, {"1251", 24},
    {"1253", 25},     {"1254", 26},     {"1255", 27},     {"1256", 28},
    {"1257", 29},     {"1258", 30},     {"8859_2", 14},   {"8859_3", 15},
    {"8859_4", 16},   {"8859_5", 17},   {"8859_6", 18},   {"8859_7", 19},
    {"8859_8", 20},   {"8859_9", 21},   {"8859_10", 22},
};

bool In(unsigned b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; }

template <size_t N>
int MatchRules(const char* name, const NameRule (&rules)[N]) {
  for (const NameRule& r : rules)
    if (std::strstr(name, r.pattern)) return r.codeSet;
  return 0;
}

}  // namespace

std::span<const CharsetRow> CharsetTable() { return kCharsets; }
std::span<const WindowsLocaleRow> WindowsLocaleTable() { return kWindowsLocales; }

const char* CodeSetName(int cs) {
  static const char* const kLow[] = {"WESTERN", "8859_1", "8859_15", "2022_JP", "EUC", "SJIS",
                                     "SJIS", "GB2312", "EUC_C", "BIG5", "EUC_H", "KSC_5601_87",
                                     "KSC_5601_92", "EUC_K", "8859_2", "8859_3", "8859_4",
                                     "8859_5", "8859_6", "8859_7", "8859_8", "8859_9",
                                     "8859_10", "1250", "1251", "1253", "1254", "1255", "1256",
                                     "1257", "1258"};
  if (cs >= 0 && cs <= 30) return kLow[cs];
  switch (cs) {
    case kThai: return "874";
    case kIso2022Cn: return "2022_CN";
    case kIso2022Kr: return "2022_KR";
    case kUtf16: return "UTF16";
    case kUtf8: return "UTF8";
    default: return "";
  }
}

const char* CharsetForCodeSet(int cs) {
  for (const CharsetRow& r : kCharsets)
    if (r.codeSet == cs) return r.charset;
  return "";
}

int CodeSetForLangId(unsigned langId) {
  for (const WindowsLocaleRow& r : kWindowsLocales)
    if (r.langId == langId) return r.codeSet;
  return 0;
}

int AnsiCodeSet() {
  switch (GetACP()) {
    case 932: return 5;
    case 936: return 7;
    case 949: return 11;
    case 950: return 9;
    case 1250: return 23;
    case 1251: return 24;
    case 1253: return 25;
    case 1254: return 26;
    case 1255: return 27;
    case 1256: return 28;
    case 1257: return 29;
    case 1258: return 30;
    default: return 0;
  }
}

bool IsMultiByteSet(int cs) { return (cs >= 3 && cs <= 5) || (cs >= 7 && cs <= 13); }
bool IsJapaneseSet(int cs) { return cs >= 3 && cs <= 5; }

int MaxCharLen(int cs) {
  if (cs < 4 || cs > 13 || cs == kJpUndecided) return 1;
  if (cs == kEucJp) return 3;
  if (cs == kEucTw) return 4;
  return 2;
}

bool IsLeadByte(unsigned b, int cs) {
  switch (cs) {
    case kEucJp: return In(b, 0xA1, 0xFE) || b == 0x8E || b == 0x8F;
    case kSjis: return In(b, 0x81, 0x9F) || In(b, 0xE0, 0xEF);
    case kGb2312: case kEucCn: case kBig5: case kEucKr: return In(b, 0xA1, 0xFE);
    case kEucTw: return In(b, 0xA1, 0xFE) || b == 0x8E;
    case kKsc5601: return In(b, 0x81, 0xFE);
    case kJohab: return In(b, 0x84, 0xD3) || In(b, 0xD8, 0xDE) || In(b, 0xE0, 0xF9);
    default: return false;
  }
}

int CharLen(const char* text, int n, int cs) {
  if (!text || !*text || n <= 0) return 0;
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  const unsigned b = s[0];
  if (b < 0x80) return 1;
  // Trail bytes are looked at one by one and a NUL is never a valid trail,
  // so nothing past the end of the text is read.
  auto two = [&](bool leadOk, auto trailOk) {
    if (!leadOk) return -1;
    if (n == 1) return 2;
    return trailOk(s[1]) ? 2 : -1;
  };
  auto hi = [](unsigned t) { return In(t, 0xA1, 0xFE); };
  switch (cs) {
    case kEucJp:
      if (b == 0x8E) return two(true, [](unsigned t) { return In(t, 0xA1, 0xDF); });
      if (b == 0x8F) {
        if (n == 1) return 3;
        if (!hi(s[1])) return -1;
        if (n == 2) return 3;
        return hi(s[2]) ? 3 : -1;
      }
      return two(In(b, 0xA1, 0xFE), hi);
    case kSjis:
      if (In(b, 0xA1, 0xDF)) return 1;
      return two(IsLeadByte(b, cs), [](unsigned t) { return In(t, 0x40, 0xFC); });
    case kGb2312: case kEucCn: case kEucKr:
      return two(In(b, 0xA1, 0xFE), hi);
    case kBig5:
      return two(In(b, 0xA1, 0xFE), [](unsigned t) { return In(t, 0xA1, 0xFE) || In(t, 0x40, 0x7E); });
    case kEucTw:
      if (b == 0x8E) {
        if (n == 1) return 4;
        if (!In(s[1], 0xA2, 0xB0)) return -1;
        if (n == 2) return 4;
        if (!hi(s[2])) return -1;
        if (n == 3) return 4;
        return hi(s[3]) ? 4 : -1;
      }
      return two(In(b, 0xA1, 0xFE), hi);
    case kKsc5601:
      return two(In(b, 0x81, 0xFE), [](unsigned t) {
        return In(t, 0x41, 0x5A) || In(t, 0x61, 0x7A) || In(t, 0x81, 0xFE);
      });
    case kJohab:
      return two(IsLeadByte(b, cs), [](unsigned t) { return In(t, 0x41, 0x7E) || In(t, 0x81, 0xFE); });
    default:
      return 1;
  }
}

int BytesInChar(const char* text, int cs) {
  const int n = CharLen(text, MaxCharLen(cs), cs);
  return n < 1 ? 1 : n;
}

int CodeSetFromName(const char* name, NameRules rules) {
  if (!name || !*name) return 0;
  if (rules == NameRules::Literal) return MatchRules(name, kLiteralRules);
  char folded[44];
  size_t i = 0;
  for (; name[i] && i < sizeof folded - 1; ++i)
    folded[i] = name[i] == '-' ? '_' : char(std::toupper(static_cast<unsigned char>(name[i])));
  folded[i] = 0;
  return MatchRules(folded, kFoldedRules);
}

}  // namespace mb

extern "C" {

int mbmaxcharlenExt(int codeSet) { return mb::MaxCharLen(codeSet); }

int isleadbyteExt(int byte, int codeSet) {
  return byte >= 0 && byte <= 255 && mb::IsLeadByte(unsigned(byte), codeSet) ? 1 : 0;
}

int mblenExt(const char* text, int maxBytes, int codeSet) {
  return mb::CharLen(text, maxBytes, codeSet);
}

int mbbytesinchartype(const char* text, int codeSet) { return mb::BytesInChar(text, codeSet); }

void SetCharset(char* charset, int codeSet) {
  if (charset) std::strcpy(charset, mb::CharsetForCodeSet(codeSet));
}

int MapToWindowsCharsetName(char* charset) {
  if (!charset || !std::strstr(charset, "8859")) return 0;
  static const struct {
    const char* iso;
    const char* windows;
  } kMap[] = {
      {"iso-8859-1", "windows-1252"}, {"iso-8859-15", "windows-1252"},
      {"iso-8859-2", "windows-1250"}, {"iso-8859-4", "windows-1257"},
      {"iso-8859-5", "windows-1251"}, {"iso-8859-6", "windows-1256"},
      {"iso-8859-7", "windows-1253"}, {"iso-8859-8", "windows-1255"},
      {"iso-8859-9", "windows-1254"},
  };
  for (const auto& m : kMap) {
    if (_stricmp(charset, m.iso) == 0) {
      std::strcpy(charset, m.windows);
      return 1;
    }
  }
  return 0;
}

}  // extern "C"
