// The form document's requests: one result loaded into the form for the
// form view, and the results emptied when the window starts a new request
// or search.
//
// Not yet here: stepping through picked requests, the ids an action
// applies to, and the table fields refreshed with a load.
#include "formdoc.h"

#include "errordlg.h"
#include "formview.h"
#include "resultsview.h"

bool CMDIFormDoc::DisplayEntryAt(int nIndex, CZQStatusList& status, int report)
{
  if (m_bHold || !m_pSchema || nIndex < 0 || nIndex >= m_resultIds.GetCount())
    return false;
  int nServer = 0;
  const CZQEntryId* pId = m_resultIds.GetItemAndData(nIndex, nServer);
  CZQServer* pServer = GetServer(nServer);
  if (!pId || !pServer)
    return false;
  const bool bLoaded = m_pSchema->LoadEntry(*pServer, *pId, status, nullptr, false, false);
  if (report == 1 && status.GetCount() > 0)
    DisplayStatusList(status);
  if (bLoaded)
    UpdateAllViews(nullptr, kHintLoaded);
  return bLoaded && GetView();
}

void CMDIFormDoc::ClearResults()
{
  m_selectedIds.Free();
  m_nShownIndex = -1;
  if (CMDIFormView* pView = GetFormView())
    if (CResultsView* pResults = pView->GetResultsPaneView())
      pResults->ClearResults();
  m_entries.Free();
  m_values.Free();
  m_resultIds.Free();
}
