// The outside test tool's hooks as the tool meets them: a process of its
// own (zqhooktool) creates "QAZorvicDialogForm", sends one message to the
// main window and reads the section back. Without the test switch the
// window does not answer; with it the table's answers, the workflow
// context, breakpoints, the login and port texts within the section, and
// the wait for the tool's command.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "../../zqsfc/zfcserverfixture.h"
#include "csalhook.h"
#include "csworkspace.h"
#include "hooktool.h"
#include "menutesthook.h"
#include "mainframetest.h"
#include "qdksession.h"
#include "qdksessionmgr.h"
#include "testhooks.h"
#include "zfcserver.h"

namespace usermainframehookstest {

using hooktool::ToolAnswer;

class HooksTest : public mainframetest::MainFrameTest {
protected:
  void SetUp() override
  {
    MainFrameTest::SetUp();
    CZQStatusList status;
    session_ = manager_.CreateSession(0, nullptr, true, false, status);
    ASSERT_NE(session_, nullptr);
    app_.SetDefaultSession(session_);
    CUserWorkspace* workspace = session_->GetWorkspace();
    workspace->SetUser("joe");
    workspace->SetPassword("secret");
    CZQSession& api = workspace->GetSession();
    api.AddServer(api.NewServer("alpha", "joe", "secret"));
    AllowTestHooks(true);
  }
  void TearDown() override
  {
    AllowTestHooks(false);
    WorkflowTestHook::Instance().ClearBreakpoints();
    app_.SetDefaultSession(nullptr);
    MainFrameTest::TearDown();
  }

  // Runs the tool for one message to the main window.
  ToolAnswer Tool(UINT message, const char* mode = "text", const std::string& text = "")
  {
    return hooktool::Run(frame_->m_hWnd, message, mode, text);
  }
  LRESULT Send(UINT message, LPARAM lParam = 0) { return frame_->SendMessage(message, 0, lParam); }

  CQDKSessionMgr manager_;
  CQDKSession* session_ = nullptr;
};

TEST_F(HooksTest, WithoutTheTestSwitchNothingAnswers)
{
  AllowTestHooks(false);
  EXPECT_EQ(Send(WM_TEST_MODE_ON, LPARAM(frame_->m_hWnd)), 0);
  EXPECT_FALSE(WorkflowTestHook::Instance().IsOn());
  // A breakpoint the tool names is not taken, and the section is left.
  ToolAnswer added = Tool(WM_TEST_ADD_BREAKPOINT, "text", "Link A");
  EXPECT_EQ(added.result, 0);
  EXPECT_TRUE(WorkflowTestHook::Instance().GetBreakpoints().empty());
  EXPECT_EQ(Tool(WM_TEST_LOGIN_DATA, "text", "untouched").text, "untouched");
  GetUserTestState().bModalDialogRunning = true;
  EXPECT_EQ(Send(WM_TEST_MODAL_OPEN), 0);
  GetUserTestState().bModalDialogRunning = false;
}

TEST_F(HooksTest, AnswersOfTheTable)
{
  static const struct {
    UINT message;
    const char* mode;
    long result;
  } kCases[] = {
      {WM_TEST_MODE_ON, "none", 0},       {WM_TEST_IS_WAITING, "none", 0},  {WM_TEST_MODAL_OPEN, "none", 0},
      {WM_TEST_GET_CONTEXT, "none", -2},  {WM_TEST_ADD_BREAKPOINT, "none", -2},
      {WM_TEST_REMOVE_BREAKPOINT, "none", -2}, {WM_TEST_LOGIN_DATA, "none", -2},
      {WM_TEST_SERVER_PORT, "none", -2},  {WM_TEST_CLEAR_BREAKPOINTS, "none", 0},
      {WM_TEST_CURRENT_DIALOG, "none", 0}, {WM_TEST_MODE_OFF, "none", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(Tool(c.message, c.mode).result, c.result);
  }
  // The modal-dialog flag and the current dialog window as the dialog host
  // frame publishes them.
  Send(WM_TEST_MODE_ON, LPARAM(frame_->m_hWnd));
  GetUserTestState().bModalDialogRunning = true;
  GetUserTestState().hCurrentDialog = frame_->GetToolBar().m_hWnd;
  EXPECT_EQ(Tool(WM_TEST_MODAL_OPEN, "none").result, 1);
  EXPECT_EQ(HWND(Send(WM_TEST_CURRENT_DIALOG)), frame_->GetToolBar().m_hWnd);
  // Ending the test mode clears both.
  Send(WM_TEST_MODE_OFF);
  EXPECT_EQ(Send(WM_TEST_MODAL_OPEN), 0);
  EXPECT_EQ(Send(WM_TEST_CURRENT_DIALOG), 0);
  // The foreground: 0 when the main window gets it.
  EXPECT_EQ(Send(WM_TEST_FOREGROUND), 0);
  EXPECT_EQ(GetForegroundWindow(), frame_->m_hWnd);
}

TEST_F(HooksTest, ContextJoinedWithCharacterOneAndEmptyWhenEmpty)
{
  WorkflowTestHook& hook = WorkflowTestHook::Instance();
  Send(WM_TEST_MODE_ON, LPARAM(frame_->m_hWnd));
  EXPECT_TRUE(hook.IsOn());
  EXPECT_EQ(Tool(WM_TEST_GET_CONTEXT, "text", "stale").text, "");
  hook.PushContext(CGNString("Form = Demo"));
  hook.PushContext(CGNString("Condition = 4"));
  hook.PushContext(CGNString("Active Link = AL1"));
  ToolAnswer answer = Tool(WM_TEST_GET_CONTEXT);
  EXPECT_EQ(answer.result, 0);
  EXPECT_EQ(answer.text, "Form = Demo\x01" "Condition = 4\x01" "Active Link = AL1\x01");
  // Test mode off empties the context.
  Send(WM_TEST_MODE_OFF);
  EXPECT_FALSE(hook.IsOn());
  EXPECT_EQ(Tool(WM_TEST_GET_CONTEXT, "text", "stale").text, "");
}

TEST_F(HooksTest, BreakpointsAddRemoveAndClear)
{
  const std::vector<CGNString>& breakpoints = WorkflowTestHook::Instance().GetBreakpoints();
  for (const char* name : {"AL1", "AL2", "AL1"})
    EXPECT_EQ(Tool(WM_TEST_ADD_BREAKPOINT, "text", name).result, 0);
  ASSERT_EQ(breakpoints.size(), 3u);
  // An unknown name changes nothing; a known one removes its first copy.
  EXPECT_EQ(Tool(WM_TEST_REMOVE_BREAKPOINT, "text", "AL9").result, 0);
  EXPECT_EQ(breakpoints.size(), 3u);
  EXPECT_EQ(Tool(WM_TEST_REMOVE_BREAKPOINT, "text", "AL1").result, 0);
  ASSERT_EQ(breakpoints.size(), 2u);
  EXPECT_STREQ(breakpoints[0], "AL2");
  EXPECT_STREQ(breakpoints[1], "AL1");
  EXPECT_EQ(Send(WM_TEST_CLEAR_BREAKPOINTS), 0);
  EXPECT_TRUE(breakpoints.empty());
  // A section without a NUL is read up to its end, not past it.
  EXPECT_EQ(Tool(WM_TEST_ADD_BREAKPOINT, "fill").result, 0);
  ASSERT_EQ(breakpoints.size(), 1u);
  EXPECT_EQ(std::string(breakpoints[0]), std::string(4096, 'x'));
}

TEST_F(HooksTest, LoginDataKeepFourFieldsWithoutPasswordOrAuthentication)
{
  ToolAnswer answer = Tool(WM_TEST_LOGIN_DATA, "text", "stale text that is longer");
  EXPECT_EQ(answer.result, 0);
  EXPECT_EQ(answer.text, "joe\x01\x01\x01");
  EXPECT_EQ(answer.text.find("secret"), std::string::npos);
}

TEST_F(HooksTest, ServerPortOfAKnownServerOnly)
{
  // The names a server reports of itself: its host and its DNS name.
  TestServer server;
  ASSERT_TRUE(server.StartWithState(11, LoginFixture() + "info 48 char hosta\ninfo 49 char hosta.example.com\n"))
      << server.error();
  CZQSession& api = session_->GetWorkspace()->GetSession();
  ASSERT_TRUE(api.SetServerPort("localhost", server.port(), 0));
  CZQServer* local = api.AddServer(api.NewServer("localhost", "joe", "pw"));
  ASSERT_NE(local, nullptr);
  ASSERT_TRUE(local->RefreshHostNames());
  local->SetTcpPort(2020);
  local->SetRpcProgram(390621);
  static const struct {
    const char* name;
    const char* text;
  } kCases[] = {{"hosta", "2020\x01" "390621"},
                {"HOSTA.example.COM", "2020\x01" "390621"},
                {"alpha", "alpha"},  // a server name the server never reported
                {"beta", "beta"},
                {"", ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ToolAnswer answer = Tool(WM_TEST_SERVER_PORT, "text", c.name);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.text, c.text);
  }
}

TEST_F(HooksTest, AWriteLongerThanTheSectionIsCutAndEndsWithNul)
{
  Send(WM_TEST_MODE_ON, LPARAM(frame_->m_hWnd));
  WorkflowTestHook::Instance().PushContext(CGNString(std::string(5000, 'c').c_str()));
  ToolAnswer answer = Tool(WM_TEST_GET_CONTEXT, "fill");
  EXPECT_EQ(answer.result, 0);
  EXPECT_EQ(answer.text, std::string(4095, 'c'));
  Send(WM_TEST_MODE_OFF);
}

// A tester window: at the client's stop it checks that the client says it
// waits, then answers with its message to the client's thread (or ends
// the test mode).
class Tester {
public:
  Tester()
  {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ZqHookTester";
    RegisterClassA(&wc);
    hwnd = CreateWindowA("ZqHookTester", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, LONG_PTR(this));
  }
  ~Tester() { DestroyWindow(hwnd); }
  HWND hwnd;
  HWND client = nullptr;
  UINT answer = 0;
  LRESULT waitingSeen = -1;
  int stops = 0;

private:
  static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
  {
    auto* self = reinterpret_cast<Tester*>(GetWindowLongPtrA(w, GWLP_USERDATA));
    if (m == WM_TESTER_STOPPED && self) {
      ++self->stops;
      self->waitingSeen = SendMessageA(self->client, WM_TEST_IS_WAITING, 0, 0);
      if (self->answer == WM_TEST_MODE_OFF)
        PostMessageA(self->client, WM_TEST_MODE_OFF, 0, 0);
      else
        PostThreadMessageA(GetCurrentThreadId(), self->answer, 0, 0);
      return 0;
    }
    return DefWindowProcA(w, m, wp, lp);
  }
};

TEST_F(HooksTest, WaitForTesterTakesTheToolsAnswer)
{
  Tester tester;
  tester.client = frame_->m_hWnd;
  Send(WM_TEST_MODE_ON, LPARAM(tester.hwnd));
  static const struct {
    UINT answer;
    int result;
  } kCases[] = {{0x81E, 1}, {0x81F, 2}, {0x820, 3}, {0x821, 4}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer);
    tester.answer = c.answer;
    tester.waitingSeen = -1;
    EXPECT_EQ(app_.WaitForTester(), c.result);
    EXPECT_EQ(tester.waitingSeen, 1);
    EXPECT_EQ(Send(WM_TEST_IS_WAITING), 0);
    EXPECT_EQ(GetCapture(), nullptr);
  }
  // The session's slot reaches the same wait.
  tester.answer = 0x820;
  EXPECT_EQ(session_->WaitForQACommand(), 3);
  // Test mode ending while the client waits: 0.
  tester.answer = WM_TEST_MODE_OFF;
  EXPECT_EQ(app_.WaitForTester(), 0);
  EXPECT_FALSE(WorkflowTestHook::Instance().IsOn());
  EXPECT_EQ(tester.stops, 6);
}

TEST_F(HooksTest, BreakPollTakesAWaitingBreakInTestModeOnly)
{
  PostMessageA(frame_->m_hWnd, WM_TEST_BREAK, 0, 0);
  EXPECT_FALSE(app_.PollTesterBreak());
  MSG msg;
  EXPECT_TRUE(PeekMessageA(&msg, frame_->m_hWnd, WM_TEST_BREAK, WM_TEST_BREAK, PM_NOREMOVE));
  Send(WM_TEST_MODE_ON, LPARAM(frame_->m_hWnd));
  EXPECT_TRUE(session_->IsQABreakRequested());
  EXPECT_FALSE(PeekMessageA(&msg, frame_->m_hWnd, WM_TEST_BREAK, WM_TEST_BREAK, PM_NOREMOVE));
  EXPECT_EQ(WorkflowTestHook::Instance().GetLastCommand(), int(WorkflowTestHook::kCommandBreak));
  EXPECT_FALSE(app_.PollTesterBreak());
  Send(WM_TEST_MODE_OFF);
}

TEST(TestHooksSwitch, OnlyTheWordItself)
{
  static const struct {
    const char* line;
    bool on;
  } kCases[] = {{"-testhooks", true},          {"/TestHooks", true},   {"-app=x -testhooks -server=y", true},
                {"-testhooksx", false},        {"x-testhooks", false}, {"", false},
                {"\"-app=-testhooks\"", false}, {nullptr, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line ? c.line : "(null)");
    EXPECT_EQ(HasTestHooksSwitch(c.line), c.on);
  }
}

TEST(TestHooksText, LoginAndPortTexts)
{
  EXPECT_EQ(std::string(TestLoginText("joe", "prefsrv")), "joe\x01\x01\x01prefsrv");
  EXPECT_EQ(std::string(TestLoginText(nullptr, nullptr)), "\x01\x01\x01");
}

}  // namespace usermainframehookstest

namespace menuhooktest {

// The items' text the menu hook writes: flags, a tab, the caption as the
// menu holds it.
TEST(MenuTestHook, ItemsTextGivesEachItemsStateAndCaption)
{
  HMENU sub = CreatePopupMenu();
  AppendMenuA(sub, MF_STRING, 2, "&Mail Recipient");
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 1, "&Delete\tCtrl+D");
  AppendMenuA(menu, MF_STRING | MF_GRAYED, 3, "&Modify All");
  AppendMenuA(menu, MF_STRING | MF_CHECKED, 4, "&Toolbar");
  AppendMenuA(menu, MF_STRING | MF_CHECKED | MF_GRAYED, 5, "&Details");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_POPUP, UINT_PTR(sub), "Sen&d Form");
  AppendMenuA(menu, MF_OWNERDRAW, 6, reinterpret_cast<const char*>(menu));
  EXPECT_EQ(std::string("-\t&Delete\tCtrl+D\n"
                        "g\t&Modify All\n"
                        "c\t&Toolbar\n"
                        "gc\t&Details\n"
                        "s\t\n"
                        "p\tSen&d Form\n"
                        "o\t\n"),
            std::string(MenuItemsText(menu)));
  DestroyMenu(menu);
}

// The popup shown now follows the notices its window handled: opened,
// a submenu opened and closed, the menu loop's end.
TEST(MenuTestHook, OpenMenuFollowsTheOpeningAndClosingNotices)
{
  HWND window = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  HMENU bar = CreatePopupMenu(), sub = CreatePopupMenu();
  EXPECT_EQ(nullptr, OpenMenu());
  WatchOpenMenus(true);
  SendMessageA(window, WM_INITMENUPOPUP, WPARAM(bar), 0);
  EXPECT_EQ(bar, OpenMenu());
  SendMessageA(window, WM_INITMENUPOPUP, WPARAM(sub), 1);
  EXPECT_EQ(sub, OpenMenu());
  SendMessageA(window, WM_UNINITMENUPOPUP, WPARAM(sub), 0);
  EXPECT_EQ(bar, OpenMenu());
  SendMessageA(window, WM_EXITMENULOOP, 0, 0);
  EXPECT_EQ(nullptr, OpenMenu());
  // Unwatched, no notice counts.
  WatchOpenMenus(false);
  SendMessageA(window, WM_INITMENUPOPUP, WPARAM(bar), 0);
  EXPECT_EQ(nullptr, OpenMenu());
  DestroyMenu(bar);
  DestroyMenu(sub);
  DestroyWindow(window);
}

}  // namespace menuhooktest
