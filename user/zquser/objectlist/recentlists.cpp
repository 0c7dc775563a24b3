// The recent lists of forms, requests and entry points (sections "Recent
// Forms", "Recent Tickets" and "Recent Entry Points" of the user's
// settings).
#include "recentlists.h"

#include <cstdlib>
#include <ctime>

#include "objlistfiles.h"
#include "objlistitem.h"
#include "tsisettings.h"

namespace {

struct RecentSection {
  const char* section;
  const char* prefix;
};

RecentSection SectionOf(int listKind) {
  switch (listKind) {
    case CRecentLists::kRecentRequests:
      return {"Recent Tickets", "Ticket"};
    case CRecentLists::kRecentEntryPoints:
      return {"Recent Entry Points", "EntryPoint"};
    default:
      return {"Recent Forms", "Form"};
  }
}

bool HoldsSeparator(const char* text) { return strchr(text, ';') != nullptr; }

// Puts `value` first in the section, dropping an older entry of the same
// object (`same` compares by the object's fields) and entries past the limit.
void PushRecent(const RecentSection& where, const CString& value, size_t identity) {
  int limit = RecentLimit();
  std::vector<CString> entries{value};
  std::vector<CString> fields = SplitFields(value);
  for (int i = 0;; ++i) {
    CString key;
    key.Format("%s%i", where.prefix, i);
    CString old = TSIReadSetting(key, "", where.section);
    if (old.IsEmpty()) break;
    std::vector<CString> oldFields = SplitFields(old);
    bool same = oldFields.size() >= identity;
    for (size_t f = 0; same && f < identity; ++f) same = oldFields[f] == fields[f];
    if (!same) entries.push_back(old);
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    CString key;
    key.Format("%s%i", where.prefix, int(i));
    TSIWriteSetting(key, i < size_t(limit) ? static_cast<const char*>(entries[i]) : "", where.section);
  }
}

}  // namespace

void CRecentLists::AddRecentForm(const CObjectListItem& item) {
  if (HoldsSeparator(item.m_name) || HoldsSeparator(item.m_server)) return;
  CString value;
  value.Format("%s;%s;%i;%i;%ld", item.m_name.str().c_str(), item.m_server.str().c_str(), item.m_join, item.m_kind,
               long(time(nullptr)));
  PushRecent(SectionOf(kRecentNewForms), value, 2);
  SetRecentReload(kRecentNewForms);
  SetRecentReload(kRecentSearchForms);
}

void CRecentLists::AddRecentForm(const char* pszForm, const char* pszServer, bool bSearch) {
  AddRecentForm(CObjectListItem(pszForm, pszServer, bSearch ? kObjSearchForm : kObjNewForm, "", ""));
}

void CRecentLists::AddRecentEntryPoint(const char* name, const char* server, const char* label, int kind) {
  if (HoldsSeparator(name) || HoldsSeparator(server) || HoldsSeparator(label)) return;
  CString value;
  value.Format("%s;%s;%s;%i;%ld", name, server, label, kind, long(time(nullptr)));
  PushRecent(SectionOf(kRecentEntryPoints), value, 2);
  SetRecentReload(kRecentEntryPoints);
}

const std::vector<CString>& CRecentLists::GetRecentList(int listKind) {
  RecentList& list = m_recent[RecentSlot(listKind)];
  if (!list.reload) return list.entries;
  list.entries.clear();
  RecentSection where = SectionOf(listKind);
  for (int i = 0;; ++i) {
    CString key;
    key.Format("%s%i", where.prefix, i);
    CString value = TSIReadSetting(key, "", where.section);
    if (value.IsEmpty()) break;
    std::vector<CString> fields = SplitFields(value);
    if (fields.size() < 2) continue;
    // The two form lists share one section: field 4 tells the mode.
    if ((listKind == kRecentNewForms || listKind == kRecentSearchForms) && fields.size() >= 4 &&
        atoi(fields[3]) != listKind)
      continue;
    list.entries.push_back(value);
  }
  list.reload = false;
  list.menuStale = true;
  return list.entries;
}

void CRecentLists::RefreshRecentMenu(int listKind, HMENU menu, UINT firstId) {
  const std::vector<CString>& entries = GetRecentList(listKind);
  RecentList& list = m_recent[RecentSlot(listKind)];
  if (!list.menuStale || !menu) return;
  for (UINT id = firstId; DeleteMenu(menu, id, MF_BYCOMMAND); ++id) {
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    std::vector<CString> fields = SplitFields(entries[i]);
    CString text;
    text.Format("&%i %s (%s)", int(i + 1), fields[0].str().c_str(), fields[1].str().c_str());
    AppendMenuA(menu, MF_STRING, firstId + UINT(i), text);
  }
  list.menuStale = false;
}
