// Guarded time conversions of the date classes. Seconds stay within the
// signed 32-bit range: a negative count converts the last representable
// second, and mktime results beyond it count as unrepresentable.
#include "gntmconv.h"

#include <cstring>

#include "gndttm.h"
#include "osthread.h"
#include "ostime.h"

namespace {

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
  long now = static_cast<long>(time(nullptr));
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
