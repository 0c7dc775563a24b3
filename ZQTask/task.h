// CTask: one run of one task file. It reads the file, binds to the user
// client's automation object (the running one, or a new one the system
// starts), has the user client log in when it has no logged-in default
// session, and asks it to open what the file names; an application task
// starts the user client program instead. Every box it shows is a warning
// captioned with the task's name.
#pragma once

#include <functional>

#include "afxdisp.h"
#include "afxobj.h"
#include "taskfile.h"

class CTask : public CObject {
  DECLARE_DYNAMIC(CTask)

public:
  // False when the task could not be handed over (a box has said why,
  // except when no user client could be reached).
  bool Run(const char* pszPath);

private:
  bool Connect();
  bool Login();
  bool OpenFormTask();
  bool SearchFormTask();
  bool StartApplicationTask();
  bool OpenGuideTask();
  // Connected: QueryForm when the task holds a search, else LoadForm for
  // its ticket (when used), else OpenForm, in the mode.
  bool OpenFormWindow(long nMode, bool bUseTicket);
  // Runs an automation call; a failure is shown (the fallback message when
  // it says nothing) and gives false.
  bool CallReportingErrors(const std::function<void()>& call, UINT nFallback);

  TaskFileRecord m_task;
  CString m_caption;
  long m_sessionId = 0;
  COleDispatchDriver m_app;
};

// A failed automation call as the launcher shows it: its description, else
// its error code in 61206, else the fallback message (0: nothing). Nothing
// when not `bShown`.
void ReportDispatchError(const COleDispatchException& error, bool bShown, const char* pszCaption, UINT nFallback);
// A failure code without an automation exception: the code in 61206.
void ReportDispatchError(const COleException& error, bool bShown, const char* pszCaption, UINT nFallback);
// A warning box without owner window.
void ShowTaskMessage(const char* pszCaption, const char* pszText);
// The text of message 61206 for the code.
CString FormatComErrorText(unsigned long code);
