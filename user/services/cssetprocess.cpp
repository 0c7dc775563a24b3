// The process source of Set Fields (see cssetprocess.h).
#include "cssetprocess.h"

#include <cstdlib>
#include <cstring>

#include "csadapter.h"
#include "csalcommands.h"
#include "csalengine.h"
#include "csalprocess.h"
#include "csfldinst.h"
#include "csmsg.h"
#include "csschema.h"
#include "cssetfields.h"
#include "cssetsource.h"
#include "cssrccache.h"
#include "cswfcommands.h"
#include "cswfconsent.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "genlist.h"
#include "osconfig.h"
#include "osprocess.h"
#include "zfcassign.h"
#include "zfclist.h"
#include "zfcschma.h"
#include "zfcmsgcat.h"
#include "zfcserver.h"

namespace {

constexpr long kDefaultTimeLimitSeconds = 60;

void TraceProcess(CSchemaAdapter& window, const char* pszText, int nIndent)
{
  if (CActiveLinkEngine* pEngine = window.GetActiveLinkEngine())
    pEngine->TraceMessage(IDS_PROCESS_TRACE, nIndent, false, pszText);
}

unsigned long TimeLimitSeconds(CUserWorkspace* pWorkspace)
{
  long seconds = 0;
  if (pWorkspace)
    OSGetConfig(seconds, kDefaultTimeLimitSeconds, CGNString("Workflow"), CGNString("ProcessTimeLimit"),
                pWorkspace->GetUserIniPath());
  return static_cast<unsigned long>(seconds > 0 ? seconds : kDefaultTimeLimitSeconds);
}

// The server part of "@server:command": code and output of the process.
long RunOnServer(CSchemaAdapter& window, const char* pszText, const CGNString& expanded, CZQAssignStruct& assignment,
                 CGNString& output, CZQStatusList& status)
{
  const char* pszColon = strchr(pszText, ':');
  CGNString server;
  server.CopyNBytes(pszText + 1, unsigned(pszColon - pszText - 1));
  server = TrimCommandText(server);
  if (server == "@" || server.IsEmpty())
    server = window.GetServerName();
  CUserWorkspace* pWorkspace = WorkspaceOf(window);
  CZQServer* pServer = pWorkspace ? pWorkspace->GetServer(server) : nullptr;
  if (!pServer)
    return 1;
  int code = 0;
  bool ok;
  CZQStatusList call;
  if (assignment.GetExportVersion() >= 6) {
    CZQActiveLinkRef& reference = assignment.GetProcessReference();
    CFilledValueList keywords(reference.GetKeywordList()), values(reference.GetFieldValueList());
    FillKeywordValues(keywords.Get(), window);
    FillFieldValues(values.Get(), window);
    CGNString command;
    ok = pServer->ExecuteProcessForActiveLinkAndWait(reference.GetName(), uint32_t(reference.GetNumber(1)),
                                                     reference.GetNumber(2), reference.GetNumber(3),
                                                     ZQTimestamp(reference.GetNumber(4)), &keywords.Get(),
                                                     &values.Get(), code, output, command, call);
    TraceProcess(window, command, 12);
  } else {
    const char* pszCommand = strchr(expanded, ':');
    ok = pServer->ExecuteProcessAndWait(CGNString(pszCommand ? pszCommand + 1 : ""), code, output, call);
  }
  status.Append(call);
  return ok ? code : 1;
}

// A client command's answer; false when the word is none of them.
bool AnswerClientCommand(CSetFieldsContext& context, CSchemaAdapter& window, const CGNString& text,
                         CZQValueStruct& value, CCSFieldInstanceList& fields, CZQStatusList& status, bool& bResult)
{
  const CGNString word = GetCommandWord(text);
  const CGNString arguments = GetCommandArguments(text);
  CAppAdapter* pApp = window.GetAppAdapter();
  bResult = true;
  if (word.Collate(CGNString("GET-CHANGE-FLAG")) == 0) {
    value.SetChar(pApp && pApp->IsWindowChanged(&window) ? "1" : "0");
    return true;
  }
  if (word.Collate(CGNString("PERFORM-ACTION-GET-FIELD-LABEL")) == 0) {
    CCSFieldInstance* pField =
        arguments.IsEmpty() ? nullptr : fields.FindField(ZQInternalId(strtoul(arguments, nullptr, 10)));
    if (pField) {
      CGNString label;
      window.GetFieldLabel(pField, label);
      value.SetChar(label, false);
    }
    return true;
  }
  for (const char* pszWord : {"PERFORM-ACTION-ADD-ATTACHMENT", "PERFORM-ACTION-DELETE-ATTACHMENT",
                              "PERFORM-ACTION-SAVE-ATTACHMENT", "PERFORM-ACTION-OPEN-ATTACHMENT"}) {
    if (word.Collate(CGNString(pszWord)) != 0)
      continue;
    CGNString code;
    code.sprintf("%ld", long(PerformAttachmentCommand(word, text, window)));
    value.SetChar(code);
    return true;
  }
  if (word.Collate(CGNString("PERFORM-ACTION-GET-PREFERENCE")) == 0) {
    if (arguments.IsEmpty())
      return !(bResult = false);
    long number = 0;
    CGNString key, preference;
    ParseGetPreferenceArguments(arguments, number, key);
    bResult = GetPreferenceCommand(WorkspaceOf(window), number, preference, key);
    if (bResult)
      value.SetChar(preference, false);
    return true;
  }
  if (word.Collate(CGNString("APPLICATION-COPY-FIELD-VALUE")) == 0) {
    CGNStringList items;
    SplitCommandArguments(text, items);
    long failed = 1;
    CCSFieldInstance* pTarget =
        items.GetCount() == 3 ? fields.FindField(ZQInternalId(strtoul(*items.GetItem(1), nullptr, 10))) : nullptr;
    const ZQInternalId sourceId = items.GetCount() == 3 ? ZQInternalId(strtoul(*items.GetItem(2), nullptr, 10)) : 0;
    if (pTarget && fields.FindField(sourceId) && pTarget->GetField()) {
      ZQAssignFieldStruct field{};
      strcpy(field.server, "*");
      strcpy(field.schema, "*");
      field.tag = ZQFIELD;
      field.u.fieldId = sourceId;
      field.noMatchOption = 2;
      field.multiMatchOption = 2;
      ZQAssignStruct api{};
      api.assignType = ZQASSIGN_TYPE_FIELD;
      api.u.field = &field;
      CZQAssignStruct copy(api);
      CZQValueStruct copied;
      bool bAvailable = true;
      if (EvaluateAssignment(context, pTarget->GetFieldId(), window, pTarget->GetField()->GetFieldType(), copied,
                             copy, fields, status, bAvailable) &&
          bAvailable) {
        window.SetFieldValue(pTarget->GetFieldId(), copied);
        if (pTarget->IsGlobalField())
          window.PropagateGlobalField(pTarget->GetFieldId());
        failed = 0;
      }
    }
    value.SetInteger(failed);
    return true;
  }
  return false;
}

// A program on the user's machine: its exit code and output.
long RunLocally(CSchemaAdapter& window, const char* pszDefined, const CGNString& expanded, CGNString& output,
                bool& bAllowed)
{
  WorkflowConsentRequest request;
  request.reach = WorkflowReach::kProgram;
  request.server = window.GetServerName();
  request.target = expanded;
  bAllowed = CheckWorkflowConsent(window.GetAppAdapter(), request) == ConsentResult::kAllowed;
  if (!bAllowed)
    return 0;
  CGNString program;
  CGNStringList arguments;
  if (!ExpandCommandArguments(pszDefined, window, program, arguments))
    return 1;
  const unsigned long seconds = TimeLimitSeconds(WorkspaceOf(window));
  bool bTimedOut = false;
  const long code = OSRunSyncProcess(program, arguments, seconds * 1000, output, bTimedOut);
  if (bTimedOut) {
    CGNString text;
    text.sprintf(GetMessageText(IDS_PROCESS_TIMED_OUT), seconds);
    output += text;
  }
  return code;
}

}  // namespace

bool EvaluateProcessSource(CSetFieldsContext& context, CSchemaAdapter& window, CZQValueStruct& value,
                           CZQAssignStruct& assignment, CCSFieldInstanceList& fields, CZQStatusList& status)
{
  value = CZQValueStruct();
  const char* pszText = assignment.GetProcess() ? assignment.GetProcess() : "";
  while (*pszText == ' ')
    ++pszText;
  const bool bServerForm = *pszText == '@' && strchr(pszText, ':');
  const bool bBusinessTime = IsBusinessTimeCommand(pszText);
  CGNString expanded(pszText);
  if (!bServerForm || assignment.GetExportVersion() < 6) {
    expanded = ExpandCommandText(pszText, window, false, bBusinessTime);
    TraceProcess(window, ExpandCommandText(pszText, window, true, bBusinessTime), 12);
  }
  CGNString output;
  long code;
  if (bServerForm) {
    code = RunOnServer(window, pszText, expanded, assignment, output, status);
  } else {
    bool bResult = true;
    if (AnswerClientCommand(context, window, TrimCommandText(expanded), value, fields, status, bResult))
      return bResult;
    bool bAllowed = true;
    code = RunLocally(window, pszText, expanded, output, bAllowed);
    if (!bAllowed)
      return true;
  }
  if (code != 0) {
    CGNString text;
    text.sprintf(GetMessageText(IDS_PROCESS_SOURCE_FAILED), static_cast<const char*>(output));
    status.AddEntryWithText(IDS_PROCESS_SOURCE_FAILED, ZQRETURN_ERROR, text);
    status.GetItem(status.GetCount() - 1)->SetAppendedText(output);
    return false;
  }
  value.SetChar(output, false);
  return true;
}
