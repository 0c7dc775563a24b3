// Cached entries' users and usage figures, the clean-up rule, the
// factories' thresholds, and the factory trace (see csdefn.h).
#include "csdefn.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "cspref.h"
#include "csschema.h"
#include "gntrace.h"

void FactoryTrace(const char* pszTag, const char* pszFormat, ...)
{
  CGNGlobalTrace* pTrace = CGNGlobalTrace::Instance();
  if (!pTrace || !pTrace->IsEnabled(kFactoryTrace))
    return;
  char text[1024];
  va_list args;
  va_start(args, pszFormat);
  vsnprintf(text, sizeof text, pszFormat, args);
  va_end(args);
  pTrace->WriteMsg(nullptr, kFactoryTrace, pszTag, "%s", text);
}

long FactoryNow() { return long(time(nullptr)); }

void CCSDefinition::AddUser(CCSSchema* pForm)
{
  m_users.push_back(pForm);
  ++m_usageCount;
}

void CCSDefinition::RemoveUser(CCSSchema* pForm)
{
  m_users.erase(std::remove(m_users.begin(), m_users.end(), pForm), m_users.end());
  m_lastUse = FactoryNow();
}

bool CCSDefinition::IsUsedBy(const CCSSchema* pForm) const
{
  return std::find(m_users.begin(), m_users.end(), pForm) != m_users.end();
}

bool CCSDefinition::IsUsedBySession(const CAppAdapter* pSession) const
{
  for (const CCSSchema* p : m_users)
    if (p->GetSession() == pSession)
      return true;
  return false;
}

bool CCSDefinition::IsCleanRequired(long now, long memoryUse) const
{
  if (HasUsers())
    return false;
  if (now == 0)
    return true;
  const long age = now - m_lastUse;
  const long p = m_pFactory->GetPercentOfMemory();
  const int ut = m_pFactory->GetUsageThreshold();
  const char kTag[] = "Factory:IsCleanReqd";
  FactoryTrace(kTag, "Checking racl[%s] definition[%s] deadTime=%ld usageCount=%d percentMemoryUsed=%ld",
               m_pFactory->GetAccessText(), m_name.GetName(), age, m_usageCount, memoryUse);
  if (m_outdated) {
    FactoryTrace(kTag, "Can be cleaned: Outdated");
    return true;
  }
  if (memoryUse >= 0) {
    if (memoryUse > p - (2 * p * 10) / 100 && m_usageCount < ut) {
      FactoryTrace(kTag, "Can be cleaned: Approaching MemoryThreshold and UsageCount is low");
      return true;
    }
    if (memoryUse > p - (p * 10) / 100 && age > m_pFactory->GetMinAge() / 2) {
      FactoryTrace(kTag, "Can be cleaned: Close to MemoryThreshold and half MinimumAge");
      return true;
    }
  }
  if (age > m_pFactory->GetMaxAge()) {
    FactoryTrace(kTag, "Can be cleaned: Greater than MaximumAge");
    return true;
  }
  if (age > m_pFactory->GetMinAge() && m_usageCount < ut) {
    FactoryTrace(kTag, "Can be cleaned: Greater than MinimumAge and UsageCount is low");
    return true;
  }
  return false;
}

CCSFactory::CCSFactory() { SetNamedLocking(true); }

CCSFactory::~CCSFactory() { SetNamedLocking(false); }

void CCSFactory::SetThresholds(long minAge, long maxAge, int usageThreshold, int percentOfMemory)
{
  m_minAge = minAge;
  m_maxAge = maxAge;
  m_usageThreshold = usageThreshold;
  m_percentOfMemory = percentOfMemory;
}

void CCSFactory::ApplyPreferences(const CUserPreferences& prefs)
{
  SetThresholds(prefs.MinAgeInMinutes.Number() * 60, prefs.MaxAgeInMinutes.Number() * 60,
                int(prefs.UsageThreshold.Number()), int(prefs.PercentOfMemory.Number()));
}
