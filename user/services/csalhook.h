// WorkflowTestHook: the process-wide state through which an outside test
// tool watches and steps the workflow. While the hook is on, the engine
// keeps a text context of what it does (form, event, active link, action),
// stops before breakpoint links or, when stepping, before the next link or
// action, and waits for the tool's command through the application
// adapter. The main window's test messages switch it on and off, fill the
// breakpoints and read the context. Because any program on the desktop can
// send those messages, the hook switches on only when the program was
// started with its test switch (AllowTestHook).
#pragma once

#include <vector>

#include "genstr.h"

class CSchemaAdapter;

class WorkflowTestHook {
public:
  enum { kRunning = 0, kStopBeforeLink = 1, kStopBeforeAction = 2 };
  enum { kCommandRun = 1, kCommandStepOver = 2, kCommandStepInto = 3, kCommandNextLink = 4, kCommandBreak = 5 };

  static WorkflowTestHook& Instance();

  // The program's test switch; off, SetOn(true) is refused.
  void AllowTestHook(bool bAllowed);
  // The program's test switch, which every test message of the windows
  // obeys.
  bool IsAllowed() const { return m_bAllowed; }
  // False when switching on was refused. Off sets the step state to
  // running and empties the context.
  bool SetOn(bool bOn);
  bool IsOn() const { return m_bOn; }

  // Every entry followed by the character 1, oldest first.
  void GetContextText(CGNString& text) const;
  void PushContext(const CGNString& entry) { m_context.push_back(entry); }
  void PopContext();
  void ClearContext() { m_context.clear(); }

  void AddBreakpoint(const char* pszLink);
  void RemoveBreakpoint(const char* pszLink);
  void ClearBreakpoints() { m_breakpoints.clear(); }
  const std::vector<CGNString>& GetBreakpoints() const { return m_breakpoints; }
  // The tool asked to break: the next link or action stops.
  void Break() { m_lastCommand = kCommandBreak; }

  int GetStepState() const { return m_stepState; }
  int GetLastCommand() const { return m_lastCommand; }

  // Before a link's qualification: pushes the condition ("Condition = %d",
  // or "Condition = " without an event) and "Active Link = %s", stops as
  // the stepping rules say, stores the window's symbol texts. True when
  // this check saved the step state.
  bool BeginActiveLink(const char* pszLink, int nEvent, CSchemaAdapter& window);
  // The check ends without performing a list: its two entries go.
  void EndActiveLinkWithoutList(bool bSaved);
  // After the list that a check started.
  void EndActionList(bool bSaved);
  // Around one action: "If Action = %i\x01Action Type = %i" (or "Else "),
  // and "Guide = %s" for Call Guide. Begin returns whether it saved.
  bool BeginAction(bool bIfList, int nNumber, int nType, const char* pszGuide, CSchemaAdapter& window);
  void EndAction(bool bSaved, bool bLast, bool bGuideEntry);

private:
  void CheckActiveLink(const char* pszLink, CSchemaAdapter& window);
  void CheckAction(CSchemaAdapter& window);
  void PollBreak(CSchemaAdapter& window);
  int WaitForCommand(CSchemaAdapter& window);
  void PushState(int nState);
  void PopState();

  bool m_bAllowed = false;
  bool m_bOn = false;
  std::vector<CGNString> m_context;
  int m_stepState = kRunning;
  int m_lastCommand = kCommandRun;
  std::vector<int> m_savedStates;
  std::vector<CGNString> m_breakpoints;
};
