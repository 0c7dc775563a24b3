// The form view and the results of a search: the panes arranged when a
// search brings requests (update hints 258 and 264, WM_USER+200) and the
// match-position text of the status bar.
#include "formview.h"

#include <string>

#include "childframe.h"
#include "csadapter.h"
#include "cspref.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "zquserres.h"

namespace {

constexpr int kResultsSearchMode = 2;

}  // namespace

void CMDIFormView::ArrangePanesForResults()
{
  CMDIFormDoc* pDoc = GetDocument();
  auto* pFrame = m_hWnd ? dynamic_cast<CUserChildFrame*>(GetParentFrame()) : nullptr;
  if (!pDoc || !pFrame || pDoc->GetResultIds().GetCount() == 0)
    return;
  if (m_nMode != kResultsSearchMode)
    pFrame->ShowQueryBar(false);
  // A refresh keeps the panes as the user left them.
  if (m_bRefreshing)
    return;
  // Held from the screen while they move, the panes paint once when they
  // show: else each resize paints the moved windows' frames and backgrounds
  // at once, the list's three times as its scroll bars come with its rows.
  HWND hSplitter = pFrame->GetSplitter() ? pFrame->GetSplitter()->m_hWnd : nullptr;
  if (hSplitter)
    ::SendMessage(hSplitter, WM_SETREDRAW, FALSE, 0);
  CUserPreferences* pPrefs = GetPreferences();
  // "Results only": the list takes the window; else both panes show.
  if (pPrefs && CGNString(pPrefs->SplitResultsView) == "1")
    pFrame->SetPaneState(CUserChildFrame::kDetailsPane, CUserChildFrame::kHide);
  else
    pFrame->ResetPanes();
  if (hSplitter && ::IsWindow(hSplitter)) {
    ::SendMessage(hSplitter, WM_SETREDRAW, TRUE, 0);
    ::RedrawWindow(hSplitter, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

LRESULT CMDIFormView::OnArrangePanes(WPARAM, LPARAM)
{
  ArrangePanesForResults();
  return 0;
}

void CMDIFormView::OnResults()
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || pDoc->GetResultIds().GetCount() == 0)
    return;
  ArrangePanesForResults();
  RefreshFieldSymbols(true);
}

void CMDIFormView::GetMatchPositionText(int nPane, CGNString& text)
{
  text.Empty();
  CMDIFormDoc* pDoc = GetDocument();
  if (nPane != 0 || !pDoc)
    return;
  const int nCount = pDoc->GetResultIds().GetCount();
  const int nCurrent = pDoc->GetShownIndex();
  if (nCount > 0 && nCurrent >= 0)
    text.LoadStringResource(IDS_RESULTS_NUMBER, std::to_string(nCurrent + 1).c_str(),
                            std::to_string(nCount).c_str());
}
