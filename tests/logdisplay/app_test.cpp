// The application: finding the user's log through the registry user list
// and zq.ini, the command line, the menus and toolbar, help, about and the
// print commands without a printer.
#include "ZQLogDisplayDoc.h"
#include "logtest.h"
#include "testprinter.h"
#include "threadwindows.h"

namespace apptest {

class AppTest : public LogDisplayTest {
 protected:
  // A user's home folder with its zq.ini naming `log` as the workflow log.
  std::string MakeHome(const char* folder, const char* log) {
    std::string home = PathOf(folder);
    CreateDirectoryA(home.c_str(), nullptr);
    WriteIni(home + "\\zq.ini", "Debug", "ActiveLinkFile", log);
    return home;
  }
};

TEST_F(AppTest, FindsTheLogOfTheNamedUserOrOfTheLastUser) {
  static const struct {
    const char* name;
    const char* cmd_line;
    std::vector<std::pair<const char*, const char*>> values;  // registry user list
    const char* expected;  // the found log, "" for none
  } kCases[] = {
      {"no user=: the last user's LogPath", "", {{"LogPath", "C:\\last.log"}, {"USER1", "bob"}}, "C:\\last.log"},
      {"no user= and no LogPath", "", {{"USER1", "bob"}}, ""},
      {"user= finds the slot's home", "-user=bob", {{"USER1", "amy"}, {"ZQPATH1", "<amy>"}, {"USER2", "bob"}, {"ZQPATH2", "<bob>"}}, "C:\\bob.log"},
      {"the key is not case-sensitive", "/USER=bob", {{"USER1", "bob"}, {"ZQPATH1", "<bob>"}}, "C:\\bob.log"},
      {"the name is case-sensitive", "-user=Bob", {{"USER1", "bob"}, {"ZQPATH1", "<bob>"}, {"LogPath", "C:\\last.log"}}, ""},
      {"slot 10 and above", "-user=bob",
       {{"USER1", "u1"}, {"USER2", "u2"}, {"USER3", "u3"}, {"USER4", "u4"}, {"USER5", "u5"}, {"USER6", "u6"},
        {"USER7", "u7"}, {"USER8", "u8"}, {"USER9", "u9"}, {"USER10", "bob"}, {"ZQPATH10", "<bob>"}},
       "C:\\bob.log"},
      {"a slot without its home is skipped", "-user=bob",
       {{"USER1", "bob"}, {"USER2", "bob"}, {"ZQPATH2", "<bob>"}}, "C:\\bob.log"},
      {"the search stops at the first missing slot", "-user=bob",
       {{"USER1", "amy"}, {"USER3", "bob"}, {"ZQPATH3", "<bob>"}}, ""},
      {"an empty ActiveLinkFile", "-user=eve", {{"USER1", "eve"}, {"ZQPATH1", "<eve>"}}, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    std::string bob = MakeHome("bob", "C:\\bob.log");
    std::string amy = MakeHome("amy", "C:\\amy.log");
    std::string eve = MakeHome("eve", "");
    for (auto& [name, value] : c.values) {
      std::string v = value;
      if (v == "<bob>") v = bob;
      if (v == "<amy>") v = amy + "\\";
      if (v == "<eve>") v = eve;
      SetUsersValue(name, v.c_str());
    }
    ASSERT_TRUE(Start(c.cmd_line));
    EXPECT_EQ(std::string(app_->FindLogFile()), c.expected);
    if (!*c.expected) {
      Command(32771);
      Command(32772);
      EXPECT_EQ(app_->boxes, (std::vector<std::string>{"No Log file available", "No Log file available"}));
      EXPECT_EQ(ChildCount(), 0);
    }
  }
}

TEST_F(AppTest, AFileOnTheCommandLineOpensUncolouredAndAMissingOneEndsTheStart) {
  SetDefaultHome();
  WriteIni(PathOf("zq.ini"), "LogObjectColor", "Active Link", "255 0 0");
  std::string log = PathOf("cmd.log");
  WriteFile(log, "<ACTL> one\r\n");
  ASSERT_TRUE(Start(("-user=nobody \"" + log + "\"").c_str()));
  EXPECT_EQ(std::string(app_->m_cmdInfo.m_strUserName), "nobody");
  ASSERT_NE(ActiveView(), nullptr);
  CRichEditCtrl& ctrl = static_cast<CRichEditView*>(ActiveView())->GetRichEditCtrl();
  EXPECT_EQ(TextOf(ctrl), "<ACTL> one\r");
  EXPECT_FALSE(FormatAt(ctrl, 1).dwEffects & CFE_BOLD);
  EXPECT_EQ(app_->GetObjectColor("Active Link"), RGB(255, 0, 0));
  EXPECT_EQ(app_->GetObjectColor("No Such Kind"), 0u);

  TearDown();
  SetUp();
  std::string missing = PathOf("missing.log");
  EXPECT_FALSE(Start(("\"" + missing + "\"").c_str()));
  EXPECT_EQ(app_->boxes, std::vector<std::string>{"Failed to open document " + missing + "."});
}

TEST_F(AppTest, MainMenuWithoutLogWindowsAndTheLogMenuWhileOneIsActive) {
  SetDefaultHome();
  std::string log = PathOf("arlog.log");
  WriteFile(log, "<ACTL> one\r\n");
  SetUsersValue("LogPath", log.c_str());
  ASSERT_TRUE(Start());
  EXPECT_EQ(std::string(Main()->GetWindowText()), "ZQ System Log Display");
  HMENU main_menu = GetMenu(Main()->m_hWnd);
  EXPECT_EQ(main_menu, Main()->m_hMenuDefault);
  EXPECT_EQ(GetMenuItemCount(main_menu), 3);  // File, View, Help
  Command(32771);
  HMENU log_menu = GetMenu(Main()->m_hWnd);
  EXPECT_EQ(log_menu, app_->m_pDocTemplate->m_hMenuShared);
  EXPECT_EQ(GetMenuItemCount(log_menu), 5);  // File, Edit, View, Window, Help
  EXPECT_EQ(std::string(Main()->GetWindowText()), "ZQ System Log Display - arlog.log");
  Command(ID_FILE_CLOSE);
  EXPECT_EQ(GetMenu(Main()->m_hWnd), Main()->m_hMenuDefault);
}

TEST_F(AppTest, ToolbarButtonsInOrderAndTheirState) {
  ASSERT_TRUE(Start());
  app_->OnIdle(0);  // the idle step updates the buttons
  CToolBar& tb = Main()->m_wndToolBar;
  const UINT expected[] = {32772, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0,
                           ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, 0, 32776};
  ASSERT_EQ(tb.GetCount(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(tb.GetItemID(i), expected[i]) << i;
  EXPECT_EQ(std::string(tb.GetWindowText()), "Standard");
  EXPECT_TRUE(tb.IsButtonEnabled(32772));
  EXPECT_TRUE(tb.IsButtonEnabled(ID_FILE_OPEN));
  EXPECT_TRUE(tb.IsButtonEnabled(32776));
  EXPECT_FALSE(tb.IsButtonEnabled(ID_FILE_SAVE));
  EXPECT_FALSE(tb.IsButtonEnabled(ID_FILE_PRINT));
  EXPECT_EQ(std::string(Main()->m_wndStatusBar.GetPaneText(0)), "Ready");
}

TEST_F(AppTest, HelpAboutAndPrintingWithoutAPrinter) {
  SetDefaultHome();
  std::string log = PathOf("arlog.log");
  WriteFile(log, "<ACTL> one\r\n");
  SetUsersValue("LogPath", log.c_str());
  ASSERT_TRUE(Start());
  Command(32776);
  EXPECT_EQ(app_->boxes,
            std::vector<std::string>{"Please refer to the Logging chapter in the Server Administrator Guide"});

  std::string version;
  zqtest::WhenWindowAppears("About ZQ System Log Display Tool", [&](HWND dlg) {
    char text[128] = "";
    GetDlgItemTextA(dlg, 1003, text, sizeof text);
    version = text;
    PostMessageA(dlg, WM_COMMAND, IDOK, 0);
  });
  Command(ID_APP_ABOUT);
  EXPECT_EQ(version, "Version 6.03.00 ");

  // Without a printer (the suite's test printer away for this test only)
  // each print command says so.
  testprinter::NoPrinter none;
  Command(32771);
  app_->boxes.clear();
  Command(ID_FILE_PRINT);
  Command(ID_FILE_PRINT_DIRECT);
  Command(ID_FILE_PRINT_PREVIEW);
  Command(ID_FILE_PRINT_SETUP);
  const std::string no_printer = "No printer is installed. Use the Printers folder to install one, then try again.";
  EXPECT_EQ(app_->boxes, (std::vector<std::string>{no_printer, no_printer, no_printer, no_printer}));
}

}  // namespace apptest
