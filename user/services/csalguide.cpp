// The guide actions (see csalengine.h): Call Guide starts a guide in the
// window (making the window's guide context on first use), Wait pauses the
// running guide, Exit Guide leaves it or every guide, Goto Guide Label
// moves it to a label; and the hooks through which the action lists tell
// the running guide where they are.
#include "csalengine.h"

#include <cstring>
#include <memory>

#include "csguide.h"
#include "csmsg.h"
#include "csschema.h"
#include "cswinadapter.h"
#include "zfcaction.h"
#include "zfcactn.h"
#include "zfcmember.h"

namespace {

// Guide action lines sit below the action's own line.
constexpr int kGuideActionIndent = 11;
// A link named with this ending calls its guides over the selected rows.
constexpr char kSelectedRowsSuffix[] = "`$";

CGuideContext* RunningGuides(CSchemaAdapter& window)
{
  CCSSchema* pForm = window.GetSchema();
  CGuideContext* pGuides = pForm ? pForm->GetGuideStack() : nullptr;
  return pGuides && pGuides->IsGuideRunning() ? pGuides : nullptr;
}

}  // namespace

bool CActiveLinkEngine::PerformCallGuideAction(CZQActiveLink& link, int, CZQActionStruct& action,
                                               CSchemaAdapter& window, CCSFieldInstanceList&, CZQStatusList& status,
                                               CZQCallGuideStruct*)
{
  CZQCallGuideStruct call = action.GetCallGuide() ? *action.GetCallGuide() : CZQCallGuideStruct();
  TraceMessage(IDS_GUIDE_CALL, kGuideActionIndent, false, call.GetGuideName());
  CCSSchema* pForm = window.GetSchema();
  if (!pForm)
    return false;
  if (!pForm->GetGuideStack())
    pForm->SetGuideStack(std::make_unique<CGuideContext>(&window, pForm));
  const char* pszLink = link.GetName() ? link.GetName() : "";
  const size_t length = strlen(pszLink), suffix = strlen(kSelectedRowsSuffix);
  if (length >= suffix && strcmp(pszLink + length - suffix, kSelectedRowsSuffix) == 0)
    call.SetLoopMode(1);
  const bool ok = pForm->GetGuideStack()->RunGuide(call, status, window, true, true);
  // Any message of the run, a note too, stops the calling list.
  return ok && status.GetCount() == 0;
}

bool CActiveLinkEngine::PerformWaitAction(CZQActiveLink&, int, CZQActionStruct& action, CSchemaAdapter& window,
                                          CCSFieldInstanceList&, CZQStatusList&, CZQCallGuideStruct*)
{
  const CZQWaitStruct wait = action.GetWait() ? *action.GetWait() : CZQWaitStruct();
  TraceMessage(IDS_GUIDE_CONTINUE, kGuideActionIndent, false,
               static_cast<const char*>(wait.GetContinueButtonTitle()));
  CGuideContext* pGuides = RunningGuides(window);
  return !pGuides || pGuides->Wait(wait);
}

bool CActiveLinkEngine::PerformExitGuideAction(CZQActiveLink&, int, CZQActionStruct& action, CSchemaAdapter& window,
                                               CCSFieldInstanceList&, CZQStatusList&, CZQCallGuideStruct*)
{
  const bool bExitAll = action.GetExitGuide() && action.GetExitGuide()->GetCloseAll();
  TraceMessage(bExitAll ? IDS_GUIDE_EXIT_ALL : IDS_GUIDE_EXIT_CURRENT, kGuideActionIndent, false);
  CGuideContext* pGuides = RunningGuides(window);
  return !pGuides || pGuides->ExitGuideAction(bExitAll);
}

bool CActiveLinkEngine::PerformGotoGuideLabelAction(CZQActiveLink&, int, CZQActionStruct& action,
                                                    CSchemaAdapter& window, CCSFieldInstanceList&, CZQStatusList&,
                                                    CZQCallGuideStruct*)
{
  const CGNString label = action.GetGotoGuideLabel() ? action.GetGotoGuideLabel()->GetLabel() : CGNString();
  TraceMessage(IDS_GUIDE_LABEL, kGuideActionIndent, false, static_cast<const char*>(label));
  CGuideContext* pGuides = RunningGuides(window);
  return !pGuides || pGuides->IsWaiting() || pGuides->GotoLabel(label);
}

void CActiveLinkEngine::RecordGuideActionList(CZQActiveLink& link, CZQActionList& actions, CSchemaAdapter& window,
                                              bool bIfList)
{
  CGuideContext* pGuides = RunningGuides(window);
  if (pGuides && pGuides->IsGuideMode() && !pGuides->IsWaiting())
    pGuides->RecordActionList(link, actions, bIfList);
}

void CActiveLinkEngine::RecordGuideActionIndex(CSchemaAdapter& window, int nIndex)
{
  CGuideContext* pGuides = RunningGuides(window);
  if (pGuides && pGuides->IsGuideMode() && !pGuides->IsWaiting())
    pGuides->RecordActionIndex(nIndex);
}
