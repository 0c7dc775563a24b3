// CGNTime: reading typed times (parseTime: words split at blanks and time
// separators, the AM or PM text before the time or at its end) and whole
// display texts (GetTimeFromString), and formatting by the locale's time
// format. Texts are walked by characters of the current code set.
#include "gntime.h"

#include <cstdlib>
#include <cstring>

#include "clclocale.h"
#include "gndtutil.h"
#include "mbutil.h"

namespace {

const unsigned int kMaxRestChars = 128;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int CharLength(const char* p) {
  const int n = mbbytesinchar(p);
  return n > 0 ? n : 1;
}

// The character at p is one of the characters of set.
bool IsOneOf(const char* p, const char* set) {
  const int n = CharLength(p);
  for (const char* s = set; *s != '\0'; s += CharLength(s)) {
    if (CharLength(s) == n && memcmp(s, p, n) == 0) return true;
  }
  return false;
}

bool IsDelimiter(const char* p, const char* separator) { return *p == ' ' || IsOneOf(p, separator); }

const char* SkipBlanks(const char* p) {
  while (*p == ' ') ++p;
  return p;
}

bool StartsWith(const char* p, const CGNString& text) { return !text.IsEmpty() && mbstrstr(p, text) == p; }

// A word of ASCII digits as a whole base-10 number.
bool ReadNumber(const CGNString& word, int& value) {
  char* end = nullptr;
  value = static_cast<int>(strtol(word, &end, 10));
  return *end == '\0';
}

bool HasDigit(const char* p) {
  for (; *p != '\0'; ++p) {
    if (IsDigit(*p)) return true;
  }
  return false;
}

CGNString LocaleTimeSep() {
  CGNString separator;
  CLCGlobalLocale::Instance()->TimeSep(separator);
  return separator;
}

unsigned char Format(CGNString& out, const char* format, int value) {
  out.sprintf(format, value);
  return 1;
}

}  // namespace

CGNTime::CGNTime(int hour, int minute, int second) {
  SetTime(hour, minute, second);
  FormatForDisplay();
}

CGNTime::CGNTime(long secondsFromMidnight) {
  if (secondsFromMidnight < 0) secondsFromMidnight = 0;
  if (secondsFromMidnight > 86399) secondsFromMidnight = 86399;
  SetTime(secondsFromMidnight / 3600, secondsFromMidnight / 60 % 60, secondsFromMidnight % 60);
}

void CGNTime::SetTime(int hour, int minute, int second) {
  m_hour = hour;
  m_minute = minute;
  m_second = second;
  m_pendingHour = m_pendingMinute = m_pendingSecond = 0;
  m_secondsFromMidnight = hour * 3600L + minute * 60L + second;
}

unsigned char CGNTime::IsEmpty() const {
  return m_hour == 0 && m_minute == 0 && m_second == 0 && m_secondsFromMidnight == 0;
}

void CGNTime::Empty() {
  m_display.Empty();
  SetTime(0, 0, 0);
}

unsigned char CGNTime::VerifyTime(int hour, int minute, int second) {
  const bool valid = hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
  m_rangeStatus = valid ? kValid : kOutOfRange;
  return valid;
}

int CGNTime::extractTimeWord(CGNString text, CGNString& word, CGNString& rest) {
  const CGNString separator = LocaleTimeSep();
  const char* start = SkipBlanks(text);
  const char* p = start;
  int chars = 0;
  for (; *p != '\0' && !IsDelimiter(p, separator); p += CharLength(p)) ++chars;
  word.CopyNBytes(start, static_cast<unsigned int>(p - start));
  if (*p != '\0') p += CharLength(p);
  rest.CopyNChars(p, kMaxRestChars);
  return chars;
}

int CGNTime::FindAMPMMarker(CGNString text, CGNString& before) {
  const CGNString separator = LocaleTimeSep();
  const char* start = SkipBlanks(text);
  const char* p = start;
  while (*p != '\0' && (*p == ' ' || IsDigit(*p) || IsOneOf(p, separator))) p += CharLength(p);
  before.CopyNBytes(start, static_cast<unsigned int>(p - start));
  CGNString marker;
  marker.CopyNChars(p, kMaxRestChars);
  if (marker.IsEmpty()) return 0;
  const CLCGlobalLocale* locale = CLCGlobalLocale::Instance();
  const CGNString am = locale->GetAMString();
  const CGNString pm = locale->GetPMString();
  if (!am.IsEmpty() && mbstricmp(marker, am) == 0) return 1;
  if (!pm.IsEmpty() && mbstricmp(marker, pm) == 0) return 2;
  return 0;
}

unsigned char CGNTime::parseTime(CGNString text) {
  const CGNString separator = LocaleTimeSep();
  const char* start = SkipBlanks(text);
  const char* p = start;
  while (*p != '\0' && !IsDelimiter(p, separator)) p += CharLength(p);
  if (*p == '\0') {
    m_rangeStatus = kNotATime;
    return 0;
  }
  CGNString word;
  CGNString remaining;
  extractTimeWord(text, word, remaining);

  int marker = 0;
  if (!word.IsEmpty() && !IsDigit(word.GetAt(0))) {
    const CLCGlobalLocale* locale = CLCGlobalLocale::Instance();
    const CGNString am = locale->GetAMString();
    const CGNString pm = locale->GetPMString();
    if (!am.IsEmpty() && mbstricmp(word, am) == 0) {
      marker = 1;
    } else if (!pm.IsEmpty() && mbstricmp(word, pm) == 0) {
      marker = 2;
    } else {
      m_rangeStatus = kNotATime;
      return 0;
    }
    extractTimeWord(remaining, word, remaining);
  }
  if (marker == 0) {
    CGNString before;
    marker = FindAMPMMarker(remaining, before);
    remaining = before;
  }

  bool ok = ReadNumber(word, m_pendingHour);
  CGNString next;
  if (ok && extractTimeWord(remaining, next, remaining) != 0 && IsDigit(next.GetAt(0))) {
    ok = ReadNumber(next, m_pendingMinute);
    if (ok && extractTimeWord(remaining, next, remaining) != 0 && IsDigit(next.GetAt(0))) {
      // A number after the second is not a time of day ("10:30:45:12").
      ok = ReadNumber(next, m_pendingSecond) && !HasDigit(remaining);
    }
  }
  int hour = m_pendingHour;
  const int minute = m_pendingMinute;
  const int second = m_pendingSecond;
  m_pendingHour = m_pendingMinute = m_pendingSecond = 0;
  if (!ok) {
    m_rangeStatus = kNotATime;
    return 0;
  }
  if (marker == 2 && hour < 12) hour += 12;
  if (marker == 1 && hour == 12) hour = 0;
  if (!VerifyTime(hour, minute, second)) return 0;
  SetTime(hour, minute, second);
  FormatForDisplay();
  return 1;
}

unsigned char CGNTime::FormatForDisplay() {
  m_display.Empty();
  m_display.AllocateBuffer(gndt::kDisplayBytes);
  return AddTimeString();
}

// The pieces are appended to the display text as they are, without a text
// of their own each.
unsigned char CGNTime::AddTimeString() {
  CLCGlobalLocale* locale = CLCGlobalLocale::Instance();
  locale->InitControlPanelTimeSettings();
  const int hour12 = m_hour % 12 == 0 ? 12 : m_hour % 12;
  for (const char* p = locale->TimeFormatText(); *p != '\0';) {
    const char c = *p;
    if (c == '\'') {
      const char* close = mbstrchr(p + 1, '\'');
      if (close == nullptr) break;
      m_display.AppendBytes(p + 1, static_cast<unsigned int>(close - p - 1));
      p = close + 1;
      continue;
    }
    if (c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 't') {
      const bool twice = p[1] == c;
      const int width = twice ? 2 : 1;
      switch (c) {
        case 'H': gndt::AppendNumber(m_display, m_hour, width); break;
        case 'h': gndt::AppendNumber(m_display, hour12, width); break;
        case 'm': gndt::AppendNumber(m_display, m_minute, width); break;
        case 's': gndt::AppendNumber(m_display, m_second, width); break;
        default: if (twice) m_display += locale->AMPMText(m_hour >= 12 ? 1 : 0); break;
      }
      p += twice ? 2 : 1;
      continue;
    }
    const int n = CharLength(p);
    m_display.AppendBytes(p, static_cast<unsigned int>(strnlen(p, static_cast<size_t>(n))));
    p += n;
  }
  return 1;
}

unsigned char CGNTime::Hour24(CGNString& out) const { return Format(out, "%d", m_hour); }
unsigned char CGNTime::Hour24LZ(CGNString& out) const { return Format(out, "%02d", m_hour); }
unsigned char CGNTime::Hour12(CGNString& out) const { return Format(out, "%d", m_hour % 12 == 0 ? 12 : m_hour % 12); }
unsigned char CGNTime::Hour12LZ(CGNString& out) const {
  return Format(out, "%02d", m_hour % 12 == 0 ? 12 : m_hour % 12);
}
unsigned char CGNTime::Minute(CGNString& out) const { return Format(out, "%d", m_minute); }
unsigned char CGNTime::MinuteLZ(CGNString& out) const { return Format(out, "%02d", m_minute); }
unsigned char CGNTime::Second(CGNString& out) const { return Format(out, "%d", m_second); }
unsigned char CGNTime::SecondLZ(CGNString& out) const { return Format(out, "%02d", m_second); }

unsigned char CGNTime::AMPMMarker(CGNString& out) const {
  return CLCGlobalLocale::Instance()->AMPMMarker(m_hour >= 12 ? 1 : 0, out);
}

unsigned char CGNTime::TimeSep(CGNString& out) {
  out = LocaleTimeSep();
  return 1;
}

unsigned char CGNTime::Is12Hour() { return CLCGlobalLocale::Instance()->Is24Hour() == 0; }

unsigned char CGNTime::GetMatchingCharFromString(const CGNString& text, CGNString& rest, char c) {
  const char* p = SkipBlanks(text);
  if (*p == '\0' || *p != c) return 0;
  rest = p + 1;
  return 1;
}

unsigned char CGNTime::GetTimeFromString(const CGNString& text, CGNString& rest) {
  const CLCGlobalLocale* locale = CLCGlobalLocale::Instance();
  const CGNString am = locale->GetAMString();
  const CGNString pm = locale->GetPMString();
  CGNString separator;
  CGNString units[3];
  locale->TimeSep(separator);
  locale->HourChar(units[0]);
  locale->MinuteChar(units[1]);
  locale->SecondChar(units[2]);
  const bool markersFirst = locale->MarkerPosition() != 0;

  int numbers[3] = {};
  int count = 0;
  int marker = 0;
  bool markerLast = false;  // a marker after the time: only blanks may follow
  bool separatorLast = false;
  const char* p = text;
  auto stop = [&]() -> unsigned char {
    rest = p;
    m_rangeStatus = kNotATime;
    return 0;
  };
  while (*p != '\0') {
    if (markerLast) {
      if (*p != ' ') return stop();
      ++p;
      continue;
    }
    if (IsDigit(*p)) {
      if (count == 3) return stop();  // a fourth number: not a time of day
      int value = *p++ - '0';
      if (IsDigit(*p)) value = value * 10 + (*p++ - '0');
      if (IsDigit(*p)) return stop();
      numbers[count++] = value;
      separatorLast = false;
      continue;
    }
    if (StartsWith(p, separator)) {
      p += separator.GetLengthInBytes();
      separatorLast = true;
      continue;
    }
    const int found = StartsWith(p, am) ? 1 : StartsWith(p, pm) ? 2 : 0;
    if (found != 0) {
      if (marker != 0 || (count == 0) != markersFirst) return stop();
      marker = found;
      markerLast = count > 0;
      p += (found == 1 ? am : pm).GetLengthInBytes();
      continue;
    }
    if (*p == ' ') {
      ++p;
      continue;
    }
    const CGNString* unit = nullptr;
    for (const CGNString& u : units) {
      if (StartsWith(p, u)) unit = &u;
    }
    if (unit == nullptr) return stop();
    p += unit->GetLengthInBytes();
  }
  if (count == 0 || separatorLast) return stop();

  m_pendingHour = numbers[0];
  m_pendingMinute = numbers[1];
  m_pendingSecond = numbers[2];
  if (m_pendingHour > 23 || (marker != 0 && m_pendingHour > 12) || m_pendingMinute > 59 || m_pendingSecond > 59) {
    m_pendingHour = m_pendingMinute = m_pendingSecond = 0;
    m_rangeStatus = kOutOfRange;
    rest = text;
    return 0;
  }
  if (marker != 0 && !Is12Hour()) {
    m_pendingHour = m_pendingMinute = m_pendingSecond = 0;
    m_rangeStatus = kNotATime;
    rest = text;
    return 0;
  }
  int hour = m_pendingHour;
  if (marker == 2 && hour < 12) hour += 12;
  if (marker == 1 && hour == 12) hour = 0;
  SetTime(hour, m_pendingMinute, m_pendingSecond);
  m_rangeStatus = kValid;
  FormatForDisplay();
  rest.Empty();
  return 1;
}

void CGNTime::GetMinMaxTimeRange(CGNString& minimum, CGNString& maximum) {
  CGNTime(0, 0, 0).GetDisplayBuffer(minimum);
  CGNTime(23, 59, 59).GetDisplayBuffer(maximum);
}
