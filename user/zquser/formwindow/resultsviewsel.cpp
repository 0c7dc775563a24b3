// The results pane's selection: which requests the form view shows, the
// automatic selection after a search, the focus entry, stepping to the next
// or previous request, and keeping the selection and sort across a refresh.
#include "childframe.h"
#include "formdoc.h"
#include "formview.h"
#include "resultsview.h"
#include "zfcpropid.h"

namespace {

constexpr int kShowDisplay = 3, kShowModify = 4;

}  // namespace

void CResultsView::CollectEntryIds(CZQEntryIdList& ids, bool bSelectedOnly) const
{
  ids.Free();
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || !m_wndList.m_hWnd)
    return;
  const UINT flags = bSelectedOnly ? LVNI_SELECTED : LVNI_ALL;
  for (int row = m_wndList.GetNextItem(-1, flags); row >= 0; row = m_wndList.GetNextItem(row, flags))
    if (const CZQEntryId* pId = pDoc->GetEntryIdOf(m_wndList.EntryOfRow(row)))
      ids.Add(pId->GetIds(), 0);
}

void CResultsView::PublishSelection()
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc)
    return;
  CZQEntryIdList ids;
  CollectEntryIds(ids, true);
  pDoc->SetSelectedIds(ids);
}

void CResultsView::SelectOnlyRow(int nRow)
{
  for (int row = m_wndList.GetNextItem(-1, LVNI_SELECTED); row >= 0;
       row = m_wndList.GetNextItem(row, LVNI_SELECTED))
    m_wndList.SetItemState(row, 0, LVIS_SELECTED);
  if (m_wndList.GetItemCount() == 0)
    return;
  // The list control focuses one row at most: every row is only selected.
  if (nRow < 0)
    m_wndList.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
  else
    m_wndList.SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

int CResultsView::GetChunkSize() const
{
  CMDIFormDoc* pDoc = GetDocument();
  int32_t n = 0;
  return pDoc && pDoc->GetViewNumber(ZQProp::kResultsChunkSize, n) ? n : 0;
}

int CResultsView::GetAutoSelectMode() const
{
  CMDIFormDoc* pDoc = GetDocument();
  int32_t n = 0;
  return pDoc && pDoc->GetViewNumber(ZQProp::kResultsAutoSelect, n) ? n : 0;
}

void CResultsView::ResetChunk()
{
  m_nChunkStart = 0;
  m_pTotalMatches.reset(new uint32_t(0));
}

void CResultsView::AutoSelect()
{
  switch (GetAutoSelectMode()) {
  case 0: {
    const int nNewest = m_bAlertList ? m_wndList.RowOfEntry(NewestAlertEntry()) : -1;
    const int nRow = nNewest >= 0 ? nNewest : 0;
    SelectOnlyRow(nRow);
    if (m_wndList.GetItemCount() > 0)
      m_wndList.EnsureVisible(nRow, FALSE);
    break;
  }
  case 1:
    SelectOnlyRow(-1);
    if (GetDocument() && GetDocument()->GetEntryCount() > 0) {
      LoadDetails();
      CheckEmptySelection();
    }
    break;
  default:
    // Nothing selected: the form view shows no request.
    CheckEmptySelection();
    break;
  }
}

void CResultsView::LoadDetails()
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || !m_wndList.m_hWnd)
    return;
  const int nFocusRow = m_wndList.RowOfEntry(m_wndList.GetFocusEntry());
  int nCurrent = -1;
  if (nFocusRow >= 0 && (m_wndList.GetItemState(nFocusRow, LVIS_SELECTED) & LVIS_SELECTED))
    nCurrent = m_wndList.GetFocusEntry();
  else if (int row = m_wndList.GetNextItem(-1, LVNI_SELECTED); row >= 0)
    nCurrent = m_wndList.EntryOfRow(row);
  PublishSelection();
  const int nSelected = m_wndList.GetSelectedCount();
  pDoc->SetShownIndex(nSelected == 0 ? -1 : (nSelected == 1 ? nCurrent : -2));
  // The focus row drawn as it is stays: a load after the list's paint
  // would paint the list again.
  if (nCurrent != -1 && nCurrent != m_wndList.GetFocusEntry())
    m_wndList.SetFocusEntry(nCurrent, false);
  m_bDetailsWaiting = m_bHoldDetails;
  if (m_bHoldDetails)
    return;
  CMDIFormView* pView = pDoc->GetFormView();
  if (pView && !m_bSelectingEntry) {
    const bool bReload = m_bFreshResults || pDoc->IsModified() || m_bReloadRequested;
    // The selection published above: collecting it walks the list's rows.
    pView->SwitchToEntryMode(pView->GetWindowMode() == kShowDisplay ? kShowDisplay : kShowModify,
                             pDoc->GetSelectedIds(), nCurrent, bReload);
    m_bFreshResults = 0;
    m_bReloadRequested = 0;
    UpdateFrameStatus();
  }
}

void CResultsView::SetPaintListFirst(bool bOn)
{
  m_bHoldDetails = bOn;
  if (!bOn && m_bDetailsWaiting)
    LoadDetailsAfterPaint();
}

void CResultsView::LoadDetailsAfterPaint()
{
  if (!m_hWnd || !SetTimer(kDetailsTimer, 0))
    LoadDetails();
}

void CResultsView::DropWaitingDetails()
{
  m_bDetailsWaiting = 0;
  if (m_hWnd)
    KillTimer(kDetailsTimer);
}

void CResultsView::OnItemChanged(const NMLISTVIEW* change)
{
  m_bItemChanged = 1;
  if (m_wndList.IsReordering())
    return;
  if ((change->uNewState ^ change->uOldState) & LVIS_SELECTED) {
    RECT rc{};
    if (m_wndList.GetItemRect(change->iItem, &rc, LVIR_BOUNDS)) {
      RECT client;
      m_wndList.GetClientRect(&client);
      rc.left = 0;
      rc.right = client.right;
      ::InvalidateRect(m_wndList.m_hWnd, &rc, FALSE);
    }
  }
  if (((change->uNewState & LVIS_FOCUSED) || change->iItem == m_nClickedItem) && !m_bIgnoreFocus)
    LoadDetails();
}

void CResultsView::CheckEmptySelection()
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || !m_wndList.m_hWnd || m_wndList.GetSelectedCount() > 0)
    return;
  pDoc->SetSelectedIds(CZQEntryIdList());
  pDoc->SetShownIndex(-1);
  m_wndList.SetFocusEntry(-1, false);
  if (CMDIFormView* pView = pDoc->GetFormView())
    pView->ShowNoRequest();
  UpdateFrameStatus();
}

void CResultsView::UpdateFrameStatus()
{
  if (CUserChildFrame* pFrame = GetChildFrame())
    pFrame->UpdateStatusText();
}

bool CResultsView::CanLeaveCurrentRequest()
{
  m_bIgnoreFocus = 0;
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || !pDoc->RunUnDisplay())
    return !pDoc;
  CMDIFormView* pView = pDoc->GetFormView();
  return !pView || pView->ConfirmDiscardChanges();
}

void CResultsView::OnFocusRowClick(int nRow)
{
  m_bIgnoreFocus = 1;
  m_nClickedItem = nRow;
}

void CResultsView::BeginRowClick(int nRow)
{
  m_nClickedItem = nRow;
  m_bItemChanged = 0;
}

void CResultsView::SetFocusEntry(int nEntry, bool bSelect) { m_wndList.SetFocusEntry(nEntry, bSelect); }

void CResultsView::SelectEntry(int nEntry)
{
  if (m_wndList.GetSelectedCount() == 1) {
    m_bSelectingEntry = 1;
    const int nRow = m_wndList.RowOfEntry(nEntry);
    SelectOnlyRow(nRow);
    m_bSelectingEntry = 0;
    m_wndList.EnsureVisible(nRow, FALSE);
    return;
  }
  m_bSelectingEntry = 1;
  m_wndList.SetFocusEntry(nEntry, true);
  m_bSelectingEntry = 0;
}

void CResultsView::MarkEntryChanged(int nEntry) { m_wndList.MarkChanged(nEntry); }

// Candidates in display order: every row's entry id, or the document's
// selected ids when the list is empty.
static void StepCandidates(const CResultsView& view, CZQEntryIdList& ids, const CMDIFormDoc& doc)
{
  view.CollectEntryIds(ids, false);
  if (ids.GetCount() == 0)
    ids = doc.GetSelectedIds();
}

static int FindEntryIndex(CMDIFormDoc& doc, const CZQEntryId* pId)
{
  if (!pId || pId->GetIds().numItems == 0)
    return -1;
  for (int i = 0; i < doc.GetEntryCount(); i++)
    if (doc.GetEntryIdOf(i)->IsEqual(pId->GetIds()))
      return i;
  return -1;
}

int CResultsView::NextEntryIndex(int nEntry)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc)
    return -1;
  CZQEntryIdList ids;
  StepCandidates(*this, ids, *pDoc);
  if (ids.GetCount() == 0)
    return -1;
  const int nRow = m_wndList.RowOfEntry(nEntry);
  const int nNext = nRow < 0 ? 0 : (nRow + 1) % ids.GetCount();
  return FindEntryIndex(*pDoc, ids.GetItem(nNext));
}

int CResultsView::PreviousEntryIndex(int nEntry)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc)
    return -1;
  CZQEntryIdList ids;
  StepCandidates(*this, ids, *pDoc);
  const int n = ids.GetCount();
  if (n == 0)
    return -1;
  const int nRow = m_wndList.RowOfEntry(nEntry);
  const int nPrevious = nRow <= 0 ? n - 1 : nRow - 1;
  return FindEntryIndex(*pDoc, ids.GetItem(nPrevious));
}

void CResultsView::SaveSort()
{
  m_nSavedSortColumn = m_wndList.GetSortColumn();
  m_bSavedAscending = !m_wndList.IsDescending();
}

void CResultsView::RestoreSort()
{
  if (m_nSavedSortColumn < 0 || m_nSavedSortColumn >= m_wndHeader.GetColumnCount())
    return;
  m_wndList.SetSortColumn(m_nSavedSortColumn);
  m_wndList.SetDescending(!m_bSavedAscending);
  m_wndList.SortRows();
}

void CResultsView::SaveSelection()
{
  CollectEntryIds(m_savedSelection, true);
  m_nSavedFocus = m_wndList.GetFocusEntry();
  CMDIFormDoc* pDoc = GetDocument();
  if (m_nSavedFocus != -1 && pDoc)
    if (const CZQEntryId* pId = pDoc->GetEntryIdOf(m_nSavedFocus))
      m_savedFocusId = *pId;
  m_bRestorePending = 1;
}

bool CResultsView::SelectSavedIds()
{
  CMDIFormDoc* pDoc = GetDocument();
  for (int i = 0; i < m_savedSelection.GetCount(); i++) {
    const int nEntry = FindEntryIndex(*pDoc, m_savedSelection.GetItem(i));
    const int nRow = m_wndList.RowOfEntry(nEntry);
    if (nRow >= 0)
      m_wndList.SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
  }
  return pDoc->GetEntryCount() > 0;
}

void CResultsView::RestoreSelection(bool bAutoSelect)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || !m_wndList.m_hWnd)
    return;
  for (int row = m_wndList.GetNextItem(-1, LVNI_SELECTED); row >= 0;
       row = m_wndList.GetNextItem(row, LVNI_SELECTED))
    m_wndList.SetItemState(row, 0, LVIS_SELECTED);
  SelectSavedIds();
  m_bRestorePending = 0;
  if (m_savedSelection.GetCount() > 0) {
    const int nFocus = FindEntryIndex(*pDoc, &m_savedFocusId);
    if (nFocus < 0) {
      if (bAutoSelect)
        AutoSelect();
      m_savedSelection.Free();
    } else {
      m_wndList.SetFocusEntry(nFocus, true);
      m_bFreshResults = 0;
    }
  }
  CMDIFormView* pView = pDoc->GetFormView();
  if (pView && pView->IsNoRequest() && pDoc->GetEntryCount() > 0)
    AutoSelect();
  PublishSelection();
  if (pDoc->GetSelectedIds().GetCount() == 0)
    pDoc->SetShownIndex(-1);
  LoadDetails();
  if (pView && m_wndList.GetSelectedCount() == 0)
    pView->ShowNoRequest();
}
