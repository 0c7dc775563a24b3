// The servers whose alerts the application lists (the window that lists
// them is opened by the program, user/zquser/mainframe/userappalertlist.cpp).
#include "csadapter.h"
#include "csworkspace.h"
#include "userapp.h"
#include "zfcserver.h"

const std::vector<CAlertForm>& CUserApp::GetAlertFormList()
{
  if (!m_bAlertFormsStale)
    return m_alertForms;
  m_alertForms.clear();
  CUserWorkspace* pWorkspace = m_pDefaultSession ? m_pDefaultSession->GetWorkspace() : nullptr;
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
