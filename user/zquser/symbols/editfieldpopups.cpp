// The character field's popup editors: the text editor and the diary
// dialog it keeps for its life, and the date and time pickers its special
// button opens.
#include <string.h>

#include "datedlg.h"
#include "datetimedlg.h"
#include "diary.h"
#include "editfield.h"
#include "editor.h"
#include "symprefs.h"
#include "timedlg.h"

namespace {

// The caption of a popup editor: the form window's title, " -- " and the
// field's label.
CGNString PopupCaption(EditField* field) {
  CGNString title;
  if (HWND notify = field->GetNotifyWindow()) SendMessageA(notify, WM_FIELD_WINDOW_TITLE, 0, LPARAM(&title));
  title += " -- ";
  title += field->GetNameBuffer();
  return title;
}

void AddChangeEvents(CTabEdit& pane) { pane.SetEventMask(pane.GetEventMask() | ENM_CHANGE | ENM_SELCHANGE); }

}  // namespace

void EditField::DeletePopupEditors() {
  delete m_pTextEditor;
  m_pTextEditor = nullptr;
  delete m_pDiary;
  m_pDiary = nullptr;
  if (m_pTimePicker) m_pTimePicker->DestroyWindow();  // it frees itself as its window goes
  m_pTimePicker = nullptr;
}

void EditField::OpenTextEditor(HWND window) {
  if (!m_pTextEditor) m_pTextEditor = new CEditor;
  if (m_pTextEditor->m_hWnd) return;
  m_pTextEditor->SetOwner(this);
  if (!m_pTextEditor->CreateWindowFor(window)) return;
  m_pTextEditor->SetWindowText(PopupCaption(this));
  m_pTextEditor->LimitText(m_maxLength);
  m_pTextEditor->SetEditorText(m_value);
  m_pTextEditor->GetPane().SetFocus();
  m_pTextEditor->SetReadOnly(IsReadOnly());
  m_textEditorOpen = TRUE;
  AddChangeEvents(m_pTextEditor->GetPane());
}

void EditField::OpenDiaryDialog(HWND window) {
  int kind = GetWindowKind();
  int mode = kind == 0 || kind == 2 || kind == 9 || kind == 13 ? 0 : kind == 1 ? 1 : kind == 3 || kind == 4 ? 2 : 3;
  if (mode == 1 || mode == 2) RefreshDiaryHistory();
  BOOL mostRecentFirst = GetNumberPreference("Desktop", "DiaryOrder", 1) == 2;
  if (!m_pDiary) m_pDiary = new CDiary(mostRecentFirst);
  m_pDiary->SetMostRecentFirst(mostRecentFirst);
  if (m_pDiary->m_hWnd) return;
  m_pDiary->SetOwner(this);
  if (!m_pDiary->CreateWindowFor(window)) return;
  m_pDiary->SetWindowText(PopupCaption(this));
  BOOL history = mode == 1 || mode == 2, editor = mode == 0 || mode == 2;
  m_pDiary->ShowPanes(history, editor);
  if (editor) {
    m_pDiary->LimitText(m_maxLength);
    m_pDiary->SetEditorText(m_value);
    if (IsReadOnly()) m_pDiary->SetReadOnly(TRUE);
  }
  m_pDiary->SetFocus();
  m_diaryOpen = TRUE;
  AddChangeEvents(m_pDiary->GetEditorPane());
}

void EditField::OpenDateTimePicker(HWND window, BOOL dateOnly) {
  CDateTimeDlg dialog(this, CWnd::FromHandlePermanent(window), dateOnly);
  dialog.DoModal();
}

void EditField::OpenTimePicker(HWND window) {
  if (m_pTimePicker) return;
  m_pTimePicker = new TimeDlg(this, CWnd::FromHandlePermanent(window));
  if (!m_pTimePicker->Create(TimeDlg::IDD, nullptr)) {
    delete m_pTimePicker;
    m_pTimePicker = nullptr;
  }
}

void EditField::OpenDatePicker(HWND window) {
  CDateDlg dialog(this, CWnd::FromHandlePermanent(window));
  dialog.DoModal();
}

int EditField::GetPopupEditorText(CGNString& text) {
  text.Empty();
  if (m_pTextEditor && m_pTextEditor->m_hWnd)
    text = m_pTextEditor->GetEditorText();
  else if (m_pDiary && m_pDiary->m_hWnd)
    text = m_pDiary->GetEditorText();
  return int(text.GetLength());
}

BOOL EditField::IsPopupEditorModified() {
  if (m_pTextEditor) return m_pTextEditor->IsModified();
  if (m_pDiary) return m_pDiary->IsModified();
  return FALSE;
}
