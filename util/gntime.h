// CGNTime: a time of day without a date (hour, minute, second and the
// seconds since midnight, the form in which time-of-day values are stored).
// It reads what a user types on a 12- or 24-hour clock, with the locale's AM
// and PM texts before or after the time, and formats a time by the locale's
// time format. Every text and setting comes from the process-wide locale.
#pragma once

#include "genstr.h"
#include "zcmnapi.h"

class ZCMN_API CGNTime {
 public:
  // Outcome of the last parse.
  enum : long { kValid = 1, kOutOfRange = 3, kNotATime = 5 };

  CGNTime() = default;
  CGNTime(int hour, int minute, int second);
  // Clamped to 00:00:00 .. 23:59:59.
  explicit CGNTime(long secondsFromMidnight);
  CGNTime(const CGNTime& other) = default;
  CGNTime& operator=(const CGNTime& other) = default;
  ~CGNTime() = default;

  // Midnight counts as empty.
  unsigned char IsEmpty() const;
  void Empty();

  // 1 with the time set; 0 with the range status telling why and the time
  // unchanged. A text with a number after the second is refused.
  unsigned char parseTime(CGNString text);
  unsigned char FromString(const CGNString& text) { return parseTime(text); }
  unsigned char VerifyTime(int hour, int minute, int second);
  // The word before the first delimiter (a blank or a time separator
  // character) and the rest after it; returns the word's length in characters.
  int extractTimeWord(CGNString text, CGNString& word, CGNString& rest);

  unsigned char FormatForDisplay();
  unsigned char AddTimeString();
  unsigned char Hour24(CGNString& out) const;
  unsigned char Hour24LZ(CGNString& out) const;
  unsigned char Hour12(CGNString& out) const;
  unsigned char Hour12LZ(CGNString& out) const;
  unsigned char Minute(CGNString& out) const;
  unsigned char MinuteLZ(CGNString& out) const;
  unsigned char Second(CGNString& out) const;
  unsigned char SecondLZ(CGNString& out) const;
  unsigned char AMPMMarker(CGNString& out) const;
  static unsigned char TimeSep(CGNString& out);
  static unsigned char Is12Hour();

  void GetDisplayBuffer(CGNString& out) const { out = m_display; }
  long GetSecondsFromMidnight() const { return m_secondsFromMidnight; }
  long GetTimeRangeStatus() const { return m_rangeStatus; }
  int GetHour() const { return m_hour; }
  int GetMinute() const { return m_minute; }
  int GetSecond() const { return m_second; }

  // Reads a whole text in the locale's display form (its AM and PM texts,
  // separator and unit characters). 1 sets the time and empties rest; 0
  // leaves in rest the text from where reading stopped, or the whole text
  // when a part is out of range (status 3).
  unsigned char GetTimeFromString(const CGNString& text, CGNString& rest);
  unsigned char GetMatchingCharFromString(const CGNString& text, CGNString& rest, char c);
  // The display texts of 00:00:00 and 23:59:59.
  static void GetMinMaxTimeRange(CGNString& minimum, CGNString& maximum);

 private:
  // 0 no marker, 1 AM, 2 PM; before gets the text ahead of the marker.
  int FindAMPMMarker(CGNString text, CGNString& before);
  void SetTime(int hour, int minute, int second);

  int m_hour = 0;
  int m_minute = 0;
  int m_second = 0;
  int m_pendingHour = 0;
  int m_pendingMinute = 0;
  int m_pendingSecond = 0;
  long m_secondsFromMidnight = 0;
  CGNString m_display;
  long m_rangeStatus = 0;
};
