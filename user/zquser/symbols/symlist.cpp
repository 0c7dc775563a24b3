// The list operations the symbol base calls: each goes on up to the root,
// which answers for the form window.
#include "symlist.h"

POINT SymbolList::GetScrollPosition() { return m_pParent ? m_pParent->GetScrollPosition() : POINT{0, 0}; }

void SymbolList::Paint(HWND window, const RECT& area) {
  if (!window) return;
  POINT scroll = GetScrollPosition();
  RECT r = area;
  OffsetRect(&r, -scroll.x, -scroll.y);
  ::InvalidateRect(window, &r, TRUE);
  ::UpdateWindow(window);
}

BOOL SymbolList::OnChildHidden(SymbolBase* child, BOOL hidden) {
  return m_pParent ? m_pParent->OnChildHidden(child, hidden) : FALSE;
}

BOOL SymbolList::OnChildShown(SymbolBase* child, BOOL shown) {
  return m_pParent ? m_pParent->OnChildShown(child, shown) : FALSE;
}

void SymbolList::FocusNextSymbol(SymbolBase* from, HWND window, BOOL backward) {
  if (m_pParent) m_pParent->FocusNextSymbol(from, window, backward);
}

BOOL SymbolList::OnSymbolFocused(SymbolBase* symbol) {
  return m_pParent ? m_pParent->OnSymbolFocused(symbol) : TRUE;
}

BOOL SymbolList::CanFocusLeave(SymbolBase* from, SymbolBase* to) {
  return m_pParent ? m_pParent->CanFocusLeave(from, to) : TRUE;
}

void SymbolList::SetActiveSymbol(SymbolBase* symbol) {
  if (m_pParent) m_pParent->SetActiveSymbol(symbol);
}
