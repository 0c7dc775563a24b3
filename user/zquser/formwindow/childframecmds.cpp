// The form window frame's own commands: the advanced search bar and prompt
// bar toggles, the prompt bar's side, the pane toggles, the pane layouts,
// and the form toolbar's buttons. The form view's
// commands reach it through the frame's command routing (OnCmdMsg).
#include "childframe.h"
#include "ctlbarres.h"
#include "formdoc.h"
#include "formview.h"
#include "formwindows.h"
#include "qdksession.h"
#include "zfcopenwnd.h"
#include "zquserres.h"

namespace {

constexpr int kSubmitWindow = 1;
constexpr int kSearchWindow = 2;
constexpr int kModifyWindow = 4;

}  // namespace

bool CUserChildFrame::IsPrintPreview() const
{
  // The preview replaces the form view as the frame's active view.
  return m_pFormView && GetActiveView() && GetActiveView() != m_pFormView && GetActiveView() != m_pResultsView;
}

void CUserChildFrame::OnToggleQueryBar()
{
  if (!m_pFormView || !m_pFormView->IsWindowVisible() || m_pFormView->GetWindowMode() != kSearchWindow)
    return;
  m_bQueryBarWanted = !m_bQueryBarWanted;
  ShowQueryBar(m_bQueryBarWanted != 0);
}

void CUserChildFrame::OnUpdateToggleQueryBar(CCmdUI* pUI)
{
  CMDIFormDoc* pDoc = GetFormDocument();
  if ((pDoc && !pDoc->IsMenuFlagSet(ID_TOGGLE_QUERY_BAR)) || !m_pFormView || !m_pFormView->IsWindowVisible() ||
      m_pFormView->GetWindowMode() != kSearchWindow) {
    pUI->Enable(FALSE);
    return;
  }
  pUI->Enable(TRUE);
  pUI->SetCheck(IsQueryBarVisible());
}

void CUserChildFrame::OnTogglePrompt()
{
  // The workflow holds the bar as it is.
  if (m_wndPromptBar.GetLockedFlag())
    return;
  m_bPromptBarVisible = !m_bPromptBarVisible;
  ShowPromptBar(m_bPromptBarVisible != 0);
  if (m_bPromptBarVisible) {
    m_wndPromptBar.SetWorkflowFlag(FALSE);
    ShowPromptForFormOrigin();
  }
}

void CUserChildFrame::OnUpdateTogglePrompt(CCmdUI* pUI) { pUI->SetCheck(IsPromptBarVisible()); }

void CUserChildFrame::OnPromptSide(UINT id)
{
  m_nPromptSide = int(id);
  SetPromptBarSide(id == ID_PROMPT_TOP ? CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM : CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP);
}

void CUserChildFrame::OnUpdatePromptSide(CCmdUI* pUI)
{
  pUI->SetCheck(int(pUI->m_nID) == m_nPromptSide);
  pUI->Enable(m_bLayoutChange != 0);
}

void CUserChildFrame::OnToggleDetails() { SetPaneState(kDetailsPane, kToggle); }

void CUserChildFrame::OnUpdateToggleDetails(CCmdUI* pUI)
{
  if (IsPrintPreview())
    pUI->Enable(FALSE);
  else
    UpdatePaneToggle(pUI, kDetailsPane, true);
}

void CUserChildFrame::OnToggleResults()
{
  SetPaneState(kResultsPane, kToggle);
  // The banner's Next and Previous step through the list while it shows.
  if (m_pFormView)
    m_pFormView->UpdateNavigationButtons();
}

void CUserChildFrame::OnUpdateToggleResults(CCmdUI* pUI)
{
  if (IsPrintPreview() || (m_pFormView && m_pFormView->GetWindowMode() == kSubmitWindow))
    pUI->Enable(FALSE);
  else
    UpdatePaneToggle(pUI, kResultsPane, true);
}

void CUserChildFrame::OnPaneLayout(UINT id) { SwitchLayout(int(id), true); }

void CUserChildFrame::OnUpdatePaneLayout(CCmdUI* pUI)
{
  pUI->Enable(m_bLayoutChange && !IsPrintPreview());
  pUI->SetCheck(int(pUI->m_nID) == m_nPaneLayout);
}

void CUserChildFrame::OnNewWindow()
{
  CMDIFormDoc* pDoc = GetFormDocument();
  CFormWindows* pWindows = CFormWindows::GetInstance();
  if (!pDoc || !pWindows || !pDoc->GetSchema())
    return;
  // The names are copied: opening may change what the document holds.
  const CGNString form = pDoc->GetSchema()->GetSchemaName().GetName();
  const CGNString server = pDoc->GetServerName().GetName();
  COpenWindowInfo info;
  info.SetSession(dynamic_cast<CQDKSession*>(pDoc->GetSession()));
  const int nMode = m_pFormView->GetWindowMode();
  if (nMode == kSubmitWindow) {
    pWindows->OpenSubmitWindow(form, server, info, nullptr);
  } else if (nMode == kSearchWindow) {
    pWindows->OpenSearchWindow(form, server, info, nullptr);
  } else if (nMode == kModifyWindow && pDoc->IsSelectionSet()) {
    // The copy shows the request this window acts on.
    CZQEntryIdList* pTargets = pDoc->GetTargetIds();
    if (!pTargets || pTargets->GetCount() == 0)
      return;
    info.SetEntryIds(*pTargets);
    pWindows->OpenModifyWindow(form, server, info, nullptr);
  }
}

void CUserChildFrame::OnUpdateNewWindow(CCmdUI* pUI)
{
  // A modify window's copy needs the selected requests of the results list.
  const int nMode = m_pFormView ? m_pFormView->GetWindowMode() : 0;
  CMDIFormDoc* pDoc = GetFormDocument();
  const bool bModify = nMode == kModifyWindow && pDoc && pDoc->IsSelectionSet();
  pUI->Enable((nMode == kSubmitWindow || nMode == kSearchWindow || bModify) && !(pDoc && pDoc->IsMultiServer()));
}

void CUserChildFrame::OnToolBarButton(UINT id)
{
  if (m_pFormView)
    m_pFormView->OnToolBarButton(id);
}

void CUserChildFrame::OnUpdateToolBarButton(CCmdUI* pUI)
{
  pUI->Enable(m_pFormView && m_pFormView->IsToolBarButtonEnabled(pUI->m_nID));
}
