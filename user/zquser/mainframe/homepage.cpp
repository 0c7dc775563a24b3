// The start page: the home page window and the start-up search windows.
#include "homepage.h"

#include <cstring>

#include "csalhook.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "schemaview.h"
#include "testhooks.h"
#include "tsisettings.h"
#include "userapp.h"
#include "usermainframe.h"
#include "zfcopenwnd.h"
#include "zfcserver.h"

namespace {

// A search window of the form; the new window, or null.
HWND OpenSearch(const char* pszForm, const char* pszServer)
{
  CUserApp* pApp = GetUserApp();
  if (!pApp)
    return nullptr;
  // The test tool asks for the dialog window in front: a form window
  // opening takes its place.
  if (WorkflowTestHook::Instance().IsOn())
    GetUserTestState().hCurrentDialog = nullptr;
  COpenWindowInfo info;
  CMDIFormDoc* pDoc = pApp->OpenSearchWindow(pszForm, pszServer, info, nullptr);
  CMDISchemaView* pView = pDoc ? pDoc->GetView() : nullptr;
  return pView ? ::GetParent(pView->m_hWnd) : nullptr;
}

}  // namespace

bool CHomePage::IsHomePageAvailable()
{
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  if (!pWorkspace)
    return false;
  CString server = TSIReadSetting("HomePageServer", "", "HomePage");
  CString form = TSIReadSetting("HomePageForm", "", "HomePage");
  CZQServerList& servers = pWorkspace->GetServerList();
  for (int i = 0; i < servers.GetCount(); ++i) {
    CZQServer* pServer = servers.GetItem(i);
    if (server.IsEmpty() && form.IsEmpty() && !pServer->GetHomePageForm().IsEmpty()) {
      m_homeServer = pServer->GetServerName();
      m_homeForm = pServer->GetHomePageForm();
      return true;
    }
    if (!form.IsEmpty() && _stricmp(pServer->GetServerName(), server) == 0) {
      m_homeServer = static_cast<const char*>(server);
      m_homeForm = static_cast<const char*>(form);
      return true;
    }
  }
  return false;
}

void CHomePage::OpenHomePage(int nFlag)
{
  if (nFlag == 1) {
    if (TSIReadSetting("OpenHomePageAuto", "1", "HomePage") != "1")
      return;
  }
  if (m_hHomePage && ::IsWindow(m_hHomePage)) {
    ::SendMessageA(::GetParent(m_hHomePage), WM_MDIACTIVATE, WPARAM(m_hHomePage), 0);
    return;
  }
  m_hHomePage = IsHomePageAvailable() ? OpenSearch(m_homeForm, m_homeServer) : nullptr;
}

void CHomePage::ResetHomePage()
{
  m_hHomePage = nullptr;
  m_homeServer.Empty();
  m_homeForm.Empty();
}

void CHomePage::OpenStartupSearchWindows()
{
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  if (!pWorkspace)
    return;
  CZQServerList& servers = pWorkspace->GetServerList();
  for (int i = 0; i < servers.GetCount(); ++i) {
    CZQServer* pServer = servers.GetItem(i);
    if (pServer->IsConnected() && !pServer->GetInitialForm().IsEmpty())
      OpenSearch(pServer->GetInitialForm(), pServer->GetServerName());
  }
}
