// CUserWorkspace as the definition caches use it: the user's home folder
// (the cache folder), the user name, the server connections of the API
// session and the preferences, and the cache-file slot search
// (FindCacheFile, csslot.cpp). Logins, saved statuses, the macro and
// report lists and the rest of the workspace come with the workspace itself.
#pragma once

#include "cspref.h"
#include "genstr.h"

class CZQServer;
class CZQSession;

class CUserWorkspace {
public:
  // The session's connections are not owned.
  CUserWorkspace(CZQSession& session, const char* pszHome, const char* pszUser);
  CUserWorkspace(const CUserWorkspace&) = delete;
  CUserWorkspace& operator=(const CUserWorkspace&) = delete;

  const CGNString& GetHomeDirectory() const { return m_home; }
  const CGNString& GetUserName() const { return m_user; }
  CUserPreferences& GetPreferences() { return m_prefs; }
  CZQSession& GetZQSession() { return m_session; }
  // The session's connection for the server name (the connection list's
  // rule of one server under two names); null when there is none.
  CZQServer* GetServer(const char* pszServer);

  // The cache-file slot of a form (mode 0, the field file) or of a view
  // (mode 1, beside pszFieldFile): path is the slot's path without an
  // extension, found or free. False with an empty path when every
  // candidate is taken.
  bool FindCacheFile(CGNString& path, const char* pszForm, const char* pszServer, int nMode,
                     const char* pszView, const char* pszFieldFile);

private:
  CZQSession& m_session;
  CGNString m_home;
  CGNString m_user;
  CUserPreferences m_prefs;
};
