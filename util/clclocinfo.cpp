// The locale and time-zone lists.
#include "clclocinfo.h"

#include <cstring>

CGNList LocaleInfo::m_localeInfoList(10, 10);
CGNList CLCTimeZoneInfo::m_infoList(10, 10);

LocaleInfo::LocaleInfo() { m_localeInfoList.AddItem(reinterpret_cast<intptr_t>(this)); }
LocaleInfo::LocaleInfo(const LocaleInfo& other)
    : m_name(other.m_name), m_description(other.m_description), m_lcid(other.m_lcid) {}
LocaleInfo& LocaleInfo::operator=(const LocaleInfo& other) {
  m_name = other.m_name;
  m_description = other.m_description;
  m_lcid = other.m_lcid;
  return *this;
}

long LocaleInfo::GetLocaleInfoCount(MBLocaleSelect select) {
  if (m_localeInfoList.GetCount() == 0) {
    char name[64];
    int index = -1, count = -1;
    while (mbGetNextLocaleEx(name, sizeof name, &index, &count, select) != 0) {
      char description[128] = {};
      if (mbDisplayLocale(description, sizeof description, name, 2) <= 12) continue;
      LocaleInfo* item = new LocaleInfo;
      item->m_name = name;
      item->m_description = description;
      item->m_lcid = static_cast<long>(mbGetLCID(name));
    }
  }
  return m_localeInfoList.GetCount();
}

LocaleInfo* LocaleInfo::GetLocaleInfoItem(long index) {
  return reinterpret_cast<LocaleInfo*>(m_localeInfoList.GetItem(static_cast<int>(index)));
}

void LocaleInfo::Free() {
  for (int i = 0; i < m_localeInfoList.GetCount(); ++i) delete GetLocaleInfoItem(i);
  m_localeInfoList.Free();
}

unsigned char LocaleInfo::GetLocaleFromLocaleDescription(CGNString& description, CGNString& name,
                                                         MBLocaleSelect select) {
  if (description.IsEmpty()) {
    name.Empty();
    return 1;
  }
  const long n = GetLocaleInfoCount(select);
  for (long i = 0; i < n; ++i) {
    LocaleInfo* item = GetLocaleInfoItem(i);
    if (item->m_description.IsEqualNoCase(description)) {
      name = item->m_name;
      return 1;
    }
  }
  name.Empty();
  return 0;
}

unsigned char LocaleInfo::GetLocaleDescriptionFromLocale(CGNString& name, CGNString& description,
                                                         MBLocaleSelect select) {
  if (name.IsEmpty()) {
    description.Empty();
    return 1;
  }
  const long n = GetLocaleInfoCount(select);
  for (long i = 0; i < n; ++i) {
    LocaleInfo* item = GetLocaleInfoItem(i);
    if (item->m_name.IsEqualNoCase(name)) {
      description = item->m_description;
      return 1;
    }
  }
  return 0;
}

unsigned char LocaleInfo::GetLocale(long lcid, CGNString& name) {
  const long n = GetLocaleInfoCount(MBLocaleSelect(2));
  for (long i = 0; i < n; ++i) {
    LocaleInfo* item = GetLocaleInfoItem(i);
    if (item->m_lcid == lcid) {
      name = item->m_name;
      return 1;
    }
  }
  return 0;
}

unsigned long LocaleInfo::FindLocaleId(const CGNString& name) {
  const long n = GetLocaleInfoCount(MBLocaleSelect(2));
  for (long i = 0; i < n; ++i) {
    LocaleInfo* item = GetLocaleInfoItem(i);
    if (item->m_name.IsEqualNoCase(name)) return static_cast<unsigned long>(item->m_lcid);
  }
  return 0x0400;
}

CLCTimeZoneInfo::CLCTimeZoneInfo() { m_infoList.AddItem(reinterpret_cast<intptr_t>(this)); }
CLCTimeZoneInfo::CLCTimeZoneInfo(const CLCTimeZoneInfo& other)
    : m_timeZone(other.m_timeZone), m_displayText(other.m_displayText) {}
CLCTimeZoneInfo& CLCTimeZoneInfo::operator=(const CLCTimeZoneInfo& other) {
  m_timeZone = other.m_timeZone;
  m_displayText = other.m_displayText;
  return *this;
}

long CLCTimeZoneInfo::GetInfoCount() {
  if (m_infoList.GetCount() == 0) {
    int count = -1, offset = -1, index = -1, max = -1;
    char zone[64];
    while (mbGetNextTZone(zone, sizeof zone, &count, &offset, &index, &max) >= 1) {
      char text[128] = {};
      const int shown = mbDisplayTZone(text, sizeof text, zone);
      CLCTimeZoneInfo* item = new CLCTimeZoneInfo;
      item->m_timeZone = zone;
      item->m_displayText = text;
      if (shown == 0) break;
    }
  }
  return m_infoList.GetCount();
}

CLCTimeZoneInfo* CLCTimeZoneInfo::GetInfoItem(long index) {
  return reinterpret_cast<CLCTimeZoneInfo*>(m_infoList.GetItem(static_cast<int>(index)));
}

CLCTimeZoneInfo* CLCTimeZoneInfo::GetInfoItemFromTimeZone(const char* zone) {
  if (zone == nullptr) return nullptr;
  const long n = GetInfoCount();
  for (long i = 0; i < n; ++i) {
    CLCTimeZoneInfo* item = GetInfoItem(i);
    if (strcmp(item->m_timeZone, zone) == 0) return item;
  }
  return nullptr;
}

void CLCTimeZoneInfo::Free() {
  for (int i = 0; i < m_infoList.GetCount(); ++i) delete GetInfoItem(i);
  m_infoList.Free();
}
