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

bool CGNDate::AddDateElement(char letter, int count, CGNString &out) const {
  CGNString piece;
  if (letter == 'M' || letter == 'd') {
    if (!gndt::MonthOrDayElement(*this, letter, count, piece)) return false;
  } else {
    if (count == 3 || count >= 5) return false;
    Year4Digit(piece);
  }
  out += piece;
  return true;
}

bool CGNDate::AddDateString(long fmt) {
  CLCLocale &locale = Locale();
  locale.InitControlPanelDateSettings();
  CGNString format;
  if (fmt == 0 || fmt == 1 || fmt == 2) locale.DateFormatString(fmt == 2 ? 2 : 1, format);
  else if (fmt == 3) locale.DateFormatString(format);
  return gndt::WalkDateFormat(format, m_display, [this](char letter, int count, CGNString &out) {
    return AddDateElement(letter, count, out);
  });
}

bool CGNDate::FormatForDisplay(long fmt) {
  m_display.Empty();
  if (IsEmpty()) return false;
  return AddDateString(fmt);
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
