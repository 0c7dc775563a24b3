// The application object: start-up, resources, the end of an alert
// session, exit, the about box and the notification icon.
#include "notifyapp.h"

#include <mmsystem.h>

#include <cstring>

#include "afxsock.h"
#include "cappenv.h"
#include "mainfrm.h"
#include "mbutil.h"
#include "notifypopup.h"
#include "notifyres.h"
#include "osres.h"
#include "osversion.h"
#include "winhandle.h"
#include "zabout.h"
#include "zfcmsg.h"
#include "zlogin.h"
#include "zqcrypt.h"

namespace {

const char kMutexName[] = "ZQ System Alert";

// The client's own messages (1017, 2047) come from the string table.
void ClientMessageText(CGNString& text, int number) {
  CString loaded;
  if (loaded.LoadString(UINT(number))) text = static_cast<const char*>(loaded);
}

}  // namespace

CString LoadText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

void SetProgramIcon(HWND window) {
  HINSTANCE res = AfxFindResourceHandle(MAKEINTRESOURCEA(IDI_ALERT_PROGRAM), RT_GROUP_ICON);
  HICON icon = LoadIconA(res, MAKEINTRESOURCEA(IDI_ALERT_PROGRAM));
  ::SendMessageA(window, WM_SETICON, ICON_BIG, LPARAM(icon));
  ::SendMessageA(window, WM_SETICON, ICON_SMALL, LPARAM(icon));
}

CNotifierApp* NotifierApp() { return static_cast<CNotifierApp*>(AfxGetApp()); }

void CopyTipText(char* tip, const char* text) {
  memset(tip, 0, kTipBytes);
  mbstrncpy(tip, text, kTipBytes - 1);
}

CNotifierApp::CNotifierApp()
    : m_pServerRecords(std::make_shared<CNotifierServerInfoList>()),
      m_pfnPlaySound(&PlaySoundA),
      m_pfnNavigateByPost(&URLNavigateByPOST) {
  SetClientMessageSource(&ClientMessageText);
}

CNotifierApp::~CNotifierApp() {
  if (m_bTrayIconAdded) Shell_NotifyIconA(NIM_DELETE, &m_trayIcon);
}

CMainFrame* CNotifierApp::MainFrame() const { return static_cast<CMainFrame*>(m_pMainWnd); }

BOOL CNotifierApp::InitInstance() {
  m_pKeepAwake = std::make_unique<OSKeepAwake>(0);
  m_nCmdShow = SW_SHOWMINIMIZED;
  if (!AfxOleInit()) {
    AfxMessageBox(IDS_ALERT_OLE_FAILED);
    return FALSE;
  }
  if (!AfxSocketInit()) {
    AfxMessageBox(IDS_ALERT_SOCKETS_FAILED);
    return FALSE;
  }
  LoadStdProfileSettings(0);
  ZQCommandLineInfo cmd;
  ParseCommandLine(cmd);
  m_hMutex = CreateMutexA(nullptr, FALSE, kMutexName);
  if (GetLastError() == ERROR_ALREADY_EXISTS) return FALSE;
  SetUpResources();

  auto* frame = new CMainFrame;
  m_pMainWnd = frame;
  if (!frame->Create(IDD_ALERT_SUMMARY)) return FALSE;
  m_trayIcon.cbSize = NOTIFYICONDATAA_V1_SIZE;
  m_trayIcon.hWnd = frame->m_hWnd;
  m_trayIcon.uID = ID_ALERT_TRAYICON;
  m_trayIcon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  m_trayIcon.uCallbackMessage = WM_COMMAND;
  SetTrayIcon(IDI_ALERT_DISABLED);
  SetTrayTip(LoadText(IDS_ALERT_TIP_DISABLED));

  // A user on the command line logs in with the command line's password
  // (the Login dialog shows the name when none is given); otherwise the
  // remembered login decides whether the login is automatic. Either way
  // the settings are the user's home folder's, so that a start with
  // switches reads what a start without them saved, and the other way.
  m_user = cmd.m_user;
  m_password = cmd.m_password;
  CString user = cmd.m_user;
  bool automatic = !user.IsEmpty() && !cmd.m_password.IsEmpty();
  if (user.IsEmpty()) {
    char last[CAppEnv::kLastLoginBytes] = "", password[CAppEnv::kLastLoginBytes] = "";
    CAppEnv::GetLastUserAndPassword(last, password);
    user = last;
    automatic = !user.IsEmpty();
  }
  CGNString home;
  if (!user.IsEmpty() && CAppEnv::FindHomeDirectory(CGNString(user), home, nullptr) && !home.IsEmpty()) {
    CString profile(static_cast<const char*>(home));
    if (static_cast<const char*>(profile)[profile.GetLength() - 1] != '\\') profile += "\\";
    m_strProfileName = profile + "zq.ini";
  }
  if (!RunLoginCommand(true, automatic && !m_bPromptForLogin)) return FALSE;
  if (cmd.m_bStartVisible) {
    m_bStartVisible = 1;
    frame->ShowWindow(SW_HIDE);
    frame->ShowWindow(SW_MINIMIZE);
    frame->ShowWindow(SW_RESTORE);
    SetForegroundWindow(frame->m_hWnd);
  }
  return TRUE;
}

BOOL CNotifierApp::SetUpResources() {
  m_resDllName = "quovand.dll";
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  m_programPath = path;
  CGNString tried;
  OSModule module = OSAttachLocaleResDLL(OSModule(AfxGetInstanceHandle()), m_resDllName, tried, 0);
  m_resDllPath = static_cast<const char*>(tried);
  CGNString help;
  if (OSSetUpHelpPath(OSModule(AfxGetInstanceHandle()), LoadText(IDS_ALERT_HELPFILE), help, 0)) {
    m_whatsThisPath = CString(static_cast<const char*>(help)) + LoadText(IDS_ALERT_WHATSTHIS);
  }
  if (module) AfxSetResourceHandle(HINSTANCE(module));
  return TRUE;
}

void CNotifierApp::EndAlertSession() {
  m_pPrefSet.reset();
  if (m_pServerRecords) m_pServerRecords->DeregisterAll();
  // The listener's thread ends before the records it matches with go.
  m_pListener.reset();
  m_pServerRecords.reset();
  CZQStatusList status;
  m_session.Terminate(status);
}

void CNotifierApp::Exit() {
  if (!m_bInLogin) {
    MainFrame()->DestroyWindow();
    return;
  }
  m_bExitRequested = true;
  // The login's own Cancel: the command wakes the call a thread is blocked
  // in and undoes what the thread did.
  zq::UniqueKernelHandle cancel(CLoginThread::OpenLoginEvent("LoginCancelled"));
  if (cancel.get()) SetEvent(cancel.get());
  // The dialogs of the login that are up are cancelled too (the login
  // owner cancels those that open from now on).
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND w, LPARAM frame) -> BOOL {
        if (GetWindow(w, GW_OWNER) == HWND(frame)) ::PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
        return TRUE;
      },
      LPARAM(MainFrame()->m_hWnd));
}

int CNotifierApp::ExitInstance() {
  if (m_bTrayIconAdded) Shell_NotifyIconA(NIM_DELETE, &m_trayIcon);
  m_bTrayIconAdded = false;
  if (m_hMutex) CloseHandle(m_hMutex);
  m_hMutex = nullptr;
  m_pKeepAwake.reset();
  EndAlertSession();
  return CWinApp::ExitInstance();
}

void CNotifierApp::ShowAboutBox() {
  COSBuildVersion version(m_resDllPath.IsEmpty() ? "notifier.exe" : static_cast<const char*>(m_resDllPath));
  version.Init();
  unsigned short major = (unsigned short)version.GetVersionMajorNumber();
  unsigned short minor = (unsigned short)version.GetVersionMinorNumber();
  unsigned long language = (unsigned long)version.GetLCID();
  CGNStringList names;
  GetLoggedInServers(names, true);
  CString joined;
  for (int i = 0; i < names.GetCount(); ++i) joined += (i ? ", " : "") + CString(*names.GetItem(i));
  CString extra;
  extra.Format(LoadText(IDS_ALERT_CONNECTED_SERVERS), static_cast<const char*>(joined));
  CAboutDlg about(CGNString(LoadText(IDS_ALERT_PRODUCT)), major, minor, language, nullptr, nullptr,
                  CGNString(extra));
  about.buildLine = __DATE__ " " __TIME__;
  about.DoModal();
}

void CNotifierApp::GetLoggedInServers(CGNStringList& names, bool contactedOnly) {
  if (m_pServerRecords) m_pServerRecords->GetServerNames(names, contactedOnly);
}

void CNotifierApp::CheckServerContacts() {
  if (!m_pServerRecords) return;
  for (int i = 0; i < m_pServerRecords->GetCount(); ++i) m_pServerRecords->GetAt(i)->CheckContact(false);
}

void CNotifierApp::ReportAcknowledgementTimeouts() {
  if (!m_pServerRecords) return;
  CGNStringList all, contacted;
  m_pServerRecords->GetServerNames(all, false);
  m_pServerRecords->GetServerNames(contacted, true);
  for (int i = 0; i < all.GetCount(); ++i) {
    bool heard = false;
    for (int j = 0; j < contacted.GetCount() && !heard; ++j) heard = *contacted.GetItem(j) == *all.GetItem(i);
    // The success entry keeps the spelling the log always had.
    Trace(heard ? "TimoutCheck Success: %s\n" : "TimeoutCheck Failure: %s\n", *all.GetItem(i));
    if (heard || !MainFrame()) continue;
    CString text;
    text.Format(LoadText(IDS_ALERT_ACK_TIMEOUT), static_cast<const char*>(*all.GetItem(i)));
    MainFrame()->SetStatusText(text);
  }
}

void CNotifierApp::UpdateTrayIcon(DWORD message) {
  if (message == NIM_MODIFY && !m_bTrayIconAdded) message = NIM_ADD;
  if (Shell_NotifyIconA(message, &m_trayIcon) && message == NIM_ADD) m_bTrayIconAdded = true;
}

void CNotifierApp::SetTrayIcon(UINT iconId) {
  m_nTrayIconId = iconId;
  m_trayIcon.hIcon = LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCEA(iconId), RT_GROUP_ICON),
                               MAKEINTRESOURCEA(iconId));
  UpdateTrayIcon(NIM_MODIFY);
}

void CNotifierApp::SetTrayTip(const char* tip) {
  CopyTipText(m_trayIcon.szTip, tip);
  UpdateTrayIcon(NIM_MODIFY);
}

void CNotifierApp::ApplyRestingIcon() {
  if (m_user.IsEmpty() || m_bDisabled) {
    SetTrayTip(LoadText(IDS_ALERT_TIP_DISABLED));
    SetTrayIcon(IDI_ALERT_DISABLED);
    return;
  }
  CString tip;
  tip.Format(LoadText(IDS_ALERT_TIP_USER), static_cast<const char*>(m_user));
  SetTrayTip(tip);
  SetTrayIcon(IDI_ALERT_ACTIVE);
}
