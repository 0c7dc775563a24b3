// CCentralFiles: the central user files, the macros, report styles, search
// files, user data files and customized field defaults that a preference
// server keeps for the user. It holds the six kinds' settings, whether
// central files are in use and the files whose storing waits for the end
// of the program, transfers single files between the home folder and the
// preference server, and marks files changed here. The application makes
// the one instance and answers what it needs (CCentralFileHost); the
// lists of central files themselves are the process-wide list's.
#pragma once

#include "appservice.h"
#include "centralfilehost.h"
#include "genlist.h"
#include "genstr.h"
#include "zfccentral.h"

class CUserWorkspace;
class CZQServer;

// The central user file kinds, in the order the application keeps them.
enum {
  kCentralMacros,
  kCentralZQReports,
  kCentralCrystalReports,
  kCentralSearchFiles,
  kCentralDataFiles,
  kCentralFieldDefaults,
  kCentralFileKinds
};

class CCentralFiles : public CAppService<CCentralFiles> {
public:
  explicit CCentralFiles(CCentralFileHost& host);

  // Central user files: transfers only when this flag and the host's
  // server preferences both hold.
  bool HasCentralFiles() const { return m_bCentralFiles; }
  void SetCentralFiles(bool b) { m_bCentralFiles = b; }
  // Records the file as changed here since its last transfer, in
  // "ZQFile.ini" of the default session's home folder, under the kind's
  // section with the full path as key. False without a session or when
  // the file cannot be written.
  bool MarkLocalModified(const char* pszKind, const CGNString& path);
  // The six kinds' rows (macros, ZQ reports, Crystal reports, search
  // files, user data files, customized field defaults) from the "Central
  // File" preferences and the default session's folders.
  CentralFileType* CentralFileSettings() { return m_centralFiles; }
  void LoadCentralFileSettings();
  // After a login with preferences from a preference server: the
  // central-file list is made from that server, and central files are in
  // use when it found the user's files there. The kinds that refresh after
  // login are brought down then, the search files when they refresh on
  // use. Without such a server central files stay off.
  void BeginCentralFiles();
  // Before the user's session ends (at exit, or when a new login replaces
  // it): the search files when they are stored at the end, and every file
  // whose storing waited, go to the preference server; then the list goes
  // and central files are off.
  void EndCentralFiles();
  // Writes the workspace's search files and stores them on the preference
  // server as the user's "_saved" and "_recent" central files, when the
  // search files' store mode matches the selector (1: stored at once, 2:
  // at the end).
  void StoreSearchFiles(CUserWorkspace& workspace, int nSelector);
  // Files of central kinds whose storing waits for the end of the program;
  // each is stored as the kind whose extension it has.
  CGNStringList& GetDeferredTitles() { return m_deferredTitles; }
  CGNStringList& GetDeferredPaths() { return m_deferredPaths; }
  // The preference server's connection through the login owner when
  // central user files travel (both flags, a preference set from a server,
  // the process-wide central-file list); null otherwise.
  CZQServer* GetCentralFileServer();
  // Brings the local copy at the path up to date from the preference
  // server when the kind refreshes on use; nothing without a connection.
  void RefreshCentralFile(int nKind, const CGNString& path);
  // Stores the file written at the path now, or at exit when the kind
  // stores then; false without a connection. The server's entry is named
  // pName when given (report styles), else after the file.
  bool StoreCentralFile(int nKind, const CGNString& path, const CGNString* pName = nullptr);
  // With central files from a preference server: the user's home folder
  // becomes the folder of kinds 3, 4 and 5, and the central-file lists
  // take the table.
  void UpdateCentralFileFolders();

private:
  // The preference server's connection when the preferences came from one.
  CZQServer* GetPreferenceServer();
  // The kind whose extension the file has, or -1.
  int KindOfFile(const CGNString& path) const;

  CCentralFileHost& m_host;
  bool m_bCentralFiles = false;
  CentralFileType m_centralFiles[kCentralFileKinds];
  CGNStringList m_deferredTitles{10, 10};
  CGNStringList m_deferredPaths{10, 10};
};

// The application's central files (null in a process without the user
// client's application).
inline CCentralFiles* GetCentralFiles() { return CCentralFiles::GetInstance(); }
