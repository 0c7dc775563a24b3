// CUserPreferences as the definition caches use it: preference texts by
// section and key with a default. The profile and preference-server
// storage, the option pages and the rest of the user's preferences come
// with the preferences themselves; here the host sets the texts it has.
#pragma once

#include <map>
#include <string>

#include "genstr.h"

class CUserPreferences {
public:
  // The kept text, else the default.
  CGNString GetPreference(const char* pszSection, const char* pszKey, const char* pszDefault) const;
  void SetPreference(const char* pszSection, const char* pszKey, const char* pszValue);

private:
  std::map<std::string, std::string> m_values;  // by "<section>\n<key>"
};
