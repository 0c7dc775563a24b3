// The login owner's callbacks, each handed to the application.
#include "notifyowner.h"

#include <cstring>

#include "notifyapp.h"
#include "notifylogin.h"
#include "osconfig.h"
#include "zfcpref.h"

int CNotifierLoginOwner::OnInitDialog(CWnd* dialog) {
  int focus = CLoginOwner::OnInitDialog(dialog);
  if (NotifierApp()->IsExitRequested()) dialog->PostMessage(WM_COMMAND, IDCANCEL, 0);
  return focus;
}

int CNotifierLoginOwner::InitLogin(CString& user, CString& password, CString& homePath, int flag) {
  return NotifierApp()->InitLogin(user, password, homePath, flag);
}

int CNotifierLoginOwner::DoThreadSignalLogin(int) {
  NotifierApp()->CreateListener();
  return 1;
}

void CNotifierLoginOwner::FinishLogin(int result, int) { NotifierApp()->FinishLogin(result); }

CLoginThread* CNotifierLoginOwner::CreateLoginThread(CString& user, CString& password, CGNString& server,
                                                     CZQStatusList* status, CString& statusText) {
  CNotifierApp* app = NotifierApp();
  return new CNotifierLoginThread(user, password, server, status, &statusText, &app->m_session,
                                  app->m_pServerRecords, &app->m_nListenPort);
}

void CNotifierLoginOwner::SetClientPreferences(IZQPreferenceSet* prefs, int usingPrefServer) {
  CNotifierApp* app = NotifierApp();
  if (prefs && app->m_pPrefSet.get() == prefs) return;  // handed over before
  app->m_pPrefSet.reset(prefs ? prefs : new OSLocalPreferenceSet);
  app->m_bUsingPrefServer = prefs ? usingPrefServer : 0;
}

IZQPreferenceSet* CNotifierLoginOwner::GetClientPreferences(CString& name) {
  CNotifierApp* app = NotifierApp();
  if (!app->m_bUsingPrefServer) return nullptr;
  if (auto* set = dynamic_cast<CZQPreferenceSet*>(app->m_pPrefSet.get())) name = set->GetServerName();
  return app->m_pPrefSet.get();
}

int CNotifierLoginOwner::GetLoggedInServerArray(CStringArray& servers) {
  CGNStringList names;
  NotifierApp()->GetLoggedInServers(names, true);
  for (int i = 0; i < names.GetCount(); ++i) servers.Add(CString(*names.GetItem(i)));
  return 1;
}

int CNotifierLoginOwner::GetLoggedInUser(CString& user) {
  user = NotifierApp()->m_user;
  return 1;
}

CZQServer* CNotifierLoginOwner::GetServer(CString server) {
  CNotifierServerInfoList* records = NotifierApp()->GetServerRecords();
  if (server.IsEmpty() || !records) return nullptr;
  int index = records->FindByName(server);
  return index < 0 ? nullptr : records->GetAt(index)->m_pServer;
}

CZQSession& CNotifierLoginOwner::GetSession() { return NotifierApp()->m_session; }
