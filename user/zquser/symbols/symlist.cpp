// The symbol list: children in tab order and z-order, hit testing, the
// mouse in run and help modes, and Tab between the children.
#include "symlist.h"

#include <algorithm>

#include "afxwnd.h"
#include "symmain.h"

namespace {

// A symbol with an index goes before the first child with a larger index,
// or the same index and a place lower down or on the same row at or right
// of it; one without an index only among the others without one, before
// the first lower down or strictly right on the same row.
BOOL GoesBefore(SymbolBase* symbol, SymbolBase* child) {
  UINT index = UINT(symbol->GetIndex()), other = UINT(child->GetIndex());
  POINT p = symbol->GetPackedPosition(), q = child->GetPackedPosition();
  if (symbol->GetIndex() == -1) {
    if (child->GetIndex() != -1) return FALSE;
    return q.y > p.y || (q.y == p.y && q.x > p.x);
  }
  if (other != index) return other > index;
  return q.y > p.y || (q.y == p.y && q.x >= p.x);
}

BOOL RectContains(const RECT& outer, const RECT& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

}  // namespace

SymbolList::SymbolList(SymbolList* parent, SymbolSession* session)
    : SymbolBase(parent), m_pSession(session), m_pMainList(parent ? parent->GetMainList() : nullptr) {}

SymbolList::~SymbolList() {
  delete m_pClientDC;
  m_children.RemoveAll(TRUE);
}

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

BOOL SymbolList::OnSymbolFocused(SymbolBase* symbol) {
  return m_pParent ? m_pParent->OnSymbolFocused(symbol) : TRUE;
}

BOOL SymbolList::CanFocusLeave(SymbolBase* from, SymbolBase* to) {
  return m_pParent ? m_pParent->CanFocusLeave(from, to) : TRUE;
}

void SymbolList::SetActiveSymbol(SymbolBase* symbol) {
  if (m_pParent) m_pParent->SetActiveSymbol(symbol);
}

void SymbolList::SetTitle(const char* text) {
  SetLabelTextStr(text);
  if (HWND own = GetWindow()) SetWindowTextA(own, text);
}

void SymbolList::ScaleChildren(double factor) {
  if (factor == 1.0) return;
  for (SymbolNode* n = m_children.GetHeadNode(); n; n = n->next) {
    n->symbol->Scale(factor);
    if (SymbolList* list = n->symbol->AsSymbolList()) list->ScaleChildren(factor);
  }
}

double SymbolList::ApplyScaleFactor() {
  double factor = GetScaleFactor();
  if (factor != 1.0) ScaleChildren(factor);
  return factor;
}

// Children

BOOL SymbolList::AddChild(SymbolBase* symbol) {
  if (!symbol || ContainsChild(symbol) || symbol->Contains(this)) return FALSE;
  SymbolList* old = symbol->GetParent();
  if (old && old->ContainsChild(symbol)) old->OnChildRemoved(symbol);
  InsertChildSorted(symbol);
  OnChildAdded(symbol);
  return TRUE;
}

void SymbolList::InsertChildSorted(SymbolBase* symbol) {
  SymbolList* old = symbol->GetParent();
  BOOL held = old && old->ContainsChild(symbol);
  SymbolMainList* oldRoot = old ? old->GetMainList() : nullptr;
  if (oldRoot != m_pMainList || !held) {
    if (oldRoot) oldRoot->UnregisterSymbol(symbol);
    if (m_pMainList) m_pMainList->RegisterSymbol(symbol);
  }
  if (held) {
    old->m_children.Remove(symbol);
    old->m_zorder.m_dirty = TRUE;
    old->ApplyZOrder(FALSE);
  }
  SymbolNode* before = m_children.GetHeadNode();
  while (before && !GoesBefore(symbol, before->symbol)) before = before->next;
  if (before) {
    m_children.SeekTo(before);
    m_children.InsertBeforeCursor(symbol);
  } else {
    m_children.AddTail(symbol);
  }
  m_zorder.m_dirty = TRUE;
  ApplyZOrder(FALSE);
  symbol->SetParent(this);
}

void SymbolList::AppendChild(SymbolBase* symbol) {
  m_children.AddTail(symbol);
  m_zorder.m_dirty = TRUE;
  symbol->SetParent(this);
  OnChildAdded(symbol);
}

BOOL SymbolList::RemoveChild(SymbolBase* symbol, BOOL fromRegistry) {
  OnChildRemoved(symbol);
  if (fromRegistry && m_pMainList) m_pMainList->UnregisterSymbol(symbol);
  BOOL removed = m_children.Remove(symbol);
  m_zorder.Rebuild(m_children.GetHeadNode(), TRUE);
  return removed;
}

void SymbolList::MoveChildToEnd(SymbolBase* symbol) {
  if (!RemoveChild(symbol, FALSE)) return;
  AppendChild(symbol);
  ApplyZOrder(FALSE);
}

SymbolBase* SymbolList::FindChildAncestor(SymbolBase* symbol) {
  if (symbol == this) return this;
  for (SymbolBase* s = symbol; s; s = s->GetParent())
    if (s->GetParent() == this) return s;
  return nullptr;
}

SymbolBase* SymbolList::GetNextChild(SymbolBase* symbol) const {
  SymbolNode* n = m_children.FindNode(symbol);
  return n && n->next ? n->next->symbol : nullptr;
}

// Z-order

void SymbolList::ApplyZOrder(BOOL recursive) {
  if (!m_redraw) return;
  m_zorder.Rebuild(m_children.GetHeadNode(), TRUE);
  for (int i = 0; i < m_zorder.GetCount(); ++i)
    if (HWND w = m_zorder.GetAt(i)->GetWindow())
      SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (!recursive) return;
  for (SymbolNode* n = m_children.GetHeadNode(); n; n = n->next)
    if (SymbolList* list = n->symbol->AsSymbolList()) list->ApplyZOrder(TRUE);
}

BOOL SymbolList::FindInZOrder(SymbolBase* symbol) {
  m_zorder.Rebuild(m_children.GetHeadNode(), FALSE);
  return m_zorder.Find(symbol) != nullptr;
}

void SymbolList::ResetZOrderCursor() {
  m_zorder.Rebuild(m_children.GetHeadNode(), FALSE);
  m_zorder.ResetCursor();
}

void SymbolList::GetZOrderRange(UINT* lowest, UINT* highest) {
  UINT low = 0xFFFFFFFF, high = 0;
  for (SymbolNode* n = m_children.GetHeadNode(); n; n = n->next) {
    UINT z = UINT(n->symbol->GetZOrder());
    if (z != 0xFFFFFFFF && z < low) low = z;
    if (z != 0 && z > high) high = z;
  }
  if (low == 0xFFFFFFFF || high == 0) low = high = 0x7FFFFFFF;
  *lowest = low, *highest = high;
}

int SymbolList::CountOverlappingChildren(SymbolBase* symbol) {
  BOOL windowed = symbol->GetWindow() != nullptr;
  int count = 0;
  RECT overlap;
  for (SymbolNode* n = m_children.GetHeadNode(); n; n = n->next) {
    SymbolBase* other = n->symbol;
    if (other == symbol || (other->GetWindow() != nullptr) != windowed) continue;
    if (IntersectRect(&overlap, &other->GetBoundsRect(), &symbol->GetBoundsRect())) ++count;
  }
  return count;
}

void SymbolList::GetContentBounds(POINT* topLeft, RECT* bounds, BOOL includeHidden) {
  RECT all{0, 0, 0, 0};
  POINT corner{0x7FFFFFFF, 0x7FFFFFFF};
  for (SymbolNode* n = m_children.GetHeadNode(); n; n = n->next) {
    if (!includeHidden && !n->symbol->IsVisible(FALSE)) continue;
    const RECT& r = n->symbol->GetBoundsRect();
    all.left = std::min(all.left, r.left), all.top = std::min(all.top, r.top);
    all.right = std::max(all.right, r.right), all.bottom = std::max(all.bottom, r.bottom);
    corner.x = std::min(corner.x, r.left), corner.y = std::min(corner.y, r.top);
  }
  if (topLeft) *topLeft = corner;
  if (bounds) *bounds = all;
}

// Hit testing

SymbolBase* SymbolList::HitTest(int x, int y, int& code, BOOL strict) {
  SymbolBase* hit = SymbolBase::HitTest(x, y, code, strict);
  if (!hit || code != 1) return hit;
  m_zorder.Rebuild(m_children.GetHeadNode(), TRUE);
  for (int i = m_zorder.GetCount() - 1; i >= 0; --i) {
    SymbolBase* child = m_zorder.GetAt(i);
    if (!child->IsVisible(FALSE)) continue;
    const RECT& b = child->GetBoundsRect();
    int part = 0;
    if (SymbolBase* found = child->HitTest(x - b.left, y - b.top, part, strict)) {
      code = part;
      return found;
    }
  }
  return this;
}

SymbolBase* SymbolList::FindSymbolAt(int x, int y, SymbolBase** marked, BOOL wholeBounds) {
  int code = 0;
  SymbolBase* hit = HitTest(x, y, code, wholeBounds);
  SymbolList* list = hit ? hit->AsSymbolList() : nullptr;
  if (list && list->AsMainList()) hit = nullptr;
  if (marked) *marked = hit && hit->IsMarked() ? hit : nullptr;
  return hit;
}

BOOL SymbolList::IsCoveredChild(SymbolBase* symbol) {
  BOOL windowed = symbol->GetWindow() != nullptr;
  for (SymbolNode* n = m_children.GetHeadNode(); n; n = n->next) {
    SymbolBase* other = n->symbol;
    if (other == symbol || !other->IsVisible(FALSE)) continue;
    if (!RectContains(other->GetBoundsRect(), symbol->GetBoundsRect())) continue;
    BOOL otherWindowed = other->GetWindow() != nullptr;
    BOOL inside = other->Contains(symbol);
    if (windowed && !otherWindowed) return FALSE;
    if (!windowed && otherWindowed) return !inside;
    if (symbol->GetZOrder() < other->GetZOrder()) return !inside;
  }
  return FALSE;
}

// Tab navigation

SymbolNode* SymbolList::WalkToFocusable(SymbolNode* start, BOOL backward, SymbolBase* active) {
  BOOL design = GetDesignMode() == 1;
  for (SymbolNode* n = start; n; n = backward ? n->prev : n->next) {
    if (n->symbol == active || n->symbol->CanTabTo(design, 0)) return n;
  }
  return nullptr;
}

void SymbolList::FocusNextSymbol(SymbolBase*, HWND window, BOOL backward) {
  SymbolBase* active = GetActiveSymbol();
  if (!active) return;
  if (active == this) {
    if (m_pParent) m_pParent->FocusNextSymbol(this, m_pParent->GetHostWindow(), backward);
    return;
  }
  SymbolNode* from = m_children.FindNode(FindChildAncestor(active));
  SymbolNode* first = backward ? m_children.GetTailNode() : m_children.GetHeadNode();
  SymbolNode* start = from ? (backward ? from->prev : from->next) : first;
  BOOL wrapped = FALSE;
  for (;;) {
    SymbolNode* found = WalkToFocusable(start, backward, active);
    if (!found) {
      if (m_pParent) {
        m_pParent->FocusNextSymbol(this, window, backward);
        return;
      }
      // The root wraps once; the walk ends at the active symbol at the latest.
      if (wrapped) return;
      wrapped = TRUE;
      found = WalkToFocusable(first, backward, active);
    }
    if (!found || found->symbol == active) return;
    // A symbol that may be tabbed to but refuses the activation (a view
    // without a page, say) is passed over: stopping there would keep the
    // focus where it was, and Tab would never leave that field.
    SymbolList* root = GetRootOwner();
    root->m_leaveRefused = FALSE;
    if (found->symbol->ActivateByKey(window, found, backward, 0) || GetActiveSymbol() != active ||
        root->m_leaveRefused)
      return;
    start = backward ? found->prev : found->next;
  }
}

BOOL SymbolList::FocusFromChild(HWND host, SymbolBase* child, BOOL backward, int how) {
  SymbolNode* start = m_children.FindNode(child);
  if (!start) return FALSE;
  SymbolBase* active = GetActiveSymbol();
  SymbolNode* found = WalkToFocusable(start, backward, active);
  if (!found) return FALSE;
  if (found->symbol != active) found->symbol->ActivateByKey(host, found, backward, how);
  return TRUE;
}

BOOL SymbolList::TabCandidate(SymbolBase* child, BOOL includeReadOnly) {
  return child->CanTabTo(0, 0) && (child->GetAccessMode() != 1 || includeReadOnly);
}

SymbolBase* SymbolList::FirstTabFrom(SymbolBase* candidate) {
  SymbolList* root = m_pMainList ? m_pMainList : this;
  for (;;) {
    if (candidate) {
      SymbolList* holder = candidate->AsSymbolList() ? candidate->AsSymbolList()->AsPageHolder() : nullptr;
      if (!holder) return candidate;
      SymbolBase* first = holder->GetFirstChild();
      SymbolList* page = first && first->AsSymbolList() ? first->AsSymbolList()->AsPage() : nullptr;
      if (page) {
        holder->SelectPage(page);
        SymbolBase* inPage = page->GetFirstTabSymbol(FALSE);
        return inPage ? inPage : page;
      }
    }
    // Go on in the root from where its child cursor stands, without wrap.
    candidate = nullptr;
    while (SymbolBase* next = root->m_children.NextSymbol(FALSE)) {
      if (next->CanTabTo(0, 0) && next->GetAccessMode() == 2) {
        candidate = next;
        break;
      }
    }
    if (!candidate) return nullptr;
  }
}

SymbolBase* SymbolList::GetFirstTabSymbol(BOOL includeReadOnly) {
  // From the reset cursor only a wrapping step reaches the head; past the
  // tail the cursor resets and the walk ends.
  m_children.ResetCursor();
  SymbolBase* candidate = nullptr;
  while (SymbolBase* child = m_children.NextSymbol(TRUE)) {
    if (TabCandidate(child, includeReadOnly)) {
      candidate = child;
      break;
    }
  }
  return FirstTabFrom(candidate);
}

SymbolBase* SymbolList::GetLastTabSymbol(BOOL includeReadOnly) {
  for (SymbolNode* n = m_children.GetTailNode(); n; n = n->prev) {
    if (!TabCandidate(n->symbol, includeReadOnly)) continue;
    SymbolList* page = n->symbol->AsSymbolList() ? n->symbol->AsSymbolList()->AsPage() : nullptr;
    if (!page) return n->symbol;
    SymbolBase* last = page->GetLastTabSymbol(FALSE);
    return last ? last : page;
  }
  return nullptr;
}

void SymbolList::ForwardKeyToActive(HWND host, UINT key, UINT repeat, UINT flags) {
  if (SymbolBase* active = GetActiveSymbol()) active->OnKeyDown(host, key, repeat, flags);
}

BOOL SymbolList::RevealSymbol(SymbolBase* symbol) {
  for (SymbolBase* s = symbol; s && s != this && s->GetParent(); s = s->GetParent()) s->GetParent()->ShowChild(s);
  if (GetDesignMode() != 1 && symbol->GetActiveEditor() != ::GetFocus()) symbol->SetFocus(symbol->GetHostWindow());
  return TRUE;
}

BOOL SymbolBase::ActivateByKey(HWND host, SymbolNode*, BOOL backward, int) {
  if (!CanActivate(host)) return FALSE;
  Activate(host, backward);
  return SetFocus(host);
}

POINT SymbolBase::GetPageHolderOffset() const {
  POINT offset{0, 0};
  for (const SymbolBase* s = this; s->m_pParent; s = s->m_pParent) {
    SymbolList* page = s->m_pParent;
    SymbolList* holder = page->GetParent();
    if (!page->AsPage() || !holder || !holder->AsPageHolder()) continue;
    offset.x += holder->GetBoundsRect().left;
    offset.y += holder->GetBoundsRect().top + page->GetBoundsRect().top;
  }
  return offset;
}

// Window, DC and visibility

HDC SymbolList::GetDC() {
  HWND own = GetWindow();
  if (!own) return SymbolBase::GetDC();
  delete m_pClientDC;
  m_pClientDC = new CClientDC(own);
  return m_pClientDC->m_hDC;
}

void SymbolList::Repaint(BOOL erase) {
  if (!m_redraw) return;
  SymbolBase::Repaint(erase);
  if (HWND own = GetWindow()) ::InvalidateRect(own, nullptr, erase);
}

void SymbolList::OnAttached(SymbolList* list) {
  m_pMainList = list ? list->GetMainList() : nullptr;
  SymbolBase::OnAttached(list);
}

BOOL SymbolList::OnShowChanged(BOOL shown) {
  if (HWND own = GetWindow()) ::ShowWindow(own, shown ? SW_SHOW : SW_HIDE);
  return SymbolBase::OnShowChanged(shown);
}
