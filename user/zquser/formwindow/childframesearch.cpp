// The form window frame's search commands: the default action of
// Ctrl+Enter, Search, Refresh Search, the Auto Refresh dialog, and the
// status texts of the active window. Save and Search themselves are the
// form view's; the frame only routes to them.
#include "childframe.h"

#include "formdoc.h"
#include "formhost.h"
#include "formview.h"
#include "querypolling.h"
#include "resultsview.h"
#include "zquserres.h"

namespace {

constexpr int kDefaultSubmitMode = 1;
constexpr int kDefaultSearchMode = 2;
constexpr int kDefaultModifyAllMode = 5;
// The document's menu flags of Save and of Auto Refresh.
constexpr int kSaveFlag = 406;
constexpr int kAutoRefreshFlag = 407;

bool ShowsRequests(int nMode) { return nMode >= 3 && nMode <= kDefaultModifyAllMode; }

}  // namespace

void CUserChildFrame::PerformDefaultAction()
{
  CMDIFormDoc* pDoc = GetFormDocument();
  if (!m_pFormView || !pDoc)
    return;
  const int nMode = m_pFormView->GetWindowMode();
  if (nMode == kDefaultSearchMode)
    RunSearchCommand();
  else if ((nMode == kDefaultSubmitMode || nMode == 4 || nMode == kDefaultModifyAllMode) && pDoc->IsModified() &&
           pDoc->IsMenuFlagSet(kSaveFlag))
    m_pFormView->SendMessage(WM_COMMAND, ID_FORM_SAVE);
}

void CUserChildFrame::RunSearchCommand()
{
  if (m_pFormView)
    m_pFormView->SendMessage(WM_COMMAND, ID_FORM_SEARCH);
}

void CUserChildFrame::OnRefreshSearch()
{
  CMDIFormDoc* pDoc = GetFormDocument();
  if (!m_pFormView || !pDoc)
    return;
  if (m_pFormView->GetWindowMode() == kDefaultSearchMode)
    PerformDefaultAction();
  else if (m_pResultsView && IsPaneVisible(kResultsPane))
    pDoc->Refresh(false);
}

void CUserChildFrame::OnUpdateRefreshSearch(CCmdUI* pUI)
{
  CMDIFormDoc* pDoc = GetFormDocument();
  const int nMode = m_pFormView ? m_pFormView->GetWindowMode() : 0;
  if (nMode == kDefaultSearchMode) {
    pUI->Enable(TRUE);
    return;
  }
  pUI->Enable(pDoc && m_pResultsView && IsPaneVisible(kResultsPane) && pDoc->IsSelectionSet() &&
              nMode != kDefaultSubmitMode);
}

void CUserChildFrame::OnAutoRefresh()
{
  if (!m_pFormView)
    return;
  CQueryListPollingDlg dlg(this);
  dlg.m_bAutoRefresh = m_bAutoRefresh != 0;
  dlg.m_nMinutes = unsigned(m_nRefreshInterval);
  if (dlg.DoModal() == IDOK)
    SetAutoRefresh(dlg.m_bAutoRefresh, int(dlg.m_nMinutes));
}

void CUserChildFrame::OnUpdateAutoRefresh(CCmdUI* pUI)
{
  CMDIFormDoc* pDoc = GetFormDocument();
  const int nMode = m_pFormView ? m_pFormView->GetWindowMode() : 0;
  pUI->Enable(pDoc && ShowsRequests(nMode) && pDoc->IsSelectionSet() && pDoc->IsMenuFlagSet(kAutoRefreshFlag));
}

void CUserChildFrame::UpdateStatusText()
{
  CMDIFrameWnd* pMain = GetMDIFrame();
  CFormMainWindow* pWindow = GetFormMainWindow();
  if (!pMain || !pWindow || pMain->MDIGetActive() != this || !GetActiveView() || !GetActiveDocument())
    return;
  const int nMode = m_pFormView ? m_pFormView->GetWindowMode() : 0;
  CMDIFormDoc* pDoc = GetFormDocument();
  if (!ShowsRequests(nMode) || !pDoc) {
    pWindow->SetStatusTexts("", "");
    return;
  }
  auto* pResults = dynamic_cast<CResultsView*>(m_pResultsView);
  if (pDoc->IsSelectionSet() && pResults) {
    CString message, position;
    pResults->GetStatusText(0, message);
    pResults->GetStatusText(1, position);
    pWindow->SetStatusTexts(message, position);
    return;
  }
  CGNString message;
  m_pFormView->GetMatchPositionText(0, message);
  pWindow->SetStatusTexts(message, "");
}
