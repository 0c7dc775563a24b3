// zqplugin.h: the three small wrappers through which the API loads its
// optional run-time libraries and finds their functions.
#pragma once

#include <windows.h>

// The module of the named library, or null when it cannot be loaded.
HMODULE LoadPlugInLibrary(const char *fileName);
// Unloads a module; a null module is left alone.
void FreePlugInLibrary(HMODULE module);
// A function of the module by name, or by ordinal through MAKEINTRESOURCEA;
// null when the module lacks it.
FARPROC GetPlugInProcAddress(HMODULE module, const char *name);
