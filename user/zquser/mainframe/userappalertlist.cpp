// The application's alert list window, and the modify window an alert on a
// request opens (see userapp.h).
#include "childframe.h"
#include "formdoc.h"
#include "formview.h"
#include "osres.h"
#include "userapp.h"
#include "zfcopenwnd.h"
#include "zquserres.h"

namespace {

constexpr ZQInternalId kRequestIdField = 1;

// An alert list that did not open: the program's box, and the text for
// the caller.
CMDIFormDoc* ReportAlertListFailure(const CString& text, CGNString* pReason)
{
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  if (pReason)
    *pReason = static_cast<const char*>(text);
  return nullptr;
}

}  // namespace

CMDIFormDoc* CUserApp::OpenAlertList(CGNString* pReason)
{
  const std::vector<CAlertForm>& forms = GetAlertFormList();
  if (forms.empty()) {
    CString text;
    text.LoadString(IDS_ALERTS_NO_FORM);
    return ReportAlertListFailure(text, pReason);
  }
  COpenWindowInfo info;
  CZQStatusList status;
  CMDIFormDoc* pDoc = OpenSearchWindow(forms.front().form, forms.front().server, info, &status);
  if (!pDoc) {
    CString format, text;
    format.LoadString(IDS_ALERTS_FORM_NOT_OPENED);
    text.Format(format, static_cast<const char*>(forms.front().form), static_cast<const char*>(forms.front().server));
    CGNString reasons;
    if (status.ToText(reasons) > 0) {
      text += "\n\n";
      text += static_cast<const char*>(reasons);
    }
    return ReportAlertListFailure(text, pReason);
  }
  pDoc->QueryAlerts(forms, CFieldIdTextList(), CGNString(""), 1);
  // The window is the alert list, whatever the alert form is called (the
  // document's own title operations name the form).
  CGNString title;
  OSLoadString(title, IDS_FORM_ALERT_LIST);
  pDoc->CDocument::SetTitle(title);
  return pDoc;
}

CMDIFormDoc* CUserApp::OpenModifyWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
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
