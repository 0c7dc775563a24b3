// CGNDateTime: value, components, range limits and guarded conversions.
// The run-time library keeps one time zone per process; each conversion
// switches it to the calling thread's zone and converts as one step under
// the class's guard.
#include "gndttm.h"

#include "gntmconv.h"
#include "osthread.h"

_osmutex *CGNDateTime::osMutexLocalTime = nullptr;

namespace {

bool Format(CGNString &out, const char *format, int value) {
  out.sprintf(format, value);
  return true;
}

}  // namespace

bool CGNDateTime::ModuleInit() {
  if (!osMutexLocalTime) osMutexLocalTime = OSMutexCreate();
  return osMutexLocalTime != nullptr;
}

long CGNDateTime::TimeTS(long *seconds) { return gntmconv::TimeTS(osMutexLocalTime, seconds); }

long CGNDateTime::Now() { return TimeTS(nullptr); }

void CGNDateTime::LocalTimeTS(long seconds, tm *out) {
  gntmconv::LocalTimeTS(osMutexLocalTime, seconds, out);
}

long CGNDateTime::MkTimeTS(tm *time) { return gntmconv::MkTimeTS(osMutexLocalTime, time); }

tm CGNDateTime::TodayAtMidnight() {
  tm t;
  LocalTimeTS(Now(), &t);
  t.tm_hour = t.tm_min = t.tm_sec = 0;
  return t;
}

CGNDateTime::CGNDateTime() : m_work(TodayAtMidnight()) {}

CGNDateTime::CGNDateTime(long seconds) : m_seconds(seconds) {
  LocalTimeTS(seconds, &m_work);
  SetComponents(m_work);
}

CGNDateTime::~CGNDateTime() = default;

void CGNDateTime::SetComponents(const tm &local) {
  m_hour = local.tm_hour;
  m_minute = local.tm_min;
  m_second = local.tm_sec;
  m_year = local.tm_year + 1900;
  m_month = local.tm_mon;
  m_day = local.tm_mday;
  m_weekday = local.tm_wday;
}

bool CGNDateTime::IsEmpty() const {
  return m_hour == 0 && m_minute == 0 && m_second == 0 && m_year == 0 && m_month == 0 &&
         m_day == 0 && m_seconds == 0;
}

void CGNDateTime::Empty() {
  m_work = TodayAtMidnight();
  m_display.Empty();
  m_hour = m_minute = m_second = m_year = m_month = m_day = m_weekday = 0;
  m_eraIndex = 0;
  m_seconds = 0;
}

void CGNDateTime::ToTM(tm *out) const {
  LocalTimeTS(Now(), out);
  out->tm_hour = m_hour;
  out->tm_min = m_minute;
  out->tm_sec = m_second;
  out->tm_year = m_year - 1900;
  out->tm_mon = m_month;
  out->tm_mday = m_day;
  out->tm_wday = m_weekday;
}

long CGNDateTime::GetLocalMidnightToday() {
  long now = Now();
  tm t;
  LocalTimeTS(now, &t);
  return now - (t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec);
}

int CGNDateTime::MinYear() {
  tm t;
  LocalTimeTS(0, &t);
  return t.tm_year;
}

void CGNDateTime::MaxTime(int *hour, int *minute, int *second) {
  tm t;
  LocalTimeTS(kMaxSeconds, &t);
  *hour = t.tm_hour;
  *minute = t.tm_min;
  *second = t.tm_sec;
}

bool CGNDateTime::IsValidDate(int year, int month, int day) {
  tm first, last;
  LocalTimeTS(0, &first);
  LocalTimeTS(kMaxSeconds, &last);
  auto key = [](int y, int m, int d) { return (static_cast<long long>(y) * 12 + m) * 32 + d; };
  long long value = key(year, month, day);
  return value >= key(first.tm_year, first.tm_mon, first.tm_mday) &&
         value <= key(last.tm_year, last.tm_mon, last.tm_mday);
}

bool CGNDateTime::VerifyDateTime(tm *time) {
  m_rangeStatus = 1;
  int maxHour, maxMinute, maxSecond;
  MaxTime(&maxHour, &maxMinute, &maxSecond);
  if (time->tm_hour < 0 || time->tm_hour > 23 || time->tm_min < 0 || time->tm_min > 59 ||
      time->tm_sec < 0 || time->tm_sec > 59) {
    m_rangeStatus = 3;
    return false;
  }
  // 2038: no time of day past the last second's, and no day from the 19th of
  // January on.
  if (time->tm_year == 138) {
    long clock = time->tm_hour * 3600L + time->tm_min * 60L + time->tm_sec;
    if (clock > maxHour * 3600L + maxMinute * 60L + maxSecond) {
      m_rangeStatus = 4;
      return false;
    }
    if (time->tm_mon > 0 || time->tm_mday >= 19) {
      m_rangeStatus = 2;
      return false;
    }
  }
  if (time->tm_mon < 0 || time->tm_mon > 11 || time->tm_mday < 1 || time->tm_mday > 31 ||
      time->tm_year > 138 || time->tm_year < MinYear()) {
    m_rangeStatus = 2;
    return false;
  }
  return VerifyDay(time);
}

bool CGNDateTime::VerifyDay(tm *time) {
  tm probe = *time;
  probe.tm_isdst = -1;
  MkTimeTS(&probe);
  tm normal = *time;
  normal.tm_isdst = probe.tm_isdst;
  if (MkTimeTS(&normal) == -1) return false;
  if (normal.tm_hour != time->tm_hour || normal.tm_min != time->tm_min ||
      normal.tm_sec != time->tm_sec || normal.tm_year != time->tm_year ||
      normal.tm_mon != time->tm_mon || normal.tm_mday != time->tm_mday) {
    m_rangeStatus = 2;
    return false;
  }
  return true;
}

bool CGNDateTime::MonthNum(CGNString &out) const { return Format(out, "%d", m_month + 1); }
bool CGNDateTime::MonthNumLZ(CGNString &out) const { return Format(out, "%02d", m_month + 1); }
bool CGNDateTime::DayNum(CGNString &out) const { return Format(out, "%d", m_day); }
bool CGNDateTime::DayNumLZ(CGNString &out) const { return Format(out, "%02d", m_day); }
bool CGNDateTime::WeekDayNum(CGNString &out) const { return Format(out, "%d", m_weekday + 1); }
bool CGNDateTime::Hour12(CGNString &out) const {
  return Format(out, "%d", m_hour % 12 == 0 ? 12 : m_hour % 12);
}
bool CGNDateTime::Hour12LZ(CGNString &out) const {
  return Format(out, "%02d", m_hour % 12 == 0 ? 12 : m_hour % 12);
}
bool CGNDateTime::Hour24(CGNString &out) const { return Format(out, "%d", m_hour); }
bool CGNDateTime::Hour24LZ(CGNString &out) const { return Format(out, "%02d", m_hour); }
bool CGNDateTime::Minute(CGNString &out) const { return Format(out, "%d", m_minute); }
bool CGNDateTime::MinuteLZ(CGNString &out) const { return Format(out, "%02d", m_minute); }
bool CGNDateTime::Second(CGNString &out) const { return Format(out, "%d", m_second); }
bool CGNDateTime::SecondLZ(CGNString &out) const { return Format(out, "%02d", m_second); }
