// ZQClipBoard: the Edit commands on a form view. Copy, Cut, Paste, Clear
// and Undo act on the field's live editor that has the focus inside the
// view (the system's text clipboard). Copy All puts every data field of
// the view that holds a value on the clipboard in the program's private
// format "ZQ32-Clipboard" (query pairs: character 1, then per field its id,
// "=", its text and character 1) and the same pairs as "id=text" lines of
// plain text for other programs; Paste All sets the view's fields of those
// ids from the private format, never in a display window.
#pragma once

#include <windows.h>

class CMDISchemaView;

class ZQClipBoard {
public:
  // The registered private format.
  static UINT GetFormat();

  static bool CanCopy(CMDISchemaView& view);
  static bool CanCut(CMDISchemaView& view);
  static bool CanPaste(CMDISchemaView& view);
  static bool CanClear(CMDISchemaView& view);
  static bool CanUndo(CMDISchemaView& view);
  static void Copy(CMDISchemaView& view);
  static void Cut(CMDISchemaView& view);
  static void Paste(CMDISchemaView& view);
  static void Clear(CMDISchemaView& view);
  static void Undo(CMDISchemaView& view);

  // A data field of the view holds a value.
  static bool CanCopyAll(CMDISchemaView& view);
  // The private format is on the clipboard and the view is no display
  // window.
  static bool CanPasteAll(CMDISchemaView& view);
  // False when the clipboard could not be written or read.
  static bool CopyAll(CMDISchemaView& view);
  static bool PasteAll(CMDISchemaView& view);
};
