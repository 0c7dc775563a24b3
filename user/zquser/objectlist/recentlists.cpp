// The recent lists of forms, requests and entry points (sections "Recent
// Forms", "Recent Tickets" and "Recent Entry Points" of the user's
// settings).
#include "recentlists.h"

#include <algorithm>
#include <initializer_list>
#include <cstdlib>
#include <ctime>
#include <string>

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
// object (the same texts in the fields `identity` names) and entries past
// the limit.
void PushRecent(const RecentSection& where, const CString& value, std::initializer_list<size_t> identity)
{
  int limit = RecentLimit();
  std::vector<CString> entries{value};
  std::vector<CString> fields = SplitFields(value);
  for (int i = 0;; ++i) {
    CString key;
    key.Format("%s%i", where.prefix, i);
    CString old = TSIReadSetting(key, "", where.section);
    if (old.IsEmpty()) break;
    std::vector<CString> oldFields = SplitFields(old);
    bool same = true;
    for (size_t f : identity) same = same && f < oldFields.size() && f < fields.size() && oldFields[f] == fields[f];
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
  // A form's two lists share the section: its mode (field 4) is part of
  // what the entry names.
  PushRecent(SectionOf(kRecentNewForms), value, {0, 1, 3});
  SetRecentReload(kRecentNewForms);
  SetRecentReload(kRecentSearchForms);
}

void CRecentLists::AddRecentForm(const char* pszForm, const char* pszServer, bool bSearch) {
  AddRecentForm(CObjectListItem(pszForm, pszServer, bSearch ? kObjSearchForm : kObjNewForm, "", ""));
}

void CRecentLists::AddRecentRequest(const char* pszForm, const char* pszServer, const char* pszId,
                                    const char* pszTitle)
{
  if (!*pszId || HoldsSeparator(pszForm) || HoldsSeparator(pszServer) || HoldsSeparator(pszId))
    return;
  // The title is only shown: a separator in it becomes a comma.
  std::string title = pszTitle ? pszTitle : "";
  std::replace(title.begin(), title.end(), ';', ',');
  CString value;
  value.Format("%s;%s;%s;%s;%ld", pszForm, pszServer, pszId, title.c_str(), long(time(nullptr)));
  PushRecent(SectionOf(kRecentRequests), value, {0, 1, 2});
  SetRecentReload(kRecentRequests);
}

void CRecentLists::AddRecentEntryPoint(const char* name, const char* server, const char* label, int kind) {
  if (HoldsSeparator(name) || HoldsSeparator(server) || HoldsSeparator(label)) return;
  CString value;
  value.Format("%s;%s;%s;%i;%ld", name, server, label, kind, long(time(nullptr)));
  PushRecent(SectionOf(kRecentEntryPoints), value, {0, 1});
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
  return list.entries;
}

namespace {

// A name as menu text: an ampersand stays one.
std::string MenuText(const CString& text)
{
  std::string out;
  for (const char* p = text; *p; ++p)
    out += *p == '&' ? std::string("&&") : std::string(1, *p);
  return out;
}

// The item of entry `i`: its number (the access key up to 9), then what
// the entry names and its server.
CString RecentItemText(int listKind, size_t i, const std::vector<CString>& fields)
{
  CString number;
  number.Format(i < 9 ? "&%i " : "%i ", int(i + 1));
  std::string what = MenuText(fields[0]);
  if (listKind == CRecentLists::kRecentRequests && fields.size() > 2) {
    what += " " + MenuText(fields[2]);
    if (fields.size() > 3 && !fields[3].IsEmpty())
      what += " - " + MenuText(fields[3]);
  } else if (listKind == CRecentLists::kRecentEntryPoints && fields.size() > 2 && !fields[2].IsEmpty()) {
    what = MenuText(fields[2]);
  }
  CString text;
  text.Format("%s%s (%s)", static_cast<const char*>(number), what.c_str(), MenuText(fields[1]).c_str());
  return text;
}

}  // namespace

size_t CRecentLists::RefreshRecentMenu(int listKind, HMENU menu, UINT firstId)
{
  const std::vector<CString>& entries = GetRecentList(listKind);
  if (!menu)
    return entries.size();
  std::vector<CString> texts;
  for (size_t i = 0; i < entries.size(); ++i)
    texts.push_back(RecentItemText(listKind, i, SplitFields(entries[i])));
  // Each window's menu is loaded anew: it is rebuilt when it shows other
  // items than the list's.
  bool shown = GetMenuItemID(menu, GetMenuItemCount(menu) - 1) == firstId + UINT(texts.size()) - 1 || texts.empty();
  for (size_t i = 0; shown && i < texts.size(); ++i) {
    char text[512] = "";
    GetMenuStringA(menu, firstId + UINT(i), text, sizeof text, MF_BYCOMMAND);
    shown = texts[i] == text;
  }
  if (shown && !texts.empty())
    return entries.size();
  for (UINT id = firstId + (texts.empty() ? 1 : 0); DeleteMenu(menu, id, MF_BYCOMMAND); ++id) {
  }
  for (size_t i = 0; i < texts.size(); ++i)
    AppendMenuA(menu, MF_STRING, firstId + UINT(i), texts[i]);
  return entries.size();
}
