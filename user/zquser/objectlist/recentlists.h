// CRecentLists: the user's recent lists of forms, requests and entry points
// (sections "Recent Forms", "Recent Tickets" and "Recent Entry Points" of
// the user's settings) as the main window's menus read them, and the state
// the object list's pages share: which object lists must be loaded again and
// whether opening a form changed the alias file. The application owns the
// one instance; opening an entry is CObjectOpener's.
#pragma once

#include <windows.h>

#include <vector>

#include "afxstr.h"
#include "appservice.h"
#include "recentforms.h"

class CObjectListItem;

class CRecentLists : public CRecentForms, public CAppService<CRecentLists> {
public:
  // This class's instance (CRecentForms has its own accessor).
  using CAppService<CRecentLists>::GetInstance;

  // Recent lists: 0 new forms, 1 search forms, 4 requests, 9 entry points.
  enum { kRecentNewForms = 0, kRecentSearchForms = 1, kRecentRequests = 4, kRecentEntryPoints = 9 };
  // The form at the top of "Recent Forms" (an entry already there moves up).
  void AddRecentForm(const CObjectListItem& item);
  void AddRecentForm(const char* pszForm, const char* pszServer, bool bSearch) override;
  void AddRecentRequest(const char* pszForm, const char* pszServer, const char* pszId, const char* pszTitle) override;
  void AddRecentEntryPoint(const char* name, const char* server, const char* label, int kind);
  // The entries of a recent list, newest first, read again when its reload
  // flag is set; entries holding too few fields are skipped.
  const std::vector<CString>& GetRecentList(int listKind);
  // Replaces the items from `firstId` on in `menu` by the list's entries
  // when the menu does not show them yet. An empty list keeps the item
  // `firstId` as it is, for the caller to grey; answers the entry count.
  size_t RefreshRecentMenu(int listKind, HMENU menu, UINT firstId);
  // The list is read again from the preference set next time.
  void SetRecentReload(int listKind) { m_recent[RecentSlot(listKind)].reload = true; }
  // Object lists whose items must be loaded again (five kinds of lists).
  void SetObjectListReload(int i, bool b) { if (i >= 0 && i < 5) m_objectListReload[i] = b; }
  bool GetObjectListReload(int i) const { return i >= 0 && i < 5 && m_objectListReload[i]; }
  // Set when opening a form changed the alias file; the pages take it.
  void SetAliasesChanged() { m_bAliasesChanged = true; }
  bool TakeAliasesChanged() {
    bool b = m_bAliasesChanged;
    m_bAliasesChanged = false;
    return b;
  }

private:
  struct RecentList {
    std::vector<CString> entries;
    bool reload = true;
  };
  static int RecentSlot(int listKind) { return listKind == kRecentEntryPoints ? 3 : listKind == kRecentRequests ? 2 : listKind == kRecentSearchForms ? 1 : 0; }
  RecentList m_recent[4];
  bool m_objectListReload[5] = {};
  bool m_bAliasesChanged = false;
};

// The application's recent lists (null when the process has no user
// client application).
inline CRecentLists* GetRecentLists() { return CRecentLists::GetInstance(); }
