// The API session object (see zfcsession.h).
#include "zfcsession.h"

#include <cstring>
#include <initializer_list>

#include "mbutil.h"

namespace {

constexpr int kVarClientType = 7;
constexpr int kVarClientWord = 8;
constexpr int kVarRequestFlag = 9;
constexpr int kVarCommandFile = 10;
constexpr int kVarResultFile = 11;
constexpr int kVarProgram = 5;
constexpr int kVarLastCount = 1956;
constexpr int kVarLastEntryId = 1957;
constexpr uint32_t kDefaultProgram = 390600;

ZQValueStruct Integer(int n)
{
  ZQValueStruct v{};
  v.dataType = ZQDATA_TYPE_INTEGER;
  v.u.intVal = n;
  return v;
}

// Appends an API status list to the caller's and frees it.
void AppendStatus(ZQStatusList& api, CZQStatusList& status)
{
  CZQStatusList more;
  more.Assign(api);
  status.Append(more);
  FreeZQStatusList(&api, FALSE);
}

bool Fits(const CGNString& text, size_t size) { return text.GetLength() < size; }

}  // namespace

// A session-level API call: a fresh control record, the keep-awake guard
// (unless bGuard is false) and the timer around the call; the call's status
// is not kept. The API's result.
template <typename Call>
int CZQSession::Run(bool bGuard, Call call) const
{
  OSKeepAwake awake(bGuard ? 1 : 0);
  ZQControlStruct control;
  FillControl(control);
  ZQStatusList api{};
  int rc;
  {
    CZQCallTimer timer;
    rc = call(&control, &api);
  }
  FreeZQStatusList(&api, FALSE);
  return rc;
}

CZQSession::CZQSession() { memset(m_auth, 0, sizeof m_auth); }

void CZQSession::FillControl(ZQControlStruct& control) const
{
  memset(&control, 0, sizeof control);
  control.cacheId = m_cacheId;
  control.sessionId = m_sessionHandle;
}

void CZQSession::Configure(ZQControlStruct& control, int nVariable, int nValue,
                           CZQStatusList& status)
{
  ZQValueStruct value = Integer(nValue);
  ZQStatusList api{};
  ZQSetSessionConfiguration(&control, nVariable, &value, &api);
  AppendStatus(api, status);
}

int CZQSession::Start(CZQStatusList& status, int nVar7, int nVar8, bool bReplaceStatus,
                      bool bStopRecording)
{
  ZQControlStruct control{};
  ZQStatusList api{};
  int rc = ZQInitialization(&control, &api);
  if (bReplaceStatus) {
    status.Assign(api);
    FreeZQStatusList(&api, FALSE);
  } else {
    AppendStatus(api, status);
  }
  m_cacheId = control.cacheId;
  m_sessionHandle = control.sessionId;
  SetAuthentication(nullptr);
  if (bStopRecording)
    StopRecording();
  LoadRecordingFileNames();
  Configure(control, kVarClientType, nVar7, status);
  Configure(control, kVarClientWord, nVar8, status);
  return rc;
}

int CZQSession::Initialize(CZQStatusList& status, int nVar7, int nVar8, bool bStopRecording)
{
  if (m_bInitialized)
    return 0;
  int rc = Start(status, nVar7, nVar8, true, bStopRecording);
  // A warning (such as a program number from the environment that is not
  // the default) still leaves a live API session that Terminate must end.
  m_bInitialized = rc <= ZQRETURN_WARNING;
  return rc;
}

int CZQSession::Reinitialize(CZQStatusList& status, CZQServer& server, const char* pszPassword,
                             int nPort, int nProgram, int nVar7, int nVar8)
{
  OSKeepAwake awake(1);
  CZQCallTimer timer;
  ZQControlStruct control;
  FillControl(control);
  mbstrncpy(control.authString, m_auth, ZQ_MAX_AUTH_SIZE);
  ZQStatusList api{};
  ZQTermination(&control, &api);
  AppendStatus(api, status);
  int rc = Start(status, nVar7, nVar8, false, false);
  server.SetPassword(pszPassword);
  // Every connection works on the new API session from now on.
  for (int i = 0; i < m_servers.GetCount(); ++i) {
    CZQServer* pServer = m_servers.GetItem(i);
    pServer->SetSessionHandle(m_sessionHandle);
    pServer->SetCacheId(m_cacheId);
  }
  server.SetSessionHandle(m_sessionHandle);
  server.SetCacheId(m_cacheId);
  server.SetAuthentication(m_auth);
  SetServerPort(server.GetServerName(), nPort, nProgram);
  return rc;
}

int CZQSession::Terminate(CZQStatusList& status)
{
  OSKeepAwake awake(1);
  FreeServers();
  if (!m_bInitialized)
    return 0;
  ZQControlStruct control;
  FillControl(control);
  mbstrncpy(control.authString, m_auth, ZQ_MAX_AUTH_SIZE);
  ZQStatusList api{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQTermination(&control, &api);
  }
  status.Assign(api);
  FreeZQStatusList(&api, FALSE);
  if (rc <= ZQRETURN_WARNING)
    m_bInitialized = false;
  return rc;
}

CZQServer* CZQSession::FindServer(const CGNString& server, const CGNString& user,
                                  const CGNString& password)
{
  if (!m_bInitialized)
    return nullptr;
  auto sameUser = [&](CZQServer* p) { return user == p->GetUserName() && password == p->GetPassword(); };
  for (int i = 0; i < m_servers.GetCount(); ++i) {
    CZQServer* p = m_servers.GetItem(i);
    if (server.IsEqualNoCase(CGNString(p->GetServerName())) && sameUser(p))
      return p;
  }
  for (int i = 0; i < m_servers.GetCount(); ++i) {
    CZQServer* p = m_servers.GetItem(i);
    bool sameServer = server.IsEqualNoCase(p->GetHostName()) ||
                      server.IsEqualNoCase(p->GetReportedServerName());
    if (sameServer && sameUser(p))
      return p;
  }
  return nullptr;
}

CZQServer* CZQSession::GetServer(const CGNString& server, const CGNString& user,
                                 const CGNString& password)
{
  if (!m_bInitialized)
    return nullptr;
  if (CZQServer* pFound = FindServer(server, user, password))
    return pFound;
  // A name the control record would cut could never be found again.
  if (!Fits(server, sizeof(ZQServerNameType)) || !Fits(user, sizeof(ZQAccessNameType)) ||
      !Fits(password, sizeof(ZQAccessNameType)))
    return nullptr;
  m_servers.AddItem(new CZQServer(server, user, password, m_cacheId, m_sessionHandle, m_auth));
  return FindServer(server, user, password);
}

void CZQSession::RemoveServer(const CGNString& server, const CGNString& user,
                              const CGNString& password)
{
  while (CZQServer* pFound = FindServer(server, user, password)) {
    for (int i = 0; i < m_servers.GetCount(); ++i)
      if (m_servers.GetItem(i) == pFound) {
        m_servers.RemoveAt(i);
        break;
      }
  }
}

CZQServer* CZQSession::NewServer(const CGNString& server, const CGNString& user,
                                 const CGNString& password)
{
  auto* pServer = new CZQServer(nullptr, nullptr, nullptr, m_cacheId, m_sessionHandle, m_auth);
  pServer->SetServerName(server);
  pServer->SetUserName(user);
  pServer->SetPassword(password);
  return pServer;
}

CZQServer* CZQSession::AddServer(CZQServer* pServer)
{
  if (pServer->GetCacheId() == 0)
    pServer->SetCacheId(m_cacheId);
  pServer->SetSessionHandle(m_sessionHandle);
  pServer->SetAuthentication(m_auth);
  m_servers.AddItem(pServer);
  return pServer;
}

void CZQSession::SaveServerList()
{
  m_saved.CGNList::Free();
  for (int i = 0; i < m_servers.GetCount(); ++i)
    m_saved.AddItem(m_servers.GetItem(i));
  m_servers.CGNList::Free();
}

void CZQSession::FreeSavedServerList() { m_saved.Free(); }

void CZQSession::RestoreServerList()
{
  m_servers.Free();
  for (int i = 0; i < m_saved.GetCount(); ++i)
    m_servers.AddItem(m_saved.GetItem(i));
  m_saved.CGNList::Free();
}

void CZQSession::FreeServers() { m_servers.Free(); }

bool CZQSession::SetServerPort(const char* pszServer, int nPort, int nProgram)
{
  return Run(true, [&](ZQControlStruct* c, ZQStatusList* st) {
           return ZQSetServerPort(c, pszServer, nPort, nProgram, st);
         }) == 0;
}

bool CZQSession::GetLastEntryId(CGNString& id)
{
  if (!m_bInitialized)
    return false;
  ZQValueStruct value{};
  int rc = Run(true, [&](ZQControlStruct* c, ZQStatusList* st) {
    return ZQGetSessionVariable(c, kVarLastEntryId, &value, st);
  });
  bool ok = rc == 0 && value.dataType == ZQDATA_TYPE_CHAR;
  id = ok ? value.u.charVal : "";
  FreeZQValueStruct(&value, FALSE);
  return ok;
}

bool CZQSession::GetLastCount(int& nCount)
{
  if (!m_bInitialized)
    return false;
  ZQValueStruct value{};
  int rc = Run(true, [&](ZQControlStruct* c, ZQStatusList* st) {
    return ZQGetSessionVariable(c, kVarLastCount, &value, st);
  });
  bool ok = rc == 0 && value.dataType == ZQDATA_TYPE_INTEGER;
  nCount = ok ? value.u.intVal : 0;
  FreeZQValueStruct(&value, FALSE);
  return ok;
}

bool CZQSession::SetLastCount(int nCount)
{
  if (!m_bInitialized)
    return false;
  ZQValueStruct value = Integer(nCount);
  return Run(true, [&](ZQControlStruct* c, ZQStatusList* st) {
           return ZQSetSessionVariable(c, kVarLastCount, &value, st);
         }) == 0;
}

bool CZQSession::DecodeStatusHistory(const char* pszText, ZQStatusHistoryList& history)
{
  return m_bInitialized && Run(true, [&](ZQControlStruct* c, ZQStatusList* st) {
                             return ZQDecodeStatusHistory(c, pszText, &history, st);
                           }) == 0;
}

bool CZQSession::DecodeQualifier(const char* pszText, ZQQualifierStruct& qualifier)
{
  return m_bInitialized && Run(true, [&](ZQControlStruct* c, ZQStatusList* st) {
                             return ZQDecodeZQQualifierStruct(c, pszText, &qualifier, st);
                           }) == 0;
}

bool CZQSession::StartRecording(const char* pszCommandFile, const char* pszResultFile)
{
  return Run(true, [&](ZQControlStruct* c, ZQStatusList* st) {
           return ZQStartRecording(c, pszCommandFile, pszResultFile, st);
         }) == 0;
}

bool CZQSession::StopRecording()
{
  return Run(true, [&](ZQControlStruct* c, ZQStatusList* st) { return ZQStopRecording(c, st); }) == 0;
}

void CZQSession::LoadRecordingFileNames()
{
  ZQControlStruct control;
  FillControl(control);
  for (int nVariable : {kVarCommandFile, kVarResultFile}) {
    ZQValueStruct value{};
    ZQStatusList api{};
    ZQGetSessionConfiguration(&control, nVariable, &value, &api);
    CGNString& name = nVariable == kVarCommandFile ? m_commandFile : m_resultFile;
    name = value.dataType == ZQDATA_TYPE_CHAR ? value.u.charVal : "";
    FreeZQValueStruct(&value, FALSE);
    FreeZQStatusList(&api, FALSE);
  }
}

void CZQSession::SetSessionVariable(int nVariable, int nValue)
{
  ZQValueStruct value = Integer(nValue);
  Run(false, [&](ZQControlStruct* c, ZQStatusList* st) {
    return ZQSetSessionVariable(c, nVariable, &value, st);
  });
}

void CZQSession::ResetRpcProgram()
{
  ZQValueStruct value{};
  value.dataType = ZQDATA_TYPE_ULONG;
  value.u.ulongVal = kDefaultProgram;
  Run(false, [&](ZQControlStruct* c, ZQStatusList* st) {
    return ZQSetSessionVariable(c, kVarProgram, &value, st);
  });
}

int CZQSession::SetRequestOptionFlag()
{
  OSKeepAwake awake(1);
  ZQControlStruct control;
  FillControl(control);
  ZQValueStruct value = Integer(1);
  ZQStatusList api{};
  int rc = ZQSetSessionConfiguration(&control, kVarRequestFlag, &value, &api);
  FreeZQStatusList(&api, FALSE);
  return rc;
}

void CZQSession::SetAuthentication(const char* pszText)
{
  memset(m_auth, 0, sizeof m_auth);
  if (pszText)
    mbstrncpy(m_auth, pszText, ZQ_MAX_AUTH_SIZE);
}
