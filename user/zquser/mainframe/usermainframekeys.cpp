// The keys the main window answers for the active form window: View Alerts
// (Ctrl+L), the next field (Ctrl+J) and the advanced search bar (Alt+S).
#include "alertlist.h"
#include "childframe.h"
#include "formview.h"
#include "formviews.h"
#include "qdkadapter.h"
#include "querybar.h"
#include "schemaview.h"
#include "symbase.h"
#include "symmain.h"
#include "usermainframe.h"

namespace {

constexpr int kSearchBarMode = 2;

}  // namespace

void CUserMainFrame::OnViewAlerts()
{
  if (CAlertList* pAlerts = GetAlertList())
    pAlerts->OpenAlertList();
}

void CUserMainFrame::OnUpdateViewAlerts(CCmdUI* pUI)
{
  CAlertList* pAlerts = GetAlertList();
  pUI->Enable(pAlerts && !pAlerts->GetAlertFormList().empty());
}

void CUserMainFrame::OnNextField()
{
  CFormViews* pViews = GetFormViews();
  CQDKSchemaAdapter* pAdapter = pViews ? pViews->GetActiveSchemaAdapter() : nullptr;
  CMDISchemaView* pView = pAdapter ? pAdapter->GetView() : nullptr;
  SymbolMainList* pSymbols = pView ? pView->GetSymbolList() : nullptr;
  if (SymbolBase* pFocus = pSymbols ? pSymbols->GetActiveSymbol() : nullptr)
    pFocus->TabToNext(FALSE);
}

void CUserMainFrame::OnSearchBarFocus()
{
  auto* pFrame = dynamic_cast<CUserChildFrame*>(MDIGetActive());
  CMDIFormView* pView = pFrame ? pFrame->GetFormView() : nullptr;
  if (!pView || pView->GetWindowMode() != kSearchBarMode || !pFrame->IsQueryBarVisible())
    return;
  // The bar makes the results pane active as it takes the focus; the
  // typing goes to its text box.
  CQueryLineBar& bar = pFrame->GetQueryBar();
  bar.SetFocus();
  if (HWND text = bar.GetTextBox())
    ::SetFocus(text);
}
