// The dashboard program reached over DDE (see dashboardlink.h). Where it
// listens is the user's to set in win.ini, section "VISTRELS":
//   Service  the DDE service name (default "VISTRELS")
//   Topic    the topic (default "Dashboard")
//   Program  the program started when no server answers (default none)
// The execute command is [Open("<form>","<server>",<flag>)]; a double
// quote inside a name is doubled.
#include "dashboardlink.h"

#include <cstdio>

#include "osconfig.h"
#include "osdde.h"

namespace {

CGNString WinIniText(const char* pszKey, const char* pszDefault)
{
  CGNString text;
  OSGetSystemConfig(text, pszDefault, "VISTRELS", pszKey);
  return text;
}

CGNString Quoted(const CGNString& text)
{
  CGNString quoted(text);
  quoted.ExpandQuotes('"');
  CGNString out("\"");
  out += quoted;
  out += "\"";
  return out;
}

}  // namespace

int OpenDashboard(const CGNString& name, const CGNString& server, int nFlag)
{
  if (!OSDDEStartClient())
    return 1;
  CGNString command("[Open(");
  command += Quoted(name);
  command += ",";
  command += Quoted(server);
  char flag[16];
  snprintf(flag, sizeof flag, ",%d)]", nFlag);
  command += flag;
  CGNString result;
  if (!OSDDESend(WinIniText("Service", "VISTRELS"), WinIniText("Topic", "Dashboard"), CGNString(""), OS_DDE_EXECUTE,
                 WinIniText("Program", ""), command, 10, 10, result))
    return 2;
  return result.IsEmpty() ? 0 : 2;
}
