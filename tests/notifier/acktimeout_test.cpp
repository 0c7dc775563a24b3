// A server that registers the client and never gets a first contact
// through: a minute after the login the summary window's status line
// names it. The wait is the program's own, so this test takes a minute.
#include "alertprocess.h"

namespace acktimeouttest {

using alerttest::AlertProcessTest;
using alerttest::PumpUntil;

// The status bar's first pane as another process reads it: WM_GETTEXT sent
// to the bar (GetWindowText across processes reads only the window's own
// caption, which a status bar never sets).
std::string StatusText(HWND frame) {
  char text[256] = "";
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutA(GetDlgItem(frame, AFX_IDW_STATUS_BAR), WM_GETTEXT, sizeof text, LPARAM(text),
                           SMTO_ABORTIFHUNG, 2000, &length))
    return "(no answer)";
  return std::string(text, length < sizeof text ? length : 0);
}

TEST_F(AlertProcessTest, ASilentServerIsReportedAfterAMinute) {
  // The first contact ends before its first byte.
  StartServer(std::string(alerttest::kModern) + "alertsend close 0\n");
  PROCESS_INFORMATION p = Start("-user=joe -password=pw");
  ASSERT_TRUE(Registered()) << ShownWindows() << server_.ServerOutput();
  DWORD registered = GetTickCount();
  HWND frame = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (frame = MainWindow(p.dwProcessId)) != nullptr; }));
  const std::string kTimeout = "Acknowledgement Timeout: localhost.";
  EXPECT_NE(kTimeout, StatusText(frame)) << "reported before the minute ran out";
  EXPECT_TRUE(PumpUntil([&] { return StatusText(frame) == kTimeout; }, 80000)) << StatusText(frame);
  DWORD waited = GetTickCount() - registered;
  EXPECT_GE(waited, 55000u);
  EXPECT_LE(waited, 70000u);
}

}  // namespace acktimeouttest
