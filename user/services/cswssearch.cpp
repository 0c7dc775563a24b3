// The workspace's search lists per form and server (see csworkspace.h and
// cssearch.h); the files are in cssrhfile.cpp.
#include "csworkspace.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "csrecentrun.h"

namespace {

// atoi of "SchemasToRemember"; 0 without preferences.
int RememberedSearches(CUserPreferences* pPreferences)
{
  return pPreferences ? atoi(pPreferences->SchemasToRemember) : 0;
}

template <class List>
bool CopyLabels(const List* pList, CGNStringList& labels)
{
  if (!pList)
    return false;
  labels = pList->GetLabels();
  return true;
}

// Per workspace, the entries of its recent lists run in this program. An
// entry the limit dropped stays here until the next forgetting, which comes
// before any read could give its address to an entry of the file.
std::map<const CUserWorkspace*, std::set<const CRecentSearch*>> g_run;

}  // namespace

int RecentSearchLimit(CUserPreferences* pPreferences)
{
  int n = pPreferences ? atoi(pPreferences->SchemasToRemember) : 0;
  if (n < 1)
    n = pPreferences ? atoi(pPreferences->SchemasToRemember.GetDefault()) : 5;
  return std::min(n, 9);
}

void MarkRecentSearchRun(const CUserWorkspace& workspace, const CRecentSearch* pEntry)
{
  g_run[&workspace].insert(pEntry);
}

bool IsRecentSearchRun(const CUserWorkspace& workspace, const CRecentSearch* pEntry)
{
  auto found = g_run.find(&workspace);
  return found != g_run.end() && found->second.count(pEntry) != 0;
}

void ForgetRecentSearchesRun(const CUserWorkspace& workspace) { g_run.erase(&workspace); }

int CUserWorkspace::FindOrAddRecentSearchList(const char* pszForm, const char* pszServer)
{
  return m_recentSearches.FindOrAdd(pszForm, pszServer, true);
}

int CUserWorkspace::FindOrAddSavedSearchList(const char* pszForm, const char* pszServer)
{
  return m_savedSearches.FindOrAdd(pszForm, pszServer, true);
}

int CUserWorkspace::FindOrAddDefinedSearchList(const char* pszForm, const char* pszServer)
{
  return m_definedSearches.FindOrAdd(pszForm, pszServer, false);
}

bool CUserWorkspace::GetRecentSearchLabels(int nForm, CGNStringList& labels) const
{
  if (!CopyLabels(GetRecentSearchList(nForm), labels))
    return false;
  const int n = std::min(RememberedSearches(m_pPreferences.get()), 9);
  while (labels.GetCount() > std::max(n, 0))
    labels.DeleteItem(labels.GetCount() - 1);
  return true;
}

bool CUserWorkspace::GetSavedSearchNames(int nForm, CGNStringList& names) const
{
  return CopyLabels(GetSavedSearchList(nForm), names);
}

bool CUserWorkspace::GetDefinedSearchNames(int nForm, CGNStringList& names) const
{
  return CopyLabels(GetDefinedSearchList(nForm), names);
}

int CUserWorkspace::GetRecentSearchCount(int nForm) const
{
  const CRecentSearchList* p = GetRecentSearchList(nForm);
  return p ? p->GetCount() : 0;
}

int CUserWorkspace::GetSavedSearchCount(int nForm) const
{
  const CSavedSearchList* p = GetSavedSearchList(nForm);
  return p ? p->GetCount() : 0;
}

int CUserWorkspace::GetDefinedSearchCount(int nForm) const
{
  const CDefinedSearchList* p = GetDefinedSearchList(nForm);
  return p ? p->GetCount() : 0;
}

CRecentSearch* CUserWorkspace::GetRecentSearch(int nForm, int nEntry) const
{
  const CRecentSearchList* p = GetRecentSearchList(nForm);
  return p ? p->GetEntry(nEntry) : nullptr;
}

CSavedSearch* CUserWorkspace::GetSavedSearch(int nForm, int nEntry) const
{
  const CSavedSearchList* p = GetSavedSearchList(nForm);
  return p ? p->GetEntry(nEntry) : nullptr;
}

CDefinedSearch* CUserWorkspace::GetDefinedSearch(int nForm, int nEntry) const
{
  const CDefinedSearchList* p = GetDefinedSearchList(nForm);
  return p ? p->GetEntry(nEntry) : nullptr;
}

bool CUserWorkspace::AddRecentSearch(int nForm, const CFieldIdTextList& qbe, const CGNString& text,
                                     const CGNString& qbeString)
{
  CRecentSearchList* p = GetRecentSearchList(nForm);
  CRecentSearch* pEntry = new CRecentSearch(qbe, text, qbeString);
  if (!p || !p->Add(pEntry, RememberedSearches(m_pPreferences.get()), true))
    return false;
  MarkRecentSearchRun(*this, pEntry);
  return true;
}

bool CUserWorkspace::HasRecentSearch(int nForm, const CGNString& qbeString, const CGNString& text) const
{
  for (int i = 0; i < GetRecentSearchCount(nForm); ++i) {
    const CRecentSearch* p = GetRecentSearch(nForm, i);
    if (p->GetQBEString() == qbeString && p->GetSearchText() == text)
      return true;
  }
  return false;
}

bool CUserWorkspace::AddSavedSearch(int nForm, const CGNString& name, const CFieldIdTextList& qbe,
                                    const CGNString& text)
{
  CSavedSearchList* p = GetSavedSearchList(nForm);
  return p && p->Insert(p->GetCount(), new CSavedSearch(name, qbe, text), name);
}

bool CUserWorkspace::HasSavedSearch(int nForm, const CGNString& name) const
{
  for (int i = 0; i < GetSavedSearchCount(nForm); ++i)
    if (GetSavedSearch(nForm, i)->GetName() == name)
      return true;
  return false;
}

bool CUserWorkspace::ReplaceSavedSearch(int nForm, const CGNString& name, const CFieldIdTextList& qbe,
                                        const CGNString& text)
{
  for (int i = 0; i < GetSavedSearchCount(nForm); ++i) {
    CSavedSearch* p = GetSavedSearch(nForm, i);
    if (p->GetName() == name) {
      p->Set(qbe, text);
      return true;
    }
  }
  return false;
}

bool CUserWorkspace::DeleteSavedSearch(int nForm, int nEntry)
{
  CSavedSearchList* p = GetSavedSearchList(nForm);
  return p && p->Remove(nEntry);
}

bool CUserWorkspace::AddDefinedSearch(int nForm, const CGNString& name, const CGNString& qualification)
{
  CDefinedSearchList* p = GetDefinedSearchList(nForm);
  return p && p->Insert(p->GetCount(), new CDefinedSearch(name, qualification), name);
}

bool CUserWorkspace::ClearDefinedSearches(int nForm)
{
  CDefinedSearchList* p = GetDefinedSearchList(nForm);
  if (p)
    p->Clear();
  return p != nullptr;
}

void CUserWorkspace::FreeSearchLists()
{
  ForgetRecentSearchesRun(*this);
  m_recentSearches.DeleteLists();
  m_savedSearches.DeleteLists();
  m_definedSearches.DeleteLists();
}

bool CUserWorkspace::SaveSearchFiles(CZQStatusList& status)
{
  WriteRecentSearchFile(status, GetUserName(), m_home);
  return WriteSavedSearchFile(status, GetUserName(), m_home);
}
