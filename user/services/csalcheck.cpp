// Run-if checks and action lists (see csalengine.h): the qualification of
// a link prepared against the window and evaluated on the client, the
// chosen list performed action by action, and the messages each action
// leaves shown to the user, with the note naming the link and action for
// administrators of the window's server.
#include "csalengine.h"

#include <cstdio>

#include "csadapter.h"
#include "csalhook.h"
#include "csfldinst.h"
#include "csguide.h"
#include "csmsg.h"
#include "csschema.h"
#include "csstaterr.h"
#include "csvalarith.h"
#include "csvalue.h"
#include "cswfexternal.h"
#include "cswinadapter.h"
#include "osoleauto.h"
#include "csworkspace.h"
#include "zfcactn.h"
#include "zfclist.h"
#include "zfcmsgcat.h"
#include "zfcqual.h"
#include "zfcserver.h"

namespace {

// Walks AND, OR and NOT like the evaluation does (the right side of AND
// and OR only after the left one succeeded) and hands each relational
// operation to step; false as soon as a step fails.
template <class Step>
bool WalkRelations(CZQQualifier& node, Step&& step)
{
  switch (node.GetOperation()) {
  case ZQCOND_AND:
  case ZQCOND_OR:
    return (!node.GetLeft() || WalkRelations(*node.GetLeft(), step)) &&
           (!node.GetRight() || WalkRelations(*node.GetRight(), step));
  case ZQCOND_NOT: return !node.GetNot() || WalkRelations(*node.GetNot(), step);
  case ZQCOND_REL_OP: return !node.GetRelOp() || step(*node.GetRelOp());
  default: return true;
  }
}

// An arithmetic operand becomes its value.
bool ComputeOperand(CZQFieldValueOrArith& operand, CZQStatusList& status)
{
  const CZQArithOp* pArith = operand.GetArithOp();
  if (!pArith)
    return true;
  CZQValueStruct value;
  if (!ComputeArithmeticOperation(*pArith, value, status))
    return false;
  operand.SetValue(value);
  return true;
}

// A value compared with a selection value becomes a selection value of the
// same names: a status name compares as its index.
bool ConvertToSelection(const CZQValueStruct& selection, CZQFieldValueOrArith& other, CZQStatusList& status)
{
  CZQValueStruct* pOther = other.GetValue();
  if (!pOther || pOther->GetDataType() == ZQDATA_TYPE_ENUM)
    return true;
  CCSEnumValue converted(selection.GetEnumNames());
  if (!converted.Assign(*pOther)) {
    status.AddFormattedMessage(converted.GetErrorNumber(), converted.GetErrorArgument(), ZQRETURN_ERROR);
    return false;
  }
  other.SetValue(converted);
  return true;
}

bool ConvertSelections(CZQRelOp& op, CZQStatusList& status)
{
  const CZQValueStruct* pLeft = op.GetLeftOperand().GetValue();
  const CZQValueStruct* pRight = op.GetRightOperand().GetValue();
  if (pLeft && pLeft->GetDataType() == ZQDATA_TYPE_ENUM)
    return ConvertToSelection(*pLeft, op.GetRightOperand(), status);
  if (pRight && pRight->GetDataType() == ZQDATA_TYPE_ENUM)
    return ConvertToSelection(*pRight, op.GetLeftOperand(), status);
  return true;
}

}  // namespace

void CActiveLinkEngine::ShowStatus(CSchemaAdapter& window, CZQStatusList& status, int nSeverity)
{
  if (!window.GetAppAdapter())
    return;
  CCSStatusError error(window.GetAppAdapter(), 0, status);
  if (nSeverity >= 0)
    error.SetSeverity(nSeverity);
  error.Report();
}

bool CActiveLinkEngine::IsAdministratorOfWindow(CSchemaAdapter& window)
{
  CAppAdapter* pApp = window.GetAppAdapter();
  CUserWorkspace* pWorkspace = pApp ? pApp->GetWorkspace() : nullptr;
  CZQServer* pServer = pWorkspace ? pWorkspace->GetServer(window.GetServerName()) : nullptr;
  return pServer && (pServer->IsAdministrator() || pServer->IsSubAdministrator());
}

void CActiveLinkEngine::AddActionNote(CZQStatusList& status, const char* pszLink, int nAction)
{
  CGNString format, text;
  GetMessageTextByNumber(GetMessageCatalog(), format, IDS_ACTIVE_LINK_ACTION_NOTE);
  text.sprintf(format, pszLink ? pszLink : "", nAction);
  status.AddEntryWithText(IDS_ACTIVE_LINK_ACTION_NOTE, 0, text);
}

void CActiveLinkEngine::ReleaseAutomationObjects()
{
  if (m_automation.empty())
    return;
  COSOLEAutomation invoker;
  ReleaseAutomationObjectList(m_automation, invoker);
}

bool CActiveLinkEngine::EvaluateRunIf(CZQQualifier& qualifier, bool& bResult, CZQStatusList& status)
{
  bResult = false;
  const bool ok = WalkRelations(qualifier,
                                [&](CZQRelOp& op) {
                                  return ComputeOperand(op.GetLeftOperand(), status) &&
                                         ComputeOperand(op.GetRightOperand(), status);
                                }) &&
                  WalkRelations(qualifier, [&](CZQRelOp& op) { return ConvertSelections(op, status); });
  if (ok)
    bResult = qualifier.Evaluate();
  return ok;
}

bool CActiveLinkEngine::CheckActiveLinkCondition(CZQActiveLink* pLink, CSchemaAdapter& window,
                                                 CCSFieldInstanceList& fields, CZQCallGuideStruct* pGuideCall,
                                                 int nEvent)
{
  if (!pLink)
    return false;
  if (!pLink->GetEnable())
    return true;
  CZQQualifier qualifier(pLink->GetQualifier());
  TraceMessage(IDS_CHECKING_LINK, 0, false, pLink->GetName(), unsigned(pLink->GetExecutionOrder()));
  WorkflowTestHook& hook = WorkflowTestHook::Instance();
  const bool bHook = hook.IsOn();
  const bool bSaved = bHook && hook.BeginActiveLink(pLink->GetName(), nEvent, window);

  CCSSchema* pForm = window.GetSchema();
  CZQStatusList prepared;
  ExpandExternalQualifiers(fields, qualifier, pForm, nullptr, false, prepared, nullptr);
  fields.ResolveQualifier(qualifier, CZQFieldValueOrArith::kField, pForm, false, nullptr);
  fields.ResolveQualifier(qualifier, CZQFieldValueOrArith::kCurrencyField, pForm, false, nullptr);

  CZQStatusList status;
  bool bResult = false;
  if (!EvaluateRunIf(qualifier, bResult, status) || prepared.GetCount() > 0) {
    TraceMessage(IDS_QUALIFICATION_ERROR, 4, true);
    status.Append(prepared);
    ShowStatus(window, status, ZQRETURN_ERROR);
    return false;
  }

  CZQActionList& actions = bResult ? pLink->GetIfActions() : pLink->GetElseActions();
  if (bResult && actions.GetCount() > 0)
    TraceMessage(IDS_PASSED_PERFORM_IF, 4, false);
  else if (!bResult)
    TraceMessage(actions.GetCount() > 0 ? IDS_FAILED_PERFORM_ELSE : IDS_FAILED_QUALIFICATION, 4, false);
  if (actions.GetCount() == 0) {
    if (bHook)
      hook.EndActiveLinkWithoutList(bSaved);
    return true;
  }
  RecordGuideActionList(*pLink, actions, window, bResult);
  const bool ok = PerformActionList(*pLink, actions, window, fields, 0, bResult, pGuideCall, bSaved);
  if (bHook) {
    hook.PopContext();
    hook.PopContext();
  }
  return ok;
}

bool CActiveLinkEngine::PerformActionList(CZQActiveLink& link, CZQActionList& actions, CSchemaAdapter& window,
                                          CCSFieldInstanceList& fields, int nStart, bool bIfList,
                                          CZQCallGuideStruct* pGuideCall, bool bHookSaved)
{
  if (!link.GetEnable())
    return true;
  if (CAppAdapter* pApp = window.GetAppAdapter())
    pApp->BeforeActionList(&window, actions);
  WorkflowTestHook& hook = WorkflowTestHook::Instance();
  CZQStatusList status;
  for (int i = nStart; !m_bStop && i < actions.GetCount(); ++i) {
    CZQActionStruct* pAction = actions.GetActionAt(i);
    const uint32_t type = pAction ? pAction->GetType() : 0;
    const bool bHook = hook.IsOn();
    const bool bGuideEntry = type == CZQActionStruct::kCallGuide && pAction->GetCallGuide();
    bool bSaved = false;
    if (bHook) {
      const char* pszGuide = bGuideEntry ? pAction->GetCallGuide()->GetGuideName() : nullptr;
      bSaved = hook.BeginAction(bIfList, i + 1, int(type), pszGuide, window);
    }
    RecordGuideActionIndex(window, i);
    bool ok = PerformAction(link, i + 1, pAction, window, fields, status, pGuideCall);
    if (type == CZQActionStruct::kCallGuide && i + 1 < actions.GetCount())
      TraceMessage(IDS_CONTINUING_LINK, 0, false, link.GetName(), unsigned(link.GetExecutionOrder()));
    if (bHook)
      hook.EndAction(bSaved, i + 1 == actions.GetCount(), bGuideEntry);
    if (status.GetCount() > 0) {
      if (IsAdministratorOfWindow(window))
        AddActionNote(status, link.GetName(), i + 1);
      ok = ReportActionStatus(status, link.GetName(), i + 1, window);
      if (!ok)
        TraceMessage(IDS_ACTION_ERROR, 4, false);
    }
    CGuideContext* pGuides = window.GetSchema() ? window.GetSchema()->GetGuideStack() : nullptr;
    if (!ok) {
      if (pGuides && pGuides->IsGuideRunning() && pGuides->IsWaiting())
        pGuides->SetContinueAfterList(false);
      return false;
    }
    status.RemoveAll(true);
    if (m_bRestart)
      break;
    if ((type == CZQActionStruct::kExitGuide || type == CZQActionStruct::kCallGuide) && pGuides &&
        pGuides->IsExitRequested())
      break;
  }
  if (hook.IsOn() && bHookSaved)
    hook.EndActionList(bHookSaved);
  if (!m_bStop) {
    ReleaseAutomationObjects();
    CGuideContext* pGuides = window.GetSchema() ? window.GetSchema()->GetGuideStack() : nullptr;
    if (pGuides && pGuides->IsGuideRunning() && pGuides->IsWaiting() && pGuides->IsContinueAfterList()) {
      pGuides->SetContinueAfterList(false);
      pGuides->ContinueGuide();
    }
  }
  return true;
}

bool CActiveLinkEngine::ReportActionStatus(CZQStatusList& status, const char*, int, CSchemaAdapter& window)
{
  bool ok = true;
  for (int i = 0; i < status.GetCount(); ++i)
    ok = ok && status.GetItem(i)->GetMessageType() < ZQRETURN_ERROR;
  ShowStatus(window, status, -1);
  return ok;
}
