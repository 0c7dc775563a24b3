// CAppAdapter: the one way the client services (form objects, definition
// factories, workflow, macros and reports) reach the program that hosts
// them. The slots keep their order: hosts and the workflow's client commands
// count on positions. Five slots answer for a host that has nothing to add;
// every other one the host implements.
#pragma once

#include <memory>
#include <vector>

#include "genstr.h"

class CCSFieldInstance;
class CCSFieldInstanceList;
class CCSMacroRecorder;
class CCSMenuFactory;
class CCSSchema;
class CCSSchemaFactory;
class CDialogWindowRequest;
class CFieldIdTextList;
class COpenWindowInfo;
struct COpenWindowReportStep;
class CQDKSchemaAdapter;
class CReportDefinition;
class CSchemaAdapter;
class CUserPreferences;
class CUserWorkspace;
class CWorkflowMacroPlayer;
class CZQActionList;
class CZQEntryListFieldValueList;
class CZQEntryIdList;
class CZQEntryListList;
class CZQNameType;
class CZQQualifier;
class CZQServer;
class CZQServerNameList;
class CZQSortList;
class CZQStatusList;
class CZQValueList;
class CZQValueListList;
class CGNList;
class CMacroFileList;
class CSavedReportList;

class CAppAdapter {
public:
  CAppAdapter() = default;
  CAppAdapter(const CAppAdapter&) = delete;
  CAppAdapter& operator=(const CAppAdapter&) = delete;

  // 0 to 6: the user and the files of the home folder.
  virtual CUserWorkspace* GetWorkspace() = 0;
  virtual bool FindHomeDirectory(const CGNString& user, CGNString& home) = 0;
  virtual bool GetServerList(const CGNString& home, CZQServerNameList& servers) = 0;
  virtual void GetMacroPathList(const CGNString& home, CGNStringList& paths) = 0;
  virtual bool GetMacroFiles(const CGNStringList& folders, CMacroFileList& macros) = 0;
  virtual void GetReportPathList(const CGNString& home, CGNStringList& paths) = 0;
  // The host decides whether a style that does not read is shown.
  virtual bool GetReportFiles(const CGNStringList& folders, CSavedReportList& reports) = 0;
  // 7 to 17: form windows.
  virtual bool OpenSearchWindow(const CGNString& form, const CGNString& server, COpenWindowInfo& info) = 0;
  virtual bool OpenSubmitWindow(const CGNString& form, const CGNString& server, COpenWindowInfo& info) = 0;
  virtual bool OpenDisplayWindow(const CGNString& form, const CGNString& server, COpenWindowInfo& info) = 0;
  virtual bool OpenModifyWindow(const CGNString& form, const CGNString& server, COpenWindowInfo& info) = 0;
  virtual bool OpenSearchWindowForView(const CGNString& form, const CGNString& view, const CGNString& server,
                                       COpenWindowInfo& info) = 0;
  virtual bool OpenSubmitWindowForView(const CGNString& form, const CGNString& view, const CGNString& server,
                                       COpenWindowInfo& info) = 0;
  virtual bool OpenResultsWindow(const CGNString& form, const CGNString& server, CZQQualifier& qualifier,
                                 COpenWindowInfo& info) = 0;
  virtual bool OpenSearchWindowWithQuery(const CGNString& form, const CGNString& server,
                                         CFieldIdTextList& values, COpenWindowInfo& info) = 0;
  virtual bool OpenModifyWindowWithEntries(const CGNString& form, const CGNString& server,
                                           CZQEntryIdList& entries, COpenWindowInfo& info) = 0;
  virtual bool ReloadResults(CQDKSchemaAdapter* pWindow, int nFlag);
  virtual bool OpenReportWindow(CZQServer& server, const CGNString& form, COpenWindowInfo& info) = 0;
  // 18 to 24: reports and support files. The runs of the style's text go
  // over the form's requests that match the query values and text; a file
  // run appends to the file when asked; a run to another program goes to
  // the program named (none: the user's default program).
  virtual bool RunReportToScreen(CCSSchema& form, const CGNString& report, const CFieldIdTextList& queryPairs,
                                 const CGNString& queryText, CZQStatusList& status) = 0;
  virtual bool RunReportToFile(CCSSchema& form, const CGNString& report, const CFieldIdTextList& queryPairs,
                               const CGNString& queryText, const CGNString& path, bool bAppend,
                               CZQStatusList& status) = 0;
  virtual bool RunReportToPrinter(CCSSchema& form, const CGNString& report, const CFieldIdTextList& queryPairs,
                                  const CGNString& queryText, CZQStatusList& status) = 0;
  virtual bool RunReportToApplication(CCSSchema& form, const CGNString& report, const CFieldIdTextList& queryPairs,
                                      const CGNString& queryText, const CGNString& application,
                                      CZQStatusList& status) = 0;
  virtual bool RunCrystalReport(CCSSchema& form, const CGNString& report, const CFieldIdTextList& queryPairs,
                                const CGNString& queryText, int nDestination, CZQStatusList& status) = 0;
  virtual bool FetchReportFromReportServer(CCSSchema& form, CGNString& path) = 0;
  virtual bool GetSupportFile(CZQServer& server, const CGNString& object, int nFileType, int nFileId,
                              const CGNString& extension, CGNString& path) = 0;
  // 25 and 26: macros and log-ins asked for by workflow and macros.
  virtual bool PlayMacroInHost(const CGNString& macro, const CGNString& value) = 0;
  virtual bool Login(const CGNString& user, const CGNString& password, CZQStatusList& status) = 0;
  // 27 to 34: lists and window state.
  // The pick lists of Set Fields sources: the index of the row or entry
  // the user chose, -1 when the user cancelled. A host that cannot show a
  // list answers 0 (the first).
  virtual int ShowSqlPickList(CZQValueListList& rows, CSchemaAdapter* pWindow) = 0;
  virtual int ShowEntryPickList(CZQEntryListList& entries, CSchemaAdapter* pWindow) = 0;
  virtual int ShowStatusList(CZQStatusList& status, CSchemaAdapter* pWindow) = 0;
  // Runs the dialog form modally over the caller's window; false when it
  // could not be shown.
  virtual bool RunDialogWindow(CDialogWindowRequest& request) = 0;
  virtual bool CommitChanges(CSchemaAdapter* pWindow) = 0;
  // The window's change flag (none: the current window's).
  virtual void SetWindowChanged(bool bChanged, CSchemaAdapter* pWindow) = 0;
  virtual bool IsWindowChanged(CSchemaAdapter* pWindow) = 0;
  virtual bool CloseWindow(CSchemaAdapter* pWindow) = 0;
  // 35 to 45: windows of the session, the program, tables.
  virtual void GetSearchWindows(CGNList& windows) = 0;
  virtual void GetSubmitWindows(CGNList& windows) = 0;
  // The window the user works in, as the services see every form window;
  // the program may answer with its own adapter type (a covariant return).
  virtual CSchemaAdapter* GetCurrentWindow() = 0;
  virtual bool CloseAllWindows() = 0;
  virtual void ExitApplication() = 0;
  virtual void OpenURL(const CGNString& url) = 0;
  virtual void ReportTable(CCSFieldInstanceList& fields, unsigned long fieldId) = 0;
  virtual void SelectAllTableRows(CCSFieldInstanceList& fields, unsigned long fieldId) = 0;
  virtual void DeselectAllTableRows(CCSFieldInstanceList& fields, unsigned long fieldId) = 0;
  virtual void ResetTable(CCSFieldInstanceList& fields, unsigned long fieldId) = 0;
  virtual bool GetTableRowState(CGNString& text, CCSFieldInstance* pField) = 0;
  // 46 to 56.
  virtual bool UseChangedPassword(const CGNString& password) = 0;
  virtual void NextTableChunk(CCSFieldInstanceList& fields, unsigned long fieldId) = 0;
  virtual void PreviousTableChunk(CCSFieldInstanceList& fields, unsigned long fieldId) = 0;
  // The table reloads from the start row text with the count text's rows
  // (as ParseTableRowRange reads them).
  virtual void LoadTableFromRow(CCSFieldInstanceList& fields, unsigned long fieldId, const CGNString& start,
                                const CGNString& count) = 0;
  virtual void GetFormWindows(CGNList& windows) = 0;
  virtual bool RunMacro(const CGNString& name, const CGNStringList& parameters, const CGNStringList& values,
                        CZQStatusList& status) = 0;
  virtual bool SetDefaultView(const CGNString& view);
  virtual void GetVersionText(CGNString& text) = 0;
  virtual void GetStartupText(CGNString& text, int nKind) = 0;
  // The text in a message box of the severity (0 note, 1 warning, 2
  // error); the box's answer.
  virtual int ShowMessage(const CGNString& text, int nSeverity) = 0;
  virtual bool AskMacroParameters(const CGNStringList& parameters, CGNStringList& values) = 0;
  // 57 to 61: the session's factories and recorder.
  virtual CCSSchemaFactory* GetSchemaFactory(CZQServer* pServer, CZQStatusList* pStatus) = 0;
  virtual CCSMenuFactory* GetMenuFactory(CZQServer* pServer, CZQStatusList* pStatus) = 0;
  virtual CCSMacroRecorder* GetMacroRecorder() = 0;
  virtual const char* GetViewForForm(CZQServer* pServer, const char* pszForm, int nNumber);
  virtual void BeforeActionList(CSchemaAdapter* pWindow, CZQActionList& actions);
  // 62 to 69.
  virtual int GetCurrentWindowMode() = 0;
  virtual void OpenHomePage() = 0;
  virtual void AddRecentEntryPoint(const CGNString& name, const CGNString& server, const CGNString& label) = 0;
  virtual void RefreshHomeField(CCSFieldInstanceList& fields) = 0;
  virtual void SetInteractive(bool bInteractive) = 0;
  virtual bool IsInteractive() = 0;
  virtual int WaitForQACommand() = 0;
  virtual bool IsQABreakRequested() = 0;
  // 70 to 75: windows registered by name.
  virtual CQDKSchemaAdapter* GetRegisteredWindow(const CGNString& name) = 0;
  virtual CQDKSchemaAdapter* GetParentOfRegisteredWindow(const CGNString& name) = 0;
  virtual void GetWindowsOpenedFrom(const CGNString& name, CGNList& windows) = 0;
  virtual void GetRegisteredWindows(CGNList& windows) = 0;
  virtual void SetRegistryName(const CGNString& name) = 0;
  virtual CGNString GetRegistryName() = 0;
  // 76 to 79.
  virtual void ShowHelpTopics() = 0;
  virtual void ApplyLoggingPreferences(CUserPreferences* pPreferences, bool bRestart, const CGNString& oldFile,
                                       const CGNString& newFile) = 0;
  // True when the list held 9093, the user agreed to take the other
  // connection over and the log-in was done again (9093 then leaves the
  // list); bSay tells the user so.
  virtual bool HandleConnectedElsewhere(CZQStatusList& status, bool bSay) = 0;
  virtual void GetDisplayLocale(CGNString& locale) = 0;

protected:
  // 80: hosts are deleted through their own type.
  virtual ~CAppAdapter() = default;

public:
  // 81: the host's open dialog-type windows (CGNList items the host
  // knows), the list a form opened as a dialog joins.
  virtual CGNList& GetDialogList() = 0;
  // Slots added after the session's own ones, from 82 on.
  // 82: the error of a failed call outside the client (a DDE transaction,
  // an automation object, a local program) with its details, shown to
  // administrators. A host without a details dialog puts title, problem
  // and details in its message box.
  virtual void ShowErrorWithDetails(const CGNString& title, const CGNString& problem, const CGNString& hint,
                                    const CGNString& details, int nSeverity);
  // 83 and 84: the session's flag that its window opening reads (a guide
  // opening its own form's window sets it); on for a host without one.
  virtual void SetOpenWindowFlag(bool bFlag);
  virtual bool GetOpenWindowFlag();
  // 85 to 89: what workflow's Open Window asks beyond the openings above;
  // a host without them opens and runs nothing (false).
  // A window of the form on the found entries (its results list holds
  // them, the first shown in display or modify mode), refreshed every
  // polling interval, with the sort; the record says which panes show.
  virtual bool OpenEntriesWindow(const CGNString& form, const CGNString& server, CZQEntryListFieldValueList& entries,
                                 int nPollingInterval, bool bDisplay, CZQSortList& sort, COpenWindowInfo& info);
  // The report steps of a report text (macro lines) in order; false when
  // the text does not read.
  virtual bool ReadReportSteps(const CGNString& text, std::vector<COpenWindowReportStep>& steps);
  // The definition text of a report kept under its name.
  virtual bool GetReportText(const CGNString& name, CGNString& text);
  // The report on the entries to the screen (180), a file (190: the file,
  // appended with bAppend) or the printer (200).
  virtual bool RunReportToDestination(int nDestination, const CReportDefinition& definition, CZQServer& server,
                                      const CGNString& form, const CZQEntryListList& entries,
                                      const CFieldIdTextList& queryPairs, const CGNString& queryText,
                                      const CGNString& file, bool bAppend);
  // A report kept elsewhere (an external report step) on the entries.
  virtual bool RunExternalReport(CZQServer& server, const CGNString& form, const COpenWindowReportStep& step,
                                 CZQQualifier& qualifier, const CZQEntryListList& entries, CZQSortList& sort);
  // 90: a macro player for the Macro action of workflow, with the macro
  // log's switch, the window's server and the active link's name as the
  // macro's origin; null for a host that plays no macros.
  virtual std::unique_ptr<CWorkflowMacroPlayer> CreateWorkflowMacroPlayer(bool bTrace, const CGNString& server,
                                                                          const CGNString& origin);
};
