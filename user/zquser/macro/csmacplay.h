// CCSMacroPlayer: one macro read from a file or a text and played step by
// step against the user client. A caller builds one player per run and
// deletes it afterwards; steps reach the session and their context (current
// window, working form, query) through it, and search, open windows on the
// matches and change requests through its operations. The step kinds plug
// into the parser by keyword. Reports run through the session's report
// slots, which take the definition's style text and the working form.
#pragma once

#include "csmacact.h"
#include <memory>

#include "csrepdef.h"
#include "genlist.h"
#include "genstr.h"
#include "zfcentlst.h"
#include "zfclist.h"
#include "zfcopenwnd.h"
#include "zfcqual.h"
#include "zfcsort.h"

class CAppAdapter;
class CCSSchema;
class CSchemaAdapter;
class CZQServer;

// Reads one step line (keyword included, line end removed) into a new
// step; null refuses the line.
typedef CCSMacroAction* (*MacroStepReader)(const char* pszLine);

// A reader in place of a row's own step kind (rows 1 to 43 of the keyword
// table); null gives the row its kind back. A row without either makes no
// step; its lines are skipped.
void SetMacroStepReader(int nRow, MacroStepReader pfnReader);
// The keyword of a row ("Set-user: " for row 1, "end" for row 44).
const char* GetMacroKeyword(int nRow);
// A "Report: " step of step code 170 (a saved report) takes the keyword of
// the output line that follows it as its destination.
void SetMacroReportDestinationSetter(void (*pfnSet)(CCSMacroAction& step, const char* pszKeyword));

class CCSMacroPlayer {
public:
  CCSMacroPlayer(CAppAdapter* pSession, bool bTrace, bool bStartedByWorkflow);
  CCSMacroPlayer(const CCSMacroPlayer&) = delete;
  CCSMacroPlayer& operator=(const CCSMacroPlayer&) = delete;
  ~CCSMacroPlayer();

  // Reads the file (binary; a carriage return before a newline dropped),
  // fills the parameters (asked of the session when pNames is null) unless
  // bLeaveParameters, and parses the text.
  bool ReadMacroFile(const char* pszPath, const CGNStringList* pNames, const CGNStringList* pValues,
                     bool bLeaveParameters);
  // The whole macro text, name line first; false when a saved report is
  // sent to another program.
  bool ParseMacroText(const char* pszText, void* pReportOwner);
  const CGNString& GetStepText() { return m_steps.GetText(); }

  // Plays every step; false when one failed.
  bool PlayMacro(CZQStatusList& status, CSchemaAdapter* pWindow, CAppAdapter* pSession, bool bRecordCaller);
  // Whether a macro plays in this program now: its message boxes run the
  // message loop, which must not start another macro inside them.
  static bool IsAnyPlaying();

  const CGNString& GetMacroName() const { return m_name; }
  // Why the last read or parse refused the macro (the text shown), empty
  // when it did not.
  const CGNString& GetReadError() const { return m_readError; }
  // Whether a refusal is shown through the session (the default); a
  // dialog that shows it itself turns this off.
  void SetReadErrorsShown(bool bShown) { m_bShowReadErrors = bShown; }
  const CGNString& GetFilePath() const { return m_path; }
  CCSMacroActionList& GetSteps() { return m_steps; }
  // A macro that workflow plays: the active link it came from and the
  // server of its window.
  void SetWorkflowContext(const CGNString& origin, const CGNString& server) { m_wfOrigin = origin, m_wfServer = server; }

  // The play context of the steps.
  bool IsTracing() const { return m_bTrace; }
  bool IsStartedByWorkflow() const { return m_bStartedByWorkflow; }
  CAppAdapter* GetSession() const { return m_pSession; }
  CSchemaAdapter* GetCurrentWindow() const { return m_pCurrent; }
  void SetCurrentWindow(CSchemaAdapter* pWindow) { m_pCurrent = pWindow; }
  CSchemaAdapter* GetStartWindow() const { return m_pStart; }
  void SetQueryValues(CFieldIdTextList* pValues) { m_pQueryValues = pValues; }
  void SetQueryText(const CGNString* pText) { m_pQueryText = pText; }
  void SetShowEmptyList(bool bShow) { m_bShowEmptyList = bShow; }
  void SetFailOnNoMatch(bool bFail) { m_bFailOnNoMatch = bFail; }
  void SetRaiseErrors(bool bRaise) { m_bRaiseErrors = bRaise; }
  bool GetRaiseErrors() const { return m_bRaiseErrors; }
  void SetClosed(bool bClosed) { m_bClosed = bClosed; }
  bool IsClosed() const { return m_bClosed; }
  // The windows the close steps asked to close, closed at the end of the
  // play; a macro that workflow plays leaves them (and a close of every
  // window) to the workflow run, which closes them when it returns.
  CGNList& GetWindowsToClose() { return m_windowsToClose; }
  void SetCloseAll() { m_bCloseAll = true; }
  bool IsCloseAll() const { return m_bCloseAll; }
  // How many macros run around this one (0 for a macro run on its own).
  int GetDepth() const { return m_nDepth; }
  void SetDepth(int nDepth) { m_nDepth = nDepth; }

  // The operations of the steps: the working form, the search of the last
  // Query step and what it matched, windows on the matches, and requests
  // changed without a window. The window and delete operations need the
  // working form, query values and a query text; without them they fail
  // with a message naming the missing step.
  static const char* GetOperationName(int nCode);
  bool OpenSchema(const char* pszForm, const char* pszServer, CZQStatusList& status);
  CCSSchema* GetWorkingSchema() const { return m_pForm.get(); }
  int GetMatchCount() const;
  void ClearMatches();
  bool GetMatchEntryId(int nIndex, CZQEntryId& id) const;
  bool RunQuery(CZQStatusList& status);
  // The working form's result-list fields, else field 8 (else 1) of width
  // 80, and the view's extra field of width 1; true when it made any.
  bool BuildResultFieldList(CZQEntryListFieldList& fields);
  // Sort options for the searches of one form; mode 2 serves the next
  // search only.
  void SetSortOptions(const char* pszForm, const char* pszServer, const CZQSortList& sort, int nMode);
  void SetNoMatchStatus(const CZQStatusStruct& item);
  void ReportNoMatches();
  bool OpenEntryList(int nPollingInterval);
  // The current form window searches with the query and lists the
  // matches in its results pane; for modify it then turns to Modify.
  bool OpenFormEntryList(int nPollingInterval);
  bool OpenFormModifyIndividual();
  bool OpenDisplayModify(bool bModify);
  bool ShowStatusHistory();
  bool DeleteMatches(CZQStatusList& status);
  bool ModifyMatches(CFieldIdTextList& values, CZQStatusList& status);
  bool SubmitEntry(const char* pszServer, const char* pszForm, CFieldIdTextList& values, CZQStatusList& status,
                   CZQEntryId& newId);

  // Reports over the query: the definition a Report step sets (read back
  // from its style text), with the sort and statistics of the steps after
  // it; then a run of it to the screen, the printer, a file or another
  // program.
  bool SetReportDefinition(const CReportDefinition& definition);
  bool SetReportSort(const CReportSort& sort);
  bool SetReportStatistics(const CReportStatisticList& statistics);
  const CReportDefinition& GetReportDefinition() const { return m_report; }
  bool ReportToScreen(CZQStatusList& status);
  bool ReportToPrinter(CZQStatusList& status);
  bool ReportToFile(const char* pszFile, bool bAppend, CZQStatusList& status);
  bool ReportToApplication(const char* pszApplication, CZQStatusList& status);
  // A report kept under a name (an external style's file) to the
  // destination keyword ("to-screen: ", "to-print: " or "to-file: ").
  bool RunSavedReport(const char* pszDestination, const char* pszName, CZQStatusList& status);

  // A macro trace line: "<MACR> ", nIndent blanks and the text (steps
  // trace at 12, their detail lines at 15).
  void Trace(const char* pszText, int nIndent, bool bFlush) const;

private:
  void TraceMessage(long nId, int nIndent) const;
  // A file or line the reader refuses, named in an error box.
  void ShowReadError(long nId, const char* pszName);
  void ShowReadError();
  // A step line refused: named with the file it came from, if any; no
  // step of the macro is kept.
  void RefuseMacroLine(const char* pszLine);
  // The run's saved no-match message is forgotten.
  void ClearNoMatchStatus();
  bool HasQuery() const { return m_pForm && m_pQueryValues && m_pQueryText; }
  // True, with a message naming the missing Set-schema or (bQuery) Query
  // step in the list, when the operation cannot run; the second form shows
  // the message itself.
  bool NeedsQuery(CZQStatusList& status, bool bQuery) const;
  bool NeedsQuery(bool bQuery) const;
  CZQServer* GetWorkingServer() const;
  // The step's values into a fresh copy of the working form's fields.
  void ApplyStepValues(CFieldIdTextList& values);
  // The preconditions and the no-match rule of a report run.
  bool StartReport(CZQStatusList& status);
  // The current form window (none: a new search window of the working
  // form) searches with the query; false when no window opens.
  bool SearchInCurrentWindow();
  // The form's "On Query" workflow over the query in the fields, then the
  // search's qualification from what the fields hold afterwards.
  bool PrepareQuery(CZQQualifier& qualifier, CZQStatusList& status);

  CGNString m_name;
  CGNString m_readError;
  CGNString m_path;
  CGNString m_wfOrigin, m_wfServer;
  CCSMacroActionList m_steps;
  bool m_bTrace;
  bool m_bShowReadErrors = true;
  bool m_bStartedByWorkflow;
  CSchemaAdapter* m_pCurrent = nullptr;
  CSchemaAdapter* m_pStart = nullptr;
  CFieldIdTextList* m_pQueryValues = nullptr;
  const CGNString* m_pQueryText = nullptr;
  CAppAdapter* m_pSession;
  bool m_bShowEmptyList = true;
  bool m_bClosed = false;
  bool m_bRaiseErrors = false;
  bool m_bFailOnNoMatch = false;
  CGNList m_windowsToClose;
  bool m_bCloseAll = false;
  int m_nDepth = 0;
  // The message a search without matches shows in place of the standard
  // one (set by the No-match-error option; none when empty).
  CZQStatusList m_noMatch;
  bool m_bSavedNoMatch = false;  // m_noMatch is the workspace's saved status too

  std::unique_ptr<CCSSchema> m_pForm;
  CGNString m_formName, m_serverName;
  // The matches of the last search: the list of servers before protocol 4,
  // or the list with fields; the qualification that found them goes to the
  // results window.
  CZQEntryListList m_oldList;
  ZQEntryListFieldValueList m_list{0, nullptr};
  bool m_bOldCurrent = false;
  uint32_t m_nMatches = 0;
  CZQQualifier m_qualifier;
  bool m_bSortPending = false;
  int m_nSortMode = 3;
  CGNString m_sortForm, m_sortServer;
  CZQSortList m_sort;
  CZQSortList m_querySort;  // the sort the last query went out with
  CReportDefinition m_report;
};
