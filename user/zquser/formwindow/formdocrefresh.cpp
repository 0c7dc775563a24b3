// The form document: running the last search again, keeping the results
// pane's sort and selection, and stepping back one chunk when the shown
// chunk came back empty.
//
// Not yet here: the form view's part (leaving a changed request, the
// refreshing mark, New Search or the empty window after an empty result,
// its navigation and chunk buttons) and the frame's status text.
#include "formdoc.h"

#include "csadapter.h"
#include "csmacrec.h"
#include "csworkspace.h"
#include "zfcserver.h"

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
  }
  return bResult;
}
