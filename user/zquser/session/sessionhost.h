// CSessionHost: what a session hands to the program it runs in: the texts
// about the program, the password the user changed, links, messages, a
// connection held elsewhere, macros run by name and the test tool's wait
// and break poll. The application answers it.
#pragma once

#include "appservice.h"
#include "genlist.h"
#include "genstr.h"

class CAppAdapter;
class CZQStatusList;

class CSessionHost : public CAppService<CSessionHost> {
public:
  // The session's password after the user changed it; false when refused.
  virtual bool UseChangedPassword(CAppAdapter& session, const CGNString& password) = 0;
  // Version and start-up texts (kinds as the session asks them).
  virtual void GetVersionText(CGNString& text) = 0;
  virtual void GetStartupText(CGNString& text, int nKind) = 0;
  // True when the link was opened.
  virtual bool OpenURL(const CGNString& url) = 0;
  // The message box of a session: 0 note, 1 warning, 2 error.
  virtual int ShowSessionMessage(const CGNString& text, int nSeverity) = 0;
  // The take-over of a connection held elsewhere; false when not taken.
  virtual bool HandleConnectedElsewhere(CAppAdapter& session, CZQStatusList& status, bool bSay) = 0;
  // A macro run for an outside caller; its result, false when none ran.
  virtual bool RunMacroByName(const CGNString& name, CAppAdapter* pSession, const CGNStringList& names,
                              const CGNStringList& values, CZQStatusList* pStatus) = 0;
  // The test tool's wait and break poll.
  virtual int WaitForTester() = 0;
  virtual bool PollTesterBreak() = 0;

protected:
  ~CSessionHost() = default;
};

// The application's answers (null when the process has no user client
// application).
inline CSessionHost* GetSessionHost() { return CSessionHost::GetInstance(); }
