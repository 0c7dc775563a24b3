// The form document's search lists: the defined, saved and recent searches
// of its form and server, kept in the user's workspace; the document holds
// only their indexes there. Every operation answers false, 0 or an empty
// result without a session, workspace or list.
#include "csadapter.h"
#include "cssearch.h"
#include "csworkspace.h"
#include "cswfkeyword.h"
#include "formdoc.h"
#include "formview.h"
#include "zfcschma.h"

#include <string>

CUserWorkspace* CMDIFormDoc::GetSearchWorkspace() const
{
  return m_pSession ? m_pSession->GetWorkspace() : nullptr;
}

const CGNString& CMDIFormDoc::GetDefinedSearchText(int i) const
{
  static const CGNString kNone;
  CUserWorkspace* pWorkspace = GetSearchWorkspace();
  CDefinedSearch* pSearch = pWorkspace ? pWorkspace->GetDefinedSearch(m_nDefinedSearches, i) : nullptr;
  return pSearch ? pSearch->GetQualification() : kNone;
}

bool CMDIFormDoc::GetSavedSearch(int i, CGNString& text, CFieldIdTextList& pairs) const
{
  CUserWorkspace* pWorkspace = GetSearchWorkspace();
  CSavedSearch* pSearch = pWorkspace ? pWorkspace->GetSavedSearch(m_nSavedSearches, i) : nullptr;
  if (!pSearch)
    return false;
  text = pSearch->GetSearchText();
  pairs = pSearch->GetQBEData();
  return true;
}

bool CMDIFormDoc::GetRecentSearch(int i, CGNString& text, CFieldIdTextList& pairs) const
{
  CUserWorkspace* pWorkspace = GetSearchWorkspace();
  CRecentSearch* pSearch = pWorkspace ? pWorkspace->GetRecentSearch(m_nRecentSearches, i) : nullptr;
  if (!pSearch)
    return false;
  text = pSearch->GetSearchText();
  pairs = pSearch->GetQBEData();
  return true;
}

bool CMDIFormDoc::SaveSearch(const CGNString& name, const CFieldIdTextList& pairs, const CGNString& text)
{
  CUserWorkspace* pWorkspace = GetSearchWorkspace();
  if (!pWorkspace)
    return false;
  if (pWorkspace->HasSavedSearch(m_nSavedSearches, name))
    return pWorkspace->ReplaceSavedSearch(m_nSavedSearches, name, pairs, text);
  return pWorkspace->AddSavedSearch(m_nSavedSearches, name, pairs, text);
}

void CMDIFormDoc::FormatSearchPairs(const CFieldIdTextList& pairs, CGNString& text)
{
  // "<field name>=<text>" per pair (" " for a field the form lacks),
  // joined by ","; keyword references by name.
  CFieldIdTextList copy(pairs);
  std::string out;
  for (int i = 0; i < copy.GetCount(); ++i) {
    CZQInternalId id;
    CGNString value;
    if (!copy.GetAt(i, id, value))
      continue;
    CCSFieldInstance* pField = m_pSchema ? m_pSchema->FindFieldInstance(id.GetId()) : nullptr;
    const char* pszName = pField && pField->GetField() ? pField->GetField()->GetName() : " ";
    if (!out.empty())
      out += ",";
    out += std::string(pszName) + "=" + static_cast<const char*>(value);
  }
  text = out.c_str();
  ConvertKeywordReferences(text, false);
}

bool CMDIFormDoc::AddRecentSearch(const CFieldIdTextList& pairs, const CGNString& text)
{
  CUserWorkspace* pWorkspace = GetSearchWorkspace();
  if (!pWorkspace)
    return false;
  CGNString shown;
  FormatSearchPairs(pairs, shown);
  // The same search again keeps its place.
  if (pWorkspace->HasRecentSearch(m_nRecentSearches, shown, text))
    return false;
  return pWorkspace->AddRecentSearch(m_nRecentSearches, pairs, text, shown);
}

int CMDIFormDoc::GetSavedSearchCount() const
{
  CUserWorkspace* pWorkspace = GetSearchWorkspace();
  return pWorkspace ? pWorkspace->GetSavedSearchCount(m_nSavedSearches) : 0;
}

int CMDIFormDoc::GetRecentSearchCount() const
{
  CUserWorkspace* pWorkspace = GetSearchWorkspace();
  return pWorkspace ? pWorkspace->GetRecentSearchCount(m_nRecentSearches) : 0;
}

bool CMDIFormDoc::DeleteSavedSearch(int i)
{
  CUserWorkspace* pWorkspace = GetSearchWorkspace();
  if (!pWorkspace || !pWorkspace->DeleteSavedSearch(m_nSavedSearches, i))
    return false;
  if (CMDIFormView* pView = GetFormView())
    pView->UpdateSavedSearchMenus();
  return true;
}

bool CMDIFormDoc::GetDefinedSearchNames(CGNStringList& names) const
{
  CUserWorkspace* pWorkspace = GetSearchWorkspace();
  return pWorkspace && pWorkspace->GetDefinedSearchNames(m_nDefinedSearches, names);
}

bool CMDIFormDoc::GetSavedSearchNames(CGNStringList& names) const
{
  CUserWorkspace* pWorkspace = GetSearchWorkspace();
  return pWorkspace && pWorkspace->GetSavedSearchNames(m_nSavedSearches, names);
}

bool CMDIFormDoc::GetRecentSearchNames(CGNStringList& names) const
{
  CUserWorkspace* pWorkspace = GetSearchWorkspace();
  return pWorkspace && pWorkspace->GetRecentSearchLabels(m_nRecentSearches, names);
}
