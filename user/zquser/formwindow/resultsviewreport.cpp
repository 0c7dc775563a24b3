// The results pane's Reporting command: a report window on the form with
// the list's selected requests and the criteria that found them.
#include "csadapter.h"
#include "csschema.h"
#include "formdoc.h"
#include "formview.h"
#include "qdksession.h"
#include "resultsview.h"
#include "zfcopenwnd.h"

namespace {

constexpr int kReportFromSearchMode = 2;
constexpr int kReportingMenuFlag = 408;

}  // namespace

void CResultsView::OpenReportWindow()
{
  CMDIFormDoc* pDoc = GetDocument();
  CZQServer* pServer = pDoc ? pDoc->GetServer(0) : nullptr;
  CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr;
  if (!pServer || !pSession || !pDoc->GetSchema())
    return;
  CFieldIdTextList pairs;
  CGNString text;
  if (pDoc->GetEntries().GetCount() == 0) {
    // Nothing found yet: what the search form holds now.
    if (CMDIFormView* pView = pDoc->GetFormView())
      pView->GetSearchCriteria(pairs, text);
  } else {
    pDoc->GetSchema()->GetQualifierText(pDoc->GetQualifier(), text);
    if (text.IsEmpty()) {
      pairs = pDoc->GetQbe();
      text = pDoc->GetSearchText();
    }
  }
  CZQEntryIdList ids;
  if (m_wndList.m_hWnd && m_wndList.GetSelectedCount() > 0)
    CollectEntryIds(ids, true);
  COpenWindowInfo info;
  info.SetSession(dynamic_cast<CQDKSession*>(pSession));
  info.SetFieldTexts(pairs);
  info.SetSearchText(text);
  info.SetEntryIds(ids);
  // The report windows lie above the form window: the session opens them.
  pSession->OpenReportWindow(*pServer, CGNString(pDoc->GetFormName()), info);
}

void CResultsView::UpdateReporting(CCmdUI* pUI)
{
  CMDIFormDoc* pDoc = GetDocument();
  CMDIFormView* pView = pDoc ? pDoc->GetFormView() : nullptr;
  const bool bSearch = pView && pView->GetWindowMode() == kReportFromSearchMode;
  // Asked at every idle moment: the count, without making each row's entry.
  const bool bEntries = pDoc && pDoc->GetEntryCount() > 0 && !m_bAlertList;
  pUI->Enable(pDoc && pDoc->IsMenuFlagSet(kReportingMenuFlag) && (bSearch || bEntries));
}
