// The mouse of the host window in the symbol lists: run mode presses the
// field under the button or reports a label click, help mode reports the
// symbol under the pointer. Design mode keeps the pressed child here and
// hands selection, rubber band, moves and resizes to the editing steps
// (symlistselect.cpp, symlistdrag.cpp, symlistresize.cpp).
#include "symlist.h"
#include "symmain.h"

namespace {

HCURSOR ContextHelpCursor(SymbolSession* session) {
  if (!session->m_contextHelpCursor)
    session->m_contextHelpCursor = LoadCursorA(session->GetInstanceHandle(), "ContextHelp");
  return session->m_contextHelpCursor ? session->m_contextHelpCursor : LoadCursor(nullptr, IDC_ARROW);
}

}  // namespace

void SymbolList::OnLButtonDownReflect(HWND host, UINT flags, int x, int y) {
  SymbolMainList* root = m_pMainList;
  if (!root) return;
  int mode = root->GetDesignMode();
  SymbolBase* marked = nullptr;
  SymbolBase* hit = FindSymbolAt(x, y, &marked, mode == 0);
  if (mode == 2 && IsWindow(host)) {
    PostMessageA(host, WM_SYMBOL_HELP_DOWN, root->GetHoverState() == 1, LPARAM(hit));
    return;
  }
  if (hit && !marked && IsCoveredChild(hit)) hit = nullptr;
  root->SetResizeHandles(0);
  root->SetPressedSymbol(hit);
  if (mode == 1) {
    m_pPressedChild = hit;
    DesignButtonDown(host, flags, x, y, hit);
    return;
  }
  if (mode != 0 || !hit) return;
  if (hit->HitTestData(x, y) && hit->GetAccessMode() != 0) {
    hit->SetLayoutSize(x, y);
    hit->OnLButtonDown(host, flags, x, y);
  } else if (hit->HitTestLabel(x, y)) {
    HWND form = GetFormWindow();
    if (IsWindow(form)) SendMessageA(form, WM_SYMBOL_LABEL_CLICK, 0, LPARAM(hit));
  }
}

void SymbolList::OnLButtonUpReflect(HWND host, UINT flags, int x, int y) {
  SymbolBase* pressedChild = m_pPressedChild;
  m_pPressedChild = nullptr;
  SymbolMainList* root = m_pMainList;
  if (!root) return;
  int mode = root->GetDesignMode();
  if (mode == 0) {
    SymbolBase* pressed = root->GetPressedSymbol();
    if (!pressed || pressed->GetAccessMode() == 0) return;
    pressed->OnLButtonUp(host, flags, x, y);
  } else if (mode == 1) {
    ReleaseCapture();
    FinishRubberBand(host);
    SymbolNodeList* selection = root->GetSelection();
    if (!selection->m_count) return;
    // A click without drag on one of several marked symbols keeps only it.
    BOOL plain = !(flags & (MK_SHIFT | MK_CONTROL)) && !m_pSession->m_bDragging;
    if (pressedChild && pressedChild->IsMarked() && plain && selection->m_count > 1) {
      for (SymbolNode* n = selection->GetHeadNode(); n; n = n->next)
        n->symbol->Select(n->symbol->GetParent() ? n->symbol->GetParent()->GetHostWindow() : nullptr, 0, 2, 0);
      selection->RemoveAll(FALSE);
      pressedChild->SetSoleSelection(TRUE);
      pressedChild->Select(pressedChild->GetParent()->GetHostWindow(), 1, 3, 0);
      selection->AddTail(pressedChild);
    }
    if (m_pSession->m_bDragging) EndDrag(host, x, y);
    GdiFlush();
  } else if (mode == 2) {
    ReleaseCapture();
    SymbolBase* under = nullptr;
    for (SymbolNode* n = m_children.GetHeadNode(); n; n = n->next)
      if (n->symbol->PtInSymbol(x, y)) under = n->symbol;
    SendMessageA(host, WM_SYMBOL_HELP_UP, root->GetHoverState() == 1, LPARAM(under));
  } else {
    return;
  }
  root->SetPressedSymbol(nullptr);
  root->SetHoverState(0);
}

void SymbolList::OnLButtonDblClkReflect(HWND host, UINT, int x, int y) {
  SymbolMainList* root = m_pMainList;
  if (!root) return;
  int mode = root->GetDesignMode();
  if (mode == 0) {
    if (SymbolBase* active = root->GetActiveSymbol()) {
      root->SetPressedSymbol(active);
      active->OnLButtonDblClk(host, x, y);
    }
  } else if (mode == 1) {
    SymbolNodeList* selection = root->GetSelection();
    if (selection->m_count) {
      selection->GetHeadSymbol()->NotifyActivated();
    } else if (m_children.m_count) {
      if (SymbolBase* hit = FindSymbolAt(x, y, nullptr, TRUE)) {
        selection->AddTail(hit);
        hit->Select(host, 1, 3, 0);
        hit->NotifyActivated();
      } else if (HWND form = GetFormWindow(); IsWindow(form)) {
        SendMessageA(form, WM_SYMBOL_OPEN_FORM, 0, 0);
      }
    }
  }
}

void SymbolList::OnMouseMoveReflect(HWND host, UINT flags, int x, int y) {
  if (flags & MK_SHIFT) return;
  SymbolMainList* root = m_pMainList;
  if (!root) return;
  int mode = root->GetDesignMode();
  SymbolBase* hit = mode == 1 && m_pPressedChild ? m_pPressedChild : FindSymbolAt(x, y, nullptr, mode == 0);
  if (hit && !hit->FilterMouseMove(flags, x, y)) return;
  if (mode == 2) {
    RECT client;
    GetClientRect(host, &client);
    POINT scroll = GetScrollPosition();
    POINT p{x - scroll.x, y - scroll.y};
    BOOL inside = PtInRect(&client, p);
    root->SetHoverState(inside ? 1 : 2);
    SetCursor(inside ? ContextHelpCursor(m_pSession) : LoadCursor(nullptr, IDC_ARROW));
  } else if (mode == 0) {
    SetCursor(LoadCursor(nullptr, hit && hit->HitTestValue(x, y) ? IDC_IBEAM : IDC_ARROW));
    if (hit && hit->HitTestEditText(x, y)) {
      hit->OnMouseMove(host, flags, x, y);
      return;
    }
    SymbolBase* pressed = root->GetPressedSymbol();
    if (!pressed) return;
    int hover = root->GetHoverState();
    if (pressed->PtInSymbol(x, y)) {
      if (hover == 0 || (hover & 2)) root->SetHoverState(1), pressed->SetMouseState(host, 1);
    } else if (hover & 1) {
      root->SetHoverState(2), pressed->SetMouseState(host, 2);
    }
    pressed->OnMouseMove(host, flags, x, y);
  } else if (mode != 1 || !DesignMouseMove(host, flags, x, y, hit)) {
    return;
  }
  if (hit) hit->AfterMouseMove(flags, x, y);
}
