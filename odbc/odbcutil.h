// Small text routines every part of the driver shares: trimming, bounded
// copies, the ODBC rule for handing a string back to an application, argument
// lengths, and the catalog name-pattern matcher. Plain functions without state;
// they build natively too. The string-table loader and the dialog helpers are
// Windows-only (odbcstrings.h).
#pragma once

#include <stddef.h>

#include "odbcsql.h"

bool StringIsEmpty(const char *text);
void StringTrimLeft(char *text);
void StringTrimRight(char *text);
void StringTrim(char *text);
// Copies at most n - 1 bytes without splitting a character and terminates;
// true when the source was cut. n = 0 writes nothing and answers false.
bool StringCopyLimited(char *destination, const char *source, size_t n);
// An argument length as ODBC passes it (a count or SQL_NTS), clipped to max.
SDWORD TrueSize(const char *text, SDWORD length, SDWORD max);
// Hands source to an application buffer of size bytes; *lengthOut (when
// given) always receives the full length. 9002 when the text was cut.
unsigned short ReturnString(char *destination, SWORD size, SWORD *lengthOut, const char *source);
// The catalog pattern matcher: "%" any run, "_" one character, "\" escapes
// when escape is on; trailing blanks are ignored on both sides.
bool UtilMatchPattern(bool escape, const char *text, SDWORD textLength, const char *pattern,
                      SDWORD patternLength, bool exactCase);

// The byte length of the character at text (at least 1, at most the bytes left).
size_t CharStep(const char *text, size_t left);
