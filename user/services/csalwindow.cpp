// The actions that steer windows and the run (see csalengine.h): Commit
// Changes, Close Window and Goto, and the deferral of window closes to the
// end of the outermost workflow run.
#include "csalengine.h"

#include <vector>

#include "csadapter.h"
#include "csfldinst.h"
#include "csmsg.h"
#include "csvalue.h"
#include "cswflog.h"
#include "cswinadapter.h"
#include "zfcactn.h"
#include "zfcmember.h"
#include "zfcmsgcat.h"
#include "zfcschma.h"

namespace {

constexpr int kIntegerField = 4;

// Goto tags: a field's value, an order, the current order plus or minus.
enum { kGotoField = 1, kGotoOrder = 2, kGotoForward = 3, kGotoBack = 4 };

struct PendingClose {
  CAppAdapter* pApp;
  CSchemaAdapter* pWindow;  // null: every window
};

// Workflow runs only on the user-interface thread.
int g_runDepth = 0;
std::vector<PendingClose> g_pendingCloses;
// The depths and closes outside each open nested scope, innermost last.
std::vector<std::pair<int, std::vector<PendingClose>>> g_outerRuns;

bool Close(const PendingClose& close)
{
  if (!close.pApp)
    return false;
  return close.pWindow ? close.pApp->CloseWindow(close.pWindow) : close.pApp->CloseAllWindows();
}

void TraceCloseRefused()
{
  CWorkflowLog& log = GetWorkflowLog();
  if (!log.IsActiveLinkLogOn())
    return;
  CGNString text;
  GetMessageTextByNumber(GetMessageCatalog(), text, IDS_INTERNAL_ACTION_ERROR);
  log.WriteActiveLinkTrace(text, 17, true);
}

}  // namespace

CActiveLinkEngine::CNestedRunScope::CNestedRunScope()
{
  g_outerRuns.emplace_back(g_runDepth, std::move(g_pendingCloses));
  g_pendingCloses.clear();
  g_runDepth = 0;
}

CActiveLinkEngine::CNestedRunScope::~CNestedRunScope()
{
  // Closes still pending inside (none once its runs returned) join the
  // outer ones.
  std::vector<PendingClose> inner = std::move(g_pendingCloses);
  g_runDepth = g_outerRuns.back().first;
  g_pendingCloses = std::move(g_outerRuns.back().second);
  g_outerRuns.pop_back();
  for (const PendingClose& close : inner)
    g_pendingCloses.push_back(close);
}

void CActiveLinkEngine::EnterRun() { ++g_runDepth; }

bool CActiveLinkEngine::IsInRun() { return g_runDepth > 0; }

bool CActiveLinkEngine::LeaveRun(bool bResult)
{
  if (--g_runDepth > 0)
    return bResult;
  // Closing a window can run its own workflow ("On Window Close"), which
  // may ask for more closes: take the list as it stands each time.
  while (!g_pendingCloses.empty()) {
    const PendingClose close = g_pendingCloses.front();
    g_pendingCloses.erase(g_pendingCloses.begin());
    // Closing all windows succeeds whatever a window answers: the run it
    // ends (a submit, say) goes on as the action list did.
    if (!Close(close) && close.pWindow) {
      TraceCloseRefused();
      bResult = false;
    }
  }
  return bResult;
}

void CActiveLinkEngine::DeferClose(CSchemaAdapter& window, bool bAll)
{
  const PendingClose close{window.GetAppAdapter(), bAll ? nullptr : &window};
  for (const PendingClose& p : g_pendingCloses)
    if (p.pApp == close.pApp && p.pWindow == close.pWindow)
      return;
  g_pendingCloses.push_back(close);
}

bool CActiveLinkEngine::RequestClose(CSchemaAdapter& window, bool bAll)
{
  if (IsInRun()) {
    DeferClose(window, bAll);
    return true;
  }
  return Close({window.GetAppAdapter(), bAll ? nullptr : &window});
}

bool CActiveLinkEngine::PerformCommitChangesAction(CZQActiveLink&, int, CZQActionStruct&, CSchemaAdapter& window,
                                                   CCSFieldInstanceList&, CZQStatusList&, CZQCallGuideStruct*)
{
  CAppAdapter* pApp = window.GetAppAdapter();
  return pApp && pApp->CommitChanges(&window);
}

bool CActiveLinkEngine::PerformCloseWindowAction(CZQActiveLink&, int, CZQActionStruct& action,
                                                 CSchemaAdapter& window, CCSFieldInstanceList&, CZQStatusList&,
                                                 CZQCallGuideStruct*)
{
  const bool bAll = action.GetCloseWindow() && action.GetCloseWindow()->GetCloseAll();
  m_bStop = true;
  // A window that refuses (the user cancels its save question) fails a
  // single close only; closing all windows answers true regardless.
  if (RequestClose(window, bAll) || bAll)
    return true;
  TraceMessage(IDS_INTERNAL_ACTION_ERROR, 17, true);
  return false;
}

bool CActiveLinkEngine::PerformGotoAction(CZQActiveLink& link, int, CZQActionStruct& action, CSchemaAdapter&,
                                          CCSFieldInstanceList& fields, CZQStatusList&, CZQCallGuideStruct*)
{
  uint32_t tag = 0, value = 0;
  action.GetGoto(tag, value);
  m_bRestart = true;
  switch (tag) {
  case kGotoField: {
    CCSFieldInstance* pField = fields.FindField(ZQInternalId(value));
    if (!pField || !pField->GetField() || pField->GetField()->GetFieldType() != kIntegerField)
      return false;
    CCSValue* pValue = pField->GetValue();
    m_restartOrder = pValue->IsNull() ? 0 : uint32_t(pValue->GetIntValue());
    CGNString name;
    name.sprintf("%s: ", pField->GetField()->GetName());
    TraceMessage(IDS_ORDER_FROM_FIELD, 11, false, static_cast<const char*>(name),
                 static_cast<unsigned long>(m_restartOrder));
    return true;
  }
  case kGotoOrder: m_restartOrder = value; break;
  case kGotoForward: m_restartOrder = link.GetExecutionOrder() + value; break;
  case kGotoBack: m_restartOrder = link.GetExecutionOrder() - value; break;
  default: return true;
  }
  TraceMessage(IDS_ORDER_FROM_ACTION, 11, false, static_cast<unsigned long>(m_restartOrder));
  return true;
}
