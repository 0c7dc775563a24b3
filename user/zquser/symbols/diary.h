// CDiary: the window of a diary field, a resizable modeless dialog
// (template 104, menu 103) with the diary's stored history (read-only)
// above an editor pane for the new entry; either part can be hidden. OK
// hands the new entry to the field, Cancel drops it. The field makes it once
// and keeps it; the file path survives between openings.
#pragma once

#include "afxdlg.h"
#include "editorfiles.h"
#include "tabedit.h"

class EditField;

class CDiary : public CDialog, public PopupEditorFiles {
 public:
  enum : UINT {
    IDD = 104,
    kHistoryId = 1002,
    kEditorId = 1003,
    kHistoryLabelId = 1004,
    kEditorLabelId = 1005,
  };

  explicit CDiary(BOOL mostRecentFirst);
  ~CDiary() override;
  void SetOwner(EditField* field) { m_pField = field; }
  void SetMostRecentFirst(BOOL on) { m_mostRecentFirst = on; }
  BOOL IsMostRecentFirst() const { return m_mostRecentFirst; }
  // Creates both panes, lays them out and shows the window.
  BOOL CreateWindowFor(HWND parent);
  void ShowPanes(BOOL history, BOOL editor);
  void LimitText(int n) { m_editor.LimitText(n); }
  void SetEditorText(const char* text);
  void SetReadOnly(BOOL readOnly);
  void ClearEditor() { SetEditorText(""); }
  CString GetEditorText() const;
  BOOL IsModified();
  // Rebuilds the history text through the field, keeping the same
  // character at the top of the pane.
  void RefreshHistory();
  CTabEdit& GetHistoryPane() { return m_history; }
  CTabEdit& GetEditorPane() { return m_editor; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnSetFocus(HWND old) override;
  LRESULT OnSizing(WPARAM wp, LPARAM lp);
  void LayoutPanes(int w, int h);
  void Copy();
  void Close();

  EditField* m_pField = nullptr;
  CTabEdit m_history;
  CTabEdit m_editor;
  BOOL m_historyShown = TRUE;
  BOOL m_editorShown = TRUE;
  BOOL m_mostRecentFirst;
  BOOL m_readOnly = FALSE;
  BOOL m_shrinking = FALSE;
  BOOL m_measured = FALSE;
  int m_left = 0, m_labelTop = 0, m_paneTop = 0, m_gap = 0, m_bottom = 0, m_buttonWidth = 0, m_buttonHeight = 0;
  RECT m_lastRect{};
  DECLARE_MESSAGE_MAP()
};
