// The login owner's callbacks on the application and its default session.
#include "qdkloginowner.h"

#include "afxcoll.h"
#include "csworkspace.h"
#include "osconfig.h"
#include "qdksession.h"
#include "userapp.h"
#include "usermainframe.h"
#include "userloginthread.h"
#include "zfcpref.h"
#include "zfcsession.h"

int CQDKLoginOwner::InitLogin(CString& user, CString& password, CString& homePath, int autoLogin)
{
  CUserApp* pApp = GetUserApp();
  return pApp && pApp->BeginLogin(user, password, homePath, autoLogin != 0) ? 1 : 0;
}

void CQDKLoginOwner::FinishLogin(int result, int)
{
  if (CUserApp* pApp = GetUserApp())
    pApp->EndLogin(result != 0);
}

CLoginThread* CQDKLoginOwner::CreateLoginThread(CString& user, CString& password, CGNString& server,
                                                CZQStatusList* pStatus, CString& statusText)
{
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  if (!pWorkspace)
    return nullptr;
  auto* pThread = new CUserLoginThread(user, password, server, pStatus, &statusText);
  pThread->SetSession(&pWorkspace->GetSession(), pWorkspace);
  return pThread;
}

void CQDKLoginOwner::SetClientPreferences(IZQPreferenceSet* pPrefs, int usingPrefServer)
{
  CUserApp* pApp = GetUserApp();
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  if (!pApp || !pWorkspace)
    return;
  // Without a preference server the user's preferences are read from the
  // profile through a local set: a workspace without any set would read
  // every preference as an empty text, defaults included.
  IZQPreferenceSet* pHeld = pWorkspace->GetPreferenceSet();
  IZQPreferenceSet* pWanted = pPrefs;
  // A set an earlier login took from a preference server is not kept.
  if (!pWanted)
    pWanted = pHeld && pHeld->GetPreferenceType() == IZQPreferenceSet::LocalPreferences && !pApp->HasServerPreferences()
                  ? pHeld
                  : new OSLocalPreferenceSet;
  if (pWanted != pHeld || !pWorkspace->GetPreferences()) {
    // The workspace keeps the set; its preferences are read through it
    // from now on.
    pWorkspace->SetLocalPreferences(pWanted);
    pWorkspace->SetHomeDirectory(pWorkspace->GetHomeDirectory());
  }
  // Without a preference server the preferences are the home folder's:
  // the local set the workspace now holds (a new one in place of a
  // server's) is the application's too.
  if (!pPrefs)
    usingPrefServer = 0;
  pApp->SetPreferenceSet(pPrefs ? pPrefs : pWorkspace->GetPreferenceSet(), usingPrefServer != 0);
}

IZQPreferenceSet* CQDKLoginOwner::GetClientPreferences(CString& server)
{
  CUserApp* pApp = GetUserApp();
  if (!pApp || !pApp->HasServerPreferences())
    return nullptr;
  IZQPreferenceSet* pSet = pApp->GetPreferenceSet();
  if (auto* pServerSet = dynamic_cast<CZQPreferenceSet*>(pSet))
    server = pServerSet->GetServerName();
  return pSet;
}

int CQDKLoginOwner::GetLoggedInServerArray(CStringArray& servers)
{
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  if (!pWorkspace)
    return 0;
  CZQServerList& list = pWorkspace->GetServerList();
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.GetItem(i)->IsConnected())
      servers.Add(CString(list.GetItem(i)->GetServerName()));
  return int(servers.GetSize());
}

int CQDKLoginOwner::GetLoggedInUser(CString& user)
{
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  if (!pWorkspace)
    return 0;
  user = pWorkspace->GetUserName();
  return 1;
}

CZQServer* CQDKLoginOwner::GetServer(CString server)
{
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  CZQServer* pServer = pWorkspace && !server.IsEmpty() ? pWorkspace->GetServer(server) : nullptr;
  return pServer && pServer->IsConnected() ? pServer : nullptr;
}

CZQSession& CQDKLoginOwner::GetSession()
{
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  return pWorkspace ? pWorkspace->GetSession() : CLoginOwner::GetSession();
}
