// The search submenus of the main menu: six popups in a row, run the
// defined, saved and recent searches, then view (load without running) the
// same three, each rebuilt from the form's lists in the user's workspace.
// A menu without them is left as it is.
#include "formview.h"

#include "csadapter.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "genlist.h"
#include "zquserres.h"

namespace {

// The ids of each list end where the next list's begin.
constexpr int kMaxDefinedItems = 18;
constexpr int kMaxSavedItems = 18;
constexpr int kMaxRecentItems = 9;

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
  } kLists[] = {{defined, kMaxDefinedItems}, {saved, kMaxSavedItems}, {recent, kMaxRecentItems}};
  for (const auto& l : kLists)
    while (l.list.GetCount() > l.max)
      l.list.DeleteItem(l.list.GetCount() - 1);
  return true;
}

void CMDIFormView::RebuildSearchMenus(bool bForce)
{
  if (!bForce && !(m_hWnd && IsWindowVisible()))
    return;
  CGNStringList defined, saved, recent;
  if (!GetSearchNames(defined, saved, recent) ||
      (defined.GetCount() == 0 && saved.GetCount() == 0 && recent.GetCount() == 0))
    return;
  CWnd* pMain = AfxGetMainWnd();
  HMENU topLevel = nullptr;
  int p = 0;
  if (!pMain || !FindSearchMenu(::GetMenu(pMain->m_hWnd), topLevel, p))
    return;
  // Every popup is rebuilt, so that a search removed from its list leaves
  // the menu too.
  const struct {
    UINT base, placeholder;
    const CGNStringList& names;
  } kPopups[] = {{ID_FORM_RUN_DEFINED_FIRST, ID_FORM_DEFINED_SEARCH_LIST, defined},
                 {ID_FORM_RUN_SAVED_FIRST, ID_FORM_SAVED_SEARCH_LIST, saved},
                 {ID_FORM_RUN_RECENT_FIRST, ID_FORM_RECENT_SEARCH_LIST, recent},
                 {ID_FORM_VIEW_DEFINED_FIRST, ID_FORM_DEFINED_SEARCH_LIST, defined},
                 {ID_FORM_VIEW_SAVED_FIRST, ID_FORM_SAVED_SEARCH_LIST, saved},
                 {ID_FORM_VIEW_RECENT_FIRST, ID_FORM_RECENT_SEARCH_LIST, recent}};
  for (int i = 0; i < 6 && p + i < GetMenuItemCount(topLevel); ++i)
    ReplaceSearchSubmenu(topLevel, p + i, kPopups[i].base, kPopups[i].placeholder, kPopups[i].names);
  ::DrawMenuBar(pMain->m_hWnd);
}
