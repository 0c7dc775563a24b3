// The alert client's application object: start-up (one instance per
// desktop session), the login that registers with every server of the
// user's list, the alert session it builds (API session, server records,
// listener), the notification icon's record and the state the icon shows.
// The alert handling (notifyhandling.cpp), the trace log (notifytrace.cpp)
// and the settings (notifyprefs.cpp) have files of their own.
#pragma once

#include <winsock2.h>
#include <windows.h>
#include <shellapi.h>

#include <atomic>
#include <cstdio>
#include <memory>

#include "afxapp.h"
#include "notification.h"
#include "notifyowner.h"
#include "notifyserverinfo.h"
#include "notifyreceiver.h"
#include "notifysocket.h"
#include "oskeepawake.h"
#include "zfcsession.h"
#include "zwebpost.h"

class CMainFrame;
class CNotificationPopup;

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

  // Alert handling (notifyhandling.cpp). A matched message: traced; an
  // alert (not a sign of life) goes on to OnAlert.
  void DispatchAlert(const CDecodedAlert& alert, const CNotifierServerInfo& record) override;
  // Makes the user notice one alert of the named record's server.
  void OnAlert(const CNotification& alert, const char* recordName);
  // The counter into the status bar's first pane.
  void ShowAlertCount();
  // Asks every server for its counts and rebuilds the summary rows.
  void RefreshAlertCounts(bool show);
  // Runs the popup, when alerts are waiting for it (posted by OnAlert, so
  // that it runs after the connection that delivered the alert is done).
  // While a box of the program or an automation call is up the popup waits:
  // it runs once that is over, so that it never covers a box the user must
  // answer.
  void RunPopup();
  // A box of the program or an automation call under way (they nest).
  void EnterModalState() { ++m_nModalDepth; }
  void LeaveModalState();
  bool InModalState() const { return m_nModalDepth > 0; }
  // The program's boxes count as a modal state; shown while the popup (or
  // its owner) is topmost, a box is topmost too, so that it shows over it.
  int DoMessageBox(const char* prompt, UINT type, UINT help_id) override;
  // Hands on the alerts the listener's thread has queued (posted to the
  // main window as WM_ALERT_RECEIVED). The tip and the status text are
  // set once for all of them: each costs the shell or a repaint, and a
  // burst of alerts would otherwise keep the window busy long after it.
  void HandOnAlerts();
  CNotificationPopup* GetPopup() const { return m_pPopup.get(); }

  // Opens the alert list in the user client, driven through its automation
  // object; the texts go to its OpenNotificationList (notifyopenlist.cpp).
  void OpenAlertListByAutomation(const char* first, const char* second);
  // Opens the alert list in a browser window on the web client of the
  // "Web Server" setting's server (notifyopenlist.cpp).
  void OpenAlertListOnWeb();

  // The trace log (notifytrace.cpp): `format` itself when `argument` is
  // null, else formatted with it (one %s).
  void Trace(const char* format, const char* argument);
  void EnableLogging(bool on);
  void SetLogFile(const char* name);
  // The entry that starts every login.
  void TraceLoginStart();

  // The settings (notifyprefs.cpp): read from the preference set into the
  // members below; nothing without a set.
  void LoadAlertPreferences();
  void GetLoggedInServers(CGNStringList& names, bool contactedOnly);
  void CheckServerContacts();
  void ReportAcknowledgementTimeouts();

  // The notification icon: the resting state (user or disabled), an icon
  // of its own (the flashing frames), the tip (cut to what the record
  // holds).
  void ApplyRestingIcon();
  void SetTrayIcon(UINT iconId);
  void SetTrayTip(const char* tip);
  // The tip of string 2049 with the alert counter.
  void ShowNewAlertTip();
  UINT GetTrayIconId() const { return m_nTrayIconId; }
  const char* GetTrayTip() const { return m_trayIcon.szTip; }

  CMainFrame* MainFrame() const;

  CString m_programPath;
  CString m_resDllName;
  CString m_resDllPath;
  CNotifierLoginOwner m_loginOwner;
  std::unique_ptr<OSKeepAwake> m_pKeepAwake;
  int m_nSaveLoginPolicy = 0;
  // The listener and its connections, on their own thread.
  std::unique_ptr<CNotifierReceiver> m_pListener;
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
  int32_t m_nAlertCount = 0;  // the number in the tip
  int m_nHandingOn = 0;  // the tip and the count wait for the batch's end
  int m_nListenPort = 0;
  int m_bUsingPrefServer = 0;
  int m_bStartVisible = 0;
  std::unique_ptr<IZQPreferenceSet> m_pPrefSet;
  CString m_user;
  CString m_password;

  // The alert settings, as loaded.
  int m_nOpenList = 0;
  int m_bFlash = 0;
  int m_bBeep = 0;
  int m_bWav = 0;
  CString m_wavFile;
  CString m_webServer;
  int m_bRunProcess = 0;
  CString m_runProcessFile;
  int m_bPopupWindows = 1;
  int m_bLoadOnStartup = 0;
  int m_bLogging = 0;
  CString m_logFileName;
  // "Listen Port" as set (-1 read through NTTCPCLIENTPORT); the listener's
  // own port is m_nListenPort.
  int m_nListenPortSetting = 0;
  // Seams: how a sound file is played and how a browser posts a form
  // (tests hear and open nothing).
  BOOL(WINAPI* m_pfnPlaySound)(LPCSTR, HMODULE, DWORD);
  HRESULT (*m_pfnNavigateByPost)(const char* url, const char* postData, IWebBrowserApp* browser);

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
  std::unique_ptr<CNotificationPopup> m_pPopup;
  bool m_bPopupPosted = false;
  int m_nModalDepth = 0;
  bool m_bPopupDeferred = false;
  std::unique_ptr<FILE, int (*)(FILE*)> m_pLogFile{nullptr, &fclose};
  // Read by the login status window's thread too.
  std::atomic<bool> m_bExitRequested{false};
};

// The application object of the process.
CNotifierApp* NotifierApp();
// The tip field of the version-1 icon record: 63 bytes and the NUL.
constexpr size_t kTipBytes = 64;
// Cuts a text to the tip field at a character boundary.
void CopyTipText(char* tip, const char* text);
// A text of the alert client's string table.
CString LoadText(UINT id);
// Gives a window the program's icon, big and small.
void SetProgramIcon(HWND window);
