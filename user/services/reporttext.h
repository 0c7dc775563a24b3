// Helpers the text formats of the report engine share: byte counts that
// never split a double-byte character, and the blanks of margins and
// padding.
#pragma once

#include <stddef.h>

#include <string>

// The most bytes of the first len bytes of p, at most n, that end on a
// character boundary; at least the first character (of any width) when
// len is not 0, so that a caller cutting lines always advances.
size_t ReportCharFit(const char* p, size_t len, size_t n);
// s padded with blanks to width bytes (nothing is cut).
void PadReportText(std::string& s, size_t width);
// Tabs as eight blanks each.
std::string ExpandReportTabs(const char* pszText);
