// The exported day-number calls: calendar dates to day numbers and back.
// They need neither a session nor a server and never fail; the control
// record is not read.
#include "zqapi.h"
#include "zqstatusops.h"
#include "../support/zqdates.h"

extern "C" int ZQDateToJulianDate(ZQControlStruct *, ZQDateStruct *date, int *day,
                                  ZQStatusList *status) {
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  if (date && day) DateToJulianDay(date, day);
  return 0;
}

extern "C" int ZQJulianDateToDate(ZQControlStruct *, int day, ZQDateStruct *date,
                                  ZQStatusList *status) {
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  if (date) JulianDayToDate(day, date);
  return 0;
}
