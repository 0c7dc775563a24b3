// The search submenus of the main menu: six popups in a row, run the
// defined, saved and recent searches, then view (load without running) the
// same three, each rebuilt from the form's lists in the user's workspace;
// a menu without them is left as it is. The same lists fill the view's
// context menu (view ids) and the search banner's menu (run ids).
#include "formview.h"

#include <functional>

#include "csadapter.h"
#include "csworkspace.h"
#include "csfldinst.h"
#include "formdoc.h"
#include "afxmenu.h"
#include "afxmod.h"
#include "symlist.h"
#include "zfcschma.h"
#include "genlist.h"
#include "zquserres.h"

namespace {

const UINT kPlaceholders[3] = {ID_FORM_DEFINED_SEARCH_LIST, ID_FORM_SAVED_SEARCH_LIST, ID_FORM_RECENT_SEARCH_LIST};
const UINT kRunBases[3] = {ID_FORM_RUN_DEFINED_FIRST, ID_FORM_RUN_SAVED_FIRST, ID_FORM_RUN_RECENT_FIRST};
const UINT kViewBases[3] = {ID_FORM_VIEW_DEFINED_FIRST, ID_FORM_VIEW_SAVED_FIRST, ID_FORM_VIEW_RECENT_FIRST};
// The popups of the context menu's view-search lists.
constexpr int kContextSearchPosition = 6;


// Whether the item at the position is a popup whose first item is one of
// the two ids that start the run-defined popup.
bool IsSearchPopup(HMENU menu, int nPosition)
{
  HMENU popup = GetSubMenu(menu, nPosition);
  if (!popup || GetMenuItemCount(popup) < 1)
    return false;
  const UINT first = GetMenuItemID(popup, 0);
  return first == ID_FORM_DEFINED_SEARCH_LIST || first == ID_FORM_RUN_DEFINED_FIRST;
}

// Runs the change on the main window's search popups (the menu holding
// them and the first one's position); nothing without them. The popups sit
// in a popup of the bar, so the bar shows nothing new: redrawing it would
// lay the main window out again after every search.
void ChangeMainSearchMenus(const std::function<void(HMENU, int)>& change)
{
  CWnd* pMain = AfxGetMainWnd();
  HMENU topLevel = nullptr;
  int nPosition = 0;
  if (!pMain || !FindSearchMenu(::GetMenu(pMain->m_hWnd), topLevel, nPosition))
    return;
  change(topLevel, nPosition);
}

}  // namespace

bool FindSearchMenu(HMENU menu, HMENU& topLevel, int& nPosition)
{
  for (int i = menu ? GetMenuItemCount(menu) - 1 : -1; i >= 0; --i) {
    HMENU top = GetSubMenu(menu, i);
    for (int j = 0; top && j < GetMenuItemCount(top); ++j) {
      if (IsSearchPopup(top, j)) {
        topLevel = top;
        nPosition = j;
        return true;
      }
    }
  }
  return false;
}

void ReplaceSearchSubmenu(HMENU menu, int nPosition, UINT nBase, UINT nPlaceholder, const CGNStringList& names)
{
  char caption[256] = "";
  GetMenuStringA(menu, UINT(nPosition), caption, sizeof caption, MF_BYPOSITION);
  DeleteMenu(menu, UINT(nPosition), MF_BYPOSITION);
  HMENU popup = CreatePopupMenu();
  for (int i = 0; i < names.GetCount(); ++i) {
    CGNString item;
    FormatSearchMenuItem(i, *names.GetItem(i), item);
    AppendMenuA(popup, MF_STRING, nBase + UINT(i), item);
  }
  // An empty list keeps its placeholder, by which the next rebuild finds
  // the popups again.
  if (names.GetCount() == 0) {
    CGNString text;
    text.LoadStringResource(long(nPlaceholder));
    AppendMenuA(popup, MF_STRING | MF_GRAYED, nPlaceholder, text);
  }
  const UINT flags = MF_BYPOSITION | MF_POPUP | MF_STRING | (names.GetCount() == 0 ? MF_GRAYED : 0);
  InsertMenuA(menu, UINT(nPosition), flags, reinterpret_cast<UINT_PTR>(popup), caption);
}

void CMDIFormView::FillSearchSubmenus(HMENU menu, int nFirst, bool bRun)
{
  CGNStringList defined, saved, recent;
  GetSearchNames(defined, saved, recent);
  const CGNStringList* lists[3] = {&defined, &saved, &recent};
  for (int i = 0; i < 3 && nFirst + i < GetMenuItemCount(menu); ++i)
    ReplaceSearchSubmenu(menu, nFirst + i, (bRun ? kRunBases : kViewBases)[i], kPlaceholders[i], *lists[i]);
}

bool CMDIFormView::HasSearches()
{
  CGNStringList defined, saved, recent;
  return GetSearchNames(defined, saved, recent) &&
         (defined.GetCount() > 0 || saved.GetCount() > 0 || recent.GetCount() > 0);
}

bool CMDIFormView::GetSearchNames(CGNStringList& defined, CGNStringList& saved, CGNStringList& recent)
{
  CMDIFormDoc* pDoc = GetDocument();
  CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (!pWorkspace)
    return false;
  pWorkspace->GetDefinedSearchNames(pDoc->GetDefinedSearchesIndex(), defined);
  pWorkspace->GetSavedSearchNames(pDoc->GetSavedSearchesIndex(), saved);
  pWorkspace->GetRecentSearchLabels(pDoc->GetRecentSearchesIndex(), recent);
  // Names beyond a list's ids would run another list's searches.
  const struct {
    CGNStringList& list;
    int max;
  } kLists[] = {{defined, kMaxDefinedSearches}, {saved, kMaxSavedSearches}, {recent, kMaxRecentSearches}};
  for (const auto& l : kLists)
    while (l.list.GetCount() > l.max)
      l.list.DeleteItem(l.list.GetCount() - 1);
  return true;
}

void CMDIFormView::RebuildSearchMenus(bool bForce)
{
  if ((!bForce && !(m_hWnd && IsWindowVisible())) || !HasSearches())
    return;
  // Every popup is rebuilt, so that a search removed from its list leaves
  // the menu too.
  ChangeMainSearchMenus([this](HMENU menu, int p) {
    FillSearchSubmenus(menu, p, true);
    FillSearchSubmenus(menu, p + 3, false);
  });
}

void CMDIFormView::UpdateSavedSearchMenus()
{
  if (HasSearches()) {
    RebuildSearchMenus(true);
    return;
  }
  ChangeMainSearchMenus([](HMENU menu, int p) {
    const CGNStringList none;
    ReplaceSearchSubmenu(menu, p + 1, ID_FORM_RUN_SAVED_FIRST, ID_FORM_SAVED_SEARCH_LIST, none);
    ReplaceSearchSubmenu(menu, p + 4, ID_FORM_VIEW_SAVED_FIRST, ID_FORM_SAVED_SEARCH_LIST, none);
  });
}

bool CMDIFormView::LoadContextMenu(bool bField, CMenu& menu)
{
  if (!menu.LoadMenu(bField ? IDR_FIELD_CONTEXT_MENU : IDR_FORM_CONTEXT_MENU))
    return false;
  if (!bField && m_hWnd && IsWindowVisible() && HasSearches())
    FillSearchSubmenus(menu.GetSubMenu(0), kContextSearchPosition, false);
  return true;
}

bool CMDIFormView::LoadSearchPopupMenu(CMenu& menu)
{
  if (!m_hWnd || !IsWindowVisible() || !HasSearches() || !menu.LoadMenu(IDR_FORM_SEARCH_MENU))
    return false;
  FillSearchSubmenus(menu.GetSubMenu(0), 0, true);
  return true;
}

void CMDIFormView::ShowSearchPopup(POINT screen)
{
  CMenu menu;
  CWnd* pFrame = GetParentFrame();
  if (pFrame && LoadSearchPopupMenu(menu))
    ::TrackPopupMenu(menu.GetSubMenu(0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, pFrame->m_hWnd,
                     nullptr);
}

void CMDIFormView::ShowContextMenu(SymbolBase* pSymbol, POINT screen)
{
  // Trim and pages are the form's, not fields.
  CCSFieldInstance* pField = FindFieldBySymbol(pSymbol);
  const int nType = pField && pField->GetField() ? pField->GetField()->GetFieldType() : 0;
  const bool bField = pField && nType != kFieldTypeTrim && nType != kFieldTypePage;
  CMenu menu;
  CWnd* pMain = AfxGetMainWnd();
  if (pMain && LoadContextMenu(bField, menu))
    ::TrackPopupMenu(menu.GetSubMenu(0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, pMain->m_hWnd,
                     nullptr);
}

LRESULT CMDIFormView::OnRButtonDown(WPARAM, LPARAM lp)
{
  const POINT scroll = GetScrollPosition();
  const POINT device{short(LOWORD(lp)), short(HIWORD(lp))};
  SymbolBase* pSymbol =
      m_pSymbolList ? m_pSymbolList->FindSymbolAt(device.x + scroll.x, device.y + scroll.y, nullptr, FALSE) : nullptr;
  POINT screen = device;
  ::ClientToScreen(m_hWnd, &screen);
  ShowContextMenu(pSymbol, screen);
  return Default();
}

LRESULT CMDIFormView::OnContextMenu(WPARAM, LPARAM lp)
{
  // A click's menu showed at the press; the keys give no point and open the
  // focused field's menu below its box, or the form's at the top left.
  if (lp != -1)
    return Default();
  SymbolBase* pSymbol = m_pSymbolList ? m_pSymbolList->GetActiveSymbol() : nullptr;
  HWND host = pSymbol ? pSymbol->GetHostWindow() : nullptr;
  POINT screen{0, 0};
  if (host) {
    const RECT bounds = pSymbol->GetBoundsInHostWindow();
    screen = POINT{bounds.left, bounds.bottom};
  }
  ::ClientToScreen(host ? host : m_hWnd, &screen);
  ShowContextMenu(pSymbol, screen);
  return 0;
}
