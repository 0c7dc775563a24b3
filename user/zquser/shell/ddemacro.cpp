// The DDE macro service: the server's callback, the execute string and the
// run of a macro of one folder.
#include "ddemacro.h"

#include <windows.h>
#include <ddeml.h>

#include <deque>
#include <string>
#include <vector>

#include "csadapter.h"
#include "csfilelists.h"
#include "csmacplay.h"
#include "csmacres.h"
#include "cswflog.h"
#include "macroparams.h"
#include "osdde.h"
#include "userapp.h"

namespace {

constexpr char kDdeService[] = "ZQUSER-SERVER";
constexpr char kDdeTopic[] = "DoExecMacro";
constexpr char kRunMacro[] = "RunMacro";

std::string Trimmed(const std::string& text)
{
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos)
    return std::string();
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The text of a string handle of the instance.
std::string HszText(DWORD instance, HSZ hsz)
{
  char text[256] = "";
  DdeQueryStringA(instance, hsz, text, sizeof text, CP_WINANSI);
  return text;
}

DWORD g_ddeInstance = 0;

// Execute strings are acknowledged at once and their macros played later
// from the program's message loop, in arrival order and one at a time: the
// caller never waits for a play, and a macro never plays inside the message
// box of another or a modal dialog (whose loop dispatches the timer, which
// then waits for it to close).
std::deque<DdeMacroCommand> g_pending;
UINT_PTR g_pendingTimer = 0;

void CALLBACK PlayPendingMacros(HWND, UINT, UINT_PTR, DWORD);

void ArmPendingTimer(UINT ms)
{
  g_pendingTimer = SetTimer(nullptr, g_pendingTimer, ms, PlayPendingMacros);
}

// A modal dialog or box of the program is up (the Run Macro dialog, a
// message): it has disabled the main window, and a macro played from its
// loop would run inside it, its windows over the dialog that still waits.
bool IsModalUp()
{
  CWnd* pMain = AfxGetMainWnd();
  return pMain && pMain->m_hWnd && !::IsWindowEnabled(pMain->m_hWnd);
}

void CALLBACK PlayPendingMacros(HWND, UINT, UINT_PTR, DWORD)
{
  KillTimer(nullptr, g_pendingTimer);
  g_pendingTimer = 0;
  if (CCSMacroPlayer::IsAnyPlaying() || IsModalUp()) {
    ArmPendingTimer(250);
    return;
  }
  while (!g_pending.empty()) {
    const DdeMacroCommand command = g_pending.front();
    g_pending.pop_front();
    RunMacroInFolder(command.folder, command.name, command.names, command.values);
  }
}

HDDEDATA CALLBACK DdeMacroCallback(UINT type, UINT, HCONV, HSZ hszTopic, HSZ, HDDEDATA hData, ULONG_PTR, ULONG_PTR)
{
  switch (type) {
    case XTYP_CONNECT:
      return reinterpret_cast<HDDEDATA>(
          static_cast<ULONG_PTR>(lstrcmpiA(HszText(g_ddeInstance, hszTopic).c_str(), kDdeTopic) == 0));
    case XTYP_EXECUTE: {
      if (lstrcmpiA(HszText(g_ddeInstance, hszTopic).c_str(), kDdeTopic) != 0)
        return reinterpret_cast<HDDEDATA>(DDE_FNOTPROCESSED);
      const DWORD size = DdeGetData(hData, nullptr, 0, 0);
      std::string command(size, '\0');
      if (size)
        DdeGetData(hData, reinterpret_cast<LPBYTE>(&command[0]), size, 0);
      command.resize(strlen(command.c_str()));
      ExecuteDdeMacroCommand(command.c_str());
      return reinterpret_cast<HDDEDATA>(DDE_FACK);
    }
    default:
      return nullptr;
  }
}

}  // namespace

bool StartDdeMacroServer()
{
  long instance = 0;
  const unsigned long flags =
      APPCLASS_STANDARD | CBF_FAIL_ADVISES | CBF_FAIL_POKES | CBF_FAIL_REQUESTS | CBF_SKIP_ALLNOTIFICATIONS;
  const bool ok = OSDDEInit(flags, DdeMacroCallback, CGNString(kDdeService), instance) != 0;
  g_ddeInstance = DWORD(instance);
  return ok;
}

void StopDdeMacroServer()
{
  OSDDEUnInit();
  g_ddeInstance = 0;
}

bool ParseDdeMacroCommand(const char* pszCommand, DdeMacroCommand& command, CGNString& error)
{
  std::string text = Trimmed(pszCommand ? pszCommand : "");
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
    text = Trimmed(text.substr(1, text.size() - 2));
  const size_t open = text.find('(');
  const std::string verb = Trimmed(text.substr(0, open));
  if (open == std::string::npos || text.back() != ')' || lstrcmpiA(verb.c_str(), kRunMacro) != 0) {
    error.sprintf("Error: un-supported command '%s'", verb.c_str());
    return false;
  }
  std::vector<std::string> args;
  const std::string inside = text.substr(open + 1, text.size() - open - 2);
  for (size_t start = 0;;) {
    const size_t comma = inside.find(',', start);
    args.push_back(Trimmed(inside.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos)
      break;
    start = comma + 1;
  }
  if (args.empty() || args[0].empty()) {
    error = "Error: Macro directory is missing.";
    return false;
  }
  if (args.size() < 2 || args[1].empty()) {
    error = "Error: Macro name is missing.";
    return false;
  }
  command.folder = args[0].c_str();
  command.name = args[1].c_str();
  for (size_t i = 2; i < args.size(); ++i) {
    CGNString name, value;
    if (!ParseParmVal(args[i].c_str(), name, value)) {
      error.sprintf("Error: Macro parameter '%s' is not a name=value pair.", args[i].c_str());
      return false;
    }
    command.names.AddItem(name);
    command.values.AddItem(value);
  }
  return true;
}

void ExecuteDdeMacroCommand(const char* pszCommand)
{
  DdeMacroCommand command;
  CGNString error;
  if (!ParseDdeMacroCommand(pszCommand, command, error)) {
    OutputDebugStringA(error);
    return;
  }
  g_pending.push_back(command);
  ArmPendingTimer(0);
}

bool RunMacroInFolder(const CGNString& folder, const CGNString& name, const CGNStringList& names,
                      const CGNStringList& values)
{
  CUserApp* pApp = GetUserApp();
  CAppAdapter* pSession = pApp ? pApp->GetDefaultSession() : nullptr;
  if (!pSession)
    return false;
  CGNStringList folders;
  folders.AddItem(folder);
  CMacroFileList macros;
  pSession->GetMacroFiles(folders, macros);
  for (int i = 0; i < macros.GetCount(); ++i) {
    if (!macros.GetName(i) || strcmp(macros.GetName(i), name) != 0)
      continue;
    CZQStatusList status;
    bool bRead = false;
    return PlayListedMacro(macros, i, pSession, &names, &values, status, bRead);
  }
  return false;
}

bool PlayListedMacro(CMacroFileList& macros, int i, CAppAdapter* pSession, const CGNStringList* pNames,
                     const CGNStringList* pValues, CZQStatusList& status, bool& bRead, CSchemaAdapter* pWindow,
                     bool bShowReadError)
{
  CCSMacroPlayer player(pSession, GetWorkflowLog().IsMacroLogOn(), false);
  player.SetReadErrorsShown(bShowReadError);
  CGNString path;
  path.MakeFilePath(CGNString(macros.GetFolder(i)), CGNString(macros.GetFileName(i)));
  bRead = player.ReadMacroFile(path, pNames, pValues, false);
  // A refused file is reported as the reader worded it, naming the file.
  if (!bRead && !player.GetReadError().IsEmpty())
    status.AddEntryWithText(IDS_MACRO_BAD_FILE, 2, player.GetReadError());
  return bRead && player.PlayMacro(status, pWindow, pSession, false);
}
