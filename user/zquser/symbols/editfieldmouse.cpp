// EditField mouse: a click into the box gives the field the focus with the
// caret at the click, the expand button is pressed and released like a
// push button, and the menu button (or any point of a drop-down field)
// opens the character menu. Points are in the parent list's coordinates.
#include "afxwnd.h"
#include "editfield.h"
#include "symlist.h"

BOOL EditField::OnLButtonDown(HWND window, UINT, int x, int y) {
  if (m_accessMode == 0 || !IsVisible(FALSE)) return FALSE;
  if (m_hidden) return TRUE;
  if ((m_textEditorOpen || m_diaryOpen) && !m_dropDown) {
    if (!CanActivate(window)) return FALSE;
    Activate(window, FALSE);
    return TRUE;
  }
  if (!m_dropDown && InArea(GetDataArea(), x, y)) {
    if (!CanActivate(window)) return FALSE;
    // A refused entry (the form's "On Gain Focus" links) has put the focus
    // elsewhere already.
    if (!Activate(window, FALSE)) return TRUE;
    m_focusByClick = TRUE;
    SetFocus(window);
    m_focusByClick = FALSE;
    if (HWND editor = GetEditorHandle()) {
      POINT scroll = m_pParent ? m_pParent->GetScrollPosition() : POINT{};
      POINT p{x - scroll.x, y - scroll.y};
      MapWindowPoints(window, editor, &p, 1);
      SendMessageA(editor, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    }
    return TRUE;
  }
  if (!m_dropDown && InArea(GetFourthArea(), x, y)) {
    if (!CanActivate(window)) return FALSE;
    CreateFieldEditor();
    Activate(window, FALSE);
    m_expandCaptured = TRUE;
    m_expandUp = FALSE;
    SetCaptureSymbol(this);
    RepaintField(window);
    return TRUE;
  }
  if (m_dropDown || InArea(GetThirdArea(), x, y)) {
    if (s_pOwner != this) {
      if (!CanActivate(window)) return FALSE;
      CreateFieldEditor();
      Activate(window, FALSE);
    }
    if ((m_replaceMode || m_dropDown) && GetEditorHandle()) SendMessageA(GetEditorHandle(), EM_SETSEL, 0, -1);
    OnMenuButton(window, x, y);
    return TRUE;
  }
  return FALSE;
}

void EditField::OnMouseMove(HWND window, UINT, int x, int y) {
  if (!m_expandCaptured) return;
  BOOL on = InArea(GetFourthArea(), x, y);
  if (on != m_expandUp) return;
  m_expandUp = !on;
  RepaintField(window);
}

BOOL EditField::OnLButtonUp(HWND window, UINT, int x, int y) {
  m_expandUp = TRUE;
  if (InArea(GetFourthArea(), x, y) && m_expandCaptured) {
    if (!m_readOnly && s_pOwner == this) m_mouseState = 0;
    m_expandCaptured = FALSE;
    if (!m_picker) {
      if (m_expandKind == kExpandText)
        OpenTextEditor(window);
      else
        OpenDiaryDialog(window);
    } else if (IsActive()) {
      switch (m_pickerKind) {
        case 0:
          OpenDateTimePicker(window, TRUE);
          break;
        case 1:
          OpenDateTimePicker(window, FALSE);
          break;
        case 2:
          OpenTimePicker(window);
          break;
        case 3:
          OpenDatePicker(window);
          break;
        default:
          break;
      }
    }
  } else if (m_expandCaptured) {
    m_expandCaptured = FALSE;
  } else {
    s_menuPushed = FALSE;
  }
  RepaintField(window);
  m_expandCaptured = FALSE;
  SetCaptureSymbol(nullptr);
  return TRUE;
}

const char* EditField::GetTextAt(int x, int y) {
  m_tipText = "";
  if (GetDesignMode() == 1 || !HitTestValue(x, y) || m_password) return m_tipText;
  GetText(nullptr, 0);
  m_tipText = m_value;
  int kind = GetWindowKind();
  if (m_tipText.IsEmpty() && HasDiaryButton() && (kind == 1 || kind == 3)) FormatValueText(m_tipText, -1, 0);
  return m_tipText;
}
