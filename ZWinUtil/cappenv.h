// CAppEnv: the client environment settings of the windowed clients, as
// static operations without state: the users and home folders, the last
// user with that user's stored texts (registry of the Windows user, moved
// there from win.ini on first use), the server list file "ZQ" of a home
// folder, and the settings kept in the host's preference set or profile.
// Operations return 1 for success and 0 for failure, never show a message
// and never throw; a missing value gives its default.
#pragma once

#include "afxcoll.h"
#include "genlist.h"
#include "genstr.h"
#include "zfclist.h"
#include "zfcstrct.h"
#include "zwutlapi.h"

// One server record of the server list file.
struct tagSERVERTYPE {
  CZQServerNameType serverName;
  unsigned char disabled = 0;
  unsigned char userClient = 0;
  unsigned char alertClient = 0;
  CGNString tcpPort;
  CGNString further;
  CGNString rpcNumber;
};

class ZWUTL_API CAppEnv {
 public:
  CAppEnv() = delete;

  // Users and home folders.
  static unsigned char GetListOfUsers(CGNStringList& users, CGNStringList& homes);
  static unsigned char AddUser(CGNString& user, CGNString& home);
  static unsigned char SetUserHomePath(CGNString& user, CGNString& home);
  static unsigned char DeleteUser(CGNString& user);
  static int RenameUser(CGNString& oldName, CGNString& newName);
  static unsigned char FindHomeDirectory(const CGNString& user, CGNString& home, unsigned char* inList);
  static unsigned char GetDefaultHomePath(CGNString& home);
  static unsigned char SetDefaultHomePath(CGNString& home);
  static unsigned char SetLastUserLoggedIn(CGNString& user);
  // home receives at most 1023 characters (a 1024-byte buffer).
  static void GetLastUserAndPath(unsigned int* entry, char* home, int unused);
  // user and password are buffers of kLastLoginBytes bytes each; a longer
  // stored text comes back cut to kLastLoginBytes - 1 characters.
  static constexpr size_t kLastLoginBytes = 256;
  // "LastPassword" is stored under the Windows user's data protection and
  // comes back as it was given; a value stored before that protection is
  // returned as it is and stored protected from then on. A password that
  // cannot be protected is not stored (0).
  static unsigned char GetLastUserAndPassword(char* user, char* password);
  static unsigned char SetLastUserAndPassword(char* user, char* password, char* unused);
  // The remembered login: the last user and the password kept for it,
  // unscrambled; false, both empty, when no user logged in last.
  static bool GetLastLogin(CGNString& user, CGNString& password);
  // Remembers the login: the user as the last one and the password
  // scrambled (an empty one stays empty).
  static bool SetLastLogin(const CGNString& user, const CGNString& password);
  static unsigned char GetLastAuthentication(CGNString user, CGNString& text);
  static unsigned char SetLastAuthentication(CGNString user, CGNString text);
  static unsigned char GetLastUserPrefServer(CGNString user, unsigned char& used, CGNString& server,
                                             CGNString& tcp, CGNString& rpc);
  static unsigned char SetLastUserPrefServer(CGNString user, unsigned char used, CGNString server, CGNString tcp,
                                             CGNString rpc);
  static unsigned char GetLogPathKey(CGNString& path);
  static unsigned char SetLogPathKey(char* path);
  static unsigned char GetSynchSearchDBStatus(CGNString& text);
  static unsigned char SetSynchSearchDBStatus(CGNString& text);
  static unsigned char GetLastSyncServer(CGNString& text);
  static unsigned char SetLastSyncServer(CGNString& text);
  static unsigned long GetZQIniPasswordSeed(char* text);

  // The server list file.
  static unsigned char GetServerList(const CGNString& home, CZQServerNameList& list, unsigned char all,
                                     unsigned char userClient);
  static unsigned char SetZQServerList(const CGNString& home, CZQServerNameList& list);
  static unsigned char SetServerList(const CGNString& home, CTypedPtrList<CPtrList, tagSERVERTYPE*>& records);
  static unsigned char GetServerAttributes(const CGNString& home, const CGNString& server, unsigned char& disabled,
                                           unsigned char& userClient, unsigned char& alertClient, CGNString& first,
                                           CGNString& second);
  static unsigned char GetServerAttributes(const CGNString& home, const CGNString& server, unsigned char& disabled,
                                           unsigned char& userClient, unsigned char& alertClient, CGNString& first,
                                           CGNString& second, CGNString& third);

  // Settings.
  static unsigned int GetMenuDisplayMethod();
  static void SetMenuDisplayMethod(unsigned int style);
  static void GetMenuThresholds(unsigned int& level, unsigned int& items);
  static void SetMenuThresholds(unsigned int level, unsigned int items);
  static int GetArrowKeyStepSize();
  static void SetArrowKeyStepSize(int step);
  static unsigned char ExpandMenuItemsAtStartup();
  static void ExpandMenuItemsAtStartup(unsigned char flag);
  static unsigned char GetShouldShowLangDLLNotFound();
  static void SetShouldShowLangDLLNotFound(unsigned char flag);
  static int GetMaxInQuery();
  static void SetMaxInQuery(int count);
  static unsigned char GetIsLimitedQuery();
  static void SetIsLimitedQuery(unsigned char flag);
  static int GetCloseAfterSubmitAction();
  static unsigned long GetRPCTimeoutNormal();
  static unsigned long GetRPCTimeoutLong();
  static unsigned long GetRPCTimeoutXLong();
  static unsigned char GetMacroPathList(const CGNString& home, CGNStringList& folders);
  static unsigned char GetReportPathList(const CGNString& home, CGNStringList& folders);
  // file receives at most 254 characters (a buffer of 255 bytes at least).
  static unsigned char GetWorkflowLogPath(CGNString& home, char* file);
  static unsigned char PromptForLogin(CGNString& home);
  // Both buffers receive at most 254 characters. The password is kept in
  // zq.ini under the same protection as "LastPassword"; one typed there in
  // the clear is returned and stored protected from then on.
  static unsigned char GetUserAndPassword(CGNString& home, char* user, char* password);
};
