// alert.exe as a person starts it: one instance at a time, the summary
// window shown at start-up only when asked for, and the menu's exit that
// withdraws the registration.
#include "alertprocess.h"

namespace {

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

}  // namespace
