// The connection's login: the server information in one request, shortened
// for older servers, then the user check with its localization retry; the
// single items asked again later, item 173 set, and the full-text check
// (see zfcserver.h).
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "gndttm.h"
#include "mbutil.h"
#include "zfcserver.h"

namespace zfcsrvinfo {

// Asked always as a prefix of this list; older servers know fewer items.
const uint32_t kInfoItems[] = {4,   12,  1,   27,  50,  43,  44,  48,  49,  55,  101,
                               103, 104, 105, 106, 107, 108, 121, 113, 122, 140, 127,
                               58,  139, 149, 150, 158, 62,  167, 174, 175, 189, 116};
const uint32_t kPrefixes[] = {33, 31, 29, 20, 19, 11, 9};
constexpr uint32_t kLeastItems = 9;

constexpr int kMsgUnknownItem = 123;
constexpr int kMsgLocalizationRefused = 173;
constexpr int kMsgFullTextNote = 665;
constexpr uint32_t kItem173 = 173;
constexpr const char kDefaultPoolForm[] = "Distributed Pool";

enum InfoIndex {
  kVersion, kOS, kDbType, kDbVersion, kSaveLogin, kMappingForm, kPendingForm, kHostName,
  kDnsHostName, kLanguage, kExportVersion, kSccEnabled, kSccProvider, kSccTargetDir,
  kSccCheckinComment, kSccCheckoutComment, kSccMode, kCancelQuery, kLoggingGroup,
  kMultipleAssignee, kLocalized, kPoolForm, kVistrel, kAlertForm, kAlertAction, kAlertDashboard,
  kWebPath, kFastPort, kInitialForm, kCurrencyList, kRatioRefresh, kHomePage, kServerTime
};

const char* TextOf(const ZQValueStruct& v)
{
  return v.dataType == ZQDATA_TYPE_CHAR ? v.u.charVal : nullptr;
}

int IntOf(const ZQValueStruct& v)
{
  return v.dataType == ZQDATA_TYPE_CHAR || v.dataType == ZQDATA_TYPE_NULL ? 0 : v.u.intVal;
}

bool HasMessage(const ZQStatusList& status, int nMessageNum)
{
  for (uint32_t i = 0; i < status.numItems; ++i)
    if (status.items[i].messageNum == nMessageNum)
      return true;
  return false;
}

bool IsLoneMessage(int rc, const ZQStatusList& status, int nMessageNum)
{
  return rc > ZQRETURN_WARNING && status.numItems == 1 && status.items[0].messageNum == nMessageNum;
}

}  // namespace zfcsrvinfo

int CZQServer::ReadServerInformation(ZQServerInfoList& info)
{
  for (uint32_t nAsked : zfcsrvinfo::kPrefixes) {
    FreeZQServerInfoList(&info, FALSE);
    ZQServerInfoRequestList request{nAsked, const_cast<uint32_t*>(zfcsrvinfo::kInfoItems)};
    ZQStatusList status{};
    int rc;
    {
      CZQCallTimer timer;
      rc = ZQGetServerInfo(&m_control, &request, &info, &status);
    }
    bool bUnknownItem = zfcsrvinfo::HasMessage(status, zfcsrvinfo::kMsgUnknownItem);
    AddStatus(&status);
    if (bUnknownItem)
      m_status.RemoveMessage(zfcsrvinfo::kMsgUnknownItem);
    if (!bUnknownItem && rc > ZQRETURN_WARNING)
      break;
    if (rc <= ZQRETURN_WARNING && info.numItems == nAsked)
      return int(nAsked);
  }
  FreeZQServerInfoList(&info, FALSE);
  return 0;
}

void CZQServer::SetVersion(const char* pszVersion)
{
  m_nMajor = atoi(pszVersion);
  if (const char* pDot = mbstrchr(pszVersion, '.')) {
    m_nMinor = atoi(pDot + 1);
    if ((pDot = mbstrchr(pDot + 1, '.')))
      m_nThird = atoi(pDot + 1);
  }
}

void CZQServer::TakeServerInformation(const ZQServerInfoList& info, int nItems)
{
  auto value = [&](int i) -> const ZQValueStruct& { return info.items[i].value; };
  auto text = [&](int i, CGNString& member) {
    if (const char* psz = zfcsrvinfo::TextOf(value(i)))
      member = psz;
  };
  auto name = [&](int i, CZQNameType& member) {
    if (const char* psz = zfcsrvinfo::TextOf(value(i)))
      member.SetName(psz);
  };

  // The version and system texts of a server that sends another type
  // leave a version 0 and the system kind 1.
  if (const char* pszVersion = zfcsrvinfo::TextOf(value(zfcsrvinfo::kVersion)))
    SetVersion(pszVersion);
  const char* pszOS = zfcsrvinfo::TextOf(value(zfcsrvinfo::kOS));
  m_nOSKind = pszOS && mbstrstr(pszOS, "Windows") ? 2 : 1;
  if (pszOS && m_nOSKind == 1)
    m_osText = pszOS;
  m_bAbove3 = m_nMajor > 3;
  m_b45 = (m_nMajor == 4 && m_nMinor > 4) || m_nMajor > 4;
  m_b51 = (m_nMajor == 5 && m_nMinor != 0) || m_nMajor > 5;
  m_bAbove4 = m_nMajor > 4;
  if (zfcsrvinfo::TextOf(value(zfcsrvinfo::kDbType)) && zfcsrvinfo::TextOf(value(zfcsrvinfo::kDbVersion))) {
    m_dbType = zfcsrvinfo::TextOf(value(zfcsrvinfo::kDbType));
    m_dbVersion = zfcsrvinfo::TextOf(value(zfcsrvinfo::kDbVersion));
  }
  int nSaveLogin = zfcsrvinfo::IntOf(value(zfcsrvinfo::kSaveLogin));
  m_nSaveLogin = nSaveLogin == 1 || nSaveLogin == 2 ? nSaveLogin : 0;
  name(zfcsrvinfo::kMappingForm, m_mappingForm);
  name(zfcsrvinfo::kPendingForm, m_pendingForm);
  text(zfcsrvinfo::kHostName, m_hostName);
  text(zfcsrvinfo::kDnsHostName, m_dnsHostName);
  if (nItems > 10) {
    text(zfcsrvinfo::kLanguage, m_language);
    m_nExportVersion = zfcsrvinfo::IntOf(value(zfcsrvinfo::kExportVersion));
  }
  if (nItems > 18) {
    m_nSccEnabled = zfcsrvinfo::IntOf(value(zfcsrvinfo::kSccEnabled));
    text(zfcsrvinfo::kSccProvider, m_sccProvider);
    text(zfcsrvinfo::kSccTargetDir, m_sccTargetDir);
    m_nSccCheckinComment = zfcsrvinfo::IntOf(value(zfcsrvinfo::kSccCheckinComment));
    m_nSccCheckoutComment = zfcsrvinfo::IntOf(value(zfcsrvinfo::kSccCheckoutComment));
    m_nSccMode = zfcsrvinfo::IntOf(value(zfcsrvinfo::kSccMode));
    m_nCancelQuery = zfcsrvinfo::IntOf(value(zfcsrvinfo::kCancelQuery));
    m_nLoggingGroup = zfcsrvinfo::IntOf(value(zfcsrvinfo::kLoggingGroup));
  }
  if (nItems > 19)
    m_nMultipleAssignee = zfcsrvinfo::IntOf(value(zfcsrvinfo::kMultipleAssignee));
  if (nItems > 28) {
    m_nLocalized = zfcsrvinfo::IntOf(value(zfcsrvinfo::kLocalized));
    name(zfcsrvinfo::kPoolForm, m_poolForm);
    name(zfcsrvinfo::kAlertForm, m_alertForm);
    text(zfcsrvinfo::kAlertAction, m_alertAction);
    text(zfcsrvinfo::kAlertDashboard, m_alertDashboard);
    text(zfcsrvinfo::kWebPath, m_webPath);
    m_nFastPort = zfcsrvinfo::IntOf(value(zfcsrvinfo::kFastPort));
    text(zfcsrvinfo::kInitialForm, m_initialForm);
  }
  if (nItems > 30)
    m_nRatioRefresh = zfcsrvinfo::IntOf(value(zfcsrvinfo::kRatioRefresh));
  if (nItems > 32) {
    text(zfcsrvinfo::kHomePage, m_homePage);
    long now = CGNDateTime::Now();
    long serverTime = zfcsrvinfo::IntOf(value(zfcsrvinfo::kServerTime));
    if (now > serverTime)
      m_nClockOffset = int(now - serverTime);
  }
}

int CZQServer::CallVerifyUser(ZQBoolean* pAdmin, ZQBoolean* pSubAdmin, ZQBoolean* pCustomize,
                              ZQStatusList& status)
{
  int rc = ZQVerifyUser(&m_control, pAdmin, pSubAdmin, pCustomize, &status);
  if (!zfcsrvinfo::IsLoneMessage(rc, status, zfcsrvinfo::kMsgLocalizationRefused) || m_nMajor >= 4)
    return rc;
  // An older server refused the client's localization: once more without.
  FreeZQStatusList(&status, FALSE);
  char* pBlock = m_control.locale;
  memset(pBlock, 0, size_t(reinterpret_cast<char*>(&m_control.sessionId) - pBlock));
  rc = ZQVerifyUser(&m_control, pAdmin, pSubAdmin, pCustomize, &status);
  if (zfcsrvinfo::IsLoneMessage(rc, status, zfcsrvinfo::kMsgLocalizationRefused)) {
    status.items[0].messageType = ZQRETURN_WARNING;
    rc = ZQRETURN_WARNING;
  }
  return rc;
}

bool CZQServer::VerifyUser()
{
  if (m_bInfoLoaded)
    return true;
  OSKeepAwake awake(1);
  ZQStatusList none{};
  ResetStatus(&none);
  m_poolForm.SetName(zfcsrvinfo::kDefaultPoolForm);
  ZQServerInfoList info{};
  int nItems = ReadServerInformation(info);
  if (nItems < int(zfcsrvinfo::kLeastItems))
    return false;
  TakeServerInformation(info, nItems);
  FreeZQServerInfoList(&info, FALSE);

  ZQBoolean admin = 0, subAdmin = 0, customize = 0;
  ZQStatusList status{};
  int rc = CallVerifyUser(&admin, &subAdmin, &customize, status);
  m_bAdmin = admin != 0;
  m_bSubAdmin = subAdmin != 0;
  m_bCustomize = customize != 0;
  m_bUserVerified = rc <= ZQRETURN_WARNING;
  AddStatus(&status);
  m_bInfoLoaded = m_bUserVerified;
  return m_bInfoLoaded;
}

bool CZQServer::VerifyUserWithFlags(CZQStatusList& status, ZQBoolean& admin, ZQBoolean& subAdmin,
                                    ZQBoolean& customize)
{
  OSKeepAwake awake(1);
  ZQStatusList api{};
  int rc;
  {
    CZQCallTimer timer;
    rc = CallVerifyUser(&admin, &subAdmin, &customize, api);
  }
  m_bUserVerified = rc <= ZQRETURN_WARNING;
  status.Assign(api);
  FreeZQStatusList(&api, FALSE);
  return m_bUserVerified;
}

bool CZQServer::ReadServerInfoName(uint32_t item, CZQNameType& name)
{
  ZQServerInfoRequestList request{1, &item};
  ZQServerInfoList info{};
  ZQStatusList status{};
  int rc = ZQGetServerInfo(&m_control, &request, &info, &status);
  if (rc <= ZQRETURN_WARNING) {
    name.SetName(info.numItems ? zfcsrvinfo::TextOf(info.items[0].value) : nullptr);
    FreeZQStatusList(&status, FALSE);
  } else if (item == 127 && GetMajorVersion() < 5) {
    name.SetName(zfcsrvinfo::kDefaultPoolForm);
    FreeZQStatusList(&status, FALSE);
  } else {
    ResetStatus(&status);
    name.SetName(nullptr);
  }
  FreeZQServerInfoList(&info, FALSE);
  return rc <= ZQRETURN_WARNING;
}

const char* CZQServer::GetDistributedMappingFormName()
{
  ReadServerInfoName(43, m_mappingForm);
  return m_mappingForm.GetName();
}

const char* CZQServer::GetDistributedPendingFormName()
{
  ReadServerInfoName(44, m_pendingForm);
  return m_pendingForm.GetName();
}

const char* CZQServer::GetDistributedPoolFormName()
{
  ReadServerInfoName(127, m_poolForm);
  return m_poolForm.GetName();
}

bool CZQServer::RefreshHostNames()
{
  OSKeepAwake awake(1);
  uint32_t items[] = {48, 49};
  ZQServerInfoRequestList request{2, items};
  ZQServerInfoList info{};
  ZQStatusList status{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetServerInfo(&m_control, &request, &info, &status);
  }
  ResetStatus(&status);
  bool both = false;
  if (rc <= ZQRETURN_WARNING) {
    m_hostName.Empty();
    m_dnsHostName.Empty();
    const char* pszHost = info.numItems > 0 ? zfcsrvinfo::TextOf(info.items[0].value) : nullptr;
    const char* pszDns = info.numItems > 1 ? zfcsrvinfo::TextOf(info.items[1].value) : nullptr;
    if (pszHost)
      m_hostName = pszHost;
    if (pszDns)
      m_dnsHostName = pszDns;
    both = pszHost && pszDns;
  }
  FreeZQServerInfoList(&info, FALSE);
  return both;
}

bool CZQServer::GetServerInfoItem173(int16_t& value)
{
  if (m_nItem173 != -1) {
    value = int16_t(m_nItem173);
    return true;
  }
  uint32_t item = 173;
  ZQServerInfoRequestList request{1, &item};
  ZQServerInfoList info{};
  ZQStatusList status{};
  int rc = ZQGetServerInfo(&m_control, &request, &info, &status);
  ResetStatus(&status);
  bool ok = rc <= ZQRETURN_WARNING && info.numItems > 0 &&
            info.items[0].value.dataType == ZQDATA_TYPE_INTEGER;
  if (ok) {
    m_nItem173 = info.items[0].value.u.intVal;
    value = int16_t(m_nItem173);
  }
  FreeZQServerInfoList(&info, FALSE);
  return ok;
}

bool CZQServer::SetServerInfoItem173(int16_t value)
{
  ZQServerInfoStruct item{zfcsrvinfo::kItem173, {}};
  item.value.dataType = ZQDATA_TYPE_INTEGER;
  item.value.u.intVal = value;
  ZQServerInfoList info{1, &item};
  ZQStatusList status{};
  int rc = ZQSetServerInfo(&m_control, &info, &status);
  ResetStatus(&status);
  return rc <= ZQRETURN_WARNING;
}

// Only whether the server answers counts, not the state it gives.
bool CZQServer::CheckFullText()
{
  if (m_bFullTextConfirmed)
    return true;
  m_bFullTextAvailable = false;
  uint32_t type = ZQFULLTEXT_INFO_STATE;
  ZQFullTextInfoRequestList request{1, &type};
  ZQFullTextInfoList info{};
  ZQStatusList status{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetFullTextInfo(&m_control, &request, &info, &status);
  }
  CZQStatusList messages;
  messages.Assign(status);
  FreeZQStatusList(&status, FALSE);
  messages.RemoveMessage(zfcsrvinfo::kMsgFullTextNote);
  m_status.Append(messages);
  if (rc <= ZQRETURN_WARNING)
    m_bFullTextAvailable = m_bFullTextConfirmed = true;
  FreeZQFullTextInfoList(&info, FALSE);
  return m_bFullTextConfirmed;
}
