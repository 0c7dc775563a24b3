// The form windows' side of a view field page's open-form request: the
// form window in search or new-request mode, opened from the requesting
// window. A form the application-list field opens joins the recently used
// forms of its mode, as one opened from the object list does.
#include "formwindows.h"
#include "pagerequests.h"
#include "recentforms.h"
#include "zfcopenwnd.h"

bool CFormWindows::OpenPageRequestWindow(const ViewInvokeFormRecord& request, const CGNString& key)
{
  COpenWindowInfo info;
  info.SetParentWindowId(key);
  const bool bSearch = request.mode == COpenWindowInfo::kSearch;
  CMDIFormDoc* pDoc = bSearch ? OpenSearchWindow(request.form, request.server, info, nullptr)
                              : OpenSubmitWindow(request.form, request.server, info, nullptr);
  if (!pDoc)
    return false;
  if (CRecentForms* pRecent = request.fromApplications ? GetRecentForms() : nullptr)
    pRecent->AddRecentForm(request.form, request.server, bSearch);
  return true;
}
