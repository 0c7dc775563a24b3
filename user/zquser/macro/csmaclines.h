// NextMacroLine: where each step line of a macro text ends. Step lines that
// carry field texts may hold newlines and end at a marker instead; every
// search steps over whole characters, so a double-byte character whose
// second byte equals a separator is never taken for one.
#pragma once

// The line at *ppszPos (null when the text is used up). Its end (and a
// carriage return before it) become string ends in place, and *ppszPos
// moves past it.
char* NextMacroLine(char** ppszPos);

// The first occurrence of the bytes of pszPattern that starts on a
// character boundary of pszText; null when there is none.
const char* FindMacroBytes(const char* pszText, const char* pszPattern);

// Whether the text begins with the keyword (null: never).
bool MacroLineBegins(const char* pszText, const char* pszKeyword);
