// The form window's commands over its requests, which the frame routes by
// the window's mode: Modify All and Delete act on the search in search mode
// (the form view's own commands) and on the results pane's rows in every
// other mode; Sort Options opens the results pane's dialog.
#include "childframe.h"

#include <vector>

#include "csschema.h"
#include "formdoc.h"
#include "formview.h"
#include "resultsview.h"
#include "zquserres.h"

namespace {

constexpr int kSearchMode = 2, kModifyMode = 4, kModifyAllMode = 5;
constexpr int kModifyAllFlag = 401, kDeleteFlag = 402;

}  // namespace

BOOL CUserChildFrame::RouteEntryCommand(UINT id, int code, void* extra)
{
  if (id != ID_FORM_MODIFY_ALL && id != ID_FORM_DELETE)
    return FALSE;
  if (code == CN_UPDATE_COMMAND_UI) {
    if (extra)
      id == ID_FORM_MODIFY_ALL ? UpdateModifyAll(static_cast<CCmdUI*>(extra)) : UpdateDelete(static_cast<CCmdUI*>(extra));
    return TRUE;
  }
  if (code != CN_COMMAND)
    return FALSE;
  id == ID_FORM_MODIFY_ALL ? OnModifyAll() : OnDelete();
  return TRUE;
}

void CUserChildFrame::OnModifyAll()
{
  SetPaneState(kDetailsPane, kShow);
  auto* pResults = dynamic_cast<CResultsView*>(m_pResultsView);
  if (!m_pFormView || !pResults)
    return;
  m_pFormView->ExitRunningGuide();
  if (m_pFormView->GetWindowMode() == kSearchMode)
    m_pFormView->OnModifyAll();
  else
    pResults->ModifyAllSelected();
}

void CUserChildFrame::UpdateModifyAll(CCmdUI* pUI)
{
  CMDIFormDoc* pDoc = GetFormDocument();
  auto* pResults = dynamic_cast<CResultsView*>(m_pResultsView);
  if (!m_pFormView || !pResults || !pDoc || !pDoc->IsMenuFlagSet(kModifyAllFlag)) {
    pUI->Enable(FALSE);
    return;
  }
  const int nMode = m_pFormView->GetWindowMode();
  if (nMode == kModifyMode || nMode == kModifyAllMode)
    pResults->UpdateModifyAll(pUI);
  else
    pUI->Enable(nMode == kSearchMode);
}

void CUserChildFrame::OnDelete()
{
  auto* pResults = dynamic_cast<CResultsView*>(m_pResultsView);
  if (!m_pFormView || !pResults)
    return;
  m_pFormView->ExitRunningGuide();
  HCURSOR old = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  if (m_pFormView->GetWindowMode() == kSearchMode)
    m_pFormView->OnDelete();
  else
    pResults->DeleteSelected();
  ::SetCursor(old);
}

void CUserChildFrame::UpdateDelete(CCmdUI* pUI)
{
  CMDIFormDoc* pDoc = GetFormDocument();
  auto* pResults = dynamic_cast<CResultsView*>(m_pResultsView);
  if (!pDoc || !m_pFormView || !pResults) {
    pUI->Enable(FALSE);
    return;
  }
  // The alert list deletes the selected alerts.
  if (pDoc->IsMultiServer()) {
    std::vector<int> entries;
    pResults->GetSelectedEntries(entries);
    pUI->Enable(!entries.empty());
    return;
  }
  CCSSchema* pSchema = pDoc->GetSchema();
  const bool bAllowed = pDoc->IsMenuFlagSet(kDeleteFlag) && pSchema && pSchema->CanDeleteEntries();
  if (m_pFormView->GetWindowMode() == kSearchMode) {
    pUI->Enable(bAllowed);
    return;
  }
  CZQEntryIdList* pTargets = bAllowed ? pDoc->GetTargetIds() : nullptr;
  pUI->Enable(pTargets && pTargets->GetCount() > 0);
}

void CUserChildFrame::OnSortOptions()
{
  if (auto* pResults = dynamic_cast<CResultsView*>(m_pResultsView))
    pResults->OpenSortOptions();
}

void CUserChildFrame::OnUpdateSortOptions(CCmdUI* pUI)
{
  CMDIFormDoc* pDoc = GetFormDocument();
  const bool bSearch = m_pFormView && m_pFormView->GetWindowMode() == kSearchMode;
  pUI->Enable(pDoc && !pDoc->IsMultiServer() && m_pResultsView && (pDoc->IsSelectionSet() || bSearch));
}
