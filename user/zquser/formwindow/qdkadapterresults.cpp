// The schema adapter's save, search, results, table and attachment
// operations. Table and attachment operations need the field's symbol of
// that kind; without one they answer as for a missing field.
#include <cctype>
#include <climits>
#include <cstdlib>

#include "cappenv.h"
#include "csadapter.h"
#include "csschema.h"
#include "csworkspace.h"
#include "zfcentry.h"
#include "childframe.h"
#include "formdoc.h"
#include "formview.h"
#include "qdkadapter.h"

int ResultsRowLimit(const char* pszCount, int nOwnChunk, bool bLimited, int nMaxInQuery)
{
  const size_t nLength = pszCount ? strlen(pszCount) : 0;
  if (nLength == 0 || !isdigit(static_cast<unsigned char>(pszCount[nLength - 1])))
    return nOwnChunk;
  char* pEnd = nullptr;
  const long n = strtol(pszCount, &pEnd, 10);
  if (*pEnd || n < 0)
    return nOwnChunk;
  if (n > 0)
    return n > INT_MAX ? INT_MAX : int(n);
  return bLimited ? nMaxInQuery : INT_MAX;
}

CZQServer* CQDKSchemaAdapter::GetServerConnection()
{
  CMDIFormDoc* pDoc = GetDocument();
  CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  return pWorkspace ? pWorkspace->GetServer(pDoc->GetServerName().GetName()) : nullptr;
}

bool CQDKSchemaAdapter::SubmitEntry(CZQStatusList& status)
{
  CCSSchema* pForm = GetSchema();
  CZQServer* pServer = pForm ? GetServerConnection() : nullptr;
  if (!pServer)
    return false;
  m_pView->RefreshFieldSymbols(false);
  CZQEntryId id;
  return pForm->CreateEntry(*pServer, id, status);
}

bool CQDKSchemaAdapter::SaveShownEntry(CZQStatusList& status)
{
  CCSSchema* pForm = GetSchema();
  CZQServer* pServer = pForm ? GetServerConnection() : nullptr;
  if (!pServer)
    return false;
  m_pView->RefreshFieldSymbols(false);
  const CZQEntryId id(pForm->GetCurrentEntry());
  return pForm->ModifyEntry(*pServer, id, 0, status, false, nullptr);
}

bool CQDKSchemaAdapter::LoadEntry(const CZQEntryId& id, CZQStatusList& status)
{
  CCSSchema* pForm = GetSchema();
  CZQServer* pServer = pForm ? GetServerConnection() : nullptr;
  if (!pServer || !pForm->LoadEntry(*pServer, id, status, nullptr, false, false))
    return false;
  m_pView->RefreshFieldSymbols(true);
  return true;
}

// A submit window submits, a search window searches (true), a modify
// window saves the request it shows; other modes save nothing.
bool CQDKSchemaAdapter::ApplyChanges()
{
  CMDIFormView* pView = GetFormView();
  if (!pView)
    return false;
  CZQStatusList status;
  switch (pView->GetWindowMode()) {
    case 1: return SubmitEntry(status);
    case 2: RunSearch(status); return true;
    case 4:
    case 5: return SaveShownEntry(status);
    default: return false;
  }
}

bool CQDKSchemaAdapter::RunSearch(CZQStatusList& status)
{
  CMDIFormView* pView = GetFormView();
  if (!pView)
    return false;
  CGNString text;
  pView->GetQueryBarText(text);
  return RunSearchText(text, status);
}

// The document runs the form's "On Query" links of a search window, then
// the search; the matches go to the results pane.
bool CQDKSchemaAdapter::RunSearchText(const CGNString& text, CZQStatusList&)
{
  CMDIFormDoc* pDoc = GetDocument();
  CZQServer* pServer = pDoc && pDoc->GetSchema() ? GetServerConnection() : nullptr;
  if (!pServer)
    return false;
  m_pView->RefreshFieldSymbols(false);
  CFieldIdTextList pairs;
  m_pView->CollectQueryFields(pairs, false);
  const CZQNameType form(pDoc->GetSchema()->GetSchemaName());
  return pDoc->Search(*pServer, form, pairs, text, nullptr, 0, 0, nullptr, nullptr, nullptr);
}

void CQDKSchemaAdapter::PreviousResult() {}
void CQDKSchemaAdapter::NextResult() {}
void CQDKSchemaAdapter::NextResultsChunk() {}
void CQDKSchemaAdapter::PreviousResultsChunk() {}
int CQDKSchemaAdapter::GetResultsChunkSize() { return 0; }
int CQDKSchemaAdapter::GetResultsChunkStart() { return 0; }
void CQDKSchemaAdapter::LoadResultsFromRow(CGNString, CGNString) {}
void CQDKSchemaAdapter::SearchOrRefresh() {}
void CQDKSchemaAdapter::RunSearchOrShowResult() {}

void CQDKSchemaAdapter::RefreshTableField(uint32_t, int) {}
bool CQDKSchemaAdapter::GetTableInfo(CCSFieldInstance*, int&) { return false; }
bool CQDKSchemaAdapter::SelectTableRow(CCSFieldInstance*, int) { return false; }
bool CQDKSchemaAdapter::ClearTableSelection(CCSFieldInstance*) { return false; }
int CQDKSchemaAdapter::GetTableRowOfEntry(CCSFieldInstance*, const char*) { return 0; }
int CQDKSchemaAdapter::GetTableEntryOfRow(CCSFieldInstance*, int) { return 0; }
int CQDKSchemaAdapter::FindNextSelectedRow(CCSFieldInstance*, int, int&) { return 0; }
void CQDKSchemaAdapter::GetTableText(CCSFieldInstance*, CGNString&) {}

int CQDKSchemaAdapter::AddAttachment(uint32_t, const CGNString&) { return 2; }
int CQDKSchemaAdapter::DeleteAttachment(uint32_t) { return 2; }
int CQDKSchemaAdapter::OpenAttachment(uint32_t) { return 2; }
int CQDKSchemaAdapter::SaveAttachment(uint32_t, const CGNString&) { return 2; }
