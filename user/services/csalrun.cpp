// The engine's events: the entry points, the run loop with its restarts,
// the "On Interval" countdowns and the built-in commands of the reserved
// control fields (see csalengine.h).
#include "csalengine.h"

#include "csadapter.h"
#include "csalhook.h"
#include "csfldinst.h"
#include "csmsg.h"
#include "csschema.h"
#include "cswinadapter.h"
#include "gnlclst.h"
#include "gnperf.h"
#include "zfclist.h"
#include "zfcmsgcat.h"

namespace {

// The reserved control fields with built-in commands.
enum : ZQInternalId {
  kSaveButton = 1001, kSearchButton = 1002, kSaveButton2 = 1003, kDisplayButton = 1004, kClearButton = 1006,
  kDefaultsButton = 1007, kHelpButton = 1008, kNewSearchButton = 1009, kNewRequestButton = 1010,
  kStatusHistoryButton = 1011, kHomeButton = 1012
};

// Window modes of the window adapter.
constexpr int kModeSearch = 0;
constexpr int kModeSubmit = 1;

}  // namespace

bool CActiveLinkEngine::OnReturn(ZQInternalId fieldId, CSchemaAdapter& window, CCSFieldInstanceList& fields)
{
  return RunActiveLinks(CZQActiveLink::kOnReturn, window, fields, fieldId, false);
}

bool CActiveLinkEngine::OnMenuChoice(ZQInternalId fieldId, CSchemaAdapter& window, CCSFieldInstanceList& fields)
{
  return RunActiveLinks(CZQActiveLink::kOnMenuChoice, window, fields, fieldId, false);
}

bool CActiveLinkEngine::OnLoseFocus(ZQInternalId fieldId, CSchemaAdapter& window, CCSFieldInstanceList& fields)
{
  return RunActiveLinks(CZQActiveLink::kOnLoseFocus, window, fields, fieldId, false);
}

bool CActiveLinkEngine::OnGainFocus(ZQInternalId fieldId, CSchemaAdapter& window, CCSFieldInstanceList& fields)
{
  return RunActiveLinks(CZQActiveLink::kOnGainFocus, window, fields, fieldId, false);
}

bool CActiveLinkEngine::OnControl(ZQInternalId fieldId, CSchemaAdapter& window, CCSFieldInstanceList& fields,
                                  bool bSuppressBuiltIn)
{
  return RunActiveLinks(CZQActiveLink::kOnControl, window, fields, fieldId, bSuppressBuiltIn);
}

#define ZQ_FORM_EVENT(Name, event)                                                     \
  bool CActiveLinkEngine::Name(CSchemaAdapter& window, CCSFieldInstanceList& fields) \
  {                                                                                    \
    return RunActiveLinks(event, window, fields, 0, false);                            \
  }
ZQ_FORM_EVENT(OnSubmit, CZQActiveLink::kOnSubmit)
ZQ_FORM_EVENT(OnAfterSubmit, CZQActiveLink::kOnAfterSubmit)
ZQ_FORM_EVENT(OnWindowOpen, CZQActiveLink::kOnWindowOpen)
ZQ_FORM_EVENT(OnWindowClose, CZQActiveLink::kOnWindowClose)
ZQ_FORM_EVENT(OnSetDefault, CZQActiveLink::kOnSetDefault)
ZQ_FORM_EVENT(OnModify, CZQActiveLink::kOnModify)
ZQ_FORM_EVENT(OnAfterModify, CZQActiveLink::kOnAfterModify)
ZQ_FORM_EVENT(OnQuery, CZQActiveLink::kOnQuery)
ZQ_FORM_EVENT(OnDisplay, CZQActiveLink::kOnDisplay)
ZQ_FORM_EVENT(OnUnDisplay, CZQActiveLink::kOnUnDisplay)
ZQ_FORM_EVENT(OnCopyToNew, CZQActiveLink::kOnCopyToNew)
ZQ_FORM_EVENT(OnLoaded, CZQActiveLink::kOnLoaded)
ZQ_FORM_EVENT(OnEvent, CZQActiveLink::kOnEvent)
#undef ZQ_FORM_EVENT

bool CActiveLinkEngine::OnIntervalTick(CSchemaAdapter& window, CCSFieldInstanceList& fields)
{
  CCSSchema* pForm = window.GetSchema();
  if (!pForm)
    return true;
  bool bExpired = false;
  for (int i = 0; i < m_links.GetCount(); ++i) {
    CZQActiveLink* p = m_links.GetItem(i);
    if (!p || !p->GetEnable() || !p->IsExecuteOn(CZQActiveLink::kOnInterval))
      continue;
    CCSIntervalEntry* pEntry = pForm->FindIntervalEntry(*p);
    if (pEntry && pEntry->countdown > 0 && --pEntry->countdown == 0)
      bExpired = true;
  }
  return !bExpired || RunActiveLinks(CZQActiveLink::kOnInterval, window, fields, 0, false);
}

bool CActiveLinkEngine::RunActiveLinks(uint32_t event, CSchemaAdapter& window, CCSFieldInstanceList& fields,
                                       ZQInternalId fieldId, bool bSuppressBuiltIn)
{
  EnterRun();
  const bool bResult = RunLoop(event, window, fields, fieldId, bSuppressBuiltIn);
  // Nothing of this engine is touched after this: a window closed at the
  // end of the outermost run may take its cached definition with it.
  return LeaveRun(bResult);
}

int CActiveLinkEngine::FindRestartIndex() const
{
  for (int i = 0; i < m_links.GetCount(); ++i) {
    const CZQActiveLink* p = m_links.GetItem(i);
    // The run order compares orders as unsigned numbers; so does a restart.
    if (p && p->GetExecutionOrder() >= m_restartOrder)
      return i;
  }
  return m_links.GetCount();
}

bool CActiveLinkEngine::RunLoop(uint32_t event, CSchemaAdapter& window, CCSFieldInstanceList& fields,
                                ZQInternalId fieldId, bool bSuppressBuiltIn)
{
  CGNString label;
  GetEventName(event, label);
  // The program binds the thread's "cumm_altime" counter; without one the
  // time is measured into nothing.
  long unbound = 0;
  long* pCumm = static_cast<long*>(CGNLclSt::Instance()->GetLocalVariable("cumm_altime"));
  CGNCummPerf timer(pCumm ? pCumm : &unbound);
  m_bStop = false;
  RefreshTraceOn();
  CCSSchema* pForm = window.GetSchema();
  WorkflowTestHook& hook = WorkflowTestHook::Instance();
  if (hook.IsOn()) {
    CGNString entry("Form = ");
    entry += window.GetFormName();
    hook.PushContext(entry);
  }
  bool bHeader = false;
  int nBackwards = 0;
  for (int i = 0; !m_bStop && i < m_links.GetCount(); ++i) {
    CZQActiveLink* pLink = m_links.GetItem(i);
    if (!pLink || !pLink->GetEnable())
      continue;
    m_bRestart = false;
    if (pLink->IsExecuteOnField(event, fieldId)) {
      bool bRuns = true;
      if (event == CZQActiveLink::kOnInterval) {
        CCSIntervalEntry* pEntry = pForm ? pForm->FindIntervalEntry(*pLink) : nullptr;
        bRuns = pEntry && pEntry->countdown == 0;
        if (bRuns) {
          // The cached link keeps its interval; a copy of it would not.
          pEntry->countdown = pLink->GetInterval();
          window.RefreshFields(0);
        }
      }
      if (bRuns) {
        if (m_bTraceOn && !bHeader) {
          TraceStart(label, fieldId, window, fields);
          bHeader = m_bTraceOn;
        }
        if (!CheckActiveLinkCondition(pLink, window, fields, nullptr, int(event))) {
          CloseTraceBlock(bHeader, label, window);
          if (hook.IsOn())
            hook.ClearContext();
          return false;
        }
      }
    }
    if (m_bRestart && !m_bStop) {
      const int next = FindRestartIndex();
      if (next <= i && ++nBackwards > m_restartLimit) {
        CGNString format, message;
        GetMessageTextByNumber(GetMessageCatalog(), format, IDS_RESTART_LIMIT);
        message.sprintf(format, pLink->GetName(), m_restartLimit);
        CZQStatusList status;
        status.AddEntryWithText(IDS_RESTART_LIMIT, ZQRETURN_ERROR, message);
        ShowStatus(window, status, ZQRETURN_ERROR);
        m_bRestart = false;
        CloseTraceBlock(bHeader, label, window);
        if (hook.IsOn())
          hook.ClearContext();
        return false;
      }
      // The loop's step moves to the link found.
      i = next - 1;
    }
    m_bRestart = false;
  }
  if (hook.IsOn())
    hook.PopContext();
  CloseTraceBlock(bHeader, label, window);
  if (event == CZQActiveLink::kOnControl && !bSuppressBuiltIn)
    PerformBuiltInCommand(fieldId, window);
  return true;
}

void CActiveLinkEngine::PerformBuiltInCommand(ZQInternalId fieldId, CSchemaAdapter& window)
{
  CAppAdapter* pApp = window.GetAppAdapter();
  switch (fieldId) {
  case kSaveButton:
  case kSaveButton2:
    if (window.GetWindowMode() != kModeSearch)
      window.CommitView();
    break;
  case kSearchButton: window.SearchOrRefresh(); break;
  case kDisplayButton: window.RunSearchOrShowResult(); break;
  case kClearButton: window.ClearAllFields(); break;
  case kDefaultsButton: window.SetFieldsToDefaults(); break;
  case kHelpButton:
    if (pApp)
      pApp->ShowHelpTopics();
    break;
  case kNewSearchButton: window.SetWindowMode(kModeSearch); break;
  case kNewRequestButton: window.SetWindowMode(kModeSubmit); break;
  case kStatusHistoryButton: window.ShowStatusHistory(); break;
  case kHomeButton:
    if (pApp)
      pApp->OpenHomePage();
    break;
  default: break;
  }
}
