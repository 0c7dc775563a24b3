// Filling the client locale: from the system's regional settings (Init),
// from a named locale (SetLocale), from a program's choices (Customize) and
// from date and time keys of an ini file. A customized locale keeps its
// values through the control-panel refreshes and the ini loader.
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "clclocale.h"
#include "clclocinfo.h"
#include "mblocale.h"
#include "mbutil.h"
#include "osconfig.h"
#include "osinfo.h"

namespace {

struct LanguageRow {
  const char* code;
  languageClass langClass;
  languageName name;
};

const LanguageRow kLanguages[] = {
    {"da", 4, 11}, {"nl", 4, 12}, {"en", 4, 13}, {"fi", 4, 14}, {"fr", 4, 15}, {"de", 4, 16},
    {"is", 4, 17}, {"it", 4, 18}, {"no", 4, 19}, {"pt", 4, 20}, {"es", 4, 21}, {"sv", 4, 22},
    {"cs", 2, 2},  {"hu", 2, 3},  {"pl", 2, 4},  {"ro", 2, 5},  {"el", 5, 23}, {"et", 9, 27},
    {"lv", 9, 28}, {"lt", 9, 29}, {"sk", 9, 6},  {"sl", 9, 7},  {"be", 3, 8},  {"bg", 3, 9},
    {"ru", 3, 10}, {"tr", 6, 24}, {"ar", 8, 26}, {"jp", 10, 30}, {"ko", 12, 32}, {"zh", 11, 31},
    {"zh-tw", 13, 33},
};

// The system's three-letter abbreviations whose first two letters are not
// the language code: Chinese.
struct AbbrevRow {
  const char* abbrev;
  const char* code;
};
const AbbrevRow kChineseAbbrevs[] = {{"CHS", "zh"}, {"CHT", "zh-tw"}, {"ZHH", "zh-tw"}, {"ZHM", "zh-tw"},
                                     {"ZHI", "zh"}};

const LanguageRow* FindLanguage(const CGNString& abbrev) {
  const char* text = abbrev;
  for (const AbbrevRow& row : kChineseAbbrevs) {
    if (_stricmp(text, row.abbrev) == 0) {
      for (const LanguageRow& lang : kLanguages)
        if (strcmp(lang.code, row.code) == 0) return &lang;
    }
  }
  char two[3] = {};
  strncpy(two, text, 2);
  const size_t have = strlen(two);
  for (const LanguageRow& row : kLanguages) {
    if (have < strlen(row.code)) continue;
    if (_strnicmp(two, row.code, strlen(row.code)) == 0) return &row;
  }
  return nullptr;
}

// One system setting into a text member; a failed read leaves it unchanged.
void ReadText(unsigned long lcid, unsigned long item, CGNString& member, int size = 256) {
  char buffer[256] = {};
  if (OSGetLocaleInfo(lcid, item, buffer, size) > 0) member = buffer;
}

void ReadNumber(unsigned long lcid, unsigned long item, long& member) {
  char buffer[256] = {};
  if (OSGetLocaleInfo(lcid, item, buffer, sizeof buffer) > 0) member = atol(buffer);
}

const char kHeisei[] = "\x95\xBD\x90\xAC";
const char kShowa[] = "\x8F\xBA\x98\x61";
const char kGozen[] = "\x8C\xDF\x91\x4F";
const char kGogo[] = "\x8C\xDF\x8C\xE3";

}  // namespace

void CLCLocale::ReadDateSettings() {
  ReadText(m_localeId, LOCALE_SDATE, m_dateSep);
  ReadText(m_localeId, LOCALE_SSHORTDATE, m_shortDate);
  ReadText(m_localeId, LOCALE_SLONGDATE, m_longDate);
  ReadNumber(m_localeId, LOCALE_IDATE, m_shortDateOrder);
  ReadNumber(m_localeId, LOCALE_ILDATE, m_longDateOrder);
  ReadNumber(m_localeId, LOCALE_ICENTURY, m_century);
  ReadNumber(m_localeId, LOCALE_IDAYLZERO, m_dayLeadingZero);
  ReadNumber(m_localeId, LOCALE_IMONLZERO, m_monthLeadingZero);
}

void CLCLocale::ReadTimeSettings() {
  ReadText(m_localeId, LOCALE_STIME, m_timeSep);
  ReadText(m_localeId, LOCALE_STIMEFORMAT, m_timeFormat);
  ReadNumber(m_localeId, LOCALE_ITIME, m_24Hour);
  ReadNumber(m_localeId, LOCALE_ITIMEMARKPOSN, m_markerPosition);
  ReadNumber(m_localeId, LOCALE_ITLZERO, m_hourLeadingZero);
}

void CLCLocale::ReadAmPm() {
  ReadText(m_localeId, LOCALE_S1159, m_am);
  ReadText(m_localeId, LOCALE_S2359, m_pm);
}

unsigned char CLCLocale::InitFromSystem() {
  const unsigned long generation = SystemSettingsGeneration();
  m_langClass = 0;
  m_langName = 0;
  bool haveAbbrev = false;
  if (m_localeId != 0x0400) {
    char buffer[256] = {};
    if (OSGetLocaleInfo(m_localeId, LOCALE_SABBREVLANGNAME, buffer, sizeof buffer) > 0) {
      m_langAbbrev = buffer;
      haveAbbrev = true;
    }
  }
  if (!haveAbbrev) OSGetSystemConfig(m_langAbbrev, "", "intl", "sLanguage");
  if (!m_langAbbrev.IsEmpty()) {
    if (const LanguageRow* row = FindLanguage(m_langAbbrev)) {
      m_langClass = row->langClass;
      m_langName = row->name;
    }
  }
  // Korean is double-byte too: class 12 counts with Japanese and Chinese.
  m_multiByte = (m_langClass == 10 || m_langClass == 11 || m_langClass == 12 || m_langClass == 13);

  ReadNumber(m_localeId, LOCALE_ICALENDARTYPE, m_calendarType);
  ReadNumber(m_localeId, LOCALE_IOPTIONALCALENDAR, m_optionalCalendar);
  // Each read is independent of the others; a failed one keeps its member.
  ReadDateSettings();
  ReadTimeSettings();
  ReadText(m_localeId, LOCALE_SGROUPING, m_grouping);
  ReadNumber(m_localeId, LOCALE_INEGNUMBER, m_negativeFormat);
  {
    char zero[3] = {};
    if (OSGetLocaleInfo(m_localeId, LOCALE_ILZERO, zero, sizeof zero) > 0)
      m_leadingZeroes = static_cast<unsigned char>(atoi(zero));
  }
  ReadText(m_localeId, LOCALE_SDECIMAL, m_decimalSymbol);
  ReadText(m_localeId, LOCALE_STHOUSAND, m_groupSeparator);
  if (OSInfo::OSisWin95() && m_langName == kLangNameJapanese) {
    m_am = kGozen;
    m_pm = kGogo;
  } else {
    ReadAmPm();
  }
  for (int i = 0; i < 7; ++i) {
    ReadText(m_localeId, LOCALE_SDAYNAME1 + i, m_dayNames[i]);
    ReadText(m_localeId, LOCALE_SABBREVDAYNAME1 + i, m_dayAbbrevs[i]);
  }
  for (int i = 0; i < 12; ++i) {
    ReadText(m_localeId, LOCALE_SMONTHNAME1 + i, m_monthNames[i]);
    ReadText(m_localeId, LOCALE_SABBREVMONTHNAME1 + i, m_monthAbbrevs[i]);
  }
  ReadText(m_localeId, LOCALE_SMONTHNAME13, m_monthNames[12]);
  ReadText(m_localeId, LOCALE_SABBREVMONTHNAME13, m_monthAbbrevs[12]);

  m_displayMode = 0;
  m_calendarType = 1;
  m_eras[0].Set(CGNString(kHeisei), 1989, 0);
  m_eras[1].Set(CGNString(kShowa), 1926, 63);
  m_dateGeneration = m_timeGeneration = generation;
  return m_langAbbrev.IsEmpty() ? 0 : 1;
}

unsigned char CLCLocale::Init() {
  const unsigned char result = InitFromSystem();
  // A new locale adopts the customization of a customized process-wide
  // locale. The system values are read into a temporary: re-initialising
  // the process-wide locale itself would lose its customization.
  CLCGlobalLocale* global = CLCGlobalLocale::m_pInstance;
  if (!m_customized && global != nullptr && global != this && global->Customized()) {
    CLCLocale system;
    system.m_localeId = global->m_localeId;
    system.m_localeName = global->m_localeName;
    system.InitFromSystem();
    Customize(system.m_timeFormat, system.m_shortDate, system.m_longDate, system.m_displayMode,
              system.m_grouping, system.m_negativeFormat, system.m_leadingZeroes,
              system.m_decimalSymbol, system.m_negativeSign, system.m_groupSeparator,
              global->m_localeName);
  }
  return result;
}

void CLCLocale::SetLocale(CGNString name) {
  m_localeName = name;
  char copy[268] = {};
  strncpy(copy, name, sizeof copy - 1);
  mbOpenLocale(copy, 2, nullptr);
  m_localeId = LocaleInfo::FindLocaleId(name);
  Init();
}

void CLCLocale::GetDefaults(CGNString& timeFormat, CGNString& shortDate, CGNString& longDate,
                            long& displayMode, CGNString& grouping, long& negativeFormat,
                            unsigned char& leadingZeroes, CGNString& decimalSymbol,
                            CGNString& negativeSign, CGNString& groupSeparator,
                            CGNString& localeName) {
  Init();
  timeFormat = m_timeFormat;
  shortDate = m_shortDate;
  longDate = m_longDate;
  displayMode = m_displayMode;
  grouping = m_grouping;
  negativeFormat = m_negativeFormat;
  leadingZeroes = m_leadingZeroes;
  decimalSymbol = m_decimalSymbol;
  negativeSign = m_negativeSign;
  groupSeparator = m_groupSeparator;
  localeName = m_localeName;
}

void CLCLocale::Customize(CGNString timeFormat, CGNString shortDate, CGNString longDate,
                          long displayMode, CGNString grouping, long negativeFormat,
                          unsigned char leadingZeroes, CGNString decimalSymbol,
                          CGNString negativeSign, CGNString groupSeparator, CGNString localeName) {
  if (localeName != m_localeName) SetLocale(localeName);
  if (!timeFormat.IsEmpty()) {
    m_timeFormat = timeFormat;
    const char* f = timeFormat;
    m_24Hour = strchr(f, 'H') != nullptr ? 1 : 0;
    for (const char* p = f; *p != '\0'; p = CharNextA(p)) {
      if (strchr(" hHmst", *p) != nullptr) continue;
      if (*p != '\'') {
        CGNString sep;
        sep.CopyNBytes(p, static_cast<unsigned int>(CharNextA(p) - p));
        m_timeSep = sep;
      }
      break;
    }
  }
  if (!shortDate.IsEmpty()) m_shortDate = shortDate;
  if (!longDate.IsEmpty()) m_longDate = longDate;
  m_displayMode = displayMode;
  m_grouping = grouping;
  m_negativeFormat = negativeFormat;
  m_leadingZeroes = leadingZeroes;
  if (!decimalSymbol.IsEmpty()) m_decimalSymbol = decimalSymbol;
  if (!negativeSign.IsEmpty()) m_negativeSign = negativeSign;
  if (!groupSeparator.IsEmpty()) m_groupSeparator = groupSeparator;
  m_customized = 1;
}

// The system's settings are read again only after they changed.
void CLCLocale::InitControlPanelDateSettings() {
  if (m_customized) return;
  const unsigned long generation = SystemSettingsGeneration();
  if (generation == m_dateGeneration) return;
  ReadDateSettings();
  m_dateGeneration = generation;
}

void CLCLocale::InitControlPanelTimeSettings() {
  if (m_customized) return;
  const unsigned long generation = SystemSettingsGeneration();
  if (generation == m_timeGeneration) return;
  ReadTimeSettings();
  if (!((OSInfo::OSisWin95() || OSInfo::OSisWin32s()) && m_langName == kLangNameJapanese))
    ReadAmPm();
  m_timeGeneration = generation;
}

void CLCLocale::LoadIniDateTimeSettings(const char* section, CGNString& file) {
  if (m_customized) return;
  const CGNString sec(section);
  OSGetConfig(m_dateSep, m_dateSep, sec, "DateSeparator", file);
  // Old keys are converted once: a converted key holds "0".
  CGNString old;
  OSGetConfig(old, "", sec, "LongDateFormat", file);
  if (!old.IsEmpty() && old != "0") {
    ConvertOldImportLongDateFormat(old);
    OSSetConfig(0, sec, "LongDateFormat", file);
    OSSetConfig(m_longDate, sec, "NewLongDateFormat", file);
  }
  OSGetConfig(old, "", sec, "ShortDateFormat", file);
  if (!old.IsEmpty() && old != "0") {
    ConvertOldImportShortDateFormat(old);
    OSSetConfig(0, sec, "ShortDateFormat", file);
    OSSetConfig(m_shortDate, sec, "NewShortDateFormat", file);
  }
  OSGetConfig(m_longDate, m_longDate, sec, "newLongDateFormat", file);
  OSGetConfig(m_shortDate, m_shortDate, sec, "newShortDateFormat", file);
  OSGetConfig(m_calendarType, m_calendarType, sec, "CalendarType", file);
  OSGetConfig(m_displayMode, m_displayMode, sec, "DateDisplayMode", file);
  OSGetConfig(m_timeSep, m_timeSep, sec, "TimeSeparator", file);
  OSGetConfig(m_am, m_am, sec, "AMString", file);
  OSGetConfig(m_pm, m_pm, sec, "PMString", file);
  OSGetConfig(m_24Hour, m_24Hour, sec, "24HourTimeFormat", file);
  OSGetConfig(m_markerPosition, m_markerPosition, sec, "AMPMPrefix", file);
}

void CLCLocale::ConvertOldImportLongDateFormat(CGNString& old) {
  const char* text = old;
  const char* result = "dddd, MMMM d, yyyy";
  if (strncmp(text, "ddd' ", 5) == 0) {
    switch (text[5]) {
      case 'd': result = "dddd, d MMMM, yyyy"; break;
      case 'y': result = "dddd, yyyy MMMM d"; break;
      default: break;
    }
  }
  m_longDate = result;
}

void CLCLocale::ConvertOldImportShortDateFormat(CGNString& old) {
  const char* parts[3] = {"M", "d", "yy"};
  switch (static_cast<const char*>(old)[0]) {
    case 'd': parts[0] = "d"; parts[1] = "M"; break;
    case 'y': parts[0] = "yy"; parts[1] = "M"; parts[2] = "d"; break;
    default: break;
  }
  CGNString format(parts[0]);
  format += m_dateSep;
  format += parts[1];
  format += m_dateSep;
  format += parts[2];
  m_shortDate = format;
}

void CLCLocale::GetFileSuffix(char* out) const {
  out[0] = '\0';
  strncat(out, m_langAbbrev, 2);
}

void CLCGlobalLocale::Free() {
  delete m_pInstance;
  m_pInstance = nullptr;
  LocaleInfo::Free();
}
