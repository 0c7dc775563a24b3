// CBrowseDialog: the shell's folder chooser with a caption, a text above
// the tree, a status line showing the selected folder's path shortened to
// fit, a start folder selected at once, and a tree size in rows. One
// folder dialog at a time: the shell's callback reaches the most recently
// constructed one.
#pragma once

#include <windows.h>
#include <shlobj.h>

#include "afxcomdlg.h"

class CBrowseDialog : public CCommonDialog {
 public:
  CBrowseDialog(CWnd* parent, const char* startFolder, const char* text, const char* caption, UINT flags);
  ~CBrowseDialog() override;

  // -1 keeps the present value; applied at once while the dialog shows.
  void SetTreeSize(int rows, int width);
  // IDOK when a folder with a path was chosen (then in m_strSelectedPath),
  // IDCANCEL otherwise.
  INT_PTR DoModal() override;

  void EnableOK(BOOL on) { SendMessage(BFFM_ENABLEOK, 0, on); }
  void SetSelection(const char* path) { SendMessage(BFFM_SETSELECTIONA, TRUE, LPARAM(path)); }
  void SetSelection(LPCITEMIDLIST item) { SendMessage(BFFM_SETSELECTIONA, FALSE, LPARAM(item)); }
  void SetStatusText(const char* text) { SendMessage(BFFM_SETSTATUSTEXTA, 0, LPARAM(text)); }

  virtual int OnInitialized(LPARAM data);
  virtual int OnSelChanged(LPCITEMIDLIST item);
  void OnTimer(UINT_PTR id) override;

  BROWSEINFOA m_bi{};
  CString m_strSelectedPath;

  // The shell dialog's controls.
  enum { kTree = 14145, kText = 14146, kStatus = 14147 };

 private:
  friend int CALLBACK BrowseCallbackProc(HWND, UINT, LPARAM, LPARAM);
  void ApplyTreeSize();
  // Each static keeps its left edge and ends as far from the client's
  // right edge as it starts from its left one.
  void WidenStatics();

  CString m_strStartFolder;
  CString m_strText;
  CString m_strCaption;
  char m_szDisplayName[MAX_PATH] = "";
  LPITEMIDLIST m_pRoot = nullptr;
  int m_nRows = -1, m_nWidth = -1;
  int m_nVisibleRows = 0, m_nTreeWidth = 0, m_nItemHeight = 0;
  BOOL m_bStartSelected = FALSE;
  int m_nSelectTries = 0;
  enum { kSelectTimer = 1, kSelectTries = 20, kSelectDelay = 50 };
  DECLARE_MESSAGE_MAP()
};
