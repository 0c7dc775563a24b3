// The optional-library wrappers (see zqplugin.h).
#include "zqplugin.h"

HMODULE LoadPlugInLibrary(const char *fileName) { return LoadLibraryA(fileName); }

void FreePlugInLibrary(HMODULE module) {
  if (module) FreeLibrary(module);
}

FARPROC GetPlugInProcAddress(HMODULE module, const char *name) {
  return module ? GetProcAddress(module, name) : nullptr;
}
