// The page holder: its tabs (one per shown page, in page-index order), the
// current page and the floating symbols that follow it, its design-mode
// sizes and hit test.
#include <string.h>

#include <algorithm>
#include <vector>

#include "symfonts.h"
#include "symmain.h"
#include "sympage.h"

namespace {

// Control ids of holders, process-wide for the life of the process.
UINT g_nextHolderId = 20000;

BOOL IndexBelow(SymbolBase* a, SymbolBase* b) { return UINT(a->GetIndex()) < UINT(b->GetIndex()); }

}  // namespace

SymPageHolder::SymPageHolder(SymbolList* parent, const RECT* bounds)
    : SymbolList(parent, parent ? parent->GetSession() : nullptr) {
  SetBounds(*bounds, FALSE);
  RECT r = *bounds;
  POINT scroll = parent ? parent->GetScrollPosition() : POINT{};
  OffsetRect(&r, -scroll.x, -scroll.y);
  HWND host = parent ? parent->GetHostWindow() : nullptr;
  Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | TCS_OWNERDRAWFIXED | TCS_MULTILINE, r,
         CWnd::FromHandlePermanent(host), g_nextHolderId++);
  SetHandleMask(255);
  if (m_pSession) CTabCtrl::SetFont(m_pSession->GetFontTable()->GetFont(4));
}

SymPageHolder::~SymPageHolder() {
  ReleaseBackgroundBitmap();
  m_floating.RemoveAll();
  // Pages go before the tab control that holds their windows.
  DeleteAllChildren();
  DestroyWindow();
}

// Puts the replaced bitmap back into the memory DC before both go.
void SymPageHolder::ReleaseBackgroundBitmap() {
  if (!m_bgDC) return;
  SelectObject(m_bgDC->m_hDC, m_bgOldBitmap);
  DeleteObject(m_bgBitmap);
  DeleteDC(m_bgDC->m_hDC);
  delete m_bgDC;
  m_bgDC = nullptr;
  m_bgBitmap = nullptr;
  m_bgOldBitmap = nullptr;
}

void SymPageHolder::CreateBackgroundBitmap(CDC* formDC, COLORREF colour, const RECT* rect) {
  ReleaseBackgroundBitmap();
  HDC mem = CreateCompatibleDC(formDC->m_hDC);
  m_bgBitmap = CreateCompatibleBitmap(formDC->m_hDC, rect->right, rect->bottom);
  m_bgOldBitmap = SelectObject(mem, m_bgBitmap);
  m_bgDC = new CDC(mem);
  HBRUSH brush = CreateSolidBrush(colour);
  RECT all{0, 0, rect->right, rect->bottom};
  FillRect(mem, &all, brush);
  DeleteObject(brush);
  m_bgRect = *rect;
}

// Tabs

SymPage* SymPageHolder::GetPageAt(int tab) {
  if (tab < 0 || !m_hWnd) return nullptr;
  TCITEMA item{};
  item.mask = TCIF_PARAM;
  return GetItem(tab, &item) ? reinterpret_cast<SymPage*>(item.lParam) : nullptr;
}

int SymPageHolder::FindTab(SymPage* page) {
  if (!m_hWnd) return -1;
  for (int i = GetItemCount() - 1; i >= 0; --i)
    if (GetPageAt(i) == page) return i;
  return -1;
}

int SymPageHolder::FindTabByName(const char* name) {
  if (!m_hWnd) return -1;
  for (int i = 0; i < GetItemCount(); ++i)
    if (SymPage* page = GetPageAt(i); page && strcmp(page->GetPageName(), name) == 0) return i;
  return -1;
}

SymPage* SymPageHolder::GetCurrentPage() { return m_hWnd ? GetPageAt(GetCurSel()) : nullptr; }

int SymPageHolder::GetPageCount() {
  int count = 0;
  for (SymbolNode* n = m_children.GetHeadNode(); n; n = n->next) count += n->symbol->AsSymbolList() && n->symbol->AsSymbolList()->AsPage();
  return count;
}

void SymPageHolder::InsertTabAt(int position, SymPage* page) {
  TCITEMA item{};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  item.pszText = const_cast<char*>(page->GetNameBuffer());
  item.lParam = LPARAM(page);
  InsertItem(position, &item);
  LayoutPages();
  if (GetCurSel() != 0) SetCurSel(0);
  ActivateCurrentPage(FALSE, FALSE);
}

void SymPageHolder::InsertPageTab(SymPage* page) {
  if (FindTab(page) >= 0) return;
  // After every tab whose page's index is not above this one's: pages of
  // one index (those without one, -1, among them) keep the order they came
  // in, so a form's first page is its first tab and the one shown. The
  // holder's list is no guide among them: it orders them by their places,
  // and the pages already laid out sit below a page just made.
  int position = 0;
  for (int i = 0; i < GetItemCount(); ++i)
    if (!IndexBelow(page, GetPageAt(i))) position = i + 1;
  InsertTabAt(position, page);
}

void SymPageHolder::RemovePageTab(SymPage* page) {
  if (page->SymbolBase::GetParent() != this) return;
  if (page == m_pCurrentPage) m_pCurrentPage = nullptr;
  int tab = FindTab(page);
  if (tab < 0) return;
  BOOL current = tab == GetCurSel();
  DeleteItem(tab);
  if (current) SelectTab(tab);
}

void SymPageHolder::RenamePageTab(SymPage* page) {
  int tab = FindTab(page);
  if (tab < 0) return;
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<char*>(page->GetNameBuffer());
  SetItem(tab, &item);
  LayoutPages();
}

void SymPageHolder::SortTabs() {
  if (m_resorting || !m_hWnd) return;
  m_resorting = TRUE;
  std::vector<SymPage*> pages;
  for (int i = 0; i < GetItemCount(); ++i) {
    SymPage* page = GetPageAt(i);
    auto at = pages.begin();
    while (at != pages.end() && !IndexBelow(page, *at)) ++at;
    pages.insert(at, page);
  }
  DeleteAllItems();
  for (size_t i = 0; i < pages.size(); ++i) InsertTabAt(int(i), pages[i]);
  m_resorting = FALSE;
}

void SymPageHolder::LayoutPages() {
  RECT display;
  ::GetClientRect(m_hWnd, &display);
  if (!IsRectEmpty(&display)) AdjustRect(FALSE, &display);
  for (int i = 0; i < GetItemCount(); ++i)
    if (SymPage* page = GetPageAt(i)) page->SetBounds(display, FALSE);
}

void SymPageHolder::MeasureTabs() {
  HDC dc = ::GetDC(m_hWnd);
  SIZE largest{0, 0};
  for (int i = 0; i < GetItemCount(); ++i) {
    SymPage* page = GetPageAt(i);
    HGDIOBJ old = SelectObject(dc, page->GetPageFont());
    SIZE size;
    TEXTMETRICA tm;
    GetTextExtentPoint32A(dc, page->GetNameBuffer(), page->GetNameLength(), &size);
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    largest.cx = std::max(largest.cx, size.cx + tm.tmAveCharWidth);
    largest.cy = std::max(largest.cy, size.cy + tm.tmAveCharWidth);
  }
  ::ReleaseDC(m_hWnd, dc);
  int frame = 2 * GetSystemMetrics(SM_CXDLGFRAME);
  SetItemSize(SIZE{largest.cx + frame, largest.cy + frame});
  SetMinTabWidth(largest.cx + frame);
  LayoutPages();
}

// A position past the end falls back to the last tab, so that removing the
// last tab leaves its left neighbour current.
void SymPageHolder::SelectTab(int tab) {
  int count = GetItemCount();
  if (tab < 0 || tab >= count) tab = tab <= 0 || count == 0 ? -1 : count - 1;
  SetCurSel(tab);
  ActivateCurrentPage(TRUE, FALSE);
}

void SymPageHolder::SetCurrentTab(int tab, BOOL byUser, BOOL focusFirst) {
  if (tab == GetCurSel()) return;
  SetCurSel(tab);
  ActivateCurrentPage(byUser, focusFirst);
}

BOOL SymPageHolder::SelectPageByName(const char* name, BOOL byUser, BOOL focusFirst) {
  int tab = FindTabByName(name);
  if (tab < 0) return FALSE;
  SetCurrentTab(tab, byUser, focusFirst);
  return TRUE;
}

BOOL SymPageHolder::SelectPage(SymPage* page, BOOL byUser, BOOL focusFirst) {
  int tab = FindTab(page);
  if (tab < 0) return FALSE;
  SetCurrentTab(tab, byUser, focusFirst);
  return TRUE;
}

void SymPageHolder::SelectPage(SymbolList* page) {
  if (page && page->AsPage()) SelectPage(static_cast<SymPage*>(page->AsPage()), TRUE, TRUE);
}

void SymPageHolder::ActivateCurrentPage(BOOL byUser, BOOL focusFirst) {
  SymPage* page = GetCurrentPage();
  if (!page) {
    m_pCurrentPage = nullptr;
    return;
  }
  if (HWND form = GetFormWindow(); IsWindow(form))
    ::SendMessageA(form, WM_SYMBOL_PAGE_SHOWN, 0, LPARAM(static_cast<CWnd*>(this)));
  for (POSITION p = m_floating.GetHeadPosition(); p;) {
    SymbolBase* s = static_cast<SymbolBase*>(m_floating.GetNext(p));
    if (s->SymbolBase::GetParent() != page) page->InsertChildSorted(s);
  }
  for (int i = 0; i < GetItemCount(); ++i)
    if (SymPage* other = GetPageAt(i)) other->SetHideBit(kHideOffPage, other != page);
  if (page != m_pCurrentPage) {
    if (m_pCurrentPage) m_pCurrentPage->OnPageShow(FALSE, byUser);
    page->OnPageShow(TRUE, byUser);
    m_pCurrentPage = page;
  }
  if (focusFirst && !page->WasShown()) page->OnFirstShow();
}

// Floating symbols

void SymPageHolder::AddFloatingSymbol(SymbolBase* symbol) {
  if (IsFloatingSymbol(symbol)) return;
  m_floating.AddTail(symbol);
  ActivateCurrentPage(TRUE, FALSE);
}

BOOL SymPageHolder::IsFloatingSymbol(SymbolBase* symbol) { return m_floating.Find(symbol) != nullptr; }

void SymPageHolder::OnFloatingSymbol(SymbolBase* symbol, BOOL add) {
  if (add) {
    if (IsFloatingSymbol(symbol)) return;
    AddChild(symbol);
  } else if (POSITION p = m_floating.Find(symbol)) {
    m_floating.RemoveAt(p);
  }
  ActivateCurrentPage(TRUE, FALSE);
}

void SymPageHolder::OnChildAdded(SymbolBase* child) {
  SymbolList* list = child->AsSymbolList();
  if (list && list->AsPage()) {
    if (child->HasNoHideBits() || child->GetHideBits() == kHideOffPage) InsertPageTab(static_cast<SymPage*>(list->AsPage()));
  } else {
    AddFloatingSymbol(child);
  }
}

void SymPageHolder::OnChildRemoved(SymbolBase* child) {
  SymbolList* list = child->AsSymbolList();
  if (list && list->AsPage()) RemovePageTab(static_cast<SymPage*>(list->AsPage()));
}

// Showing and hiding pages

BOOL SymPageHolder::OnChildHidden(SymbolBase* child, BOOL hidden) {
  SymbolList* list = child->AsSymbolList();
  SymPage* page = list && list->AsPage() ? static_cast<SymPage*>(list->AsPage()) : nullptr;
  if (!page) return FALSE;
  if (hidden) {
    if (GetDesignMode() != 1) RemovePageTab(page);
    else ::InvalidateRect(m_hWnd, nullptr, TRUE);
  } else if (FindTab(page) < 0) {
    InsertPageTab(page);
  }
  return TRUE;
}

void SymPageHolder::ShowChild(SymbolBase* child) {
  SymbolList* list = child->AsSymbolList();
  SymPage* page = list && list->AsPage() ? static_cast<SymPage*>(list->AsPage()) : nullptr;
  if (page && FindTab(page) >= 0 && ContainsChild(page)) SelectPage(page, FALSE, TRUE);
  if (GetDesignMode() == 1) ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

BOOL SymPageHolder::SetValueText(const char* name) {
  SymbolBase* active = GetActiveSymbol();
  BOOL byUser = active && active->SymbolBase::GetParent() == this && active->AsSymbolList() &&
                active->AsSymbolList()->AsPage();
  return SelectPageByName(name, byUser, TRUE);
}

const char* SymPageHolder::GetValueText() {
  SymPage* page = GetCurrentPage();
  return page ? page->GetPageName() : "";
}

void SymPageHolder::ScaleChildren(double factor) {
  if (factor == 1.0) return;
  for (SymbolNode* n = m_children.GetHeadNode(); n; n = n->next)
    if (SymbolList* list = n->symbol->AsSymbolList(); list && list->AsPage()) list->ScaleChildren(factor);
}

void SymPageHolder::OnBoundsChanged(const RECT& bounds) {
  SymbolList::OnBoundsChanged(bounds);
  if (m_hWnd) LayoutPages();
}

// Design-mode sizes and hit test

int SymPageHolder::GetMinWidth() {
  if (GetDesignMode() != 1) return 0;
  int widest = 0, tabs = GetItemCount();
  for (int i = 0; i < tabs; ++i) widest = std::max(widest, GetPageAt(i)->GetMinLabelWidth());
  if (GetPageCount() > 0) widest += 17;
  return std::max(widest, 50);
}

int SymPageHolder::GetMinHeight() {
  if (GetDesignMode() != 1) return 0;
  SymPage* page = GetCurrentPage();
  return GetRowCount() * ((page ? page->GetMinLabelHeight() : 0) + 10);
}

BOOL SymPageHolder::SetAreaWidth(int which, int width, BOOL apply) {
  if (width == 0) return TRUE;
  RECT r = m_bounds;
  if (which == 1) r.right = r.left + std::max(width, GetMinWidth());
  if (!CanPlace(0, r.left, r.top, r.right - r.left, r.bottom - r.top)) return FALSE;
  if (apply) {
    if (which == 1) m_bounds = r;
    SetPosition(nullptr, r.left, r.top, 0, TRUE);
  }
  return TRUE;
}

void SymPageHolder::DrawDragFrame(CDC* dc, SymbolList*) {
  RECT r = GetBoundsInHostWindow();
  SIZE one{1, 1};
  dc->DrawDragRect(r, one, nullptr, one);
}

// The point is relative to the holder's top-left corner, which is the tab
// control's client origin: the tab rectangles compare with it directly.
SymbolBase* SymPageHolder::HitTest(int x, int y, int& code, BOOL strict) {
  SymbolBase* hit = SymbolList::HitTest(x, y, code, strict);
  if (hit != this || code != 1) return hit;
  if (m_forwarding) {
    SymPage* page = GetCurrentPage();
    return page ? static_cast<SymbolBase*>(page) : this;
  }
  SymbolBase* found = this;
  POINT p{x, y};
  for (int i = 0; i < GetItemCount(); ++i) {
    RECT tab;
    if (GetItemRect(i, &tab) && PtInRect(&tab, p)) found = GetPageAt(i);
  }
  return found;
}
