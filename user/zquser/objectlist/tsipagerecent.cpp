// The Recent page: the objects of the user's recent lists, most recent
// first.
#include <cstdlib>

#include "appsessions.h"
#include "objlistfiles.h"
#include "tsidlg.h"
#include "tsipages.h"
#include "tsisettings.h"
#include "zlogin.h"

IMPLEMENT_DYNCREATE(CTSIPageFour, CTSISuperPage)

CTSIPageFour::CTSIPageFour(CObjectListItem* items, int count) : CTSISuperPage(items, count, IDD_TSI_PAGE_RECENT, 0) {}

BOOL CTSIPageFour::OnSetActive() {
  if (m_bRefill && m_list.m_hWnd) {
    m_list.DeleteAllItems();
    FillRecent();
  }
  if (m_nSortColumn != 4) {
    OnColumnClick(4);
    m_nCurrentSel = m_nRememberedSel = 0;
  }
  return CTSISuperPage::OnSetActive();
}

void CTSIPageFour::OnOK() {
  CTSISuperPage::OnOK();
  m_nRememberedSel = 0;
}

void CTSIPageFour::FillRecent() {
  int limit = RecentLimit();
  int types = m_pTSISheet ? m_pTSISheet->GetTypes() : -1;
  if (Options() & kTSIEntryPointMode) {
    AddRecentKind(kObjRecentEntryPoint, limit);
  } else {
    if (types & (kTSITypeNew | kTSITypeSearch)) AddRecentKind(kObjForm, limit);
    if (types & kTSITypeGuide) AddRecentKind(kObjGuide, limit);
    if (types & kTSITypeApplication) AddRecentKind(kObjApplication, limit);
    if (types & kTSITypeEntryPoint) AddRecentKind(kObjRecentEntryPoint, limit);
  }
  SortList(4);
}

int CTSIPageFour::AddRecentKind(int kind, int limit) {
  const char* section = kind == kObjApplication ? "Recent"
                        : kind == kObjGuide     ? "Recent"
                        : kind == kObjForm      ? "Recent Forms"
                                                : "Recent Entry Points";
  const char* prefix = kind == kObjApplication ? "Application"
                       : kind == kObjGuide     ? "Guide"
                       : kind == kObjForm      ? "Form"
                                               : "EntryPoint";
  CStringArray servers;
  CAppSessions* app = GetAppSessions();
  if (app && app->GetLoginOwner()) app->GetLoginOwner()->GetLoggedInServerArray(servers);
  int found = 0;
  for (int number = 0; found < limit; ++number) {
    CString key;
    key.Format("%s%i", prefix, number);
    CString value = TSIReadSetting(key, "", section);
    if (value.IsEmpty()) break;
    CString matchKey, recency;
    if (kind == kObjForm || kind == kObjRecentEntryPoint) {
      std::vector<CString> fields = SplitFields(value);
      // Values missing fields take defaults: no server matches an empty one.
      while (fields.size() < 4) fields.emplace_back();
      bool loggedIn = false;
      for (int s = 0; s < servers.GetSize(); ++s) loggedIn = loggedIn || servers[s].CompareNoCase(fields[1]) == 0;
      if (!loggedIn) continue;
      int matchKind = atoi(fields[2]) ? kObjJoinForm : kind == kObjForm ? kObjForm : atoi(fields[3]);
      matchKey.Format("%i;%s;%s", matchKind, fields[0].str().c_str(), fields[1].str().c_str());
      size_t count = SplitFields(value).size();
      if (kind == kObjForm && count == 5)
        recency = fields[4];
      else if (kind == kObjRecentEntryPoint && count == 7)
        recency = fields[6];
      else if (kind == kObjRecentEntryPoint && count == 5)
        recency = fields[4];
      else
        recency.Format("%i", limit - found);
    } else {
      int at = value.Find(';');
      if (at < 0) continue;
      recency = value.Left(at);
      matchKey.Format("%i;%s", kind, value.Mid(at + 1).str().c_str());
    }
    for (int i = 0; i < m_nItems; ++i) {
      CObjectListItem& item = m_pItems[i];
      if (item.KindKey().CompareNoCase(matchKey) != 0) continue;
      item.m_score = float(atof(recency));
      AddItem(item);
      ++found;
      break;
    }
  }
  return limit - found;
}
