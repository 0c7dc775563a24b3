// Localized resource libraries and numbered texts, the localized help path,
// the input method of a window, %NAME% expansion and the font character set
// of a language.
//
// Language libraries lie in "ResDLLs\<language>\" beside the module that
// loads them, the language folder being the language id as four lower-case
// hexadecimal digits, with the fall-backs primary language and "0009".
// Module and window handles are pointer-sized (LONG_PTR).
#pragma once

#include <cstdint>

#include "genstr.h"
#include "zcmnapi.h"

typedef intptr_t OSModule;

// Length in bytes of the text found, 0 when none (the string is then left as
// it was). The calling thread's "MsgResourceHandle" library alone when set;
// else the attached libraries, newest first, then the program's executable.
ZCMN_API int OSLoadString(CGNString& text, long id);
// Stores the handle as the first attached library; returns what was there.
ZCMN_API OSModule OSSetResourceHandle(OSModule module);

// Loads fileName from the language folder of the caller's module, falling
// back to the primary language and "0009"; path receives the last path
// tried. language 0 is the user's default. The library loaded, if any,
// becomes the first attached library; 0 when none loaded.
ZCMN_API OSModule OSAttachLocaleResDLL(OSModule caller, const char* fileName, CGNString& path,
                                       unsigned language);
ZCMN_API OSModule OSAttachLocaleResDLL(const char* path);
ZCMN_API void OSDetachLocaleResDLL(OSModule module);

// Thread-aware attach: one library per distinct path, counted per attach,
// recorded as the calling thread's "MsgResourceHandle".
ZCMN_API OSModule OSAttachLocaleResDLLTS(const char* path);
ZCMN_API void OSDetachLocaleResDLLTS();

// 1 when the help file exists in the language folders or beside the module;
// path receives the last path tried.
ZCMN_API int OSSetUpHelpPath(OSModule module, const char* fileName, CGNString& path, unsigned language);

// Only for users whose default language is Chinese, Japanese or Korean; for
// others OSIMEOpenClose does nothing and gives 1, OSIMEGetState gives 0.
ZCMN_API int OSIMEOpenClose(intptr_t window, int open);
ZCMN_API int OSIMEGetState(intptr_t window);

ZCMN_API CGNString OSExpandEnvironmentVariables(const char* text);
ZCMN_API long OSLangIDToFontCharSet(long language);
