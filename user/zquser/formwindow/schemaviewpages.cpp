// The form view's answers to a view field page's requests to open a form
// (WM_USER+1050) and to search a form and open its matches (WM_USER+1066).
// The page's guide requests are answered in schemaviewevents.cpp.
#include <memory>

#include "cappenv.h"
#include "childframe.h"
#include "csadapter.h"
#include "csschema.h"
#include "csstaterr.h"
#include "cswflog.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "formtext.h"
#include "formview.h"
#include "formwindows.h"
#include "pagerequests.h"
#include "qdkadapter.h"
#include "schemaview.h"
#include "zfcentlst.h"
#include "zfcopenwnd.h"
#include "zfcserver.h"
#include "zqfree.h"
#include "zquserres.h"

namespace {

constexpr int kSearchRequest = 2;

}  // namespace

LRESULT CMDISchemaView::OnOpenFormFromPage(WPARAM wp, LPARAM)
{
  const auto* pRequest = reinterpret_cast<const ViewInvokeFormRecord*>(wp);
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  CFormWindows* pWindows = CFormWindows::GetInstance();
  if (!pRequest || !pSchema || !pWindows)
    return 0;
  CWorkflowLog& log = GetWorkflowLog();
  if (pDoc->GetActiveLinkEngine() && log.IsActiveLinkLogOn()) {
    const CGNString function = FormatResourceText(IDS_INVOKE_FORM);
    CGNString invocation;
    invocation.sprintf(pRequest->mode == kSearchRequest ? "%s(\"%s\",\"%s\",\"search\")" : "%s(\"%s\",\"%s\",\"new\")",
                       static_cast<const char*>(function), static_cast<const char*>(pRequest->server),
                       static_cast<const char*>(pRequest->form));
    log.WriteActiveLinkTrace(FormatResourceText(IDS_STARTING_ENTRY_POINT, static_cast<const char*>(invocation)), 0,
                             true);
  }
  return pWindows->OpenPageRequestWindow(*pRequest, pSchema->GetWindowIdText()) ? 1 : 0;
}

LRESULT CMDISchemaView::OnDrillDown(WPARAM wp, LPARAM)
{
  const auto* pRequest = reinterpret_cast<const ViewDrillDownRecord*>(wp);
  CMDIFormDoc* pDoc = GetDocument();
  CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CFormWindows* pWindows = CFormWindows::GetInstance();
  if (!pRequest || !pWorkspace || !pWindows || !pDoc->GetSchema())
    return 0;
  const CGNString &server = pRequest->texts[1], &form = pRequest->texts[3], &view = pRequest->texts[4],
                  &search = pRequest->texts[5];
  // A server the user is not connected to is no request of this window.
  CZQServer* pServer = pWorkspace->GetServer(server);
  if (!pServer)
    return 1;
  auto pForm = std::make_unique<CCSSchema>(pSession);
  CZQStatusList status;
  if (!pForm->Open(form, view, server, status)) {
    CCSStatusError(pSession, 0, status).Report();
    return 0;
  }
  CZQQualifier qualifier;
  CFieldIdTextList noPairs;
  if (!pForm->BuildQueryQualification(qualifier, noPairs, search, status, false))
    return 1;
  status.RemoveAll(true);
  ZQEntryListFieldValueList found{};
  uint32_t matches = 0;
  CZQSortList sort;
  const uint32_t maximum = CAppEnv::GetIsLimitedQuery() ? uint32_t(CAppEnv::GetMaxInQuery()) : 0x7FFFFFFF;
  pForm->GetListEntryWithFields(*pServer, qualifier, matches, found, sort, status, pForm->GetResultListFields(),
                                maximum, 0);
  CZQEntryListFieldValueList values;
  values.Assign(found);
  FreeZQEntryListFieldValueList(&found, FALSE);
  if (status.GetCount() > 0) {
    CCSStatusError(pSession, 0, status).Report();
    return 0;
  }
  COpenWindowInfo info;
  CZQNameType viewName(view);
  info.SetViewName(&viewName);
  info.SetSearchText(search);
  info.SetMatchCount(matches ? int(matches) : values.GetCount());
  info.SetParentWindowId(pDoc->GetSchema()->GetWindowIdText());
  CQDKSchemaAdapter* pWindow = pWindows->OpenResultsWindow(server, form, info, CZQEntryListList(), values);
  CMDIFormView* pView = pWindow ? pWindow->GetFormView() : nullptr;
  // The page asked for these matches once: they are not searched again.
  if (auto* pFrame = pView ? dynamic_cast<CUserChildFrame*>(pView->GetParentFrame()) : nullptr)
    pFrame->SetAutoRefresh(false, 0);
  return 1;
}
