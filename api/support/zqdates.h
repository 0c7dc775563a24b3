// Internal interface of the API's date services: the day-number conversions,
// the date locale tables shared by reading and formatting, and the small
// pieces (conversion specs, catalog texts, character steps) both sides use.
#pragma once

#include <time.h>

#include "mbutil.h"
#include "zqdate.h"
#include "zqstatus.h"

// Day-number conversions; they take any numbers and never fail.
int DateToJulianDay(const ZQDateStruct *date, int *day);
int JulianDayToDate(int day, ZQDateStruct *date);
bool IsLeapYear(const ZQDateStruct *date);
int DayOfWeek(int day);   // 1 Sunday to 7 Saturday
int WeekOfYear(int day);  // ISO 8601
int ClampDayNumber(int day);

constexpr int kLastDayNumber = 5373120;  // 1 January 9999

// The system locale's names and formats, copied once per process. Weekdays
// run Monday first, as the system numbers its day names.
struct DateLocale {
  const char *monthName[12];
  const char *monthAbbrev[12];
  const char *weekdayName[7];
  const char *weekdayAbbrev[7];
  const char *am;
  const char *pm;
  const char *dateTimeFormat;  // strftime-style
  const char *dateFormat;
  const char *timeFormat;
  const char *varDateTime;  // names of the three format variables
  const char *varDate;
  const char *varTime;
  int pivotYear;   // two-digit years up to this one belong to its century
  bool dayFirst;   // numeric dates read day before month
};

// Builds the tables on first use; 0, or ZQ_ERR_DATE_TABLES (and a later call
// tries again).
int InitDateLocale();
const DateLocale &GetDateLocale();  // only after InitDateLocale returned 0

// The value of one of the format variables, or null when it is not set.
const char *DateVariable(const char *name);

// One strftime-style conversion after its "%": the flag ('\0' for none), the
// width (-1 for none) and the letter; returns the position after the letter.
struct ConversionSpec {
  char flag;
  int width;
  char letter;  // '\0' for a multibyte character
};
const char *ParseConversionSpec(const char *p, ConversionSpec *spec);
// The printf format ("%02d" ...) of a numeric conversion, with its defaults.
void NumberFormat(const ConversionSpec &spec, char out[16]);


// Local time of a 32-bit second count into the caller's record; false when
// the run-time library cannot convert it.
bool LocalTimeOf(long long seconds, struct tm *out);
