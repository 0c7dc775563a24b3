// The application's switch of the workflow log and of the servers' own
// logs (see userapp.h).
#include "userapp.h"

#include "csadapter.h"
#include "cspref.h"
#include "cswflog.h"
#include "csworkspace.h"
#include "osres.h"
#include "zquserres.h"

namespace {

// Server log types of ZQSetLogging.
constexpr uint32_t kLogSql = 1;
constexpr uint32_t kLogFilter = 2;
constexpr uint32_t kLogApi = 16;
// The administrator group.
constexpr ZQInternalId kAdministratorGroup = 1;

// One "<WFLG> " line of the string table's text.
void WriteSwitchLine(CWorkflowLog& log, long id)
{
  CGNString text;
  OSLoadString(text, id);
  log.WriteLogSwitchTrace(text);
}

void Store(CPreferenceItem& item, const char* pszValue)
{
  item = pszValue;
  item.Save();
}

}  // namespace

bool CUserApp::MayLogOnServers()
{
  CUserWorkspace* pWorkspace = m_pDefaultSession ? m_pDefaultSession->GetWorkspace() : nullptr;
  if (!pWorkspace)
    return false;
  CZQServerList& servers = pWorkspace->GetServerList();
  for (int i = 0; i < servers.GetCount(); ++i) {
    CZQServer& server = *servers.GetItem(i);
    if (!server.IsAtLeastVersion45())
      continue;
    CZQInternalIdList groups;
    server.GetListGroup(groups);
    const int loggingGroup = server.GetClientLoggingGroupId();
    if (groups.Find(kAdministratorGroup) < 0 && (loggingGroup == 0 || groups.Find(loggingGroup) < 0))
      return false;
  }
  return true;
}

bool CUserApp::HasOldServer()
{
  CUserWorkspace* pWorkspace = m_pDefaultSession ? m_pDefaultSession->GetWorkspace() : nullptr;
  if (!pWorkspace)
    return false;
  CZQServerList& servers = pWorkspace->GetServerList();
  for (int i = 0; i < servers.GetCount(); ++i)
    if (!servers.GetItem(i)->IsAtLeastVersion45())
      return true;
  return false;
}

bool CUserApp::ApplyLogging(CUserPreferences* pPrefs, bool bWasOn, const CGNString& oldFile, const CGNString& newFile)
{
  CUserWorkspace* pWorkspace = m_pDefaultSession ? m_pDefaultSession->GetWorkspace() : nullptr;
  if (!pPrefs && pWorkspace)
    pPrefs = pWorkspace->GetPreferences();
  if (!pPrefs || !pWorkspace)
    return false;
  CUserPreferences& prefs = *pPrefs;
  CWorkflowLog& log = GetWorkflowLog();
  log.SetSwitches(prefs);
  const bool bOn = log.IsEnabled();
  Store(prefs.WorkflowLogEnabled, bOn ? "1" : "0");
  const bool bFileChanged = !oldFile.IsEqualNoCase(newFile);
  // The old file gets its closing line before the log moves or stops.
  if ((bWasOn && !bOn) || bFileChanged)
    WriteSwitchLine(log, IDS_WORKFLOW_LOG_OFF);
  if (!pWorkspace->ApplyLoggingSettings()) {
    CGNString text;
    OSLoadString(text, IDS_LOG_FILE_CANNOT_OPEN);
    m_pDefaultSession->ShowMessage(text, 2);
    return false;
  }
  // Server-side logs are only for users the servers allow them to.
  if (!MayLogOnServers()) {
    Store(prefs.FilterLogEnabled, "0");
    Store(prefs.SQLLogEnabled, "0");
    Store(prefs.APILogEnabled, "0");
    log.SetSwitches(prefs);
  }
  const uint32_t mask = (prefs.FilterLogEnabled == "1" ? kLogFilter : 0) |
                        (prefs.SQLLogEnabled == "1" ? kLogSql : 0) | (prefs.APILogEnabled == "1" ? kLogApi : 0);
  CZQServerList& servers = pWorkspace->GetServerList();
  for (int i = 0; i < servers.GetCount(); ++i) {
    ZQStatusList status{};
    ZQSetLogging(servers.GetItem(i)->GetControl(), mask, 0, nullptr, &status);
    FreeZQStatusList(&status, FALSE);
  }
  if (bOn && (!bWasOn || bFileChanged))
    WriteSwitchLine(log, IDS_WORKFLOW_LOG_ON);
  return true;
}
