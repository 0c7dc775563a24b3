// The date locale tables of the API: the system locale's month and weekday
// names, AM/PM texts and strftime-style date and time formats, the names of
// the format variables, the two-digit-year pivot and the day-first flag.
// Built once per process on first use and only read afterwards.
//
// The system locale texts are read here directly from the system's locale
// settings, the way the API utility library describes its locale block;
// that library is not part of the build yet.
#include <windows.h>

#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <atomic>
#include <mutex>
#include <string>

#include "zqdates.h"

namespace {

std::mutex gLock;
std::atomic<bool> gBuilt{false};
DateLocale gLocale;

std::string LocaleInfo(LCTYPE type) {
  char buf[256];
  int n = GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, type, buf, sizeof buf);
  return n > 0 ? std::string(buf) : std::string();
}

char FirstChar(LCTYPE type) {
  std::string s = LocaleInfo(type);
  return s.empty() ? '/' : s[0];
}

std::string SystemDateFormat() {
  std::string day = LocaleInfo(LOCALE_IDAYLZERO) == "1" ? "%d" : "%e";
  std::string year = LocaleInfo(LOCALE_ICENTURY) == "1" ? "%Y" : "%y";
  std::string sep(1, FirstChar(LOCALE_SDATE));
  std::string order = LocaleInfo(LOCALE_IDATE);
  if (order == "0") return "%m" + sep + day + sep + year;
  if (order == "1") return day + sep + "%m" + sep + year;
  if (order == "2") return year + sep + "%m" + sep + day;
  return std::string();
}

std::string SystemTimeFormat() {
  bool h24 = LocaleInfo(LOCALE_ITIME) == "1";
  bool zero = LocaleInfo(LOCALE_ITLZERO) == "1";
  std::string sep(1, FirstChar(LOCALE_STIME));
  std::string hour = h24 ? (zero ? "%H" : "%k") : (zero ? "%I" : "%l");
  return hour + sep + "%M" + sep + "%S" + (h24 ? "" : " %p");
}

const char *VariableName(int number, const char *builtIn) {
  const char *text = CatalogText(255, number);
  return text && *text ? text : builtIn;
}

// The first of B, b, h, m (month) or d, e (day) decides the order.
bool DayFirst(const char *format) {
  for (const char *p = format; *p; ++p) {
    if (strchr("Bbhm", *p)) return false;
    if (*p == 'd' || *p == 'e') return true;
  }
  return false;
}

// Names (38), AM/PM, three formats and three variable names.
const int kTexts = 38 + 2 + 3 + 3;

bool Build() {
  std::string texts[kTexts];
  int n = 0;
  for (int i = 0; i < 12; ++i) texts[n++] = LocaleInfo(LOCALE_SMONTHNAME1 + i);
  for (int i = 0; i < 12; ++i) texts[n++] = LocaleInfo(LOCALE_SABBREVMONTHNAME1 + i);
  for (int i = 0; i < 7; ++i) texts[n++] = LocaleInfo(LOCALE_SDAYNAME1 + i);
  for (int i = 0; i < 7; ++i) texts[n++] = LocaleInfo(LOCALE_SABBREVDAYNAME1 + i);
  texts[n++] = LocaleInfo(LOCALE_S1159);
  texts[n++] = LocaleInfo(LOCALE_S2359);
  std::string date = SystemDateFormat(), time = SystemTimeFormat();
  texts[n++] = date + " " + time;
  texts[n++] = date;
  texts[n++] = time;
  texts[n++] = VariableName(101, "ZQDATE");
  texts[n++] = VariableName(102, "ZQDATEONLY");
  texts[n++] = VariableName(103, "ZQTIMEONLY");

  size_t total = 0;
  for (int i = 0; i < n; ++i) total += texts[i].size() + 1;
  char *block = static_cast<char *>(malloc(total));
  if (!block) return false;
  const char *ptr[kTexts];
  for (int i = 0; i < n; ++i) {
    memcpy(block, texts[i].c_str(), texts[i].size() + 1);
    ptr[i] = block;
    block += texts[i].size() + 1;
  }
  n = 0;
  for (auto &p : gLocale.monthName) p = ptr[n++];
  for (auto &p : gLocale.monthAbbrev) p = ptr[n++];
  for (auto &p : gLocale.weekdayName) p = ptr[n++];
  for (auto &p : gLocale.weekdayAbbrev) p = ptr[n++];
  gLocale.am = ptr[n++];
  gLocale.pm = ptr[n++];
  gLocale.dateTimeFormat = ptr[n++];
  gLocale.dateFormat = ptr[n++];
  gLocale.timeFormat = ptr[n++];
  gLocale.varDateTime = ptr[n++];
  gLocale.varDate = ptr[n++];
  gLocale.varTime = ptr[n++];

  time_t now = ::time(nullptr);
  struct tm *local = localtime(&now);
  gLocale.pivotYear = (local ? local->tm_year + 1900 : 1970) + 29;
  const char *pattern = DateVariable(gLocale.varDateTime);
  gLocale.dayFirst = DayFirst(pattern ? pattern : gLocale.dateTimeFormat);
  return true;
}

}  // namespace

int InitDateLocale() {
  if (gBuilt.load(std::memory_order_acquire)) return 0;
  std::lock_guard<std::mutex> hold(gLock);
  if (gBuilt.load(std::memory_order_relaxed)) return 0;
  try {
    if (!Build()) return ZQ_ERR_DATE_TABLES;
  } catch (const std::bad_alloc &) {
    return ZQ_ERR_DATE_TABLES;
  }
  gBuilt.store(true, std::memory_order_release);
  return 0;
}

const DateLocale &GetDateLocale() { return gLocale; }

const char *DateVariable(const char *name) {
  const char *value = getenv(name);
  return value && *value ? value : nullptr;
}

int CharBytes(const char *p) {
  if (!*p) return 0;
  return IsDBCSLeadByte(static_cast<BYTE>(*p)) && p[1] ? 2 : 1;
}

int CharStart(const char *text, int pos) {
  int start = 0;
  for (int i = 0; i <= pos && text[i];) {
    start = i;
    i += CharBytes(text + i);
  }
  return start;
}

const char *ParseConversionSpec(const char *p, ConversionSpec *spec) {
  bool flagGiven = false;
  spec->flag = '\0';
  spec->width = -1;
  for (;; ++p) {
    char c = *p;
    if (c == ' ') {
      flagGiven = true;
      spec->flag = '\0';
    } else if (c == '-' || c == '.' || c == 'E' || c == 'O') {
    } else if (c >= '0' && c <= '9') {
      if (c == '0' && spec->width < 0) {
        flagGiven = true;
        spec->flag = '0';
      }
      spec->width = (spec->width < 0 ? 0 : spec->width * 10) + (c - '0');
    } else {
      break;
    }
  }
  int bytes = CharBytes(p);
  spec->letter = bytes == 1 ? *p : '\0';
  if (!flagGiven) spec->flag = strchr("dmyY", spec->letter) && spec->letter ? '0' : '\0';
  if (spec->width < 0) {
    spec->width = spec->letter && strchr("edmy", spec->letter) ? 2 : spec->letter == 'Y' ? 4 : 1;
  }
  return p + bytes;
}

void NumberFormat(const ConversionSpec &spec, char out[16]) {
  char flag[2] = {spec.flag, '\0'};
  snprintf(out, 16, "%%%.1s%dd", flag, spec.width);
}
