// The test tool's state, switch and shared-memory texts (see testhooks.h).
#include "testhooks.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "csalhook.h"
#include "menutesthook.h"
#include "resultslist.h"
#include "tblgrid.h"
#include "zfcserver.h"

namespace {

constexpr char kTestSwitch[] = "testhooks";

}  // namespace

UserTestState& GetUserTestState()
{
  static UserTestState state;
  return state;
}

bool HasTestHooksSwitch(const char* pszCommandLine)
{
  const size_t length = sizeof kTestSwitch - 1;
  for (const char* p = pszCommandLine; p && *p; ++p) {
    if ((*p != '-' && *p != '/') || (p != pszCommandLine && !isspace(static_cast<unsigned char>(p[-1]))))
      continue;
    if (_strnicmp(p + 1, kTestSwitch, length) == 0 &&
        (p[1 + length] == '\0' || isspace(static_cast<unsigned char>(p[1 + length]))))
      return true;
  }
  return false;
}

void AllowTestHooks(bool bAllowed)
{
  GetUserTestState().bAllowed = bAllowed;
  WorkflowTestHook::Instance().AllowTestHook(bAllowed);
  CTblGridWnd::EnableTestHook(bAllowed ? TRUE : FALSE);
  CQueryResultsList::EnableTestHook(bAllowed);
  WatchOpenMenus(bAllowed);
}

CGNString TestLoginText(const char* pszUser, const char* pszPrefServer)
{
  CGNString text(pszUser ? pszUser : "");
  text += "\x01\x01\x01";
  text += pszPrefServer ? pszPrefServer : "";
  return text;
}

CGNString TestServerPortText(CZQServerList& servers, const char* pszName)
{
  CGNString text;
  if (!pszName || !*pszName)
    return text;
  for (int i = 0; i < servers.GetCount(); ++i) {
    CZQServer* pServer = servers.GetItem(i);
    if (_stricmp(pServer->GetHostName(), pszName) != 0 && _stricmp(pServer->GetReportedServerName(), pszName) != 0)
      continue;
    char port[40];
    snprintf(port, sizeof port, "%d\x01%d", pServer->GetTcpPort(), pServer->GetRpcProgram());
    text = port;
    break;
  }
  return text;
}
