// Locale handles of the multibyte library, locale names and identifiers,
// and the locale enumeration and display texts.
#include "mblocale.h"

#include <windows.h>

#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "mbcodeset.h"
#include "mbstate.h"
#include "mbtzone.h"
#include "mbutil.h"

namespace {

MBLocaleHdl* g_current = nullptr;

struct PrefixRow {
  const char* prefix;
  const char* value;
};

// Language abbreviations of the run-time library, first match on the
// shorter of name and prefix.
const PrefixRow kAbbrevs[] = {
    {"zh_TW", "cht"}, {"zh_HK", "cht"}, {"zh", "chs"},    {"cs", "csy"},    {"nl_BE", "nlb"},
    {"en_AU", "ena"}, {"en_CA", "enc"}, {"en_NZ", "enz"}, {"en_GB", "eng"}, {"en", "enu"},
    {"fr_BE", "frb"}, {"fr_CA", "frc"}, {"fr_CH", "frs"}, {"de_AT", "dea"}, {"de_CH", "des"},
    {"it_CH", "its"}, {"nb", "nor"},    {"nn", "non"},    {"no", "nor"},    {"pl", "plk"},
    {"pt_PT", "ptg"}, {"pt", "ptb"},    {"sk", "sky"},    {"es_ES_T", "esp"}, {"es_MX", "esm"},
    {"es", "esn"},    {"tr", "trk"},    {"sv", "sve"},    {"sv_SE", "sve"},
};

// Default charsets of locale prefixes. Turkish is windows-1254.
const PrefixRow kDefaultCharsets[] = {
    {"zh_TW", "big5"},        {"zh_HK", "big5"},        {"zh", "gb2312"},
    {"ar", "windows-1256"},   {"be", "windows-1251"},   {"bg", "windows-1251"},
    {"cs", "windows-1250"},   {"el", "windows-1253"},   {"et", "windows-1257"},
    {"he", "windows-1255"},   {"hr", "windows-1250"},   {"hu", "windows-1250"},
    {"iw", "windows-1255"},   {"ja", "shift_jis"},      {"ji", "windows-1255"},
    {"kl", "windows-1257"},   {"ko", "euc-kr"},         {"lt", "windows-1257"},
    {"lv", "windows-1257"},   {"mk", "windows-1251"},   {"pl", "windows-1250"},
    {"ro", "windows-1250"},   {"ru", "windows-1251"},   {"sk", "windows-1250"},
    {"sl", "windows-1250"},   {"sr", "windows-1251"},   {"th", "windows-874"},
    {"tr", "windows-1254"},   {"uk", "windows-1251"},
};

// ISO 639-1 to the ISO 639-2 terminology code, with the exceptions the
// run-time names use (ga, gd, os, ta, ts) and the withdrawn codes.
const PrefixRow kLanguage3[] = {
    {"aa", "aar"}, {"ab", "abk"}, {"ae", "ave"}, {"af", "afr"}, {"am", "amh"}, {"ar", "ara"},
    {"as", "asm"}, {"ay", "aym"}, {"az", "aze"}, {"ba", "bak"}, {"be", "bel"}, {"bg", "bul"},
    {"bh", "bih"}, {"bi", "bis"}, {"bn", "ben"}, {"bo", "bod"}, {"br", "bre"}, {"bs", "bos"},
    {"ca", "cat"}, {"ce", "che"}, {"ch", "cha"}, {"co", "cos"}, {"cs", "ces"}, {"cu", "chu"},
    {"cv", "chv"}, {"cy", "cym"}, {"da", "dan"}, {"de", "deu"}, {"dz", "dzo"}, {"el", "ell"},
    {"en", "eng"}, {"eo", "epo"}, {"es", "spa"}, {"et", "est"}, {"eu", "eus"}, {"fa", "fas"},
    {"fi", "fin"}, {"fj", "fij"}, {"fo", "fao"}, {"fr", "fra"}, {"fy", "fry"}, {"ga", "gai"},
    {"gd", "gdh"}, {"gl", "glg"}, {"gn", "grn"}, {"gu", "guj"}, {"gv", "glv"}, {"ha", "hau"},
    {"he", "heb"}, {"hi", "hin"}, {"ho", "hmo"}, {"hr", "hrv"}, {"hu", "hun"}, {"hy", "hye"},
    {"hz", "her"}, {"ia", "ina"}, {"id", "ind"}, {"ie", "ile"}, {"ik", "ipk"}, {"in", "ind"},
    {"is", "isl"}, {"it", "ita"}, {"iu", "iku"}, {"iw", "heb"}, {"ja", "jpn"}, {"ji", "yid"},
    {"jw", "jaw"}, {"ka", "kat"}, {"ki", "kik"}, {"kj", "kua"}, {"kk", "kaz"}, {"kl", "kal"},
    {"km", "khm"}, {"kn", "kan"}, {"ko", "kor"}, {"ks", "kas"}, {"ku", "kur"}, {"kv", "kom"},
    {"kw", "cor"}, {"ky", "kir"}, {"la", "lat"}, {"lb", "ltz"}, {"ln", "lin"}, {"lo", "lao"},
    {"lt", "lit"}, {"lv", "lav"}, {"mg", "mlg"}, {"mh", "mah"}, {"mi", "mri"}, {"mk", "mkd"},
    {"ml", "mal"}, {"mn", "mon"}, {"mo", "mol"}, {"mr", "mar"}, {"ms", "msa"}, {"mt", "mlt"},
    {"my", "mya"}, {"na", "nau"}, {"nb", "nob"}, {"nd", "nde"}, {"ne", "nep"}, {"ng", "ndo"},
    {"nl", "nld"}, {"nn", "nno"}, {"no", "nor"}, {"nr", "nbl"}, {"nv", "nav"}, {"ny", "nya"},
    {"oc", "oci"}, {"om", "orm"}, {"or", "ori"}, {"os", "css"}, {"pa", "pan"}, {"pi", "pli"},
    {"pl", "pol"}, {"ps", "pus"}, {"pt", "por"}, {"qu", "que"}, {"rm", "roh"}, {"rn", "run"},
    {"ro", "ron"}, {"ru", "rus"}, {"rw", "kin"}, {"sa", "san"}, {"sc", "srd"}, {"sd", "snd"},
    {"se", "sme"}, {"sg", "sag"}, {"sh", "srp"}, {"si", "sin"}, {"sk", "slk"}, {"sl", "slv"},
    {"sm", "smo"}, {"sn", "sna"}, {"so", "som"}, {"sq", "sqi"}, {"sr", "srp"}, {"ss", "ssw"},
    {"st", "sot"}, {"su", "sun"}, {"sv", "swe"}, {"sw", "swa"}, {"ta", "tat"}, {"te", "tel"},
    {"tg", "tgk"}, {"th", "tha"}, {"ti", "tir"}, {"tk", "tuk"}, {"tl", "tgl"}, {"tn", "tsn"},
    {"to", "ton"}, {"tr", "tur"}, {"ts", "tsn"}, {"tt", "tat"}, {"tw", "twi"}, {"ug", "uig"},
    {"uk", "ukr"}, {"ur", "urd"}, {"uz", "uzb"}, {"vi", "vie"}, {"vo", "vol"}, {"wo", "wol"},
    {"xh", "xho"}, {"yi", "yid"}, {"yo", "yor"}, {"za", "zha"}, {"zh", "zho"}, {"zu", "zul"},
};

// ISO 3166-1 alpha-2 to alpha-3 for the countries of the locale tables.
const PrefixRow kCountry3[] = {
    {"AE", "ARE"}, {"AL", "ALB"}, {"AR", "ARG"}, {"AS", "ASM"}, {"AT", "AUT"}, {"AU", "AUS"},
    {"AZ", "AZE"}, {"BE", "BEL"}, {"BG", "BGR"}, {"BH", "BHR"}, {"BN", "BRN"}, {"BO", "BOL"},
    {"BR", "BRA"}, {"BY", "BLR"}, {"BZ", "BLZ"}, {"CA", "CAN"}, {"CH", "CHE"}, {"CL", "CHL"},
    {"CN", "CHN"}, {"CO", "COL"}, {"CR", "CRI"}, {"CZ", "CZE"}, {"DE", "DEU"}, {"DK", "DNK"},
    {"DO", "DOM"}, {"DZ", "DZA"}, {"EC", "ECU"}, {"EE", "EST"}, {"EG", "EGY"}, {"ES", "ESP"},
    {"FI", "FIN"}, {"FO", "FRO"}, {"FR", "FRA"}, {"FX", "FXX"}, {"GB", "GBR"}, {"GR", "GRC"},
    {"GT", "GTM"}, {"GU", "GUM"}, {"HK", "HKG"}, {"HN", "HND"}, {"HR", "HRV"}, {"HU", "HUN"},
    {"ID", "IDN"}, {"IE", "IRL"}, {"IL", "ISR"}, {"IN", "IND"}, {"IQ", "IRQ"}, {"IR", "IRN"},
    {"IS", "ISL"}, {"IT", "ITA"}, {"JM", "JAM"}, {"JO", "JOR"}, {"JP", "JPN"}, {"KE", "KEN"},
    {"KR", "KOR"}, {"KW", "KWT"}, {"KZ", "KAZ"}, {"LB", "LBN"}, {"LI", "LIE"}, {"LT", "LTU"},
    {"LU", "LUX"}, {"LV", "LVA"}, {"LY", "LBY"}, {"MA", "MAR"}, {"MC", "MCO"}, {"MH", "MHL"},
    {"MK", "MKD"}, {"MO", "MAC"}, {"MP", "MNP"}, {"MX", "MEX"}, {"MY", "MYS"}, {"NI", "NIC"},
    {"NL", "NLD"}, {"NO", "NOR"}, {"NZ", "NZL"}, {"OM", "OMN"}, {"PA", "PAN"}, {"PE", "PER"},
    {"PH", "PHL"}, {"PK", "PAK"}, {"PL", "POL"}, {"PR", "PRI"}, {"PT", "PRT"}, {"PY", "PRY"},
    {"QA", "QAT"}, {"RO", "ROM"}, {"RU", "RUS"}, {"SA", "SAU"}, {"SD", "SDN"}, {"SE", "SWE"},
    {"SG", "SGP"}, {"SI", "SVN"}, {"SK", "SVK"}, {"SV", "SLV"}, {"SY", "SYR"}, {"TH", "THA"},
    {"TN", "TUN"}, {"TP", "TMP"}, {"TR", "TUR"}, {"TT", "TTO"}, {"TW", "TWN"}, {"UA", "UKR"},
    {"UM", "UMI"}, {"US", "USA"}, {"UY", "URY"}, {"UZ", "UZB"}, {"VE", "VEN"}, {"VI", "VIR"},
    {"VN", "VNM"}, {"YE", "YEM"}, {"YU", "YUG"}, {"ZA", "ZAF"}, {"ZR", "ZAR"}, {"ZW", "ZWE"},
    {"ZZ", "ZZZ"},
};

const char* const kLocaleList[] = {
    "ar", "ar_AE", "ar_BH", "ar_DZ", "ar_EG", "ar_IQ", "ar_JO", "ar_KW", "ar_LB", "ar_LY", "ar_MA",
    "ar_OM", "ar_QA", "ar_SA", "ar_SD", "ar_SY", "ar_TN", "ar_YE", "be", "be_BY", "bg", "bg_BG",
    "ca", "ca_ES", "cs", "cs_CZ", "da", "da_DK", "de", "de_AT", "de_CH", "de_DE", "de_LU", "el",
    "el_GR", "en", "en_AU", "en_CA", "en_GB", "en_IE", "en_IN", "en_NZ", "en_US", "en_ZA", "es",
    "es_AR", "es_BO", "es_CL", "es_CO", "es_CR", "es_DO", "es_EC", "es_ES", "es_GT", "es_HN",
    "es_MX", "es_NI", "es_PA", "es_PE", "es_PR", "es_PY", "es_SV", "es_US", "es_UY", "es_VE", "et",
    "et_EE", "fi", "fi_FI", "fr", "fr_BE", "fr_CA", "fr_CH", "fr_FR", "fr_LU", "hi", "hi_IN", "hr",
    "hr_HR", "hu", "hu_HU", "is", "is_IS", "it", "it_CH", "it_IT", "iw", "iw_IL", "ja", "ja_JP",
    "ko", "ko_KR", "lt", "lt_LT", "lv", "lv_LV", "mk", "mk_MK", "nl", "nl_BE", "nl_NL", "no",
    "no_NO", "pl", "pl_PL", "pt", "pt_BR", "pt_PT", "ro", "ro_RO", "ru", "ru_RU", "sh", "sh_YU",
    "sk", "sk_SK", "sl", "sl_SI", "sq", "sq_AL", "sr", "sr_YU", "sv", "sv_SE", "tr", "tr_TR", "uk",
    "uk_UA", "zh", "zh_CN", "zh_HK", "zh_TW",
};
constexpr int kLocaleCount = sizeof kLocaleList / sizeof kLocaleList[0];

const char* PrefixLookup(const PrefixRow* rows, size_t n, const char* name) {
  const size_t len = strlen(name);
  for (size_t i = 0; i < n; ++i) {
    const size_t plen = strlen(rows[i].prefix);
    if (strncmp(rows[i].prefix, name, len < plen ? len : plen) == 0) return rows[i].value;
  }
  return nullptr;
}

const char* ExactLookup(const PrefixRow* rows, size_t n, const char* key) {
  for (size_t i = 0; i < n; ++i)
    if (strcmp(rows[i].prefix, key) == 0) return rows[i].value;
  return nullptr;
}

bool IsValue(const PrefixRow* rows, size_t n, const char* value) {
  for (size_t i = 0; i < n; ++i)
    if (strcmp(rows[i].value, value) == 0) return true;
  return false;
}

template <size_t N>
size_t Count(const PrefixRow (&)[N]) { return N; }

void Report(MBLocaleHdl* h, const char* tag, const char* detail) {
  MBLocaleHdl* target = h ? h : g_current;
  if (target != nullptr && target->callback != nullptr) {
    char text[80];
    snprintf(text, sizeof text, "%s", detail);
    target->callback(target, tag, text);
  }
}

// language[_country][_modifier] from language[_country][.charset][@modifier];
// false when longer than 63 characters.
bool Normalise(const char* in, char* out) {
  char lang[64] = {}, country[64] = {}, modifier[64] = {};
  const char* p = in;
  size_t n = strcspn(p, "_.@#");
  snprintf(lang, sizeof lang, "%.*s", static_cast<int>(n), p);
  p += n;
  if (*p == '_') {
    ++p;
    n = strcspn(p, ".@#");
    snprintf(country, sizeof country, "%.*s", static_cast<int>(n), p);
    p += n;
  }
  if (*p == '.') p += 1 + strcspn(p + 1, "@#");
  if (*p == '@') {
    ++p;
    n = strcspn(p, "#");
    snprintf(modifier, sizeof modifier, "%.*s", static_cast<int>(n), p);
  }
  char result[256];
  int len = snprintf(result, sizeof result, "%s_%s", lang, country);
  if (modifier[0]) len = snprintf(result, sizeof result, "%s_%s_%s", lang, country, modifier);
  if (len > 63) return false;
  strcpy(out, result);
  return true;
}

void BuildSetlocale(MBLocaleHdl* h) {
  const char* name = h->name;
  char lang[4] = {};
  const char* abbrev = PrefixLookup(kAbbrevs, Count(kAbbrevs), name);
  if (abbrev != nullptr) {
    strcpy(lang, abbrev);
  } else {
    char code[8] = {};
    snprintf(code, sizeof code, "%.*s", static_cast<int>(strcspn(name, "_")), name);
    if (strlen(code) == 2) {
      if (const char* three = ExactLookup(kLanguage3, Count(kLanguage3), code)) strcpy(lang, three);
    } else if (strlen(code) == 3 && IsValue(kLanguage3, Count(kLanguage3), code)) {
      strcpy(lang, code);
    }
  }
  char country[8] = {};
  if (strlen(name) > 3) {
    const char* c = strchr(name, '_');
    if (c != nullptr) {
      char code[8] = {};
      snprintf(code, sizeof code, "%.*s", static_cast<int>(strcspn(c + 1, "_.")), c + 1);
      if (strlen(code) == 2) {
        if (const char* three = ExactLookup(kCountry3, Count(kCountry3), code)) strcpy(country, three);
      } else if (strlen(code) == 3 && IsValue(kCountry3, Count(kCountry3), code)) {
        strcpy(country, code);
      }
    }
  }
  const char* cs = h->charset;
  char page[41];
  if (_strnicmp(cs, "windows-", 8) == 0 && isdigit(static_cast<unsigned char>(cs[8])))
    snprintf(page, sizeof page, "%s", cs + 8);
  else if (_strnicmp(cs, "cp", 2) == 0 && isdigit(static_cast<unsigned char>(cs[2])))
    snprintf(page, sizeof page, "%s", cs + 2);
  else if (_stricmp(cs, "shift_jis") == 0) strcpy(page, "932");
  else if (_stricmp(cs, "big5") == 0) strcpy(page, "950");
  else if (_stricmp(cs, "gb2312") == 0) strcpy(page, "936");
  else if (_stricmp(cs, "euc-kr") == 0) strcpy(page, "949");
  else snprintf(page, sizeof page, "%s", cs);
  if (strlen(name) > 3 && country[0])
    snprintf(h->setlocale, sizeof h->setlocale, "%s_%s.%s", lang, country, page);
  else
    snprintf(h->setlocale, sizeof h->setlocale, "%s.%s", lang, page);
}

void Apply(MBLocaleHdl* h) {
  if (setlocale(LC_ALL, h->setlocale) == nullptr) Report(h, "mbOpenLocale-setlocale", h->setlocale);
  _putenv(h->tz);
  _tzset();
}

void MakeCurrent(MBLocaleHdl* h) {
  if (g_current != nullptr && g_current != h) {
    h->scratch = g_current->scratch;
    h->scratchSize = g_current->scratchSize;
    h->scratchExtra = g_current->scratchExtra;
    g_current->scratch = nullptr;
    g_current->scratchSize = 0;
  }
  g_current = h;
  Apply(h);
}

int NormaliseSelect(int select, bool* makeDefault) {
  if (select < 0 || select > 5) select = 2;
  *makeDefault = select >= 3;
  return select >= 3 ? select - 3 : select;
}

void SetDefaultFlag(MBLocaleHdl* h) {
  if (g_current != nullptr) {
    for (MBLocaleHdl* p = g_current; p; p = p->right) p->isDefault = 0;
    for (MBLocaleHdl* p = g_current->left; p; p = p->left) p->isDefault = 0;
  }
  h->isDefault = 1;
}

MBLocaleHdl* Current() {
  if (g_current == nullptr) mbOpenLocale(nullptr, 5, nullptr);
  return g_current;
}

}  // namespace

extern "C" {

MBLocaleHdl* mbFindLocale(const char* name, int select) {
  if (g_current == nullptr || name == nullptr) return nullptr;
  for (MBLocaleHdl* p = g_current; p; p = p->right)
    if (p->select == select && strcmp(p->name, name) == 0) return p;
  for (MBLocaleHdl* p = g_current->left; p; p = p->left)
    if (p->select == select && strcmp(p->name, name) == 0) return p;
  return nullptr;
}

MBLocaleHdl* mbOpenLocale(const char* name, int select, MBLocaleCallback callback) {
  char normalised[64] = {};
  char zone[32] = {};
  char charset[41] = {};
  int codeSet = -1;
  if (name != nullptr) {
    char copy[64];
    snprintf(copy, sizeof copy, "%s", name);
    if (const char* hash = strchr(name, '#')) snprintf(zone, sizeof zone, "%s", hash + 1);
    if (strlen(name) > 63 || !Normalise(copy, normalised)) {
      if (callback) {
        char detail[80];
        snprintf(detail, sizeof detail, "%.60s status=%d", name, 15);
        callback(nullptr, "mbOpenLocale-extLoc", detail);
      }
      return nullptr;
    }
    const char* dot = strchr(copy, '.');
    if (dot != nullptr)
      snprintf(charset, sizeof charset, "%.*s", static_cast<int>(strcspn(dot + 1, "@#")), dot + 1);
  } else {
    const unsigned langId = GetUserDefaultLangID();
    for (const mb::WindowsLocaleRow& row : mb::WindowsLocaleTable()) {
      if (row.langId == langId) {
        snprintf(normalised, sizeof normalised, "%s", row.name);
        codeSet = row.codeSet;
        break;
      }
    }
  }
  bool makeDefault = false;
  select = NormaliseSelect(select, &makeDefault);
  if (MBLocaleHdl* found = mbFindLocale(normalised, select)) {
    if (makeDefault && !found->isDefault) SetDefaultFlag(found);
    return mbSetLocaleHdl(found);
  }
  MBLocaleHdl* h = static_cast<MBLocaleHdl*>(calloc(1, sizeof(MBLocaleHdl)));
  if (h == nullptr) return nullptr;
  strcpy(h->tz, "TZ=");
  if (const char* env = getenv("TZ")) snprintf(h->tz + 3, sizeof h->tz - 3, "%s", env);
  h->callback = callback;
  h->select = select;
  h->codeSet = -1;
  if (makeDefault) SetDefaultFlag(h);
  snprintf(h->name, sizeof h->name, "%s", normalised);
  if (name != nullptr) {
    snprintf(h->charset, sizeof h->charset, "%s", charset);
    if (strcmp(zone, "GMT") == 0) strcpy(zone, "Africa/Casablanca");
    snprintf(h->zone, sizeof h->zone, "%s", zone);
    if (h->charset[0] != '\0') {
      char lower[41];
      snprintf(lower, sizeof lower, "%s", h->charset);
      for (char* p = lower; *p; ++p) *p = static_cast<char>(tolower(static_cast<unsigned char>(*p)));
      h->codeSet = mbGetCodeSet(lower);
    }
    if (h->codeSet < 0) {
      for (const mb::WindowsLocaleRow& row : mb::WindowsLocaleTable()) {
        if (strcmp(row.name, h->name) == 0) {
          h->codeSet = row.codeSet;
          break;
        }
      }
    }
  } else {
    h->codeSet = codeSet;
  }
  if (h->codeSet < 0) h->codeSet = 0;
  if (h->charset[0] == '\0') SetCharset(h->charset, h->codeSet);
  h->cjk = strncmp(h->name, "ja", 2) == 0 || strncmp(h->name, "ko", 2) == 0 ||
           strncmp(h->name, "zh", 2) == 0;
  BuildSetlocale(h);
  if (g_current != nullptr) {
    h->left = g_current->left;
    h->right = g_current;
    if (g_current->left) g_current->left->right = h;
    g_current->left = h;
    if (h->zone[0] == '\0') snprintf(h->zone, sizeof h->zone, "%s", g_current->zone);
    snprintf(h->tz, sizeof h->tz, "%s", g_current->tz);
    MakeCurrent(h);
  } else {
    h->scratch = static_cast<char*>(calloc(1, 512));
    h->scratchSize = 512;
    mb::BuildTzString(h->zone[0] ? h->zone : nullptr, h->tz, sizeof h->tz);
    g_current = h;
    Apply(h);
  }
  return h;
}

MBLocaleHdl* mbSetLocaleHdl(MBLocaleHdl* h) {
  if (h == nullptr) return g_current;
  MakeCurrent(h);
  return h;
}

MBLocaleHdl* mbCloseLocaleHdl(MBLocaleHdl* h) {
  if (g_current == nullptr) return nullptr;
  if (h == nullptr) h = g_current;
  if (h->left) h->left->right = h->right;
  if (h->right) h->right->left = h->left;
  if (h == g_current) {
    MBLocaleHdl* next = h->right ? h->right : h->left;
    if (next != nullptr) {
      next->scratch = h->scratch;
      next->scratchSize = h->scratchSize;
      h->scratch = nullptr;
      g_current = next;
      Apply(next);
    } else {
      free(h->scratch);
      g_current = nullptr;
    }
  }
  free(h);
  return g_current;
}

MBLocaleHdl* mbCloseLocale(const char* name, int select) {
  if (g_current == nullptr) return nullptr;
  char normalised[64];
  bool makeDefault = false;
  select = NormaliseSelect(select, &makeDefault);
  if (name != nullptr && Normalise(name, normalised))
    if (MBLocaleHdl* h = mbFindLocale(normalised, select)) mbCloseLocaleHdl(h);
  if (g_current == nullptr) return nullptr;
  for (MBLocaleHdl* p = g_current; p; p = p->right)
    if (p->isDefault) return p;
  for (MBLocaleHdl* p = g_current->left; p; p = p->left)
    if (p->isDefault) return p;
  return mbSetLocaleHdl(g_current);
}

MBLocaleHdl* mbCloseLocaleAll(void) {
  while (g_current != nullptr) mbCloseLocaleHdl(g_current);
  return nullptr;
}

int mbGetLocaleName(char* buffer, int length, MBLocaleHdl* h) {
  if (h == nullptr) h = Current();
  if (h == nullptr || length <= 0) return 0;
  char lang[17] = {}, country[17] = {}, modifier[17] = {};
  sscanf(h->name, "%16[^_]_%16[^_]_%16s", lang, country, modifier);
  char full[160];
  int n = snprintf(full, sizeof full, "%s_%s", lang, country);
  if (h->charset[0]) n += snprintf(full + n, sizeof full - static_cast<size_t>(n), ".%s", h->charset);
  if (modifier[0]) n += snprintf(full + n, sizeof full - static_cast<size_t>(n), "@%s", modifier);
  if (h->zone[0]) n += snprintf(full + n, sizeof full - static_cast<size_t>(n), "#%s", h->zone);
  if (n >= length) {
    snprintf(buffer, static_cast<size_t>(length), "%s", full);
    return length - 1;
  }
  strcpy(buffer, full);
  return n;
}

unsigned long mbGetLCID(const char* name) {
  char wanted[64];
  if (name == nullptr || *name == '\0') {
    MBLocaleHdl* h = Current();
    if (h == nullptr) return 0;
    snprintf(wanted, sizeof wanted, "%s", h->name);
  } else {
    snprintf(wanted, sizeof wanted, "%s", name);
  }
  const auto table = mb::WindowsLocaleTable();
  for (size_t i = 2; i < table.size(); ++i)
    if (strcmp(table[i].name, wanted) == 0) return table[i].langId;
  const char* first = strchr(wanted, '_');
  if (strlen(wanted) > 3 && first != nullptr) {
    if (char* second = strchr(const_cast<char*>(first) + 1, '_')) {
      char cut[64];
      snprintf(cut, sizeof cut, "%.*s", static_cast<int>(second - wanted), wanted);
      for (size_t i = 2; i < table.size(); ++i)
        if (strcmp(table[i].name, cut) == 0) return table[i].langId;
    }
  }
  char language[64];
  snprintf(language, sizeof language, "%.*s", static_cast<int>(strcspn(wanted, "_")), wanted);
  const size_t len = strlen(language);
  for (size_t i = 2; i < table.size(); ++i)
    if (len > 0 && strncmp(table[i].name, language, len) == 0) return table[i].langId & 0x3FF;
  return 0;
}

const char* mbDefaultCodePageForLocale(const char* name) {
  if (name == nullptr || strlen(name) <= 1) return nullptr;
  const char* charset = PrefixLookup(kDefaultCharsets, Count(kDefaultCharsets), name);
  return charset ? charset : "windows-1252";
}

MBLocaleHdl* mbSetTZoneHdl(MBLocaleHdl* h, const char* zone) {
  if (h == nullptr) h = Current();
  if (h == nullptr) return nullptr;
  if (zone == nullptr) {
    h->zone[0] = '\0';
    return h;
  }
  snprintf(h->zone, sizeof h->zone, "%s", strcmp(zone, "GMT") == 0 ? "Africa/Casablanca" : zone);
  strcpy(h->tz, "TZ=");
  mb::BuildTzString(h->zone, h->tz, sizeof h->tz);
  _putenv(h->tz);
  _tzset();
  return h;
}

MBLocaleHdl* mbSetTZone(const char* name, int select, const char* zone) {
  MBLocaleHdl* h = nullptr;
  if (name == nullptr) {
    h = Current();
  } else {
    char normalised[64];
    bool makeDefault = false;
    select = NormaliseSelect(select, &makeDefault);
    if (!Normalise(name, normalised)) return nullptr;
    h = mbFindLocale(normalised, select);
  }
  if (h == nullptr) return nullptr;
  mbSetTZoneHdl(h, zone);
  return g_current;
}

MBLocaleHdl* mbSetTZoneAll(const char* zone) {
  MBLocaleHdl* current = Current();
  if (current == nullptr) return nullptr;
  for (MBLocaleHdl* p = current->right; p; p = p->right) mbSetTZoneHdl(p, zone);
  for (MBLocaleHdl* p = current->left; p; p = p->left) mbSetTZoneHdl(p, zone);
  mbSetTZoneHdl(current, zone);  // last, so the process follows the current handle
  return current;
}

int mbGetNextLocaleEx(char* buffer, int length, int* index, int* count, MBLocaleSelect select) {
  if (*count < 0) *count = kLocaleCount;
  if (*index < 0) *index = 0;
  const auto table = mb::WindowsLocaleTable();
  for (; *index < *count && *index < kLocaleCount; ++*index) {
    const char* name = kLocaleList[*index];
    const size_t len = strlen(name);
    if (select == 2 && len < 4) continue;
    if (select == 1 && len > 3) continue;
    for (const mb::WindowsLocaleRow& row : table) {
      if (strncmp(row.name, name, len) == 0) {
        snprintf(buffer, static_cast<size_t>(length), "%s", name);
        ++*index;
        return static_cast<int>(strlen(buffer));
      }
    }
  }
  return 0;
}

int mbGetNextLocale(char* buffer, int length, int* index, int* count) {
  return mbGetNextLocaleEx(buffer, length, index, count, 2);
}

int cpDisplayLocale(char* buffer, int size, const char* name, int kind) {
  if (size < 20) {
    char detail[32];
    snprintf(detail, sizeof detail, "size=%d", size);
    Report(nullptr, "u2DisplayLocale", detail);
    if (size > 0) buffer[0] = '\0';
    return 0;
  }
  char englishOfEnglish[64] = {};
  GetLocaleInfoA(MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_NEUTRAL), SORT_DEFAULT), LOCALE_SLANGUAGE,
                 englishOfEnglish, sizeof englishOfEnglish);
  const bool englishSystem = strncmp(englishOfEnglish, "English", 7) == 0;
  const unsigned long lcid = mbGetLCID(name);
  const bool hasCountry = strchr(name, '_') != nullptr;
  char text[256];
  int n = snprintf(text, sizeof text, "%-7s- ", name);
  char english[128] = {}, local[128] = {}, language[128] = {};
  GetLocaleInfoA(lcid, LOCALE_SENGLANGUAGE, english, sizeof english);
  GetLocaleInfoA(lcid, LOCALE_SLANGUAGE, local, sizeof local);
  if (kind == 2 && !englishSystem) n += snprintf(text + n, sizeof text - static_cast<size_t>(n), "%s ", english);
  if (kind == 1) {
    if (strncmp(name, "nb", 2) == 0) strcpy(language, "Norwegian (Bokmal)");
    else if (strncmp(name, "nn", 2) == 0) strcpy(language, "Norwegian (Nynorsk)");
    else strcpy(language, english);
  } else {
    strcpy(language, local);
  }
  if (englishSystem)
    for (char* p = language; *p; ++p)
      if (static_cast<unsigned char>(*p) == 0xE5) *p = 'a';
  if (hasCountry) {
    n += snprintf(text + n, sizeof text - static_cast<size_t>(n), "%s", language);
    const bool qualified = strpbrk(language, "(-") != nullptr || strncmp(name, "nb", 2) == 0 ||
                           strncmp(name, "nn", 2) == 0;
    if (!qualified) {
      char country[128] = {};
      GetLocaleInfoA(lcid, kind == 1 ? LOCALE_SENGCOUNTRY : LOCALE_SCOUNTRY, country, sizeof country);
      n += snprintf(text + n, sizeof text - static_cast<size_t>(n), " (%s)", country);
    }
  } else {
    language[strcspn(language, "(-")] = '\0';
    n += snprintf(text + n, sizeof text - static_cast<size_t>(n), "%s", language);
  }
  snprintf(buffer, static_cast<size_t>(size), "%s", text);
  return static_cast<int>(strlen(buffer));
}

int mbDisplayLocale(char* buffer, int size, const char* name, int kind) {
  return cpDisplayLocale(buffer, size, name, kind);
}

}  // extern "C"
