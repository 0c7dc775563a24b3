// Stand-in for the common utility library's module version reader, which is
// not in the tree yet: the same version text, read with the Win32 version
// calls. To be replaced by COSBuildVersion::GetVersionString.
#pragma once

#include "afxwin.h"

// "Version <major>.<minor 2 digits>.<maintenance 2 digits> " (with " Patch
// nnn" or " Build nnn" before the final blank when the build number is
// above 0), or an empty text when the file has no version block.
CString FileVersionString(const char* path);
