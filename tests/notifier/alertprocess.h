// The alert client as its own process: alert.exe beside the test program,
// started with a command line against a test server in a home folder of the
// test's own, its summary window found by process and ended from the menu.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../server/test_server.h"
#include "../zqsfc/zfcserverfixture.h"
#include "alerttest.h"
#include "cappenv.h"
#include "mainfrm.h"
#include "notifyres.h"
#include "zwutltest.h"

namespace alerttest {

class AlertProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zwutltest::ClearEnvironment();
    home_ = zqtest::ScratchPath(("alertproc" + std::to_string(GetTickCount())).c_str());
    CreateDirectoryA(home_.c_str(), nullptr);
    CGNString joe("joe"), folder(home_.c_str());
    ASSERT_EQ(1, CAppEnv::AddUser(joe, folder));
  }
  void TearDown() override {
    for (PROCESS_INFORMATION& p : started_) {
      if (WaitForSingleObject(p.hProcess, 0) == WAIT_TIMEOUT) {
        if (HWND w = MainWindow(p.dwProcessId)) PostMessageA(w, WM_COMMAND, ID_APP_EXIT, 0);
        if (WaitForSingleObject(p.hProcess, 10000) == WAIT_TIMEOUT) TerminateProcess(p.hProcess, 1);
      }
      CloseHandle(p.hProcess);
      CloseHandle(p.hThread);
    }
    zwutltest::ClearEnvironment();
  }
  void StartServer(const std::string& lines) {
    ASSERT_TRUE(server_.StartWithState(11, LoginFixture() + kAlertForm + lines)) << server_.error();
    ASSERT_TRUE(WriteServerFile(home_, server_.port()));
    Remember("joe", "pw");
  }
  // Starts alert.exe (beside this program) with these switches.
  PROCESS_INFORMATION Start(const std::string& switches) {
    char self[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::string program(self);
    program = program.substr(0, program.find_last_of('\\') + 1) + "alert.exe";
    std::string line = "\"" + program + "\" " + switches;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION p{};
    EXPECT_TRUE(CreateProcessA(program.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &p))
        << program;
    if (p.hProcess) started_.push_back(p);
    return p;
  }
  // The first top-level window of the process that `match` accepts, or null.
  static HWND WindowOf(DWORD pid, const std::function<bool(HWND)>& match) {
    struct Find {
      DWORD pid;
      const std::function<bool(HWND)>& match;
      HWND found;
    } f{pid, match, nullptr};
    EnumWindows(
        [](HWND w, LPARAM l) -> BOOL {
          auto* f = reinterpret_cast<Find*>(l);
          DWORD owner = 0;
          GetWindowThreadProcessId(w, &owner);
          if (owner != f->pid || !f->match(w)) return TRUE;
          f->found = w;
          return FALSE;
        },
        LPARAM(&f));
    return f.found;
  }
  // The process's summary window (its dialog), or null.
  static HWND MainWindow(DWORD pid) {
    return WindowOf(pid, [](HWND w) {
      char cls[16] = "";
      GetClassNameA(w, cls, sizeof cls);
      return !strcmp(cls, "#32770") && GetDlgItem(w, AFX_IDW_STATUS_BAR);
    });
  }
  // A shown window of the process whose title starts with `title`, or null.
  static HWND ShownWindowOf(DWORD pid, const char* title) {
    return WindowOf(pid, [title](HWND w) {
      char text[128] = "";
      GetWindowTextA(w, text, sizeof text);
      return IsWindowVisible(w) && !strncmp(text, title, strlen(title));
    });
  }
  // The titles of the started processes' shown windows, for a failure.
  std::string ShownWindows() {
    std::string titles;
    EnumWindows(
        [](HWND w, LPARAM l) -> BOOL {
          char title[128] = "";
          DWORD pid = 0;
          GetWindowThreadProcessId(w, &pid);
          if (pid != GetCurrentProcessId() && IsWindowVisible(w) && GetWindowTextA(w, title, sizeof title))
            *reinterpret_cast<std::string*>(l) += std::string(" [") + title + "]";
          return TRUE;
        },
        LPARAM(&titles));
    return "shown:" + titles;
  }
  // Waits until the server has registered the client's listener.
  bool Registered(size_t count = 1) {
    return PumpUntil([&] { return server_.OutputLines("102 user joe ").size() >= count; }, 20000);
  }

  TestServer server_;
  std::string home_;
  std::vector<PROCESS_INFORMATION> started_;
};

}  // namespace alerttest
