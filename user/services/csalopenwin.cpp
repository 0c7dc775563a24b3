// The Open Window action (type 11, traced as "Open Dialog"): opens another
// window from workflow. Its server, form, view and report names are
// expanded against the current window ("@" is that window's server, also
// when a reference gives it); then the window mode chooses: 1 and 2 a
// search and a submit window that the current window's values fill; 3 to 8,
// 10 and 11 a window on the entries the action's qualification finds (the
// results list, the details or both; 6, 7, 8 and 11 in display mode); 9 a
// report of those entries; 0 and every other value the form as a modal
// dialog over the window, its input fields filled from this window and its
// output values written back here when the dialog is committed; in an
// entry point's start link the dialog runs the entry point's guide.
#include "csalengine.h"

#include <cstring>

#include "csadapter.h"
#include "csalopenwin.h"
#include "csdlgrequest.h"
#include "csfldinst.h"
#include "csmsg.h"
#include "cspref.h"
#include "csschema.h"
#include "cssetsource.h"
#include "cswfexternal.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "zfcactn.h"
#include "zfcentlst.h"
#include "zfcform.h"
#include "zfcmember.h"
#include "zfcopenwnd.h"
#include "zfcserver.h"

namespace {

enum {
  kSearchMode = 1,
  kSubmitMode = 2,
  kResultsOnlyMode = 3,
  kDetailsOnlyMode = 4,
  kReportMode = 9,
  kLastWindowMode = 11,
};

// The names of one run, expanded against the current window.
struct OpenTargets {
  CGNString server, form, report;
  CZQNameType view;
};

// The expanded server name; "@" before or after the expansion is the
// window's server.
CGNString OpenServerName(CSchemaAdapter& window, const char* pszServer)
{
  CGNString name = strcmp(pszServer, "@") == 0 ? window.GetServerName() : CGNString(pszServer);
  name = ExpandNameForWindow(window, name);
  if (name == "@")
    name = window.GetServerName();
  return name;
}

// The action's sort, else the user's saved sort for the form (none when
// it was saved in mode 3 and the window shows the results list alone).
CZQSortList OpenSort(CSchemaAdapter& window, CZQOpenDlgStruct& open, const OpenTargets& names)
{
  if (open.GetSortList().GetCount() > 0)
    return open.GetSortList();
  CZQSortList saved;
  CUserWorkspace* pWorkspace = WorkspaceOf(window);
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  int nMode = 0;
  if (!pPrefs || !pPrefs->GetSortCriteria(names.form, names.server, saved, nMode) ||
      (nMode == 3 && open.GetWindowMode() == kResultsOnlyMode))
    return CZQSortList();
  return saved;
}

// What every new window takes from the action and the current window.
void FillWorkflowOpen(COpenWindowInfo& info, CSchemaAdapter& window, OpenTargets& names,
                      CZQCallGuideStruct* pGuideCall)
{
  info.SetViewName(&names.view);
  info.SetFromWorkflow(true);
  info.SetOpenContext(pGuideCall);
  if (CCSSchema* pForm = window.GetSchema())
    info.SetParentWindowId(pForm->GetWindowIdText());
}

// The action's no-match message, saved for the searches of the action as
// long as it runs. The continue flag clears its type and number; one
// without a number is not saved (the searches then tell 1200).
class SavedNoMatch {
public:
  SavedNoMatch(CSchemaAdapter& window, CZQOpenDlgStruct& open) : m_pWorkspace(WorkspaceOf(window))
  {
    CZQMessageStruct& message = open.GetMessage();
    if (!m_pWorkspace || open.GetContinue() || message.GetMessageNum() == 0)
      return;
    CZQStatusStruct saved;
    saved.SetMessageType(int(message.GetMessageType()));
    saved.SetMessageNum(message.GetMessageNum());
    const char* pszText = message.GetMessageText();
    saved.SetMessageText(pszText && *pszText ? static_cast<const char*>(ExpandNameForWindow(window, pszText)) : "");
    m_pWorkspace->SetSavedStatus(saved);
  }
  ~SavedNoMatch()
  {
    if (m_pWorkspace)
      m_pWorkspace->ClearSavedStatus();
  }
  SavedNoMatch(const SavedNoMatch&) = delete;
  SavedNoMatch& operator=(const SavedNoMatch&) = delete;

private:
  CUserWorkspace* m_pWorkspace;
};

// The action's qualification over the target form, with the current
// window's EXTERNAL parts and field references put in.
CZQQualifier PrepareOpenQualifier(CZQOpenDlgStruct& open, CCSSchema& current, CCSFieldInstanceList& fields,
                                  const CGNString& form, CZQStatusList& status)
{
  CZQQualifier qualifier(open.GetQualifier());
  ExpandExternalQualifiers(fields, qualifier, &current, nullptr, true, status, form);
  fields.ResolveQualifier(qualifier, CZQFieldValueOrArith::kFieldCurrentScreen, &current, false, nullptr);
  fields.ResolveQualifier(qualifier, CZQFieldValueOrArith::kCurrencyFieldCurrentScreen, &current, false, nullptr);
  return qualifier;
}

bool OpenSearchOrSubmit(CAppAdapter& app, CSchemaAdapter& window, CZQOpenDlgStruct& open, OpenTargets& names,
                        CZQCallGuideStruct* pGuideCall)
{
  COpenWindowInfo info;
  FillWorkflowOpen(info, window, names, pGuideCall);
  // The window is filled as workflow says: from the input values, or with
  // its defaults when there are none.
  info.SetOverrideFill(true);
  info.SetFillDefaults(open.GetInputMapping().GetCount() == 0);
  info.SetFieldAssignments(&open.GetInputMapping());
  info.SetInputSource(&window);
  return open.GetWindowMode() == kSearchMode ? app.OpenSearchWindow(names.form, names.server, info)
                                             : app.OpenSubmitWindow(names.form, names.server, info);
}

bool RunDialog(CAppAdapter& app, CSchemaAdapter& window, CZQOpenDlgStruct& open, OpenTargets& names,
               CZQCallGuideStruct* pGuideCall)
{
  CDialogWindowRequest request;
  request.server = names.server;
  request.form = names.form;
  request.pCaller = &window;
  request.pViewName = &names.view;
  request.input = open.GetInputMapping();
  request.output = open.GetOutputMapping();
  request.bCloseBox = open.GetCloseBox();
  if (CCSSchema* pForm = window.GetSchema())
    request.title = pForm->GetWindowIdText();
  request.pOpenContext = pGuideCall;
  return app.RunDialogWindow(request);
}

// Modes 3 to 11: search, then the window of the entries or the report.
bool OpenFoundEntries(CAppAdapter& app, CSchemaAdapter& window, CCSFieldInstanceList& fields, CZQOpenDlgStruct& open,
                      OpenTargets& names, CZQSortList& sort, CZQCallGuideStruct* pGuideCall, CZQStatusList& status)
{
  const int32_t mode = open.GetWindowMode();
  SavedNoMatch noMatch(window, open);
  CCSSchema* pCurrent = window.GetSchema();
  CUserWorkspace* pWorkspace = WorkspaceOf(window);
  if (!pCurrent || !pWorkspace)
    return false;
  CZQQualifier qualifier = PrepareOpenQualifier(open, *pCurrent, fields, names.form, status);
  CZQServer* pServer = pWorkspace->GetServer(names.server);
  if (!pServer)
    return false;

  COpenWindowReportSteps steps;
  const COpenWindowReportStep* pReport = nullptr;
  if (mode == kReportMode && app.ReadReportSteps(names.report, steps))
    FindReportStep(steps, pReport);
  const bool bExternal = pReport && pReport->nKind == kExternalReportStep;

  CCSSchema form(&app);
  if (!bExternal && !form.Open(names.form, names.view.GetName()[0] ? names.view.GetName() : nullptr, names.server,
                               status))
    return false;
  const bool bQuery = bExternal || !form.GetSchema() || form.GetSchema()->GetFormType() != 4;
  bool bError = false;
  CZQEntryListFieldValueList found;
  CZQEntryListList ids;
  uint32_t matches = 0;
  const bool ok = mode == kReportMode
                      ? SearchEntryIdsForOpenWindow(window, bExternal ? nullptr : &form, ids, *pServer, qualifier,
                                                    sort, names.form, bError, open.GetContinue())
                      : SearchForOpenWindow(window, form, found, matches, *pServer, qualifier, sort, names.form,
                                            bError, open.GetContinue(), bQuery);
  if (!ok)
    return false;
  const int nFound = mode == kReportMode ? ids.GetCount() : found.GetCount();
  if (bQuery && nFound == 0 && open.GetSuppress())
    return true;

  CGNString searchText;
  if (!bExternal)
    form.GetQualifierText(qualifier, searchText);
  const CFieldIdTextList noPairs;
  bool bOpened = true;
  if (mode != kReportMode) {
    COpenWindowInfo info;
    FillWorkflowOpen(info, window, names, pGuideCall);
    CZQEntryIdList entryIds;
    for (int i = 0; i < found.GetCount(); ++i)
      entryIds.Add(found.GetItem(i)->GetEntryId().GetIds(), 0);
    info.SetEntryIds(entryIds);
    info.SetSearchText(searchText);
    info.SetFieldTexts(noPairs);
    info.SetQualifier(&qualifier);
    info.SetHideResults(mode == kDetailsOnlyMode || mode == 7);
    info.SetResultsOnly(mode == kResultsOnlyMode || mode == 6);
    info.SetDirect(mode == 10 || mode == 11);
    info.SetMatchCount(matches > 0 ? int(matches) : found.GetCount());
    const bool bDisplay = mode == 6 || mode == 7 || mode == 8 || mode == 11;
    bOpened = app.OpenEntriesWindow(names.form, names.server, found, open.GetPollingInterval(), bDisplay, sort, info);
  } else if (bExternal) {
    bOpened = app.RunExternalReport(*pServer, names.form, *pReport, qualifier, ids, sort);
  } else if (pReport) {
    CGNString fileName;
    bool bAppend = false;
    const int nDestination = FindReportDestination(steps, fileName, bAppend);
    // Only the action's own sort replaces the report's.
    bOpened = RunReportFromOpenWindow(window, *pServer, names.form, *pReport, nDestination, fileName, bAppend,
                                      qualifier, open.GetSortList(), ids, noPairs, searchText, status);
  }
  return bOpened && !bError;
}

}  // namespace

bool CActiveLinkEngine::PerformOpenWindowAction(CZQActiveLink&, int, CZQActionStruct& action, CSchemaAdapter& window,
                                                CCSFieldInstanceList& fields, CZQStatusList& status,
                                                CZQCallGuideStruct* pGuideCall)
{
  if (!action.GetOpenDialog())
    return false;
  // A copy: the cached action keeps its references for the next run.
  CZQOpenDlgStruct open(*action.GetOpenDialog());
  OpenTargets names;
  names.server = OpenServerName(window, open.GetServerName());
  names.form = ExpandNameForWindow(window, open.GetFormName());
  names.view = CZQNameType(ExpandNameForWindow(window, open.GetViewLabel()));
  names.report = ExpandNameForWindow(window, open.GetReportString());
  TraceMessage(IDS_SERVER_TRACE, 11, false, static_cast<const char*>(names.server));
  TraceMessage(IDS_SCHEMA_TRACE, 11, false, static_cast<const char*>(names.form));
  TraceMessage(IDS_VIEW_TRACE, 11, false, names.view.GetName());
  CAppAdapter* pApp = window.GetAppAdapter();
  if (!pApp)
    return false;
  const int32_t mode = open.GetWindowMode();
  if (mode == kSearchMode || mode == kSubmitMode)
    return OpenSearchOrSubmit(*pApp, window, open, names, pGuideCall);
  if (mode > kSubmitMode && mode <= kLastWindowMode) {
    CZQSortList sort = OpenSort(window, open, names);
    return OpenFoundEntries(*pApp, window, fields, open, names, sort, pGuideCall, status);
  }
  return RunDialog(*pApp, window, open, names, pGuideCall);
}
