// CUserApp: the user client's application object. It carries out what the
// sessions hand to the program (version and start-up texts, the password
// switch, the take-over of a connection held elsewhere, links, cache
// preferences), keeps the client preference set, and owns the topics'
// services (the central user files, the temporary files deleted at exit,
// the reports, the recent lists, the object opener, the alert list, the
// views of the form-type windows), each reached through its own header.
// What windows ask about the sessions is CAppSessions (appsessions.h); the
// form windows' own opening is CFormWindows'. What the lower folders ask
// of the program itself are the interfaces it answers: the controls' help
// and palette, a session's requests, the application it was started for,
// the locale and workflow log, and the customize windows.
//
// Start-up, log-in and exit make the program's own parts through what the
// entry point hands over (appprogram.h) and reach the main window through
// what it answers (appmainwindow.h).
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "afxapp.h"
#include "afxgdi.h"
#include "appsessions.h"
#include "controlhost.h"
#include "customizeopener.h"
#include "genlist.h"
#include "genstr.h"
#include "localelogging.h"
#include "osconfig.h"
#include "sessionhost.h"
#include "startedfor.h"

class CAlertList;
class CAppAdapter;
class CAppFormWindows;
class CAppProgram;
class CCentralFiles;
class CCSFieldInstance;
class CFormViews;
class CLoginCommand;
class CLoginOwner;
class CMDIFormDoc;
class CMDISchemaView;
class COpenWindowInfo;
class CObjectOpener;
class CTemporaryFiles;
class CQDKSessionMgr;
class CRecentLists;
class CReportWindows;
class CUserPreferences;
class CUsrSymbolSession;
class CZQStatusList;
class OSKeepAwake;

class CUserApp : public CWinApp,
                 public IZQPreferenceSet,
                 public CAppSessions,
                 public CControlHost,
                 public CSessionHost,
                 public CStartedFor,
                 public CLocaleLogging,
                 public CCustomizeOpener {
public:
  CUserApp();
  // The program's own parts for the start-up (appprogram.h), which the
  // entry point hands over; without them the application does not start.
  explicit CUserApp(std::unique_ptr<CAppProgram> pProgram);
  ~CUserApp() override;

  // Start-up: the palette, the splash screen (not for automation), the
  // first session, the main frame, the symbol session and the login
  // (userappstart.cpp). False ends the program (no session, no main
  // frame).
  BOOL InitInstance() override;
  // Ends and deletes the sessions, the symbol session and the manager.
  int ExitInstance() override;
  // Before the program ends: each report window asks about its changed
  // style (their template is not the application's), then the
  // application's documents are asked; false when one refuses.
  BOOL SaveAllModified() override;
  // The login command over the default session (automatic with the
  // remembered login); true when at least one server was logged in.
  bool Login(bool bAutomatic);
  // The login owner's steps around the login threads: before them the
  // default session takes the user, the password and the home folder (a
  // second login first saves the bars and closes the windows, false when
  // one refuses); after them the session counts as logged in, the main
  // window shows the user and the bars' layout is loaded.
  bool BeginLogin(const CString& user, const CString& password, const CString& home, bool bAutomatic);
  void EndLogin(bool bLoggedIn);
  CQDKSessionMgr* GetSessionManager() const override { return m_pSessionMgr; }
  CLoginOwner* GetLoginOwner() const override { return m_pLoginOwner.get(); }
  void SetLoginOwner(std::unique_ptr<CLoginOwner> pOwner);
  CUsrSymbolSession* GetSymbolSession() const override { return m_pSymbolSession; }
  // Owned: ExitInstance deletes it.
  void SetSymbolSession(CUsrSymbolSession* pSession) { m_pSymbolSession = pSession; }
  // The program's palette, made once from the splash picture; none (no
  // handle) when the picture has no colour table.
  CPalette* GetPalette() override { return &m_palette; }
  // Set at start-up: started for automation (no splash, no login).
  bool IsAutomation() const { return m_bAutomation; }

  // The session that stands for the program's own user; null before the
  // session manager made it.
  CAppAdapter* GetDefaultSession() const override { return m_pDefaultSession; }
  void SetDefaultSession(CAppAdapter* pSession) override { m_pDefaultSession = pSession; }

  // Version and start-up texts.
  void GetVersionText(CGNString& text) override;
  // Kind 20: the application named on the command line; kind 21: the
  // locale name (short form); other kinds leave the text alone.
  void GetStartupText(CGNString& text, int nKind) override;
  // The display locale the user chose, else the user's locale: language,
  // "_" and country; with bEncoding "." and the ANSI code page after it.
  // The full form is the same name (the locale data keeps no other here).
  void GetLocaleName(CGNString& text, bool bShort, bool bEncoding) override;
  void SetCommandLineApplication(const char* pszApp, const char* pszServer);
  // Both "app=" and "server=" were on the command line.
  bool HasCommandLineApplication() const override { return !m_cmdApp.IsEmpty() && !m_cmdServer.IsEmpty(); }
  const CGNString& GetCommandLineApplication() const override { return m_cmdApp; }
  const CGNString& GetCommandLineServer() const override { return m_cmdServer; }

  // The session's password after the user changed it: with more than one
  // server the user is asked (5580) first; false when refused.
  bool UseChangedPassword(CAppAdapter& session, const CGNString& password) override;
  // Message 9093 in the list: asks (25965) whether to take the other
  // connection over; on yes the session's next log-in asks the server to,
  // 9093 leaves the list and, with bSay, 25966 is shown. A session that may
  // not ask the user answers false.
  bool HandleConnectedElsewhere(CAppAdapter& session, CZQStatusList& status, bool bSay) override;
  // The workflow log after the user changed its preferences (the default
  // session's when none are given): "WorkflowLogEnabled" from the five
  // switches, the "OFF" line to the old log when it stops or moves, the
  // log opened again, the servers' own logs (filter, SQL, API; cleared
  // first for a user who may not) sent to every server of the default
  // session, and the "ON" line when it starts or moved. A file that cannot
  // be opened is reported (1400) and answers false.
  bool ApplyLogging(CUserPreferences* pPrefs, bool bWasOn, const CGNString& oldFile, const CGNString& newFile) override;
  // Every logged-in server of the default session is older than 4.5 or
  // has the user in the administrator group or in its client logging
  // group.
  bool MayLogOnServers() override;
  // A logged-in server of the default session is older than 4.5 (major 3
  // or lower, or 4 with minor 4 or lower): it keeps no server-side logs.
  bool HasOldServer() override;
  // The client locale from "DisplayLocale" (the user's own when empty);
  // with bChanged the main window reloads its menu and drops its object
  // list, the help location is found again and the server connections of
  // the default session take the locale; a "TZ" preference becomes the
  // process's time zone (userapplocale.cpp).
  void ApplyLocale(bool bChanged) override;
  // The help file of the user's language and the dialogs' popup help in it.
  void UpdateHelpLocation();
  // The "Performance" preferences of the session's user on both factories.
  void ApplyCachePreferences(CAppAdapter& session);
  // Web and mail links only (see IsWebLink); true when one was opened.
  bool OpenURL(const CGNString& url) override;
  // The message box of a session: 0 note, 1 warning, 2 error.
  int ShowSessionMessage(const CGNString& text, int nSeverity) override;

  // The client preference set: the one the log-in handed over (not owned:
  // the default session's workspace owns it) or the local one.
  IZQPreferenceSet* GetPreferenceSet() override { return m_pPreferenceSet ? m_pPreferenceSet : &m_localSet; }
  const CString& GetProfileName() const override { return m_strProfileName; }
  void SetPreferenceSet(IZQPreferenceSet* pSet, bool bServer);
  long GetPreferenceValue(const char* key, CGNString& value, const char* defaultValue, const char* section,
                          const char* file) override;
  long SetPreferenceValue(const char* key, const CGNString& value, const char* section, const char* file) override;

  // Settings of the client environment.
  unsigned char GetDefaultHomePath(CGNString& home);
  unsigned int GetMenuDisplayMethod();
  void SetMenuDisplayMethod(unsigned int style);
  unsigned char ExpandMenuItemsAtStartup();
  void GetMenuThresholds(unsigned int& level, unsigned int& items);
  void SetMenuThresholds(unsigned int level, unsigned int items);
  int GetMaxInQuery();
  void SetMaxInQuery(int count);
  unsigned char GetIsLimitedQuery();
  void SetIsLimitedQuery(unsigned char flag);

  // The login handed the preference set over from a server (central user
  // files travel only then, see CCentralFiles).
  bool HasServerPreferences() const override { return m_bServerPreferences; }

  // The form windows, which register themselves (appformwindows.h); null
  // before they are made. Without them no window opens, the save-all step
  // has nothing to close and global fields are not shared
  // (userappforms.cpp).
  CAppFormWindows* GetFormWindows() const;
  CMDIFormDoc* OpenSubmitWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                CZQStatusList* pStatus);
  CMDIFormDoc* OpenSearchWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                CZQStatusList* pStatus);
  bool CloseAllFormWindows();
  void SetCloseErrorsIgnored();
  void ShareGlobalFieldValue(CCSFieldInstance& field, CMDISchemaView* pOrigin, bool bKeep);

  // Popup help of the dialogs: the language's HTML help file followed by
  // "::/whatsthis_user.txt", set at start-up; empty when no help file was
  // found.
  const CGNString& GetPopupHelpPath() const override { return m_popupHelpPath; }
  void SetPopupHelpPath(const CGNString& path) { m_popupHelpPath = path; }

  // Runs a macro for an outside caller (user/zquser/shell/macrobyname.cpp):
  // the active form window's pending input is committed (false when it
  // refuses), the main window is shown and becomes the user's, and the
  // first macro of the session's macro folders with that name that reads
  // is played with the parameters, its result answered. None: 1620 in the
  // status list and false.
  bool RunMacroByName(const CGNString& name, CAppAdapter* pSession, const CGNStringList& names,
                      const CGNStringList& values, CZQStatusList* pStatus) override;

  // Opens what a task file named on the command line names, in the default
  // session, as the task launcher's types do (userapptask.cpp): a form for
  // a new request or a search (with its search when it holds one), a
  // request to modify, an application or a guide. A file that does not
  // read as a task file is said so; a window that does not open shows its
  // status. False when nothing opened.
  bool OpenTaskFile(const char* pszPath);

  // The customize windows of a form's view and of its defaults
  // (userappwindows.cpp); false when none opened.
  bool OpenCustomizeView(const char* pszForm, const char* pszServer) override;
  bool OpenCustomizeDefaults(const char* pszForm, const char* pszServer) override;
  // The titles of the active form window's document for a new request and
  // for a search (empty where the view defines none); false without an
  // active form window (userappformtitles.cpp).
  bool GetActiveFormTitles(CString& newTitle, CString& searchTitle) override;

  // The test tool's wait and break poll, answered by the main window
  // (appmainwindow.h): 1 and false without one.
  int WaitForTester() override;
  bool PollTesterBreak() override;
  // The mail library (string 5178), loaded on first use and kept; null
  // when it cannot be loaded.
  HMODULE GetMailLibrary();
  void ShowAboutBox();

private:
  // The login command's run; true when at least one server was logged in
  // and the main window is still there.
  bool RunLogin(CLoginCommand& login);

  std::unique_ptr<CAppProgram> m_pProgram;
  CAppAdapter* m_pDefaultSession = nullptr;
  CQDKSessionMgr* m_pSessionMgr = nullptr;
  std::unique_ptr<CLoginOwner> m_pLoginOwner;
  // Owns the keep-awake machinery from the start to the exit, so that the
  // guards of the server calls only count.
  std::unique_ptr<OSKeepAwake> m_pKeepAwake;
  CUsrSymbolSession* m_pSymbolSession = nullptr;
  CPalette m_palette;
  bool m_bAutomation = false;
  CGNString m_cmdApp, m_cmdServer;
  OSLocalPreferenceSet m_localSet;
  IZQPreferenceSet* m_pPreferenceSet = nullptr;
  bool m_bServerPreferences = false;
  CGNString m_popupHelpPath;
  HMODULE m_hMail = nullptr;
  bool m_bMailTried = false;
  // The topics' services the application owns (each reached through the
  // accessor of its own header).
  std::unique_ptr<CCentralFiles> m_pCentralFiles;
  std::unique_ptr<CTemporaryFiles> m_pTemporaryFiles;
  std::unique_ptr<CReportWindows> m_pReportWindows;
  std::unique_ptr<CRecentLists> m_pRecentLists;
  std::unique_ptr<CObjectOpener> m_pObjectOpener;
  std::unique_ptr<CAlertList> m_pAlertList;
  std::unique_ptr<CFormViews> m_pFormViews;
};

// "http://", "https://", "ftp://" or "mailto:" at the start, in any case.
bool IsWebLink(const char* pszUrl);

// The application object (null when the process has none of this type).
CUserApp* GetUserApp();
