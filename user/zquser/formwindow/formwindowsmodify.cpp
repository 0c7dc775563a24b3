// The modify window that an alert on a request opens (see formwindows.h).
#include "childframe.h"
#include "formdoc.h"
#include "formview.h"
#include "formwindows.h"
#include "zfcopenwnd.h"

namespace {

constexpr ZQInternalId kRequestIdField = 1;

}  // namespace

CMDIFormDoc* CFormWindows::OpenModifyWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                            CZQStatusList* pStatus)
{
  CZQEntryIdList& ids = *info.GetEntryIds();
  if (ids.GetCount() == 0)
    return nullptr;
  CGNString id;
  ids.GetItem(0)->ToText(id);
  // The request is found by its id in a window of the form, which then
  // shows it for modifying.
  CMDIFormDoc* pDoc = OpenSearchWindow(pszForm, pszServer, info, pStatus);
  CMDIFormView* pView = pDoc ? pDoc->GetFormView() : nullptr;
  CZQServer* pServer = pDoc ? pDoc->GetServer(0) : nullptr;
  if (!pView || !pServer || !pDoc->GetSchema())
    return nullptr;
  info.SetMode(COpenWindowInfo::kModify);
  // The search window searches by its fields: the id goes in first.
  pView->SetFieldTextById(kRequestIdField, id);
  CFieldIdTextList qbe;
  qbe.AddItem(CZQInternalId(kRequestIdField), id);
  const CZQNameType form(pDoc->GetSchema()->GetSchemaName());
  if (!pDoc->Search(*pServer, form, qbe, CGNString(""), nullptr, 1, 1, nullptr, nullptr, nullptr) ||
      pDoc->GetResultIds().GetCount() == 0)
    return nullptr;
  pView->SwitchToEntryMode(COpenWindowInfo::kModify, pDoc->GetResultIds(), 0, 1);
  if (auto* pFrame = dynamic_cast<CUserChildFrame*>(pView->GetParentFrame()))
    pFrame->SetResultsPaneVisible(!info.GetHideResults());
  return pDoc;
}
