// The schema adapter's save, search, results, table and attachment
// operations. Table and attachment operations need the field's symbol of
// that kind (an attachment field's pool); without one they answer as for a
// missing field.
#include <cctype>
#include <climits>
#include <cstdlib>

#include "afxmod.h"
#include "attachpool.h"
#include "cappenv.h"
#include "csadapter.h"
#include "csfldinst.h"
#include "csschema.h"
#include "csworkspace.h"
#include "zfcentry.h"
#include "childframe.h"
#include "formdoc.h"
#include "formview.h"
#include "qdkadapter.h"
#include "resultsview.h"
#include "schemaview.h"
#include "usrtablerows.h"
#include "zfcatt.h"
#include "zfcattpool.h"
#include "zfcentlst.h"
#include "zfcopenwnd.h"
#include "zfcschma.h"
#include "zquserres.h"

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
  if (!pForm->CreateEntry(*pServer, id, status))
    return false;
  // Sent: closing the window has nothing left to save, as after a save.
  SetModifiedFlag(false);
  return true;
}

bool CQDKSchemaAdapter::SaveShownEntry(CZQStatusList& status)
{
  CCSSchema* pForm = GetSchema();
  CZQServer* pServer = pForm ? GetServerConnection() : nullptr;
  if (!pServer)
    return false;
  m_pView->RefreshFieldSymbols(false);
  const CZQEntryId id(pForm->GetCurrentEntry());
  if (!pForm->ModifyEntry(*pServer, id, 0, status, false, nullptr))
    return false;
  SetModifiedFlag(false);
  return true;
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

// Text waiting in popup editors is asked about first (Cancel saves
// nothing). A submit window submits, a search window searches (true), a
// modify window saves the request it shows; other modes save nothing.
bool CQDKSchemaAdapter::ApplyChanges()
{
  CMDIFormView* pView = GetFormView();
  if (!pView)
    return false;
  if (pView->DetectPopupEditorChanges())
    switch (AfxMessageBox(IDS_ASK_SAVE_POPUP_EDITS, MB_YESNOCANCEL | MB_ICONQUESTION)) {
      case IDCANCEL: return false;
      case IDYES: pView->SavePopupEditorChanges(); break;
      default: break;
    }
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

CResultsView* CQDKSchemaAdapter::GetResultsView() const
{
  CMDIFormDoc* pDoc = GetDocument();
  return pDoc ? dynamic_cast<CResultsView*>(pDoc->GetResultsPane()) : nullptr;
}

bool CQDKSchemaAdapter::ShowResultEntry(int nEntry)
{
  CMDIFormDoc* pDoc = GetDocument();
  CZQEntryListList& entries = pDoc->GetEntries();
  if (nEntry < 0 || nEntry >= entries.GetCount())
    return false;
  // A copy: the load may refill the document's lists.
  const CZQEntryId id(entries.GetItem(nEntry)->GetEntryId());
  CZQStatusList status;
  if (!LoadEntry(id, status))
    return false;
  pDoc->SetShownIndex(nEntry);
  return true;
}

// The shown request is left only when its "On Un-Display" links let it go.
void CQDKSchemaAdapter::StepResult(bool bNext)
{
  CResultsView* pResults = GetResultsView();
  if (!pResults || !GetDocument()->RunUnDisplay())
    return;
  const int nShown = GetDocument()->GetShownIndex();
  const int nEntry = bNext ? pResults->NextEntryIndex(nShown) : pResults->PreviousEntryIndex(nShown);
  if (nEntry < 0)
    return;
  pResults->SelectEntry(nEntry);
  ShowResultEntry(nEntry);
}

void CQDKSchemaAdapter::PreviousResult() { StepResult(false); }

void CQDKSchemaAdapter::NextResult() { StepResult(true); }

// The document's refresh steps back by itself when the chunk it reached is
// empty.
void CQDKSchemaAdapter::MoveResultsChunk(int nChunks)
{
  CResultsView* pResults = GetResultsView();
  const int nSize = pResults ? pResults->GetChunkSize() : 0;
  if (nSize <= 0)
    return;
  const int nStart = pResults->GetChunkStart() + nChunks * nSize;
  pResults->SetChunkStart(nStart > 0 ? nStart : 0);
  GetDocument()->Refresh(false);
}

void CQDKSchemaAdapter::NextResultsChunk() { MoveResultsChunk(1); }

void CQDKSchemaAdapter::PreviousResultsChunk() { MoveResultsChunk(-1); }

int CQDKSchemaAdapter::GetResultsChunkSize()
{
  CResultsView* pResults = GetResultsView();
  return pResults ? pResults->GetChunkSize() : 0;
}

int CQDKSchemaAdapter::GetResultsChunkStart()
{
  CResultsView* pResults = GetResultsView();
  return pResults ? pResults->GetChunkStart() : 0;
}

void CQDKSchemaAdapter::LoadResultsFromRow(CGNString start, CGNString count)
{
  CResultsView* pResults = GetResultsView();
  if (!pResults)
    return;
  const long nStart = atol(start);
  const int nOldStart = pResults->GetChunkStart();
  pResults->SetChunkStart(nStart > 1 ? int(nStart - 1) : 0);
  pResults->SetRowLimit(
      ResultsRowLimit(count, pResults->GetChunkSize(), CAppEnv::GetIsLimitedQuery(), CAppEnv::GetMaxInQuery()));
  GetDocument()->Refresh(false);
  pResults->SetRowLimit(-1);
  if (GetDocument()->GetEntries().GetCount() == 0)
    pResults->SetChunkStart(nOldStart);
}

void CQDKSchemaAdapter::SearchOrRefresh()
{
  CMDIFormView* pView = GetFormView();
  if (!pView)
    return;
  CZQStatusList status;
  if (pView->GetWindowMode() == COpenWindowInfo::kSearch)
    RunSearch(status);
  else
    GetDocument()->Refresh(false);
}

// The first request selected in the results list goes into the form.
void CQDKSchemaAdapter::RunSearchOrShowResult()
{
  CMDIFormView* pView = GetFormView();
  if (!pView)
    return;
  CMDIFormDoc* pDoc = GetDocument();
  if (pView->GetWindowMode() == COpenWindowInfo::kSearch) {
    CZQStatusList status;
    if (!RunSearch(status) || pDoc->GetEntries().GetCount() == 0)
      return;
  }
  const CZQEntryIdList& selected = pDoc->GetSelectedIds();
  if (selected.GetCount() == 0)
    return;
  CZQEntryListList& entries = pDoc->GetEntries();
  for (int i = 0; i < entries.GetCount(); ++i)
    if (entries.GetItem(i)->GetEntryId().IsEqual(selected.GetItem(0)->GetIds())) {
      ShowResultEntry(i);
      return;
    }
}

void CQDKSchemaAdapter::RefreshTableField(uint32_t fieldId, int nFlag)
{
  if (m_pView)
    RefreshTableById(m_pView->FindField(fieldId), nFlag);
}

// The table operations of a guide's loop count rows as the grid shows
// them: the saved current row comes back as the same grid row, and the
// table field's value (its display position) names it again.
bool CQDKSchemaAdapter::GetTableInfo(CCSFieldInstance* pTable, int& value)
{
  CUsrTableGrid* pRows = GetTableGridOf(pTable);
  if (!pRows)
    return false;
  value = int(pRows->GetCurrentGridRow());
  return true;
}

bool CQDKSchemaAdapter::SelectTableRow(CCSFieldInstance* pTable, int nRow)
{
  CUsrTableGrid* pRows = GetTableGridOf(pTable);
  if (!pRows)
    return false;
  pRows->MakeGridRowCurrent(nRow);
  return true;
}

bool CQDKSchemaAdapter::ClearTableSelection(CCSFieldInstance* pTable) { return SelectTableRow(pTable, 0); }

int CQDKSchemaAdapter::GetTableRowOfEntry(CCSFieldInstance* pTable, const char* pszEntry)
{
  CUsrTableGrid* pRows = GetTableGridOf(pTable);
  return pRows && pszEntry ? int(pRows->FindEntryGridRow(pszEntry)) : 0;
}

int CQDKSchemaAdapter::GetTableEntryOfRow(CCSFieldInstance* pField, int nRow)
{
  CUsrTableGrid* pRows = GetTableGridOf(pField);
  if (!pRows)
    return 0;
  return nRow > 0 && pRows->GetGridRowKey(nRow) ? nRow : -1;
}

int CQDKSchemaAdapter::FindNextSelectedRow(CCSFieldInstance* pTable, int nRow, int& position)
{
  if (pTable && (!pTable->GetField() || !pTable->GetField()->AsTableField()))
    return -1;
  CUsrTableGrid* pRows = GetTableGridOf(pTable);
  return pRows ? int(pRows->GetNextSelectedGridRow(nRow, position)) : 0;
}

void CQDKSchemaAdapter::GetTableText(CCSFieldInstance* pTable, CGNString& text)
{
  if (CUsrTableGrid* pRows = GetTableGridOf(pTable))
    pRows->GetGridText(text);
}

namespace {

// The pool symbol of an attachment field (the pool its definition names)
// or of a pool field itself, and the field's row there: an attachment
// field's own slot, the pool's selected row for the pool field.
AttachPoolSymbol* FindAttachmentPool(CMDISchemaView* pView, uint32_t fieldId, int& row, bool& bPoolField)
{
  CCSFieldInstance* pField = pView ? pView->FindField(fieldId) : nullptr;
  CZQBaseField* pDef = pField ? pField->GetField() : nullptr;
  if (!pDef)
    return nullptr;
  bPoolField = pDef->AsAttachPoolField() != nullptr;
  CZQAttachField* pAttach = pDef->AsAttachField();
  CCSFieldInstance* pPoolField = bPoolField ? pField : pAttach ? pView->FindField(pAttach->GetPoolId()) : nullptr;
  auto* pPool = pPoolField ? dynamic_cast<AttachPoolSymbol*>(pView->GetFieldSymbol(pPoolField)) : nullptr;
  if (pPool)
    row = bPoolField ? pPool->GetSelectedRow() : pPool->FindSlotByFieldId(int(fieldId));
  return pPool;
}

}  // namespace

// The workflow names the file: an occupied slot is replaced without asking.
int CQDKSchemaAdapter::AddAttachment(uint32_t fieldId, const CGNString& file)
{
  int row = -1;
  bool bPoolField = false;
  AttachPoolSymbol* pPool = FindAttachmentPool(m_pView, fieldId, row, bPoolField);
  return pPool && !bPoolField ? pPool->AddFileToSlot(file, row, FALSE) : 2;
}

int CQDKSchemaAdapter::DeleteAttachment(uint32_t fieldId)
{
  int row = -1;
  bool bPoolField = false;
  AttachPoolSymbol* pPool = FindAttachmentPool(m_pView, fieldId, row, bPoolField);
  return pPool ? pPool->DeleteAttachment(row) : 2;
}

int CQDKSchemaAdapter::OpenAttachment(uint32_t fieldId)
{
  int row = -1;
  bool bPoolField = false;
  AttachPoolSymbol* pPool = FindAttachmentPool(m_pView, fieldId, row, bPoolField);
  return pPool && row >= 0 ? pPool->OpenAttachmentWithShell(row) : 2;
}

int CQDKSchemaAdapter::SaveAttachment(uint32_t fieldId, const CGNString& file)
{
  int row = -1;
  bool bPoolField = false;
  AttachPoolSymbol* pPool = FindAttachmentPool(m_pView, fieldId, row, bPoolField);
  return pPool ? pPool->SaveAttachment(row, file) : 2;
}
