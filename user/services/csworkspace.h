// CUserWorkspace: what belongs to the person signed in to one session: the
// user, the previous user and the password, the API session with its server
// connections, the home folder and profile, the macro and report lists, the
// preferences (rebuilt on each home folder), the client capabilities and
// one status item the workflow engine leaves for later. It reaches the
// program only through its session's adapter.
//
// Not yet here: the log-in over the user's server list, the search lists
// and their files, and the workflow-log switch.
#pragma once

#include <memory>

#include "cspref.h"
#include "genlist.h"
#include "genstr.h"
#include "zfcsession.h"
#include "zfcstrct.h"

class CAppAdapter;
class CZQServer;
class IZQPreferenceSet;

// The client's capability bits; all of 1 to 64 are on.
class CClientCapabilities {
public:
  bool Test(unsigned long bit) const { return (m_flags & bit) != 0; }
  bool CanLog() const { return Test(32); }

private:
  unsigned long m_flags = 127;
};

class CUserWorkspace {
public:
  explicit CUserWorkspace(CAppAdapter* pSession);
  CUserWorkspace(const CUserWorkspace&) = delete;
  CUserWorkspace& operator=(const CUserWorkspace&) = delete;
  // Does not end the API session: that is Terminate's work.
  ~CUserWorkspace();

  // The first call makes the last user the new one too.
  void SetUser(const char* pszUser);
  // The old password's bytes are wiped.
  void SetPassword(const char* pszPassword);
  const char* GetUserName() const { return m_user.GetName(); }
  const char* GetLastUserName() const { return m_lastUser.GetName(); }
  const char* GetPassword() const { return m_password.GetName(); }

  // Rebuilds the preferences on home folder + profile name through the
  // workspace's preference set.
  void SetHomeDirectory(const CGNString& home, const CGNString& profile = CGNString("\\zq.ini"));
  const CGNString& GetHomeDirectory() const { return m_home; }
  const CGNString& GetPreviousHomeDirectory() const { return m_previousHome; }
  const CGNString& GetUserIniPath() const { return m_profile; }
  // Null before the first SetHomeDirectory.
  CUserPreferences* GetPreferences() { return m_pPreferences.get(); }
  // The workspace owns the set from here on (and deletes the one it held
  // only when it is destroyed).
  void SetLocalPreferences(IZQPreferenceSet* pSet);
  IZQPreferenceSet* GetPreferenceSet() const { return m_pPreferenceSet.get(); }
  const CClientCapabilities& GetCapabilities() const { return m_capabilities; }

  CZQSession& GetSession() { return m_session; }
  CZQServerList& GetServerList() { return m_session.GetServerList(); }
  // True when the API session started with a message type below 2.
  bool Initialize(CZQStatusList& status, int nClientType, int nVariable8, bool bStopRecording = false);
  // The session's connection for the server name (the connection list's
  // rule of one server under two names); null when there is none.
  CZQServer* GetServer(const char* pszServer);

  void RefreshMacroLists();
  void RefreshReportLists();
  void RefreshPathLists();
  CGNStringList& GetMacroFileList() { return m_macroFiles; }
  CGNStringList& GetReportFileList() { return m_reportFiles; }

  void SetSavedStatus(const CZQStatusStruct& status);
  void ClearSavedStatus() { m_bSavedStatus = false; }
  bool HasSavedStatus() const { return m_bSavedStatus; }
  const CZQStatusStruct& GetSavedStatus() const { return m_savedStatus; }

  // The cache-file slot of a form (mode 0, the field file) or of a view
  // (mode 1, beside pszFieldFile): path is the slot's path without an
  // extension, found or free. False with an empty path when every
  // candidate is taken.
  bool FindCacheFile(CGNString& path, const char* pszForm, const char* pszServer, int nMode,
                     const char* pszView, const char* pszFieldFile);

private:
  CAppAdapter* m_pSession;
  CZQNameType m_user, m_lastUser, m_password;
  CZQSession m_session;
  CGNString m_home, m_previousHome, m_profile;
  CGNStringList m_macroFolders{10, 10};
  CGNStringList m_macroFiles{10, 10};
  CGNStringList m_reportFolders{10, 10};
  CGNStringList m_reportFiles{10, 10};
  // Declared after the profile path it refers to.
  std::unique_ptr<CUserPreferences> m_pPreferences;
  CClientCapabilities m_capabilities;
  std::unique_ptr<IZQPreferenceSet> m_pPreferenceSet;
  bool m_bSavedStatus = false;
  CZQStatusStruct m_savedStatus;
};
