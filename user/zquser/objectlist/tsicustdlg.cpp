// The customize variants of the object list sheet: what opening an item
// does. The sheet ends with IDOK through its own OK either way.
#include "tsicustdlg.h"

#include "customizeopener.h"
#include "objlistfiles.h"
#include "recentlists.h"

void CTSICustViewDlg::OpenItem(CObjectListItem& item) {
  BeginOpening();
  CCustomizeOpener* opener = GetCustomizeOpener();
  if (!opener || !opener->OpenCustomizeView(item.m_name, item.m_server) || item.m_kind == kObjGuide) return;
  // The titles are read from the window just opened; without one nothing
  // is recorded, so that an alias the form has is not taken away.
  CString newTitle, searchTitle;
  if (!opener->GetActiveFormTitles(newTitle, searchTitle)) return;
  CRecentLists* lists = GetRecentLists();
  if (UpdateObjectAlias(item, newTitle, searchTitle) && lists) lists->SetAliasesChanged();
}

void CTSICustDefDlg::OpenItem(CObjectListItem& item) {
  BeginOpening();
  if (CCustomizeOpener* opener = GetCustomizeOpener()) opener->OpenCustomizeDefaults(item.m_name, item.m_server);
}
