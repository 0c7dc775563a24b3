// The outside test tools' shared sections: "QAZorvicDialogForm", which the
// main window's and the form windows' test messages use, and the table
// grids' "QAZorvicTableGrid". A tool creates its section with a size of its
// choosing; the program opens it by name for each message that exchanges a
// text. Only the text at the section's start is read or written, never
// beyond the section's own size (a view of it spans whole pages, which is
// more than a small section holds).
#pragma once

#include <windows.h>

#include "genstr.h"

// Both answer -2 when the section is missing or cannot be mapped (nothing
// is read or written then) and 0 otherwise. A read stops at the first NUL
// or the section's end; a write is cut to fit on a whole character and
// always ends with a NUL.
LRESULT ReadTestText(CGNString& text);
LRESULT WriteTestText(const char* pszText);
// The same on a section of another name, which answers -1 when the
// section exists but cannot be mapped.
LRESULT WriteSectionText(const char* pszSection, const char* pszText);
