// CLoginCommand: the multi-server login that every windowed client runs. It
// shows the login dialog (unless an automatic login is asked for), finds the
// user's home folder and servers, starts the status window and logs in to
// the servers strictly one after the other, each on a login thread the host
// creates, pumping the host's messages while it waits. One status list per
// server is gathered into the login error dialog.
//
// The command and the threads meet through named kernel objects scoped to
// the process (CLoginThread::LoginObjectName).
#pragma once

#include <memory>

#include "afxcoll.h"
#include "genlist.h"
#include "genstr.h"
#include "osconfig.h"
#include "zfclist.h"
#include "zlogin.h"
#include "zlogindlg.h"
#include "zloginerr.h"
#include "zwutlapi.h"

class CLoginStatusThread;

class ZWUTL_API CLoginCommand {
 public:
  CLoginCommand(CLoginOwner* owner, CString& user, CString& password, int usePrefList, int autoLogin,
                CWnd* parent, int noStatusWindow);
  virtual ~CLoginCommand();
  CLoginCommand(const CLoginCommand&) = delete;
  CLoginCommand& operator=(const CLoginCommand&) = delete;

  // Nonzero when at least one server was logged in and the user did not
  // cancel.
  int BeginCommand();
  // Starts the status window of an automatic login ahead of BeginCommand
  // (the parent disabled from now on): its thread brings the window up
  // while the host finishes work of its own, and the first attempt uses
  // it. Nothing without a status window, when the Login dialog comes
  // first or when the first server answered ahead (StartFirstServer).
  void StartStatusWindow();
  // Starts an automatic login's first steps ahead of BeginCommand, while
  // the host still makes its window: the user's data, the owner's
  // InitLogin and the first server's login thread. BeginCommand takes the
  // attempt over (its boxes, the status window and the other servers come
  // then). Nothing unless automatic login is asked for.
  void StartFirstServer();
  // The host's window, for a command made before the host had it.
  void SetParent(CWnd* parent);
  // The only server of a login started ahead has answered, without a
  // word: BeginCommand will show nothing, no status window and no box.
  bool IsAnsweredAhead();
  IZQPreferenceSet* GetPrefSet() const { return m_pPrefSet; }
  static int GenerateThreadID(int index);

 private:
  // How the first steps of an attempt ended.
  enum class Prepared { kNone, kReady, kNoUserData, kRefused };
  int DoLogin();
  // The user's data, the owner's InitLogin and the authentication.
  Prepared PrepareAttempt();
  int InitializeUserData();
  int ProcessPrefData();
  int SpawnLoginThreads();
  // The first server's thread ran ahead and has ended its login.
  bool IsFirstServerDone();
  // A status list per server, no server started yet.
  void BeginServers();
  // The login thread of server j, made, configured and told to log in;
  // null when it could not be.
  CLoginThread* StartServerThread(int j, CGNString& server);
  // The status window of an attempt (unless the command has none), its
  // start-up acknowledgement waited for at the first status message.
  void StartStatusThread();
  // Clears the events an earlier thread left, creates the thread and tells
  // it to log in; false (the thread deleted) when it cannot be created.
  bool StartLoginThread(CLoginThread* thread);
  int ManageLoginThreads(CLoginThread* thread, int* cancelled, int* accessViolation);
  unsigned long WaitForLoginThreadEvent();
  void SignalAndWaitForStatusDlg(UINT message, WPARAM wp, LPARAM lp);
  // Ends the status window; waits for its thread's end when `awaitEnd`.
  void CloseStatusWindow(bool awaitEnd);
  void WaitForAllLoginThreads(CLoginThread* thread, int count);
  void UpdateStatusConnections(int connected, int total, CZQStatusList* list);
  void ProcessErrorMessages(int total, int connected);
  void AllocateStatusLists(int count);
  void AddServer(const char* name, const char* tcp, const char* rpc);
  void FreeServers();
  void AddPrefServerFailure(const char* server);
  CZQSession* Session();

  CLoginOwner* m_pOwner;
  CLoginDlg m_loginDlg;
  CLoginErrorDlg m_errorDlg;
  CLoginStatusThread* m_pStatusThread = nullptr;
  IZQPreferenceSet* m_pPrefSet = nullptr;
  CWnd* m_pParent;
  CZQServerNameList m_servers;
  CGNStringList m_tcpPorts{10, 10};
  CGNStringList m_rpcNumbers{10, 10};
  std::unique_ptr<CZQStatusList[]> m_statusLists;
  int m_nStatusLists = 0;
  HANDLE m_hLoginComplete;
  HANDLE m_hLoginSkip;
  HANDLE m_hLoginCancelled;
  HANDLE m_hLoginSignal;
  HANDLE m_hLoginStatusUpdate;
  HANDLE m_hStatusGUIEvent;
  HANDLE m_hLoginThreadSemaphore;
  HANDLE m_hStatusStringSemaphore;
  HANDLE m_hLoginCloseSemaphore;
  HANDLE m_waitSet[4];
  CStringList m_serverNames{10};
  CString m_user;
  CString m_password;
  CString m_statusText;
  CGNString m_homePath;
  int m_bUsePrefList;
  int m_bAutoLogin;
  int m_bUsingPrefServer = 0;
  int m_bNoStatusWindow;
  // The status window acknowledged its start and was told to show status
  // lines: done at the first status message, not before the first thread.
  int m_bStatusStarted = 0;
  int m_nThreadID = -1;
  int m_nErrorCount = 0;
  int m_nWarningCount = 0;
  int m_nCloseCounter = 0;
  int m_bAbandoned = 0;
  int m_bHomePathValid = 1;
  // The first steps ran ahead of BeginCommand: their end, and the first
  // server's thread until the attempt takes it over.
  Prepared m_prepared = Prepared::kNone;
  int m_bFirstStarted = 0;
  CLoginThread* m_pFirstThread = nullptr;
};
