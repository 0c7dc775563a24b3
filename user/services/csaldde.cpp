// The DDE action (type 5): one DDE transaction with another program,
// starting it first when its service does not answer. The consent gate
// decides before anything is sent. A failed transaction stops the action
// list: every user reads a short error in the status list, administrators
// of the window's server also see the details. The DDE waits of 0 or less
// take the defaults, as the DDE source of Set Fields does.
#include "csadapter.h"
#include "csalengine.h"
#include "csexpand.h"
#include "csmsg.h"
#include "csschema.h"
#include "cssetdde.h"
#include "cswfconsent.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "osdde.h"
#include "zfcactn.h"
#include "zfclist.h"
#include "zfcmsgcat.h"

namespace {

// A part of the transaction as sent (display texts) and as the trace
// shows it (password fields "***").
struct DDEPart {
  CGNString sent, shown;
};
DDEPart ExpandDDEPart(const char* pszText, CSchemaAdapter& window)
{
  CCSSchema* pForm = window.GetSchema();
  if (!pForm)
    return {CGNString(pszText), CGNString(pszText)};
  DDEPart part;
  ExpandFieldReferences(pszText, *pForm, false, true, part.sent, true);
  ExpandFieldReferences(pszText, *pForm, false, true, part.shown, true, true);
  return part;
}

CGNString ActionName(uint32_t action)
{
  switch (action) {
  case OS_DDE_EXECUTE:
    return CGNString("EXECUTE");
  case OS_DDE_POKE:
    return CGNString("POKE");
  case OS_DDE_REQUEST:
    return CGNString("REQUEST");
  default:
    return GetMessageText(IDS_DDE_UNKNOWN_ACTION);
  }
}

}  // namespace

bool CActiveLinkEngine::PerformDDEAction(CZQActiveLink& link, int, CZQActionStruct& action, CSchemaAdapter& window,
                                         CCSFieldInstanceList&, CZQStatusList& status, CZQCallGuideStruct*)
{
  CAppAdapter* pApp = window.GetAppAdapter();
  CUserWorkspace* pWorkspace = pApp ? pApp->GetWorkspace() : nullptr;
  if (!OSDDESupported() || !pWorkspace || !pWorkspace->GetCapabilities().Test(WorkflowReachCapability(WorkflowReach::kDDE))) {
    TraceMessage(IDS_DDE_NOT_SUPPORTED, 12, false);
    return true;
  }
  const DDEPart service = ExpandDDEPart(action.GetDDEService(), window);
  const DDEPart topic = ExpandDDEPart(action.GetDDETopic(), window);
  const DDEPart item = ExpandDDEPart(action.GetDDEItem(), window);
  const DDEPart path = ExpandDDEPart(action.GetDDEPath(), window);
  const DDEPart command = ExpandDDEPart(action.GetDDECommand(), window);
  TraceMessage(IDS_DDE_SERVICE_TRACE, 14, false, static_cast<const char*>(service.shown));
  TraceMessage(IDS_DDE_TOPIC_TRACE, 14, false, static_cast<const char*>(topic.shown));
  TraceMessage(IDS_DDE_ACTION_TRACE, 14, false, static_cast<const char*>(ActionName(action.GetDDEAction())));
  TraceMessage(IDS_DDE_PATH_TRACE, 14, false, static_cast<const char*>(path.shown));
  TraceMessage(IDS_DDE_COMMAND_TRACE, 14, false, static_cast<const char*>(command.shown));
  TraceMessage(IDS_DDE_ITEM_TRACE, 14, false, static_cast<const char*>(item.shown));
  if (CheckWorkflowConsent(pApp, MakeDDEConsentRequest(window, service.sent, topic.sent, action.GetDDEAction(),
                                                       item.sent, path.sent, command.sent)) !=
      ConsentResult::kAllowed)
    return true;

  unsigned long wait = 0, timeout = 0;
  GetDDETimeouts(window, wait, timeout);
  CGNString reply;
  bool bDone = false;
  if (OSDDEStartClient() && OSDDESend(service.sent, topic.sent, item.sent, action.GetDDEAction(), path.sent,
                                      command.sent, wait, timeout, reply, &bDone) &&
      bDone)
    return true;
  if (IsAdministratorOfWindow(window))
    pApp->ShowErrorWithDetails(GetMessageText(IDS_DDE_ACTION_TITLE), GetMessageText(IDS_DDE_ACTION_FAILED),
                               GetMessageText(IDS_PRESS_DETAILS), reply, 2);
  CGNString text;
  text.sprintf(GetMessageText(IDS_DDE_ACTION_FAILED_BRIEF), link.GetName(), static_cast<const char*>(service.sent));
  status.AddEntryWithText(IDS_DDE_ACTION_FAILED_BRIEF, ZQRETURN_ERROR, text);
  return false;
}
