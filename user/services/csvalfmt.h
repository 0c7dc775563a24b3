// The display texts of values by data type that windows, tables and reports
// ask for without a value object: each is zqsfc's formatter of the type
// with the precision or display mode the caller gives, in the process-wide
// client locale.
#pragma once

#include <cstdint>

#include "genstr.h"

// A real with nPrecision decimals (-1: six); scientific notation beyond
// the plain range, as every real display is.
void FormatRealValue(double x, int nPrecision, CGNString& text);
// A neutral decimal text padded or rounded to nPrecision decimals (-1: as
// it is) in the regional notation; empty for a text that is no number.
void FormatDecimalValue(const CGNString& decimal, int nPrecision, CGNString& text);
// A currency text ("amount code") with the amount as a decimal and the
// code in upper case after it; empty for an amount that is no number.
void FormatCurrencyValue(const CGNString& currency, int nPrecision, CGNString& text);
// A time stamp: nStyle 0 date and time, 1 the time only, 2 the date only;
// nDateMode is the user's date display mode ("DispDateMode": 0 or 1 the
// short date, 2 the long one).
void FormatDateTimeValue(int32_t seconds, int nDateMode, CGNString& text, int nStyle);
// A day number in the date display mode.
void FormatDateValue(int32_t day, int nDateMode, CGNString& text);
// Seconds since midnight.
void FormatTimeOfDayValue(int32_t seconds, CGNString& text);
