// Utilities of the client programs: URL encoding and opening, forcing a
// window to the front, directory checks, creation and copies, number
// parsing, menu merging, and a nestable window-update lock.
#pragma once

#include <windows.h>

#include "afxmenu.h"
#include "afxstr.h"
#include "afxwnd.h"
#include "zwutlapi.h"

// Percent-encodes (or, without `encode`, replaces by "x") every byte but
// letters, digits and "/"; 1 when anything changed.
ZWUTL_API int ZEncodeURL(CString* text, int encode);
// Opens the URL in the browser; the shell's or the started program's result.
ZWUTL_API HINSTANCE ZGotoURL(CString& url, int showCommand);
ZWUTL_API BOOL ZSetForegroundWindow(HWND window);

// TRUE when every directory of the list (cut at `separator`) exists; else
// firstInvalid receives the first missing one.
ZWUTL_API BOOL ZValidatePaths(CString list, CString& firstInvalid, char separator);
// TRUE when the directory exists, or the user agreed and it was created.
ZWUTL_API BOOL ZValidatePathWithCreate(CString path, CWnd* parent);
// TRUE when the path names an existing directory.
ZWUTL_API BOOL ZIsValidDirectory(CString path);
// TRUE unless opening the path for writing is denied.
ZWUTL_API BOOL ZIsAccessDirectory(CString path);
// The path with each existing component in the letter case stored on disk.
ZWUTL_API CString ZGetDiskCaseOfDirectory(CString path);
// Creates every missing level of the path; TRUE when it exists at the end.
ZWUTL_API BOOL ZCreateDirectory(CString path, LPSECURITY_ATTRIBUTES security);
// Copies the files (and with `recursive` the folders) of source into
// destination, never overwriting; TRUE when everything was copied.
ZWUTL_API BOOL ZCopyDirectory(CString destination, CString source, int recursive);
// Decimal, or hexadecimal after "0x".
ZWUTL_API int ZHexToInt(CString text);
// Inserts the items of source into destination, before its "Window" (or
// "?" or "Help") item when it has one; FALSE on the first failure.
ZWUTL_API BOOL ZMergeMenu(CMenu* destination, const CMenu* source, bool topLevel);

// Locks window updating for the first guarded window until the last guard
// of the process ends. For the user-interface thread.
class ZWUTL_API ZLockWindowUpdate {
 public:
  explicit ZLockWindowUpdate(CWnd* window);
  ~ZLockWindowUpdate();
  ZLockWindowUpdate(const ZLockWindowUpdate&) = delete;
  ZLockWindowUpdate& operator=(const ZLockWindowUpdate&) = delete;
  static BOOL IsLocked();

  static HWND m_hWndLock;
  static int m_nCount;

 private:
  HWND m_hWnd;
};
