// The generation of the user's regional settings: a count that grows when
// the settings under HKCU "Control Panel\International" change, so that a
// locale re-reads the system's date and time settings only after a change
// instead of for every value it shows. The registry's change notice is
// looked at once per clock tick at most (a look is a call into the system);
// without a notice (the key cannot be watched) every look counts as a
// change, so the settings are read each time as before.
#include <windows.h>

#include <atomic>

#include "clclocale.h"

namespace {

std::atomic<unsigned long> g_generation{1};
std::atomic<DWORD> g_lastLook{0};
std::atomic<bool> g_watching{false};
HKEY g_key = nullptr;
HANDLE g_changed = nullptr;

// The notice ends with the thread that asked for it; the event is then
// signalled, which counts as a change and asks again.
bool ArmNotice() {
  return RegNotifyChangeKeyValue(g_key, TRUE, REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET,
                                 g_changed, TRUE) == ERROR_SUCCESS;
}

bool StartWatch() {
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\International", 0, KEY_NOTIFY, &g_key) !=
      ERROR_SUCCESS)
    return false;
  g_changed = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  return g_changed != nullptr && ArmNotice();
}

}  // namespace

unsigned long CLCLocale::SystemSettingsGeneration() {
  static const bool started = [] {
    g_watching = StartWatch();
    return true;
  }();
  (void)started;
  if (!g_watching) return ++g_generation;
  const DWORD now = GetTickCount();
  if (g_lastLook.exchange(now) != now && WaitForSingleObject(g_changed, 0) == WAIT_OBJECT_0) {
    // Asked again before the count moves, so that no change falls between.
    if (!ArmNotice()) g_watching = false;
    ++g_generation;
  }
  return g_generation;
}
