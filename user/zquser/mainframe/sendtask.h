// The plain steps of the main window's Send commands: the file name a
// shortcut is proposed under and the mail of its task file through the
// mail library (the task file itself is the shell's, taskfilewriter.h).
#pragma once

#include <windows.h>

#include "afxstr.h"

class CObjectListItem;

// The proposed name: the label ("%s"), the label, " #" and the request
// id ("%s #%s"), or the word for a search, a blank and the label
// ("%s %s"); made file-name safe.
CString ShortcutName(int nKind, const CObjectListItem& item, const char* pszEntryId, const char* pszSearchWord);
// Mails the file (subject the name, one attachment, no recipients) with
// the library's MAPISendMail, the user choosing the recipients in its
// dialog. The mail function's answer (0 when sent); -1 without the
// function.
ULONG MailTaskFile(HMODULE hMail, const char* pszPath, const char* pszName);
// A new folder of its own in the temporary folder, for one mail's
// attachment; empty when none could be made.
CString MakeMailFolder();
