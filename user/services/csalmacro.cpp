// The Macro action (see csalmacro.h): the capability switches, the traces,
// the parameters, the parse and the play. A macro that closes windows
// leaves them open until the outermost workflow run returns, as Close
// Window does, so that no run is left holding a freed window.
#include "csalmacro.h"

#include <memory>
#include <vector>

#include "csadapter.h"
#include "csalengine.h"
#include "csexpand.h"
#include "csmsg.h"
#include "cswflog.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "zfcaction.h"
#include "zfcactn.h"

namespace {

// The client capabilities of the Macro action and of its alternative run.
constexpr unsigned long kMacroCapability = 1, kAlternativeMacroCapability = 128;

}  // namespace

bool SubstituteMacroActionParameters(CWorkflowMacroPlayer& player, CZQMacroParmList& parameters, CGNString& text,
                                     CCSSchema* pForm, bool bTrace, CZQStatusList& status)
{
  CGNStringList names, values;
  player.CollectParameterNames(text, names);
  for (int i = 0; i < names.GetCount(); ++i)
    values.AddItem("");
  for (int i = 0; i < parameters.GetCount(); ++i) {
    CZQMacroParmStruct* pParameter = parameters.GetMacroParmAt(i);
    if (!pParameter)
      continue;
    const CZQNameType name = pParameter->GetNameItem();
    for (int j = 0; j < names.GetCount(); ++j) {
      if (*names.GetItem(j) != name.GetName())
        continue;
      CGNString value(pParameter->GetValue());
      if (pForm)
        ExpandMacroParameterValue(pParameter->GetValue(), *pForm, value);
      *values.GetItem(j) = value;
      break;
    }
  }
  return player.SubstituteParameters(text, names, values, bTrace, status);
}

bool CActiveLinkEngine::PerformMacroAction(CZQActiveLink& link, int, CZQActionStruct& action, CSchemaAdapter& window,
                                           CCSFieldInstanceList&, CZQStatusList& status, CZQCallGuideStruct*)
{
  CAppAdapter* pApp = window.GetAppAdapter();
  CUserWorkspace* pWorkspace = pApp ? pApp->GetWorkspace() : nullptr;
  const bool bMacro = pWorkspace && pWorkspace->GetCapabilities().Test(kMacroCapability);
  const bool bAlternative =
      !bMacro && pWorkspace && pWorkspace->GetCapabilities().Test(kAlternativeMacroCapability);
  std::unique_ptr<CWorkflowMacroPlayer> pPlayer;
  if (bMacro || bAlternative)
    pPlayer = pApp->CreateWorkflowMacroPlayer(GetWorkflowLog().IsMacroLogOn(), window.GetServerName(),
                                              CGNString(link.GetName()));
  // A host that cannot play macros has no Macro action either.
  if (!pPlayer) {
    TraceMessage(IDS_MACRO_NOT_SUPPORTED, 12, false);
    return true;
  }
  TraceMessage(IDS_MACRO_NAME_TRACE, 14, true, action.GetMacroName());

  CGNString text(action.GetMacroText());
  const bool bRead = SubstituteMacroActionParameters(*pPlayer, action.GetMacroParms(), text, window.GetSchema(),
                                               IsTraceOn(), status);
  CGNString macro(action.GetMacroName());
  macro += "\r\n";
  macro += text;
  if (!bRead || !pPlayer->ParseMacroText(macro)) {
    TraceMessage(IDS_MACRO_IMPORT_ERROR, 14, true);
    return false;
  }
  if (bAlternative)
    return pApp->PlayMacroInHost(CGNString(action.GetMacroName()), macro);

  CZQStatusList played;
  const bool bPlayed = pPlayer->PlayMacro(played, window);
  const bool bStop = (!bPlayed && pPlayer->RaisesErrors()) || pPlayer->ClosedWindow();
  if (bStop)
    TraceMessage(IDS_MACRO_PROCESSING_ERROR, 14, true);
  // Last: outside a run a close happens now and may take this engine's
  // cached definition with the window.
  std::vector<CSchemaAdapter*> windows;
  bool bAll = false;
  pPlayer->GetWindowsToClose(windows, bAll);
  if (bAll)
    RequestClose(window, true);
  else
    for (CSchemaAdapter* pClosed : windows)
      RequestClose(*pClosed, false);
  return !bStop;
}
