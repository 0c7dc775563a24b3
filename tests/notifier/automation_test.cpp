// Open Alert List by the user client's automation object, against a local
// server registered as "VUZevavo.Vida" in HKEY_CLASSES_ROOT that records
// the dispatch ids called: a running object of the same user is reused
// (GetUser first), one of another user is left alone; a user client without
// a session is logged in (Login2 with 1); OpenNotificationList gets two
// empty texts; every failure ends in its message.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../util/mbfiles.h"
#include "alerttest.h"
#include "mainfrm.h"
#include "notifyapp.h"
#include "notifyres.h"
#include "testpaths.h"
#include "vidastubclass.h"

namespace automationtest {

class AutomationTestApp : public CNotifierApp {
 public:
  int DoMessageBox(const char* prompt, UINT, UINT) override {
    boxes.emplace_back(prompt);
    return IDOK;
  }
  std::vector<std::string> boxes;
};

class AutomationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _putenv("TZ=UTC");
    _tzset();
    CoInitialize(nullptr);
    zqtest::UnregisterVidaStub();
    std::string stamp = std::to_string(GetTickCount());
    created_ = zqtest::ScratchPath(("vidacreated" + stamp + ".txt").c_str());
    running_ = zqtest::ScratchPath(("vidarunning" + stamp + ".txt").c_str());
    app_.m_user = "joe";
    app_.m_nOpenList = 0;
    frame_ = new CMainFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->Create(IDD_ALERT_SUMMARY));
  }
  void TearDown() override {
    if (server_.hProcess) {
      PostThreadMessageA(server_.dwThreadId, WM_QUIT, 0, 0);
      if (WaitForSingleObject(server_.hProcess, 10000) == WAIT_TIMEOUT) TerminateProcess(server_.hProcess, 1);
      CloseHandle(server_.hProcess);
      CloseHandle(server_.hThread);
    }
    frame_->DestroyWindow();
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    zqtest::UnregisterVidaStub();
    DeleteFileA(created_.c_str());
    DeleteFileA(running_.c_str());
    CoUninitialize();
  }
  // The class as COM starts it: the stand-in recording into created_.
  void Register(const std::string& options, const char* program = "zqvidastub.exe") {
    ASSERT_TRUE(zqtest::RegisterVidaStub(created_ + " " + options, program));
  }
  // A user client that runs already, recording into running_.
  void StartRunning(const std::string& options) {
    std::string command = "\"" + alerttest::BesideTest("zqvidastub.exe") + "\" " + running_ + " run " + options;
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &server_));
    ASSERT_TRUE(alerttest::PumpUntil([&] { return Read(running_) == "ready\n"; }));
  }
  void OpenAlertList() { frame_->SendMessage(WM_COMMAND, IDC_ALERT_OPENLIST, 0); }

  AutomationTestApp app_;
  CMainFrame* frame_ = nullptr;
  std::string created_, running_;
  PROCESS_INFORMATION server_{};
};

TEST_F(AutomationTest, ANewUserClientIsLoggedInWhenItHasNoSessionAndOpensTheList) {
  static const struct {
    const char* options;
    const char* calls;
    const char* box;  // "" none
  } kCases[] = {
      {"session=1", "8 HasDefaultSession\n14 OpenNotificationList [] []\n", ""},
      {"session=0", "8 HasDefaultSession\n13 Login2 1\n14 OpenNotificationList [] []\n", ""},
      {"session=0 fail13=dispatch", "8 HasDefaultSession\n13 Login2 1\n", "User login to VU Zevavo Vida failed."},
      {"session=0 fail13=system", "8 HasDefaultSession\n13 Login2 1\n",
       "User login to VU Zevavo Vida failed.\nOLE Automation error code is 0x80070005"},
      {"session=1 fail14=dispatch", "8 HasDefaultSession\n14 OpenNotificationList [] []\n",
       "User login to VU Zevavo Vida failed.\nOLE Automation Error Description: Form missing"},
      {"session=1 fail14=bare", "8 HasDefaultSession\n14 OpenNotificationList [] []\n",
       "Cannot load the form in VU Zevavo Vida."},
      {"session=1 fail14=system", "8 HasDefaultSession\n14 OpenNotificationList [] []\n",
       "Cannot load the form in VU Zevavo Vida.\\OLE Automation error code is 0x80004005"},
      // Not caught by the operation: reported at the command.
      {"fail8=system", "8 HasDefaultSession\n",
       "User login to VU Zevavo Vida failed.\nOLE Automation error code is 0x80004005"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.options);
    DeleteFileA(created_.c_str());
    app_.boxes.clear();
    Register(c.options);
    OpenAlertList();
    EXPECT_EQ(c.calls, Read(created_));
    std::vector<std::string> expected;
    if (*c.box) expected.emplace_back(c.box);
    EXPECT_EQ(expected, app_.boxes);
  }
}

TEST_F(AutomationTest, ARunningUserClientIsReusedOnlyForTheSameUser) {
  Register("session=1");
  StartRunning("user=joe session=0");
  OpenAlertList();
  EXPECT_EQ("ready\n12 GetUser\n8 HasDefaultSession\n13 Login2 1\n14 OpenNotificationList [] []\n", Read(running_));
  EXPECT_EQ("", Read(created_)) << "no second user client";
  // Logged in now: the next time goes straight to the list.
  OpenAlertList();
  EXPECT_EQ(
      "ready\n12 GetUser\n8 HasDefaultSession\n13 Login2 1\n14 OpenNotificationList [] []\n"
      "12 GetUser\n8 HasDefaultSession\n14 OpenNotificationList [] []\n",
      Read(running_));
  // Another user's client is asked for its user and left alone; the case
  // of the name counts.
  app_.m_user = "Joe";
  OpenAlertList();
  EXPECT_EQ("8 HasDefaultSession\n14 OpenNotificationList [] []\n", Read(created_));
  std::string running = Read(running_);
  EXPECT_EQ("12 GetUser\n", running.substr(running.rfind("\n", running.size() - 2) + 1));
  EXPECT_TRUE(app_.boxes.empty()) << app_.boxes[0];
}

TEST_F(AutomationTest, AMissingRegistrationOrServerIsReported) {
  OpenAlertList();
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ(
      "Cannot find the CLSID for the VU Zevavo Vida's COM object.  Return error code is 0x800401f3\n"
      "Make sure that the correct version of VU Zevavo Vida has been installed.",
      app_.boxes[0]);
  Register("", "nosuchvida.exe");
  OpenAlertList();
  ASSERT_EQ(2u, app_.boxes.size());
  EXPECT_EQ(0u, app_.boxes[1].find("Cannot create the COM object for VU Zevavo Vida.  Return error code is 0x"))
      << app_.boxes[1];
}

}  // namespace automationtest
