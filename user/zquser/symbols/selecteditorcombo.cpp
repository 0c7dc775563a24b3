// SelectEditor's combo box and input: the one CComboBoxZrvcEx of the
// process, made over the box of the drop-down field that takes the focus
// or the click and destroyed when the field loses the focus; the keys that
// reach the form step the selection.
#include <algorithm>

#include "afxwnd.h"
#include "editfield.h"
#include "fieldeditors.h"
#include "selecteditor.h"
#include "symlist.h"

// --- CComboBoxZrvcEx ---

BEGIN_MESSAGE_MAP(CComboBoxZrvcEx, CComboBox)
  ON_WM_DESTROY()  // void ()
  ON_MESSAGE(WM_CHAR, &CComboBoxZrvcEx::OnChar)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_KEYDOWN, &CComboBoxZrvcEx::OnKeyDown)  // LRESULT (WPARAM, LPARAM)
  ON_CONTROL_REFLECT(CBN_SELCHANGE, &CComboBoxZrvcEx::OnSelChange)  // void ()
END_MESSAGE_MAP()

CComboBoxZrvcEx::~CComboBoxZrvcEx() = default;

void CComboBoxZrvcEx::OnSelChange() {
  if (m_pOwner) m_pOwner->OnComboSelChange(GetCurSel());
}

void CComboBoxZrvcEx::OnDestroy() {
  CComboBox::OnDestroy();
  if (m_pOwner) m_pOwner->SetMouseState(nullptr, 2);
}

LRESULT CComboBoxZrvcEx::OnChar(WPARAM wp, LPARAM lp) {
  if (wp != '\t' || !m_pOwner) return DefWindowProc(WM_CHAR, wp, lp);
  TabFromEditor(m_pOwner);
  return 0;
}

LRESULT CComboBoxZrvcEx::OnKeyDown(WPARAM wp, LPARAM lp) {
  int items = GetCount() - 1;  // the last entry is "(clear)"
  if ((wp == VK_UP || wp == VK_DOWN) && m_pOwner && items > 0 && GetCurSel() < 0) {
    SetCurSel(wp == VK_UP ? items - 1 : 0);
    OnSelChange();
    return 0;
  }
  return DefWindowProc(WM_KEYDOWN, wp, lp);
}

// --- The field's combo box ---

HWND SelectEditor::GetFocusWindow() {
  return HasFocus() && s_pActive == this && s_pCombo ? s_pCombo->m_hWnd : nullptr;
}

void SelectEditor::RepaintField(HWND window) {
  if (!window) return;
  RECT r = m_bounds;
  POINT scroll = m_pParent ? m_pParent->GetScrollPosition() : POINT{};
  OffsetRect(&r, -scroll.x, -scroll.y);
  ::InvalidateRect(window, &r, TRUE);
}

void SelectEditor::ShowSelectionInCombo() {
  if (s_pActive != this || !s_pCombo || !s_pCombo->m_hWnd) return;
  s_pCombo->SetCurSel(m_selected >= 0 ? m_selected : m_showsClear ? GetItemCount() : -1);
}

void SelectEditor::DestroyComboBox() {
  CComboBoxZrvcEx* combo = s_pCombo;
  s_pCombo = nullptr;
  s_pActive = nullptr;
  if (!combo) return;
  combo->SetOwner(nullptr);
  if (combo->m_hWnd) {
    combo->ResetContent();
    combo->DestroyWindow();
  }
  delete combo;
}

BOOL SelectEditor::CreateComboBox() {
  if (m_readOnly) {
    RepaintField(GetHostWindow());
    return FALSE;
  }
  RECT r = GetDataArea();
  r.bottom = r.top + m_listHeight + 2 * DataMetrics().tmHeight + 5 * GetSystemMetrics(SM_CYEDGE);
  POINT scroll = m_pParent ? m_pParent->GetScrollPosition() : POINT{};
  OffsetRect(&r, -scroll.x, -scroll.y);
  if (!s_pCombo) s_pCombo = new CComboBoxZrvcEx;
  if (s_pCombo->m_hWnd) {
    s_pCombo->SetOwner(nullptr);
    s_pCombo->ResetContent();
    s_pCombo->DestroyWindow();
  }
  s_pActive = nullptr;
  s_pCombo->SetOwner(this);
  if (!s_pCombo->CreateEx(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, r,
                          CWnd::FromHandlePermanent(GetHostWindow()), CComboBoxZrvcEx::kControlId))
    return FALSE;
  s_pCombo->SendMessage(WM_SETFONT, WPARAM(GetDataFont()), FALSE);
  for (const CGNString& item : m_items) s_pCombo->AddString(item);
  s_pCombo->AddString(s_clearText);
  s_pActive = this;
  return TRUE;
}

BOOL SelectEditor::SetFocus(HWND window) {
  SymbolBase::SetFocus(window);
  if (s_pActive != this && !CreateComboBox()) return TRUE;
  ShowSelectionInCombo();
  ::SetFocus(s_pCombo->m_hWnd);
  return TRUE;
}

void SelectEditor::KillFocus(HWND window) {
  SymbolBase::KillFocus(window);
  if (s_pActive == this) {
    DestroyComboBox();
    RepaintField(window);
  } else if (m_readOnly) {
    RepaintField(window);
  }
}

void SelectEditor::SetReadOnly(BOOL readOnly) {
  SymbolBase::SetReadOnly(readOnly);
  if (readOnly && HasFocus() && s_pActive == this) DestroyComboBox();
}

void SelectEditor::OnComboSelChange(int index) {
  m_selected = index >= 0 && index < GetItemCount() ? index : -1;
  if (m_selected < 0) ShowSelectionInCombo();
  if (HWND notify = GetNotifyWindow()) PostMessageA(notify, WM_FIELD_SELECTION_CHANGED, 0, LPARAM(this));
  m_opening = FALSE;
}

BOOL SelectEditor::OnLButtonDown(HWND window, UINT, int, int) {
  if (!IsActive()) return FALSE;
  if (m_readOnly) {
    MessageBeep(MB_ICONEXCLAMATION);
    return TRUE;
  }
  if (!CanActivate(window) || !Activate(window, FALSE)) return FALSE;
  if (!CreateComboBox()) return TRUE;
  m_opening = TRUE;
  if (m_selected >= 0) s_pCombo->SetCurSel(m_selected);
  ::SetFocus(s_pCombo->m_hWnd);
  s_pCombo->SendMessage(CB_SHOWDROPDOWN, TRUE);
  return TRUE;
}

void SelectEditor::OnKeyDown(HWND window, UINT key, UINT, UINT down) {
  if (!down || (key != VK_UP && key != VK_DOWN) || m_readOnly) return;
  int count = GetItemCount();
  int next = m_selected;
  if (key == VK_UP) {
    if (m_selected == 0 || count == 0) return;
    // With nothing selected, Up starts at the first item.
    next = m_selected < 0 ? 0 : m_selected - 1;
  } else {
    next = m_selected + 1 < count ? m_selected + 1 : -1;
  }
  SetSelection(next);
  if (HWND notify = GetNotifyWindow()) PostMessageA(notify, WM_FIELD_SELECTION_CHANGED, 0, LPARAM(this));
  RepaintField(window);
}
