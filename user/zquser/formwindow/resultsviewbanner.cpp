// The results pane's banner: its two texts, the timer on its indicator (the
// time since the rows were loaded, or with auto refresh the minutes to the
// next refresh) and the indicator's picture, and the non-client side that
// reserves, paints and hit-tests the band above the list.
#include "bannerhost.h"
#include "childframe.h"
#include "formdoc.h"
#include "refreshqueue.h"
#include "resultsbanner.h"
#include "resultsview.h"
#include "zquserres.h"

void CResultsView::UpdateBannerTexts(int nCount)
{
  if (!m_pBanner)
    return;
  CGNString first, second;
  GetBannerTexts(nCount, first, second);
  m_pBanner->SetTitle(first, second);
}

void CResultsView::RestartTimer()
{
  if (!m_pBanner)
    return;
  m_timeLoaded = CRefreshQueue::Get().Now();
  m_pBanner->ShowIndicator(true);
  UpdateTimerText();
  m_pBanner->RedrawHost();
}

bool CResultsView::IsAutoRefreshOn(int& nMinutes) const
{
  CUserChildFrame* pFrame = GetChildFrame();
  nMinutes = pFrame ? pFrame->GetRefreshInterval() : 0;
  return pFrame && pFrame->IsAutoRefreshOn();
}

void CResultsView::UpdateTimerText()
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!m_hWnd || !GetParentFrame() || !pDoc)
    return;
  int nMinutes = 0;
  const bool bAuto = IsAutoRefreshOn(nMinutes);
  const CGNString text =
      FormatTimerText(TimerSeconds(bAuto, nMinutes, pDoc->GetSearchTime(), m_timeLoaded, CRefreshQueue::Get().Now()));
  if (m_pBanner) {
    CString shown;
    m_pBanner->GetIndicatorText(shown);
    if (shown != static_cast<const char*>(text))
      m_pBanner->SetIndicatorText(text);
  }
  UpdateRefreshIcon(false);
}

void CResultsView::UpdateRefreshIcon(bool bAlsoText)
{
  int nMinutes = 0;
  if (m_pBanner)
    m_pBanner->SetIndicatorBitmap(IsAutoRefreshOn(nMinutes) ? IDB_AUTO_REFRESH_ON : IDB_AUTO_REFRESH);
  if (bAlsoText)
    UpdateTimerText();
}

void CResultsView::OnFormOpened()
{
  CMDIFormDoc* pDoc = GetDocument();
  if (m_pBanner && pDoc && pDoc->GetProp205() == 0) {
    m_pBanner.reset();
    if (m_hWnd)
      SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  UpdateBannerTexts(2);
}

LRESULT CResultsView::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
  auto own = [this](UINT m, WPARAM w, LPARAM l) { return PaneWindowProc(m, w, l); };
  if (!m_pBanner)
    return own(msg, wp, lp);
  return RouteBannerMessage(*m_pBanner, *this, msg, wp, lp, own);
}
