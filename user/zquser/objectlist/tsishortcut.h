// A shortcut the user saves of an object list item: the Save As dialog
// proposes the folder last saved to ("ShortcutDir" of the user's "TSI"
// settings) or else the desktop, a chosen name without an extension gets
// ".ZQTask", and the folder is remembered once the task file is written.
// The object list's shortcut commands and the main window's Save Shortcut
// both save this way.
#pragma once

class CObjectListItem;
class CWnd;

// Runs the dialog titled pszTitle, proposing pszName, and writes the item
// as a task file of the send kind (WriteItemTaskFile). False when the user
// cancels or the file could not be written (nothing is left of it then,
// and the remembered folder stays as it was).
bool SaveTaskShortcut(CWnd* pParent, const char* pszName, const char* pszTitle, int nKind,
                      const CObjectListItem& item, const char* pszEntryId = "", const char* pszQbe = "",
                      const char* pszSearch = "");
