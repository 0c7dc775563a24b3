// CCSMacroPlayer: one macro read from a file or a text and played step by
// step against the user client. A caller builds one player per run and
// deletes it afterwards; steps reach the session and their context (current
// window, working form, query) through it. The operations that search,
// open windows and change requests for the steps come with the step kinds.
#pragma once

#include "csmacact.h"
#include "genlist.h"
#include "genstr.h"
#include "zfclist.h"
#include "zfcopenwnd.h"

class CAppAdapter;
class CSchemaAdapter;

// Reads one step line (keyword included, line end removed) into a new
// step; null refuses the line.
typedef CCSMacroAction* (*MacroStepReader)(const char* pszLine);

// The step kinds, by row of the keyword table (1 to 43). A row without a
// reader makes no step; its lines are skipped.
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

  const CGNString& GetMacroName() const { return m_name; }
  const CGNString& GetFilePath() const { return m_path; }
  CCSMacroActionList& GetSteps() { return m_steps; }
  void SetWorkflowContext(const CGNString& form, const CGNString& server) { m_wfForm = form, m_wfServer = server; }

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
  CGNList& GetWindowsToClose() { return m_windowsToClose; }

private:
  // A macro trace line: "<MACR> ", nIndent blanks and the text.
  void Trace(const char* pszText, int nIndent, bool bFlush) const;
  void TraceMessage(long nId, int nIndent) const;
  // A file or line the reader refuses, named in an error box.
  void ShowReadError(long nId, const char* pszName) const;
  // The run's saved no-match message is forgotten.
  void ClearNoMatchStatus();

  CGNString m_name;
  CGNString m_path;
  CGNString m_wfForm, m_wfServer;
  CCSMacroActionList m_steps;
  bool m_bTrace;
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
  // The message a search without matches shows in place of the standard
  // one (set by the No-match-error option; none when empty).
  CZQStatusList m_noMatch;
};
