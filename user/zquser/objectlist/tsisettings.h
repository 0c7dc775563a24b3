// The object list's settings and text files: values of the user's ini file
// through the application's preference set, the recent-list limit and the
// lines of the per-user files.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "afxstr.h"

// Section "TSI" unless another is given.
CString TSIReadSetting(const char* key, const char* defaultValue, const char* section = nullptr);
void TSIWriteSetting(const char* key, const char* value, const char* section = nullptr);
// "SchemasToRemember" of "Desktop" (default 5), at most 9.
int RecentLimit();
// A line of a user file as read: its text and its own line end (empty on
// a last line without one), so that a rewrite gives back every byte it
// does not change, lines the program does not understand included.
struct CUserFileLine {
  CString text;
  std::string end;
};
// The lines of a text file, creating the file empty when it is missing;
// false when it can be neither read nor made.
bool ReadUserFileLines(const CString& path, std::vector<CUserFileLine>& lines);
// The same without their line ends.
bool ReadTextLines(const CString& path, std::vector<CString>& lines);
// Adds a line with the line end of the file's last line ("\n" for an
// empty file), ending that last line first when it had none.
void AppendUserFileLine(std::vector<CUserFileLine>& lines, const CString& text);
// Writes the lines through a temporary file renamed over the old one;
// false, the old file whole, when any step fails.
bool WriteUserFileLines(const CString& path, const std::vector<CUserFileLine>& lines);
// A text of the string table.
CString ObjListText(UINT id);
