// The window that workflow's Open Window opens on the entries its search
// found: a window of the form whose results list holds them (the search
// they came from recorded, not run again), the first shown in display or
// modify mode, with the record's panes and its refresh interval, then the
// opener's guide. Without entries the window stays an empty search window.
#include "childframe.h"
#include "formdoc.h"
#include "formview.h"
#include "formwindows.h"
#include "qdkadapter.h"
#include "qdksession.h"
#include "zfcentlst.h"
#include "zfcopenwnd.h"

bool CQDKSession::OpenEntriesWindow(const CGNString& form, const CGNString& server,
                                    CZQEntryListFieldValueList& entries, int nPollingInterval, bool bDisplay,
                                    CZQSortList&, COpenWindowInfo& info)
{
  CFormWindows* pWindows = CFormWindows::GetInstance();
  if (!pWindows)
    return false;
  info.SetSession(this);
  info.SetActivate(m_bInteractive != 0);
  info.SetPollingInterval(nPollingInterval);
  // The opener's guide runs once the window shows its first entry.
  CZQCallGuideStruct* pGuide = info.GetOpenContext();
  info.SetOpenContext(nullptr);
  CQDKSchemaAdapter* pWindow = pWindows->OpenResultsWindow(server, form, info, CZQEntryListList(), entries);
  CMDIFormView* pView = pWindow ? pWindow->GetFormView() : nullptr;
  CMDIFormDoc* pDoc = pView ? pView->GetDocument() : nullptr;
  if (!pDoc)
    return false;
  if (pDoc->GetResultIds().GetCount() > 0)
    pView->SwitchToEntryMode(bDisplay ? COpenWindowInfo::kDisplay : COpenWindowInfo::kModify, pDoc->GetResultIds(),
                             0, TRUE);
  if (auto* pFrame = dynamic_cast<CUserChildFrame*>(pView->GetParentFrame())) {
    pFrame->SetResultsPaneVisible(!info.GetHideResults());
    if (info.GetResultsOnly())
      pFrame->SetPaneState(CUserChildFrame::kDetailsPane, CUserChildFrame::kHide);
    if (nPollingInterval > 0)
      pFrame->SetAutoRefresh(true, nPollingInterval);
  }
  pDoc->SetGuide(pGuide);
  pDoc->StartGuides();
  if (CQDKSchemaAdapter** ppOut = info.GetSourceWindow())
    *ppOut = pWindow;
  return true;
}
