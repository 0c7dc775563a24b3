// CEditor: the popup text editor of a character field, a resizable
// modeless dialog (template 102, menu 102) with one editor pane. The field
// makes it once and keeps it; each opening creates the window anew, and OK
// hands the pane's text to the field while Cancel, Escape and the close box
// drop it. The file path survives from one opening to the next.
#pragma once

#include "afxdlg.h"
#include "editorfiles.h"
#include "tabedit.h"

class EditField;

class CEditor : public CDialog, public PopupEditorFiles {
 public:
  enum : UINT { IDD = 102, kPaneId = 1000 };

  CEditor();
  ~CEditor() override;
  void SetOwner(EditField* field) { m_pField = field; }
  // Creates, lays out and shows the window; FALSE when it cannot be made.
  BOOL CreateWindowFor(HWND parent);
  void SetEditorText(const char* text);
  CString GetEditorText() const;
  void ClearEditor() { SetEditorText(""); }
  BOOL IsModified();
  void SetReadOnly(BOOL readOnly);
  void LimitText(int n) { m_pane.LimitText(n); }
  CTabEdit& GetPane() { return m_pane; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnSetFocus(HWND old) override;
  LRESULT OnSizing(WPARAM wp, LPARAM lp);
  LRESULT OnInitMenuPopup(WPARAM wp, LPARAM lp);
  void Close();

  EditField* m_pField = nullptr;
  CTabEdit m_pane;
  BOOL m_modified = FALSE;
  BOOL m_readOnly = FALSE;
  BOOL m_shrinking = FALSE;
  BOOL m_measured = FALSE;
  int m_left = 0, m_top = 0, m_bottom = 0, m_buttonWidth = 0, m_buttonHeight = 0;
  RECT m_lastRect{};
  DECLARE_MESSAGE_MAP()
};
