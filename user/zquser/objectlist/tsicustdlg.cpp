// The customize variants of the object list sheet: what opening an item
// does. The sheet ends with IDOK through its own OK either way.
#include "tsicustdlg.h"

#include "objlistfiles.h"
#include "recentlists.h"
#include "userapp.h"

void CTSICustViewDlg::OpenItem(CObjectListItem& item) {
  BeginOpening();
  CUserApp* app = GetUserApp();
  if (!app || !app->OpenCustomizeView(item.m_name, item.m_server) || item.m_kind == kObjGuide) return;
  // The titles are read from the window just opened; without one nothing
  // is recorded, so that an alias the form has is not taken away.
  CString newTitle, searchTitle;
  if (!app->GetActiveFormTitles(newTitle, searchTitle)) return;
  CRecentLists* lists = GetRecentLists();
  if (UpdateObjectAlias(item, newTitle, searchTitle) && lists) lists->SetAliasesChanged();
}

void CTSICustDefDlg::OpenItem(CObjectListItem& item) {
  BeginOpening();
  if (CUserApp* app = GetUserApp()) app->OpenCustomizeDefaults(item.m_name, item.m_server);
}
