// The window layout: the main frame's place and the open form, customize
// view and customize defaults windows, saved in section "WIN-POSITION" of
// the user's preferences when the program closes (or before a new login)
// and reopened in their places and stacking order at the next start or
// login. The layout of older versions ("WIN-POSTIONS", "Open Query
// Windows", "Open Submit Windows") is converted once.
//
// A null file always means the user's ini file of the default session.
#pragma once

#include "afxstr.h"

class CFrameInfo;
class CWnd;

// Reads through the preference set (empty default) with the application's
// profile pointed at the file meanwhile; from the profile without a set.
void ReadLayoutValue(const char* pszSection, const char* pszKey, CString& out, const char* pszFile);
// The last user's home folder (the default home without one) and "\ZQ.INI".
void GetLastUserIniPath(CString& out);

// Whether the layout is saved when the main window closes: "Desktop"
// "SaveWindowsOnExit" of the default session's workspace is "1".
bool IsSaveWindowsOnExit();

// The main window's place at start-up or after a login: maximized when
// "Desktop" "Maximize_ZQ" is "1", else in its saved rectangle. The show
// command the main window gets, -1 when none.
void RestoreMainFrameLayout(int* pShowCommand, const char* pszFile);
// The bars as "Desktop" wants them, then the saved windows, the topmost
// opened last.
void RestoreWindowLayout(const char* pszFile);
// The main frame and every saved kind of MDI child from the top of the
// stacking order.
void SaveWindowLayout(const char* pszFile);
void SaveMainFrameLayout(const char* pszFile);
// Minimized, maximized, or placed (only when the main frame's entry was
// found) and restored; the show command goes to pShowCommand when given.
void ApplyFrameShowState(CWnd* pWnd, const CFrameInfo& info, int* pShowCommand);
// The record of the window being opened by the restore; null otherwise.
CFrameInfo* GetRestoringFrameInfo();
// The window count last read or written.
int GetSavedWindowCount();
int ReadWindowCount(const char* pszFile);
void WriteWindowCount(int nCount, const char* pszFile);
// Converts the old layout, once per file (it clears the old main-frame key).
void MigrateOldWindowLayout(const char* pszFile);
