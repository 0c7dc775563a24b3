// The exported day-number calls: calendar dates to day numbers and back.
// They need neither a session nor a server and never fail; the control
// record is not read.
#include "zqapi.h"
#include "../support/zqdates.h"

namespace {

int ResetStatus(ZQStatusList *status) {
  if (!status) return 4;
  // The previous array stays the caller's.
  status->numItems = 0;
  status->items = nullptr;
  return 0;
}

}  // namespace

extern "C" int ZQDateToJulianDate(ZQControlStruct *, ZQDateStruct *date, int *day,
                                  ZQStatusList *status) {
  if (ResetStatus(status)) return 4;
  if (date && day) DateToJulianDay(date, day);
  return 0;
}

extern "C" int ZQJulianDateToDate(ZQControlStruct *, int day, ZQDateStruct *date,
                                  ZQStatusList *status) {
  if (ResetStatus(status)) return 4;
  if (date) JulianDayToDate(day, date);
  return 0;
}
