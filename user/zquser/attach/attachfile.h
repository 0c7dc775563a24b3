// The file side of the attachment lists: what adding a file reads from it,
// the size texts, universal paths, the shell icons of a row, the name of a
// local copy, and the open and save file dialogs. No window state here.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "genstr.h"

// What an add takes from a file, read before any slot changes.
struct AttachFileInfo {
  bool isFolder = false;
  unsigned long bytes = 0;
  unsigned long kiloBytes = 0;  // bytes rounded down to whole kilobytes, in bytes: the limit tests use it
  CGNString sizeText;           // FormatSizeInKB
  CGNString name;               // without folders
  CGNString universalPath;
};

// False when the path cannot be read; a folder reads with isFolder set.
bool ReadAttachFile(const CGNString& path, AttachFileInfo& info);

// n followed by " KB": n is bytes / 1024 + 1, or 0 for an empty file.
CGNString FormatKBText(unsigned long bytes);
// FormatKBText of the file's size; a single space when it cannot be read.
CGNString FormatSizeInKB(const CGNString& path);
// A path on a drive mapped to a network share as the share's name and the
// rest of the path; any other path as it is.
CGNString GetUniversalPath(const CGNString& path);
// The largest size a refused file was measured against, for message 40072:
// "%ld bytes" up to 1024, else "%.1fK bytes".
CGNString FormatSlotLimit(unsigned long maxSize);

// A file name that came from a server, fit to name a local file: folders,
// drive colons and control characters go; a device name (CON, NUL, COM1...)
// as the name's first part gets a leading "_".
CGNString SafeAttachFileName(const char* name);
// Creates, exclusively, the local copy of an attachment named fileName in
// the temporary folder: the name itself, else base + n + "." + extension
// for n = 1 to 99. The copy joins the application's temporary files. False
// (with the system error set) when every name is taken or the folder
// refuses the file.
bool ReserveTempCopy(const CGNString& fileName, CGNString& path);

// Appends the shell's icon of a path (flags SHGFI_SMALLICON or 0; with
// byExtension only the name's extension counts, nothing is read from the
// disk), or the application icon; answers the image's index.
int AddShellIcon(const char* path, HIMAGELIST list, UINT flags, bool byExtension);

// The open-file dialog of the Add command; an empty text when cancelled.
CGNString ChooseAttachmentFile(HWND owner);
// The save-file dialog proposing name; false when cancelled.
bool ChooseAttachmentSaveFile(HWND owner, const CGNString& name, CGNString& path);
