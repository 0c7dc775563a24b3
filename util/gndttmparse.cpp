// CGNDateTime: reading what a user typed into a date-time field. A date in
// the locale's formats, with month or day names, with the Japanese year,
// month and day markers, followed by a time or not, or a time alone; parts
// not typed default to today's date or to 00:00:00. The result is verified
// against the calendar and the signed 32-bit range before it replaces the
// value.
#include <cstdlib>
#include <cstring>

#include "clclocale.h"
#include "gndtutil.h"
#include "gndttm.h"
#include "mbutil.h"

namespace {

CLCLocale &Locale() { return *CLCGlobalLocale::Instance(); }

CGNString Trimmed(const CGNString &text) {
  CGNString out;
  text.LeftTrim(out);
  return out;
}

// A word read with strtol that must hold nothing after its digits.
bool WholeNumber(const CGNString &word, int &value) {
  const char *start = word;
  char *end = nullptr;
  value = static_cast<int>(strtol(start, &end, 10));
  return *end == '\0';
}

CGNString Bounded(const char *p) {
  CGNString rest(p);
  if (rest.GetLengthInChars() > 128) rest.Truncate(128);
  return rest;
}

}  // namespace

bool CGNDateTime::FromString(const CGNString &text) { return parseDateTime(text, nullptr, 3); }

bool CGNDateTime::FromString(const CGNString &text, const CGNString &) {
  return parseDateTime(text, nullptr, 3);
}

bool CGNDateTime::parseDateTime(const CGNString &text, unsigned char *flag, long fmt) {
  const CGNString copy(text);
  if (flag) *flag = 0;
  m_rangeStatus = 1;
  const tm today = TodayAtMidnight();
  m_work.tm_mday = today.tm_mday;
  m_work.tm_mon = today.tm_mon;
  m_work.tm_year = today.tm_year;

  enum { kUndecided, kDateTime, kDate, kTime } strategy = kUndecided;
  CGNString rest;
  if (parseDate(copy, rest)) {
    // Blanks typed after a date are no time to read.
    if (Trimmed(rest).IsEmpty()) {
      m_work.tm_hour = m_work.tm_min = m_work.tm_sec = 0;
      if (VerifyDateTime(&m_work)) strategy = kDate;
    } else if (parseTime(rest)) {
      strategy = kDateTime;
    }
  }
  if (strategy == kUndecided) {
    if (!parseTime(copy)) return false;  // status 5
    strategy = kTime;
    m_work.tm_mday = today.tm_mday;
    m_work.tm_mon = today.tm_mon;
    m_work.tm_year = today.tm_year;
  }
  if (strategy == kDate) {
    m_work.tm_hour = m_work.tm_min = m_work.tm_sec = 0;
    if (flag) *flag = 1;
  } else if (flag && Trimmed(rest).IsEmpty()) {
    *flag = 1;
  }
  if (!VerifyDateTime(&m_work)) return false;
  tm local = m_work;
  local.tm_isdst = -1;
  const long seconds = MkTimeTS(&local);
  if (seconds == -1) return false;
  m_seconds = seconds;
  LocalTimeTS(seconds, &local);
  SetComponents(local);
  m_work = TodayAtMidnight();
  FormatForDisplay(fmt);
  return true;
}

bool CGNDateTime::parseDate(CGNString text, CGNString &rest) {
  if (text.GetLengthInBytes() > 127) {
    m_rangeStatus = 4;
    return false;
  }
  char buffer[128];
  ConvertMBNumberToSBNumber(text, buffer);
  const CGNString converted(buffer);
  if (GetLongDateFromString(converted, rest) || GetShortDateFromString(converted, rest))
    return true;
  bool read = parseKanjiDate(converted, rest);
  if (!read) {
    CGNString word, after;
    if (extractDateWord(converted, word, after) == -1) {
      rest = text;  // a time first: the date stays today
      return true;
    }
    rest = after;
    read = gndt::StartsWithDigit(word) ? parseNumDate(atoi(word), rest) : parseCharDate(word, rest);
  }
  // Full years become years since 1900; two-digit years below the pivot
  // are 20xx. Years before the pivot year fail verification.
  int &year = m_work.tm_year;
  const int pivot = MinYear();
  if (year >= 1900) year = year >= 1900 + pivot ? year - 1900 : year - 2000;
  else if (year < pivot) year += 100;
  return read;
}

bool CGNDateTime::parseKanjiDate(CGNString text, CGNString &rest) {
  long year = 0, month = 0, day = 0;
  bool haveYear, haveMonth, haveDay;
  if (!gndt::ReadKanjiDate(text, rest, year, month, day, haveYear, haveMonth, haveDay))
    return false;
  if (haveYear) m_work.tm_year = static_cast<int>(year);
  if (haveMonth) m_work.tm_mon = static_cast<int>(month);
  if (haveDay) m_work.tm_mday = static_cast<int>(day);
  return true;
}

int CGNDateTime::extractDateWord(CGNString text, CGNString &word, CGNString &rest) {
  CGNString after;
  int length = gndt::SplitDateWord(text, word, after, nullptr);
  CGNString timeSep;
  TimeSep(timeSep);
  if ((!timeSep.IsEmpty() && mbstrpbrk(word, timeSep) != nullptr) ||
      word.IsEqualNoCase(Locale().GetAMString()) || word.IsEqualNoCase(Locale().GetPMString()))
    return -1;
  rest = after;
  return length;
}

bool CGNDateTime::parseNumDate(int first, CGNString &rest) {
  CGNString second, after;
  char ender = 0;
  CGNString sep;
  DateSep(sep);
  gndt::SplitDateWord(rest, second, after, &ender);
  {
    // The date separator followed by a blank ends the date.
    const char *p = rest;
    while (*p == ' ') ++p;
    const char *end = p + second.GetLengthInBytes();
    if (ender && strchr(sep, ender) && end[1] == ' ') return false;
  }
  int number = 0;
  CGNString next, afterNext;
  if (!WholeNumber(second, number)) {
    m_work.tm_mday = first;
    if (getMonthFromName(second) == 12 && getMonthFromAbbrev(second) == 12) return false;
    if (extractDateWord(after, next, afterNext) == -1 || !gndt::StartsWithDigit(next)) return false;
    m_work.tm_year = atoi(next);
    rest = afterNext;
    return true;
  }
  CGNString format;
  Locale().DateFormatString(1, format);
  const char order = *static_cast<const char *>(format);
  if (order == 'y') {
    m_work.tm_year = first;
    m_work.tm_mon = number - 1;
    if (extractDateWord(after, next, afterNext) == -1 || !gndt::StartsWithDigit(next)) return false;
    m_work.tm_mday = atoi(next);
    rest = afterNext;
    return true;
  }
  if (order != 'M' && order != 'd') return true;
  m_work.tm_mon = (order == 'M' ? first : number) - 1;
  m_work.tm_mday = order == 'M' ? number : first;
  // The year is optional: today's year stays when no word follows.
  const char *a = after;
  if (*a == ' ' || *a == '\0') {
    rest = after;
    return true;
  }
  if (extractDateWord(after, next, afterNext) == -1 || next.IsEmpty()) {
    rest = after;
    return true;
  }
  if (!gndt::StartsWithDigit(next)) return false;
  m_work.tm_year = atoi(next);
  rest = afterNext;
  return true;
}

bool CGNDateTime::parseCharDate(CGNString word, CGNString &rest) {
  if (getDayFromName(word) != 7 || getDayFromAbbrev(word) != 7) return parseDate(rest, rest);
  if (getMonthFromName(word) == 12 && getMonthFromAbbrev(word) == 12) return false;
  CGNString dayWord, afterDay;
  if (extractDateWord(rest, dayWord, afterDay) == -1) return false;
  const int day = atoi(dayWord);
  if (day == 0) return false;
  m_work.tm_mday = day;
  CGNString yearWord, afterYear;
  CGNString timeSep;
  TimeSep(timeSep);
  // A time or AM/PM word after the day stays in rest for the time reader.
  if (extractDateWord(afterDay, yearWord, afterYear) == -1 || yearWord.IsEmpty() ||
      !gndt::StartsWithDigit(yearWord)) {
    rest = afterDay;
    return true;
  }
  m_work.tm_year = atoi(yearWord);
  rest = afterYear;
  return true;
}

int CGNDateTime::getMonthFromName(CGNString word) {
  int index = gndt::FindMonth(word, false);
  if (index < 0) return 12;
  m_work.tm_mon = m_month = index;
  return index;
}

int CGNDateTime::getMonthFromAbbrev(CGNString word) {
  int index = gndt::FindMonth(word, true);
  if (index < 0) return 12;
  m_work.tm_mon = m_month = index;
  return index;
}

int CGNDateTime::getDayFromName(CGNString word) {
  int index = gndt::FindDay(word, false);
  return index < 0 ? 7 : index;
}

int CGNDateTime::getDayFromAbbrev(CGNString word) {
  int index = gndt::FindDay(word, true);
  return index < 0 ? 7 : index;
}

int CGNDateTime::extractTimeWord(CGNString text, CGNString &word, CGNString &rest) {
  CGNString separators(" ");
  CGNString timeSep;
  TimeSep(timeSep);
  separators += timeSep;
  const char *p = text;
  while (*p == ' ') ++p;
  const size_t length = mbstrcspn(p, separators);
  word.CopyNBytes(p, static_cast<unsigned int>(length));
  const char *after = p + length;
  rest = Bounded(*after ? after + 1 : after);
  return static_cast<int>(word.GetLengthInChars());
}

int CGNDateTime::FindAMPMMarker(CGNString text, CGNString &before) {
  CGNString run(" 0123456789");
  CGNString timeSep;
  TimeSep(timeSep);
  run += timeSep;
  const char *p = text;
  while (*p == ' ') ++p;
  size_t length = strspn(p, run);
  before.CopyNBytes(p, static_cast<unsigned int>(length));
  const CGNString remainder(p + length);
  if (remainder.IsEmpty()) return 0;
  if (remainder.IsEqualNoCase(Locale().GetAMString())) return 1;
  if (remainder.IsEqualNoCase(Locale().GetPMString())) return 2;
  return 0;
}

bool CGNDateTime::parseTime(CGNString text) {
  const CGNString trimmed = Trimmed(text);
  CGNString word, after;
  const int length = extractTimeWord(trimmed, word, after);
  if (static_cast<unsigned int>(length) >= trimmed.GetLengthInChars()) {
    m_rangeStatus = 5;  // a lone number is not a time
    return false;
  }
  int marker = 0;
  CGNString hourWord = word;
  if (!word.IsEmpty() && !gndt::StartsWithDigit(word)) {
    if (word.IsEqualNoCase(Locale().GetAMString())) marker = 1;
    else if (word.IsEqualNoCase(Locale().GetPMString())) marker = 2;
    else {
      m_rangeStatus = 5;
      return false;
    }
    CGNString next;
    extractTimeWord(after, hourWord, next);
    after = next;
  }
  if (marker == 0) {
    CGNString before;
    marker = FindAMPMMarker(after, before);
    after = before;  // trailing text after the time is dropped
  }
  int hour = 0;
  if (!WholeNumber(hourWord, hour)) {
    m_rangeStatus = 5;
    return false;
  }
  m_work.tm_hour = hour;
  CGNString minuteWord, afterMinute;
  if (extractTimeWord(after, minuteWord, afterMinute) <= 0) {
    m_work.tm_min = m_work.tm_sec = 0;
  } else if (gndt::StartsWithDigit(minuteWord)) {
    int minute = 0;
    if (!WholeNumber(minuteWord, minute)) {
      m_rangeStatus = 5;
      return false;
    }
    m_work.tm_min = minute;
    CGNString secondWord, afterSecond;
    if (extractTimeWord(afterMinute, secondWord, afterSecond) <= 0) {
      m_work.tm_sec = 0;
    } else if (gndt::StartsWithDigit(secondWord)) {
      int second = 0;
      if (!WholeNumber(secondWord, second)) {
        m_rangeStatus = 5;
        return false;
      }
      m_work.tm_sec = second;
    }
  }
  if (marker == 2 && m_work.tm_hour < 12) m_work.tm_hour += 12;
  if (marker == 1 && m_work.tm_hour == 12) m_work.tm_hour = 0;
  return true;
}

bool CGNDateTime::parseTime(CGNString text, tm *out) {
  if (!parseTime(text)) return false;
  if (out) {
    out->tm_hour = m_work.tm_hour;
    out->tm_min = m_work.tm_min;
    out->tm_sec = m_work.tm_sec;
    out->tm_year = m_work.tm_year;
    out->tm_mon = m_work.tm_mon;
    out->tm_mday = m_work.tm_mday;
    out->tm_wday = m_work.tm_wday;
  }
  return true;
}

bool CGNDateTime::GetTimeFromString(const CGNString &text, CGNString &rest) {
  const CLCLocale &locale = Locale();
  CGNString am, pm, timeSep, hourMark, minuteMark, secondMark;
  locale.AMPMMarker(0, am);
  locale.AMPMMarker(1, pm);
  locale.TimeSep(timeSep);
  locale.HourChar(hourMark);
  locale.MinuteChar(minuteMark);
  locale.SecondChar(secondMark);
  const bool markerFirst = locale.MarkerPosition() != 0;
  rest = text;
  int slots[3] = {0, 0, 0};
  int numbers = 0, marker = 0;
  bool sepLast = false, trailing = false;
  auto starts = [](const char *p, const CGNString &s) {
    return !s.IsEmpty() && strncmp(p, s, s.GetLengthInBytes()) == 0;
  };
  const char *p = text;
  while (*p) {
    if (trailing && *p != ' ') return false;  // only blanks after a trailing marker
    if (*p >= '0' && *p <= '9') {
      int value = 0, digits = 0;
      for (; *p >= '0' && *p <= '9'; ++p, ++digits) value = value * 10 + (*p - '0');
      // A third digit, or a fourth number, is not a time.
      if (digits > 2 || numbers == 3) return false;
      slots[numbers++] = value;
      sepLast = false;
    } else if (starts(p, timeSep)) {
      p += timeSep.GetLengthInBytes();
      sepLast = true;
    } else if (starts(p, am) || starts(p, pm)) {
      const bool isAm = starts(p, am);
      if (numbers > 0 ? markerFirst : !markerFirst) return false;
      marker = isAm ? 1 : 2;
      trailing = numbers > 0;
      p += (isAm ? am : pm).GetLengthInBytes();
      sepLast = false;
    } else if (*p == ' ') {
      ++p;
    } else if (starts(p, hourMark) || starts(p, minuteMark) || starts(p, secondMark)) {
      p += mbbytesinchar(p) < 1 ? 1 : mbbytesinchar(p);
    } else {
      return false;
    }
    rest = CGNString(p);
  }
  if (numbers == 0 || sepLast) return false;
  int hour = slots[0];
  if (hour < 0 || hour > 23 || (marker && hour > 12) || slots[1] > 59 || slots[2] > 59) {
    m_rangeStatus = 3;
    rest = text;
    return false;
  }
  if (marker && locale.Is24Hour()) {
    rest = text;
    return false;
  }
  if (marker == 1 && hour == 12) hour = 0;
  else if (marker == 2 && hour < 12) hour += 12;
  m_work.tm_hour = hour;
  m_work.tm_min = slots[1];
  m_work.tm_sec = slots[2];
  return true;
}
