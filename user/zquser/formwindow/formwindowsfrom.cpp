// The form windows opened from a results list: display and modify windows
// that continue the list's results, a window that shows the same results,
// and a modify-all window (see formwindows.h).
#include "childframe.h"
#include "formdoc.h"
#include "formhost.h"
#include "formview.h"
#include "formwindows.h"
#include "qdkadapter.h"
#include "qdksession.h"
#include "resultsview.h"
#include "schemaview.h"
#include "zfcopenwnd.h"

namespace {

CResultsView* ResultsViewOf(CMDIFormDoc& doc) { return dynamic_cast<CResultsView*>(doc.GetResultsPane()); }

CUserChildFrame* FrameOf(CMDIFormDoc& doc)
{
  CMDIFormView* pView = doc.GetFormView();
  return pView ? dynamic_cast<CUserChildFrame*>(pView->GetParentFrame()) : nullptr;
}

// The document takes rows of a search it did not run. Its search records
// the query without a server call, a hint or the "On Query" links (handed
// values skip them); then the rows, their values and, when given, the
// columns they were cut by become exact copies, so no column realigns them
// twice. Values without an entry list give the rows their own.
bool TakeResults(CMDIFormDoc& doc, const CFieldIdTextList& qbe, const CGNString& text,
                 const CZQEntryListList& entries, const CZQEntryListFieldValueList& values,
                 const CZQEntryListFieldList* pColumns)
{
  CZQServer* pServer = doc.GetServer(0);
  if (!pServer || !doc.GetSchema())
    return false;
  const CZQNameType form(doc.GetSchema()->GetSchemaName());
  if (!doc.Search(*pServer, form, qbe, text, nullptr, 0, 2, &values, nullptr, nullptr))
    return false;
  if (pColumns)
    doc.GetColumns() = *pColumns;
  // Without an entry list the rows are the ones the search built from the
  // values.
  if (entries.GetCount() > 0)
    doc.GetEntries() = entries;
  doc.GetValues() = values;
  const CZQEntryListList& rows = doc.GetEntries();
  CZQEntryIdList& ids = doc.GetResultIds();
  ids.Free();
  for (int i = 0; i < rows.GetCount(); ++i)
    ids.Add(rows.GetItem(i)->GetEntryId().GetIds(), 0);
  return true;
}

void LoadMainToolbar(int nMode)
{
  if (CFormMainWindow* pMain = GetFormMainWindow())
    if (UINT id = GetMainToolBarForMode(nMode))
      pMain->LoadMainToolBar(id);
}

// The record's session, else the document's.
void TakeSession(COpenWindowInfo& info, CMDIFormDoc& doc)
{
  if (!info.GetSession())
    info.SetSession(dynamic_cast<CQDKSession*>(doc.GetSession()));
}

// The continuing path: a new window in the mode with the source's results,
// showing the record's entry (-1: the one the source's list shows).
CMDIFormDoc* OpenFrom(CFormWindows& windows, CMDIFormDoc& source, COpenWindowInfo& info, int nMode,
                      CZQStatusList* pStatus)
{
  CResultsView* pSourceList = ResultsViewOf(source);
  if (!source.GetSchema() || source.GetEntries().GetCount() == 0)
    return nullptr;
  const int nEntry = info.GetEntryIndex() >= 0 ? info.GetEntryIndex()
                     : pSourceList                ? pSourceList->GetFocusEntry()
                                                  : -1;
  info.SetMode(nMode);
  TakeSession(info, source);
  const CGNString form(source.GetFormName());
  CMDIFormDoc* pDoc = windows.OpenFormWindow(form, source.GetServerName().GetName(), info, pStatus);
  if (!pDoc)
    return nullptr;
  CResultsView* pList = ResultsViewOf(*pDoc);
  if (pList && pSourceList) {
    pList->SetChunkStart(pSourceList->GetChunkStart());
    *pList->GetTotalMatches() = uint32_t(info.GetMatchCount() > 0 ? info.GetMatchCount()
                                                                   : int(*pSourceList->GetTotalMatches()));
  }
  if (TakeResults(*pDoc, source.GetQbe(), source.GetSearchText(), source.GetEntries(), source.GetValues(),
                  &source.GetColumns()) &&
      pList)
    pList->ShowResultsAt(nEntry);
  if (CUserChildFrame* pFrame = FrameOf(*pDoc))
    pFrame->SetResultsPaneVisible(!info.GetHideResults());
  LoadMainToolbar(nMode);
  return pDoc;
}

}  // namespace

CMDIFormDoc* CFormWindows::OpenDisplayWindowFrom(CMDIFormDoc& doc, COpenWindowInfo& info, CZQStatusList* pStatus)
{
  return OpenFrom(*this, doc, info, COpenWindowInfo::kDisplay, pStatus);
}

CMDIFormDoc* CFormWindows::OpenModifyWindowFrom(CMDIFormDoc& doc, COpenWindowInfo& info, CZQStatusList* pStatus)
{
  return OpenFrom(*this, doc, info, COpenWindowInfo::kModify, pStatus);
}

CQDKSchemaAdapter* CFormWindows::OpenResultsWindow(const char* pszServer, const char* pszForm, COpenWindowInfo& info,
                                               const CZQEntryListList& entries,
                                               const CZQEntryListFieldValueList& values)
{
  CZQStatusList status;
  CMDIFormDoc* pDoc = OpenSearchWindow(pszForm, pszServer, info, &status);
  CMDIFormView* pView = pDoc ? pDoc->GetFormView() : nullptr;
  if (!pView)
    return nullptr;
  if (CResultsView* pList = ResultsViewOf(*pDoc)) {
    *pList->GetTotalMatches() = uint32_t(info.GetMatchCount());
    if (TakeResults(*pDoc, *info.GetFieldTexts(), *info.GetSearchText(), entries, values, nullptr))
      pList->ShowResultsAt(-1);
  }
  if (CUserChildFrame* pFrame = FrameOf(*pDoc)) {
    pFrame->SetResultsPaneVisible(true);
    if (!info.GetSearchText()->IsEmpty())
      pFrame->SetQueryBarText(*info.GetSearchText(), false);
  }
  return pView->GetSchemaAdapter();
}

CMDIFormDoc* CFormWindows::OpenModifyAllWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                           const CZQEntryIdList* pEntries)
{
  info.SetMode(COpenWindowInfo::kModifyAll);
  CZQStatusList status;
  CMDIFormDoc* pDoc = OpenFormWindow(pszForm, pszServer, info, &status);
  CMDIFormView* pView = pDoc ? pDoc->GetFormView() : nullptr;
  CZQServer* pServer = pDoc ? pDoc->GetServer(0) : nullptr;
  if (!pView || !pServer)
    return pDoc;
  // The matches of the query again, every row selected (hint 264); the
  // entries given keep their rows alone selected.
  const CZQNameType form(pDoc->GetSchema()->GetSchemaName());
  if (!pDoc->Search(*pServer, form, *info.GetFieldTexts(), *info.GetSearchText(), nullptr, 1, 5, nullptr, nullptr,
                    nullptr))
    return pDoc;
  CResultsView* pList = ResultsViewOf(*pDoc);
  if (pList && pEntries)
    pList->SelectEntries(*pEntries);
  pView->SwitchToEntryMode(COpenWindowInfo::kModifyAll, pDoc->GetSelectedIds(), 0, false);
  LoadMainToolbar(COpenWindowInfo::kModifyAll);
  return pDoc;
}
