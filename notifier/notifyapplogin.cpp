// The login of the alert client: the login command, the steps before and
// after the login threads, the remembered login and the listener that the
// first login thread's signal asks for.
#include <cstdlib>
#include <cstring>

#include "afxole.h"
#include "cappenv.h"
#include "mainfrm.h"
#include "notifyapp.h"
#include "notifyres.h"
#include "zaccounts.h"
#include "zlogincmd.h"

namespace {

constexpr UINT kContactPeriod = 1800000;    // milliseconds
constexpr UINT kFirstContactWait = 60000;   // milliseconds
constexpr int kVariableClientType = 21;     // session variable 7: the alert client
constexpr int kVariable8 = 1;

CGNString HomeOf(const char* user) {
  CGNString home;
  CAppEnv::FindHomeDirectory(CGNString(user), home, nullptr);
  return home;
}

}  // namespace

template <class Login>
bool CNotifierApp::RunLogin(Login login) {
  // The main window takes no input while the login's dialogs are up: its
  // menu cannot start a second login beside this one.
  HWND frame = MainFrame()->m_hWnd;
  ::EnableWindow(frame, FALSE);
  m_bInLogin = true;
  login();
  m_bInLogin = false;
  if (::IsWindow(frame)) ::EnableWindow(frame, TRUE);
  if (!m_bExitRequested) return true;
  MainFrame()->DestroyWindow();
  return false;
}

BOOL CNotifierApp::RunLoginCommand(bool atStartup, bool automatic) {
  // One login at a time: a command that reaches the window while one runs
  // (from the tray menu, say) does nothing.
  if (m_bInLogin) return FALSE;
  CString user = m_user, password = m_password;
  // The start-up login of a command-line user is its own; other automatic
  // logins take the remembered one.
  const bool commandLineUser = atStartup && !m_user.IsEmpty();
  if ((!m_pListener && automatic && !commandLineUser) || !atStartup) {
    CGNString lastUser, lastPassword;
    if (CAppEnv::GetLastLogin(lastUser, lastPassword)) {
      user = static_cast<const char*>(lastUser);
      password = static_cast<const char*>(lastPassword);
    } else {
      automatic = false;
    }
  }
  m_bDisabled = 0;
  CMainFrame* frame = MainFrame();
  CLoginCommand command(&m_loginOwner, user, password, 1, automatic, frame, 0);
  SetForegroundWindow(frame->m_hWnd);
  frame->m_bReady = FALSE;
  int ok = 0;
  if (!RunLogin([&] { ok = command.BeginCommand(); })) return FALSE;
  frame->m_bReady = TRUE;
  if (ok) {
    if (m_bStartVisible) frame->ShowSummary(TRUE);
    RefreshAlertCounts(m_bDisplaySummary || m_bStartVisible);
    return TRUE;
  }
  // A login that began and did not complete ends the program.
  if (m_bDisabled) {
    FinishLogin(FALSE);
    frame->DestroyWindow();
  }
  return FALSE;
}

void CNotifierApp::ShowAccountDialog() {
  if (m_bInLogin) return;
  CString user = m_user, password, prefServer;
  if (!m_pListener) {
    char lastUser[CAppEnv::kLastLoginBytes] = "", lastPassword[CAppEnv::kLastLoginBytes] = "";
    CAppEnv::GetLastUserAndPassword(lastUser, lastPassword);
    user = lastUser;
    password = lastPassword;
  }
  m_loginOwner.GetClientPreferences(prefServer);
  MainFrame()->m_bReady = FALSE;
  CLoginAccount dialog(user, password, prefServer, -1, -1, &m_loginOwner, MainFrame());
  if (RunLogin([&] { dialog.DoModal(); })) MainFrame()->m_bReady = TRUE;
}

int CNotifierApp::InitLogin(CString& user, CString& password, CString& homePath, int flag) {
  m_bDisabled = 1;
  CWaitCursor wait;
  CMainFrame* frame = MainFrame();
  frame->KillTimer(CMainFrame::kContactTimer);
  frame->KillTimer(CMainFrame::kFirstContactTimer);
  SavePreferenceSet();
  frame->m_bReady = FALSE;
  EndAlertSession();
  CZQStatusList status;
  if (m_session.Initialize(status, kVariableClientType, kVariable8) != 0) return FALSE;
  m_pServerRecords = std::make_shared<CNotifierServerInfoList>();
  // The login threads read "Listen Port" afresh: a new listener may take
  // another port.
  m_nListenPort = 0;
  if (flag == 0) {
    CString home = homePath;
    if (home.IsEmpty() || static_cast<const char*>(home)[home.GetLength() - 1] != '\\') home += "\\";
    m_strProfileName = home + "zq.ini";
  }
  CString ready;
  ready.LoadString(AFX_IDS_IDLEMESSAGE);
  frame->SetStatusText(ready);
  m_user = user;
  m_password = password;
  TraceLoginStart();
  return TRUE;
}

void CNotifierApp::FinishLogin(int result) {
  CMainFrame* frame = MainFrame();
  CString text;
  if (!result) {
    EndAlertSession();
    text.LoadString(IDS_ALERT_DISABLED);
    frame->SetStatusUser(text);
    m_user.Empty();
    ApplyRestingIcon();
    return;
  }
  m_bDisabled = 0;
  frame->SetTimer(CMainFrame::kContactTimer, kContactPeriod);
  frame->SetTimer(CMainFrame::kFirstContactTimer, kFirstContactWait);
  m_nSaveLoginPolicy = 0;
  for (int i = 0; m_pServerRecords && i < m_pServerRecords->GetCount(); ++i) {
    CZQServer* server = m_pServerRecords->GetAt(i)->m_pServer;
    int v = server ? server->GetSaveLoginMode() : 0;
    if (v == 2 || (v == 1 && m_nSaveLoginPolicy < 1)) m_nSaveLoginPolicy = v;
  }
  m_bForbidSave = m_nSaveLoginPolicy == 2;
  if (m_bForbidSave) ForgetLogin();
  LoadAlertPreferences();
  frame->SetStatusUser(m_user);
  ApplyRestingIcon();
  if (!m_pPrefSet) return;
  CGNString value;
  m_pPrefSet->GetPreferenceValue("TZ", value, "", "Desktop", m_strProfileName);
  CString tz = "TZ=";
  tz += static_cast<const char*>(value);
  _putenv(tz);
  m_pPrefSet->GetPreferenceValue("OLE Timeout", value, "30", "Desktop", m_strProfileName);
  if (long seconds = value.Number()) AfxOleGetMessageFilter()->SetMessagePendingDelay(DWORD(seconds) * 1000);
}

void CNotifierApp::ForgetLogin() {
  CGNString home = HomeOf(m_user);
  CAppEnv::SetLastUserAndPassword(const_cast<char*>(""), const_cast<char*>(""),
                                  const_cast<char*>(static_cast<const char*>(home)));
  CAppEnv::SetLastAuthentication(CGNString(m_user), CGNString());
}

void CNotifierApp::SaveLogin(bool promptForLogin) {
  m_bPromptForLogin = promptForLogin;
  if (m_bPromptForLogin || m_bForbidSave) return ForgetLogin();
  CGNString user(m_user);
  CAppEnv::SetLastUserLoggedIn(user);
  CAppEnv::SetLastLogin(user, CGNString(m_password));
}

bool CNotifierApp::SavePreferenceSet() {
  if (!m_bUsingPrefServer) return false;
  if (m_pPrefSet && m_pServerRecords && m_pServerRecords->GetCount() > 0) {
    ZQStatusList status{};
    m_pPrefSet->SavePreferenceValues(m_pServerRecords->GetAt(0)->m_pServer, status);
    FreeZQStatusList(&status, FALSE);
  }
  return true;
}

void CNotifierApp::CreateListener() {
  if (m_pListener) return;
  CMainFrame* frame = MainFrame();
  auto listener = std::make_unique<CNotifierReceiver>(m_pServerRecords, frame ? frame->m_hWnd : nullptr,
                                                      WM_ALERT_RECEIVED);
  m_nListenPort = listener->Start(m_nListenPort);
  // A listener that cannot listen is not kept: the waiting login thread
  // finds port 0 and fails its server's registration.
  if (m_nListenPort) m_pListener = std::move(listener);
}
