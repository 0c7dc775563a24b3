// The results pane's commands that open other windows on its rows: a
// display or modify window that continues these results (Open, Enter,
// Display, Modify Individual, a double click), a window showing the same
// results (Open Results) and a modify-all window (Modify All Matching).
// The application opens the windows; the pane fills the opening record.
// The alert list opens its alerts' requests itself (resultsviewalerts.cpp).
#include <memory>

#include "appsessions.h"
#include "csadapter.h"
#include "csmacrec.h"
#include "csmacsearch.h"
#include "cspref.h"
#include "csschema.h"
#include "csstaterr.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "formview.h"
#include "formwindows.h"
#include "qdksession.h"
#include "resultsview.h"
#include "zfcopenwnd.h"

namespace {

constexpr int kDisplayMode = 3;
// Partial selections will become full selections on playback.
constexpr int kMsgPartialSelection = 1204;

CCSMacroRecorder* RecordingRecorder(CMDIFormDoc& doc)
{
  CAppAdapter* pSession = doc.GetSession();
  CCSMacroRecorder* pRecorder = pSession ? pSession->GetMacroRecorder() : nullptr;
  return pRecorder && pRecorder->IsRecording() ? pRecorder : nullptr;
}

// A record for a window in the document's session.
void InDocumentSession(COpenWindowInfo& info, CMDIFormDoc& doc)
{
  info.SetSession(dynamic_cast<CQDKSession*>(doc.GetSession()));
}

bool IsDisplayWindow(CMDIFormDoc& doc)
{
  CMDIFormView* pView = doc.GetFormView();
  return pView && pView->GetWindowMode() == kDisplayMode;
}

// "ResultOpenOnDblClk" is "0": a double click opens a window without
// its results pane.
bool DoubleClickHidesResults(CMDIFormDoc& doc)
{
  CAppAdapter* pSession = doc.GetSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  return !pPrefs || CGNString(pPrefs->ResultOpenOnDblClk) == "0";
}

}  // namespace

void CResultsView::ShowResultsAt(int nEntry)
{
  m_bFreshResults = 1;
  m_wndList.SetRows(0);
  RebuildColumns();
  // Filled without a selection: the entry's row is chosen below.
  m_bRestorePending = 1;
  FillFromDocument(false);
  m_bRestorePending = 0;
  const int nRow = m_wndList.RowOfEntry(nEntry);
  if (nRow < 0) {
    AutoSelect();
  } else {
    SelectOnlyRow(nRow);
    m_wndList.EnsureVisible(nRow, FALSE);
  }
  Invalidate();
  UpdateFrameStatus();
}

void CResultsView::SelectEntries(const CZQEntryIdList& ids)
{
  if (!GetDocument() || !m_wndList.m_hWnd)
    return;
  for (int row = m_wndList.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_wndList.GetNextItem(row, LVNI_SELECTED))
    m_wndList.SetItemState(row, 0, LVIS_SELECTED);
  m_savedSelection = ids;
  SelectSavedIds();
  m_savedSelection.Free();
  PublishSelection();
  UpdateFrameStatus();
}

void CResultsView::OnOpen()
{
  CMDIFormDoc* pDoc = GetDocument();
  if (pDoc && IsDisplayWindow(*pDoc))
    OnDisplay();
  else
    OnModifyIndividual();
}

void CResultsView::OnDisplay()
{
  CMDIFormDoc* pDoc = GetDocument();
  CFormWindows* pWindows = CFormWindows::GetInstance();
  if (!pDoc || !pWindows || !pDoc->GetSchema())
    return;
  if (CCSMacroRecorder* pRecorder = RecordingRecorder(*pDoc)) {
    pRecorder->AddAction(std::make_unique<CCSMacroSetSchemaAction>(pDoc->GetFormName(),
                                                                   pDoc->GetServerName().GetName()));
    pRecorder->AddAction(std::make_unique<CCSMacroQueryAction>(pDoc->GetQbe(), pDoc->GetSearchText(), true));
    pRecorder->AddAction(std::make_unique<CCSMacroDisplayModifyAction>(0));
  }
  COpenWindowInfo info;
  info.SetEntryIndex(-1);
  info.SetHideResults(true);
  info.SetMatchCount(int(*m_pTotalMatches));
  info.SetRunOnLoaded(false);
  pWindows->OpenDisplayWindowFrom(*pDoc, info, nullptr);
}

void CResultsView::OnModifyIndividual()
{
  CMDIFormDoc* pDoc = GetDocument();
  CFormWindows* pWindows = CFormWindows::GetInstance();
  // The alert list opens its alerts' requests by their own rules.
  if (!pDoc || !pWindows || m_bAlertList || pDoc->GetSelectedIds().GetCount() == 0)
    return;
  COpenWindowInfo info;
  info.SetHideResults(true);
  info.SetRunOnLoaded(false);
  pWindows->OpenModifyWindowFrom(*pDoc, info, nullptr);
}

void CResultsView::OnDoubleClick()
{
  CMDIFormDoc* pDoc = GetDocument();
  CAppSessions* pApp = GetAppSessions();
  if (!pDoc || !pApp)
    return;
  if (RecordingRecorder(*pDoc)) {
    CZQStatusList none;
    CCSStatusError(pApp->GetDefaultSession(), kMsgPartialSelection, none).Report();
  }
  const int nRow = m_wndList.GetDoubleClickedRow();
  if (nRow < 0)
    return;
  // An alert opens what it points to.
  if (m_bAlertList) {
    OpenAlert(m_wndList.EntryOfRow(nRow));
    return;
  }
  m_wndList.SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
  if (!m_bIgnoreFocus)
    LoadDetails();
  COpenWindowInfo info;
  info.SetEntryIndex(m_wndList.EntryOfRow(nRow));
  info.SetRunOnLoaded(false);
  info.SetHideResults(DoubleClickHidesResults(*pDoc));
  CFormWindows* pWindows = CFormWindows::GetInstance();
  if (!pWindows)
    return;
  if (IsDisplayWindow(*pDoc))
    pWindows->OpenDisplayWindowFrom(*pDoc, info, nullptr);
  else
    pWindows->OpenModifyWindowFrom(*pDoc, info, nullptr);
}

void CResultsView::OnOpenResults()
{
  CMDIFormDoc* pDoc = GetDocument();
  CFormWindows* pWindows = CFormWindows::GetInstance();
  // The alert list's own window is the alert list.
  if (!pDoc || !pWindows || m_bAlertList || !pDoc->GetSchema())
    return;
  COpenWindowInfo info;
  InDocumentSession(info, *pDoc);
  info.SetFieldTexts(pDoc->GetQbe());
  info.SetSearchText(pDoc->GetSearchText());
  info.SetMatchCount(int(*m_pTotalMatches));
  pWindows->OpenResultsWindow(pDoc->GetServerName().GetName(), pDoc->GetFormName(), info, pDoc->GetEntries(),
                              pDoc->GetValues());
}

void CResultsView::OnModifyAllMatching()
{
  CMDIFormDoc* pDoc = GetDocument();
  CFormWindows* pWindows = CFormWindows::GetInstance();
  if (!pDoc || !pWindows || !pDoc->GetSchema())
    return;
  CZQEntryIdList ids;
  CollectEntryIds(ids, m_wndList.m_hWnd && m_wndList.GetSelectedCount() > 0);
  COpenWindowInfo info;
  InDocumentSession(info, *pDoc);
  info.SetFieldTexts(pDoc->GetQbe());
  info.SetSearchText(pDoc->GetSearchText());
  pWindows->OpenModifyAllWindow(pDoc->GetFormName(), pDoc->GetServerName().GetName(), info,
                                ids.GetCount() > 0 ? &ids : nullptr);
}
