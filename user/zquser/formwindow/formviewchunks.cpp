// The form view's chunk commands and the buttons of its banners.
#include "bannerres.h"
#include "ctlbarres.h"
#include "formdoc.h"
#include "formview.h"
#include "resultspane.h"
#include "searchbanner.h"

namespace {

// The mode whose banner is the search banner.
constexpr int kSearchBannerMode = 2;

}  // namespace

void CMDIFormView::StepChunk(bool bNext)
{
  CMDIFormDoc* pDoc = GetDocument();
  CSearchResultsPane* pPane = pDoc ? pDoc->GetResultsPane() : nullptr;
  if ((m_nMode != 3 && m_nMode != 4) || !pPane || !pPane->IsChunked())
    return;
  const int nSize = pPane->GetChunkSize();
  const int nTotal = pPane->GetTotalMatches() ? int(*pPane->GetTotalMatches()) : 0;
  int nStart = pPane->GetChunkStart() + (bNext ? nSize : -nSize);
  if (bNext && nTotal < nStart)
    nStart -= nSize;
  if (nStart < 0)
    nStart = 0;
  pPane->SetChunkStart(nStart);
  pDoc->Refresh(false);
  // A chunk that the server no longer fills: back where the step came from.
  if (pDoc->GetEntries().GetCount() == 0) {
    const int nBack = pPane->GetChunkStart() + (bNext ? -nSize : nSize);
    pPane->SetChunkStart(nBack > 0 ? nBack : 0);
    pDoc->Refresh(false);
  }
  if (pPane->IsChunked())
    UpdateChunkButtons();
  UpdateNavigationButtons();
}

void CMDIFormView::OnBannerButton(UINT id)
{
  if (m_nMode == kSearchBannerMode) {
    if (id == CSearchBanner::kSearchCommand)
      OnSearch();
    return;
  }
  switch (id) {
  case ID_BANNER_ACTION: Save(); break;
  case ID_NAVIGATE_PREV: OnPrevious(); break;
  case ID_NAVIGATE_NEXT: OnNext(); break;
  case ID_PREV_CHUNK: OnPreviousChunk(); break;
  case ID_NEXT_CHUNK: OnNextChunk(); break;
  default: break;
  }
}
