/* Date services of the client API: calendar dates as day numbers, calendar
 * arithmetic, reading date and time texts, and formatting them by the
 * system's date and time settings. Exported by ordinal only.
 *
 * Day numbers count days since 1 January 4713 BC (day 0) with the Julian
 * calendar up to 4 October 1582 (day 2299160) and the Gregorian calendar
 * from 15 October 1582 (day 2299161) to 1 January 9999 (day 5373120).
 * Years count astronomically: year 0 is 1 BC. */
#pragma once

#include <time.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ZQDateStruct {
  int year;  /* astronomical: 0 is 1 BC, -4712 is 4713 BC */
  int month; /* 1-12 */
  int day;   /* 1-31 */
} ZQDateStruct;

/* Parts of a date for the calendar functions. */
#define ZQ_DATEPART_YEAR    1
#define ZQ_DATEPART_MONTH   2
#define ZQ_DATEPART_DAY     3
#define ZQ_DATEPART_WEEK    4
#define ZQ_DATEPART_WEEKDAY 5 /* 1 Sunday to 7 Saturday */

#define ZQ_ERR_DATE_PART      8956 /* a date part the function does not know */
#define ZQ_ERR_DATE_TEXT      8958 /* a text that is neither a date nor a day number */
#define ZQ_ERR_DATE_TABLES    300  /* the date tables could not be built */

/* Day numbers of calendar dates and back; the control record is not used.
 * Return 0, or 4 without a status list (the status list is emptied). */
struct ZQControlStruct;
struct ZQStatusList;
int ZQDateToJulianDate(struct ZQControlStruct *control, ZQDateStruct *date, int *day,
                       struct ZQStatusList *status);                        /* @161 */
int ZQJulianDateToDate(struct ZQControlStruct *control, int day, ZQDateStruct *date,
                       struct ZQStatusList *status);                        /* @162 */

/* Calendar arithmetic. Each returns 0 or ZQ_ERR_DATE_PART. */
int DateDifference(int part, int fromDay, int toDay, int *result);          /* @830 */
int AddToDate(int part, int count, int day, int *result);                   /* @831 */
unsigned char IsValidDate(const ZQDateStruct *date);                        /* @832 */
int GetDatePartName(int part, int day, char *name);                         /* @833, 256 bytes */
int GetDatePart(int part, int day, int *result);                            /* @834 */

/* Formatting. FormatJulianDate writes at most 31 bytes with the NUL. */
int FormatDateOnly(char *text, int size, const struct tm *time);            /* @809 */
int FormatDateTime(char *text, int size, const struct tm *time);            /* @810 */
void FormatTimeOnly(char *text, int size, const struct tm *time);           /* @811 */
int FormatJulianDate(int day, char *text);                                  /* @839 */

/* Reading. */
unsigned char ParseDateTimeText(const char *text, unsigned char timeOfDayFallback,
                                int *result, unsigned char *isTimeOfDay);   /* @812 */
int ParseDateText(int pivotYear, const char *text, int *day);               /* @837 */
unsigned char ParseTimeOfDayText(const char *text, int *seconds);           /* @838 */

#ifdef __cplusplus
}
#endif
