// RadioButton input: a press on an item and its release on the same item
// select it (or clear the selection when it was selected); Space and Enter
// toggle the cursor item, Left and Right move the cursor round the items
// and select. In check-box mode only the one check box can be reached.
#include "afxwnd.h"
#include "radiobutton.h"
#include "symlist.h"

BOOL RadioButton::HitTestLabel(int x, int y) {
  RECT r = m_labelRect;
  OffsetRect(&r, m_bounds.left, m_bounds.top);
  return IsActive() && !IsRectEmpty(&r) && PtInRect(&r, POINT{x, y});
}

int RadioButton::ItemAt(int x, int y) {
  for (int k = 0; k < ReachableItems(); ++k) {
    RECT r = GetItemRect(k);
    if (PtInRect(&r, POINT{x, y})) return k;
  }
  return -1;
}

BOOL RadioButton::HitTestData(int x, int y) {
  if (!IsActive()) return FALSE;
  if (m_pressed >= 0) {
    RECT r = GetItemRect(m_pressed);
    return PtInRect(&r, POINT{x, y});
  }
  return ItemAt(x, y) >= 0;
}

void RadioButton::RepaintBounds(HWND window) {
  if (!window) return;
  RECT r = m_bounds;
  InflateRect(&r, 0, 1);
  POINT scroll = m_pParent ? m_pParent->GetScrollPosition() : POINT{};
  OffsetRect(&r, -scroll.x, -scroll.y);
  ::InvalidateRect(window, &r, TRUE);
}

void RadioButton::RepaintItem(HWND window, int k) {
  if (!window || k < 0 || k >= GetItemCount()) return;
  RECT r = GetItemRect(k);
  InflateRect(&r, 1, 1);
  POINT scroll = m_pParent ? m_pParent->GetScrollPosition() : POINT{};
  OffsetRect(&r, -scroll.x, -scroll.y);
  ::InvalidateRect(window, &r, TRUE);
}

void RadioButton::SetMouseState(HWND window, int state) {
  m_mouseState = state;
  if (window && !m_suppressMouseRepaint && m_pressed >= 0) RepaintItem(window, m_pressed);
}

BOOL RadioButton::OnLButtonDown(HWND window, UINT, int x, int y) {
  if (!IsActive()) return FALSE;
  if (m_readOnly) MessageBeep(MB_ICONEXCLAMATION);
  if (PtInRect(&m_bounds, POINT{x, y}) && (!CanActivate(window) || !Activate(window, FALSE))) return FALSE;
  m_mouseState = 0;
  if (m_readOnly) {
    RepaintItem(window, m_cursor);
    ::SetFocus(GetHostWindow());
    return TRUE;
  }
  int k = ItemAt(x, y);
  if (k < 0) return TRUE;
  int old = m_cursor;
  m_pressed = m_cursor = k;
  RepaintItem(window, old);
  RepaintItem(window, k);
  m_suppressMouseRepaint = FALSE;
  m_mouseState = 1;
  ::SetFocus(window);
  return TRUE;
}

BOOL RadioButton::OnLButtonUp(HWND window, UINT, int x, int y) {
  if (m_mouseState == 1 && m_pressed >= 0) {
    RECT r = GetItemRect(m_pressed);
    if (PtInRect(&r, POINT{x, y})) {
      if (m_selected >= 0 && m_selected != m_pressed) RepaintItem(window, m_selected);
      m_selected = m_selected == m_pressed ? -1 : m_pressed;
      if (HWND notify = GetNotifyWindow()) PostMessageA(notify, WM_FIELD_RADIO_CHANGED, WPARAM(m_selected), LPARAM(this));
    }
  }
  if (m_pressed >= 0) {
    int pressed = m_pressed;
    m_pressed = -1;
    RepaintItem(window, pressed);
  }
  RepaintBounds(window);
  return TRUE;
}

void RadioButton::OnKeyDown(HWND window, UINT key, UINT, UINT down) {
  int count = ReachableItems();
  if (!down || m_readOnly || count == 0) return;
  if (key == VK_RETURN || key == VK_SPACE) {
    m_selected = m_selected == m_cursor ? -1 : m_cursor;
  } else if (key == VK_LEFT || key == VK_RIGHT) {
    m_cursor = (m_cursor + (key == VK_LEFT ? count - 1 : 1)) % count;
    m_selected = m_cursor;
  } else {
    return;
  }
  if (HWND notify = GetNotifyWindow()) PostMessageA(notify, WM_FIELD_RADIO_CHANGED, WPARAM(-1), LPARAM(this));
  RepaintBounds(window);
}

BOOL RadioButton::SetFocus(HWND window) {
  SymbolBase::SetFocus(window);
  m_cursor = m_selected >= 0 && m_selected < ReachableItems() ? m_selected : 0;
  ::SetFocus(GetHostWindow());
  RepaintBounds(window);
  return TRUE;
}

void RadioButton::KillFocus(HWND window) {
  SymbolBase::KillFocus(window);
  m_cursor = m_selected >= 0 && m_selected < ReachableItems() ? m_selected : 0;
  RepaintBounds(window);
}
