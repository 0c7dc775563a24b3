// Next and Previous, and Save and Next once Save went through: the form
// view leaves the shown request (its "On Un-Display" links, the question
// about changed values) and loads its neighbour: in the picked or selected
// requests while the results pane is hidden, else in the results list's
// order, wrapping at the ends.
#include "formview.h"

#include "childframe.h"
#include "formdoc.h"
#include "resultsview.h"

void CMDIFormView::OnSaveAndNext()
{
  ExitRunningGuide();
  if (Save() == 1)
    StepRequest(true);
}

void CMDIFormView::StepRequest(bool bNext)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc)
    return;
  if (pDoc->GetActiveLinkEngine() && !pDoc->RunUnDisplay())
    return;
  if (pDoc->IsModified() && m_nMode != 2 && !ConfirmDiscardChanges())
    return;
  pDoc->SetModifiedFlag(FALSE);
  CResultsView* pResults = GetResultsPaneView();
  const bool bResultsShown = pResults && IsFramePaneVisible(CUserChildFrame::kResultsPane);
  int nIndex = -1;
  if (pDoc->IsSelectionSet() && !bResultsShown) {
    nIndex = bNext ? pDoc->GetNextPicked(m_nCurrentMatch) : pDoc->GetPreviousPicked(m_nCurrentMatch);
  } else if (pDoc->GetSelectedIds().GetCount() <= 1) {
    if (pResults)
      nIndex = bNext ? pResults->NextEntryIndex(pDoc->GetCurrentIndex())
                     : pResults->PreviousEntryIndex(pDoc->GetCurrentIndex());
    if (nIndex < 0)
      nIndex = bNext ? pDoc->GetNextIndex() : pDoc->GetPreviousIndex();
  } else {
    nIndex = bNext ? pDoc->GetNextPicked(m_nCurrentMatch) : pDoc->GetPreviousPicked(m_nCurrentMatch);
  }
  ClearFields(false, false, false);
  CZQStatusList status;
  if (!pDoc->DisplayEntryAt(nIndex, status, m_hWnd && IsWindowVisible() ? 1 : 0, true))
    return;
  m_nCurrentMatch = nIndex;
  UpdateBanner();
  if (pResults)
    pResults->SelectEntry(nIndex);
}
