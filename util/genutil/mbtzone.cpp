// Time zones of the multibyte library: the zone table, the TZ strings of
// locale handles, the zone enumeration and the display texts.
#include "mbtzone.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "mblocale.h"
#include "mbstate.h"

namespace mb {
namespace {

const ZoneRow kZones[] = {
    {"Europe/London", 0, "GMT", "BST", "GMT"},
    {"Africa/Casablanca", 0, "GMT", "", "Greenwich"},
    {"Europe/Paris", 3600, "MET", "EDT", "Romance"},
    {"Europe/Berlin", 3600, "MET", "EDT", "W. Europe"},
    {"Europe/Belgrade", 3600, "CET", "EDT", "Central Europe"},
    {"Europe/Sarajevo", 3600, "CET", "EDT", "Central European"},
    {"Africa/Lagos", 3600, "WAT", "", "W. Central Africa"},
    {"Europe/Istanbul", 7200, "EET", "EDT", "GTB"},
    {"Europe/Helsinki", 7200, "EET", "EDT", "FLE"},
    {"Europe/Bucharest", 7200, "EET", "EDT", "E. Europe"},
    {"Africa/Cairo", 7200, "ART", "ADT", "Egypt"},
    {"Asia/Jerusalem", 7200, "JST", "IZT", "Israel"},
    {"Africa/Johannesburg", 7200, "SAT", "ADT", "South Africa"},
    {"Europe/Moscow", 10800, "MSK", "MSD", "Russian"},
    {"Asia/Baghdad", 10800, "AST", "ADT", "Arabic"},
    {"Asia/Riyadh", 10800, "AST", "", "Arab"},
    {"Africa/Nairobi", 10800, "EAT", "", "E. Africa"},
    {"Asia/Tehran", 12600, "IST", "IDT", "Iran"},
    {"Asia/Abu_Dhabi", 14400, "GST", "", "Arabian"},
    {"Asia/Kabul", 16200, "AFT", "", "Afghanistan"},
    {"Asia/Tbilisi", 14400, "CAT", "CDT", "Caucasus"},
    {"Asia/Yekaterinburg", 18000, "YEK", "YDT", "Ekaterinburg"},
    {"Asia/Karachi", 18000, "PKT", "", "West Asia"},
    {"Asia/Calcutta", 19800, "IST", "", "India"},
    {"Asia/Katmandu", 20700, "NPT", "", "Nepal"},
    {"Asia/Novosibirsk", 21600, "SST", "SDT", "N. Central Asia"},
    {"Asia/Dhaka", 21600, "BST", "", "Central Asia"},
    {"Asia/Colombo", 21600, "LKT", "", "Sri Lanka"},
    {"Asia/Rangoon", 23400, "BST", "", "Myanmar"},
    {"Asia/Krasnoyarsk", 25200, "NAT", "NDT", "North Asia"},
    {"Asia/Bangkok", 25200, "ICT", "", "SE Asia"},
    {"Asia/Hong_Kong", 28800, "CTT", "SDT", "China"},
    {"Asia/Irkutsk", 28800, "AET", "EDT", "North Asia East"},
    {"Australia/Perth", 28800, "WST", "WDT", "W. Australia"},
    {"Asia/Singapore", 28800, "SGT", "", "Singapore"},
    {"Asia/Taipei", 28800, "TWT", "", "Taipei"},
    {"Asia/Seoul", 32400, "KST", "KDT", "Korea"},
    {"Asia/Yakutsk", 32400, "YAK", "YDT", "Yakutsk"},
    {"Asia/Tokyo", 32400, "JST", "", "Tokyo"},
    {"Australia/Adelaide", 34200, "CAT", "CDT", "Cen. Australia"},
    {"Australia/Darwin", 34200, "CST", "", "AUS Central"},
    {"Australia/Sydney", 36000, "EST", "EDT", "AUS Eastern"},
    {"Australia/Hobart", 36000, "EST", "EDT", "Tasmania"},
    {"Asia/Vladivostok", 36000, "EAT", "ADT", "Vladivostok"},
    {"Australia/Brisbane", 36000, "EST", "", "E. Australia"},
    {"Pacific/Guam", 36000, "GST", "", "West Pacific"},
    {"Pacific/Guadalcanal", 39600, "CPT", "", "Central Pacific"},
    {"Pacific/Auckland", 43200, "NZT", "NDT", "New Zealand"},
    {"Pacific/Fiji", 43200, "FST", "FDT", "Fiji"},
    {"Pacific/Kwajalein", 43200, "MHT", "", "Dateline"},
    {"Pacific/Tongatapu", 46800, "TOT", "", "Tonga"},
    {"Pacific/Apia", -39600, "SST", "", "Samoa"},
    {"Pacific/Honolulu", -36000, "HST", "", "Hawaiian"},
    {"America/Anchorage", -32400, "AST", "ADT", "Alaskan"},
    {"America/Los_Angeles", -28800, "PST", "PDT", "Pacific"},
    {"America/Denver", -25200, "MST", "MDT", "Mountain"},
    {"America/Phoenix", -25200, "PNT", "", "US Mountain"},
    {"America/Chicago", -21600, "CST", "CDT", "Central"},
    {"America/Mexico_City", -21600, "MST", "MDT", "Mexico"},
    {"America/Managua", -21600, "CAT", "", "Central America"},
    {"America/Regina", -21600, "CST", "CDT", "Canada Central"},
    {"America/New_York", -18000, "EST", "EDT", "Eastern"},
    {"America/Bogota", -18000, "COT", "", "SA Pacific"},
    {"America/Indianapolis", -18000, "IET", "", "US Eastern"},
    {"America/Santiago", -14400, "PST", "PDT", "Pacific SA"},
    {"America/Halifax", -14400, "AST", "ADT", "Atlantic"},
    {"America/Caracas", -14400, "VET", "", "SA Western"},
    {"America/St_Johns", -12600, "CNT", "ADT", "Newfoundland"},
    {"America/Sao_Paulo", -10800, "BRT", "BDT", "E. South America"},
    {"America/Buenos_Aires", -10800, "ART", "ADT", "SA Eastern"},
    {"America/Godthab", -10800, "WGT", "GDT", "Greenland"},
    {"America/Noronha", -7200, "NOT", "", "Mid-Atlantic"},
    {"Atlantic/Azores", -3600, "AZT", "ADT", "Azores"},
    {"Atlantic/Cape_Verde", -3600, "CVT", "", "Cape Verde"},
    {nullptr, 0, "STD", "DST", "GMT"},
};
constexpr int kZoneRows = sizeof kZones / sizeof kZones[0] - 1;

struct KeyRetry {
  const char* key;
  const char* second;
  bool withEnding;
};
const KeyRetry kRetries[] = {
    {"Greenwich", "GMT", false},        {"Central European", "Warsaw", false},
    {"Central Europe", "Prague Bratislava", false}, {"China", "Beijing", false},
    {"Arab", "Saudi Arabia", true},     {"SE Asia", "Bangkok", true},
    {"AUS Eastern", "Sydney", true},    {"GTB", "GFT", true},
};

#pragma pack(push, 1)
struct Tzi {
  LONG bias, standardBias, daylightBias;
  SYSTEMTIME standardDate, daylightDate;
};
#pragma pack(pop)

bool OpenZoneKey(const char* key, bool withEnding, HKEY* out) {
  const bool otherStyle = CurrentState().timeZoneKeyStyle;
  char path[256];
  snprintf(path, sizeof path, "SOFTWARE\\Microsoft\\Windows%s\\CurrentVersion\\Time Zones\\%s%s",
           otherStyle ? "" : " NT", key, withEnding && !otherStyle ? " Standard Time" : "");
  return RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_QUERY_VALUE, out) == ERROR_SUCCESS;
}

bool ReadTzi(const char* key, Tzi& tzi) {
  HKEY h = nullptr;
  if (!OpenZoneKey(key, true, &h)) {
    const KeyRetry* retry = nullptr;
    for (const KeyRetry& r : kRetries)
      if (strcmp(r.key, key) == 0) retry = &r;
    if (retry == nullptr || !OpenZoneKey(retry->second, retry->withEnding, &h)) return false;
  }
  DWORD size = sizeof tzi;
  const LONG status = RegQueryValueExA(h, "TZI", nullptr, nullptr, reinterpret_cast<BYTE*>(&tzi), &size);
  RegCloseKey(h);
  return status == ERROR_SUCCESS && size == sizeof tzi;
}

int RowsWithOffset(long offset) {
  int n = 0;
  for (int i = 0; i < kZoneRows; ++i)
    if (kZones[i].offset == offset) ++n;
  return n;
}

const ZoneRow* NthWithOffset(long offset, int nth) {
  for (int i = 0; i < kZoneRows; ++i)
    if (kZones[i].offset == offset && nth-- == 0) return &kZones[i];
  return nullptr;
}

}  // namespace

const ZoneRow* ZoneTable(int* rows) {
  *rows = kZoneRows;
  return kZones;
}

const ZoneRow* FindZone(const char* zone) {
  if (zone == nullptr) return nullptr;
  for (int i = 0; i < kZoneRows; ++i)
    if (strcmp(kZones[i].zone, zone) == 0) return &kZones[i];
  return nullptr;
}

const ZoneRow* FirstZoneWithOffset(long offset) {
  for (int i = 0; i < kZoneRows; ++i)
    if (kZones[i].offset == offset) return &kZones[i];
  return &kZones[kZoneRows];
}

long SystemOffset() {
  struct tm day = {};
  day.tm_year = 70;
  day.tm_mon = 0;
  day.tm_mday = 2;
  day.tm_isdst = 0;
  return 86400 - static_cast<long>(mktime(&day));
}

void BuildTzString(const char* zone, char* tz, int size) {
  long offset = SystemOffset();
  TIME_ZONE_INFORMATION info{};
  bool daylight = false;
  if (GetTimeZoneInformation(&info) != TIME_ZONE_ID_INVALID) {
    offset = -60L * info.Bias;
    daylight = info.DaylightDate.wMonth != 0;
  }
  const ZoneRow* row = FirstZoneWithOffset(offset);
  const char* standard = row->standard;
  const char* dst = row->daylight[0] ? row->daylight : "DST";
  if (const ZoneRow* named = FindZone(zone)) {
    offset = named->offset;
    standard = named->standard;
    dst = named->daylight;
    daylight = dst[0] != '\0';
    Tzi tzi;
    if (ReadTzi(named->key, tzi)) {
      offset = -60L * tzi.bias;
      daylight = tzi.daylightDate.wMonth != 0;
    }
  }
  if (!daylight) dst = "";
  if (strlen(tz) > 3) return;  // TZ was set in the environment: kept
  const unsigned long abs = static_cast<unsigned long>(offset < 0 ? -offset : offset);
  const unsigned hours = static_cast<unsigned>(abs / 3600), minutes = static_cast<unsigned>(abs % 3600 / 60);
  // East of UTC is written with a minus: the TZ rule gives hours to add to
  // local time to reach UTC.
  const char* sign = offset < 0 ? "" : "-";
  char rule[64];
  if (minutes != 0)
    snprintf(rule, sizeof rule, "TZ=%s%s%u:%02u%s", standard, sign, hours, minutes, dst);
  else
    snprintf(rule, sizeof rule, "TZ=%s%s%u%s", standard, sign, hours, dst);
  snprintf(tz, static_cast<size_t>(size), "%s", rule);
}

}  // namespace mb

extern "C" {

long mbGetTZoneOffset(const char* zone) {
  if (const mb::ZoneRow* row = mb::FindZone(zone)) return row->offset;
  return mb::SystemOffset();
}

int mbGetNextTZone(char* buffer, int length, int* count, int* offset, int* index, int* max) {
  if (*count < 0) {
    *offset = static_cast<int>(mb::SystemOffset());
    *count = 24;
  }
  if (*count > 24) *count = 24;
  if (*index < 0) *index = 0;
  if (*max < 0) {
    // Only a starting offset is wrapped into range: wrapping on every call
    // would skip the hours past +12 and list the first offset twice.
    if (*offset < -39600) *offset = 43200;
    if (*offset > 43200) *offset = -39600;
    *offset = *offset >= 0 ? (*offset + 3599) / 3600 * 3600 : (*offset - 3599) / 3600 * 3600;
    *max = mb::RowsWithOffset(*offset);
  }
  for (;;) {
    if (*count == 0) return 0;
    if (*index < *max) break;
    if (*offset % 3600 == 0 && (*offset < 43200 || *offset > 50399)) --*count;
    *offset += 900;
    if (*offset > 50400) *offset = -39600;
    *max = mb::RowsWithOffset(*offset);
    if (*max != 0) *index = 0;
  }
  const mb::ZoneRow* row = mb::NthWithOffset(*offset, *index);
  if (row == nullptr || length <= 0) return 0;
  snprintf(buffer, static_cast<size_t>(length), "%s", row->zone);
  ++*index;
  return static_cast<int>(strlen(buffer));
}

int cpDisplayTZone(char* buffer, int length, const char* zone) {
  if (length < 30) return 0;
  const mb::ZoneRow* row = mb::FindZone(zone);
  const long offset = row ? row->offset : 0;
  char text[160];
  int n;
  if (zone != nullptr && strcmp(zone, "Africa/Casablanca") == 0) {
    n = snprintf(text, sizeof text, "GMT        ");
  } else {
    const unsigned long abs = static_cast<unsigned long>(offset < 0 ? -offset : offset);
    n = snprintf(text, sizeof text, "GMT%c%lu:%02lu", offset < 0 ? '-' : '+', abs / 3600, abs % 3600 / 60);
    while (n < 11) text[n++] = ' ';
    text[n] = '\0';
  }
  if (row != nullptr && row->standard[0] != '\0')
    n += snprintf(text + n, sizeof text - static_cast<size_t>(n), "(%s)", row->standard);
  while (n < 18) text[n++] = ' ';
  text[n] = '\0';
  snprintf(text + n, sizeof text - static_cast<size_t>(n), "%s", zone ? zone : "");
  snprintf(buffer, static_cast<size_t>(length), "%s", text);
  return static_cast<int>(strlen(buffer));
}

int mbDisplayTZone(char* buffer, int length, const char* zone) {
  return cpDisplayTZone(buffer, length, zone);
}

}  // extern "C"
