// The session: life, log-in, server lists and the slots it answers itself
// (see qdksession.h). The slots that need windows are in qdksessionwnd.cpp.
#include "qdksession.h"

#include <new>

#include "appsessions.h"
#include "cappenv.h"
#include "centralfiles.h"
#include "csfilelists.h"
#include "csmacdata.h"
#include "csmacname.h"
#include "cswflog.h"
#include "csworkspace.h"
#include "localelogging.h"
#include "osconfig.h"
#include "sessionhost.h"
#include "startedfor.h"
#include "zfccentral.h"
#include "zutils.h"

CQDKSession::CQDKSession(CQDKSessionMgr* pManager, long id, CAppEnv* pEnv, unsigned char bInteractive,
                         long ownSession)
  : m_pManager(pManager), m_pEnv(pEnv), m_id(id), m_bInteractive(bInteractive), m_ownSession(ownSession)
{
  m_schemaFactory.SetOwnerSession(this);
  m_menuFactory.SetOwnerSession(this);
  m_schemaFactory.SetMenuFactory(&m_menuFactory);
  m_pWorkspace = new (std::nothrow) CUserWorkspace(this);
}

CQDKSession::~CQDKSession() { delete m_pWorkspace; }

bool CQDKSession::FindHomeDirectory(const CGNString& user, CGNString& home)
{
  return CAppEnv::FindHomeDirectory(user, home, nullptr) != 0;
}

bool CQDKSession::GetServerList(const CGNString& home, CZQServerNameList& servers)
{
  bool bOk = CAppEnv::GetServerList(home, servers, 0, 1) != 0;
  CStartedFor* pStarted = GetStartedFor();
  if (pStarted && pStarted->HasCommandLineApplication()) {
    const CGNString& first = pStarted->GetCommandLineServer();
    for (int i = 0; i < servers.GetCount(); ++i)
      if (CGNString(servers.GetItem(i)->GetName()).IsEqualNoCase(first)) {
        servers.RemoveAt(i);
        break;
      }
    servers.InsertAt(0, CZQServerNameType(first));
  }
  return bOk;
}

void CQDKSession::GetMacroPathList(const CGNString& home, CGNStringList& paths) { CAppEnv::GetMacroPathList(home, paths); }

void CQDKSession::GetReportPathList(const CGNString& home, CGNStringList& paths)
{
  CAppEnv::GetReportPathList(home, paths);
}

namespace {

// Central user files while the application has them: its central file
// list, looked up in the default session's macro or report folders.
CCentralFileLookup CentralLookup(bool bMacros)
{
  CCentralFileLookup central;
  CAppSessions* pSessions = GetAppSessions();
  CCentralFiles* pCentral = GetCentralFiles();
  if (!pSessions || !pCentral || !pSessions->HasServerPreferences() || !pCentral->HasCentralFiles() ||
      !pSessions->GetPreferenceSet())
    return central;
  central.pFiles = GetCentralFileList();
  CAppAdapter* pDefault = pSessions->GetDefaultSession();
  if (CUserWorkspace* pWorkspace = pDefault ? pDefault->GetWorkspace() : nullptr)
    central.pFolders = bMacros ? &pWorkspace->GetMacroFolders() : &pWorkspace->GetReportFolders();
  central.pfnNameMacroFile = UniqueMacroFileName;
  return central;
}

}  // namespace

bool CQDKSession::GetMacroFiles(const CGNStringList& folders, CMacroFileList& macros)
{
  return BuildMacroList(folders, macros, CentralLookup(true));
}

bool CQDKSession::GetReportFiles(const CGNStringList& folders, CSavedReportList& reports)
{
  return BuildReportList(folders, reports, m_bInteractive != 0, CentralLookup(false), this);
}

bool CQDKSession::LoginUser(const CGNString& user, const CGNString& password)
{
  CGNString home;
  if (!m_pWorkspace || !FindHomeDirectory(user, home))
    return false;
  m_pWorkspace->SetUser(user);
  m_pWorkspace->SetPassword(password);
  // A session of its own reads its user's profile; one the login gave a
  // set keeps it.
  if (!m_pWorkspace->GetPreferenceSet())
    m_pWorkspace->UseLocalPreferences();
  m_pWorkspace->SetHomeDirectory(home, CGNString("\\zq.ini"));
  // The ports of the home folder's server list go on this session's own
  // API session: an automation client reaches its own user's servers.
  CZQServerNameList servers;
  CAppEnv::GetServerList(home, servers, 0, 1);
  for (int i = 0; i < servers.GetCount(); ++i) {
    const char* pszServer = servers.GetItem(i)->GetName();
    unsigned char disabled = 0, userClient = 0, alertClient = 0;
    CGNString port, program;
    if (!CAppEnv::GetServerAttributes(home, CGNString(pszServer), disabled, userClient, alertClient, port, program) ||
        port.IsEmpty())
      continue;
    // Decimal as the login dialog writes the list; "0x" hexadecimal too.
    m_pWorkspace->GetSession().SetServerPort(pszServer, ZHexToInt(CString(static_cast<const char*>(port))),
                                             ZHexToInt(CString(static_cast<const char*>(program))));
  }
  CZQStatusList status;
  if (!m_pWorkspace->Login(status)) {
    SetLoggedIn(0);
    return false;
  }
  SetLoggedIn(1);
  // The fonts and menu settings follow the user once the program has its
  // symbol session and main window.
  CWorkflowLog& log = GetWorkflowLog();
  if (log.IsEnabled())
    log.WriteLoginTrace(user);
  // The application's own user and password stay those of its log-in: an
  // automation client's log-in does not change them.
  m_recorder.AddAction(std::make_unique<CCSMacroSetUserAction>(user, password));
  return true;
}

void CQDKSession::SetLoggedIn(long flag)
{
  m_loggedIn = flag;
  m_serverNames.Free();
  if (!flag || !m_pWorkspace)
    return;
  CZQServerList& connections = m_pWorkspace->GetServerList();
  for (int i = 0; i < connections.GetCount(); ++i)
    m_serverNames.AddServerName(CZQServerNameType(connections.GetItem(i)->GetServerName()));
}

void CQDKSession::AddDocument(CDocument* pDocument)
{
  if (pDocument)
    m_documents.AddItem(reinterpret_cast<intptr_t>(pDocument));
}

void CQDKSession::RemoveDocument(CDocument* pDocument)
{
  for (int i = 0; i < m_documents.GetCount(); ++i)
    if (m_documents.GetItem(i) == pDocument) {
      m_documents.DeleteItem(i);
      return;
    }
}

CCSSchemaFactory* CQDKSession::GetSchemaFactory(CZQServer*, CZQStatusList*) { return &m_schemaFactory; }
CCSMenuFactory* CQDKSession::GetMenuFactory(CZQServer*, CZQStatusList*) { return &m_menuFactory; }

bool CQDKSession::UseChangedPassword(const CGNString& password)
{
  CSessionHost* pHost = GetSessionHost();
  return pHost && pHost->UseChangedPassword(*this, password);
}

void CQDKSession::GetVersionText(CGNString& text)
{
  if (CSessionHost* pHost = GetSessionHost())
    pHost->GetVersionText(text);
}

void CQDKSession::GetStartupText(CGNString& text, int nKind)
{
  if (CSessionHost* pHost = GetSessionHost())
    pHost->GetStartupText(text, nKind);
}

void CQDKSession::OpenURL(const CGNString& url)
{
  if (CSessionHost* pHost = GetSessionHost())
    pHost->OpenURL(url);
}

int CQDKSession::ShowMessage(const CGNString& text, int nSeverity)
{
  if (!m_bInteractive)
    return 3;
  CSessionHost* pHost = GetSessionHost();
  return pHost ? pHost->ShowSessionMessage(text, nSeverity) : 3;
}

bool CQDKSession::HandleConnectedElsewhere(CZQStatusList& status, bool bSay)
{
  CSessionHost* pHost = GetSessionHost();
  return pHost && pHost->HandleConnectedElsewhere(*this, status, bSay);
}

void CQDKSession::ApplyLoggingPreferences(CUserPreferences* pPreferences, bool bRestart, const CGNString& oldFile,
                                          const CGNString& newFile)
{
  if (CLocaleLogging* pLocale = GetLocaleLogging())
    pLocale->ApplyLogging(pPreferences, bRestart, oldFile, newFile);
}

void CQDKSession::GetDisplayLocale(CGNString& locale)
{
  locale.Empty();
  if (CAppSessions* pSessions = GetAppSessions())
    pSessions->GetPreferenceSet()->GetPreferenceValue("DisplayLocale", locale, "", "Desktop",
                                                      pSessions->GetProfileName());
}
