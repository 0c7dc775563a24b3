// alert.exe as a person starts it: one instance at a time, the summary
// window shown at start-up only when asked for, and the menu's exit that
// withdraws the registration; a login cancelled while the server holds its
// user check undoes nothing it did not do, and an Exit while the login runs
// ends the program cleanly: it cancels the login, so no registration is made
// after the session has ended. A user on the command line is the login's,
// with the settings of that user's home folder.
#include "alertprocess.h"
#include "zwutlres.h"

namespace processtest {

using alerttest::AlertProcessTest;
using alerttest::PumpUntil;

TEST_F(AlertProcessTest, ASecondInstanceEndsAtOnce) {
  StartServer(alerttest::kModern);
  PROCESS_INFORMATION first = Start("-user=joe -password=pw");
  ASSERT_TRUE(Registered()) << ShownWindows() << server_.ServerOutput();
  PROCESS_INFORMATION second = Start("-user=joe -password=pw");
  ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(second.hProcess, 10000)) << "the second instance kept running";
  EXPECT_EQ(1u, server_.OutputLines("102 user joe ").size()) << "only the first one logs in";
  EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(first.hProcess, 0));

  // The menu's exit ends the first one and withdraws its registration.
  HWND frame = MainWindow(first.dwProcessId);
  ASSERT_TRUE(frame);
  PostMessageA(frame, WM_COMMAND, ID_APP_EXIT, 0);
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(first.hProcess, 10000));
  EXPECT_EQ(1u, server_.OutputLines("103 user joe ").size()) << server_.ServerOutput();
}

TEST_F(AlertProcessTest, StartVisibleOneShowsTheSummaryAndAnythingElseNot) {
  static const struct {
    const char* value;
    bool shown;
  } kCases[] = {{"1", true}, {"2", false}, {nullptr, false}};
  StartServer(alerttest::kModern);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value ? c.value : "no switch");
    size_t before = server_.OutputLines("102 user joe ").size();
    std::string switches = "-user=joe -password=pw";
    if (c.value) switches += std::string(" -StartVisible=") + c.value;
    PROCESS_INFORMATION p = Start(switches);
    ASSERT_TRUE(Registered(before + 1)) << ShownWindows() << server_.ServerOutput();
    HWND frame = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (frame = MainWindow(p.dwProcessId)) != nullptr; }));
    // The login has ended; what start-up shows it shows right after.
    PumpUntil([&] { return IsWindowVisible(frame) != FALSE; }, 2000);
    EXPECT_EQ(c.shown, IsWindowVisible(frame) != FALSE);
    PostMessageA(frame, WM_COMMAND, ID_APP_EXIT, 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(p.hProcess, 10000));
  }
}

// The user check is the login's first step: cancelled while the server
// holds it, the login has neither a registration to withdraw nor a record,
// so nothing reaches the server after it, even once the held call returns.
// The login dialog then asks again; an Exit given while it is up ends the
// program cleanly, although the login command is still on the stack.
TEST_F(AlertProcessTest, CancelWhileTheUserCheckHangsWithdrawsNothingAndExitEndsCleanly) {
  constexpr int kHoldMs = 4000;
  StartServer(std::string(alerttest::kModern) + "hold 32 " + std::to_string(kHoldMs) + "\n");
  PROCESS_INFORMATION p = Start("-user=joe -password=pw");
  ASSERT_TRUE(PumpUntil([&] { return !server_.OutputLines("hold 32").empty(); }, 20000)) << server_.ServerOutput();
  HWND status = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (status = ShownWindowOf(p.dwProcessId, "Login Status")) != nullptr; }))
      << ShownWindows();
  PostMessageA(status, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(status); })) << "the status window stayed";
  alerttest::Pump(kHoldMs + 2000);
  ASSERT_EQ(WAIT_TIMEOUT, WaitForSingleObject(p.hProcess, 0)) << "the program ended before the Exit";
  HWND main = MainWindow(p.dwProcessId);
  ASSERT_NE(nullptr, main) << ShownWindows();
  PostMessageA(main, WM_COMMAND, ID_APP_EXIT, 0);
  EXPECT_TRUE(PumpUntil([&] { return WaitForSingleObject(p.hProcess, 0) == WAIT_OBJECT_0; }, 10000))
      << "the program stayed after the Exit";
  DWORD code = 0;
  GetExitCodeProcess(p.hProcess, &code);
  EXPECT_LT(code, 0xC0000000u) << "the program ended on an exception";
  EXPECT_TRUE(server_.OutputLines("102 ").empty()) << server_.ServerOutput();
  EXPECT_TRUE(server_.OutputLines("103 ").empty()) << server_.ServerOutput();
  EXPECT_EQ(1u, server_.OutputLines("hold 32").size()) << "the login was tried again";
}

// An Exit while the login thread waits for its user check must not end the
// session under the thread: the login is cancelled and the program ends
// (once the held call has returned) with nothing registered.
TEST_F(AlertProcessTest, ExitWhileTheUserCheckHangsCancelsTheLoginAndRegistersNothing) {
  constexpr int kHoldMs = 6000;
  StartServer(std::string(alerttest::kModern) + "hold 32 " + std::to_string(kHoldMs) + "\n");
  PROCESS_INFORMATION p = Start("-user=joe -password=pw");
  ASSERT_TRUE(PumpUntil([&] { return !server_.OutputLines("hold 32").empty(); }, 20000)) << server_.ServerOutput();
  DWORD held = GetTickCount();
  HWND main = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (main = MainWindow(p.dwProcessId)) != nullptr; })) << ShownWindows();
  PostMessageA(main, WM_COMMAND, ID_APP_EXIT, 0);
  EXPECT_TRUE(PumpUntil([&] { return WaitForSingleObject(p.hProcess, 0) == WAIT_OBJECT_0; }, kHoldMs + 5000))
      << "the program stayed after the Exit";
  DWORD code = 0;
  GetExitCodeProcess(p.hProcess, &code);
  EXPECT_LT(code, 0xC0000000u) << "the program ended on an exception";
  alerttest::Pump(int(kHoldMs - (GetTickCount() - held)) + 2000);
  EXPECT_TRUE(server_.OutputLines("102 ").empty()) << server_.ServerOutput();
  EXPECT_EQ(1u, server_.OutputLines("hold 32").size()) << "the login was tried again";
}

// Started with the user and password and no remembered login, the program
// logs in as that user and reads the settings of the user's home folder
// (its "Display Summary" shows the summary after the login); started with
// the user alone, the Login dialog shows the name.
TEST_F(AlertProcessTest, TheCommandLinesUserLogsInWithTheSettingsOfItsHome) {
  ASSERT_TRUE(server_.StartWithState(11, LoginFixture() + alerttest::kAlertForm + alerttest::kModern))
      << server_.error();
  ASSERT_TRUE(alerttest::WriteServerFile(home_, server_.port()));
  WritePrivateProfileStringA("Alert", "Display Summary", "1", (home_ + "\\zq.ini").c_str());

  PROCESS_INFORMATION p = Start("-user=joe -password=pw");
  ASSERT_TRUE(Registered()) << ShownWindows() << server_.ServerOutput();
  HWND frame = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (frame = MainWindow(p.dwProcessId)) != nullptr; }));
  EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(frame) != FALSE; }, 10000)) << ShownWindows();
  PostMessageA(frame, WM_COMMAND, ID_APP_EXIT, 0);
  ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(p.hProcess, 10000));

  PROCESS_INFORMATION q = Start("-user=joe");
  HWND login = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (login = ShownWindowOf(q.dwProcessId, "Login")) != nullptr; }, 20000))
      << ShownWindows();
  HWND user = GetDlgItem(login, IDC_ZWUTL_USER);
  char name[64] = "";
  DWORD_PTR length = 0;
  SendMessageTimeoutA(user, WM_GETTEXT, sizeof name, LPARAM(name), SMTO_ABORTIFHUNG, 2000, &length);
  EXPECT_STREQ("joe", name);
  PostMessageA(login, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace processtest
