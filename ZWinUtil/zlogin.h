// The host's side of the multi-server login: CLoginOwner, the interface a
// host program implements once, and CLoginThread, the base of the host's
// per-server login thread. The command (zlogincmd.h) drives both.
//
// Protocol of a host's login thread (every object through OpenLoginEvent /
// OpenLoginSemaphore, which scope the names to this process):
// - every call on the shared API session is made holding the token
//   "LoginThreadSemaphore";
// - a status line: take "StatusStringSemaphore", assign the shared status
//   text, set "LoginStatusUpdate", release;
// - work on the user-interface thread: hold the token, set "LoginSignal",
//   wait for the token again (the command runs DoThreadSignalLogin, then
//   releases it once);
// - at the end: make IsComplete (and IsConnected) true, then set
//   "LoginComplete", and wait for the end message.
// Skip and Cancel never suspend a thread: the command calls
// SignalCancelThread, Abandon and CancelThread on its own thread while the
// login thread runs on. CancelThread must wake a call the thread is blocked
// in (close its connection); after SignalCancelThread a thread leaves its
// status list alone, since the command no longer waits for it.
#pragma once

#include <windows.h>

#include "afxapp.h"
#include "afxcoll.h"
#include "genstr.h"
#include "osconfig.h"
#include "zfclist.h"
#include "zwutlapi.h"

class CZQServer;
class CZQSession;
class CLoginThread;
struct ZQControlStruct;

// Thread messages of the login threads and the status window.
constexpr UINT WM_LOGIN_START = WM_USER + 100;   // wParam thread id
constexpr UINT WM_LOGIN_EXIT = WM_USER + 101;    // wParam thread id, lParam abandoned
constexpr UINT WM_STATUS_DONE = WM_USER + 110;
constexpr UINT WM_STATUS_SERVER = WM_USER + 111;  // wParam CGNString* server name
constexpr UINT WM_STATUS_START = WM_USER + 112;
constexpr UINT WM_STATUS_COUNTS = WM_USER + 113;  // wParam connected|total<<16, lParam errors|warnings<<16

class ZWUTL_API CLoginOwner {
 public:
  virtual ~CLoginOwner();
  // Appends " - " and the application title to the dialog's caption,
  // centres it; the dialog's focus result.
  virtual int OnInitDialog(CWnd* dialog);
  virtual int DoLogin(CGNString& user, CGNString& password);
  // 0 stops the attempt; the host prepares its session here.
  virtual int InitLogin(CString& user, CString& password, CString& homePath, int autoLogin) = 0;
  // Runs on the user-interface thread while a login thread waits; index
  // counts one thread's signals from 0.
  virtual int DoThreadSignalLogin(int index);
  virtual void FinishLogin(int result, int autoLogin) = 0;
  // A new thread object, not started, that reports into the status list
  // and the shared status text.
  virtual CLoginThread* CreateLoginThread(CString& user, CString& password, CGNString& server,
                                          CZQStatusList* status, CString& statusText) = 0;
  // The host takes the preference set over (it may be null).
  virtual void SetClientPreferences(IZQPreferenceSet* prefs, int usingPrefServer);
  virtual IZQPreferenceSet* GetClientPreferences(CString& user);
  virtual int GetLoggedInServerArray(CStringArray& servers);
  virtual int GetLoggedInUser(CString& user);
  virtual ZQControlStruct* GetControlStruct(CString server);
  virtual CZQServer* GetServer(CString server);
  virtual int ShowZQPortsByDefault();
  // The host's API session; the base has none (a reference to address 0,
  // which callers test before use).
  virtual CZQSession& GetSession();
  virtual void SetHomePathChecked(int checked);
};

class ZWUTL_API CLoginThread : public CWinThread {
  DECLARE_DYNCREATE(CLoginThread)
 public:
  CLoginThread();
  // The base keeps none of the arguments; the host's class keeps what it needs.
  CLoginThread(CString& user, CString& password, CGNString& server, CZQStatusList* status, int, int);

  BOOL InitInstance() override;

  virtual void DoThreadLogin(UINT threadId, LONG param);
  virtual int IsConnected();
  virtual int IsComplete();
  // Undoes or stops the login; runs on the command's thread.
  virtual void CancelThread();
  // Marks the login cancelled, so that it stops at its next check.
  virtual void SignalCancelThread();

  void SetID(int id) { m_nID = id; }
  int GetID() const { return m_nID; }
  void SetTCPPort(int port) { m_nTCPPort = port; }
  int GetTCPPort() const { return m_nTCPPort; }
  void SetRPC(int rpc) { m_nRPC = rpc; }
  int GetRPC() const { return m_nRPC; }
  void SetPreferenceSet(IZQPreferenceSet* prefs) { m_pPrefSet = prefs; }
  IZQPreferenceSet* GetPreferenceSet() const { return m_pPrefSet; }
  void SetIsPrefServer(int on) { m_bIsPrefServer = on; }
  int IsPrefServer() const { return m_bIsPrefServer; }
  void SetAutoLogin(int on) { m_bAutoLogin = on; }
  int IsAutoLogin() const { return m_bAutoLogin; }
  void SetAccessViolation(int on) { m_bAccessViolation = on; }
  int IsAccessViolation() const { return m_bAccessViolation; }
  void SetCloseCounterAddress(int* counter) { m_pCloseCounter = counter; }

  // Counts the thread as closed (under "LoginCloseSemaphore"), once.
  void IncrementCounter();
  // The command no longer waits for this thread.
  void Abandon();
  // Tells the thread to end (WM_LOGIN_EXIT with its id), posting until its
  // queue takes the message; the thread deletes itself as it ends.
  void PostExit(int abandoned);

  // The login objects of this process by their names ("LoginComplete",
  // "LoginThreadSemaphore", ...); null when the command has not made them.
  static CString LoginObjectName(const char* name);
  static HANDLE OpenLoginEvent(const char* name);
  static HANDLE OpenLoginSemaphore(const char* name);

 protected:
  // A status line of the protocol above: the text into the shared status
  // text under "StatusStringSemaphore", then "LoginStatusUpdate".
  static void PublishStatusText(CString* statusText, const char* text);
  // Closes the network connections of the session to the server for the
  // user, so that a call blocked on them returns.
  static void CloseServerConnections(CZQSession& session, const char* server, const char* user,
                                     const char* password);
  void DoLoginMessage(WPARAM wp, LPARAM lp);
  void DoExitMessage(WPARAM wp, LPARAM lp);

  IZQPreferenceSet* m_pPrefSet = nullptr;
  int m_nID = -1;
  int* m_pCloseCounter = nullptr;
  int m_nTCPPort = 0;
  int m_nRPC = 0;
  int m_bExiting = 0;
  int m_bCounted = 0;
  int m_bAccessViolation = 0;
  int m_bIsPrefServer = 0;
  int m_bAutoLogin = 0;
  DECLARE_MESSAGE_MAP()
};

namespace zwutl {
// A text of the library's string table.
CString LoginText(UINT id);
// Removes, translates and dispatches every message waiting for this
// thread; a WM_QUIT is posted again for the host's own loop.
ZWUTL_API void PumpWaitingMessages();
}  // namespace zwutl
