// The steps every shortcut a user saves takes: the item written as a task
// file (taskfile.h), the extension a chosen name gets and the folder that is
// remembered.
#pragma once

#include "afxstr.h"
#include "taskfile.h"

class CObjectListItem;

// Writes the item (name, kind as the type, server, label, join) as a task
// file of the send kind: 0 a form, 1 a request (pszEntryId), 2 a search
// (pszQbe, pszSearch). A file opened but not written whole is deleted.
// False when nothing usable was written.
bool WriteItemTaskFile(const char* pszPath, int nKind, const CObjectListItem& item, const char* pszEntryId,
                       const char* pszQbe, const char* pszSearch);
// The chosen path with pszExtension appended when its file name has no
// extension.
CString WithTaskExtension(const CString& path, const char* pszExtension);
// The folder part of a path (up to its last "\"), empty without one.
CString FolderOf(const CString& path);
