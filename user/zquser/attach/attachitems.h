// AttachItems: one attachment slot of a pool or of the shared attachment
// list (one attachment field of the form), and the messages both lists send
// the form window about their slots. Slots live only in memory.
#pragma once

#include <windows.h>

#include "genstr.h"

struct AttachItems {
  CGNString fileName;     // the file's name without folders; empty while the slot is free
  int compressedSize = 0;
  int originalSize = 0;
  unsigned int maxSize = 0;  // bytes; 0: no limit
  int attachType = 0;        // 1: the content travels with the request
  int locationType = 0;      // 1: a file path
  CGNString sourcePath;      // the added file (universal name) or the shown value's path
  int fieldId = 0;
  int row = 0;
  CGNString tempCopyPath;    // the local copy the attachment opens through
  CGNString saveTargetPath;  // where a save request asks the form window to write
  int addedLocally = 0;      // 1: the content is still only on the local disk
  CGNString label;

  bool IsFree() const { return fileName.IsEmpty(); }
};

// Messages to the form window. The lists address them to the form view's
// window; a slot copy in lParam (2044, 2045) belongs to the receiver, who
// deletes it.
enum : UINT {
  WM_ATTACH_CONTEXT_MENU = WM_USER + 1018,  // posted: the list's window, screen point
  WM_ATTACH_OPEN = WM_USER + 1020,          // posted: 0, new AttachItems* with tempCopyPath
  WM_ATTACH_SAVE = WM_USER + 1021,          // 0, new AttachItems* with saveTargetPath
  WM_ATTACH_CHANGED = WM_USER + 1022,       // the pool's window (0 from the shared list), field id
};

// The first control id of the attachment lists.
inline constexpr UINT kAttachListFirstId = 31052;
