// What the popup text editor and the diary dialog share: their File menu
// (reading a file into the pane, including one at the selection, saving the
// pane's text), the placement of OK and Cancel, the smallest size they take
// and the size they leave with their field.
#pragma once

#include <windows.h>

#include "afxstr.h"

class CTabEdit;
class EditField;

// Commands of the editors' menus.
enum : UINT {
  kCmdReadFile = 40001,
  kCmdIncludeFile = 40003,
  kCmdSaveFile = 57603,
  kCmdSaveFileAs = 40005,
  kCmdEditUndo = 57643,
  kCmdEditCut = 57635,
  kCmdEditCopy = 57634,
  kCmdEditPaste = 57637,
  kCmdEditClear = 57632,
  kCmdDiaryCut = 40007,
  kCmdDiaryCopy = 40008,
  kCmdDiaryClear = 40006,
  kCmdEditSelectAll = 40010,
  kCmdMostRecentFirst = 40020,
};

class PopupEditorFiles {
 public:
  virtual ~PopupEditorFiles() = default;
  const CString& GetFilePath() const { return m_path; }

  // Asks for a file name: an open dialog (`open`) or a save dialog with the
  // default extension "txt", proposing `path`. TRUE with `path` set when
  // the user chose one.
  virtual BOOL PromptFileName(HWND owner, BOOL open, const CString& title, CString& path);

 protected:
  // Read File (`include` FALSE) replaces the pane's text with at most
  // `limit` bytes of a file; Include File puts at most the room the limit
  // leaves in place of the selection, undoably. A file that cannot be
  // opened is reported and the dialog asks again.
  void ReadFile(HWND owner, CTabEdit& pane, int limit, BOOL include);
  // Save writes the pane's text to the path (Save As without one, or when
  // the file cannot be written).
  void Save(HWND owner, CTabEdit& pane);
  void SaveAs(HWND owner, CTabEdit& pane);

  CString m_path;

 private:
  BOOL WriteTo(const char* path, CTabEdit& pane);
};

// OK and Cancel at the bottom right of a client area W × H: left margin L,
// bottom margin B, button size BW × BH. The one moving away from the other
// goes first, so they never overlap on the way.
void PlaceEditorButtons(HWND dialog, int w, int h, int left, int bottom, int bw, int bh, BOOL shrinking);
// The field keeps the outer size of a client area W × H (kind 0 the text
// editor, 1 the diary).
void SaveEditorOuterSize(EditField* field, int kind, int w, int h);
// Applies the size the field kept, when it kept one.
void LoadEditorOuterSize(HWND dialog, EditField* field, int kind);
// One of the editors' messages (a string of the program) in a plain box.
void ShowEditorMessage(HWND owner, UINT id);
// The pane's text length in characters (a line break counts once).
long PaneTextLength(HWND pane);
