// The application's start-up, login and exit. The program's own parts
// (the splash screen, the login owner, the main frame, the form windows and
// the windows kept from the last exit) come from the program that the
// entry point handed over (appprogram.h); the main window's part of a
// login is its own (appmainwindow.h).
#include <cstring>
#include <future>
#include <memory>

#include "afxcomsrv.h"
#include "alertlist.h"
#include "appmainwindow.h"
#include "appprogram.h"
#include "cappenv.h"
#include "centralfiles.h"
#include "comres.h"
#include "comserver.h"
#include "csworkspace.h"
#include "ddemacro.h"
#include "formhost.h"
#include "formworkflow.h"
#include "oskeepawake.h"
#include "prefserver.h"
#include "qdksessionmgr.h"
#include "symsession.h"
#include "userapp.h"
#include "usrtable.h"
#include "usrviewsym.h"
#include "wfconsentdlg.h"
#include "zlogincmd.h"
#include "zqsessn.h"
#include "zquserres.h"
#include "zwutlmain.h"

namespace {

// The utility library's client type of this program.
constexpr int kUserClientType = 3;

// The API records its calls when this expands to "1".
bool IsApiLoggingAsked()
{
  char value[16] = "";
  ExpandEnvironmentStringsA("%QA_ZQAPILOGGING%", value, sizeof value);
  return strcmp(value, "1") == 0;
}

CAppMainWindow* MainWindow()
{
  CWinApp* pApp = AfxGetApp();
  return pApp ? dynamic_cast<CAppMainWindow*>(pApp->m_pMainWnd) : nullptr;
}

}  // namespace

// Set when the start-up failed: the program ends with a failure code.
static bool g_bStartupFailed = false;

// A start-up step that failed: its message, and the program ends. The
// message goes to the standard error too, where one is given: without a
// display the box cannot show (and says nothing of that).
static BOOL FailStartup(CAppProgram& program, const CString& text)
{
  g_bStartupFailed = true;
  program.CloseSplash();
  const CString line = text + "\r\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), static_cast<const char*>(line), DWORD(line.GetLength()), &written, nullptr);
  AfxMessageBox(text, MB_OK | MB_ICONERROR);
  return FALSE;
}

static BOOL FailStartup(CAppProgram& program, UINT nMessage)
{
  CString text;
  text.LoadString(nMessage);
  return FailStartup(program, text);
}

// The program's servers for other programs: the class object for COM and
// the DDE macro server. False when DDE refused the server.
static bool StartServers(bool bAutomation)
{
  StartComServer(bAutomation);
  return StartDdeMacroServer();
}

// The servers of a program the user started, offered from the login's
// first wait (the command's while a login thread works, or the Login
// dialog's): the login does not wait for them. A thread timer's procedure
// runs from whichever loop waits; it carries no data of its own, hence the
// one instance.
class CServersDuringLogin {
public:
  CServersDuringLogin() : m_timer(SetTimer(nullptr, 0, 0, OnTimer)) { s_pRunning = this; }
  ~CServersDuringLogin()
  {
    Stop();
    s_pRunning = nullptr;
  }
  CServersDuringLogin(const CServersDuringLogin&) = delete;
  CServersDuringLogin& operator=(const CServersDuringLogin&) = delete;

  // True when the servers started; they start now if no wait came first.
  bool Started()
  {
    if (Stop())
      m_bStarted = StartServers(false);
    return m_bStarted;
  }

private:
  // False when the servers were already started.
  bool Stop()
  {
    if (!m_timer)
      return false;
    KillTimer(nullptr, m_timer);
    m_timer = 0;
    return true;
  }
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
  {
    if (s_pRunning)
      s_pRunning->Started();
  }

  static CServersDuringLogin* s_pRunning;
  UINT_PTR m_timer;
  bool m_bStarted = false;
};

CServersDuringLogin* CServersDuringLogin::s_pRunning = nullptr;

// The login written into the last user's zq.ini ("User" and "Password" of
// section "User"), for a start without a remembered password. Reading it
// replaces a password stored there in the clear by its protected form.
static bool ReadIniLogin(CString& user, CString& password)
{
  char home[1024] = "", name[255] = "", secret[255] = "";
  CAppEnv::GetLastUserAndPath(nullptr, home, 0);
  CGNString folder(home);
  if (folder.IsEmpty())
    CAppEnv::GetDefaultHomePath(folder);
  const bool found = !folder.IsEmpty() && CAppEnv::GetUserAndPassword(folder, name, secret) && secret[0] &&
                     (user.IsEmpty() || user == name);
  if (found) {
    user = name;
    password = secret;
  }
  SecureZeroMemory(secret, sizeof secret);
  return found;
}

// A login kept for the start: the user, and the password when the start
// logs in without asking.
struct KeptLogin {
  CString user, password;
  int Automatic() const { return password.IsEmpty() ? 0 : 1; }
};

// The login the last user kept, or the one in the last user's zq.ini for a
// user without a kept password. A remembered user without any password is
// one who asked to be prompted: the password stays empty.
static KeptLogin ReadKeptLogin()
{
  KeptLogin kept;
  CGNString lastUser, lastPassword;
  if (CAppEnv::GetLastLogin(lastUser, lastPassword)) {
    kept.user = static_cast<const char*>(lastUser);
    kept.password = static_cast<const char*>(lastPassword);
  }
  if (kept.password.IsEmpty())
    ReadIniLogin(kept.user, kept.password);
  return kept;
}

BOOL CUserApp::InitInstance()
{
  if (!m_pProgram)
    return FALSE;
  CAppProgram& program = *m_pProgram;
  // The program's message boxes carry its title, the main window's.
  m_strAppName.LoadString(IDR_USER_MAINFRAME);
  CCommandLineInfo command;
  ParseCommandLine(command);
  m_bAutomation = command.m_bRunEmbedded || command.m_bRunAutomated;
  if (!AfxOleInit())
    return FailStartup(program, IDS_MSG_OLE_FAILED);
  // COM waits for the class object of a program it started: it goes first.
  // A program the user started offers its servers during its login, so the
  // user does not wait for them.
  if (m_bAutomation && !StartServers(true))
    return FailStartup(program, IDS_MSG_DDE_SERVER_FAILED);
  const ComRegistrationSwitch registration = ParseComRegistrationSwitch(m_strCmdLine);
  if (registration.action != ComRegistrationSwitch::kNone) {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    if (registration.action == ComRegistrationSwitch::kRegister)
      RegisterComServer(path, registration.bSilent);
    else
      UnregisterComServer(registration.bSilent);
    return FALSE;
  }
  // The kept login is read while the session and the main window are
  // made: its first read loads the crypto provider and lists the network
  // adapters, time the login would wait for.
  std::future<KeptLogin> keptLogin;
  if (!m_bAutomation)
    keptLogin = std::async(std::launch::async, ReadKeptLogin);
  program.AllowTestHooks(m_strCmdLine);
  SetClientType(kUserClientType);
  // The first guard made owns the keep-awake machinery: this one, before
  // the session's calls take theirs. It keeps nothing awake itself.
  m_pKeepAwake = std::make_unique<OSKeepAwake>(0);
  UpdateHelpLocation();
  program.ShowSplash(m_palette, !m_bAutomation);

  // Workflow that reaches beyond the program asks the user through this.
  SetWorkflowConsentPrompt(&WorkflowConsentDialog());
  m_pSessionMgr = new CQDKSessionMgr;
  SetLoginOwner(program.MakeLoginOwner());
  CZQStatusList status;
  if (!m_pSessionMgr->CreateSession(0, nullptr, !m_bAutomation, IsApiLoggingAsked(), status)) {
    CString text;
    text.LoadString(IDS_USER_STARTUP_FAILED);
    CGNString reasons;
    if (status.ToText(reasons) > 0) {
      text += "\n\n";
      text += static_cast<const char*>(reasons);
    }
    return FailStartup(program, text);
  }
  // A kept login reaches its first server while the main window is made.
  KeptLogin kept;
  std::unique_ptr<CLoginCommand> login;
  if (!m_bAutomation) {
    kept = keptLogin.get();
    if (kept.Automatic()) {
      login = std::make_unique<CLoginCommand>(m_pLoginOwner.get(), kept.user, kept.password, 1, 1, nullptr, 0);
      login->StartFirstServer();
    }
  }

  CFrameWnd* pFrame = program.MakeMainFrame();
  if (!pFrame)
    return FailStartup(program, IDS_USER_NO_WINDOW);
  m_pMainWnd = pFrame;
  program.MakeFormWindows();
  SetSymbolSession(new CUsrSymbolSession(AfxGetInstanceHandle(), pFrame->m_hWnd));
  InstallTableSymbolMakers();
  InstallViewSymbolMakers();
  SetFormEventRunner(&GetFormWorkflowRunner());
  SetFormMainWindow(dynamic_cast<CFormMainWindow*>(pFrame));
  // Started for automation the program stays unseen until a client shows
  // it.
  if (!m_bAutomation) {
    // A kept login whose server answered cleanly while the window was made
    // ends before the window shows: the login's end shows it, in the user's
    // own place and state and naming the user, at once instead of a moment
    // later.
    const bool bLoggedInAhead = login && login->IsAnsweredAhead();
    if (!bLoggedInAhead)
      pFrame->ShowWindow(m_nCmdShow);
    bool bServers = false;
    {
      // A login still under way has its status window made on its own
      // thread while the main window paints.
      if (login)
        login->SetParent(pFrame);
      else
        login = std::make_unique<CLoginCommand>(m_pLoginOwner.get(), kept.user, kept.password, 1, 0, pFrame, 0);
      login->StartStatusWindow();
      if (!bLoggedInAhead)
        pFrame->UpdateWindow();
      CServersDuringLogin servers;
      RunLogin(*login);
      login.reset();
      bServers = servers.Started();
    }
    if (bLoggedInAhead && MainWindow()) {
      pFrame->ShowWindow(m_nCmdShow);
      pFrame->UpdateWindow();
    }
    if (!bServers)
      return FailStartup(program, IDS_MSG_DDE_SERVER_FAILED);
    program.RestoreWindows();
    if (!command.m_strFileName.IsEmpty())
      OpenTaskFile(command.m_strFileName);
  }
  RegisterRunningAppObject();
  // The splash goes by itself after its time (or at a key or click): a
  // start that logs in by itself is over long before it would be seen.
  return TRUE;
}

int CUserApp::ExitInstance()
{
  StopComServer();
  SetFormEventRunner(nullptr);
  if (m_pProgram)
    m_pProgram->EndFormWindows();
  delete m_pSymbolSession;
  m_pSymbolSession = nullptr;
  CleanUpZWUtilHelpFile();
  // What the user changed of the server's preferences this run is kept
  // only once it is sent.
  SaveToPreferenceServer(*this);
  GetCentralFiles()->EndCentralFiles();
  // The preference set the login handed over goes with the session.
  SetPreferenceSet(nullptr, false);
  if (m_pSessionMgr) {
    m_pSessionMgr->CloseAllSessions();
    delete m_pSessionMgr;
    m_pSessionMgr = nullptr;
  }
  StopDdeMacroServer();
  m_pKeepAwake.reset();
  const int code = CWinApp::ExitInstance();
  return g_bStartupFailed ? 1 : code;
}

bool CUserApp::Login(bool bAutomatic)
{
  // Without a kept password the Login dialog names the kept user and waits
  // for the password.
  KeptLogin kept = bAutomatic ? ReadKeptLogin() : KeptLogin();
  CLoginCommand login(m_pLoginOwner.get(), kept.user, kept.password, 1, kept.Automatic(), m_pMainWnd, 0);
  return RunLogin(login);
}

bool CUserApp::RunLogin(CLoginCommand& login)
{
  int ok = login.BeginCommand();
  // An Exit given while the login ran destroyed the main window.
  return ok != 0 && MainWindow();
}

bool CUserApp::BeginLogin(const CString& user, const CString& password, const CString& home, bool)
{
  CAppAdapter* pSession = GetDefaultSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (!pWorkspace)
    return false;
  CAppMainWindow* pFrame = MainWindow();
  if (pWorkspace->GetServerList().GetCount() > 0) {
    // A new login replaces the current one.
    if (pFrame && !pFrame->CloseForNewLogin())
      return false;
    GetCentralFiles()->EndCentralFiles();
    CZQStatusList status;
    pWorkspace->Terminate(status);
    if (!pWorkspace->Initialize(status, 3, 1, !IsApiLoggingAsked()))
      return false;
    if (auto* pQdk = dynamic_cast<CQDKSession*>(pSession))
      pQdk->SetLoggedIn(0);
  }
  // The preferences live in the home folder's profile until a preference
  // server's set replaces them at the end of the login.
  pWorkspace->UseLocalPreferences();
  SetPreferenceSet(pWorkspace->GetPreferenceSet(), false);
  pWorkspace->SetUser(user);
  pWorkspace->SetPassword(password);
  CString folder = home;
  if (!folder.IsEmpty() && folder[folder.GetLength() - 1] == '\\')
    folder = folder.Left(folder.GetLength() - 1);
  pWorkspace->SetHomeDirectory(CGNString(folder));
  m_strProfileName = static_cast<const char*>(pWorkspace->GetUserIniPath());
  // The user's RPC time-outs bound the login's calls too; 0 (the default)
  // leaves the API's own in force.
  static const struct {
    int variable;
    unsigned long (*seconds)();
  } kTimeouts[] = {{ZQSESSION_NORMAL_TIMEOUT, CAppEnv::GetRPCTimeoutNormal},
                   {ZQSESSION_LONG_TIMEOUT, CAppEnv::GetRPCTimeoutLong},
                   {ZQSESSION_EXTRA_LONG_TIMEOUT, CAppEnv::GetRPCTimeoutXLong}};
  for (const auto& t : kTimeouts)
    if (const unsigned long seconds = t.seconds())
      pWorkspace->GetSession().SetSessionVariable(t.variable, int(seconds));
  return true;
}

void CUserApp::EndLogin(bool bLoggedIn)
{
  // The login may have replaced the servers whose alerts are listed.
  if (CAlertList* pAlerts = GetAlertList())
    pAlerts->MarkAlertFormListStale();
  CAppMainWindow* pFrame = MainWindow();
  CAppAdapter* pSession = GetDefaultSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  auto* pQdk = dynamic_cast<CQDKSession*>(pSession);
  if (!pFrame || !pWorkspace || !pQdk)
    return;
  pQdk->SetLoggedIn(bLoggedIn ? 1 : 0);
  if (!bLoggedIn)
    return;
  GetCentralFiles()->BeginCentralFiles();
  // The login threads only connect the servers: the user's search files
  // are read here (the previous user's written first). Unread, the first
  // window of a form made an empty recent list that the exit wrote over
  // the user's file.
  pWorkspace->ReloadUserFiles(true);
  const int nShow = pFrame->ShowLogin(pWorkspace->GetUserName());
  if (nShow != -1)
    m_nCmdShow = nShow;
  CGNString user(pWorkspace->GetUserName());
  CAppEnv::SetLastUserLoggedIn(user);
  bool bForbidden = false;
  CZQServerList& servers = pWorkspace->GetServerList();
  for (int i = 0; i < servers.GetCount(); ++i)
    bForbidden = bForbidden || servers.GetItem(i)->GetSaveLoginMode() == 2;
  // A server that forbids saved logins (2) keeps none.
  if (bForbidden)
    CAppEnv::SetLastLogin(CGNString(), CGNString());
  else
    CAppEnv::SetLastLogin(user, CGNString(pWorkspace->GetPassword()));
}
