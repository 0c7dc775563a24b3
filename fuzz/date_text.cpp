// The client API's readers of date and time texts: ParseDateText (with the
// pivot year the caller gives or the locale's), ParseDateTimeText (with and
// without the time-of-day fallback) and ParseTimeOfDayText, under a United
// States English system locale and the US Eastern time zone. The first byte
// picks the reader and whether the date-time format variable is set; when
// it is, the text before the first NUL is its pattern.
#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "utlreg.h"
#include "utlsys.h"
#include "zqdate.h"
#include "zqstatus.h"

// The system locale as the library reads it for M/d/yyyy and h:mm:ss tt.
extern "C" const char *UtlGetLocaleString(int index) {
  static const char *const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                      "Saturday", "Sunday", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static const char *const kMonths[] = {"January", "February", "March", "April", "May", "June", "July",
                                        "August", "September", "October", "November", "December",
                                        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep",
                                        "Oct", "Nov", "Dec"};
  switch (index) {
    case 1: return "%m/%e/%Y %l:%M:%S %p";
    case 2: return "%m/%e/%Y";
    case 3: return "%l:%M:%S %p";
    case 53: return "AM";
    case 54: return "PM";
  }
  if (index >= 6 && index <= 19) return kDays[index - 6];
  if (index >= 20 && index <= 43) return kMonths[index - 20];
  return "";
}

extern "C" struct tm *UtlLocalTime(const int *time, struct tm *result) {
  const time_t t = *time;
  return localtime_r(&t, result);
}

// No message catalog: the format variables keep their built-in names.
extern "C" const char *GetCatalogString(int, int) { return nullptr; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const bool zone = [] {
    setenv("TZ", "EST5EDT", 1);
    tzset();
    return true;
  }();
  (void)zone;
  if (size < 3) return 0;
  const uint8_t pick = data[0];
  const int pivot = (data[1] << 8 | data[2]) % 10000 - 1;  // -1: the locale's
  std::string text(reinterpret_cast<const char *>(data + 3), size - 3);
  if (pick & 8) {
    const size_t end = strlen(text.c_str());
    setenv("ZQDATE", text.substr(0, end).c_str(), 1);
    text.erase(0, end < text.size() ? end + 1 : end);
  } else {
    unsetenv("ZQDATE");
  }
  int result = 0;
  unsigned char timeOfDay = 0;
  switch (pick % 4) {
    case 0: ParseDateText(pivot, text.c_str(), &result); break;
    case 1: ParseDateTimeText(text.c_str(), 0, &result, &timeOfDay); break;
    case 2: ParseDateTimeText(text.c_str(), 1, &result, &timeOfDay); break;
    case 3: ParseTimeOfDayText(text.c_str(), &result); break;
  }
  return 0;
}
