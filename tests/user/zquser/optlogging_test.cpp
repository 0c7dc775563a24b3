// The Logging page of the Options dialog: the log file shown with the
// user's home folder, replaced when it names a folder, refused when it ends in
// "\"; the servers' log boxes by the servers' versions and the user's
// groups; and the switch records written to the old and the new file.
#include <gtest/gtest.h>

#include "cappenv.h"
#include "cspref.h"
#include "cswflog.h"
#include "csworkspace.h"
#include "optionsres.h"
#include "optionstest.h"
#include "optlogging.h"

namespace optloggingtest {

using namespace optionstest;

class LoggingPageTest : public OptionsTest {
 protected:
  void TearDown() override {
    // The log goes back to off, so that later tests start without it.
    SetSetting("Logging", "WorkflowLogEnabled", "0");
    UseUser("Demo");
    session_->GetWorkspace()->ApplyLoggingSettings();
    if (second_) second_->Stop();
    OptionsTest::TearDown();
  }
  std::string ShownFile() {
    std::string file;
    Run([&](HWND sheet) {
      HWND page = ShowPage(sheet, "Logging");
      file = Text(page, IDC_LOG_FILE);
      PressCancel(sheet);
    });
    return file;
  }
  std::vector<bool> ServerBoxesEnabled() {
    std::vector<bool> enabled;
    Run([&](HWND sheet) {
      HWND page = ShowPage(sheet, "Logging");
      for (int id : {IDC_LOG_API, IDC_LOG_DATABASE, IDC_LOG_FILTER}) enabled.push_back(Enabled(page, id));
      PressCancel(sheet);
    });
    return enabled;
  }
  std::unique_ptr<TestServer> second_;
};

TEST(LogPath, UsableFilesAndFolders) {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  std::string dir(temp);
  dir.pop_back();
  static const struct {
    std::string path;
    bool valid;
  } kCases[] = {
      {"", false},
      {dir, false},
      {dir + "\\new.log", true},
      {dir + "\\missing\\new.log", false},
      {dir + "\\", false},
      {"workflow.log", true},
      {"C:\\zq-new.log", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.valid, CDlgOptionsLogging::IsValidLogPath(c.path.c_str()));
  }
}

TEST_F(LoggingPageTest, ABareFileNameShowsTheHomeFolderAndAFolderTheDefault) {
  const std::string userHome = static_cast<const char*>(session_->GetWorkspace()->GetHomeDirectory());
  ASSERT_FALSE(userHome.empty());
  EXPECT_EQ(userHome + "\\workflow.log", ShownFile());
  CGNString oldDefault, home(home_.c_str());
  CAppEnv::GetDefaultHomePath(oldDefault);
  CAppEnv::SetDefaultHomePath(home);
  SetSetting("Debug", "ActiveLinkFile", home_.c_str());
  UseUser("Demo");
  EXPECT_EQ(home_ + "\\workflow.log", ShownFile());
  CAppEnv::SetDefaultHomePath(oldDefault);
}

TEST_F(LoggingPageTest, APathEndingInABackslashIsRefused) {
  app_.boxes.clear();
  bool stayed = false;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Logging");
    Type(page, IDC_LOG_FILE, (home_ + "\\").c_str());
    stayed = PressOK(sheet);
    if (stayed) PressCancel(sheet);
  });
  EXPECT_TRUE(stayed);
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ("The path specified for the workflow log file does not exist. Please choose a new directory.",
            app_.boxes[0]);
  EXPECT_EQ("", Pref("Debug", "ActiveLinkFile"));
}

TEST_F(LoggingPageTest, AnOldServerBesideANewAdministratorOneDisablesTheServerBoxes) {
  StartServer("group 1 0 0 Administrator\n");
  EXPECT_FALSE(app_.HasOldServer());
  EXPECT_EQ(std::vector<bool>({true, true, true}), ServerBoxesEnabled());
  second_ = std::make_unique<TestServer>();
  ASSERT_TRUE(second_->StartWithState(11, LoginFixture() + "info 4 char 4.0.0\n")) << second_->error();
  CZQSession& s = session_->GetWorkspace()->GetSession();
  ASSERT_TRUE(s.SetServerPort("old", second_->port(), 0));
  CZQServer* old = s.AddServer(s.NewServer("old", "Demo", "pw"));
  ASSERT_NE(nullptr, old);
  old->VerifyUser();
  EXPECT_TRUE(app_.HasOldServer());
  EXPECT_EQ(std::vector<bool>({false, false, false}), ServerBoxesEnabled());
}

// Moving the log while it is on closes the old file with the off record
// and opens the new one with the on record.
TEST_F(LoggingPageTest, AChangedFileGetsTheOnRecordAndTheOldOneTheOffRecord) {
  const std::string oldFile = Home("old.log"), newFile = Home("new.log");
  SetSetting("Logging", "ActiveLinkLogEnabled", "1");
  SetSetting("Debug", "ActiveLinkFile", oldFile.c_str());
  UseUser("Demo");
  ASSERT_TRUE(app_.ApplyLogging(nullptr, false, CGNString(oldFile.c_str()), CGNString(oldFile.c_str())));
  ASSERT_TRUE(GetWorkflowLog().IsEnabled());
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Logging");
    EXPECT_TRUE(Checked(page, IDC_LOG_ACTIVE_LINKS));
    Type(page, IDC_LOG_FILE, newFile.c_str());
    CloseWithOK(sheet);
  });
  EXPECT_EQ(newFile, Pref("Debug", "ActiveLinkFile"));
  EXPECT_EQ("1", Pref("Logging", "WorkflowLogEnabled"));
  // Switching off closes the new file, so that both can be read whole.
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Logging");
    Click(page, IDC_LOG_ACTIVE_LINKS);
    CloseWithOK(sheet);
  });
  EXPECT_EQ("0", Pref("Logging", "WorkflowLogEnabled"));
  std::string oldText = objlisttest::ReadFile(oldFile), newText = objlisttest::ReadFile(newFile);
  EXPECT_NE(std::string::npos, oldText.find("<WFLG> Workflow Trace Log -- OFF")) << oldText;
  EXPECT_NE(std::string::npos, newText.find("<WFLG> Workflow Trace Log -- ON")) << newText;
  EXPECT_LT(newText.find("-- ON"), newText.find("-- OFF")) << newText;
}

}  // namespace optloggingtest
