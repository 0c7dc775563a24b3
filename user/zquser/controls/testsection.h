// The outside test tool's shared section, "QAZorvicDialogForm": the tool
// creates it with a size of its choosing, and the main window's and the
// form windows' test messages open it by name for each message that
// exchanges a text. Only the text at the section's start is read or
// written, never beyond the mapped size.
#pragma once

#include <windows.h>

#include "genstr.h"

// Both answer -2 when the section is missing or cannot be mapped (nothing
// is read or written then) and 0 otherwise. A read stops at the first NUL
// or the section's end; a write is cut to fit and always ends with a NUL.
LRESULT ReadTestText(CGNString& text);
LRESULT WriteTestText(const char* pszText);
