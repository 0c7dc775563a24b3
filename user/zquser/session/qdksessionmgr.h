// CQDKSessionMgr: the user client's sessions, the program's own (made at
// start-up, the default session) and one per automation client that logs
// in. Each session has an id that grows by 1 to 100 from one session to
// the next and is never reused within a run.
#pragma once

#include "qdksession.h"

class CAppEnv;

class CQDKSessionMgr {
public:
  explicit CQDKSessionMgr(CAppEnv* pEnv = nullptr) : m_pEnv(pEnv) {}
  CQDKSessionMgr(const CQDKSessionMgr&) = delete;
  CQDKSessionMgr& operator=(const CQDKSessionMgr&) = delete;
  // Deletes every session still kept.
  virtual ~CQDKSessionMgr();

  // The next session id: 2 to 101 for the first of the run, then the last
  // plus 1 to 100.
  static long NewSessionId();

  // A new session at the end of the list, its API session started with
  // API logging when asked; its id goes to *pId when given. Null, keeping
  // nothing, when the session cannot be made or its API session does not
  // start (status then says why).
  CQDKSession* CreateSession(long option, long* pId, bool bInteractive, bool bApiLogging, CZQStatusList& status);
  CQDKSession* FindSession(long id) const;
  int IndexOfSession(long id) const;
  // The first session, null when there is none.
  CQDKSession* GetDefaultSession() const;
  // Closes the session's documents that no visible view shows; when none
  // is left, ends its API session, saves its search files and deletes it
  // (1). 0 for an unknown id or a document still shown.
  int RemoveSession(long id);
  // Ends and deletes every session, the last first.
  void CloseAllSessions();
  int GetCount() const { return m_sessions.GetCount(); }

private:
  // Tells the application which session is now the default one.
  void PublishDefault() const;
  // Closes and deletes the session's documents whose views are all hidden;
  // false when one with a visible view remains.
  static bool CloseHiddenDocuments(CQDKSession& session);
  static void EndSession(CQDKSession& session);

  CAppEnv* m_pEnv;
  CQDKSessionList m_sessions;
};
