// The object list's per-user files: names built from the safe user name
// in the home folder, the alias file of form titles, the desktop folder.
// The favorites file and the "Recent" section are the sheet's (tsidlg.h).
#pragma once

#include "afxstr.h"
#include "objlistitem.h"

// Home folder, "\" when missing, safe user name, "_", suffix and the
// extension (".dat" when none is given).
void BuildUserFilePath(CString& path, const char* suffix, const char* extension = nullptr);
// Each of \ / : * ? " < > | . becomes its stand-in ("-" for ":" and "*",
// else a blank); blanks at both ends are removed.
void MakeFileNameSafe(CString& text);
// False, with an empty path, when the shell cannot give it.
bool GetDesktopFolder(CString& path);

// Records the titles of an opened form under "name;server". Empty titles
// stand for the name; with both empty the form's line is removed (nothing
// is recorded when the label is the name too). True when the file changed
// or should have.
bool UpdateObjectAlias(const CObjectListItem& item, const char* newTitle, const char* searchTitle);
// Gives the forms of the array their recorded titles: label, first search
// string and description.
void ApplyObjectAliases(CObjectListItem* items, int count);

// Splits a line at ";" (every field, empty ones included).
std::vector<CString> SplitFields(const CString& line);
