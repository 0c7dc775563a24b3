// Searching from the form window: Search (command 7303) collects the
// window's query pairs and the advanced search bar's text and has the
// document run the search; Modify All searches and switches the matches to
// modify-all mode; Delete searches and deletes every match after asking.
#include "formview.h"

#include "appsessions.h"
#include "centralfiles.h"
#include "csadapter.h"
#include "csfldinst.h"
#include "csmacdata.h"
#include "csmacrec.h"
#include "cspref.h"
#include "csstaterr.h"
#include "csworkspace.h"
#include "errordlg.h"
#include "formdoc.h"
#include "formtext.h"
#include "qdkadapter.h"
#include "resultsview.h"
#include "zfcschma.h"
#include "zquserres.h"

namespace {

constexpr int kSearchingMode = 2;
// Follow-ups of the document's search: show the first match for
// modifying, keep the results for Modify All, or send no results hint.
constexpr int kShowForModify = 4, kShowForModifyAll = 5, kNoResultsHint = 2;
constexpr int kMsgRecordedOnly = 1214;
constexpr int kRecordedType = 2;
constexpr UINT_PTR kSearchWorkerTimer = 1;

}  // namespace

void CMDIFormView::OnSearch()
{
  CAppSessions* pApp = GetAppSessions();
  CCentralFiles* pCentral = GetCentralFiles();
  CMDIFormDoc* pDoc = GetDocument();
  CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  // The recent searches change with the search: their file is marked by
  // the path the workspace writes it to.
  CGNString path;
  if (pApp && pCentral && pApp->HasServerPreferences() && pWorkspace && pWorkspace->GetRecentSearchFilePath(path))
    pCentral->MarkLocalModified("Search Files", path);
  Search(1, kShowForModify);
}

void CMDIFormView::StartSearchWorkerWhenIdle()
{
  if (m_hWnd)
    SetTimer(kSearchWorkerTimer, 0);
}

void CMDIFormView::OnTimer(UINT_PTR nId)
{
  if (nId != kSearchWorkerTimer) {
    CMDISchemaView::OnTimer(nId);
    return;
  }
  KillTimer(kSearchWorkerTimer);
  CMDIFormDoc* pDoc = GetDocument();
  if (pDoc && m_nMode == kSearchingMode)
    pDoc->StartSearchWorker();
}

void CMDIFormView::Search(int report, int followUp)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (m_nMode != kSearchingMode || !pDoc || !CheckPopupEdits())
    return;
  CGNString text;
  GetQueryBarText(text);
  pDoc->SetSearchSource(3, CGNString());
  RunSearch(nullptr, text, report, followUp);
  CResultsView* pResults = GetResultsPaneView();
  if (pResults && pResults->IsChunked())
    UpdateChunkButtons();
  UpdateNavigationButtons();
}

void CMDIFormView::RunSearch(CFieldIdTextList* pPresetPairs, const CGNString& text, int report, int followUp)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  CZQServer* pServer = pDoc ? pDoc->GetServer(0) : nullptr;
  CZQStatusList status;
  if (!pServer || !CommitAndValidate(status))
    return;
  if (pPresetPairs && GetSchemaAdapter()) {
    for (int i = 0; i < pPresetPairs->GetCount(); ++i) {
      CZQInternalId id;
      CGNString value;
      if (pPresetPairs->GetAt(i, id, value))
        GetSchemaAdapter()->SetFieldText(id.GetId(), value);
    }
  }
  CFieldIdTextList pairs;
  CollectQueryFields(pairs, false);
  const CZQNameType form(pSchema->GetSchemaName());
  // The user's own searches are recorded; Delete and Modify All record
  // their own steps.
  CAppAdapter* pSession = pDoc->GetSession();
  CCSMacroRecorder* pRecorder = pSession ? pSession->GetMacroRecorder() : nullptr;
  if (pRecorder && followUp == kShowForModify)
    pRecorder->RecordSearch(GetSchemaAdapter(), pairs, text, 0);
  // The user waits for the list: the first request loads after it shows.
  struct ListFirst {
    CResultsView* pResults;
    explicit ListFirst(CResultsView* p) : pResults(p)
    {
      if (pResults)
        pResults->SetPaintListFirst(true);
    }
    ~ListFirst()
    {
      if (pResults)
        pResults->SetPaintListFirst(false);
    }
  } listFirst(GetResultsPaneView());
  if (pDoc->Search(*pServer, form, pairs, text, nullptr, report, followUp, nullptr, nullptr, nullptr))
    NoteRecentSearch(pairs, text);
}

void CMDIFormView::OnModifyAll()
{
  CMDIFormDoc* pDoc = GetDocument();
  if (m_nMode != kSearchingMode || !pDoc)
    return;
  Search(1, kShowForModifyAll);
  if (pDoc->GetResultIds().GetCount() == 0)
    return;
  // Every match is a target.
  const CZQEntryIdList ids(pDoc->GetResultIds());
  pDoc->SetSelectedIds(ids);
  pDoc->SetShownIndex(-2);
  SwitchToEntryMode(5, ids, 0, 0);
}

void CMDIFormView::OnDelete()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (m_nMode != kSearchingMode || !pSchema)
    return;
  Search(1, kNoResultsHint);
  const CZQEntryIdList ids(pDoc->GetResultIds());
  const int nCount = ids.GetCount();
  if (nCount == 0)
    return;
  const CGNString caption =
      FormatResourceText(IDS_RESULTS_DELETE_CAPTION, pSchema->GetSchemaName().GetName(), pDoc->GetServerName().GetName());
  const CGNString text = FormatResourceText(nCount < 2 ? IDS_RESULTS_DELETE_ONE : IDS_RESULTS_DELETE_MANY, nCount);
  const bool bVisible = m_hWnd && IsWindowVisible();
  if (::MessageBoxA(m_hWnd, text, caption, MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2) == IDOK) {
    CAppAdapter* pSession = pDoc->GetSession();
    CCSMacroRecorder* pRecorder = pSession ? pSession->GetMacroRecorder() : nullptr;
    if (pRecorder)
      pRecorder->AddAction(std::make_unique<CCSMacroDeleteAction>());
    if (pRecorder && pRecorder->IsRecording()) {
      CZQStatusList recorded;
      recorded.AddMessage(kMsgRecordedOnly, kRecordedType);
      CAppSessions* pApp = GetAppSessions();
      CCSStatusError(pApp ? pApp->GetDefaultSession() : pSession, 0, recorded).Report();
    } else if (CZQServer* pServer = pDoc->GetServer(0)) {
      CZQStatusList status;
      bool bDeleted = true;
      for (int i = 0; bDeleted && i < nCount; ++i) {
        status.RemoveAll(true);
        bDeleted = pSchema->DeleteEntry(*pServer, *ids.GetItem(i), status);
        if (bVisible)
          DisplayStatusList(status);
      }
      if (bDeleted) {
        pDoc->SetModifiedFlag(FALSE);
        ResetEdited();
      }
    }
  }
  CUserPreferences* pPrefs = GetPreferences();
  if (!pPrefs || CGNString(pPrefs->QueryOnOpen) != "2")
    ApplySearchOpenPreference(false, false);
}
