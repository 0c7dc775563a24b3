// Native stand-ins for the client API calls the driver's portable code
// makes (the Windows builds call zqapi63 itself): day numbers of
// proleptic Gregorian dates, as the API counts them from 1 January 4713 BC.
#include "zqdate.h"
#include "zqtypes.h"

int ZQDateToJulianDate(ZQControlStruct *, ZQDateStruct *date, int *day, ZQStatusList *) {
  int a = (14 - date->month) / 12, y = date->year + 4800 - a, m = date->month + 12 * a - 3;
  *day = date->day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
  return 0;
}
