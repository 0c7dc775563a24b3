// Preference texts by section and key (see cspref.h).
#include "cspref.h"

namespace {

std::string Key(const char* pszSection, const char* pszKey)
{
  return std::string(pszSection ? pszSection : "") + "\n" + (pszKey ? pszKey : "");
}

}  // namespace

CGNString CUserPreferences::GetPreference(const char* pszSection, const char* pszKey,
                                          const char* pszDefault) const
{
  auto it = m_values.find(Key(pszSection, pszKey));
  return CGNString(it == m_values.end() ? pszDefault : it->second.c_str());
}

void CUserPreferences::SetPreference(const char* pszSection, const char* pszKey, const char* pszValue)
{
  m_values[Key(pszSection, pszKey)] = pszValue ? pszValue : "";
}
