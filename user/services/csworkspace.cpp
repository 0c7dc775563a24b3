// The workspace's home folder, user and connections (see csworkspace.h);
// the slot search is in csslot.cpp.
#include "csworkspace.h"

#include "zfcserver.h"
#include "zfcsession.h"

CUserWorkspace::CUserWorkspace(CZQSession& session, const char* pszHome, const char* pszUser)
    : m_session(session), m_home(pszHome), m_user(pszUser)
{
}

CZQServer* CUserWorkspace::GetServer(const char* pszServer)
{
  CZQServerList& servers = m_session.GetServerList();
  for (int i = 0; pszServer && i < servers.GetCount(); ++i) {
    CZQServer* p = servers.GetItem(i);
    if (servers.IsSameServer(p->GetServerName(), pszServer))
      return p;
  }
  return nullptr;
}
