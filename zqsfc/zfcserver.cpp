// The connection's life, its control record fields and its status list,
// and the connection list (see zfcserver.h).
#include "zfcserver.h"

#include <cstring>

#include "gnlclst.h"
#include "mbutil.h"
#include "zqcrypt.h"

CZQCallTimer::CZQCallTimer()
  : m_perf(static_cast<long*>(CGNLclSt::Instance()->GetLocalVariable("cumm_artime")))
{
}

namespace {

template <size_t N>
void SetField(char (&field)[N], const char* pszText)
{
  WipeSecret(field, N);
  if (pszText)
    mbstrncpy(field, pszText, N - 1);
}

}  // namespace

CZQServer::CZQServer(const char* pszServer, const char* pszUser, const char* pszPassword,
                     int32_t cacheId, void* sessionHandle, const char* pszAuthentication)
{
  Init();
  m_control.cacheId = cacheId;
  m_control.sessionId = sessionHandle;
  SetServerName(pszServer);
  SetUserName(pszUser);
  SetPassword(pszPassword);
  SetAuthentication(pszAuthentication);
  if (m_control.server[0] && m_control.user[0])
    VerifyUser();
}

CZQServer::CZQServer(const CZQServer& src)
{
  Init();
  CopyLogin(src);
  m_osText = src.m_osText;
  m_dbType = src.m_dbType;
  m_dbVersion = src.m_dbVersion;
  m_nSaveLogin = src.m_nSaveLogin;
  m_nCancelQuery = src.m_nCancelQuery;
  m_nMultipleAssignee = src.m_nMultipleAssignee;
  m_nLocalized = src.m_nLocalized;
}

CZQServer& CZQServer::operator=(const CZQServer& src)
{
  if (this == &src)
    return *this;
  CopyLogin(src);
  m_nSccEnabled = src.m_nSccEnabled;
  m_nSccCheckoutComment = src.m_nSccCheckoutComment;
  m_nSccCheckinComment = src.m_nSccCheckinComment;
  m_nSccMode = src.m_nSccMode;
  m_sccProvider = src.m_sccProvider;
  m_sccTargetDir = src.m_sccTargetDir;
  return *this;
}

CZQServer::~CZQServer()
{
  OSKeepAwake awake(1);
  WipeSecret(m_control.password, sizeof m_control.password);
}

void CZQServer::Init()
{
  memset(&m_control, 0, sizeof m_control);
  m_poolForm.SetName("Distributed Pool");
}

// What both copying forms take over.
void CZQServer::CopyLogin(const CZQServer& src)
{
  m_control = src.m_control;
  m_nOSKind = src.m_nOSKind;
  m_bAdmin = src.m_bAdmin;
  m_bSubAdmin = src.m_bSubAdmin;
  m_bCustomize = src.m_bCustomize;
  m_bAbove4 = src.m_bAbove4;
  m_nMajor = src.m_nMajor;
  m_nMinor = src.m_nMinor;
  m_nThird = src.m_nThird;
  m_alertForm = src.m_alertForm;
  m_alertAction = src.m_alertAction;
  m_alertDashboard = src.m_alertDashboard;
  m_nClockOffset = src.m_nClockOffset;
  m_bConnected = src.m_bConnected;
  m_bInfoLoaded = src.m_bInfoLoaded;
  m_nItem173 = src.m_nItem173;
  m_bFullTextAvailable = src.m_bFullTextAvailable;
  m_bFullTextConfirmed = src.m_bFullTextConfirmed;
}

void CZQServer::SetServerName(const char* pszServer) { SetField(m_control.server, pszServer); }
void CZQServer::SetUserName(const char* pszUser) { SetField(m_control.user, pszUser); }
void CZQServer::SetPassword(const char* pszPassword) { SetField(m_control.password, pszPassword); }
void CZQServer::SetLocale(const char* pszLocale) { SetField(m_control.locale, pszLocale); }

void CZQServer::SetAuthentication(const char* pszAuthentication)
{
  SetField(m_control.authString, pszAuthentication);
}

void CZQServer::GetVersion(int& nMajor, int& nMinor)
{
  VerifyUser();
  nMajor = m_nMajor;
  nMinor = m_nMinor;
}

bool CZQServer::ResetStatus(ZQStatusList* pStatus)
{
  if (!pStatus)
    return false;
  m_status.RemoveAll(false);
  return AddStatus(pStatus);
}

bool CZQServer::AddStatus(ZQStatusList* pStatus)
{
  if (!pStatus)
    return false;
  bool ok = true;
  for (uint32_t i = 0; i < pStatus->numItems && ok; ++i) {
    CZQStatusStruct entry;
    ok = entry.Assign(&pStatus->items[i]) && m_status.AddUnique(entry);
  }
  FreeZQStatusList(pStatus, FALSE);
  return ok;
}

CZQServerList::~CZQServerList()
{
  CZQServerList::Free();
}

void CZQServerList::Free()
{
  for (int i = 0; i < GetCount(); ++i)
    delete GetItem(i);
  CGNList::Free();
}

void CZQServerList::RemoveAt(int i)
{
  if (i < 0 || i >= GetCount())
    return;
  delete GetItem(i);
  DeleteItem(i);
}

bool CZQServerList::IsSameServer(const char* pszFirst, const char* pszSecond) const
{
  CGNString first(pszFirst), second(pszSecond);
  first.ToUpper();
  second.ToUpper();
  if (first == second)
    return true;
  for (int i = 0; i < GetCount(); ++i) {
    CZQServer* pServer = GetItem(i);
    CGNString host(pServer->GetHostName()), dns(pServer->GetReportedServerName());
    host.ToUpper();
    dns.ToUpper();
    bool match = second.GetLengthInChars() < first.GetLengthInChars()
                     ? first == dns && second == host
                     : second == dns && first == host;
    if (match)
      return true;
  }
  return false;
}
