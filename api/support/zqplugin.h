// zqplugin.h: the three small wrappers through which the API loads its
// optional run-time libraries and finds their functions.
#pragma once

#include <windows.h>

// The module of the named library, or null when it cannot be loaded. The
// library is taken by its full path from the folder of the API's own module,
// else from the program's folder; never from the current folder or the
// search path, where anyone could plant a library that would then see the
// session keys. `flags` are LoadLibraryEx's: a resource-only library such
// as a message catalog is loaded as a data file.
HMODULE LoadPlugInLibrary(const char *fileName, DWORD flags = LOAD_WITH_ALTERED_SEARCH_PATH);
// Unloads a module; a null module is left alone.
void FreePlugInLibrary(HMODULE module);
// A function of the module by name, or by ordinal through MAKEINTRESOURCEA;
// null when the module lacks it.
FARPROC GetPlugInProcAddress(HMODULE module, const char *name);
