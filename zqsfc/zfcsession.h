// CZQSession: a client program's handle on one API session. It starts and
// ends the session, sets and reads its variables, switches the API's call
// recording, and owns the session's server connections, found again by
// server, user and password so that every window talking to one server as
// one user shares one connection. Unlike the connection's wrappers, the
// session counts only an API result of 0 as success.
#pragma once

#include "genstr.h"
#include "zfcserver.h"
#include "zqapi.h"

class CZQSession {
public:
  CZQSession();
  // Deletes the connections of both lists; does not end the API session.
  ~CZQSession() = default;
  CZQSession(const CZQSession&) = delete;
  CZQSession& operator=(const CZQSession&) = delete;

  // Starts the API session and sets variables 7 and 8 (whatever the start
  // gave); the session counts as started only after a start without
  // errors. A warning still starts it, so that Terminate ends it.
  // bStopRecording ends a recording the API started by itself (its logging
  // environment variable) before the recording file names are read.
  int Initialize(CZQStatusList& status, int nVar7, int nVar8, bool bStopRecording = false);
  // Ends the API session and starts a new one for a changed password; the
  // connections of the list take the new session handle and cache id, the
  // given one the new password too.
  int Reinitialize(CZQStatusList& status, CZQServer& server, const char* pszPassword, int nPort,
                   int nProgram, int nVar7, int nVar8);
  // Deletes the connections; ends the API session when it was started.
  int Terminate(CZQStatusList& status);
  bool IsInitialized() const { return m_bInitialized; }

  // Null when not started, or when a name is longer than the control
  // record holds (user and password 30 bytes, server 64): nothing is sent.
  CZQServer* GetServer(const CGNString& server, const CGNString& user, const CGNString& password);
  CZQServer* FindServer(const CGNString& server, const CGNString& user, const CGNString& password);
  void RemoveServer(const CGNString& server, const CGNString& user, const CGNString& password);
  CZQServer* NewServer(const CGNString& server, const CGNString& user, const CGNString& password);
  CZQServer* AddServer(CZQServer* pServer);
  CZQServerList& GetServerList() { return m_servers; }
  void SaveServerList();
  void FreeSavedServerList();
  void RestoreServerList();
  void FreeServers();

  bool SetServerPort(const char* pszServer, int nPort, int nProgram);
  bool GetLastEntryId(CGNString& id);
  bool GetLastCount(int& nCount);
  bool SetLastCount(int nCount);
  bool DecodeStatusHistory(const char* pszText, ZQStatusHistoryList& history);
  bool DecodeQualifier(const char* pszText, ZQQualifierStruct& qualifier);
  // Null names take the API's default file names.
  bool StartRecording(const char* pszCommandFile, const char* pszResultFile);
  bool StopRecording();
  void LoadRecordingFileNames();
  void SetSessionVariable(int nVariable, int nValue);
  void ResetRpcProgram();
  int SetRequestOptionFlag();
  void SetAuthentication(const char* pszText);
  const char* GetAuthentication() const { return m_auth; }
  const CGNString& GetCommandRecordingFile() const { return m_commandFile; }
  const CGNString& GetResultRecordingFile() const { return m_resultFile; }
  int32_t GetCacheId() const { return m_cacheId; }
  void* GetSessionHandle() const { return m_sessionHandle; }
  // A control record of zeros with the cache id and the session handle.
  void FillControl(ZQControlStruct& control) const;

private:
  // Starts the API session on a zeroed record, takes its cache id and
  // handle, and sets variables 7 and 8, appending each status; the start's
  // result.
  int Start(CZQStatusList& status, int nVar7, int nVar8, bool bReplaceStatus, bool bStopRecording);
  void Configure(ZQControlStruct& control, int nVariable, int nValue, CZQStatusList& status);
  template <typename Call>
  int Run(bool bGuard, Call call) const;

  int32_t m_cacheId = 0;
  void* m_sessionHandle = nullptr;
  CZQServerList m_servers;
  CZQServerList m_saved;
  bool m_bInitialized = false;
  char m_auth[ZQ_MAX_AUTH_SIZE + 1];
  CGNString m_commandFile;
  CGNString m_resultFile;
};
