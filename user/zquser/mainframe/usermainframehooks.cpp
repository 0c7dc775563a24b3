// The main frame's answers to the outside test tool (testhooks.h) and the
// wait for the tool's command while the workflow stands at a breakpoint.
#include "appsessions.h"
#include "csalhook.h"
#include "csworkspace.h"
#include "menutesthook.h"
#include "qdksession.h"
#include "schemaview.h"
#include "testhooks.h"
#include "usermainframe.h"
#include "zfcpref.h"
#include "zutils.h"

namespace {

bool HooksAllowed() { return GetUserTestState().bAllowed; }

}  // namespace

LRESULT CUserMainFrame::OnTestModeOn(WPARAM, LPARAM lParam)
{
  if (!HooksAllowed())
    return Default();
  GetUserTestState().hTester = reinterpret_cast<HWND>(lParam);
  WorkflowTestHook::Instance().SetOn(true);
  return 0;
}

LRESULT CUserMainFrame::OnTestModeOff(WPARAM, LPARAM)
{
  if (!HooksAllowed())
    return Default();
  // Off also empties the workflow context and puts the stepping back to
  // running.
  WorkflowTestHook::Instance().SetOn(false);
  UserTestState& state = GetUserTestState();
  state.hCurrentDialog = nullptr;
  state.bModalDialogRunning = false;
  return 0;
}

LRESULT CUserMainFrame::OnTestGetContext(WPARAM, LPARAM)
{
  if (!HooksAllowed())
    return Default();
  CGNString context;
  WorkflowTestHook::Instance().GetContextText(context);
  return WriteTestText(context) == -2 ? -2 : 0;
}

LRESULT CUserMainFrame::OnTestIsWaiting(WPARAM, LPARAM)
{
  if (!HooksAllowed())
    return Default();
  return m_bWaitingForTester ? 1 : 0;
}

LRESULT CUserMainFrame::OnTestCurrentDialog(WPARAM, LPARAM)
{
  if (!HooksAllowed())
    return Default();
  if (HWND hDialog = GetUserTestState().hCurrentDialog)
    return reinterpret_cast<LRESULT>(hDialog);
  CMDISchemaView* pView = GetActiveFormView();
  return pView ? reinterpret_cast<LRESULT>(pView->m_hWnd) : 0;
}

LRESULT CUserMainFrame::OnTestAddBreakpoint(WPARAM, LPARAM)
{
  if (!HooksAllowed())
    return Default();
  CGNString name;
  if (ReadTestText(name) == -2)
    return -2;
  WorkflowTestHook::Instance().AddBreakpoint(name);
  return 0;
}

LRESULT CUserMainFrame::OnTestRemoveBreakpoint(WPARAM, LPARAM)
{
  if (!HooksAllowed())
    return Default();
  CGNString name;
  if (ReadTestText(name) == -2)
    return -2;
  WorkflowTestHook::Instance().RemoveBreakpoint(name);
  return 0;
}

LRESULT CUserMainFrame::OnTestClearBreakpoints(WPARAM, LPARAM)
{
  if (!HooksAllowed())
    return Default();
  WorkflowTestHook::Instance().ClearBreakpoints();
  return 0;
}

LRESULT CUserMainFrame::OnTestBreak(WPARAM, LPARAM)
{
  if (!HooksAllowed())
    return Default();
  WorkflowTestHook::Instance().Break();
  return OnTestForeground(0, 0);
}

LRESULT CUserMainFrame::OnTestForeground(WPARAM, LPARAM)
{
  if (!HooksAllowed())
    return Default();
  return ZSetForegroundWindow(m_hWnd) ? 0 : -1;
}

LRESULT CUserMainFrame::OnTestModalOpen(WPARAM, LPARAM)
{
  if (!HooksAllowed())
    return Default();
  return GetUserTestState().bModalDialogRunning ? 1 : 0;
}

LRESULT CUserMainFrame::OnTestLoginData(WPARAM, LPARAM)
{
  if (!HooksAllowed())
    return Default();
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  CAppSessions* pSessions = GetAppSessions();
  IZQPreferenceSet* pPrefs = pSessions ? pSessions->GetPreferenceSet() : nullptr;
  const char* pszPrefServer = nullptr;
  if (pPrefs && pPrefs->GetPreferenceType() == IZQPreferenceSet::ServerPreferences)
    if (auto* pServerSet = dynamic_cast<CZQPreferenceSet*>(pPrefs))
      pszPrefServer = pServerSet->GetServerName();
  return WriteTestText(TestLoginText(pWorkspace ? pWorkspace->GetUserName() : nullptr, pszPrefServer)) == -2 ? -2 : 0;
}

LRESULT CUserMainFrame::OnTestServerPort(WPARAM, LPARAM)
{
  if (!HooksAllowed())
    return Default();
  CGNString name;
  if (ReadTestText(name) == -2)
    return -2;
  CUserWorkspace* pWorkspace = DefaultWorkspace();
  CGNString port;
  if (pWorkspace)
    port = TestServerPortText(pWorkspace->GetServerList(), name);
  if (!port.IsEmpty())
    WriteTestText(port);
  return 0;
}

LRESULT CUserMainFrame::OnTestMenuItems(WPARAM, LPARAM)
{
  if (!HooksAllowed())
    return Default();
  HMENU menu = OpenMenu();
  if (!menu)
    return -1;
  return WriteTestText(MenuItemsText(menu)) == -2 ? -2 : ::GetMenuItemCount(menu);
}

LRESULT CUserMainFrame::OnTestHelpTopic(WPARAM, LPARAM)
{
  if (!HooksAllowed())
    return Default();
  return m_bContextHelpMode ? -1 : m_nContextHelpTopic;
}

int CUserMainFrame::WaitForTester()
{
  WorkflowTestHook& hook = WorkflowTestHook::Instance();
  m_bWaitingForTester = 1;
  ::SetCapture(m_hWnd);
  ::PostMessageA(GetUserTestState().hTester, WM_TESTER_STOPPED, 0, 0);
  int result = 0;
  MSG msg;
  while (hook.IsOn() && !result) {
    if (::GetMessageA(&msg, nullptr, 0, 0) <= 0) {
      // The program ends: the loop that runs it takes the quit again.
      ::PostQuitMessage(int(msg.wParam));
      break;
    }
    if (msg.message >= WM_TESTER_RUN && msg.message <= WM_TESTER_LAST_ANSWER) {
      result = int(msg.message - WM_TESTER_RUN) + 1;
      break;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
    ::SetCapture(m_hWnd);
  }
  ::ReleaseCapture();
  m_bWaitingForTester = 0;
  ZSetForegroundWindow(m_hWnd);
  return result;
}

bool CUserMainFrame::PollTesterBreak()
{
  MSG msg;
  if (!WorkflowTestHook::Instance().IsOn() || !::PeekMessageA(&msg, nullptr, WM_TEST_BREAK, WM_TEST_BREAK, PM_REMOVE))
    return false;
  WorkflowTestHook::Instance().Break();
  return true;
}
