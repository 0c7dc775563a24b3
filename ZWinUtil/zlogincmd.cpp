// The login command: its attempts, the servers of one attempt and the
// login threads it runs one after the other.
//
// No thread is ever suspended: Skip and Cancel signal the running thread,
// count it closed and cancel it (the host wakes a call it is blocked in),
// and the command goes on pumping. Events are cleared once before a thread
// starts and then one by one as the command takes them, so an event a
// thread sets between two waits is never lost. The first thread runs
// while the status window starts on its own thread (a host may start the
// window of an automatic login even before the command begins); the
// window's start is waited for at the first status message.
#include "zlogincmd.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <vector>

#include "afxapp.h"
#include "cappenv.h"
#include "zfcsession.h"
#include "zresource.h"
#include "zserverinfo.h"
#include "zstatuswnd.h"
#include "zutils.h"
#include "zwutlres.h"

namespace {

enum WaitIndex { kCancelled = 0, kSkip = 1, kComplete = 2, kSignal = 3 };
constexpr int kFailed = 2;  // API results from here on are failures

HANDLE MakeEvent(SECURITY_ATTRIBUTES* sa, const char* name) {
  return CreateEventA(sa, TRUE, FALSE, CLoginThread::LoginObjectName(name));
}

HANDLE MakeSemaphore(SECURITY_ATTRIBUTES* sa, const char* name) {
  return CreateSemaphoreA(sa, 1, 1, CLoginThread::LoginObjectName(name));
}

// Waits for one object in short steps, pumping after every time-out.
void WaitPumping(HANDLE handle, DWORD step) {
  while (WaitForSingleObject(handle, step) == WAIT_TIMEOUT) zwutl::PumpWaitingMessages();
}

bool SameServer(const char* a, const char* b) { return _stricoll(a, b) == 0; }

// A login thread told to stop: its cancel signalled, its result left
// unused, its server call cut short.
void StopLoginThread(CLoginThread* thread) {
  thread->SignalCancelThread();
  thread->Abandon();
  thread->CancelThread();
}

}  // namespace

CLoginCommand::CLoginCommand(CLoginOwner* owner, CString& user, CString& password, int usePrefList, int autoLogin,
                             CWnd* parent, int noStatusWindow)
    : m_pOwner(owner),
      m_loginDlg(owner, user, password, parent),
      m_errorDlg(owner, parent),
      m_pParent(parent),
      m_user(user),
      m_password(password),
      m_bUsePrefList(usePrefList),
      m_bAutoLogin(autoLogin),
      m_bNoStatusWindow(noStatusWindow) {
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  m_hLoginCancelled = MakeEvent(&sa, "LoginCancelled");
  m_hLoginSkip = MakeEvent(&sa, "LoginSkip");
  m_hLoginComplete = MakeEvent(&sa, "LoginComplete");
  m_hLoginSignal = MakeEvent(&sa, "LoginSignal");
  m_hLoginThreadSemaphore = MakeSemaphore(&sa, "LoginThreadSemaphore");
  m_hLoginCloseSemaphore = MakeSemaphore(&sa, "LoginCloseSemaphore");
  m_hStatusStringSemaphore = MakeSemaphore(&sa, "StatusStringSemaphore");
  m_hLoginStatusUpdate = MakeEvent(&sa, "LoginStatusUpdate");
  m_hStatusGUIEvent = MakeEvent(&sa, "StatusGUIEvent");
  m_waitSet[kCancelled] = m_hLoginCancelled;
  m_waitSet[kSkip] = m_hLoginSkip;
  m_waitSet[kComplete] = m_hLoginComplete;
  m_waitSet[kSignal] = m_hLoginSignal;
}

CLoginCommand::~CLoginCommand() {
  // A window or a first thread started for a login that never began.
  CloseStatusWindow(true);
  // One that has ended its login is only told to end: a cancel would wait
  // for work that is over.
  if (m_pFirstThread && m_pFirstThread->IsComplete()) {
    m_pFirstThread->PostExit(0);
  } else if (m_pFirstThread) {
    StopLoginThread(m_pFirstThread);
    m_pFirstThread->PostExit(1);
  }
  FreeServers();
  for (HANDLE h : {m_hLoginComplete, m_hLoginSkip, m_hLoginCancelled, m_hLoginSignal, m_hLoginStatusUpdate,
                   m_hStatusGUIEvent, m_hLoginThreadSemaphore, m_hStatusStringSemaphore, m_hLoginCloseSemaphore})
    if (h) CloseHandle(h);
}

int CLoginCommand::GenerateThreadID(int index) {
  // 32-bit signed arithmetic that wraps, as the identifiers always did.
  uint32_t quarter = uint32_t(time(nullptr) / 4);
  return int32_t(quarter * uint32_t(index + 1));
}

CZQSession* CLoginCommand::Session() {
  // The base owner answers a reference to address 0: read it through a
  // volatile so that the test is kept.
  CZQSession* volatile session = &m_pOwner->GetSession();
  return session;
}

int CLoginCommand::BeginCommand() {
  if (m_pParent) m_pParent->EnableWindow(FALSE);
  int result = 0;
  if (m_bAutoLogin && (result = DoLogin()) != 0) {
    if (m_pParent) m_pParent->EnableWindow(TRUE);
    return 1;
  }
  while (result == 0) {
    m_bAutoLogin = 0;
    if (m_loginDlg.DoModal() != IDOK) return 0;
    result = DoLogin();
  }
  if (m_pParent) m_pParent->EnableWindow(TRUE);
  return result;
}

CLoginCommand::Prepared CLoginCommand::PrepareAttempt() {
  m_nCloseCounter = 0;
  m_errorDlg.Clear();
  if (!InitializeUserData()) return Prepared::kNoUserData;
  m_pOwner->SetHomePathChecked(0);
  CString home(static_cast<const char*>(m_homePath));
  if (!m_pOwner->InitLogin(m_user, m_password, home, m_bAutoLogin)) return Prepared::kRefused;
  CGNString user(m_user);
  CGNString authentication(m_loginDlg.GetAuthentication());
  if (CZQSession* session = Session()) {
    if (m_bAutoLogin == 1) CAppEnv::GetLastAuthentication(user, authentication);
    session->SetAuthentication(authentication);
  }
  return Prepared::kReady;
}

void CLoginCommand::StartFirstServer() {
  if (!m_bAutoLogin || m_prepared != Prepared::kNone) return;
  // A Cancel of an earlier attempt is spent; the status window that comes
  // later must not spend one this thread gives.
  ResetEvent(m_hLoginCancelled);
  m_prepared = PrepareAttempt();
  if (m_prepared != Prepared::kReady) return;
  BeginServers();
  if (m_servers.GetCount() > 0) {
    CGNString server(m_servers.GetItem(0)->GetName());
    m_serverNames.AddTail(CString(static_cast<const char*>(server)));
    m_pFirstThread = StartServerThread(0, server);
  }
  m_bFirstStarted = 1;
}

void CLoginCommand::SetParent(CWnd* parent) { m_pParent = parent; }

int CLoginCommand::DoLogin() {
  if (m_pParent) m_pParent->EnableWindow(FALSE);
  int result = 0;
  // An attempt whose first steps ran ahead (StartFirstServer) is taken over.
  const Prepared prepared = m_prepared != Prepared::kNone ? m_prepared : PrepareAttempt();
  m_prepared = Prepared::kNone;
  if (prepared == Prepared::kNoUserData) {
    CloseStatusWindow(true);
    AfxMessageBox(zwutl::LoginText(IDS_ZWUTL_NOUSERDATA), MB_OK);
    return 0;
  }
  if (prepared == Prepared::kRefused) {
    CloseStatusWindow(true);
    return 0;
  }
  CGNString user(m_user);
  // A first server that answered ahead needs no window; one comes with the
  // next server.
  if (!m_pStatusThread && !IsFirstServerDone()) StartStatusThread();
  result = SpawnLoginThreads();
  if (result) {
    m_pOwner->SetClientPreferences(m_pPrefSet, m_bUsingPrefServer);
    m_pOwner->FinishLogin(result, m_bAutoLogin);
    CAppEnv::SetLastAuthentication(user, CGNString(m_loginDlg.GetAuthentication()));
    if (m_bUsingPrefServer) {
      const CZQServerNameType* first = m_servers.GetItem(0);
      CGNString* tcp = m_tcpPorts.GetItem(0);
      CGNString* rpc = m_rpcNumbers.GetItem(0);
      CAppEnv::SetLastUserPrefServer(user, 1, CGNString(first ? first->GetName() : ""), tcp ? *tcp : CGNString(),
                                     rpc ? *rpc : CGNString());
    } else {
      CAppEnv::SetLastUserPrefServer(user, 0, CGNString(), CGNString(), CGNString());
    }
  }
  if (m_errorDlg.HasEntries()) {
    if (m_errorDlg.HasConnectionConflict()) {
      CZQSession* session = Session();
      if (AfxMessageBox(zwutl::LoginText(IDS_ZWUTL_OVERRIDECONNECTION), MB_YESNO | MB_ICONQUESTION) == IDYES && session &&
          session->SetRequestOptionFlag() < kFailed)
        result = DoLogin();
      else
        m_errorDlg.DoModal();
    } else {
      m_errorDlg.DoModal();
    }
  }
  return result;
}

bool CLoginCommand::IsFirstServerDone() { return m_pFirstThread && m_pFirstThread->IsComplete(); }

bool CLoginCommand::IsAnsweredAhead() {
  return IsFirstServerDone() && m_servers.GetCount() == 1 && !m_pFirstThread->IsPrefServer() &&
         m_pFirstThread->IsConnected() && m_nStatusLists > 0 && m_statusLists[0].GetCount() == 0;
}

void CLoginCommand::StartStatusWindow() {
  if (!m_bAutoLogin || m_bNoStatusWindow || m_pStatusThread || IsFirstServerDone()) return;
  if (m_pParent) m_pParent->EnableWindow(FALSE);
  StartStatusThread();
}

void CLoginCommand::StartStatusThread() {
  // A Cancel of an earlier attempt is spent; one given in this attempt's
  // window counts, however early. A first thread already running may have
  // given one.
  if (!m_bFirstStarted) ResetEvent(m_hLoginCancelled);
  if (m_bNoStatusWindow) return;
  m_pStatusThread = new CLoginStatusThread(m_pOwner, m_pParent);
  m_pStatusThread->SetStatusText(&m_statusText);
  // The window starts while the first login thread runs: its start-up
  // acknowledgement is waited for at the first status message.
  m_bStatusStarted = 0;
  ResetEvent(m_hStatusGUIEvent);
  if (!m_pStatusThread->CreateThread()) {
    delete m_pStatusThread;
    m_pStatusThread = nullptr;
  }
}

void CLoginCommand::FreeServers() {
  m_servers.Free();
  m_tcpPorts.Free();
  m_rpcNumbers.Free();
}

void CLoginCommand::AddServer(const char* name, const char* tcp, const char* rpc) {
  m_servers.AddServerName(CZQServerNameType(name));
  m_tcpPorts.AddItem(tcp);
  m_rpcNumbers.AddItem(rpc);
}

int CLoginCommand::InitializeUserData() {
  FreeServers();
  if (!m_loginDlg.GetUserAndPassword(&m_user, &m_password)) return 0;
  CGNString user(m_user);
  if (!CAppEnv::FindHomeDirectory(user, m_homePath, nullptr)) return 0;
  m_bUsingPrefServer = m_loginDlg.IsUsingPrefServer();
  CString home(static_cast<const char*>(m_homePath));
  if (m_bUsingPrefServer) {
    if (!ZIsValidDirectory(home)) {
      m_bHomePathValid = 0;
      return 1;
    }
    if (!ZIsAccessDirectory(home)) return 1;
    CString server;
    m_loginDlg.GetPrefServer(&server);
    AddServer(server, m_loginDlg.GetPrefTCP(), m_loginDlg.GetPrefRPC());
    return 1;
  }
  CZQServerNameList names;
  CAppEnv::GetServerList(m_homePath, names, FALSE, TRUE);
  for (int i = 0; i < names.GetCount(); ++i) {
    CGNString name(names.GetItem(i)->GetName());
    unsigned char disabled = 0, userClient = 0, alertClient = 0;
    CGNString tcp, further, rpc;
    CAppEnv::GetServerAttributes(m_homePath, name, disabled, userClient, alertClient, tcp, further, rpc);
    AddServer(name, tcp, rpc);
  }
  return 1;
}

void CLoginCommand::AllocateStatusLists(int count) {
  m_statusLists.reset(count > 0 ? new CZQStatusList[size_t(count)] : nullptr);
  m_nStatusLists = count;
}

int CLoginCommand::ProcessPrefData() {
  if (!m_pPrefSet) return 0;
  CGNString value;
  m_pPrefSet->GetPreferenceValue("ListOfServers", value, nullptr, nullptr, nullptr);
  const char* prefServer = m_servers.GetCount() ? m_servers.GetItem(0)->GetName() : "";
  std::vector<ZServerInfo> rows;
  ZReadListOfServers(value, rows);
  int added = 0;
  for (const ZServerInfo& row : rows) {
    if (!row.enabled || SameServer(row.server, prefServer)) continue;
    AddServer(row.server, row.tcpPort, row.rpcNumber);
    ++added;
  }
  if (added) {
    // The preference server's list moves to the front of the new array.
    CZQStatusList first;
    if (m_nStatusLists > 0) first = m_statusLists[0];
    AllocateStatusLists(m_servers.GetCount());
    m_statusLists[0] = first;
  }
  return 1;
}

void CLoginCommand::AddPrefServerFailure(const char* server) {
  m_errorDlg.AddMessage(ZResource(nullptr, FALSE).Format(IDS_ZWUTL_PREFLOGINFAILED, server,
                                                        static_cast<const char*>(m_user), server),
                        "", "");
}

void CLoginCommand::BeginServers() {
  AllocateStatusLists(m_servers.GetCount());
  m_serverNames.RemoveAll();
}

CLoginThread* CLoginCommand::StartServerThread(int j, CGNString& server) {
  CLoginThread* thread = m_pOwner->CreateLoginThread(m_user, m_password, server, &m_statusLists[j], m_statusText);
  if (!thread) return nullptr;
  if (m_pPrefSet) thread->SetPreferenceSet(m_pPrefSet);
  m_nThreadID = GenerateThreadID(j);
  thread->SetID(m_nThreadID);
  thread->SetCloseCounterAddress(&m_nCloseCounter);
  if (CGNString* tcp = m_tcpPorts.GetItem(j)) thread->SetTCPPort(int(tcp->Number()));
  if (CGNString* rpc = m_rpcNumbers.GetItem(j)) thread->SetRPC(int(rpc->Number()));
  thread->SetAutoLogin(m_bAutoLogin);
  if (j == 0) thread->SetIsPrefServer(m_bUsingPrefServer);
  return StartLoginThread(thread) ? thread : nullptr;
}

int CLoginCommand::SpawnLoginThreads() {
  int n = m_servers.GetCount();
  int connected = 0, processed = 0, cancelled = 0;
  // The first server's thread may be running already (StartFirstServer).
  const bool bFirstStarted = m_bFirstStarted != 0;
  m_bFirstStarted = 0;
  if (!bFirstStarted) BeginServers();
  CLoginThread* thread = nullptr;
  for (int j = 0; j < n && !cancelled; ++j) {
    CGNString server(m_servers.GetItem(j)->GetName());
    int accessViolation = 0;
    if (j == 0 && bFirstStarted) {
      thread = m_pFirstThread;
      m_pFirstThread = nullptr;
    } else {
      if (!m_pStatusThread && !m_bNoStatusWindow) StartStatusThread();
      m_serverNames.AddTail(CString(static_cast<const char*>(server)));
      thread = StartServerThread(j, server);
    }
    // Told once the thread runs, so that the server's login does not wait
    // for the window (the first time, for the window's start).
    SignalAndWaitForStatusDlg(WM_STATUS_SERVER, WPARAM(&server), 0);
    if (ManageLoginThreads(thread, &cancelled, &accessViolation)) {
      ++connected;
      if (j == 0) {
        m_pPrefSet = thread->GetPreferenceSet();
        if (m_bUsingPrefServer && m_bUsePrefList) {
          int ok = ProcessPrefData();
          cancelled = !ok;
          n = m_servers.GetCount();
          if (!ok && !m_pPrefSet) {
            AddPrefServerFailure(server);
            m_errorDlg.SetHintText(zwutl::LoginText(IDS_ZWUTL_LOGINHINT));
            m_errorDlg.SetTitle(zwutl::LoginText(IDS_ZWUTL_NOTALLLOGGEDIN));
            m_errorDlg.SetProblemText(zwutl::LoginText(IDS_ZWUTL_LOGINUNAVAILABLE));
          }
        }
      }
      thread->PostExit(m_bAbandoned);
    } else if (accessViolation) {
      m_loginDlg.Reset();
      // The user's own stored password goes too, not only the last user.
      char* home = const_cast<char*>(static_cast<const char*>(m_homePath));
      CAppEnv::SetLastUserAndPassword(const_cast<char*>(static_cast<const char*>(m_user)), const_cast<char*>(""), home);
      CAppEnv::SetLastUserAndPassword(const_cast<char*>(""), const_cast<char*>(""), home);
      CAppEnv::SetLastAuthentication(CGNString(m_user), CGNString());
      m_password.Empty();
    }
    ++processed;
    UpdateStatusConnections(connected, n, &m_statusLists[j]);
  }
  WaitForAllLoginThreads(thread, processed);
  if (!cancelled) ProcessErrorMessages(n, connected);
  const int result = !cancelled && connected > 0 ? 1 : 0;
  CloseStatusWindow(!result || m_errorDlg.HasEntries());
  return result;
}

bool CLoginCommand::StartLoginThread(CLoginThread* thread) {
  m_bAbandoned = 0;
  // Events an earlier thread left must not count for this one; a Cancel
  // the user gave meanwhile still does. Those this thread sets before the
  // command waits for them stay set.
  for (HANDLE h : {m_hLoginSkip, m_hLoginComplete, m_hLoginSignal}) ResetEvent(h);
  if (!thread->CreateThread()) {
    delete thread;
    return false;
  }
  thread->PostThreadMessage(WM_LOGIN_START, WPARAM(m_nThreadID), 0);
  return true;
}

int CLoginCommand::ManageLoginThreads(CLoginThread* thread, int* cancelled, int* accessViolation) {
  if (!thread) {
    // Counted as closed here: no thread will count itself.
    WaitForSingleObject(m_hLoginCloseSemaphore, INFINITE);
    ++m_nCloseCounter;
    ReleaseSemaphore(m_hLoginCloseSemaphore, 1, nullptr);
    return 0;
  }
  int signals = 0, connected = 0, done = 0;
  while (!done) {
    switch (WaitForLoginThreadEvent()) {
      case kCancelled:
        *cancelled = 1;
        [[fallthrough]];
      case kSkip:
        m_bAbandoned = 1;
        StopLoginThread(thread);
        done = 1;
        break;
      case kComplete:
        done = thread->IsComplete();
        if (done) connected = thread->IsConnected();
        break;
      case kSignal:
        m_pOwner->DoThreadSignalLogin(signals++);
        ReleaseSemaphore(m_hLoginThreadSemaphore, 1, nullptr);
        break;
    }
  }
  // Read before the end message: the thread deletes itself once it ends.
  *accessViolation = thread->IsAccessViolation();
  if (!connected) thread->PostExit(m_bAbandoned);
  return connected;
}

unsigned long CLoginCommand::WaitForLoginThreadEvent() {
  for (;;) {
    DWORD rc = WaitForMultipleObjects(4, m_waitSet, FALSE, 5);
    if (rc < WAIT_OBJECT_0 + 4) {
      // Only the event taken is cleared: one the thread sets meanwhile stays.
      ResetEvent(m_waitSet[rc - WAIT_OBJECT_0]);
      return rc - WAIT_OBJECT_0;
    }
    zwutl::PumpWaitingMessages();
  }
}

void CLoginCommand::SignalAndWaitForStatusDlg(UINT message, WPARAM wp, LPARAM lp) {
  if (m_bNoStatusWindow || !m_pStatusThread) return;
  // The window's start-up acknowledgement comes first. The status lines
  // start after the first message, which the thread's own loop answers at
  // once: the status-line loop takes messages only once no new line came
  // for a while, and a login's lines come in a burst as it starts. A first
  // message that ends the window goes after the start. The status-line
  // loop itself acknowledges nothing.
  const bool startAfter = !m_bStatusStarted && message != WM_STATUS_DONE;
  if (!m_bStatusStarted) {
    WaitPumping(m_hStatusGUIEvent, 5);
    m_bStatusStarted = 1;
    if (!startAfter) m_pStatusThread->PostThreadMessage(WM_STATUS_START, 0, 0);
  }
  ResetEvent(m_hStatusGUIEvent);
  bool posted = m_pStatusThread->PostThreadMessage(message, wp, lp);
  while (WaitForSingleObject(m_hStatusGUIEvent, 5) == WAIT_TIMEOUT) {
    if (!posted) posted = m_pStatusThread->PostThreadMessage(message, wp, lp);
    zwutl::PumpWaitingMessages();
  }
  if (startAfter) m_pStatusThread->PostThreadMessage(WM_STATUS_START, 0, 0);
}

void CLoginCommand::CloseStatusWindow(bool awaitEnd) {
  if (m_bNoStatusWindow || !m_pStatusThread) return;
  // The end is waited for only when a box or the Login dialog comes next:
  // the thread enables and raises the parent window as it ends, which
  // would put the parent over it. After a clean login the window goes by
  // itself while the host shows the login.
  HANDLE ended = nullptr;
  if (awaitEnd && m_pStatusThread->m_hThread)
    DuplicateHandle(GetCurrentProcess(), m_pStatusThread->m_hThread, GetCurrentProcess(), &ended, SYNCHRONIZE, FALSE,
                    0);
  // Without the wait the parent is raised here, and the thread is told to
  // leave it: enabled by a late end, it would take input under a box the
  // host opens next.
  SignalAndWaitForStatusDlg(WM_STATUS_DONE, awaitEnd ? 0 : 1, 0);
  m_pStatusThread = nullptr;  // it deletes itself
  // A window that never showed left the parent in front.
  if (!awaitEnd && m_pParent && m_pParent->m_hWnd && ::GetForegroundWindow() != m_pParent->m_hWnd)
    ::BringWindowToTop(m_pParent->m_hWnd);
  if (ended) {
    WaitPumping(ended, 5);
    CloseHandle(ended);
  }
}

void CLoginCommand::WaitForAllLoginThreads(CLoginThread*, int count) {
  // The wait cursor shows once a thread is still to end: the threads of a
  // login have mostly counted themselves by the first look, and setting
  // the cursor and back costs the login milliseconds for nothing.
  std::optional<CWaitCursor> wait;
  for (;;) {
    WaitPumping(m_hLoginCloseSemaphore, 10);
    int closed = m_nCloseCounter;
    ReleaseSemaphore(m_hLoginCloseSemaphore, 1, nullptr);
    if (closed >= count) return;
    if (!wait) wait.emplace();
    // A thread counts itself as it handles its end message, moments after
    // it was posted: short steps, not a long sleep the login would wait out.
    Sleep(5);
    zwutl::PumpWaitingMessages();
  }
}

void CLoginCommand::UpdateStatusConnections(int connected, int total, CZQStatusList* list) {
  for (int i = 0; list && i < list->GetCount(); ++i) {
    int type = list->GetItem(i)->GetMessageType();
    if (type == ZQRETURN_WARNING) ++m_nWarningCount;
    else if (type == ZQRETURN_ERROR || type == ZQRETURN_FATAL) ++m_nErrorCount;
  }
  SignalAndWaitForStatusDlg(WM_STATUS_COUNTS, MAKEWPARAM(connected, total), MAKELPARAM(m_nErrorCount, m_nWarningCount));
}

void CLoginCommand::ProcessErrorMessages(int total, int connected) {
  m_errorDlg.Clear();
  POSITION pos = m_serverNames.GetHeadPosition();
  for (int i = 0; i < total && i < m_nStatusLists && pos; ++i) {
    CString name = m_serverNames.GetNext(pos);
    if (m_statusLists[i].GetCount() == 0) continue;
    m_errorDlg.AddStatusList(m_statusLists[i], m_user, name);
    CGNString* port = m_tcpPorts.GetItem(i);
    CString unreachable = CLoginErrorDlg::UnreachableText(m_statusLists[i], name, port ? *port : "");
    if (!unreachable.IsEmpty()) m_errorDlg.AddMessage(unreachable, "", "");
    m_statusLists[i].RemoveAll(true);
  }
  if (connected == 0) {
    if (m_bUsingPrefServer && m_bHomePathValid && !m_pPrefSet) {
      CString server;
      if (m_servers.GetCount()) server = m_servers.GetItem(0)->GetName();
      else m_loginDlg.GetPrefServer(&server);
      AddPrefServerFailure(server);
    }
    m_errorDlg.AddMessage(zwutl::LoginText(IDS_ZWUTL_NOSERVERLOGGEDIN), "", "");
  }
  if (!m_errorDlg.HasEntries()) return;
  bool all = total == connected && total != 0;
  m_errorDlg.SetTitle(zwutl::LoginText(all ? IDS_ZWUTL_ALLLOGGEDIN : IDS_ZWUTL_NOTALLLOGGEDIN));
  m_errorDlg.SetProblemText(zwutl::LoginText(all ? IDS_ZWUTL_LOGINWARNINGS : IDS_ZWUTL_LOGINUNAVAILABLE));
  m_errorDlg.SetHintText(zwutl::LoginText(IDS_ZWUTL_LOGINHINT));
}
