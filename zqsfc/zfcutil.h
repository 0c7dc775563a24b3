// Small helpers shared by the foundation classes: the assertion report with
// the reporting source's name, owned text copies, and the multibyte-safe
// bounded copy and separator search the readers and the name classes use.
// The two multibyte helpers walk characters with the run-time library's
// mblen in the current code page; they stand in for the common library's
// multibyte functions until those are available here.
#pragma once

#include <cstddef>

#include "gnassert.h"

// Reports an impossible state or a failed copy and lets the caller go on.
#define ZFC_REPORT(source) CGNAssert::Instance()->cgnassert(false, source, __LINE__)

namespace zfc {

// A copy of pszText with new[]; null for a null text or when memory runs out.
char* DupText(const char* pszText);

// Copies at most nMaxBytes bytes of pszText into pszDest without cutting a
// multibyte character and terminates the copy; pszDest holds nMaxBytes + 1
// bytes. A null text gives the empty text. Returns the bytes copied.
size_t CopyTextCut(char* pszDest, const char* pszText, size_t nMaxBytes);

// The first cSep byte of pszText, stepping over multibyte characters whole;
// null when there is none.
const char* FindSeparator(const char* pszText, char cSep);

}  // namespace zfc
