// Library start and end, the client type, the localized resource library
// and the compiled help file of the library.
#pragma once

#include <windows.h>

#include "zwutlapi.h"

ZWUTL_API void SetClientType(int type);
ZWUTL_API int GetClientType();

// Loads the language resource library of `module` (null: this library):
// its file name with "Res" before the first digit, from the module's
// "ResDLLs\<language>" folder (then the primary language, then "0009"), and
// makes it this library's resource source. Null when none was found.
ZWUTL_API HINSTANCE ZLoadLocalizedResourceDll(HINSTANCE module, DWORD language);

// The user client (type 3) copies the help file of its language into the
// temporary folder; `language` receives the language of the copy.
ZWUTL_API void UpdateZWUtilHelpLocation(DWORD& language, int useUserDefault);
ZWUTL_API void CleanUpZWUtilHelpFile();

namespace zwutl {
// This library's module.
HINSTANCE Instance();
// The module the library's texts, images and templates come from: the
// language resource library when one is loaded, else the library itself.
HINSTANCE ResourceModule();
// The help file, or null when not found (other clients); and the path of
// control help ("<help file>::/<topic file>").
ZWUTL_API const char* HelpFilePath();
const char* ControlHelpPath();
// The resource library name of a module file name: "Res" before the first
// digit of its name, or after the name when it has no digit.
void ResourceLibraryName(const char* moduleFile, char* out, size_t size);
}  // namespace zwutl
