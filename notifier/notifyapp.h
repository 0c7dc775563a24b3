// The alert client's application object: start-up (one instance per
// desktop session), the login that registers with every server of the
// user's list, the alert session it builds (API session, server records,
// listener), the notification icon's record and the state the icon shows.
// Alert handling beyond the contact mark and the count, the trace log, the
// settings and help come with their own files.
#pragma once

#include <winsock2.h>
#include <windows.h>
#include <shellapi.h>

#include <atomic>
#include <memory>

#include "afxapp.h"
#include "notifyowner.h"
#include "notifyserverinfo.h"
#include "notifysocket.h"
#include "oskeepawake.h"
#include "zfcsession.h"

class CMainFrame;

// The command line: "user", "password" and "startvisible" as name=value.
class ZQCommandLineInfo : public CCommandLineInfo {
 public:
  void ParseParam(const char* param, BOOL flag, BOOL last) override;

  int m_bStartVisible = 0;
  CString m_user;
  CString m_password;
};

class CNotifierApp : public CWinApp, public CNotifierAlertTarget {
 public:
  CNotifierApp();
  ~CNotifierApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;

  // Attaches the language resource library and finds the help file.
  BOOL SetUpResources();
  // Ends the alert session: registrations withdrawn, records, listener
  // and API session gone. The only place that ends one.
  void EndAlertSession();
  // The menu's Exit. While a login runs (the login command or the account
  // dialog) its threads still use the session: the login is cancelled and
  // the program ends once the login has returned.
  void Exit();
  bool IsExitRequested() const { return m_bExitRequested; }
  void ShowAboutBox();

  // The login (notifyapplogin.cpp).
  BOOL RunLoginCommand(bool atStartup, bool automatic);
  void ShowAccountDialog();
  int InitLogin(CString& user, CString& password, CString& homePath, int flag);
  void FinishLogin(int result);
  void SaveLogin(bool promptForLogin);
  bool SavePreferenceSet();
  // Clears the remembered login of the client profile.
  void ForgetLogin();
  // Makes the listener once per alert session; its port becomes the
  // listen port (0 when it cannot listen).
  void CreateListener();

  // Server records and their contact checks.
  CNotifierServerInfoList* GetServerRecords() override { return m_pServerRecords.get(); }
  void OnAlert(const CNotification& alert, const CNotifierServerInfo& record) override;
  void GetLoggedInServers(CGNStringList& names, bool contactedOnly);
  void CheckServerContacts();
  void ReportAcknowledgementTimeouts();

  // The notification icon: the resting state (user or disabled), an icon
  // of its own (the flashing frames), the tip (cut to what the record
  // holds).
  void ApplyRestingIcon();
  void SetTrayIcon(UINT iconId);
  void SetTrayTip(const char* tip);
  UINT GetTrayIconId() const { return m_nTrayIconId; }
  const char* GetTrayTip() const { return m_trayIcon.szTip; }

  CMainFrame* MainFrame() const;

  CString m_programPath;
  CString m_resDllName;
  CString m_resDllPath;
  CNotifierLoginOwner m_loginOwner;
  std::unique_ptr<OSKeepAwake> m_pKeepAwake;
  int m_nSaveLoginPolicy = 0;
  std::unique_ptr<CNotifierAsyncSocket> m_pListener;
  // Shared with the login threads that register into it: a thread that
  // outlives its login (abandoned by a cancel) still holds a live list.
  std::shared_ptr<CNotifierServerInfoList> m_pServerRecords;
  CZQSession m_session;
  HANDLE m_hMutex = nullptr;
  NOTIFYICONDATAA m_trayIcon{};
  CString m_whatsThisPath;
  int m_bForbidSave = 0;
  int m_bPromptForLogin = 0;
  int m_bDisplaySummary = 0;
  int m_bDisabled = 0;
  int32_t m_nAlertCount = 0;
  int m_nListenPort = 0;
  int m_bUsingPrefServer = 0;
  int m_bStartVisible = 0;
  std::unique_ptr<IZQPreferenceSet> m_pPrefSet;
  CString m_user;
  CString m_password;

 private:
  // Runs the login command or the account dialog; then carries out an Exit
  // given meanwhile (false then).
  template <class Login>
  bool RunLogin(Login login);
  // Adds the icon (first time) or modifies it.
  void UpdateTrayIcon(DWORD message);
  UINT m_nTrayIconId = 0;
  bool m_bTrayIconAdded = false;
  bool m_bInLogin = false;
  // Read by the login status window's thread too.
  std::atomic<bool> m_bExitRequested{false};
};

// The application object of the process.
CNotifierApp* NotifierApp();
// The tip field of the version-1 icon record: 63 bytes and the NUL.
constexpr size_t kTipBytes = 64;
// Cuts a text to the tip field at a character boundary.
void CopyTipText(char* tip, const char* text);
