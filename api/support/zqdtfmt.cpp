// Formatting of times and day numbers as text: the system's date and time
// pictures (or the ZQDATEONLY, ZQTIMEONLY and ZQDATE variables), and day
// numbers written through a Windows date picture turned into % codes, with
// B.C. years.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include "zqdates.h"

namespace {

// A value under HKCU "Control Panel\International" (256 bytes), or empty.
std::string ReadInternational(const char *name) {
  char buf[256];
  DWORD size = sizeof buf, type = 0;
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\International", 0, KEY_READ, &key) !=
      ERROR_SUCCESS)
    return std::string();
  LONG rc = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE *>(buf), &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || type != REG_SZ || size == 0) return std::string();
  buf[sizeof buf - 1] = '\0';
  if (size < sizeof buf) buf[size] = '\0';
  return buf;
}

std::string ReadRegistryTimeFormat() { return ReadInternational("sTimeFormat"); }
std::string ReadRegistryShortDate() { return ReadInternational("sShortDate"); }

SYSTEMTIME ToSystemTime(const struct tm &t) {
  SYSTEMTIME st;
  st.wYear = static_cast<WORD>(t.tm_year + 1900);
  st.wMonth = static_cast<WORD>(t.tm_mon + 1);
  st.wDayOfWeek = static_cast<WORD>(t.tm_wday);
  st.wDay = static_cast<WORD>(t.tm_mday);
  st.wHour = static_cast<WORD>(t.tm_hour);
  st.wMinute = static_cast<WORD>(t.tm_min);
  st.wSecond = static_cast<WORD>(t.tm_sec);
  st.wMilliseconds = 0;
  return st;
}

// The time picture: ZQTIMEONLY, else the user's time format setting, else
// (null) the locale's default.
std::string TimePicture(bool useVariable) {
  if (useVariable) {
    if (const char *v = DateVariable(GetDateLocale().varTime)) return v;
  }
  return ReadRegistryTimeFormat();
}

// Turns a Windows date picture into % codes: at each M, d and y the longest
// picture code there is replaced; the rest is copied whole.
std::string ConvertDatePicture(const char *picture) {
  static const struct {
    const char *picture;
    const char *code;
  } kCodes[] = {{"dddd", "%A"}, {"ddd", "%a"},  {"dd", "%02d"},  {"d", "%.1e"},
                {"MMMM", "%B"}, {"MMM", "%b"},  {"MM", "%02m"},  {"M", "%.1m"},
                {"yyyy", "%Y"}, {"yy", "%y"},   {"y", "%.1y"}};
  std::string out;
  for (const char *p = picture; *p;) {
    const char *code = nullptr;
    size_t len = 0;
    for (const auto &c : kCodes) {
      len = strlen(c.picture);
      if (strncmp(p, c.picture, len) == 0) {
        code = c.code;
        break;
      }
    }
    if (code) {
      out += code;
      p += len;
    } else {
      int n = mbbytesinchar(p);
      out.append(p, n);
      p += n;
    }
  }
  if (out.size() > 511) out.resize(mbidx(out.c_str(), 511));
  return out;
}

// Appends text to a buffer of the given size, as far as it fits before the
// NUL and never cutting a multibyte character.
class Writer {
 public:
  Writer(char *text, int size) : text_(text), size_(size) { text_[0] = '\0'; }
  void Add(const char *s, int n) {
    int room = size_ - 1 - len_;
    if (room <= 0) return;
    if (n > room) n = mbidx(s, room);
    memcpy(text_ + len_, s, n);
    len_ += n;
    text_[len_] = '\0';
  }
  void Add(const char *s) { Add(s, static_cast<int>(strlen(s))); }

 private:
  char *text_;
  int size_;
  int len_ = 0;
};

int FormatJulianDateToBuffer(int day, char *text, int size) {
  if (int rc = InitDateLocale()) return rc;
  const DateLocale &loc = GetDateLocale();
  ZQDateStruct date;
  JulianDayToDate(day, &date);
  if (size <= 0) return 0;
  Writer out(text, size);

  const char *var = DateVariable(loc.varDate);
  std::string format = ConvertDatePicture(var ? var : ReadRegistryShortDate().c_str());

  int year = date.year < 1 ? 1 - date.year : date.year;
  int weekday = DayOfWeek(day);  // 1 Sunday
  bool yearWritten = false;
  char buf[64], num[16];
  for (const char *p = format.c_str(); *p;) {
    if (*p != '%') {
      const char *next = strchr(p, '%');
      int n = next ? static_cast<int>(next - p) : static_cast<int>(strlen(p));
      out.Add(p, n);
      p += n;
      continue;
    }
    ConversionSpec spec;
    p = ParseConversionSpec(p + 1, &spec);
    NumberFormat(spec, num);
    buf[0] = '\0';
    switch (spec.letter) {
      case '%': out.Add("%"); break;
      case 'A': out.Add(loc.weekdayName[(weekday + 5) % 7]); break;
      case 'a': out.Add(loc.weekdayAbbrev[(weekday + 5) % 7]); break;
      case 'B': out.Add(loc.monthName[date.month - 1]); break;
      case 'b':
      case 'h': out.Add(loc.monthAbbrev[date.month - 1]); break;
      case 'd':
      case 'e': snprintf(buf, sizeof buf, num, date.day); break;
      case 'm': snprintf(buf, sizeof buf, num, date.month); break;
      case 'j': {
        static const int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
        int yday = kBefore[date.month - 1] + date.day + (date.month > 2 && IsLeapYear(&date));
        snprintf(buf, sizeof buf, num, yday);
        break;
      }
      case 'u': snprintf(buf, sizeof buf, num, (weekday + 5) % 7 + 1); break;
      case 'w': snprintf(buf, sizeof buf, num, weekday - 1); break;
      case 'D':
        snprintf(buf, sizeof buf, "%02d/%02d/%02d", loc.dayFirst ? date.day : date.month,
                 loc.dayFirst ? date.month : date.day, year % 100);
        yearWritten = true;
        break;
      case 'x':
        snprintf(buf, sizeof buf, "%02d/%02d/%04d", loc.dayFirst ? date.day : date.month,
                 loc.dayFirst ? date.month : date.day, year);
        yearWritten = true;
        break;
      case 'Y':
        snprintf(buf, sizeof buf, num, year);
        yearWritten = true;
        break;
      case 'y':
        snprintf(buf, sizeof buf, num, year % 100);
        yearWritten = true;
        break;
      case 'n': out.Add("\n"); break;
      case 't': out.Add("\t"); break;
    }
    out.Add(buf);
  }
  if (yearWritten && date.year < 1) out.Add(" BC");
  return 0;
}

}  // namespace

extern "C" int FormatJulianDate(int day, char *text) { return FormatJulianDateToBuffer(day, text, 31); }

extern "C" int FormatDateOnly(char *text, int size, const struct tm *time) {
  if (int rc = InitDateLocale()) return rc;
  if (!time) {
    if (size > 0) text[0] = '\0';
    return 1;
  }
  SYSTEMTIME st = ToSystemTime(*time);
  return GetDateFormatA(0, 0, &st, DateVariable(GetDateLocale().varDate), text, size);
}

extern "C" void FormatTimeOnly(char *text, int size, const struct tm *time) {
  if (InitDateLocale() || !time) return;
  SYSTEMTIME st = ToSystemTime(*time);
  std::string picture = TimePicture(true);
  GetTimeFormatA(0, 0, &st, picture.empty() ? nullptr : picture.c_str(), text, size);
}

extern "C" int FormatDateTime(char *text, int size, const struct tm *time) {
  if (int rc = InitDateLocale()) return rc;
  if (!time) {
    if (size > 0) text[0] = '\0';
    return 0;
  }
  if (const char *pattern = DateVariable(GetDateLocale().varDateTime))
    return size > 0 ? static_cast<int>(strftime(text, size, pattern, time)) : 0;
  SYSTEMTIME st = ToSystemTime(*time);
  int n = GetDateFormatA(0, 0, &st, nullptr, text, size);
  // Without room for the blank and at least one time character the system
  // would only report the size it needs.
  if (n <= 0 || n + 1 >= size) return 0;
  text[n - 1] = ' ';
  text[n] = '\0';
  std::string picture = TimePicture(false);
  return GetTimeFormatA(0, 0, &st, picture.empty() ? nullptr : picture.c_str(), text + n, size - n);
}
