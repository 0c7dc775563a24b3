// Design-mode selection of a symbol list: what a left button press does to
// the root's selection (replace, add with Shift, remove with Shift, make a
// member primary), the rubber band opened on empty space and the selection
// it leaves behind. The first member of the selection is the primary one;
// a member's sole-selection flag is set exactly while it is the only one.
// Moves and resizes that follow a press are in symlistdrag.cpp and
// symlistresize.cpp.
#include <algorithm>
#include <vector>

#include "symlist.h"
#include "symmain.h"

namespace {

// The form window hears of a click before it changes the selection and
// may refuse it (non-zero).
BOOL FormRefusesSelection(SymbolBase* list, SymbolBase* first) {
  HWND form = list->GetFormWindow();
  return IsWindow(form) && SendMessageA(form, WM_SYMBOL_MAY_SELECT, WPARAM(first->GetKind()), LPARAM(first)) != 0;
}

HWND HostOfParent(SymbolBase* symbol) { return symbol->GetParent() ? symbol->GetParent()->GetHostWindow() : nullptr; }

// The band is drawn with XOR: drawing it twice leaves the window as it was.
void DrawBand(const SymbolSession* session) {
  Rectangle(session->m_bandDC, session->m_bandAnchor.x, session->m_bandAnchor.y, session->m_bandMoving.x,
            session->m_bandMoving.y);
}

}  // namespace

void SymbolList::ClearSelectionNow() {
  SymbolNodeList* selection = m_pMainList->GetSelection();
  for (SymbolNode* n = selection->GetHeadNode(); n; n = n->next) n->symbol->Select(HostOfParent(n->symbol), 0, 2, 0);
  selection->RemoveAll(FALSE);
}

void SymbolList::TellSelectionCleared() {
  if (!m_children.m_count) return;
  if (HWND form = GetFormWindow(); IsWindow(form)) SendMessageA(form, WM_SYMBOL_SELECTED, 0, 0);
  m_pSession->OnSelectionCleared();
}

void SymbolList::DesignButtonDown(HWND host, UINT flags, int x, int y, SymbolBase* hit) {
  SymbolMainList* root = m_pMainList;
  SymbolNodeList* selection = root->GetSelection();
  m_pSession->m_bDragging = FALSE;
  if (selection->m_count && m_children.m_count && FormRefusesSelection(this, selection->GetHeadSymbol())) return;
  BOOL shift = (flags & MK_SHIFT) != 0;
  if (hit && hit->IsMarked() && root->IsSingleSelection()) {
    POINT p = PointInParentOf(hit, x, y);
    int edges = 0;
    if (hit->HitTestHandles(p.x, p.y, edges)) {
      root->SetResizeHandles(edges);
      m_pSession->m_pressPoint = POINT{x, y};
      return;
    }
  }
  if (!shift) {
    if (!hit || !hit->IsMarked()) ClearSelectionNow();
  } else if (!hit) {
    return;
  }
  if ((flags & MK_CONTROL) && hit && hit->AsSymbolList() && hit->AsSymbolList()->AsPage()) hit = nullptr;
  if (!hit) {
    StartRubberBand(host, x, y);
    return;
  }
  if (shift) {
    for (SymbolNode* n = selection->GetHeadNode(); n; n = n->next) {
      if (n->symbol != hit) {
        n->symbol->SetSoleSelection(FALSE);
        continue;
      }
      if (!hit->IsMarked()) break;
      hit->Select(host, 0, 2, 0);
      selection->Remove(hit);
      if (SymbolBase* first = selection->GetHeadSymbol()) {
        BOOL only = selection->m_count == 1;
        first->SetSoleSelection(only);
        first->Select(host, 1, only ? 3 : 1, 0);
      } else {
        TellSelectionCleared();
      }
      return;
    }
  }
  if (!shift && hit->IsMarked()) {
    if (selection->GetHeadSymbol() != hit) {
      selection->GetHeadSymbol()->Select(host, 1, 0, 0);
      selection->Remove(hit);
      selection->AddHead(hit);
      hit->SetSoleSelection(FALSE);
      hit->Select(host, 1, 1, 0);
    } else if (hit->GetKind() == 7 || hit->GetKind() == 3) {
      hit->Select(host, 1, 3, 0);
    }
  } else if (!AddToSelection(host, hit)) {
    return;
  }
  m_pSession->m_pressPoint = POINT{x, y};
  SetCapture(host);
}

BOOL SymbolList::AddToSelection(HWND host, SymbolBase* hit) {
  SymbolMainList* root = m_pMainList;
  SymbolNodeList* selection = root->GetSelection();
  // A page joins only a selection of its siblings, and nothing joins a
  // selection that holds a page of another parent.
  BOOL page = hit->AsSymbolList() && hit->AsSymbolList()->AsPage();
  BOOL mixed = page && selection->m_count && selection->GetHeadSymbol()->GetParent() != hit->GetParent();
  for (SymbolNode* n = selection->GetHeadNode(); n && !mixed; n = n->next) {
    SymbolList* list = n->symbol->AsSymbolList();
    mixed = list && list->AsPage() && n->symbol->GetParent() != hit->GetParent();
  }
  if (mixed) {
    root->SetPressedSymbol(nullptr);
    return FALSE;
  }
  if (SymbolBase* first = selection->GetHeadSymbol()) first->Select(host, 1, 0, 0);
  selection->AddHead(hit);
  if (selection->m_count == 1) {
    hit->SetSoleSelection(TRUE);
    hit->Select(host, 1, 3, 0);
    return TRUE;
  }
  for (SymbolNode* n = selection->GetHeadNode(); n; n = n->next) {
    n->symbol->SetSoleSelection(FALSE);
    n->symbol->InvalidateRect(host, nullptr);
  }
  hit->Select(host, 1, 1, 0);
  return TRUE;
}

POINT SymbolList::PointInParentOf(SymbolBase* symbol, int x, int y) {
  // Windowless lists between this one and the symbol shift the point by
  // their top-left corners; a list with a window has its own coordinates.
  POINT p{x, y};
  std::vector<SymbolList*> path;
  for (SymbolList* up = symbol->GetParent(); up && up != this; up = up->GetParent()) path.push_back(up);
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    p.x -= (*it)->GetBoundsRect().left;
    p.y -= (*it)->GetBoundsRect().top;
  }
  return p;
}

// Rubber band

void SymbolList::StartRubberBand(HWND host, int x, int y) {
  SymbolSession* s = m_pSession;
  s->m_bRubberBand = TRUE;
  m_scrollOrigin = GetScrollPosition();
  s->m_bandAnchor = s->m_bandMoving = POINT{x - m_scrollOrigin.x, y - m_scrollOrigin.y};
  s->m_bandDC = ::GetDC(host);
  SetROP2(s->m_bandDC, R2_XORPEN);
  LOGBRUSH colour{};
  GetObject(GetBackgroundBrush(), sizeof colour, &colour);
  s->m_bandPen = CreatePen(PS_SOLID, 2, colour.lbColor);
  SelectObject(s->m_bandDC, s->m_bandPen);
  SelectObject(s->m_bandDC, GetStockObject(NULL_BRUSH));
  s->m_bandHost = host;
  DrawBand(s);
  SetCapture(host);
}

void SymbolList::TrackRubberBand(int x, int y) {
  SymbolSession* s = m_pSession;
  DrawBand(s);
  s->m_bandMoving = POINT{x - m_scrollOrigin.x, y - m_scrollOrigin.y};
  DrawBand(s);
}

void SymbolList::FinishRubberBand(HWND host) {
  SymbolSession* s = m_pSession;
  if (!s->m_bRubberBand) return;
  // The last band is taken off before the selection is painted, so that a
  // refused selection leaves no band behind either.
  DrawBand(s);
  RECT area{std::min(s->m_bandAnchor.x, s->m_bandMoving.x), std::min(s->m_bandAnchor.y, s->m_bandMoving.y),
            std::max(s->m_bandAnchor.x, s->m_bandMoving.x), std::max(s->m_bandAnchor.y, s->m_bandMoving.y)};
  OffsetRect(&area, m_scrollOrigin.x, m_scrollOrigin.y);
  SelectInRect(host, area);
  s->m_bRubberBand = FALSE;
  if (!m_pMainList->GetSelection()->m_count) TellSelectionCleared();
  SelectObject(s->m_bandDC, GetStockObject(BLACK_PEN));
  ReleaseDC(s->m_bandHost, s->m_bandDC);
  DeleteObject(s->m_bandPen);
  s->m_bandDC = nullptr;
  s->m_bandPen = nullptr;
  s->m_bandHost = nullptr;
}

void SymbolList::SelectInRect(HWND host, const RECT& area) {
  SymbolNodeList* selection = m_pMainList->GetSelection();
  if (selection->m_count && FormRefusesSelection(this, selection->GetHeadSymbol())) return;
  for (SymbolNode* n = selection->GetHeadNode(); n; n = n->next) {
    n->symbol->SetSoleSelection(FALSE);
    n->symbol->Select(nullptr, 0, 2, 0);
  }
  selection->RemoveAll(FALSE);
  for (SymbolNode* n = m_children.GetHeadNode(); n; n = n->next) {
    const RECT& b = n->symbol->GetBoundsRect();
    if (b.left < area.left || b.top < area.top || b.right > area.right || b.bottom > area.bottom) continue;
    BOOL first = selection->m_count == 0;
    selection->AddTail(n->symbol);
    n->symbol->Select(nullptr, 1, first ? 1 : 0, 0);
  }
  if (selection->m_count == 1) {
    selection->GetHeadSymbol()->SetSoleSelection(TRUE);
    selection->GetHeadSymbol()->Select(nullptr, 1, 0, 0);
  } else if (selection->m_count > 1) {
    if (HWND form = GetFormWindow(); IsWindow(form)) SendMessageA(form, WM_SYMBOL_MULTI_SELECTED, 0, 0);
  }
  Paint(host, nullptr, nullptr, TRUE, FALSE);
}
