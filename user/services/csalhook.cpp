// The workflow stepping hook's state and stepping rules (see csalhook.h).
#include "csalhook.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "csadapter.h"
#include "cswinadapter.h"

WorkflowTestHook& WorkflowTestHook::Instance()
{
  static WorkflowTestHook hook;
  return hook;
}

void WorkflowTestHook::AllowTestHook(bool bAllowed)
{
  m_bAllowed = bAllowed;
  if (!bAllowed)
    SetOn(false);
}

bool WorkflowTestHook::SetOn(bool bOn)
{
  if (bOn && !m_bAllowed)
    return false;
  m_bOn = bOn;
  if (!bOn) {
    m_stepState = kRunning;
    m_context.clear();
  }
  return true;
}

void WorkflowTestHook::GetContextText(CGNString& text) const
{
  text.Empty();
  for (const CGNString& entry : m_context) {
    text += entry;
    text += '\x01';
  }
}

void WorkflowTestHook::PopContext()
{
  if (!m_context.empty())
    m_context.pop_back();
}

void WorkflowTestHook::AddBreakpoint(const char* pszLink)
{
  if (pszLink)
    m_breakpoints.push_back(CGNString(pszLink));
}

void WorkflowTestHook::RemoveBreakpoint(const char* pszLink)
{
  auto it = std::find_if(m_breakpoints.begin(), m_breakpoints.end(),
                         [&](const CGNString& name) { return pszLink && strcmp(name, pszLink) == 0; });
  if (it != m_breakpoints.end())
    m_breakpoints.erase(it);
}

void WorkflowTestHook::PushState(int nState)
{
  m_savedStates.push_back(m_stepState);
  m_stepState = nState;
}

void WorkflowTestHook::PopState()
{
  if (m_savedStates.empty())
    return;
  m_stepState = m_savedStates.back();
  m_savedStates.pop_back();
}

void WorkflowTestHook::PollBreak(CSchemaAdapter& window)
{
  if (window.GetAppAdapter() && window.GetAppAdapter()->IsQABreakRequested())
    m_lastCommand = kCommandBreak;
}

int WorkflowTestHook::WaitForCommand(CSchemaAdapter& window)
{
  // Without a host there is no tool to ask: run on.
  return window.GetAppAdapter() ? window.GetAppAdapter()->WaitForQACommand() : kCommandRun;
}

void WorkflowTestHook::CheckActiveLink(const char* pszLink, CSchemaAdapter& window)
{
  if (m_stepState == kRunning) {
    const bool bBreakpoint = std::any_of(m_breakpoints.begin(), m_breakpoints.end(),
                                         [&](const CGNString& name) { return strcmp(name, pszLink) == 0; });
    if (m_lastCommand == kCommandBreak || bBreakpoint)
      m_stepState = kStopBeforeLink;
  }
  if (m_stepState != kStopBeforeLink)
    return;
  m_lastCommand = WaitForCommand(window);
  if (m_lastCommand == kCommandStepInto)
    m_stepState = kStopBeforeAction;
  else if (m_lastCommand == kCommandNextLink || m_lastCommand == kCommandRun)
    m_stepState = kRunning;
}

bool WorkflowTestHook::BeginActiveLink(const char* pszLink, int nEvent, CSchemaAdapter& window)
{
  char condition[32];
  if (nEvent >= 0)
    snprintf(condition, sizeof condition, "Condition = %d", nEvent);
  else
    snprintf(condition, sizeof condition, "Condition = ");
  PushContext(CGNString(condition));
  CGNString link("Active Link = ");
  link += pszLink;
  PushContext(link);
  PollBreak(window);
  CheckActiveLink(pszLink, window);
  bool bSaved = false;
  if (m_lastCommand == kCommandStepOver && m_stepState != kRunning) {
    PushState(kRunning);
    bSaved = true;
  }
  window.RefreshFields(0);
  return bSaved;
}

void WorkflowTestHook::EndActiveLinkWithoutList(bool bSaved)
{
  PopContext();
  PopContext();
  if (m_stepState == kStopBeforeAction)
    m_stepState = kStopBeforeLink;
  if (bSaved && m_lastCommand != kCommandRun)
    PopState();
}

void WorkflowTestHook::EndActionList(bool bSaved)
{
  if (bSaved && m_lastCommand != kCommandRun)
    PopState();
}

void WorkflowTestHook::CheckAction(CSchemaAdapter& window)
{
  if (m_lastCommand == kCommandBreak)
    m_stepState = kStopBeforeAction;
  if (m_stepState != kStopBeforeAction)
    return;
  m_lastCommand = WaitForCommand(window);
  if (m_lastCommand == kCommandNextLink)
    m_stepState = kStopBeforeLink;
  else if (m_lastCommand == kCommandRun)
    m_stepState = kRunning;
}

bool WorkflowTestHook::BeginAction(bool bIfList, int nNumber, int nType, const char* pszGuide,
                                   CSchemaAdapter& window)
{
  char entry[64];
  snprintf(entry, sizeof entry, "%s Action = %i%cAction Type = %i", bIfList ? "If " : "Else ", nNumber, 1, nType);
  PushContext(CGNString(entry));
  if (pszGuide) {
    CGNString guide("Guide = ");
    guide += pszGuide;
    PushContext(guide);
  }
  PollBreak(window);
  CheckAction(window);
  bool bSaved = false;
  if (m_lastCommand == kCommandStepOver && m_stepState != kRunning) {
    PushState(kRunning);
    bSaved = true;
  } else if (m_lastCommand == kCommandStepInto && m_stepState != kRunning && (nType == 16 || nType == 11)) {
    PushState(kStopBeforeLink);
    bSaved = true;
  }
  window.RefreshFields(0);
  return bSaved;
}

void WorkflowTestHook::EndAction(bool bSaved, bool bLast, bool bGuideEntry)
{
  if (bSaved && m_lastCommand != kCommandRun)
    PopState();
  if ((m_lastCommand == kCommandStepOver || m_lastCommand == kCommandStepInto) && bLast &&
      m_stepState != kRunning)
    m_stepState = kStopBeforeLink;
  if (bGuideEntry)
    PopContext();
  PopContext();
}
