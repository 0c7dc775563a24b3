// The consent gate of workflow that reaches beyond the client (see
// cswfconsent.h).
#include "cswfconsent.h"

#include <cstring>

#include "csadapter.h"
#include "csmsg.h"
#include "cswflog.h"
#include "csworkspace.h"
#include "osconfig.h"
#include "zfcmsgcat.h"

namespace {

constexpr char kConsentSection[] = "WorkflowConsent";

CWorkflowConsentPrompt* g_pPrompt = nullptr;
const char* g_pszRunningLink = nullptr;

struct ReachRow {
  WorkflowReach reach;
  const char* key;  // the reach's part of a profile key
  int name;
  unsigned long capability;
};

const ReachRow kReaches[] = {
    {WorkflowReach::kProgram, "program", IDS_CONSENT_PROGRAM, 8},
    {WorkflowReach::kURL, "url", IDS_CONSENT_URL, 0},
    {WorkflowReach::kDDE, "dde", IDS_CONSENT_DDE, 2},
    {WorkflowReach::kAutomation, "automation", IDS_CONSENT_AUTOMATION, 4},
    {WorkflowReach::kFile, "file", IDS_CONSENT_FILE, 0},
};

const ReachRow& RowOf(WorkflowReach reach)
{
  for (const ReachRow& row : kReaches)
    if (row.reach == reach)
      return row;
  return kReaches[0];
}

const char* const kSettingTexts[] = {"never", "always", "ask"};

// A server name becomes part of an ini key only when the file can keep it
// as one key: no "=" (the key would end there), no leading "[" or ";",
// no line breaks.
bool MakeKey(const char* pszServer, WorkflowReach reach, CGNString& key)
{
  if (!pszServer || !*pszServer || *pszServer == '[' || *pszServer == ';' || strpbrk(pszServer, "=\r\n"))
    return false;
  key.sprintf("%s|%s", pszServer, RowOf(reach).key);
  return true;
}

void TraceRefusal(int nString, const WorkflowConsentRequest& request)
{
  CGNString format, line;
  GetMessageTextByNumber(GetMessageCatalog(), format, nString);
  line.sprintf(format, static_cast<const char*>(WorkflowReachName(request.reach)),
               static_cast<const char*>(request.server), static_cast<const char*>(request.target));
  GetWorkflowLog().WriteActiveLinkTrace(line, 12, true);
}

}  // namespace

void SetWorkflowConsentPrompt(CWorkflowConsentPrompt* pPrompt) { g_pPrompt = pPrompt; }

unsigned long WorkflowReachCapability(WorkflowReach reach) { return RowOf(reach).capability; }

CGNString WorkflowReachName(WorkflowReach reach)
{
  CGNString name;
  GetMessageTextByNumber(GetMessageCatalog(), name, RowOf(reach).name);
  return name;
}

ConsentSetting ReadConsentSetting(const CGNString& profile, const char* pszServer, WorkflowReach reach)
{
  CGNString key, value;
  if (profile.IsEmpty() || !MakeKey(pszServer, reach, key))
    return ConsentSetting::kAsk;
  OSGetConfig(value, CGNString(""), CGNString(kConsentSection), key, profile);
  CGNString trimmed;
  value.LeftRightTrim(trimmed);
  for (int i = 0; i < 3; ++i)
    if (trimmed.IsEqualNoCase(CGNString(kSettingTexts[i])))
      return static_cast<ConsentSetting>(i);
  return ConsentSetting::kAsk;
}

bool WriteConsentSetting(const CGNString& profile, const char* pszServer, WorkflowReach reach,
                         ConsentSetting setting)
{
  CGNString key;
  if (profile.IsEmpty() || !MakeKey(pszServer, reach, key))
    return false;
  return OSSetConfig(CGNString(kSettingTexts[static_cast<int>(setting)]), CGNString(kConsentSection), key,
                     profile) == 1;
}

ConsentResult CheckWorkflowConsent(CAppAdapter* pApp, WorkflowConsentRequest request)
{
  if (request.activeLink.IsEmpty() && g_pszRunningLink)
    request.activeLink = g_pszRunningLink;
  CUserWorkspace* pWorkspace = pApp ? pApp->GetWorkspace() : nullptr;
  const unsigned long bit = WorkflowReachCapability(request.reach);
  if (bit != 0 && (!pWorkspace || !pWorkspace->GetCapabilities().Test(bit)))
    return ConsentResult::kNotSupported;
  const CGNString profile = pWorkspace ? pWorkspace->GetUserIniPath() : CGNString();
  switch (ReadConsentSetting(profile, request.server, request.reach)) {
  case ConsentSetting::kNever:
    TraceRefusal(IDS_CONSENT_REFUSED_SETTING, request);
    return ConsentResult::kRefused;
  case ConsentSetting::kAlways:
    return ConsentResult::kAllowed;
  case ConsentSetting::kAsk:
    break;
  }
  if (!g_pPrompt || !pApp || !pApp->IsInteractive()) {
    TraceRefusal(IDS_CONSENT_REFUSED_NO_DESKTOP, request);
    return ConsentResult::kRefused;
  }
  switch (g_pPrompt->AskWorkflowConsent(request)) {
  case ConsentAnswer::kAlwaysForServer:
    WriteConsentSetting(profile, request.server, request.reach, ConsentSetting::kAlways);
    return ConsentResult::kAllowed;
  case ConsentAnswer::kAllowOnce:
    return ConsentResult::kAllowed;
  case ConsentAnswer::kRefuse:
    break;
  }
  TraceRefusal(IDS_CONSENT_REFUSED_USER, request);
  return ConsentResult::kRefused;
}

WorkflowLinkScope::WorkflowLinkScope(const char* pszLink) : m_pszPrevious(g_pszRunningLink)
{
  g_pszRunningLink = pszLink;
}

WorkflowLinkScope::~WorkflowLinkScope() { g_pszRunningLink = m_pszPrevious; }

const char* GetRunningActiveLinkName() { return g_pszRunningLink; }
