// The Run Process action (see csalprocess.h).
#include "csalprocess.h"

#include <cstring>
#include <string>

#include "csadapter.h"
#include "csalcommands.h"
#include "csalengine.h"
#include "csexpand.h"
#include "csmsg.h"
#include "csschema.h"
#include "cswfcommands.h"
#include "cswfconsent.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "genlist.h"
#include "osprocess.h"
#include "zfcactn.h"
#include "zfclist.h"
#include "zfcmsgcat.h"
#include "zfcserver.h"

namespace {

// A program refused or not allowed: the action goes on.
bool NotSupported(CActiveLinkEngine& engine, const CGNString& defined)
{
  engine.TraceMessage(IDS_RUN_PROCESS_NOT_SUPPORTED, 12, false);
  engine.TraceMessage(IDS_PROCESS_TRACE, 14, false, static_cast<const char*>(defined));
  return true;
}

bool IsBrowserURL(const char* pszURL)
{
  for (const char* pszScheme : {"http:", "https:", "mailto:"})
    if (_strnicmp(pszURL, pszScheme, strlen(pszScheme)) == 0)
      return true;
  return false;
}

// The process part of a type 3 or 8 action, copied with its version.
CZQActionStruct WorkingProcess(const CZQActionStruct& action)
{
  CZQActionStruct work;
  work.SetExportVersion(action.GetExportVersion());
  return work;
}

}  // namespace

void SplitCommandArguments(const char* pszText, CGNStringList& arguments)
{
  std::string current;
  bool bQuoted = false;
  for (const char* p = pszText; *p; ++p) {
    if (*p == '"') {
      if (p[1] == '"') {
        current += '"';
        ++p;
      } else {
        bQuoted = !bQuoted;
      }
    } else if ((*p == ' ' || *p == '\t') && !bQuoted) {
      if (!current.empty())
        arguments.AddItem(current.c_str());
      current.clear();
    } else {
      current += *p;
    }
  }
  if (!current.empty())
    arguments.AddItem(current.c_str());
}

CGNString ExpandCommandText(const char* pszDefined, CSchemaAdapter& window, bool bTrace, bool bNumericTimes)
{
  CCSSchema* pForm = window.GetSchema();
  if (!pForm)
    return CGNString(pszDefined);
  CGNString out;
  ExpandFieldReferences(pszDefined, *pForm, false, false, out, true, bTrace, bNumericTimes);
  return out;
}

bool IsBusinessTimeCommand(const char* pszText)
{
  const char* pszColon = pszText && *pszText == '@' ? strchr(pszText, ':') : nullptr;
  if (!pszColon)
    return false;
  const char* pszWord = pszColon + 1;
  const CGNString word(std::string(pszWord, strcspn(pszWord, " ")).c_str());
  for (const char* pszCommand : {"Application-Bus-Time-Add", "Application-Bus-Time-Subtract",
                                 "Application-Bus-Time-Diff"})
    if (word.Collate(CGNString(pszCommand)) == 0)
      return true;
  return false;
}

bool ExpandCommandArguments(const char* pszDefined, CSchemaAdapter& window, CGNString& program,
                            CGNStringList& arguments)
{
  CGNStringList defined;
  SplitCommandArguments(pszDefined, defined);
  if (defined.GetCount() == 0)
    return false;
  program = ExpandCommandText(*defined.GetItem(0), window, false);
  for (int i = 1; i < defined.GetCount(); ++i)
    arguments.AddItem(ExpandCommandText(*defined.GetItem(i), window, false));
  return !program.IsEmpty();
}

bool ParseServerProcess(const char* pszText, CZQActionStruct& process)
{
  // Only "@" starts the server form: a drive letter's colon names no server.
  const char* p = pszText;
  while (*p == ' ')
    ++p;
  if (*p != '@')
    return false;
  ++p;
  while (*p == ' ' || *p == '\t')
    ++p;
  const char* pszColon = strchr(p, ':');
  if (!pszColon)
    return false;
  CGNString server;
  server.CopyNBytes(p, unsigned(pszColon - p));
  const char* pszCommand = pszColon + 1;
  while (*pszCommand == ' ' || *pszCommand == '\t')
    ++pszCommand;
  return process.SetServerProcess(server, pszCommand);
}

bool RunServerProcess(CActiveLinkEngine& engine, CZQActionStruct& process, CSchemaAdapter& window,
                      CZQStatusList& status, const char* pszTraceCommand)
{
  CGNString server = process.GetServerName();
  if (server == "@")
    server = window.GetServerName();
  engine.TraceMessage(IDS_RUN_PROCESS_ON_SERVER, 12, false);
  engine.TraceMessage(IDS_SERVER_TRACE, 14, false, static_cast<const char*>(server));
  CAppAdapter* pApp = window.GetAppAdapter();
  CUserWorkspace* pWorkspace = pApp ? pApp->GetWorkspace() : nullptr;
  CZQServer* pServer = pWorkspace ? pWorkspace->GetServer(server) : nullptr;
  if (!pServer) {
    engine.TraceMessage(IDS_INTERNAL_ACTION_ERROR, 17, true);
    return false;
  }
  CZQStatusList call;
  bool ok;
  if (process.GetExportVersion() < 6) {
    engine.TraceMessage(IDS_PROCESS_TRACE, 14, false,
                        pszTraceCommand ? pszTraceCommand : static_cast<const char*>(process.GetCommand()));
    ok = pServer->ExecuteProcessNoWait(process.GetCommand(), call);
  } else {
    CFilledValueList keywords(process.GetExtensionList1()), values(process.GetExtensionList2());
    FillKeywordValues(keywords.Get(), window);
    FillFieldValues(values.Get(), window);
    CGNString command;
    ok = pServer->ExecuteProcessForActiveLinkNoWait(
        process.GetExtensionText(), uint32_t(process.GetExtensionNumber(0)), process.GetExtensionNumber(1),
        process.GetExtensionNumber(2), ZQTimestamp(process.GetExtensionNumber(3)), &keywords.Get(), &values.Get(),
        command, call);
    engine.TraceMessage(IDS_PROCESS_TRACE, 14, false, static_cast<const char*>(command));
  }
  status.Append(call);
  engine.TraceMessage(ok ? IDS_SUCCESS_TRACE : IDS_FAILED_TRACE, 17, true);
  return ok;
}

bool StartLocalProgram(CActiveLinkEngine& engine, const CGNString& defined, CSchemaAdapter& window,
                       bool bExpanded)
{
  CAppAdapter* pApp = window.GetAppAdapter();
  WorkflowConsentRequest request;
  request.reach = WorkflowReach::kProgram;
  request.server = window.GetServerName();
  request.target = bExpanded ? defined : ExpandCommandText(defined, window, true);
  if (CheckWorkflowConsent(pApp, request) != ConsentResult::kAllowed)
    return NotSupported(engine, defined);
  engine.TraceMessage(IDS_PROCESS_TRACE, 14, false, static_cast<const char*>(TrimCommandText(request.target)));
  CGNString program, error;
  CGNStringList arguments;
  bool bNamed;
  if (bExpanded) {
    CGNStringList split;
    SplitCommandArguments(defined, split);
    bNamed = split.GetCount() > 0;
    if (bNamed)
      program = *split.GetItem(0);
    for (int i = 1; i < split.GetCount(); ++i)
      arguments.AddItem(*split.GetItem(i));
  } else {
    bNamed = ExpandCommandArguments(defined, window, program, arguments);
  }
  const bool bStarted = bNamed && OSRunAsyncProcess(program, arguments, nullptr, error) != 0;
  if (!bStarted) {
    engine.TraceMessage(IDS_FAILED_TRACE, 17, false);
    if (GetCommandWord(TrimCommandText(program)) == "JAVASCRIPT")
      error = GetMessageText(IDS_JAVASCRIPT_NOT_SUPPORTED);
    if (pApp && CActiveLinkEngine::IsAdministratorOfWindow(window)) {
      CGNString problem;
      problem.sprintf(GetMessageText(IDS_RUN_PROCESS_PROBLEM), static_cast<const char*>(defined));
      pApp->ShowErrorWithDetails(GetMessageText(IDS_RUN_PROCESS_TITLE), problem, GetMessageText(IDS_PRESS_DETAILS), error, 2);
    }
  }
  engine.TraceMessage(IDS_RETURN_CODE, 17, true, bStarted ? 1u : 0u);
  return true;
}

void OpenWorkflowURL(CActiveLinkEngine& engine, CSchemaAdapter& window, const CGNString& url)
{
  if (!IsBrowserURL(url)) {
    StartLocalProgram(engine, url, window, true);
    return;
  }
  CAppAdapter* pApp = window.GetAppAdapter();
  WorkflowConsentRequest request;
  request.reach = WorkflowReach::kURL;
  request.server = window.GetServerName();
  request.target = url;
  if (pApp && CheckWorkflowConsent(pApp, request) == ConsentResult::kAllowed)
    pApp->OpenURL(url);
}

bool CActiveLinkEngine::PerformRunProcessAction(CZQActiveLink&, int, CZQActionStruct& action, CSchemaAdapter& window,
                                                CCSFieldInstanceList& fields, CZQStatusList& status,
                                                CZQCallGuideStruct*)
{
  const CGNString defined = action.GetCommand();
  CZQActionStruct process = WorkingProcess(action);
  const CGNString expanded = ExpandCommandText(defined, window, false);
  if (action.GetExportVersion() < 6) {
    if (ParseServerProcess(expanded, process)) {
      CZQActionStruct shown = WorkingProcess(action);
      ParseServerProcess(ExpandCommandText(defined, window, true), shown);
      return RunServerProcess(*this, process, window, status, shown.GetCommand());
    }
  } else if (ParseServerProcess(defined, process)) {
    return RunServerProcess(*this, process, window, status);
  }
  bool bResult = true;
  if (PerformClientCommand(*this, TrimCommandText(expanded), window, fields, status, bResult))
    return bResult;
  return StartLocalProgram(*this, defined, window);
}

bool CActiveLinkEngine::PerformServerProcessAction(CZQActiveLink&, int, CZQActionStruct& action,
                                                   CSchemaAdapter& window, CCSFieldInstanceList&,
                                                   CZQStatusList& status, CZQCallGuideStruct*)
{
  CZQActionStruct process = WorkingProcess(action);
  if (action.GetExportVersion() < 6) {
    process.SetServerProcess(action.GetServerName(), ExpandCommandText(action.GetCommand(), window, false));
    return RunServerProcess(*this, process, window, status, ExpandCommandText(action.GetCommand(), window, true));
  }
  process.SetServerProcess(action.GetServerName(), action.GetCommand());
  return RunServerProcess(*this, process, window, status);
}
