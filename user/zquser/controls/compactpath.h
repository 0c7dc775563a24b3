// CompactPath: a path shortened with "..." to fit a window's client
// width, keeping its first two components and its last one.
#pragma once

#include <windows.h>

#include <string>

#include "afxstr.h"

// The path unchanged for a null window or an empty path; otherwise
// shortened until it fits or cannot be shortened further.
CString CompactPath(HWND wnd, const char* path);

// The two steps of one shortening pass. The first puts "..." after the
// second component (C:\a\b\c\d.txt becomes C:\a\...\b\c\d.txt); the second
// drops the component after "...\" (C:\a\...\b\c\d.txt becomes
// C:\a\...\c\d.txt). Each answers false and leaves the path alone when
// it cannot.
bool InsertPathEllipsis(std::string& path);
bool DropComponentAfterEllipsis(std::string& path);
