// Guarded time conversions of the date classes. Seconds stay within the
// signed 32-bit range: a negative count converts the last representable
// second, and mktime results beyond it count as unrepresentable.
#include "gntmconv.h"

#include <windows.h>

#include <cstring>

#include "gndttm.h"
#include "osthread.h"
#include "ostime.h"

namespace {

// Seconds since 1970 (UTC), as time() counts them. The run-time library's
// time() asks the system for the zone's daylight flag on every call, a
// round trip the dates of every displayed value should not pay.
long SystemSeconds() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  const unsigned long long ticks = (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  // 100-nanosecond ticks since 1601 less the ticks up to 1970.
  return static_cast<long>((ticks - 116444736000000000ULL) / 10000000ULL);
}

class Guard {
 public:
  explicit Guard(_osmutex *mutex) : m_mutex(mutex) {
    if (m_mutex) OSMutexWait(m_mutex);
  }
  ~Guard() {
    if (m_mutex) OSMutexRelease(m_mutex);
  }
  Guard(const Guard &) = delete;
  Guard &operator=(const Guard &) = delete;

 private:
  _osmutex *m_mutex;
};

}  // namespace

namespace gntmconv {

long TimeTS(_osmutex *guard, long *seconds) {
  Guard hold(guard);
  OSTimeZone *zone = OSTimeZone::GetInstance();
  zone->SetTZ(zone->GetSystemTZ());
  const long now = SystemSeconds();
  if (seconds) *seconds = now;
  return now;
}

void LocalTimeTS(_osmutex *guard, long seconds, tm *out) {
  Guard hold(guard);
  OSTimeZone::GetInstance()->SetThreadTZ();
  time_t t = seconds < 0 ? CGNDateTime::kMaxSeconds : seconds;
  const tm *local = localtime(&t);
  if (local) *out = *local;
  else memset(out, 0, sizeof *out);
}

long MkTimeTS(_osmutex *guard, tm *time) {
  Guard hold(guard);
  OSTimeZone::GetInstance()->SetThreadTZ();
  time_t t = mktime(time);
  return t < 0 || t > CGNDateTime::kMaxSeconds ? -1 : static_cast<long>(t);
}

}  // namespace gntmconv
