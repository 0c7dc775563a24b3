// CGNDate display: the date in the process-wide locale's date formats,
// where every year element shows the full year with its B.C. mark, and the
// calendar display with the day name in front.
#include "clclocale.h"
#include "gndate.h"
#include "gndtutil.h"

namespace {

CLCLocale &Locale() { return *CLCGlobalLocale::Instance(); }

}  // namespace

bool CGNDate::MonthAbbrev(CGNString &out) const { return Locale().MonthAbbrev(m_month - 1, out); }
bool CGNDate::MonthName(CGNString &out) const { return Locale().MonthName(m_month - 1, out); }

// The locale's day tables start with Monday; the weekday counts from Sunday.
bool CGNDate::DayAbbrev(CGNString &out) const {
  out.Empty();
  if (m_weekday < 1 || m_weekday > 7) return false;
  return Locale().DayAbbrev(m_weekday == 1 ? 6 : m_weekday - 2, out);
}

bool CGNDate::DayName(CGNString &out) const {
  out.Empty();
  if (m_weekday < 1 || m_weekday > 7) return false;
  return Locale().DayName(m_weekday == 1 ? 6 : m_weekday - 2, out);
}

bool CGNDate::DateSep(CGNString &out) const { return Locale().DateSep(out); }

// Numbers are appended as they are; only the names and a B.C. year go
// through their component texts.
bool CGNDate::AddDateElement(char letter, int count, CGNString &out) const {
  if (letter == 'M' || letter == 'd') return gndt::AddMonthOrDay(*this, letter, count, m_month, m_day, out);
  if (count == 3 || count >= 5) return false;
  if (!m_bc) {
    gndt::AppendNumber(out, m_year, 4);
    return true;
  }
  CGNString piece;
  Year4Digit(piece);
  out += piece;
  return true;
}

bool CGNDate::AddDateString(long fmt) { return AddDateStringTo(fmt, m_display); }

bool CGNDate::AddDateStringTo(long fmt, CGNString &out) const {
  CLCLocale &locale = Locale();
  locale.InitControlPanelDateSettings();
  return gndt::WalkDateFormat(gndt::DisplayDateFormat(locale, fmt), out,
                              [this](char letter, int count, CGNString &text) {
                                return AddDateElement(letter, count, text);
                              });
}

bool CGNDate::FormatForDisplay(long fmt) {
  m_display.Empty();
  if (IsEmpty()) return false;
  m_display.AllocateBuffer(gndt::kDisplayBytes);
  return AddDateString(fmt);
}

// Built in out itself: no display text of its own to copy.
bool CGNDate::DisplayDay(int dayNumber, long fmt, CGNString &out) {
  const CGNDate value(dayNumber, false);
  out.Clear();
  return !value.IsEmpty() && value.AddDateStringTo(fmt, out);
}

bool CGNDate::FormatForCalendarDisplay(long fmt) {
  bool ok = FormatForDisplay(fmt);
  CGNString name;
  if (ok && fmt != 2 && DayName(name)) {
    name += ", ";
    name += m_display;
    m_display = name;
  }
  return ok;
}
