// The DDE source of Set Fields (see cssetdde.h).
#include "cssetdde.h"

#include <cstdlib>

#include "csadapter.h"
#include "csalengine.h"
#include "csexpand.h"
#include "csmsg.h"
#include "cspref.h"
#include "cswfconsent.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "osdde.h"
#include "zfcassign.h"
#include "zfclist.h"
#include "zfcmsgcat.h"

namespace {

CGNString Expanded(const CGNString& text, CSchemaAdapter& window)
{
  CCSSchema* pForm = window.GetSchema();
  if (!pForm)
    return text;
  CGNString out;
  ExpandFieldReferences(text, *pForm, false, true, out, false);
  return out;
}

// A positive number of seconds from the preference, else the fallback.
unsigned long Seconds(const CGNString* pPreference, unsigned long fallback)
{
  const long n = pPreference ? atol(*pPreference) : 0;
  return n > 0 ? static_cast<unsigned long>(n) : fallback;
}

CGNString Text(int nString)
{
  CGNString text;
  GetMessageTextByNumber(GetMessageCatalog(), text, nString);
  return text;
}

}  // namespace

bool EvaluateDDESource(CSchemaAdapter& window, ZQInternalId targetId, CZQValueStruct& value, const CZQDDEStruct& dde,
                       CZQStatusList& status)
{
  value = CZQValueStruct();
  if (!OSDDESupported())
    return true;
  const CGNString service = Expanded(dde.GetServiceName(), window);
  const CGNString topic = Expanded(dde.GetTopic(), window);
  const CGNString item = Expanded(dde.GetItem(), window);
  const CGNString path = Expanded(dde.GetPathToProgram(), window);
  const CGNString command = Expanded(dde.GetCommand(), window);

  CAppAdapter* pApp = window.GetAppAdapter();
  const WorkflowConsentRequest request =
      MakeDDEConsentRequest(window, service, topic, dde.GetAction(), item, path, command);
  if (CheckWorkflowConsent(pApp, request) != ConsentResult::kAllowed)
    return true;

  unsigned long wait = 0, timeout = 0;
  GetDDETimeouts(window, wait, timeout);
  CGNString reply;
  bool bDone = false;
  if (OSDDEStartClient() &&
      OSDDESend(service, topic, item, dde.GetAction(), path, command, wait, timeout, reply, &bDone) && bDone) {
    value.SetChar(reply);
    return true;
  }
  if (pApp && CActiveLinkEngine::IsAdministratorOfWindow(window))
    pApp->ShowErrorWithDetails(Text(IDS_DDE_SET_FIELD_TITLE), Text(IDS_DDE_ACTION_FAILED), Text(IDS_PRESS_DETAILS),
                               reply, 2);
  CGNString text;
  const char* pszLink = GetRunningActiveLinkName();
  text.sprintf(Text(IDS_DDE_SOURCE_FAILED), pszLink ? pszLink : "", static_cast<const char*>(service),
               static_cast<unsigned long>(targetId));
  status.AddEntryWithText(IDS_DDE_SOURCE_FAILED, ZQRETURN_ERROR, text);
  return false;
}

void GetDDETimeouts(CSchemaAdapter& window, unsigned long& wait, unsigned long& timeout)
{
  CAppAdapter* pApp = window.GetAppAdapter();
  CUserWorkspace* pWorkspace = pApp ? pApp->GetWorkspace() : nullptr;
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  wait = Seconds(pPrefs ? &pPrefs->AppResponseTimeout : nullptr, 20);
  timeout = Seconds(pPrefs ? &pPrefs->TransactionTimeout : nullptr, 30);
}

WorkflowConsentRequest MakeDDEConsentRequest(CSchemaAdapter& window, const CGNString& service,
                                             const CGNString& topic, uint32_t action, const CGNString& item,
                                             const CGNString& path, const CGNString& command)
{
  WorkflowConsentRequest request;
  request.reach = WorkflowReach::kDDE;
  request.server = window.GetServerName();
  request.target = service;
  request.topic = topic;
  request.topic += " ";
  request.topic += action == OS_DDE_REQUEST ? item : command;
  request.program = path;
  return request;
}
