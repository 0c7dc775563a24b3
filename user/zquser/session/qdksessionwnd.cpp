// The session's slots that need the program's macro player and the window
// openers not built yet. Until those exist they answer as a
// program without them does: no window (null, false, empty), nothing shown
// and no macro found by name. The window slots that are built are defined
// with the program (user/zquser/mainframe/qdksession*.cpp).
// The test tool's wait and break poll and the help topics go to the
// application and its main window; the home page and the recent entry
// points are the program's (user/zquser/mainframe/qdksessionstart.cpp).
// The report window, the report runs and the support files are in
// user/zquser/reports/.
#include "afxapp.h"
#include "afxids.h"
#include "csmacworkflow.h"
#include "macroparmsdlg.h"
#include "qdksession.h"
#include "sessionhost.h"

namespace {

// Message of a macro name missing from the user's macro list.
constexpr int kMsgMacroNotFound = 1620;

}  // namespace

// The workspace's capabilities never ask the user client to play a macro.
bool CQDKSession::PlayMacroInHost(const CGNString&, const CGNString&) { return false; }
std::unique_ptr<CWorkflowMacroPlayer> CQDKSession::CreateWorkflowMacroPlayer(bool bTrace, const CGNString& server,
                                                                          const CGNString& origin)
{
  return MakeWorkflowMacroPlayer(this, bTrace, server, origin);
}
// A macro's Set-user step: the log-in of an automation client.
bool CQDKSession::Login(const CGNString& user, const CGNString& password, CZQStatusList&)
{
  return LoginUser(user, password);
}

bool CQDKSession::RunMacro(const CGNString& name, const CGNStringList& parameters, const CGNStringList& values,
                           CZQStatusList& status)
{
  CSessionHost* pHost = GetSessionHost();
  if (!pHost) {
    status.AddMessage(kMsgMacroNotFound, 2);
    return false;
  }
  return pHost->RunMacroByName(name, this, parameters, values, &status);
}

// Only a session made to show dialogs asks for a macro's parameters.
bool CQDKSession::AskMacroParameters(const CGNStringList& parameters, CGNStringList& values)
{
  return IsInteractive() && ::AskMacroParameters(parameters, values);
}
// Without the program's main window there is no tool to wait for: run on.
int CQDKSession::WaitForQACommand()
{
  CSessionHost* pHost = GetSessionHost();
  return pHost ? pHost->WaitForTester() : 1;
}
bool CQDKSession::IsQABreakRequested()
{
  CSessionHost* pHost = GetSessionHost();
  return pHost && pHost->PollTesterBreak();
}
void CQDKSession::ShowHelpTopics()
{
  CWinApp* pApp = AfxGetApp();
  if (pApp && pApp->m_pMainWnd)
    pApp->m_pMainWnd->SendMessage(WM_COMMAND, ID_HELP_FINDER);
}
