// CTabEdit: the rich edit control of the popup editors (the text editor
// and the diary dialogs). Inside a dialog it behaves like a text box: Tab
// and Shift+Tab move through the dialog, Escape closes it, links open on a
// click, and pasting takes the clipboard's plain text with the caret right
// after it. With a field it reports every change to the field's form and
// pastes nothing while the field is read-only.
#pragma once

#include <richedit.h>

#include "afxctrl.h"

class EditField;

class CTabEdit : public CRichEditCtrl {
 public:
  ~CTabEdit() override;
  // RichEdit 2.0 with link detection when it is there, else the older
  // control (positions then count bytes). FALSE when no window was made.
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // The control after (or, `previous`, before) `control` in the dialog's
  // tab order.
  static HWND GetNextTabItem(HWND dialog, HWND control, BOOL previous);

  // A window (the dialog's OK button) enabled at the first change.
  void SetEnableWindow(HWND window) { m_enable = window; }
  void SetField(EditField* field) { m_pField = field; }
  EditField* GetField() const { return m_pField; }
  BOOL IsChanged() const { return m_changed; }
  BOOL IsPlainRichEdit() const { return m_plain; }
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  LRESULT OnGetDlgCode(WPARAM wp, LPARAM lp);
  LRESULT OnChar(WPARAM wp, LPARAM lp);
  LRESULT OnKeyDown(WPARAM wp, LPARAM lp);
  LRESULT OnRButtonDown(WPARAM wp, LPARAM lp);
  LRESULT OnPaste(WPARAM wp, LPARAM lp);
  void OnChange();
  void OnLink(NMHDR* hdr, LRESULT* result);
  BOOL CanPaste() const;

  HWND m_enable = nullptr;
  EditField* m_pField = nullptr;
  BOOL m_changed = FALSE;
  HCURSOR m_hand = nullptr;
  BOOL m_plain = FALSE;
  DECLARE_MESSAGE_MAP()
};
