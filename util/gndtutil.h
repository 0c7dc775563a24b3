// Pieces that the two date classes share for their display and their
// readers of typed text: the walks over the locale's date and time formats,
// the matcher of a typed date against a date format, and the small readers
// of numbers, names and separators. Each class keeps its own working fields
// and status codes and passes them in through callbacks.
#pragma once

#include <functional>

#include "genstr.h"

class CLCLocale;

namespace gndt {

// Appends one element of a format (its letter and run length) to out; false
// refuses the element and fails the whole walk.
using FormatElement = std::function<bool(char letter, int count, CGNString &out)>;

// Date formats: M, d and y runs go to the element callback; quoted runs are
// copied, gg and WW runs append nothing, every other character is copied.
bool WalkDateFormat(const CGNString &format, CGNString &out, const FormatElement &element);
// Time formats: H, h, m, s and t go to the callback in runs of one or two.
void WalkTimeFormat(const CGNString &format, CGNString &out, const FormatElement &element);

// The room a display text gets at once, so that its pieces are appended
// without moving it: a long date with its time fits.
constexpr unsigned int kDisplayBytes = 64;

// Appends a number as printf's "%0<width>ld" writes it.
void AppendNumber(CGNString &out, long value, int width);

// The locale's date format a display format number names: 0 or 1 the
// short one, 2 the long one, 3 the locale's choice; empty for any other.
const CGNString &DisplayDateFormat(const CLCLocale &locale, long fmt);

// The month and day elements, which both date classes show alike,
// appended to out: the numbers as they are (month 1-12), the names through
// the value's texts. False for a run of five or more.
template <class Value>
bool AddMonthOrDay(const Value &value, char letter, int count, long month, long day, CGNString &out) {
  if (count >= 5) return false;
  if (count <= 2) {
    AppendNumber(out, letter == 'M' ? month : day, count);
    return true;
  }
  CGNString piece;
  if (letter == 'M') {
    count == 4 ? value.MonthName(piece) : value.MonthAbbrev(piece);
  } else {
    count == 4 ? value.DayName(piece) : value.DayAbbrev(piece);
  }
  out += piece;
  return true;
}

// One element reader of typed text: consumes from text, leaves the
// remainder in rest.
using TextReader = std::function<bool(const CGNString &text, CGNString &rest)>;

struct DateReaders {
  TextReader monthNum, monthAbbrev, monthName;
  TextReader dayNum, dayAbbrev, dayName;
  TextReader year1, year2, year4;
  std::function<long(const CGNString &text, CGNString &rest)> era;
  std::function<void(long)> setEra;
};

// Matches typed text against a date format; on success rest holds the text
// after the date. The caller restores its working fields on failure.
bool MatchDateFormat(const CGNString &text, CGNString &rest, const CGNString &format,
                     const DateReaders &readers);

// Small readers; each skips leading blanks first.
// The run of digits 0-9 with its value (saturating); returns how many.
int ReadDigits(const CGNString &text, CGNString &rest, long &value);
// A month or day number of one or two digits: 0 and rest set when below
// limit; -1 when no such number; 1 when it is too large.
int ReadSmallNumber(const CGNString &text, CGNString &rest, long limit, long &value);
// The first non-empty name that prefixes the text (case as stored), or -1.
int ReadNamePrefix(const CGNString &text, CGNString &rest, const CGNString *names, int count);
// A month name or abbreviation prefix: its index, or -1; a day name or
// abbreviation prefix is passed over.
int ReadMonthName(const CGNString &text, CGNString &rest, bool abbrev);
bool ReadDayName(const CGNString &text, CGNString &rest, bool abbrev);
bool ReadDateSep(const CGNString &text, CGNString &rest);
bool ReadMatchingChar(const CGNString &text, CGNString &rest, char c);
// An era name of the locale's table as a prefix: its index, consumed only
// in the Japanese era calendar; 0 when none.
long ReadEra(const CGNString &text, CGNString &rest);

// The locale's tables: 13 month names or abbreviations, 7 day names or
// abbreviations (Monday first).
void MonthTable(const CLCLocale &locale, bool abbrev, CGNString (&out)[13]);
void DayTable(const CLCLocale &locale, bool abbrev, CGNString (&out)[7]);
// Whole-word lookups ignoring case, skipping empty entries: index or -1.
int FindMonth(const CGNString &word, bool abbrev);
int FindDay(const CGNString &word, bool abbrev);

// The free-form date word: up to the first of ", /.-" or a date separator
// character; rest is the text after it (one more separator skipped, at
// most 128 characters). Returns the word's length; ender receives the
// separator that ended the word (0 at the end of the text).
int SplitDateWord(const CGNString &text, CGNString &word, CGNString &rest, char *ender);

// A date written with the locale's year, month and day markers. Writes the
// Gregorian year, month 0-11 and day it found; false when none was found or
// a number is missing.
bool ReadKanjiDate(const CGNString &text, CGNString &rest, long &year, long &month, long &day,
                   bool &haveYear, bool &haveMonth, bool &haveDay);

bool StartsWithDigit(const CGNString &text);

}  // namespace gndt
