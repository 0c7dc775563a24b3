// UniqueMacroFileName: the file name a new macro gets in a macro folder.
#pragma once

#include "genstr.h"

// The name is the macro name's first 8 bytes (never half a double-byte
// character), letters and digits only ("x" for anything else, and for a
// first character that is not a letter), then the extension. When a file of
// that name exists in the folder, the first 5 bytes and a counter from 1
// take its place, the counter widened by the bytes a double-byte character
// left short of 5. fileName receives the name without the folder.
void UniqueMacroFileName(const CGNString& name, const CGNString& folder, const char* pszExtension,
                         CGNString& fileName);
