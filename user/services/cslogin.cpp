// The workspace's log-in over the user's server list, the switch of the
// per-user files on a user change, and the end of the API session (see
// csworkspace.h).
#include "csworkspace.h"

#include "csadapter.h"
#include "csmsg.h"
#include "csrecentrun.h"
#include "csstaterr.h"
#include "zfcserver.h"

namespace {

bool HasErrorEntry(CZQStatusList& status)
{
  for (int i = 0; i < status.GetCount(); ++i)
    if (status.GetItem(i)->GetMessageType() >= 2)
      return true;
  return false;
}

}  // namespace

bool CUserWorkspace::LoginToServerList(CZQServerNameList& servers, CZQStatusList& status)
{
  status.RemoveAll(true);
  servers.Free();
  if (!m_pSession->GetServerList(m_home, servers))
    return false;
  const CGNString user(GetUserName()), password(GetPassword());
  for (int i = 0; i < servers.GetCount(); ++i) {
    const CGNString server(servers.GetItem(i)->GetName());
    // A connection made here logs in as it is made: what it carries then is
    // its own verification's, whose notes and warnings are dropped below.
    const bool bExisting = m_session.FindServer(server, user, password) != nullptr;
    CZQServer* pServer = m_session.GetServer(server, user, password);
    if (!pServer) {
      m_session.RemoveServer(server, user, password);
      continue;
    }
    CZQStatusList& carried = pServer->GetStatusList();
    if (carried.GetCount() > 0 && (bExisting || HasErrorEntry(carried))) {
      for (int n : {329, 612, 59})
        carried.AddUserAndServer(user, server, n);
      const bool bFailed = HasErrorEntry(carried);
      status.Append(carried);
      if (bFailed) {
        m_session.RemoveServer(server, user, password);
        continue;
      }
    }
    CZQStatusList verify;
    ZQBoolean admin = 0, subAdmin = 0, customize = 0;
    if (pServer->VerifyUserWithFlags(verify, admin, subAdmin, customize)) {
      // The verification's own notes and warnings are not the user's
      // concern.
      verify.RemoveAll(true);
      pServer->SetConnected(true);
      if (pServer->GetMajorVersion() < 3) {
        m_session.RemoveServer(server, user, password);
        verify.AddMessage(IDS_SERVER_VERSION_TOO_OLD, 2);
      }
    } else {
      m_session.RemoveServer(server, user, password);
    }
    status.Append(verify);
  }
  if (m_session.GetServerList().GetCount() == 0)
    return false;
  m_macroFolders.Free();
  RefreshMacroLists();
  RefreshReportLists();
  return true;
}

void CUserWorkspace::ShowLoginMessage(int nMessage, CZQStatusList& status, int nSeverity)
{
  CCSStatusError error(m_pSession, nMessage, status);
  error.SetSeverity(nSeverity);
  error.Report();
  status.RemoveAll(true);
}

void CUserWorkspace::SwitchSearchFiles(CZQStatusList& status)
{
  if (!m_lastUser.IsEmpty()) {
    WriteRecentSearchFile(status, GetLastUserName(), m_previousHome);
    WriteSavedSearchFile(status, GetLastUserName(), m_previousHome);
    FreeSearchLists();
  }
}

bool CUserWorkspace::Login(CZQStatusList& status)
{
  CZQServerNameList servers;
  if (m_pSession->GetServerList(m_home, servers)) {
    if (servers.GetCount() == 0) {
      ShowLoginMessage(IDS_NO_SERVERS_DEFINED, status, CZQError::kError);
      return false;
    }
    servers.Free();
  }
  bool bLoggedIn = LoginToServerList(servers, status);
  if (m_pSession->HandleConnectedElsewhere(status, false))
    bLoggedIn = LoginToServerList(servers, status);
  if (!bLoggedIn) {
    ShowLoginMessage(IDS_NO_SERVERS_DEFINED, status, CZQError::kError);
    return false;
  }
  SwitchSearchFiles(status);
  if (m_session.GetServerList().GetCount() < servers.GetCount())
    ShowLoginMessage(IDS_NOT_LOGGED_IN_TO_ALL, status, CZQError::kError);
  else if (status.GetCount() > 0)
    ShowLoginMessage(IDS_LOGIN_WARNINGS, status, CZQError::kWarning);
  ReadRecentSearchFile(status, GetUserName(), m_home, RecentSearchLimit(m_pPreferences.get()));
  ReadSavedSearchFile(status, GetUserName(), m_home);
  CGNString locale;
  m_pSession->GetDisplayLocale(locale);
  CZQServerList& connections = m_session.GetServerList();
  for (int i = 0; i < connections.GetCount(); ++i)
    connections.GetItem(i)->SetLocale(locale);
  return true;
}

bool CUserWorkspace::ReloadUserFiles(bool bReload)
{
  if (!bReload)
    return false;
  m_macroFolders.Free();
  RefreshMacroLists();
  RefreshReportLists();
  CZQStatusList status;
  if (!m_lastUser.IsEmpty()) {
    WriteRecentSearchFile(status, GetLastUserName(), m_previousHome);
    status.RemoveAll(true);
    WriteSavedSearchFile(status, GetLastUserName(), m_previousHome);
    status.RemoveAll(true);
    FreeSearchLists();
  }
  ReadRecentSearchFile(status, GetUserName(), m_home, RecentSearchLimit(m_pPreferences.get()));
  status.RemoveAll(true);
  ReadSavedSearchFile(status, GetUserName(), m_home);
  status.RemoveAll(true);
  return bReload;
}

bool CUserWorkspace::Terminate(CZQStatusList& status)
{
  const bool bEnded = m_session.Terminate(status) < 2;
  CZQStatusList files;
  const bool bRecent = WriteRecentSearchFile(files, GetUserName(), m_home);
  const bool bSaved = WriteSavedSearchFile(files, GetUserName(), m_home);
  status.Append(files);
  return bEnded && bRecent && bSaved;
}
