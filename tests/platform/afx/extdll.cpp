// Test fixture: an extension DLL of the class layer. It joins the resource
// chain while loaded and sees the host program's application object.
#include <windows.h>

#include "afxapp.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE inst, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) AfxAddExtensionModule(inst);
  if (reason == DLL_PROCESS_DETACH) AfxRemoveExtensionModule(inst);
  return TRUE;
}

extern "C" __declspec(dllexport) CWinApp* ExtGetApp() { return AfxGetApp(); }
