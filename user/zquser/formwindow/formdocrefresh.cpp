// The form document: running the last search again, keeping the results
// pane's sort and selection, and stepping back one chunk when the shown
// chunk came back empty, else, with nothing found, New Search in a search
// window and no request in the others; the "On Un-Display" step and the
// form view's question before the shown request is left.
#include "formdoc.h"

#include "childframe.h"
#include "csadapter.h"
#include "csmacrec.h"
#include "csworkspace.h"
#include "formview.h"
#include "schemaview.h"
#include "zfcserver.h"

bool CMDIFormDoc::RunUnDisplay()
{
  CMDISchemaView* pView = GetView();
  if (!pView || !GetActiveLinkEngine())
    return true;
  pView->RefreshFieldSymbols(false);
  return RunEvent(FormEvent::kUnDisplay);
}

bool CMDIFormDoc::Refresh(bool bDropSort)
{
  if (m_pSession) {
    CCSMacroRecorder* pRecorder = m_pSession->GetMacroRecorder();
    if (pRecorder && pRecorder->IsRecording())
      return true;
  }
  CMDISchemaView* pView = GetView();
  const int nMode = pView ? pView->GetWindowMode() : 0;
  if (nMode == 1)
    return false;
  CMDIFormView* pFormView = GetFormView();
  if ((nMode == 4 || nMode == 5) && (!RunUnDisplay() || (pFormView && !pFormView->ConfirmDiscardChanges())))
    return false;
  CSearchResultsPane* pPane = GetResultsPane();
  if (pPane) {
    if (!bDropSort)
      pPane->SaveSort();
    pPane->SaveSelection();
  }
  CZQServer* pServer = GetServer(0);
  if (!m_bMultiServer && !pServer) {
    CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
    pServer = pWorkspace ? pWorkspace->GetServer(m_server.GetName()) : nullptr;
  }
  if (!m_bMultiServer && !pServer)
    return false;
  // Outside search mode an empty result is no news.
  if (nMode != 2)
    m_bReportNoMatch = false;
  if (pFormView)
    pFormView->SetRefreshing(true);
  bool bResult;
  if (m_bMultiServer) {
    const std::vector<CAlertForm> forms = m_alertForms;
    bResult = QueryAlerts(forms, m_qbe, m_searchText, 1);
  } else {
    const CFieldIdTextList qbe = m_qbe;
    const CGNString text = m_searchText;
    const CZQNameType form = m_lastForm;
    bResult = Search(*pServer, form, qbe, text, nullptr, 1, 4, nullptr, nullptr, &m_qualifier);
  }
  if (pFormView)
    pFormView->SetRefreshing(false);
  m_bReportNoMatch = true;
  if (bResult && pPane) {
    if (!bDropSort)
      pPane->RestoreSort();
    pPane->RestoreSelection(false);
  }
  if (m_resultIds.GetCount() == 0 && pPane && pPane->GetChunkSize() > 0 && m_bRefreshOnEmptyChunk &&
      pPane->GetChunkStart() > 0) {
    const int nBack = pPane->GetChunkStart() - pPane->GetChunkSize();
    pPane->SetChunkStart(nBack > 0 ? nBack : 0);
    m_bRefreshOnEmptyChunk = false;
    bResult = Refresh(false);
    m_bRefreshOnEmptyChunk = true;
  } else if (m_resultIds.GetCount() == 0 && pFormView) {
    // Nothing left to show: a search window starts a new search, the other
    // windows show no request.
    if (nMode == 2)
      pFormView->OnNewSearch();
    else if (nMode >= 3 && nMode <= 5)
      pFormView->ShowNoRequest();
  }
  if (pView && pView->m_hWnd)
    if (auto* pFrame = dynamic_cast<CUserChildFrame*>(pView->GetParentFrame()))
      pFrame->UpdateStatusText();
  if (pFormView && pPane && pPane->IsChunked())
    pFormView->UpdateChunkButtons();
  return bResult;
}
