// CQDKSession: one signed-in user of the user client with one API session,
// and the way the client services reach the program (CAppAdapter). It owns
// the user's workspace, the two definition factories and the macro
// recorder, keeps its documents and dialog windows and the names of the
// servers it is logged in to. CQDKSessionList keeps the sessions of the
// program in creation order.
//
// The window slots and the automation objects' window operations need the
// program's windows: they are defined with the program
// (user/zquser/mainframe/qdksession*.cpp) and reach each window through its
// adapter (CQDKSchemaAdapter).
//
// The report runs and the support-file cache are defined with the report
// window (user/zquser/reports/qdksessionreports.cpp, qdksessionruns.cpp).
#pragma once

#include <memory>
#include <vector>

#include "csadapter.h"
#include "csfactry.h"
#include "csmacrec.h"
#include "csmenufactry.h"
#include "genlist.h"
#include "zfclist.h"

class CAppEnv;
class CCrystalRep;
class CFieldIdTextList;
class CReportDefinition;
class CZQEntryListList;
class CDocument;
class CZQEntryIdList;
class CZQNameList;
class CQDKSessionMgr;
class CMDISchemaView;
class CQdkDialog;
class CUserWorkspace;

// Documents of a session, not owned.
class CDocumentList : public CGNList {
public:
  CDocumentList() : CGNList(10, 10) {}
  CDocument* GetItem(int i) const { return reinterpret_cast<CDocument*>(CGNList::GetItem(i)); }
};

// Dialog windows a session runs, newest last, not owned.
class CDialogList : public CGNList {
public:
  CDialogList() : CGNList(10, 10) {}
  CQdkDialog* GetItem(int i) const { return reinterpret_cast<CQdkDialog*>(CGNList::GetItem(i)); }
};

class CQDKSession : public CAppAdapter {
public:
  CQDKSession(CQDKSessionMgr* pManager, long id, CAppEnv* pEnv, unsigned char bInteractive, long ownSession);
  virtual ~CQDKSession();

  // 0 to 6.
  CUserWorkspace* GetWorkspace() override { return m_pWorkspace; }
  bool FindHomeDirectory(const CGNString& user, CGNString& home) override;
  // The user client's servers of the home folder; with "app=" and
  // "server=" on the command line that server comes first, once.
  bool GetServerList(const CGNString& home, CZQServerNameList& servers) override;
  void GetMacroPathList(const CGNString& home, CGNStringList& paths) override;
  // The lists of csfilelists.h; central user files take part while the
  // application has them, looked up in the default session's folders.
  bool GetMacroFiles(const CGNStringList& folders, CMacroFileList& macros) override;
  void GetReportPathList(const CGNString& home, CGNStringList& paths) override;
  // A style that does not read is shown when the session may show dialogs.
  bool GetReportFiles(const CGNStringList& folders, CSavedReportList& reports) override;
  // 7 to 17.
  bool OpenSearchWindow(const CGNString& form, const CGNString& server, COpenWindowInfo& info) override;
  bool OpenSubmitWindow(const CGNString& form, const CGNString& server, COpenWindowInfo& info) override;
  bool OpenDisplayWindow(const CGNString& form, const CGNString& server, COpenWindowInfo& info) override;
  bool OpenModifyWindow(const CGNString& form, const CGNString& server, COpenWindowInfo& info) override;
  bool OpenSearchWindowForView(const CGNString& form, const CGNString& view, const CGNString& server,
                               COpenWindowInfo& info) override;
  bool OpenSubmitWindowForView(const CGNString& form, const CGNString& view, const CGNString& server,
                               COpenWindowInfo& info) override;
  bool OpenResultsWindow(const CGNString& form, const CGNString& server, CZQQualifier& qualifier,
                         COpenWindowInfo& info) override;
  bool OpenSearchWindowWithQuery(const CGNString& form, const CGNString& server, CFieldIdTextList& values,
                                 COpenWindowInfo& info) override;
  bool OpenModifyWindowWithEntries(const CGNString& form, const CGNString& server, CZQEntryIdList& entries,
                                   COpenWindowInfo& info) override;
  bool OpenReportWindow(CZQServer& server, const CGNString& form, COpenWindowInfo& info) override;
  // 18 to 24.
  bool RunReportToScreen(CCSSchema& form, const CGNString& report, const CFieldIdTextList& queryPairs,
                         const CGNString& queryText, CZQStatusList& status) override;
  bool RunReportToFile(CCSSchema& form, const CGNString& report, const CFieldIdTextList& queryPairs,
                       const CGNString& queryText, const CGNString& path, bool bAppend, CZQStatusList& status) override;
  bool RunReportToPrinter(CCSSchema& form, const CGNString& report, const CFieldIdTextList& queryPairs,
                          const CGNString& queryText, CZQStatusList& status) override;
  bool RunReportToApplication(CCSSchema& form, const CGNString& report, const CFieldIdTextList& queryPairs,
                              const CGNString& queryText, const CGNString& application, CZQStatusList& status) override;
  bool RunCrystalReport(CCSSchema& form, const CGNString& report, const CFieldIdTextList& queryPairs,
                        const CGNString& queryText, int nDestination, CZQStatusList& status) override;
  bool FetchReportFromReportServer(CCSSchema& form, CGNString& path) override;
  bool GetSupportFile(CZQServer& server, const CGNString& object, int nFileType, int nFileId,
                      const CGNString& extension, CGNString& path) override;
  // 85 to 89, workflow's Open Window (qdksessionopen.cpp): the entries'
  // window opens as a search window whose results list holds them, then
  // shows the first in display or modify mode; the report slots read the
  // report text with the macro reader and run through the report runs
  // below.
  bool OpenEntriesWindow(const CGNString& form, const CGNString& server, CZQEntryListFieldValueList& entries,
                         int nPollingInterval, bool bDisplay, CZQSortList& sort, COpenWindowInfo& info) override;
  bool ReadReportSteps(const CGNString& text, std::vector<COpenWindowReportStep>& steps) override;
  bool GetReportText(const CGNString& name, CGNString& text) override;
  bool RunReportToDestination(int nDestination, const CReportDefinition& definition, CZQServer& server,
                              const CGNString& form, const CZQEntryListList& entries,
                              const CFieldIdTextList& queryPairs, const CGNString& queryText, const CGNString& file,
                              bool bAppend) override;
  bool RunExternalReport(CZQServer& server, const CGNString& form, const COpenWindowReportStep& step,
                         CZQQualifier& qualifier, const CZQEntryListList& entries, CZQSortList& sort) override;
  // 25 and 26.
  bool PlayMacroInHost(const CGNString& macro, const CGNString& value) override;
  bool Login(const CGNString& user, const CGNString& password, CZQStatusList& status) override;
  // 27 to 34.
  int ShowSqlPickList(CZQValueListList& rows, CSchemaAdapter* pWindow) override;
  int ShowEntryPickList(CZQEntryListList& entries, CSchemaAdapter* pWindow) override;
  int ShowStatusList(CZQStatusList& status, CSchemaAdapter* pWindow) override;
  bool RunDialogWindow(CDialogWindowRequest& request) override;
  bool CommitChanges(CSchemaAdapter* pWindow) override;
  void SetWindowChanged(bool bChanged, CSchemaAdapter* pWindow) override;
  bool IsWindowChanged(CSchemaAdapter* pWindow) override;
  bool CloseWindow(CSchemaAdapter* pWindow) override;
  // 35 to 45.
  void GetSearchWindows(CGNList& windows) override;
  void GetSubmitWindows(CGNList& windows) override;
  CSchemaAdapter* GetCurrentWindow() override;
  bool CloseAllWindows() override;
  void ExitApplication() override;
  void OpenURL(const CGNString& url) override;
  void ReportTable(CCSFieldInstanceList& fields, unsigned long fieldId) override;
  void SelectAllTableRows(CCSFieldInstanceList& fields, unsigned long fieldId) override;
  void DeselectAllTableRows(CCSFieldInstanceList& fields, unsigned long fieldId) override;
  void ResetTable(CCSFieldInstanceList& fields, unsigned long fieldId) override;
  bool GetTableRowState(CGNString& text, CCSFieldInstance* pField) override;
  // 46 to 56.
  bool UseChangedPassword(const CGNString& password) override;
  void NextTableChunk(CCSFieldInstanceList& fields, unsigned long fieldId) override;
  void PreviousTableChunk(CCSFieldInstanceList& fields, unsigned long fieldId) override;
  void LoadTableFromRow(CCSFieldInstanceList& fields, unsigned long fieldId, const CGNString& start,
                        const CGNString& count) override;
  void GetFormWindows(CGNList& windows) override;
  // The application's run by name with this session.
  bool RunMacro(const CGNString& name, const CGNStringList& parameters, const CGNStringList& values,
                CZQStatusList& status) override;
  void GetVersionText(CGNString& text) override;
  void GetStartupText(CGNString& text, int nKind) override;
  // A session that may not show windows shows nothing and answers 3.
  int ShowMessage(const CGNString& text, int nSeverity) override;
  bool AskMacroParameters(const CGNStringList& parameters, CGNStringList& values) override;
  // 57 to 59: one factory of each kind for all servers.
  CCSSchemaFactory* GetSchemaFactory(CZQServer* pServer, CZQStatusList* pStatus) override;
  CCSMenuFactory* GetMenuFactory(CZQServer* pServer, CZQStatusList* pStatus) override;
  CCSMacroRecorder* GetMacroRecorder() override { return &m_recorder; }
  // 62 to 69.
  int GetCurrentWindowMode() override;
  void OpenHomePage() override;
  void AddRecentEntryPoint(const CGNString& name, const CGNString& server, const CGNString& label) override;
  void RefreshHomeField(CCSFieldInstanceList& fields) override;
  void SetInteractive(bool bInteractive) override { m_bInteractive = bInteractive ? 1 : 0; }
  bool IsInteractive() override { return m_bInteractive != 0; }
  int WaitForQACommand() override;
  bool IsQABreakRequested() override;
  // 70 to 75.
  CQDKSchemaAdapter* GetRegisteredWindow(const CGNString& name) override;
  CQDKSchemaAdapter* GetParentOfRegisteredWindow(const CGNString& name) override;
  void GetWindowsOpenedFrom(const CGNString& name, CGNList& windows) override;
  void GetRegisteredWindows(CGNList& windows) override;
  void SetRegistryName(const CGNString& name) override;
  CGNString GetRegistryName() override;
  // 76 to 79.
  void ShowHelpTopics() override;
  void ApplyLoggingPreferences(CUserPreferences* pPreferences, bool bRestart, const CGNString& oldFile,
                               const CGNString& newFile) override;
  bool HandleConnectedElsewhere(CZQStatusList& status, bool bSay) override;
  void GetDisplayLocale(CGNString& locale) override;
  // 81: the dialog-type windows open in the session.
  CDialogList& GetDialogList() override { return m_dialogs; }
  // Appends the form views of the dialog forms, oldest first.
  void GetDialogViews(std::vector<CMDISchemaView*>& views) const;
  // 82: the "Something Occurred" dialog with the details, in the
  // foreground; nothing while the session may not show dialogs.
  void ShowErrorWithDetails(const CGNString& title, const CGNString& problem, const CGNString& hint,
                            const CGNString& details, int nSeverity) override;
  // 90: the macro library's player.
  std::unique_ptr<CWorkflowMacroPlayer> CreateWorkflowMacroPlayer(bool bTrace, const CGNString& server,
                                                                  const CGNString& origin) override;


  // The report runs with what the report code needs (qdksessionruns.cpp):
  // each opens its own form object of the form on the connection's server
  // (in the view given, with the view extension flag) for the run and
  // reports a copy of the entries given (none: the run searches with the
  // query values and text). False when the form does not open or the run
  // fails. The slots above run the same with the caller's form object.
  bool RunReportToScreen(const CReportDefinition& definition, CZQServer& server, const CGNString& form,
                         const CFieldIdTextList& queryPairs, const CGNString& queryText,
                         const CZQEntryListList* pEntries, const CGNString* pView, bool bViewExt);
  bool RunReportToFile(const CGNString& fileName, bool bAppend, const CReportDefinition& definition,
                       CZQServer& server, const CGNString& form, const CFieldIdTextList& queryPairs,
                       const CGNString& queryText, const CZQEntryListList* pEntries, const CGNString* pView,
                       bool bViewExt);
  bool RunReportToPrinter(const CReportDefinition& definition, CZQServer& server, const CGNString& form,
                          const CFieldIdTextList& queryPairs, const CGNString& queryText,
                          const CZQEntryListList* pEntries, const CGNString* pView, bool bViewExt);
  // The program's section of "dde.ini" in the home folder says how the
  // report is made ("Format", "CharsPerLine") and handed over.
  bool RunReportToApplication(const CGNString& application, const CReportDefinition& definition,
                              CZQServer& server, const CGNString& form, const CFieldIdTextList& queryPairs,
                              const CGNString& queryText);
  // An engine report: a path "!<file id>!" names a support file of the
  // support form (on the server named, else the connection's), fetched
  // into the support-file cache; with source 2 the report server gives the
  // file. The kind is "to-screen: ", "to-print: " or "to-file: ". Given
  // entries, the report reads those; else the search's matches.
  bool RunCrystalReport(CZQServer& server, const CGNString* pServerName, const CGNString* pSupportForm,
                        const CGNString& form, const CFieldIdTextList& queryPairs, const CGNString& queryText,
                        CGNString& reportPath, const CGNString& kind, const CZQQualifier* pQualifier, int nSource,
                        const CGNString* pView, bool bViewExt, const CZQEntryListList* pEntries = nullptr);

  // An automation client's log-in: the user's home folder, preferences and
  // servers (on this session's API session); true when logged in. A user
  // without home folder changes nothing.
  bool LoginUser(const CGNString& user, const CGNString& password);
  // Refills the server names from the workspace's connections (flag set)
  // or empties them.
  void SetLoggedIn(long flag);
  long IsLoggedIn() const { return m_loggedIn; }
  long GetId() const { return m_id; }
  long IsOwnSession() const { return m_ownSession; }
  CZQServerNameList& GetServerNameList() { return m_serverNames; }
  CQDKSessionMgr* GetManager() const { return m_pManager; }
  CAppEnv* GetAppEnv() const { return m_pEnv; }
  // Each window adapter of the session takes the next number, from 1.
  long NextAdapterNumber() { return m_adapterCounter++; }
  long GetAdapterCounter() const { return m_adapterCounter; }

  void AddDocument(CDocument* pDocument);
  void RemoveDocument(CDocument* pDocument);
  CDocumentList& GetDocumentList() { return m_documents; }

  // Window operations of the automation objects (qdksessionauto.cpp).
  // May the window, or without one the session, show dialogs: a dialog
  // form while it is visible, a form window while it is shown or when it
  // shows the server's home-page form.
  bool MayShowDialogs(CSchemaAdapter* pWindow);
  // Closes the session's documents: all with bForce, else those no
  // visible view shows; 1 when none was kept open.
  int CloseDocuments(bool bForce);
  bool IsSessionWindow(CSchemaAdapter* pWindow);
  // A hidden form window of the session is shown to the user, and the
  // session may show dialogs from then on; false for any other window.
  bool ShowHiddenWindow(CSchemaAdapter* pWindow);
  bool CloseHiddenWindowDocument(CSchemaAdapter* pWindow);
  // The form view's save action of the mode (submit, modify, search); a
  // window in another mode gets 1893 and 0.
  int SubmitInWindow(CSchemaAdapter* pWindow, CZQStatusList& status);
  int ModifyInWindow(CSchemaAdapter* pWindow, CZQStatusList& status);
  int SearchInWindow(CSchemaAdapter* pWindow, CZQStatusList& status);
  // The forms of the session's connection to the server, the hidden ones
  // too for its administrators and sub-administrators who keep
  // "Admin-ShowHiddenSchemas" on; false for a server the session has no
  // connection to, or when the list cannot be read.
  bool GetFormListOfServer(const CGNString& server, CZQNameList& forms, CZQStatusList& status);
  // Opens a window of the type (1 submit, 2 search, 3 display, 4 modify;
  // any other nothing) for the automation objects, applies the field
  // texts and runs the search text; the window or null. An entry id text
  // that does not parse fails the open with its message.
  CSchemaAdapter* OpenWindowByType(const CGNString& form, const CGNString& server, const CGNString& entryIds,
                                   const CGNString& fieldTexts, const CGNString& searchText, bool bInteractive,
                                   int nType, CSchemaAdapter* pExisting, CZQStatusList& status);
  // Items at character 1 (one request each), the ids of a join's members
  // at "|". An id over 15 characters adds 1895 with the id and answers
  // false, the list unchanged: cutting it would name another request.
  static bool ParseEntryIdText(const CGNString& text, CZQEntryIdList& ids, CZQStatusList& status);

private:
  // Every running dialog form of the session has its workflow stopped and
  // is closed, in list order.
  void CloseDialogWindows();
  // A window of the form in display (3) or modify (4) mode with the first
  // of the record's requests loaded.
  bool OpenEntryWindow(const CGNString& form, const CGNString& server, COpenWindowInfo& info, int nMode);

public:

private:
  long m_adapterCounter = 1;
  CQDKSessionMgr* m_pManager;
  CAppEnv* m_pEnv;
  CUserWorkspace* m_pWorkspace = nullptr;
  CCSSchemaFactory m_schemaFactory;
  CCSMenuFactory m_menuFactory;
  CCSMacroRecorder m_recorder;
  long m_id;
  unsigned char m_bInteractive;
  CDocumentList m_documents;
  CDialogList m_dialogs;
  long m_loggedIn = 0;
  long m_ownSession;
  CZQServerNameList m_serverNames;
  // The report bridge of the session's engine reports, made on first use.
  std::shared_ptr<CCrystalRep> m_pCrystal;
};

// The program's sessions in creation order, not owned: the session manager
// deletes them before the list goes.
class CQDKSessionList : public CGNList {
public:
  CQDKSessionList() : CGNList(10, 10) {}
  bool AddItem(CQDKSession* pSession) { return CGNList::AddItem(reinterpret_cast<intptr_t>(pSession)); }
  CQDKSession* GetItem(int i) const { return reinterpret_cast<CQDKSession*>(CGNList::GetItem(i)); }
};
