// Value conversions: a column value to the C type an application asks for
// (piecewise for long text and binary values), the text forms of numbers,
// dates, times and timestamps in both directions, the server's time values,
// and selection values given as text. Every routine answers 0 or a driver
// message number (9002, 9009, 9010, 9011, 9012); nothing is thrown. Builds
// natively too.
#pragma once

#include <stddef.h>
#include <time.h>

#include <string>
#include <vector>

#include "odbcsql.h"

// One column value to cType. offset is the retrieval offset of the column
// (bytes of text or binary, hexadecimal digits of binary read as text), in
// and out; destination and lengthOut may be null.
unsigned short ConvertSqlToC(SWORD sqlType, SDWORD isUnsigned, const void *value, SDWORD valueLength,
                             SDWORD *offset, SWORD cType, void *destination, SDWORD destinationLength,
                             SDWORD *lengthOut);

unsigned short CharToDouble(const char *text, SDWORD length, bool reportFraction, double lowest,
                            double highest, double *result);
// Fixed notation, trailing zeros dropped, any magnitude. 0 when the text and
// its terminator fit; otherwise exactly destinationLength characters without
// a terminator, and 1.
int DoubleToChar(double value, char *destination, SDWORD destinationLength);

// The text forms of dates, times and timestamps. Each writes at most size - 1
// characters and a terminator (nothing when size is 0) and answers the
// characters written. Fields in range make 10, 8 and 23 characters; the
// widest fields an application can bind make 41, which kDateTimeTextSize
// holds whole.
constexpr size_t kDateTimeTextSize = 48;
int DateToChar(const DATE_STRUCT *date, char *destination, size_t size);
int TimeToChar(const TIME_STRUCT *time, char *destination, size_t size);
int TimestampToChar(const TIMESTAMP_STRUCT *timestamp, char *destination, size_t size);
// True when every field is in the range the text readers accept (year 0 to
// 9999, a day of its month, a time of day, a fraction below a second), or
// when the whole value is zero.
bool DateInRange(const DATE_STRUCT *date);
bool TimeInRange(const TIME_STRUCT *time);
bool TimestampInRange(const TIMESTAMP_STRUCT *timestamp);
// Plain text, {d '...'} or the long escape form; 0 or 9009.
unsigned short CharToDate(const char *text, SDWORD length, DATE_STRUCT *date);
unsigned short CharToTime(const char *text, SDWORD length, TIME_STRUCT *time);
unsigned short CharToTimestamp(const char *text, SDWORD length, TIMESTAMP_STRUCT *timestamp);

// Server time-of-day values are seconds after midnight; server timestamps
// seconds since 1970 UTC, shown in local time.
void UtilConvertTIMEToCTime(const TIME_STRUCT *time, time_t *seconds);
bool UtilConvertCTimeToTIME(time_t seconds, TIME_STRUCT *time);
time_t UtilConvertTIMESTAMPToCTime(const TIMESTAMP_STRUCT *timestamp, time_t *seconds);
bool UtilConvertCTimeToTIMESTAMP(time_t seconds, TIMESTAMP_STRUCT *timestamp);
// A time of day as a timestamp: today's date by the local clock, that
// time, fraction 0.
TIMESTAMP_STRUCT TimeOnToday(const TIME_STRUCT &time);

// A selection value's text to its number: the index of the exactly equal
// name, else the text's number when it is one, else -1.
SDWORD UtilMapStringToEnumValue(const char *text, unsigned count, const char (*names)[255]);
SDWORD UtilMapStringToEnumValue(const char *text, const std::vector<std::string> &names);
bool StringIsNumber(const char *text);
double StringConvertToNumber(const char *text);
