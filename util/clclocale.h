// The client locale: the regional settings with which every client program
// reads and writes dates, times and numbers (separators, formats, month and
// day names, AM and PM texts, the Japanese eras, number settings), and the
// one process-wide locale that the date, time, decimal and currency types
// consult. Filled from the system, a named locale, a program's own choices
// or ini keys; see clclocinit.cpp.
#pragma once

#include "genstr.h"
#include "zcmnapi.h"

// Languages grouped by script, and one number per language (values fixed by
// the language table in clclocinit.cpp).
typedef long languageClass;
typedef long languageName;

enum : long { kLangNameEnglish = 13, kLangNameJapanese = 30 };

// One Japanese era: its year 1 falls in Gregorian year firstYear; length 0
// means the era has no end.
class ZCMN_API CEmperor {
 public:
  CEmperor() = default;
  CEmperor(CGNString name, long firstYear, long length);
  void Set(CGNString name, long firstYear, long length);
  void Emperor(CGNString& name) const { name = m_name; }
  long GetFirstYear() const { return m_firstYear; }
  unsigned char IsEmpty() const;
  // The year within the era, or 0 when the year lies outside it.
  long EmperorYrFromGregorianYr(long year) const;

  CGNString m_name;
  long m_firstYear = 0;
  long m_length = 0;
};

class ZCMN_API CLCLocale {
 public:
  CLCLocale();
  CLCLocale(const CLCLocale&) = default;
  CLCLocale& operator=(const CLCLocale&) = default;
  ~CLCLocale() = default;

  void InitDefault();

  // Filling (clclocinit.cpp).
  unsigned char Init();
  void SetLocale(CGNString name);
  void GetDefaults(CGNString& timeFormat, CGNString& shortDate, CGNString& longDate,
                   long& displayMode, CGNString& grouping, long& negativeFormat,
                   unsigned char& leadingZeroes, CGNString& decimalSymbol, CGNString& negativeSign,
                   CGNString& groupSeparator, CGNString& localeName);
  void Customize(CGNString timeFormat, CGNString shortDate, CGNString longDate, long displayMode,
                 CGNString grouping, long negativeFormat, unsigned char leadingZeroes,
                 CGNString decimalSymbol, CGNString negativeSign, CGNString groupSeparator,
                 CGNString localeName);
  void InitControlPanelDateSettings();
  void InitControlPanelTimeSettings();
  void LoadIniDateTimeSettings(const char* section, CGNString& file);
  void ConvertOldImportLongDateFormat(CGNString& old);
  void ConvertOldImportShortDateFormat(CGNString& old);
  unsigned char RegionalizeDecimalSeparator(CGNString& text) const;
  void GetFileSuffix(char* out) const;
  static unsigned char GetShortLocaleString(CGNString& text);

  // Accessors.
  unsigned char IsMultiByte() const { return m_multiByte; }
  unsigned char IsUnicode() const { return m_unicode; }
  languageClass GetLang() const { return m_langClass; }
  languageName GetLangName() const { return m_langName; }
  bool LocaleIsEnglish() const { return m_langName == kLangNameEnglish; }
  bool LocaleIsJapanese() const { return m_langName == kLangNameJapanese; }
  unsigned long GetLocaleId() const { return m_localeId; }
  unsigned char Customized() const { return m_customized; }
  void SetCustomized(unsigned char customized) { m_customized = customized; }
  unsigned char DateSep(CGNString& out) const { out = m_dateSep; return 1; }
  void SetDateSep(CGNString sep) { m_dateSep = sep; }
  unsigned char TimeSep(CGNString& out) const { out = m_timeSep; return 1; }
  void SetTimeSep(CGNString sep) { m_timeSep = sep; }
  unsigned char TimeFormatString(CGNString& out) const { out = m_timeFormat; return 1; }
  unsigned char DateFormatString(CGNString& out) const { return DateFormatString(m_displayMode, out); }
  unsigned char DateFormatString(long kind, CGNString& out) const {
    out = kind == 2 ? m_longDate : m_shortDate;
    return 1;
  }
  void SetDateFormatString(long kind, CGNString format) {
    (kind == 2 ? m_longDate : m_shortDate) = format;
  }
  unsigned char AMPMMarker(long pm, CGNString& out) const { out = pm ? m_pm : m_am; return 1; }
  // The texts themselves, for the display code that appends them to its
  // own text without a copy.
  const CGNString& TimeFormatText() const { return m_timeFormat; }
  const CGNString& DateFormatText(long kind) const { return kind == 2 ? m_longDate : m_shortDate; }
  const CGNString& AMPMText(long pm) const { return pm ? m_pm : m_am; }
  void SetAMPMMarker(long pm, CGNString text) { (pm ? m_pm : m_am) = text; }
  CGNString GetAMString() const { return m_am; }
  CGNString GetPMString() const { return m_pm; }
  unsigned char MonthName(long index, CGNString& out) const { out = m_monthNames[index]; return 1; }
  unsigned char MonthAbbrev(long index, CGNString& out) const { out = m_monthAbbrevs[index]; return 1; }
  unsigned char DayName(long index, CGNString& out) const { out = m_dayNames[index]; return 1; }
  unsigned char DayAbbrev(long index, CGNString& out) const { out = m_dayAbbrevs[index]; return 1; }
  unsigned char Emperor(long index, CGNString& out) const { out = m_eras[index].m_name; return 1; }
  const CEmperor& GetEmperor(long index) const { return m_eras[index]; }
  long GetCalendarType() const { return m_calendarType; }
  void SetCalendarType(long type) { m_calendarType = type; }
  long LongOrShort() const { return m_displayMode; }
  void SetLongOrShort(long mode) { m_displayMode = mode; }
  unsigned char GetDecDecimalSymbol(CGNString& out) const { out = m_decimalSymbol; return 1; }
  unsigned char GetDecNegativeSign(CGNString& out) const { out = m_negativeSign; return 1; }
  unsigned char GetDecNumDigitsInGroup(CGNString& out) const { out = m_grouping; return 1; }
  unsigned char GetDecDigitGroupSeparator(CGNString& out) const { out = m_groupSeparator; return 1; }
  const CGNString& DecimalSymbolText() const { return m_decimalSymbol; }
  const CGNString& GroupSeparatorText() const { return m_groupSeparator; }
  const CGNString& GroupingText() const { return m_grouping; }
  long GetDecNegativeNumFormat() const { return m_negativeFormat; }
  unsigned char GetDecDisplayLeadingZeroes() const { return m_leadingZeroes; }
  unsigned char YearChar(CGNString& out) const;
  unsigned char MonthChar(CGNString& out) const;
  unsigned char DayChar(CGNString& out) const;
  unsigned char HourChar(CGNString& out) const;
  unsigned char MinuteChar(CGNString& out) const;
  unsigned char SecondChar(CGNString& out) const;
  unsigned char EmperorFromGregorianYr(long year, CGNString& name) const;
  long EmperorYrFromGregorianYr(long year) const;
  long GregorianYrFromEmperorYr(CEmperor era, long eraYear) const;

  long Is24Hour() const { return m_24Hour; }
  long MarkerPosition() const { return m_markerPosition; }

  static const char* const* TimeFormats();       // exactly four entries
  static const char* const* ShortDateFormats();  // 24 entries, then ""
  static const char* const* LongDateFormats();   // 48 entries, then ""

 protected:
  // Init without adopting the process-wide locale's customization.
  unsigned char InitFromSystem();
  // A count that moves when the user's regional settings change
  // (clclocwatch.cpp).
  static unsigned long SystemSettingsGeneration();
  void ReadDateSettings();
  void ReadTimeSettings();
  void ReadAmPm();

  unsigned char m_multiByte = 0;
  unsigned char m_unicode = 0;
  languageClass m_langClass = 0;
  languageName m_langName = 0;
  CGNString m_langAbbrev;
  long m_24Hour = 0;
  long m_markerPosition = 0;
  long m_hourLeadingZero = 0;
  CGNString m_timeSep;
  CEmperor m_eras[3];
  unsigned char m_customized = 0;
  CGNString m_localeName;
  unsigned long m_localeId = 0x0400;
  long m_calendarType = 1;
  long m_optionalCalendar = 0;
  CGNString m_dateSep;
  CGNString m_timeFormat;
  CGNString m_shortDate;
  CGNString m_longDate;
  long m_shortDateOrder = 0;
  long m_longDateOrder = 0;
  long m_century = 0;
  long m_dayLeadingZero = 0;
  long m_monthLeadingZero = 0;
  CGNString m_am;
  CGNString m_pm;
  CGNString m_monthNames[13];
  CGNString m_monthAbbrevs[13];
  CGNString m_dayNames[7];
  CGNString m_dayAbbrevs[7];
  long m_displayMode = 0;
  long m_negativeFormat = 0;
  unsigned char m_leadingZeroes = 0;
  CGNString m_decimalSymbol;
  CGNString m_negativeSign;
  CGNString m_grouping;
  CGNString m_groupSeparator;
  // The settings generation of the last read of the system's date and of
  // its time settings; 0 before any.
  unsigned long m_dateGeneration = 0;
  unsigned long m_timeGeneration = 0;
};

// The process-wide locale, created and initialised from the system on the
// first Instance call; programs make that call on their main thread.
class ZCMN_API CLCGlobalLocale : public CLCLocale {
 public:
  static CLCGlobalLocale* Instance();
  static void Free();
  static CLCGlobalLocale* m_pInstance;
};

// Empty classes of the exported interface, and the holders that own them.
class ZCMN_API CLCDateTime {};
class ZCMN_API CLCDecimal {};
class ZCMN_API CLCMoney {};
class ZCMN_API CLCNumber {};

class ZCMN_API CGNLocale {
 public:
  CGNLocale() : m_locale(new CLCLocale) {}
  ~CGNLocale() { delete m_locale; }
  CGNLocale(const CGNLocale&) = delete;
  CGNLocale& operator=(const CGNLocale&) = delete;
  CLCLocale* m_locale;
};
