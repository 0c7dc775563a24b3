// Writing a report style file: the style's text, each line feed written
// as CR LF, goes to a temporary file beside the style file and replaces it
// only once complete, so a failed write leaves the old file whole. Style
// names become file names, so a name that would name a file elsewhere (or
// none) is refused before anything is written.
#pragma once

#include "genstr.h"

class CReportDefinition;

// False for an empty name and for one holding \ / : * ? " < > |.
bool IsValidStyleName(const char* pszName);
// False, the old file untouched, when the file is read-only or any step
// of the write fails.
bool WriteReportStyleFile(const CGNString& path, const CReportDefinition& definition);
