// The plain steps of the main window's Send commands: the file name a
// shortcut is proposed under, the extension a chosen name gets, the
// folder remembered, the task file written for an object list item, and
// the mail of that file through the mail library.
#pragma once

#include <windows.h>

#include "afxstr.h"

class CObjectListItem;

// The proposed name: the label ("%s"), the label, " #" and the request
// id ("%s #%s"), or the word for a search, a blank and the label
// ("%s %s"); made file-name safe.
CString ShortcutName(int nKind, const CObjectListItem& item, const char* pszEntryId, const char* pszSearchWord);
// The chosen path with ".ZQTask" appended when its file name has no
// extension.
CString WithTaskExtension(const CString& path, const char* pszExtension);
// The folder part of a path (up to its last "\"), empty without one.
CString FolderOf(const CString& path);
// Writes the item as a task file of the kind (the request id for a
// request, the query-by-example and search texts for a search); a file
// opened but not written is deleted. False when nothing usable was written.
bool WriteItemTaskFile(const char* pszPath, int nKind, const CObjectListItem& item, const char* pszEntryId,
                       const char* pszQbe, const char* pszSearch);
// Mails the file (subject the name, one attachment, no recipients) with
// the library's MAPISendMail, the user choosing the recipients in its
// dialog. The mail function's answer (0 when sent); -1 without the
// function.
ULONG MailTaskFile(HMODULE hMail, const char* pszPath, const char* pszName);
// A new folder of its own in the temporary folder, for one mail's
// attachment; empty when none could be made.
CString MakeMailFolder();
