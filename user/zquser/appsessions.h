// CAppSessions: what the windows ask of the application about the user's
// sessions: the default session, the session manager, the client
// preference set, the login owner and the symbol session the form views
// share. The application answers it (the central user files ask the part
// they need, CCentralFileHost), so a window reaches these without knowing
// the application object.
#pragma once

#include "afxapp.h"
#include "centralfilehost.h"

class CQDKSessionMgr;
class CUsrSymbolSession;

class CAppSessions : public CCentralFileHost {
public:
  // The sessions of the program; null before the application made them.
  virtual CQDKSessionMgr* GetSessionManager() const = 0;
  // The symbol session of every form view; null before start-up made it.
  virtual CUsrSymbolSession* GetSymbolSession() const = 0;
  // The session manager hands over its default session (null: none).
  virtual void SetDefaultSession(CAppAdapter* pSession) = 0;
  // The user's settings file, which the preference set's values are read
  // from and written to.
  virtual const CString& GetProfileName() const = 0;

protected:
  ~CAppSessions() = default;
};

// The application's sessions (null when the process has no user client
// application).
inline CAppSessions* GetAppSessions() { return dynamic_cast<CAppSessions*>(AfxGetApp()); }
