// The locale list and the time-zone list behind the option dialogs' choices,
// built from the multibyte library's tables on first use and kept until
// freed. Items join their class's list when constructed; only Free deletes.
#pragma once

#include "genlist.h"
#include "genstr.h"
#include "mblocale.h"
#include "zcmnapi.h"

class ZCMN_API LocaleInfo {
 public:
  LocaleInfo();
  LocaleInfo(const LocaleInfo& other);
  LocaleInfo& operator=(const LocaleInfo& other);

  static long GetLocaleInfoCount(MBLocaleSelect select);
  static LocaleInfo* GetLocaleInfoItem(long index);
  static void Free();
  static unsigned char GetLocaleFromLocaleDescription(CGNString& description, CGNString& name,
                                                      MBLocaleSelect select);
  static unsigned char GetLocaleDescriptionFromLocale(CGNString& name, CGNString& description,
                                                      MBLocaleSelect select);
  static unsigned char GetLocale(long lcid, CGNString& name);
  // The identifier of a locale name (case ignored), 0x0400 when unknown.
  static unsigned long FindLocaleId(const CGNString& name);

  CGNString m_name;
  CGNString m_description;
  long m_lcid = 0;

  static CGNList m_localeInfoList;

 private:
  ~LocaleInfo() = default;
};

class ZCMN_API CLCTimeZoneInfo {
 public:
  CLCTimeZoneInfo();
  CLCTimeZoneInfo(const CLCTimeZoneInfo& other);
  CLCTimeZoneInfo& operator=(const CLCTimeZoneInfo& other);

  static long GetInfoCount();
  static CLCTimeZoneInfo* GetInfoItem(long index);
  static CLCTimeZoneInfo* GetInfoItemFromTimeZone(const char* zone);
  static void Free();

  CGNString m_timeZone;
  CGNString m_displayText;

  static CGNList m_infoList;

 private:
  ~CLCTimeZoneInfo() = default;
};
