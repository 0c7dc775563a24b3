// The live editors of the character fields: what both share (text copied
// into the field, the form's keys, menu commands) and the two controls'
// message handling.
#include "fieldeditors.h"

#include <cstdio>
#include <string>

#include "afxframe.h"
#include "afxmenu.h"
#include "editfield.h"
#include "fieldlink.h"
#include "symfonts.h"
#include "symlist.h"

namespace {

// "The field holds at most %d characters: ..."
constexpr UINT kStrTextFull = 40089;

BOOL ShiftDown() { return GetKeyState(VK_SHIFT) < 0; }

BOOL IsScrollKey(UINT key) { return key == VK_PRIOR || key == VK_NEXT || key == VK_END || key == VK_HOME; }

std::string WindowText(HWND w) {
  int n = GetWindowTextLengthA(w);
  std::string text(size_t(n) + 1, '\0');
  GetWindowTextA(w, text.data(), n + 1);
  text.resize(strlen(text.c_str()));
  return text;
}

void Notify(EditField* field, UINT message) {
  if (HWND notify = field->GetNotifyWindow()) SendMessageA(notify, message, 0, LPARAM(field));
}

}  // namespace

// --- Shared ---

void TabFromEditor(SymbolBase* field) {
  BOOL back = ShiftDown();
  HWND notify = field->GetFormWindow();
  if (!back && notify && SendMessageA(notify, WM_FIELD_TAB, 0, LPARAM(field)) == 0) return;
  field->TabToNext(back);
}

BOOL ForwardScrollKey(SymbolBase* field, UINT key, LPARAM lp) {
  if (!field || !IsScrollKey(key)) return FALSE;
  if (HWND notify = field->GetFormWindow()) PostMessageA(notify, WM_KEYDOWN, key, lp);
  return TRUE;
}

void FieldEditorState::OnTextChanged(HWND self) {
  if (!m_pField) return;
  m_changed = TRUE;
  UpdateScrollBar(self);
  Notify(m_pField, WM_FIELD_TEXT_CHANGED);
  m_pField->SetTextAndNotify(WindowText(self).c_str(), FALSE);
}

void FieldEditorState::StoreText(HWND self) {
  // A field that shows no text keeps its value: its editor stayed empty.
  if (!m_pField || m_pField->GetVisibleChars() <= 0) return;
  m_pField->SetTextAndNotify(WindowText(self).c_str(), FALSE);
}

void FieldEditorState::ReleasePendingPress(HWND self) {
  if (!m_pressPending) return;
  m_pressPending = FALSE;
  SendMessageA(self, WM_LBUTTONUP, 0, MAKELPARAM(m_press.x, m_press.y));
}

void FieldEditorState::AfterPress(HWND self, LPARAM lp) {
  POINT p{short(LOWORD(lp)), short(HIWORD(lp))};
  m_pressPending = TRUE;
  m_press = p;
  if (!m_pField || !m_pField->IsDropDown()) return;
  // The point in the form's coordinates, for the menu placed there.
  HWND form = ::GetParent(self);
  MapWindowPoints(self, form, &p, 1);
  POINT scroll = m_pField->GetParent() ? m_pField->GetParent()->GetScrollPosition() : POINT{};
  SendMessageA(self, EM_SETSEL, 0, -1);
  m_pField->OnMenuButton(form, p.x + scroll.x, p.y + scroll.y);
}

void FieldEditorState::BeforeFocus(HWND self) {
  ReleasePendingPress(self);
  UpdateScrollBar(self);
}

void FieldEditorState::RepaintChangedField() {
  if (m_changed && m_pField) m_pField->Invalidate();
}

BOOL FieldEditorState::OnFormChar(UINT ch, BOOL enterIsReturn) {
  if (!m_pField) return FALSE;
  if (ch == '\t') {
    TabFromEditor(m_pField);
    return TRUE;
  }
  if (ch == '\r' && enterIsReturn) {
    Notify(m_pField, WM_FIELD_RETURN);
    return TRUE;
  }
  return FALSE;
}

void FieldEditorState::SayWhenFull(CWnd& self, UINT ch) {
  if (!m_pField || ch < ' ' || m_pField->IsReadOnly()) return;
  const int limit = int(self.SendMessage(EM_GETLIMITTEXT));
  DWORD start = 0, end = 0;
  self.SendMessage(EM_GETSEL, WPARAM(&start), LPARAM(&end));
  if (limit <= 0 || GetWindowTextLengthA(self.m_hWnd) - int(end - start) < limit) return;
  MessageBeep(MB_ICONEXCLAMATION);
  CString format;
  format.LoadString(kStrTextFull);
  char text[256];
  snprintf(text, sizeof text, format, limit);
  if (CFrameWnd* frame = self.GetTopLevelFrame()) frame->SetMessageText(text);
}

BOOL FieldEditorState::OnFormSysKey(HWND menuParent, UINT key) {
  if (!m_pField) return FALSE;
  if ((key == VK_UP || key == VK_DOWN || key == 'M') && m_pField->HasMenuButton()) {
    m_pField->OpenMenuFromKeyboard(menuParent);
    return TRUE;
  }
  if ((key == VK_F5 && ShiftDown()) || key == VK_RETURN) {
    Notify(m_pField, WM_FIELD_RETURN);
    return TRUE;
  }
  return FALSE;
}

void FieldEditorState::UpdateScrollBar(HWND self) {
  if (!m_pField || m_pField->GetRows() <= 1) return;
  std::string text = WindowText(self);
  HDC dc = GetDC(self);
  HGDIOBJ old = SelectObject(dc, m_pField->GetFontTable()->GetFont(1));
  RECT r{0, 0, m_client.right - m_client.left, 0};
  DrawTextA(dc, text.c_str(), int(text.size()), &r, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(self, dc);
  ShowScrollBar(self, SB_VERT, r.bottom > m_client.bottom - m_client.top);
}

BOOL FieldEditorState::PickMenuCommand(HWND self, UINT id, BOOL wholeTextForShort) {
  MenuCommandMap* map = m_pField ? m_pField->GetMenuCommandMap() : nullptr;
  if (!map) return TRUE;
  m_pField->InsertPickBlank(self);
  CGNString value;
  void* item = map->FindItem(int(id), nullptr);
  if (!item || !m_pField->GetMenuItemValue(item, value)) return FALSE;
  if (wholeTextForShort && m_pField->GetReplaceMode() && value.GetLength() < 2) {
    SetWindowTextA(self, value);
    int end = GetWindowTextLengthA(self);
    SendMessageA(self, EM_SETSEL, WPARAM(end), LPARAM(end));
  } else {
    SendMessageA(self, EM_REPLACESEL, FALSE, LPARAM(static_cast<const char*>(value)));
  }
  Notify(m_pField, WM_FIELD_TEXT_CHANGED);
  Notify(m_pField, WM_FIELD_MENU_VALUE);
  return TRUE;
}

// --- CFieldEditor ---

template <class Control>
BEGIN_MESSAGE_MAP(CFieldEditor<Control>, Control)
  ON_WM_CREATE()  // int (LPCREATESTRUCTA)
  ON_WM_DESTROY()  // void ()
  ON_WM_SETFOCUS()  // void (HWND)
  ON_MESSAGE(WM_LBUTTONDOWN, &ThisClass::OnLButtonDown)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_LBUTTONUP, &ThisClass::OnLButtonUp)  // LRESULT (WPARAM, LPARAM)
  ON_CONTROL_REFLECT(EN_CHANGE, &ThisClass::OnChange)  // void ()
END_MESSAGE_MAP()

template <class Control>
int CFieldEditor<Control>::OnCreate(LPCREATESTRUCTA cs) {
  int result = int(this->DefWindowProc(WM_CREATE, 0, LPARAM(cs)));
  this->GetClientRect(&m_client);
  return result;
}

template <class Control>
void CFieldEditor<Control>::OnDestroy() {
  StoreText(this->m_hWnd);
  this->DefWindowProc(WM_DESTROY, 0, 0);
  RepaintChangedField();
}

template <class Control>
void CFieldEditor<Control>::OnChange() {
  OnTextChanged(this->m_hWnd);
}

template <class Control>
void CFieldEditor<Control>::OnSetFocus(HWND old) {
  BeforeFocus(this->m_hWnd);
  this->DefWindowProc(WM_SETFOCUS, WPARAM(old), 0);
}

template <class Control>
LRESULT CFieldEditor<Control>::OnLButtonDown(WPARAM wp, LPARAM lp) {
  LRESULT result = this->DefWindowProc(WM_LBUTTONDOWN, wp, lp);
  AfterPress(this->m_hWnd, lp);
  return result;
}

template <class Control>
LRESULT CFieldEditor<Control>::OnLButtonUp(WPARAM wp, LPARAM lp) {
  LRESULT result = this->DefWindowProc(WM_LBUTTONUP, wp, lp);
  m_pressPending = FALSE;
  return result;
}

template class CFieldEditor<CRichEditCtrl>;
template class CFieldEditor<CEdit>;

// --- CRichEditEx ---

BEGIN_MESSAGE_MAP(CRichEditEx, CFieldEditor<CRichEditCtrl>)
  ON_MESSAGE(WM_RBUTTONDOWN, &CRichEditEx::OnRButtonDown)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_KEYDOWN, &CRichEditEx::OnKeyDown)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_SYSKEYDOWN, &CRichEditEx::OnSysKeyDown)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_CHAR, &CRichEditEx::OnChar)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_PASTE, &CRichEditEx::OnPaste)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_SETCURSOR, &CRichEditEx::OnSetCursor)  // LRESULT (WPARAM, LPARAM)
  ON_NOTIFY_REFLECT(EN_LINK, &CRichEditEx::OnLink)  // void (NMHDR*, LRESULT*)
END_MESSAGE_MAP()

CRichEditEx::~CRichEditEx() = default;

BOOL CRichEditEx::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (CRichEditCtrl::InitLibrary()) {
    if (!CreateEx(0, "RichEdit20A", "", style, rect, parent, id)) return FALSE;
    SetEventMask(GetEventMask() | ENM_CHANGE | ENM_SELCHANGE | ENM_LINK);
    if (m_pField) m_hand = LoadCursorA(m_pField->GetResourceInstance(), "HandCursor");
    SetAutoURLDetect(TRUE);
    m_version1 = FALSE;
    return TRUE;
  }
  static HMODULE version1 = LoadLibraryA("riched32.dll");
  if (!version1 || !CreateEx(0, "RICHEDIT", "", style, rect, parent, id)) return FALSE;
  SetEventMask(GetEventMask() | ENM_CHANGE | ENM_SELCHANGE);
  m_version1 = TRUE;
  return TRUE;
}

LRESULT CRichEditEx::OnRButtonDown(WPARAM, LPARAM lp) {
  return ShowEditContextMenuAtPress(m_hWnd, lp, kContextMenuFlags);
}

LRESULT CRichEditEx::OnKeyDown(WPARAM wp, LPARAM lp) {
  ReleasePendingPress(m_hWnd);
  UINT key = UINT(wp);
  if (m_pField && m_pField->IsDropDown()) {
    if (key == VK_APPS) ShowContextMenu(POINT{0, 0});
    return 0;
  }
  // Enter of one row, or with Shift, is the form's: its WM_CHAR reports it.
  if (key == VK_RETURN && m_pField && (m_pField->GetRows() <= 1 || ShiftDown())) return 0;
  ForwardScrollKey(m_pField, key, lp);
  if (key == VK_APPS) ShowContextMenu(POINT{0, 0});
  return DefWindowProc(WM_KEYDOWN, wp, lp);
}

LRESULT CRichEditEx::OnSysKeyDown(WPARAM wp, LPARAM lp) {
  UINT key = UINT(wp);
  if (m_pField && m_pField->IsDropDown()) {
    if (key == VK_UP || key == VK_DOWN || key == 'M') m_pField->OpenMenuFromKeyboard(::GetParent(m_hWnd));
    return 0;
  }
  if (OnFormSysKey(::GetParent(m_hWnd), key)) return 0;
  if (key != VK_F7 || !ShiftDown()) return DefWindowProc(WM_SYSKEYDOWN, wp, lp);
  OnShiftF7();
  return 0;
}

void CRichEditEx::OnShiftF7() {
  EditField* f = m_pField;
  if (!f) return;
  HWND notify = f->GetNotifyWindow();
  BOOL editable = !f->IsReadOnly() && f->HasEditorButton();
  if (f->HasDiaryButton())
    f->OpenDiaryDialog(notify);
  else if (f->IsPickerKind(1) && f->HasEditorButton())
    f->OpenDateTimePicker(notify, FALSE);
  else if (f->IsPickerKind(0) && editable)
    f->OpenDateTimePicker(notify, TRUE);
  else if (f->IsPickerKind(2) && editable)
    f->OpenTimePicker(notify);
  else if (f->IsPickerKind(3) && editable)
    f->OpenDatePicker(notify);
  else if (f->HasEditorButton())
    f->OpenTextEditor(notify);
}

LRESULT CRichEditEx::OnChar(WPARAM wp, LPARAM lp) {
  if (OnFormChar(UINT(wp), m_pField && (m_pField->GetRows() <= 1 || ShiftDown()))) return 0;
  if (m_pField && m_pField->IsDropDown()) return 0;
  SayWhenFull(*this, UINT(wp));
  return DefWindowProc(WM_CHAR, wp, lp);
}

LRESULT CRichEditEx::OnPaste(WPARAM wp, LPARAM lp) {
  if (m_pField && (m_pField->IsReadOnly() || m_pField->IsDropDown())) return 0;
  if (PastePlainText(m_hWnd, m_version1)) return 0;
  return DefWindowProc(WM_PASTE, wp, lp);
}

LRESULT CRichEditEx::OnSetCursor(WPARAM wp, LPARAM lp) {
  if (m_pField && m_pField->IsDropDown()) {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
  }
  return DefWindowProc(WM_SETCURSOR, wp, lp);
}

void CRichEditEx::OnLink(NMHDR* hdr, LRESULT* result) {
  *result = 0;
  if (!m_pField || m_pField->GetAccessMode() == 0) return;
  *result = AnswerLinkNotify(m_hWnd, *reinterpret_cast<ENLINK*>(hdr), m_hand);
}

void CRichEditEx::ShowContextMenu(POINT client) { ShowEditContextMenu(m_hWnd, client, kContextMenuFlags); }

BOOL CRichEditEx::OnCommand(WPARAM wp, LPARAM lp) {
  if (CRichEditCtrl::OnCommand(wp, lp)) return TRUE;
  UINT id = LOWORD(wp);
  if (RunEditMenuCommand(m_hWnd, id)) return TRUE;
  if (id == kFieldEditorId) return FALSE;
  return PickMenuCommand(m_hWnd, id, TRUE);
}

BOOL CRichEditEx::PreTranslateMessage(MSG* msg) {
  if (m_pField && m_pField->IsDropDown() &&
      (msg->message == WM_IME_STARTCOMPOSITION || msg->message == WM_IME_ENDCOMPOSITION ||
       msg->message == WM_IME_COMPOSITION))
    return TRUE;
  return CRichEditCtrl::PreTranslateMessage(msg);
}

// --- CEditEx ---

BEGIN_MESSAGE_MAP(CEditEx, CFieldEditor<CEdit>)
  ON_MESSAGE(WM_KEYDOWN, &CEditEx::OnKeyDown)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_SYSKEYDOWN, &CEditEx::OnSysKeyDown)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_CHAR, &CEditEx::OnChar)  // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

CEditEx::~CEditEx() = default;

LRESULT CEditEx::OnKeyDown(WPARAM wp, LPARAM lp) {
  ReleasePendingPress(m_hWnd);
  if (m_pField && m_pField->IsDropDown()) return 0;
  ForwardScrollKey(m_pField, UINT(wp), lp);
  return DefWindowProc(WM_KEYDOWN, wp, lp);
}

LRESULT CEditEx::OnSysKeyDown(WPARAM wp, LPARAM lp) {
  if (m_pField && m_pField->IsDropDown()) return 0;
  UINT key = UINT(wp);
  if (OnFormSysKey(m_pField ? m_pField->GetNotifyWindow() : nullptr, key)) return 0;
  if (key != VK_F7 || !ShiftDown()) return DefWindowProc(WM_SYSKEYDOWN, wp, lp);
  if (m_pField && m_pField->HasEditorButton())
    m_pField->OpenTextEditor(m_pField->GetNotifyWindow());
  else if (m_pField && m_pField->HasDiaryButton())
    m_pField->OpenDiaryDialog(m_pField->GetNotifyWindow());
  return 0;
}

LRESULT CEditEx::OnChar(WPARAM wp, LPARAM lp) {
  BOOL single = m_pField && (m_pField->GetRows() <= 1 || (!m_pField->HasEditorButton() && !m_pField->HasDiaryButton()));
  if (OnFormChar(UINT(wp), single)) return 0;
  SayWhenFull(*this, UINT(wp));
  return DefWindowProc(WM_CHAR, wp, lp);
}

BOOL CEditEx::OnCommand(WPARAM wp, LPARAM) {
  UINT id = LOWORD(wp);
  if (id == kFieldEditorId) return FALSE;
  return PickMenuCommand(m_hWnd, id, FALSE);
}
