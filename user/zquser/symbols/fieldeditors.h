// The live editor windows of the character fields: CRichEditEx (a
// RichEdit 2.0 control with plain-text pasting, clickable web links and a
// context menu of edit commands) and CEditEx (a plain edit control for
// password fields). Each lies over its field's value box while the field
// has the focus, copies every change of its text into the field and routes
// the keys that belong to the form (Tab, Enter, the scroll keys, the menu
// and expand shortcuts) to the field or its notify window.
#pragma once

#include <richedit.h>

#include "afxctrl.h"

class EditField;
class SymbolBase;

// Keys every field editor hands to the form. Tab: without Shift the form
// window is asked first (an answer of 0: it took the key); then the focus
// moves to the next symbol, or with Shift to the previous one.
void TabFromEditor(SymbolBase* field);
// Page Up, Page Down, End and Home are also posted to the form window;
// TRUE for those keys.
BOOL ForwardScrollKey(SymbolBase* field, UINT key, LPARAM lp);

// What both editors share: the field, the client rectangle, the pending
// press and the handling of the form's keys.
class FieldEditorState {
 public:
  void SetField(EditField* field) { m_pField = field; }
  EditField* GetField() const { return m_pField; }

 protected:
  // Text changed: notifies the form and copies the text into the field.
  void OnTextChanged(HWND self);
  // The window goes: its text goes into its field.
  void StoreText(HWND self);
  // A press whose release never came (a popup opened from the press).
  void ReleasePendingPress(HWND self);
  // After the control took a press: it is pending until its release; in
  // drop-down mode it selects the text and opens the menu.
  void AfterPress(HWND self, LPARAM lp);
  // Before the control takes the focus.
  void BeforeFocus(HWND self);
  // After the window went: a changed text shows in the field.
  void RepaintChangedField();
  // Tab and Enter of WM_CHAR; TRUE when the key was taken.
  BOOL OnFormChar(UINT ch, BOOL enterIsReturn);
  // A character typed into a text at the field's length would be dropped
  // without a word: the user hears a beep and the status bar says why.
  void SayWhenFull(CWnd& self, UINT ch);
  // Alt+Up, Alt+Down and Alt+M with a menu button; Shift+F5 and Enter.
  BOOL OnFormSysKey(HWND menuParent, UINT key);
  // The scroll bar of a field of several rows follows the text's height.
  void UpdateScrollBar(HWND self);
  // The value of menu command `id` replaces the selection (after a blank,
  // see EditField::InsertPickBlank); FALSE when the id has no value.
  BOOL PickMenuCommand(HWND self, UINT id, BOOL wholeTextForShort);

  EditField* m_pField = nullptr;
  RECT m_client{};
  BOOL m_changed = FALSE;
  BOOL m_pressPending = FALSE;
  POINT m_press{};
};

// The messages both editors handle alike: the client rectangle at
// creation, the text into the field as it changes and when the window
// goes, the press pending until its release, the scroll bar at the focus.
template <class Control>
class CFieldEditor : public Control, public FieldEditorState {
 protected:
  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnDestroy() override;
  void OnSetFocus(HWND old) override;
  LRESULT OnLButtonDown(WPARAM wp, LPARAM lp);
  LRESULT OnLButtonUp(WPARAM wp, LPARAM lp);
  void OnChange();
  DECLARE_MESSAGE_MAP()
};

class CRichEditEx : public CFieldEditor<CRichEditCtrl> {
 public:
  ~CRichEditEx() override;
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  BOOL IsVersion1() const { return m_version1; }
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  LRESULT OnRButtonDown(WPARAM wp, LPARAM lp);
  LRESULT OnKeyDown(WPARAM wp, LPARAM lp);
  LRESULT OnSysKeyDown(WPARAM wp, LPARAM lp);
  LRESULT OnChar(WPARAM wp, LPARAM lp);
  LRESULT OnPaste(WPARAM wp, LPARAM lp);
  LRESULT OnSetCursor(WPARAM wp, LPARAM lp);
  void OnLink(NMHDR* hdr, LRESULT* result);
  // The Edit menu centred on the point.
  static constexpr UINT kContextMenuFlags = TPM_CENTERALIGN | TPM_RIGHTBUTTON;
  void ShowContextMenu(POINT client);
  void OnShiftF7();

  HCURSOR m_hand = nullptr;
  BOOL m_version1 = FALSE;
  DECLARE_MESSAGE_MAP()
};

class CEditEx : public CFieldEditor<CEdit> {
 public:
  ~CEditEx() override;

 protected:
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  LRESULT OnKeyDown(WPARAM wp, LPARAM lp);
  LRESULT OnSysKeyDown(WPARAM wp, LPARAM lp);
  LRESULT OnChar(WPARAM wp, LPARAM lp);
  DECLARE_MESSAGE_MAP()
};
