// Functions of zcmn63's multibyte library that lean on its operating-system
// layer: the font character set of a language and the language resource
// library of a module. The API utility library's build does not carry them.
#pragma once

#include <windows.h>

#include "genstr.h"
#include "zcmnapi.h"

extern "C" {
ZCMN_API int LangIDToFontCharSet(unsigned short langId);
// Loads "<module folder>\ResDLLs\<user language %04x>\<file>", else the same
// with the primary language; path receives the last path tried.
ZCMN_API HINSTANCE AttachLocaleResDLL(HINSTANCE module, const char* fileName, CGNString& path);
}
