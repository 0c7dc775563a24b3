// What the two definition factories share: CCSFactory with its clean-up
// thresholds, owner session and named locks, and CCSDefinition, the base of
// a cached entry with its users (the open forms) and usage figures, and
// the rule that decides when an entry without users goes. Traces go to the
// global trace under category 0x0804 with "Factory:" tags.
#pragma once

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "osthread.h"
#include "zfcstrct.h"

class CCSSchema;
class CAppAdapter;
class CUserPreferences;
class CCSFactory;

constexpr short kFactoryTrace = 0x0804;
void FactoryTrace(const char* pszTag, const char* pszFormat, ...) __attribute__((format(ms_printf, 2, 3)));

// Seconds since 1970.
long FactoryNow();

class CCSDefinition {
public:
  explicit CCSDefinition(CCSFactory* pFactory) : m_pFactory(pFactory) {}
  CCSDefinition(const CCSDefinition&) = delete;
  CCSDefinition& operator=(const CCSDefinition&) = delete;
  virtual ~CCSDefinition() = default;

  // Appended (a form may appear more than once); the usage count grows.
  void AddUser(CCSSchema* pForm);
  // Every occurrence; the last use time becomes now.
  void RemoveUser(CCSSchema* pForm);
  bool IsUsedBy(const CCSSchema* pForm) const;
  bool IsUsedBySession(const CAppAdapter* pSession) const;
  bool HasUsers() const { return !m_users.empty(); }
  int GetUserCount() const { return int(m_users.size()); }
  // now 0 is a flush; memory use in percent, -1 unknown.
  bool IsCleanRequired(long now, long memoryUse) const;

  const CZQNameType& GetName() const { return m_name; }
  void SetName(const char* pszName) { m_name.SetName(pszName); }
  bool IsOutdated() const { return m_outdated != 0; }
  void SetOutdated(bool b) { m_outdated = b ? 1 : 0; }
  int GetUsageCount() const { return m_usageCount; }
  long GetLastUseTime() const { return m_lastUse; }
  CCSFactory* GetFactory() const { return m_pFactory; }
  // For the clean-up's tests and for entries restored with known figures.
  void SetUsage(int nCount, long lastUse) { m_usageCount = nCount, m_lastUse = lastUse; }

private:
  CZQNameType m_name;
  std::vector<CCSSchema*> m_users;  // not owned
  unsigned char m_outdated = 0;
  int m_usageCount = 0;
  long m_lastUse = 0;
  CCSFactory* m_pFactory;
};

class CCSFactory {
public:
  // Named locking is on: loads of one slot base in one home folder wait
  // for each other across processes.
  CCSFactory();
  CCSFactory(const CCSFactory&) = delete;
  CCSFactory& operator=(const CCSFactory&) = delete;
  virtual ~CCSFactory();

  CAppAdapter* GetOwnerSession() const { return m_pOwner; }
  void SetOwnerSession(CAppAdapter* pSession) { m_pOwner = pSession; }

  // The "Performance" preferences: ages in minutes, the use count and the
  // memory percentage (non-numeric text reads 0).
  void ApplyPreferences(const CUserPreferences& prefs);
  void SetThresholds(long minAge, long maxAge, int usageThreshold, int percentOfMemory);
  long GetMinAge() const { return m_minAge; }
  long GetMaxAge() const { return m_maxAge; }
  int GetUsageThreshold() const { return m_usageThreshold; }
  int GetPercentOfMemory() const { return m_percentOfMemory; }
  int GetHighWaterCount() const { return m_highWater; }
  const char* GetAccessText() const { return m_accessText.c_str(); }

  // Waits for (TRUE) or releases (FALSE) the system-wide lock of the
  // name's slot base in the owner's home folder; nothing with locking off.
  // An abandoned lock counts as taken.
  void NamedLock(const CZQNameType& name, bool bLock);
  bool SetNamedLocking(bool bOn);
  bool IsNamedLocking() const { return m_bNamedLocking; }

protected:
  // Picks the entry the memory rule drops when the load is above
  // PercentOfMemory and the list has grown past its size at the first
  // overload: the earliest released entry without users (the first on
  // equal times); -1 for none.
  template <class List>
  int PickLeastRecentlyUsed(const List& list, long memoryUse);
  // The clean-up pass over a factory's list: entries without users that
  // the rule accepts, or the one picked, go (traced under pszTag).
  template <class List>
  void CleanupList(List& list, long now, long memoryUse, bool bTakeLock, const char* pszTag);
  // A requester leaves every entry of the list it uses (the caller holds
  // the write lock); true when an entry was left without users.
  template <class List>
  static bool RemoveUserFromList(List& list, CCSSchema* pForm);

private:
  std::string m_accessText;  // the access-control record: empty here
  CAppAdapter* m_pOwner = nullptr;
  bool m_bNamedLocking = false;
  // System-wide locks by mutex name, with their hold counts; a handle
  // stays open at count 0 until locking goes off.
  std::map<std::string, std::pair<void*, int>> m_held;
  long m_minAge = 172800;
  long m_maxAge = 432000;
  int m_usageThreshold = 20;
  int m_percentOfMemory = 50;
  int m_highWater = 0;
};

template <class List>
int CCSFactory::PickLeastRecentlyUsed(const List& list, long memoryUse)
{
  if (memoryUse < 0 || memoryUse <= m_percentOfMemory)
    return -1;
  if (m_highWater == 0)
    m_highWater = list.GetCount();
  if (list.GetCount() <= m_highWater)
    return -1;
  int pick = -1;
  for (int i = 0; i < list.GetCount(); ++i) {
    const CCSDefinition* p = list.GetItem(i);
    if (!p->HasUsers() && (pick < 0 || p->GetLastUseTime() < list.GetItem(pick)->GetLastUseTime()))
      pick = i;
  }
  return pick;
}

template <class List>
bool CCSFactory::RemoveUserFromList(List& list, CCSSchema* pForm)
{
  bool bUnused = false;
  for (int i = list.GetCount() - 1; i >= 0; --i) {
    CCSDefinition* p = list.GetItem(i);
    if (!p->IsUsedBy(pForm))
      continue;
    p->RemoveUser(pForm);
    bUnused = bUnused || !p->HasUsers();
  }
  return bUnused;
}

template <class List>
void CCSFactory::CleanupList(List& list, long now, long memoryUse, bool bTakeLock, const char* pszTag)
{
  if (bTakeLock)
    OSRWLockWriteWait(list.GetLock());
  const int pick = PickLeastRecentlyUsed(list, memoryUse);
  for (int i = list.GetCount() - 1; i >= 0; --i) {
    const CCSDefinition* p = list.GetItem(i);
    if (p->HasUsers() || !(i == pick || p->IsCleanRequired(now, memoryUse)))
      continue;
    FactoryTrace(pszTag, "Cleaning up [%s]", p->GetName().GetName());
    list.RemoveAt(i);
  }
  if (bTakeLock)
    OSRWLockWriteRelease(list.GetLock());
}
