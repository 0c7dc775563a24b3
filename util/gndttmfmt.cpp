// CGNDateTime display: the date and time parts of the display text built
// from the process-wide locale's formats, the component texts that those
// formats name, and the display texts of the representable range.
#include <cstring>

#include "clclocale.h"
#include "gndtutil.h"
#include "gndttm.h"

namespace {

CLCLocale &Locale() { return *CLCGlobalLocale::Instance(); }

}  // namespace

CGNDateTime::CGNDateTime(CLCLocale *) : CGNDateTime() {}

CGNDateTime::CGNDateTime(tm *time) : m_work(TodayAtMidnight()) {
  SetComponents(*time);
  FormatForDisplay(3);
}

int CGNDateTime::ShownYear() const {
  // The Japanese era calendar counts years within the era.
  if (Locale().GetCalendarType() == 3) return static_cast<int>(Locale().EmperorYrFromGregorianYr(m_year));
  return m_year;
}

bool CGNDateTime::Year1Digit(CGNString &out) const {
  out.sprintf("%d", ShownYear() % 100);
  return true;
}
bool CGNDateTime::Year2Digit(CGNString &out) const {
  out.sprintf("%02d", ShownYear() % 100);
  return true;
}
bool CGNDateTime::Year4Digit(CGNString &out) const {
  out.sprintf("%02d", ShownYear());
  return true;
}
bool CGNDateTime::Emperor(CGNString &out) const {
  out.Empty();
  Locale().EmperorFromGregorianYr(m_year, out);
  return true;
}
bool CGNDateTime::MonthAbbrev(CGNString &out) const { return Locale().MonthAbbrev(m_month, out); }
bool CGNDateTime::MonthName(CGNString &out) const { return Locale().MonthName(m_month, out); }
// The locale's day tables start with Monday.
bool CGNDateTime::DayAbbrev(CGNString &out) const {
  return Locale().DayAbbrev((m_weekday + 6) % 7, out);
}
bool CGNDateTime::DayName(CGNString &out) const { return Locale().DayName((m_weekday + 6) % 7, out); }
bool CGNDateTime::DateSep(CGNString &out) const { return Locale().DateSep(out); }
bool CGNDateTime::AMPMMarker(CGNString &out) const { return Locale().AMPMMarker(m_hour > 11, out); }
bool CGNDateTime::TimeSep(CGNString &out) { return Locale().TimeSep(out); }
bool CGNDateTime::Is12Hour() { return Locale().Is24Hour() == 0; }

// Numbers and the AM or PM text are appended as they are; only the names
// go through their component texts.
bool CGNDateTime::AddDateElement(char letter, int count, CGNString &out) const {
  if (letter == 'M' || letter == 'd') return gndt::AddMonthOrDay(*this, letter, count, m_month + 1, m_day, out);
  if (count == 3 || count >= 5) return false;
  const int year = ShownYear();
  gndt::AppendNumber(out, count == 4 ? year : year % 100, count == 1 ? 1 : 2);
  return true;
}

bool CGNDateTime::AddTimeElement(char letter, int count, CGNString &out) const {
  const int width = count == 2 ? 2 : 1;
  switch (letter) {
    case 'H': gndt::AppendNumber(out, m_hour, width); break;
    case 'h': gndt::AppendNumber(out, m_hour % 12 == 0 ? 12 : m_hour % 12, width); break;
    case 'm': gndt::AppendNumber(out, m_minute, width); break;
    case 's': gndt::AppendNumber(out, m_second, width); break;
    default:
      if (count == 2) out += Locale().AMPMText(m_hour > 11);
      break;
  }
  return true;
}

bool CGNDateTime::AddDateString(long fmt) {
  CLCLocale &locale = Locale();
  locale.InitControlPanelDateSettings();
  return gndt::WalkDateFormat(gndt::DisplayDateFormat(locale, fmt), m_display,
                              [this](char letter, int count, CGNString &out) {
                                return AddDateElement(letter, count, out);
                              });
}

bool CGNDateTime::AddTimeString() {
  CLCLocale &locale = Locale();
  locale.InitControlPanelTimeSettings();
  gndt::WalkTimeFormat(locale.TimeFormatText(), m_display, [this](char letter, int count, CGNString &out) {
    return AddTimeElement(letter, count, out);
  });
  return true;
}

bool CGNDateTime::FormatForDisplay(long fmt) {
  m_display.Empty();
  if (IsEmpty()) return false;
  m_display.AllocateBuffer(gndt::kDisplayBytes);
  bool date = AddDateString(fmt);
  m_display += " ";
  bool time = AddTimeString();
  return date || time;
}

bool CGNDateTime::FormatDateForDisplay(long fmt) {
  if (IsEmpty()) return false;
  m_display.Empty();
  m_display.AllocateBuffer(gndt::kDisplayBytes);
  return AddDateString(fmt);
}

bool CGNDateTime::FormatTimeForDisplay() {
  if (IsEmpty()) return false;
  m_display.Empty();
  m_display.AllocateBuffer(gndt::kDisplayBytes);
  return AddTimeString();
}

void CGNDateTime::GetMinMaxDateTimeRange(CGNString &min, CGNString &max, long fmt) {
  CGNDateTime first(0L), last(static_cast<long>(kMaxSeconds));
  first.FormatForDisplay(fmt);
  last.FormatForDisplay(fmt);
  first.GetDisplayBuffer(min);
  last.GetDisplayBuffer(max);
}

void CGNDateTime::GetMinMaxDateRange(CGNString &min, CGNString &max, long fmt) {
  GetMinMaxDateTimeRange(min, max, fmt);
  for (CGNString *text : {&min, &max}) {
    CGNDateTime reader;
    CGNString after;
    if (reader.GetDateFromString(*text, after) && !after.IsEmpty()) text->Replace(after, "");
  }
}

void CGNDateTime::GetMinMaxTimeRange(CGNString &min, CGNString &max) {
  tm day = {};
  day.tm_year = 70;
  day.tm_mon = 1;
  day.tm_mday = 1;
  day.tm_wday = 0;  // 1 February 1970, a Sunday
  CGNDateTime first(&day);
  day.tm_hour = 23;
  day.tm_min = 59;
  day.tm_sec = 59;
  CGNDateTime last(&day);
  CGNString text;
  first.GetDisplayBuffer(text);
  first.GetDateFromString(text, min);
  last.GetDisplayBuffer(text);
  last.GetDateFromString(text, max);
}
