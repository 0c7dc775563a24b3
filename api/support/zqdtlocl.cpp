// The date locale tables of the API: the system locale's month and weekday
// names, AM/PM texts and strftime-style date and time formats (the API
// utility library's locale texts), the names of the format variables, the
// two-digit-year pivot and the day-first flag. Built once per process on
// first use and only read afterwards.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <atomic>
#include <mutex>
#include <string>

#include "utlreg.h"
#include "utlsys.h"
#include "zqdates.h"

namespace zqdtlocl {

std::mutex gLock;
std::atomic<bool> gBuilt{false};
DateLocale gLocale;

const char *VariableName(int number, const char *builtIn) {
  const char *text = GetCatalogString(255, number);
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
  // Months (20-43), weekdays Monday first (6-19), AM, PM and the formats.
  for (int i = 20; i <= 43; ++i) texts[n++] = UtlGetLocaleString(i);
  for (int i = 6; i <= 19; ++i) texts[n++] = UtlGetLocaleString(i);
  for (int i : {53, 54, 1, 2, 3}) texts[n++] = UtlGetLocaleString(i);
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

  struct tm local;
  gLocale.pivotYear = (LocalTimeOf(time(nullptr), &local) ? local.tm_year + 1900 : 1970) + 29;
  const char *pattern = DateVariable(gLocale.varDateTime);
  gLocale.dayFirst = DayFirst(pattern ? pattern : gLocale.dateTimeFormat);
  return true;
}

}  // namespace zqdtlocl

int InitDateLocale() {
  if (zqdtlocl::gBuilt.load(std::memory_order_acquire)) return 0;
  std::lock_guard<std::mutex> hold(zqdtlocl::gLock);
  if (zqdtlocl::gBuilt.load(std::memory_order_relaxed)) return 0;
  try {
    if (!zqdtlocl::Build()) return ZQ_ERR_DATE_TABLES;
  } catch (const std::bad_alloc &) {
    return ZQ_ERR_DATE_TABLES;
  }
  zqdtlocl::gBuilt.store(true, std::memory_order_release);
  return 0;
}

const DateLocale &GetDateLocale() { return zqdtlocl::gLocale; }

const char *DateVariable(const char *name) {
  const char *value = getenv(name);
  return value && *value ? value : nullptr;
}

bool LocalTimeOf(long long seconds, struct tm *out) {
  int t = static_cast<int>(seconds);
  return t == seconds && UtlLocalTime(&t, out) != nullptr;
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
  int bytes = *p ? mbbytesinchar(p) : 0;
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
