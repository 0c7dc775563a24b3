// Timestamps with extreme field values, for the conversions and the
// parameter path alike: each with its text form and whether its timestamp,
// its date part and its time part are in the range the driver accepts.
#pragma once

#include <string.h>

#include <string>

#include "odbcsql.h"

struct DateTimeCase {
  TIMESTAMP_STRUCT value;
  const char *text;  // the whole text, as wide as the fields make it
  bool timestamp, date, time;
  DATE_STRUCT Date() const { return {value.year, value.month, value.day}; }
  TIME_STRUCT Time() const { return {value.hour, value.minute, value.second}; }
  // The texts of the date and the time part: before the blank, and from
  // there to the fraction.
  std::string DateText() const { return std::string(text, size_t(strchr(text, ' ') - text)); }
  std::string TimeText() const {
    const char *from = strchr(text, ' ') + 1;
    return std::string(from, size_t(strrchr(text, '.') - from));
  }
};

inline const DateTimeCase kDateTimeCases[] = {
    {{0, 0, 0, 0, 0, 0, 0}, "0000-00-00 00:00:00.000", true, true, true},
    {{2006, 12, 31, 23, 59, 59, 500000000}, "2006-12-31 23:59:59.500", true, true, true},
    {{9999, 12, 31, 23, 59, 59, 999999999}, "9999-12-31 23:59:59.999", true, true, true},
    {{2000, 2, 29, 0, 0, 0, 0}, "2000-02-29 00:00:00.000", true, true, true},
    {{0, 1, 1, 0, 0, 0, 0}, "0000-01-01 00:00:00.000", true, true, true},
    // The widest text any fields make: 41 characters.
    {{-32768, 65535, 65535, 65535, 65535, 65535, 4294967295u}, "-32768-65535-65535 65535:65535:65535.4294", false,
     false, false},
    {{32767, 12, 31, 23, 59, 59, 0}, "32767-12-31 23:59:59.000", false, false, true},
    {{10000, 1, 1, 0, 0, 0, 0}, "10000-01-01 00:00:00.000", false, false, true},
    {{-1, 1, 1, 0, 0, 0, 0}, "-001-01-01 00:00:00.000", false, false, true},
    {{1900, 2, 29, 0, 0, 0, 0}, "1900-02-29 00:00:00.000", false, false, true},
    {{2006, 0, 1, 0, 0, 0, 0}, "2006-00-01 00:00:00.000", false, false, true},
    {{2006, 13, 1, 0, 0, 0, 0}, "2006-13-01 00:00:00.000", false, false, true},
    {{2006, 4, 31, 0, 0, 0, 0}, "2006-04-31 00:00:00.000", false, false, true},
    {{2006, 4, 0, 0, 0, 0, 0}, "2006-04-00 00:00:00.000", false, false, true},
    {{2006, 12, 31, 24, 0, 0, 0}, "2006-12-31 24:00:00.000", false, true, false},
    {{2006, 12, 31, 23, 60, 0, 0}, "2006-12-31 23:60:00.000", false, true, false},
    {{2006, 12, 31, 23, 59, 60, 0}, "2006-12-31 23:59:60.000", false, true, false},
    {{2006, 12, 31, 100, 100, 100, 0}, "2006-12-31 100:100:100.000", false, true, false},
    {{2006, 12, 31, 23, 59, 59, 1000000000}, "2006-12-31 23:59:59.1000", false, true, true},
    // A zero date is the zero value only with a zero time.
    {{0, 0, 0, 12, 0, 0, 0}, "0000-00-00 12:00:00.000", false, true, true},
    {{0, 0, 0, 0, 0, 0, 1}, "0000-00-00 00:00:00.000", false, true, true},
};
