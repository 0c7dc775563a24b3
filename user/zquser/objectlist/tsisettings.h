// The object list's settings and text files: values of the user's ini file
// through the application's preference set, the recent-list limit and the
// lines of the per-user files.
#pragma once

#include <vector>

#include <windows.h>

#include "afxstr.h"

// Section "TSI" unless another is given.
CString TSIReadSetting(const char* key, const char* defaultValue, const char* section = nullptr);
void TSIWriteSetting(const char* key, const char* value, const char* section = nullptr);
// "SchemasToRemember" of "Desktop" (default 5), at most 9.
int RecentLimit();
// The lines of a text file without their line ends, creating the file
// empty when it is missing; false when it can be neither read nor made.
bool ReadTextLines(const CString& path, std::vector<CString>& lines);
// A text of the string table.
CString ObjListText(UINT id);
