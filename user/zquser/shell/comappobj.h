// CCOMAppObj: the user client's application object for automation
// clients, with the members of ICOMAppObj_3 by dispatch id:
//    1 Login (user, password, visible) -> session id
//    2 Logout (session id)
//    3 OpenForm (session id, server, form, mode, visible) -> window
//    4 GetActiveForm () -> window, Nothing without one
//    5 LoadForm (session id, server, form, request id, mode, visible) -> window
//    6 GetServerList (session id) -> array of texts
//    7 GetFormList (session id, server) -> array of texts
//    8 HasDefaultSession () -> 1 or 0
//    9 OpenGuide (session id, guide, server)
//   10 RunMacro (session id, macro name, count, array of "name=value")
//   11 QueryForm (session id, server, form, QBE data, search text, mode,
//      visible) -> window
//   12 GetUser (variable set to the default session's user)
//   13 Login2 (flag) -> the default session's id
//   14 OpenNotificationList (text, text: not read) brings the program
//      forward with its alert list window open; an alert list that cannot
//      open fails with the program's message
// Session id 0 is the program's own (default) session. Windows are
// CCOMFormWnd objects. A failure is an automation exception whose
// description is the client's message: 5220 after the user shut the
// program down, 5217 for a session that is unknown or not logged in, 5258
// for a mode the member does not open, 5502 for a refused log-in, or the
// status text of what failed. GetFormList lists the hidden forms too for
// an administrator who keeps "Admin-ShowHiddenSchemas" on.
#pragma once

#include "afxdispimpl.h"

class CQDKSession;
class CZQStatusList;

class CCOMAppObj : public CAfxDispatch {
public:
  enum {
    kLogin = 1,
    kLogout,
    kOpenForm,
    kGetActiveForm,
    kLoadForm,
    kGetServerList,
    kGetFormList,
    kHasDefaultSession,
    kOpenGuide,
    kRunMacro,
    kQueryForm,
    kGetUser,
    kLogin2,
    kOpenNotificationList
  };
  // bClient: an object handed to a client, which keeps the program alive
  // while it lives; the program's own running object is none.
  explicit CCOMAppObj(bool bClient);

protected:
  void InvokeMember(DISPID id, CAfxDispArgs& args, VARIANT& result) override;
  const wchar_t* GetSourceName() const override { return L"zquser"; }

private:
  long Login(const CString& user, const CString& password, bool bVisible);
  void Logout(long sessionId);
  // Modes 3 and 4 with request ids, 1 and 2 without; another gives 5258.
  IDispatch* OpenWindow(long sessionId, const CString& server, const CString& form, int nMode, bool bVisible,
                        const CString* pRequestIds, const CString& qbe, const CString& searchText);
  void RunMacro(long sessionId, const CString& name, const VARIANT& parameters);
  long Login2(long flag);
  void OpenGuide(long sessionId, const CString& guide, const CString& server);
};

// Throws the automation exception with the client's message text.
[[noreturn]] void ThrowComMessage(unsigned nMessage);
// Throws the automation exception with the messages' texts, one a line
// (none: the failure code alone).
[[noreturn]] void ThrowComStatus(CZQStatusList& status);
// 5220 once the user shut the program down.
void CheckComAppRunning();
// The session of the id (0: the default session), logged in; else 5217.
CQDKSession& FindComSession(long sessionId);
// The main window shown, restored and brought forward; from then on the
// program is the user's and outlives its clients.
void ShowComMainWindow();
