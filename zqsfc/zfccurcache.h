// CZQCurrencyCache: the currency ratio set a connection last loaded, from
// which single ratios are computed. The set is loaded again once the
// server's refresh interval (in seconds) has passed since the last load;
// an interval of 0 loads it for every use.
#pragma once

#include "genstr.h"
#include "zqapi.h"

class CZQServer;
class CZQValueStruct;

class CZQCurrencyCache {
public:
  explicit CZQCurrencyCache(CZQServer* pOwner) : m_pOwner(pOwner) {}
  CZQCurrencyCache(const CZQCurrencyCache&) = delete;
  CZQCurrencyCache& operator=(const CZQCurrencyCache&) = delete;
  virtual ~CZQCurrencyCache() = default;

  // True when the cache holds a usable set, loading it when due.
  bool Refresh();
  // As Refresh, at the given time (seconds since 1970).
  bool RefreshAt(ZQTimestamp now);
  void Clear();
  // False without a call for an empty code or without an owner.
  bool GetRatio(const CGNString& fromCode, const CGNString& toCode, CZQValueStruct& ratio);

  const CGNString& GetRatioSet() const { return m_ratioSet; }
  ZQTimestamp GetLoadTime() const { return m_loadTime; }

private:
  CZQServer* m_pOwner;
  ZQTimestamp m_loadTime = 0;  // 0: never loaded
  CGNString m_ratioSet;
};
