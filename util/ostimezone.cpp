// OSTimeZone: the process's TZ setting, switched to the zone a thread names
// before the date code converts. The run-time library keeps one zone per
// process, so the date classes make the switch and their conversion one step
// under their own guard.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "gnlclst.h"
#include "ostime.h"

namespace {

const char* CurrentTZ() {
  const char* tz = std::getenv("TZ");
  return tz != nullptr ? tz : "";
}

}  // namespace

OSTimeZone* OSTimeZone::m_instance = nullptr;

OSTimeZone::OSTimeZone() : m_systemTZ(CurrentTZ()) {}

OSTimeZone* OSTimeZone::GetInstance() {
  if (m_instance == nullptr) m_instance = new OSTimeZone;
  return m_instance;
}

void OSTimeZone::Free() {
  delete m_instance;
  m_instance = nullptr;
}

CGNString OSTimeZone::GetTZ() const { return CGNString(CurrentTZ()); }

CGNString OSTimeZone::GetSystemTZ() const { return m_systemTZ; }

void OSTimeZone::SetTZ(const char* zone) {
  if (zone == nullptr) return;
  const char* current = CurrentTZ();
  if (std::strcmp(current, zone) == 0) return;
  char assignment[sizeof m_assignment];
  const int n = std::snprintf(assignment, sizeof assignment, "TZ=%s", zone);
  if (n < 0 || static_cast<size_t>(n) >= sizeof assignment) return;
  std::memcpy(m_assignment, assignment, sizeof m_assignment);
  // From an unset TZ the run-time library is first moved off the system's
  // own zone by a placeholder setting, then given the real one.
  if (current[0] == '\0') {
    _putenv("TZ=dummy");
    _tzset();
  }
  _putenv(m_assignment);
  _tzset();
}

void OSTimeZone::SetThreadTZ() {
  const void* zone = CGNLclSt::Instance()->GetLocalVariable("timezone");
  if (zone != nullptr) SetTZ(static_cast<const char*>(zone));
}
