// The form view's answers to its symbols while the form's guide waits for
// the user: Tab forward continues the guide in place of moving the focus,
// a page tab change first asks "Guide Me" (staying in the guide keeps the
// tab), and a page holder's tab control gives the focus back. A page tab
// change is refused first of all when the holder could not take the focus.
#include "csguide.h"
#include "csschema.h"
#include "formdoc.h"
#include "guideme.h"
#include "schemaview.h"
#include "usrsymlist.h"

CGuideContext* CMDISchemaView::GetGuide() const
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  return pSchema ? pSchema->GetGuideStack() : nullptr;
}

void CMDISchemaView::ExitRunningGuide()
{
  CGuideContext* pGuide = GetGuide();
  if (pGuide && pGuide->IsGuideRunning())
    pGuide->ExitGuide();
}

LRESULT CMDISchemaView::OnTabForward(WPARAM, LPARAM)
{
  CGuideContext* pGuide = GetGuide();
  if (!IsGuideWaitingForUser(pGuide))
    return 1;
  pGuide->ContinueGuide();
  return 0;
}

LRESULT CMDISchemaView::OnMayChangePage(WPARAM, LPARAM)
{
  // Decided from the focus step the click already ran: nothing runs twice.
  auto* pList = dynamic_cast<CUsrSymbolList*>(GetSymbolList());
  if (pList && !pList->CanChangePage())
    return 1;
  CGuideContext* pGuide = GetGuide();
  if (!IsGuideWaitingForUser(pGuide))
    return 0;
  if (AskGuideMe(m_hWnd) == 1)
    return 1;
  pGuide->ExitGuide();
  return 0;
}

LRESULT CMDISchemaView::OnPageTabFocus(WPARAM, LPARAM) { return IsGuideWaitingForUser(GetGuide()) ? 1 : 0; }
