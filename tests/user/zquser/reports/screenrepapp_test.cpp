// The application's showing of a screen run: the external viewer of the
// "Report" preferences receives the report's path in double quotes; a viewer
// that cannot start is reported (1975), switched off for good, and the
// report shown in a screen report window instead.
#include "screenreptest.h"

#include <string>

#include "cspref.h"
#include "csworkspace.h"
#include "testpaths.h"

namespace screenrepapptest {

class ExternalViewerTest : public screenreptest::ScreenReportTest {
protected:
  void SetUp() override
  {
    ScreenReportTest::SetUp();
    if (HasFatalFailure())
      return;
    prefs_ = session_->GetWorkspace()->GetPreferences();
    ASSERT_NE(nullptr, prefs_);
    prefs_->ExternalViewerEnabled = "1";
    prefs_->ExternalViewerEnabled.Save();
  }
  // The preference as the user's ini file holds it.
  std::string StoredViewerSwitch() const
  {
    char value[16] = "";
    GetPrivateProfileStringA("Report", "ExternalViewerEnabled", "<none>", value, sizeof value,
                             session_->GetWorkspace()->GetUserIniPath());
    return value;
  }
  int Children() const
  {
    int n = 0;
    for (HWND h = GetWindow(frame_->m_hWndMDIClient, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
      ++n;
    return n;
  }

  CUserPreferences* prefs_ = nullptr;
};

TEST_F(ExternalViewerTest, TheViewerReceivesTheReportPathInQuotes)
{
  // A folder with a blank in its name: the path reaches the viewer whole.
  const std::string folder = zqtest::ScratchPath("screen reports");
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string report = folder + "\\Requests1(localhost).rep";
  std::ofstream(report, std::ios::binary | std::ios::trunc) << "first line\r\nsecond line\r\n";
  const std::string record = zqtest::ScratchPath("zqviewerstub.out");
  DeleteFileA(record.c_str());
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string stub(exe);
  stub = stub.substr(0, stub.find_last_of('\\') + 1) + "zqviewerstub.exe";
  prefs_->ExternalViewer = ("\"" + stub + "\" \"" + record + "\"").c_str();

  CZQServer* pServer = session_->GetWorkspace()->GetServer("localhost");
  ASSERT_NE(nullptr, pServer);
  EXPECT_TRUE(GetReportWindows()->OpenScreenReport(*pServer, "Requests1", Output(report, 2, 20), session_.get(), 1));
  ASSERT_TRUE(mainframetest::PumpUntil([&] { return GetFileAttributesA(record.c_str()) != INVALID_FILE_ATTRIBUTES; }));
  std::ifstream in(record, std::ios::binary);
  std::string path, first;
  std::getline(in, path);
  std::getline(in, first);
  EXPECT_EQ(report, path);
  EXPECT_EQ("first line\r", first);
  // Nothing else: no window, no message, the viewer stays on.
  EXPECT_EQ(0, Children());
  EXPECT_TRUE(app_.boxes.empty());
  EXPECT_EQ("1", StoredViewerSwitch());
  DeleteFileA(record.c_str());
  DeleteFileA(report.c_str());
  RemoveDirectoryA(folder.c_str());
}

TEST_F(ExternalViewerTest, AViewerThatCannotStartIsSwitchedOffAndTheReportShownInside)
{
  prefs_->ExternalViewer = zqtest::ScratchPath("no such viewer.exe").c_str();
  CMDIScreenReportView* pView = Open(Output(WriteLines(3, 20), 3, 20));
  ASSERT_NE(nullptr, pView);
  ASSERT_EQ(1u, app_.boxes.size());
  // The message, then the system's reason.
  EXPECT_NE(std::string::npos, app_.boxes[0].find("The external report viewer cannot be started.\r\nFile not found."))
      << app_.boxes[0];
  EXPECT_STREQ("0", prefs_->ExternalViewerEnabled);
  EXPECT_EQ("0", StoredViewerSwitch());
  EXPECT_EQ(3, pView->GetLineCount());
  EXPECT_EQ(1, Children());
}

}  // namespace screenrepapptest
