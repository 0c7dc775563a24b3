// What the step kinds share (see csmacstep.h).
#include "csmacstep.h"

#include "gntrace.h"
#include "zfcactn.h"
#include "zfcmember.h"

void WriteMacroGlobalTrace(int nLine, const char* pszFile, long nId, const char* pszArgument)
{
  CGNString format, text;
  format.LoadStringResource(nId);
  if (pszArgument)
    text.sprintf(format, pszArgument);
  else
    text = format;
  const CGNTraceFileLine where(nLine, pszFile);
  CGNGlobalTrace::Instance()->WriteMsg(where, 514, "[MACRO] ", "%s", static_cast<const char*>(text));
}

bool MacroOpenWindowAction(CZQActionStruct& action, void* pContext, int nWindowMode, const char* pszTarget,
                           int nInterval)
{
  auto* pWhere = static_cast<CMacroWorkflowContext*>(pContext);
  if (!pWhere || pWhere->form.IsEmpty() || pWhere->server.IsEmpty())
    return false;
  CZQOpenDlgStruct open;
  open.SetFormName(pWhere->form.GetName());
  open.SetServerName(pWhere->server.GetName());
  open.SetWindowMode(nWindowMode);
  if (pszTarget)
    open.SetTargetLocation(pszTarget);
  open.SetPollingInterval(nInterval);
  return action.SetOpenDialog(open);
}
