// The servers whose alerts the user client lists, and the window that
// lists them.
#include "alertlist.h"

#include "appsessions.h"
#include "csadapter.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "formwindows.h"
#include "osres.h"
#include "zfcopenwnd.h"
#include "zfcserver.h"
#include "zquserres.h"

namespace {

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

const std::vector<CAlertForm>& CAlertList::GetAlertFormList()
{
  if (!m_bAlertFormsStale)
    return m_alertForms;
  m_alertForms.clear();
  CAppSessions* pApp = GetAppSessions();
  CAppAdapter* pSession = pApp ? pApp->GetDefaultSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (!pWorkspace)
    return m_alertForms;
  CZQServerList& servers = pWorkspace->GetSession().GetServerList();
  for (int i = 0; i < servers.GetCount(); ++i) {
    CZQServer* pServer = servers.GetItem(i);
    const char* pszForm = pServer ? pServer->GetAlertEventsFormName() : nullptr;
    if (!pszForm || !*pszForm)
      continue;
    m_alertForms.push_back(
        {pszForm, pServer->GetServerName(), pServer->GetAlertActionSource(), pServer->GetAlertDashboardSource()});
  }
  m_bAlertFormsStale = false;
  return m_alertForms;
}

CMDIFormDoc* CAlertList::OpenAlertList(CGNString* pReason)
{
  const std::vector<CAlertForm>& forms = GetAlertFormList();
  if (forms.empty()) {
    CString text;
    text.LoadString(IDS_ALERTS_NO_FORM);
    return ReportAlertListFailure(text, pReason);
  }
  COpenWindowInfo info;
  CZQStatusList status;
  CFormWindows* pWindows = CFormWindows::GetInstance();
  CMDIFormDoc* pDoc =
      pWindows ? pWindows->OpenSearchWindow(forms.front().form, forms.front().server, info, &status) : nullptr;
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
