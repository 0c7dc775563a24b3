// CUserWorkspace: what belongs to the person signed in to one session: the
// user, the previous user and the password, the API session with its server
// connections, the home folder and profile, the macro and report lists, the
// preferences (rebuilt on each home folder), the client capabilities and
// one status item the workflow engine leaves for later. It switches the
// workflow log's trace output from the preferences, and reaches the
// program only through its session's adapter.
#pragma once

#include <memory>
#include <string>

#include "csfilelists.h"
#include "cspref.h"
#include "cssearch.h"
#include "genlist.h"
#include "genstr.h"
#include "zfcsession.h"
#include "zfcstrct.h"

class CAppAdapter;
class CZQServer;
class CZQServerNameList;
class IZQPreferenceSet;

// The client's capability bits; all of 1 to 64 are on.
class CClientCapabilities {
public:
  bool Test(unsigned long bit) const { return (m_flags & bit) != 0; }
  bool CanLog() const { return Test(32); }
  // For a host that restricts the client (and its tests).
  void Switch(unsigned long bits, bool bOn) { m_flags = bOn ? (m_flags | bits) : (m_flags & ~bits); }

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
  // A login without a preference server keeps the preferences in the home
  // folder's profile: a local set takes the place of none or a server's.
  void UseLocalPreferences();
  IZQPreferenceSet* GetPreferenceSet() const { return m_pPreferenceSet.get(); }
  const CClientCapabilities& GetCapabilities() const { return m_capabilities; }
  CClientCapabilities& GetCapabilities() { return m_capabilities; }
  // Points the global trace at the "ActiveLinkFile" under mask 514 while
  // "WorkflowLogEnabled" is "1", and switches it off otherwise, without the
  // source-line suffix. False when the file cannot be opened: the trace
  // is then off and "WorkflowLogEnabled" saved as "0". Nothing changes
  // for a client that may not log.
  bool ApplyLoggingSettings();

  CZQSession& GetSession() { return m_session; }
  CZQServerList& GetServerList() { return m_session.GetServerList(); }
  // True when the API session started with a message type below 2.
  bool Initialize(CZQStatusList& status, int nClientType, int nVariable8, bool bStopRecording = false);
  // Ends the API session and writes the current user's search files;
  // false when the end gave an error or a file could not be written
  // (1655, 1656 in the list).
  bool Terminate(CZQStatusList& status);
  // Fills servers with the user's list and keeps a verified connection to
  // each server of major version 3 or later; the others are removed with
  // their messages in status (the verification's own notes dropped, 1650
  // for an old server). True when a connection remains.
  bool LoginToServerList(CZQServerNameList& servers, CZQStatusList& status);
  // The log-in: the server list, a second pass when the host takes over a
  // connection held elsewhere (9093), the last user's search files
  // written and the user's read, the display locale in every connection.
  // Shows 1010 (no server), 25238 (not every server) or 25271 (messages
  // collected) with the list, which is emptied then.
  bool Login(CZQStatusList& status);
  // On a true flag: reads the macro and report lists again, writes the
  // last user's search files into the previous home folder and reads the
  // current user's.
  bool ReloadUserFiles(bool bReload);
  // The session's connection for the server name (the connection list's
  // rule of one server under two names); null when there is none.
  CZQServer* GetServer(const char* pszServer);

  void RefreshMacroLists();
  void RefreshReportLists();
  void RefreshPathLists();
  CMacroFileList& GetMacroFileList() { return m_macroFiles; }
  CSavedReportList& GetReportFileList() { return m_reportFiles; }
  // The folders the lists were last built from.
  const CGNStringList& GetMacroFolders() const { return m_macroFolders; }
  const CGNStringList& GetReportFolders() const { return m_reportFolders; }

  void SetSavedStatus(const CZQStatusStruct& status);
  void ClearSavedStatus() { m_bSavedStatus = false; }
  bool HasSavedStatus() const { return m_bSavedStatus; }
  const CZQStatusStruct& GetSavedStatus() const { return m_savedStatus; }

  // The cache-file slot of a form (mode 0, the field file) or of a view
  // (mode 1, beside pszFieldFile): path is the slot's path without an
  // extension, found or free. False with an empty path when every
  // candidate is taken. A field file is found only when its end record
  // holds. pBytes, when given, gets the bytes of the file found (empty
  // when none): the caller reads what the search checked, without opening
  // the file again.
  bool FindCacheFile(CGNString& path, const char* pszForm, const char* pszServer, int nMode,
                     const char* pszView, const char* pszFieldFile, std::string* pBytes = nullptr);

  // The search lists of a form on a server (see cssearch.h). Every
  // operation taking a form index answers 0, null or false for an index
  // out of range.
  int FindOrAddRecentSearchList(const char* pszForm, const char* pszServer);
  int FindOrAddSavedSearchList(const char* pszForm, const char* pszServer);
  int FindOrAddDefinedSearchList(const char* pszForm, const char* pszServer);
  CRecentSearchList* GetRecentSearchList(int nForm) const { return m_recentSearches.GetList(nForm); }
  CSavedSearchList* GetSavedSearchList(int nForm) const { return m_savedSearches.GetList(nForm); }
  CDefinedSearchList* GetDefinedSearchList(int nForm) const { return m_definedSearches.GetList(nForm); }
  // The labels for the menu: at most min("SchemasToRemember", 9).
  bool GetRecentSearchLabels(int nForm, CGNStringList& labels) const;
  bool GetSavedSearchNames(int nForm, CGNStringList& names) const;
  bool GetDefinedSearchNames(int nForm, CGNStringList& names) const;
  int GetRecentSearchCount(int nForm) const;
  int GetSavedSearchCount(int nForm) const;
  int GetDefinedSearchCount(int nForm) const;
  CRecentSearch* GetRecentSearch(int nForm, int nEntry) const;
  CSavedSearch* GetSavedSearch(int nForm, int nEntry) const;
  CDefinedSearch* GetDefinedSearch(int nForm, int nEntry) const;
  // At the front, keeping "SchemasToRemember" searches.
  bool AddRecentSearch(int nForm, const CFieldIdTextList& qbe, const CGNString& text, const CGNString& qbeString);
  bool HasRecentSearch(int nForm, const CGNString& qbeString, const CGNString& text) const;
  bool AddSavedSearch(int nForm, const CGNString& name, const CFieldIdTextList& qbe, const CGNString& text);
  bool HasSavedSearch(int nForm, const CGNString& name) const;
  // The first saved search of the name takes the new data.
  bool ReplaceSavedSearch(int nForm, const CGNString& name, const CFieldIdTextList& qbe, const CGNString& text);
  bool DeleteSavedSearch(int nForm, int nEntry);
  bool AddDefinedSearch(int nForm, const CGNString& name, const CGNString& qualification);
  bool ClearDefinedSearches(int nForm);
  // Deletes every per-form list and empties the three containers.
  void FreeSearchLists();

  // The search files "<home>\<user>_recent.srh" and "_saved.srh". The
  // readers append to the containers (callers empty them first) and keep
  // at most nLimit searches of each form, the first (newest) of the file;
  // false without a message when the file is missing, empty or the user
  // name could leave the folder, false with 1653 or 1654 when its text
  // does not follow the format (what was read stays). The writers leave
  // the file untouched when no per-form list exists; a failed write
  // leaves the old file whole and adds 1655 or 1656. A line break in a
  // name, a QBE string or a search text is written as the line end and
  // a tab that starts the next line. A file the reader did not follow to
  // its end is not rewritten: the part read would replace the whole.
  bool ReadRecentSearchFile(CZQStatusList& status, const char* pszUser, const CGNString& home, int nLimit);
  bool ReadSavedSearchFile(CZQStatusList& status, const char* pszUser, const CGNString& home);
  bool WriteRecentSearchFile(CZQStatusList& status, const char* pszUser, const CGNString& home);
  bool WriteSavedSearchFile(CZQStatusList& status, const char* pszUser, const CGNString& home);
  // The current user's recent and then saved file into the home folder;
  // the saved file's result.
  bool SaveSearchFiles(CZQStatusList& status);
  // The path the current user's recent searches are written to; false
  // when the user name could name a file elsewhere.
  bool GetRecentSearchFilePath(CGNString& path) const;
  bool GetSavedSearchFilePath(CGNString& path) const;

private:
  // Shows the message with the list at the severity, then empties it.
  void ShowLoginMessage(int nMessage, CZQStatusList& status, int nSeverity);
  // Writes the last user's files into the previous home folder and
  // empties the search lists.
  void SwitchSearchFiles(CZQStatusList& status);

  CAppAdapter* m_pSession;
  CZQNameType m_user, m_lastUser, m_password;
  CZQSession m_session;
  CGNString m_home, m_previousHome, m_profile;
  CGNStringList m_macroFolders{10, 10};
  CMacroFileList m_macroFiles;
  CGNStringList m_reportFolders{10, 10};
  CSavedReportList m_reportFiles;
  // Declared after the profile path it refers to.
  std::unique_ptr<CUserPreferences> m_pPreferences;
  CClientCapabilities m_capabilities;
  CRecentSearchListList m_recentSearches;
  CSavedSearchListList m_savedSearches;
  // The last read of each file stopped at text it did not understand.
  bool m_bRecentFileKept = false;
  bool m_bSavedFileKept = false;
  CDefinedSearchListList m_definedSearches;
  std::unique_ptr<IZQPreferenceSet> m_pPreferenceSet;
  bool m_bSavedStatus = false;
  CZQStatusStruct m_savedStatus;
};
