// SymbolList: a symbol that holds other symbols. This is the part of the
// list the symbol base relies on: its session, its scroll position and
// redrawing switch, and the notifications a child sends up (repaint, shown
// or hidden, focus moves). Children, painting and input routing of the list
// are built over it; until then a root of this type answers the window-wide
// questions itself.
#pragma once

#include "symbase.h"

class SymbolList : public SymbolBase {
 public:
  SymbolList(SymbolList* parent, SymbolSession* session) : SymbolBase(parent), m_pSession(session) {}

  SymbolList* AsSymbolList() override { return this; }
  SymbolSession* GetListSession() const { return m_pSession; }
  virtual SymbolList* AsPageHolder() { return nullptr; }
  // A page holder shows one of its pages.
  virtual BOOL HasCurrentPage() { return TRUE; }

  // The scroll origin of the list's window (the root's for windowless lists).
  virtual POINT GetScrollPosition();
  virtual BOOL IsRedrawOn() { return m_redraw; }
  void SetRedraw(BOOL on) { m_redraw = on; }
  // Paints `area` (parent coordinates of the child) of the host window now.
  virtual void Paint(HWND window, const RECT& area);
  virtual void MoveChildToEnd(SymbolBase*) {}
  virtual BOOL OnChildHidden(SymbolBase* child, BOOL hidden);
  virtual BOOL OnChildShown(SymbolBase* child, BOOL shown);
  virtual void FocusNextSymbol(SymbolBase* from, HWND window, BOOL backward);
  virtual BOOL OnSymbolFocused(SymbolBase* symbol);
  virtual BOOL CanFocusLeave(SymbolBase* from, SymbolBase* to);
  virtual void SetActiveSymbol(SymbolBase* symbol);

 protected:
  SymbolSession* m_pSession;
  BOOL m_redraw = TRUE;
};
