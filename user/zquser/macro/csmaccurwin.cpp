// The current-window steps and their factory (see csmaccurwin.h).
#include "csmaccurwin.h"

#include <cstdint>
#include <cstdlib>

#include "csadapter.h"
#include "csalengine.h"
#include "csmacstep.h"
#include "csschema.h"
#include "cswinadapter.h"
#include "zfcactn.h"
#include "zfcmember.h"

namespace {

const char kCurrentWindow[] = "Current-window-action:";

// The events a step fires, by code; the field events need a field id.
enum : uint32_t {
  kOnControl = 1, kOnReturn = 2, kOnSubmit = 4, kOnModify = 8, kOnDisplay = 16, kOnMenuChoice = 128, kOnLoseFocus = 256,
  kOnSetDefault = 512, kOnQuery = 1024, kOnAfterModify = 2048, kOnAfterSubmit = 4096, kOnGainFocus = 8192,
  kOnWindowOpen = 16384, kOnWindowClose = 32768, kOnLoaded = 262144, kOnEvent = 1048576
};

bool IsFieldEvent(uint32_t event)
{
  return event == kOnControl || event == kOnReturn || event == kOnMenuChoice || event == kOnLoseFocus || event == kOnGainFocus;
}

bool IsKnownEvent(uint32_t event)
{
  switch (event) {
  case kOnControl: case kOnReturn: case kOnSubmit: case kOnModify: case kOnDisplay: case kOnMenuChoice: case kOnLoseFocus:
  case kOnSetDefault: case kOnQuery: case kOnAfterModify: case kOnAfterSubmit: case kOnGainFocus: case kOnWindowOpen:
  case kOnWindowClose: case kOnLoaded: case kOnEvent:
    return true;
  default:
    return false;
  }
}

bool Fire(CActiveLinkEngine& engine, uint32_t event, uint32_t fieldId, CSchemaAdapter& window,
          CCSFieldInstanceList& fields)
{
  switch (event) {
  case kOnControl: return engine.OnControl(fieldId, window, fields, false);
  case kOnReturn: return engine.OnReturn(fieldId, window, fields);
  case kOnSubmit: return engine.OnSubmit(window, fields);
  case kOnModify: return engine.OnModify(window, fields);
  case kOnDisplay: return engine.OnDisplay(window, fields);
  case kOnMenuChoice: return engine.OnMenuChoice(fieldId, window, fields);
  case kOnLoseFocus: return engine.OnLoseFocus(fieldId, window, fields);
  case kOnSetDefault: return engine.OnSetDefault(window, fields);
  case kOnQuery: return engine.OnQuery(window, fields);
  case kOnAfterModify: return engine.OnAfterModify(window, fields);
  case kOnAfterSubmit: return engine.OnAfterSubmit(window, fields);
  case kOnGainFocus: return engine.OnGainFocus(fieldId, window, fields);
  case kOnWindowOpen: return engine.OnWindowOpen(window, fields);
  case kOnWindowClose: return engine.OnWindowClose(window, fields);
  case kOnLoaded: return engine.OnLoaded(window, fields);
  default: return engine.OnEvent(window, fields);
  }
}

}  // namespace

CCSMacroAction* CreateCurrentWindowAction(const char* pszLine)
{
  const char* pszCode = AfterMacroKeyword(pszLine, kCurrentWindow);
  const char* pszFirst = strchr(pszCode, '\x01');
  switch (atoi(pszCode)) {
  case 1:
    return new CCSMacroWindowApplyAction;
  case 2:
    return new CCSMacroWindowCloseAction(pszFirst && atoi(pszFirst + 1) == -1);
  case 3:
    return new CCSMacroWindowChangeFlagAction(static_cast<unsigned char>(pszFirst ? atoi(pszFirst + 1) : 0));
  case 4:
    return new CCSMacroWindowPreviousAction;
  case 5:
    return new CCSMacroWindowNextAction;
  case 10: {
    const char* pszSecond = pszFirst ? strchr(pszFirst + 1, '\x01') : nullptr;
    return new CCSMacroWindowActiveLinkAction(pszFirst ? uint32_t(strtoul(pszFirst + 1, nullptr, 10)) : 0,
                                              pszSecond ? uint32_t(strtoul(pszSecond + 1, nullptr, 10)) : 0);
  }
  default:
    return nullptr;
  }
}

const char* CCSMacroCurrentWindowAction::WriteCode(int nCode, const char* pszMore)
{
  m_text.sprintf("%s%d%s\n", kCurrentWindow, nCode, pszMore);
  return m_text;
}

bool CCSMacroCurrentWindowAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  if (!pPlayer)
    return false;
  CSchemaAdapter* pWindow = pPlayer->GetSession() ? pPlayer->GetSession()->GetCurrentWindow() : nullptr;
  if (!pWindow) {
    TraceMacroStep(*pPlayer, 12, "*** No current window for 'current window' action");
    return true;
  }
  return PlayOn(*pPlayer, *pWindow);
}

bool CCSMacroCurrentWindowAction::ToWorkflowAction(CZQActionStruct& action, void*)
{
  return action.SetProcess(GetCommand());
}

bool CCSMacroWindowApplyAction::PlayOn(CCSMacroPlayer& player, CSchemaAdapter& window)
{
  TraceMacroStep(player, 12, "Current Window - Apply");
  return window.ApplyChanges();
}

void CCSMacroWindowApplyAction::Describe(CGNString& text) { text.sprintf("%s -- Apply", kCurrentWindow); }

bool CCSMacroWindowCloseAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList& status)
{
  if (pPlayer)
    pPlayer->SetClosed(true);
  return CCSMacroCurrentWindowAction::Play(pPlayer, status);
}

bool CCSMacroWindowCloseAction::PlayOn(CCSMacroPlayer& player, CSchemaAdapter& window)
{
  TraceMacroStep(player, 12, m_bAll ? "Current Window - Close All" : "Current Window - Close");
  if (m_bAll) {
    if (player.IsStartedByWorkflow())
      player.SetCloseAll();
    else
      player.GetSession()->CloseAllWindows();
    return false;
  }
  CGNList& windows = player.GetWindowsToClose();
  for (int i = 0; i < windows.GetCount(); ++i) {
    if (reinterpret_cast<CSchemaAdapter*>(windows.GetItem(i)) == &window)
      return true;
  }
  windows.AddItem(reinterpret_cast<intptr_t>(&window));
  return true;
}

void CCSMacroWindowCloseAction::Describe(CGNString& text)
{
  text.sprintf("%s -- Close %s", kCurrentWindow, m_bAll ? "all" : "current");
}

bool CCSMacroWindowCloseAction::ToWorkflowAction(CZQActionStruct& action, void*)
{
  CZQCloseWndStruct close;
  close.SetCloseAll(m_bAll);
  return action.SetCloseWindow(close);
}

bool CCSMacroWindowChangeFlagAction::PlayOn(CCSMacroPlayer& player, CSchemaAdapter& window)
{
  window.SetModifiedFlag(m_value != 0);
  TraceMacroStep(player, 12, m_value ? "Current Window - Set change flag" : "Current Window - Clear change flag");
  return true;
}

void CCSMacroWindowChangeFlagAction::Describe(CGNString& text)
{
  text.sprintf("%s -- ChangeFlag - %d", kCurrentWindow, int(m_value));
}

const char* CCSMacroWindowChangeFlagAction::Write()
{
  m_text.sprintf("%s%d%c%d\n", kCurrentWindow, 3, 1, int(m_value));
  return m_text;
}

CGNString CCSMacroWindowChangeFlagAction::GetCommand()
{
  CGNString command;
  command.sprintf("%s %d", "SET-CHANGE-FLAG", int(m_value));
  return command;
}

bool CCSMacroWindowPreviousAction::PlayOn(CCSMacroPlayer& player, CSchemaAdapter& window)
{
  window.PreviousResult();
  TraceMacroStep(player, 12, "Current Window - Previous");
  return true;
}

void CCSMacroWindowPreviousAction::Describe(CGNString& text) { text.sprintf("%s -- Do Previous", kCurrentWindow); }

bool CCSMacroWindowNextAction::PlayOn(CCSMacroPlayer& player, CSchemaAdapter& window)
{
  window.NextResult();
  TraceMacroStep(player, 12, "Current Window - Next");
  return true;
}

void CCSMacroWindowNextAction::Describe(CGNString& text) { text.sprintf("%s -- Do Next", kCurrentWindow); }

bool CCSMacroWindowActiveLinkAction::PlayOn(CCSMacroPlayer& player, CSchemaAdapter& window)
{
  TraceMacroStep(player, 12, "Current Window - Active Link -- %d", int(m_event));
  CCSSchema* pForm = window.GetSchema();
  CActiveLinkEngine* pEngine = pForm ? pForm->GetActiveLinkEngine() : nullptr;
  if (!pEngine)
    return true;
  if (!IsKnownEvent(m_event)) {
    TraceMacroStep(player, 12, "*** Action is not recognized - no action taken");
    return true;
  }
  if (IsFieldEvent(m_event) && m_fieldId == 0)
    return true;
  return Fire(*pEngine, m_event, m_fieldId, window, pForm->GetFieldInstances());
}

void CCSMacroWindowActiveLinkAction::Describe(CGNString& text) { text.sprintf("%s -- Active Link", kCurrentWindow); }

bool CCSMacroWindowActiveLinkAction::ToWorkflowAction(CZQActionStruct& action, void*)
{
  // Two further codes the workflow's command takes like the events
  // without a field.
  const bool bKnown = IsKnownEvent(m_event) || m_event == 65536 || m_event == 131072;
  if (!bKnown || (IsFieldEvent(m_event) && m_fieldId == 0))
    return false;
  CGNString command;
  if (IsFieldEvent(m_event))
    command.sprintf("%s %d %ld", "PERFORM-ACTION-ACTIVE-LINK", int(m_event), long(m_fieldId));
  else
    command.sprintf("%s %d", "PERFORM-ACTION-ACTIVE-LINK", int(m_event));
  return action.SetProcess(command);
}

const char* CCSMacroWindowActiveLinkAction::Write()
{
  m_text.sprintf("%s%d\x01%u\x01%u\n", kCurrentWindow, 10, unsigned(m_event), unsigned(m_fieldId));
  return m_text;
}
