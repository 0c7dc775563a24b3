// Load-time entry of zqutl63: the system locale texts are loaded when the
// library is attached (loading fails without them) and freed when it is
// detached.
#include <windows.h>

#include "utlreg.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) return UtlLoadLocaleBlock() ? TRUE : FALSE;
  if (reason == DLL_PROCESS_DETACH) UtlFreeLocaleBlock();
  return TRUE;
}
