// Currency ratios: the server's ratio sets, single ratios computed from a
// set, and the connection's cache of the current set (see zfccurcache.h).
#include <ctime>

#include "zfcserver.h"
#include "zfcsrvimpl.h"
#include "zfcvalue.h"

using zfcserver::HandOver;

bool CZQCurrencyCache::Refresh() { return RefreshAt(ZQTimestamp(time(nullptr))); }

bool CZQCurrencyCache::RefreshAt(ZQTimestamp now)
{
  if (!m_pOwner)
    return false;
  int interval = m_pOwner->GetCurrencyRatioRefreshInterval();
  // Within the interval after a load the kept set is used.
  bool bLoad = m_loadTime == 0 || interval == 0 || int64_t(now) >= int64_t(m_loadTime) + interval;
  if (!bLoad)
    return true;
  Clear();
  ZQTimestampList times{1, static_cast<ZQTimestamp*>(ZQCalloc(1, sizeof(ZQTimestamp)))};
  if (!times.items)
    return false;
  times.items[0] = now;
  CGNStringList sets(10, 10);
  CZQStatusList status;
  if (!m_pOwner->GetMultipleCurrencyRatioSets(times, sets, status) || sets.GetCount() == 0)
    return false;
  m_ratioSet = *sets.GetItem(0);
  m_loadTime = now;
  return true;
}

void CZQCurrencyCache::Clear()
{
  m_ratioSet.Empty();
  m_loadTime = 0;
}

bool CZQCurrencyCache::GetRatio(const CGNString& fromCode, const CGNString& toCode,
                                CZQValueStruct& ratio)
{
  if (fromCode.IsEmpty() || toCode.IsEmpty() || !m_pOwner)
    return false;
  CZQStatusList status;
  return m_pOwner->GetCurrencyRatio(m_ratioSet, fromCode, toCode, ratio, status);
}

bool CZQServer::GetMultipleCurrencyRatioSets(ZQTimestampList& timestamps, CGNStringList& sets,
                                             CZQStatusList& status)
{
  OSKeepAwake awake(1);
  sets.Free();
  ZQTextStringList texts{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetMultipleCurrencyRatioSets(&m_control, &timestamps, &texts, &apiStatus);
  }
  if (rc <= ZQRETURN_WARNING)
    for (uint32_t i = 0; texts.items && i < texts.numItems; ++i)
      sets.AddItem(texts.items[i] ? texts.items[i] : "");
  FreeZQTextStringList(&texts, FALSE);
  FreeZQTimestampList(&timestamps, FALSE);
  timestamps = ZQTimestampList{};
  HandOver(apiStatus, status);
  return rc <= ZQRETURN_WARNING;
}

bool CZQServer::GetCurrencyRatio(const CGNString& ratioSet, const CGNString& fromCode,
                                 const CGNString& toCode, CZQValueStruct& ratio,
                                 CZQStatusList& status)
{
  OSKeepAwake awake(1);
  ZQValueStruct api{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetCurrencyRatio(&m_control, ratioSet, fromCode, toCode, &api, &apiStatus);
  }
  ratio.Assign(&api);
  FreeZQValueStruct(&api, FALSE);
  HandOver(apiStatus, status);
  return rc <= ZQRETURN_WARNING;
}

bool CZQServer::GetCachedCurrencyRatio(const CGNString& fromCode, const CGNString& toCode,
                                       CZQValueStruct& ratio)
{
  m_pCurrencyCache->Refresh();
  return m_pCurrencyCache->GetRatio(fromCode, toCode, ratio);
}
