// The workspace's user, home folder, preferences, workflow-log switch, API
// session and file lists (see csworkspace.h); the slot search is in csslot.cpp.
#include "csworkspace.h"

#include "csadapter.h"
#include "gntrace.h"
#include "osconfig.h"
#include "zfcserver.h"
#include "zqcrypt.h"

CUserWorkspace::CUserWorkspace(CAppAdapter* pSession) : m_pSession(pSession) {}

CUserWorkspace::~CUserWorkspace()
{
  m_pPreferences.reset();
  FreeSearchLists();
  WipeSecret(const_cast<char*>(m_password.GetName()), sizeof(ZQNameType));
}

void CUserWorkspace::SetUser(const char* pszUser)
{
  m_lastUser.SetName(m_user.IsEmpty() ? pszUser : m_user.GetName());
  m_user.SetName(pszUser);
}

void CUserWorkspace::SetPassword(const char* pszPassword)
{
  // Wiped in full first: the new one may be shorter.
  WipeSecret(const_cast<char*>(m_password.GetName()), sizeof(ZQNameType));
  m_password.SetName(pszPassword);
}

void CUserWorkspace::SetHomeDirectory(const CGNString& home, const CGNString& profile)
{
  m_previousHome = m_home.IsEmpty() ? home : m_home;
  m_home = home;
  m_pPreferences.reset();
  m_profile = home;
  m_profile += profile;
  m_pPreferences.reset(new CUserPreferences(&m_profile, m_pPreferenceSet.get()));
}

void CUserWorkspace::SetLocalPreferences(IZQPreferenceSet* pSet)
{
  // A set the workspace held is the caller's to have replaced; the one
  // stored last is deleted with the workspace.
  if (pSet != m_pPreferenceSet.get()) {
    m_pPreferenceSet.release();
    m_pPreferenceSet.reset(pSet);
  }
}

bool CUserWorkspace::ApplyLoggingSettings()
{
  if (!m_capabilities.CanLog())
    return true;
  CGNGlobalTrace* trace = CGNGlobalTrace::Instance();
  trace->Init();
  if (!m_pPreferences)
    return true;
  CPreferenceItem& enabled = m_pPreferences->WorkflowLogEnabled;
  bool ok = true;
  if (enabled == "1") {
    if (!trace->ResetOutput(CGNTrace::OutputFile, m_pPreferences->ActiveLinkFile, 0)) {
      trace->ResetOutput(0);
      enabled = "0";
      enabled.Save();
      ok = false;
    }
  } else {
    trace->ResetOutput(0);
  }
  trace->ResetMask(enabled == "1" ? 514 : 0);
  trace->DisableFileLine();
  return ok;
}

bool CUserWorkspace::Initialize(CZQStatusList& status, int nClientType, int nVariable8, bool bStopRecording)
{
  return m_session.Initialize(status, nClientType, nVariable8, bStopRecording) < 2;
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

void CUserWorkspace::RefreshPathLists()
{
  m_pSession->GetMacroPathList(m_home, m_macroFolders);
  m_pSession->GetReportPathList(m_home, m_reportFolders);
}

void CUserWorkspace::RefreshMacroLists()
{
  m_pSession->GetMacroPathList(m_home, m_macroFolders);
  m_pSession->GetMacroFiles(m_macroFolders, m_macroFiles);
}

void CUserWorkspace::RefreshReportLists()
{
  m_pSession->GetReportPathList(m_home, m_reportFolders);
  m_pSession->GetReportFiles(m_reportFolders, m_reportFiles);
}

void CUserWorkspace::SetSavedStatus(const CZQStatusStruct& status)
{
  m_savedStatus = status;
  m_bSavedStatus = true;
}
