// The Options dialog: the sheet's shape, what OK and Cancel write (only
// pages that were shown, in page order, a refusing page keeping the sheet
// open after the pages before it saved, another program's changes kept),
// and the Confirmation and Advanced pages, read back from the user's zq.ini.
#include <gtest/gtest.h>

#include "cspref.h"
#include "csworkspace.h"
#include "optionsres.h"
#include "optionstest.h"

namespace optionsdlgtest {

using namespace optionstest;

class OptionsDialogTest : public OptionsTest {};

TEST_F(OptionsDialogTest, SheetHasElevenTabsNoApplyNoHelpAndTheProgramIcon) {
  std::vector<std::string> tabs;
  bool apply = true, help = true;
  HICON icon = nullptr;
  Run([&](HWND sheet) {
    tabs = TabTitles(sheet);
    HWND applyButton = GetDlgItem(sheet, 0x3021), helpButton = GetDlgItem(sheet, IDHELP);
    apply = applyButton && IsWindowVisible(applyButton);
    help = helpButton && IsWindowVisible(helpButton);
    icon = reinterpret_cast<HICON>(SendMessageA(sheet, WM_GETICON, ICON_SMALL, 0));
    PressCancel(sheet);
  });
  const std::vector<std::string> expected = {"General",      "Behaviors", "Display", "Color", "Confirmation", "Reports",
                                             "Advanced",     "Logging",   "Locale",  "File",  "Home Page"};
  EXPECT_EQ(expected, tabs);
  EXPECT_FALSE(apply);
  EXPECT_FALSE(help);
  EXPECT_NE(nullptr, icon);
}

TEST_F(OptionsDialogTest, CancelWritesNothing) {
  COptionsOutcome outcome = Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Confirmation");
    ASSERT_NE(nullptr, page);
    Click(page, IDC_CNF_AFTER_SEND);
    page = ShowPage(sheet, "Advanced");
    Type(page, IDC_ADV_DEF_VIEW, "Big");
    PressCancel(sheet);
  });
  EXPECT_FALSE(outcome.bOK);
  EXPECT_EQ("", Pref("Confirm", "AfterEachSend"));
  EXPECT_EQ("", Pref("Move", "DefSchemaView"));
}

TEST_F(OptionsDialogTest, ConfirmationStoresItsFourBoxes) {
  SetSetting("Confirm", "DeleteMacro", "0");
  UseUser("Demo");
  bool shownMacro = true, shownSearch = false;
  COptionsOutcome outcome = Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Confirmation");
    shownMacro = Checked(page, IDC_CNF_DELETE_MACRO);
    shownSearch = Checked(page, IDC_CNF_DELETE_SEARCH);
    Click(page, IDC_CNF_AFTER_SEND);
    Click(page, IDC_CNF_DELETE_SEARCH);
    CloseWithOK(sheet);
  });
  EXPECT_TRUE(outcome.bOK);
  EXPECT_FALSE(shownMacro);
  EXPECT_TRUE(shownSearch);
  EXPECT_EQ("1", Pref("Confirm", "AfterEachSend"));
  EXPECT_EQ("0", Pref("Confirm", "DeleteMacro"));
  EXPECT_EQ("0", Pref("Confirm", "DeleteReport"));
  EXPECT_EQ("0", Pref("Confirm", "DeleteSearch"));
}

// Another program on the same profile changes settings of a page while
// the sheet shows it: OK writes the user's own change there and keeps the
// other program's; the next opening of the sheet shows them.
TEST_F(OptionsDialogTest, OKKeepsWhatAnotherProgramChangedMeanwhile) {
  COptionsOutcome outcome = Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Confirmation");
    ASSERT_NE(nullptr, page);
    SetSetting("Confirm", "DeleteMacro", "0");
    SetSetting("Confirm", "DeleteReport", "1");
    Click(page, IDC_CNF_AFTER_SEND);
    CloseWithOK(sheet);
  });
  EXPECT_TRUE(outcome.bOK);
  EXPECT_EQ("1", Pref("Confirm", "AfterEachSend"));
  EXPECT_EQ("0", Pref("Confirm", "DeleteMacro"));
  EXPECT_EQ("1", Pref("Confirm", "DeleteReport"));
  EXPECT_EQ("1", Pref("Confirm", "DeleteSearch"));
  bool shownMacro = true;
  Run([&](HWND sheet) {
    shownMacro = Checked(ShowPage(sheet, "Confirmation"), IDC_CNF_DELETE_MACRO);
    PressCancel(sheet);
  });
  EXPECT_FALSE(shownMacro);
}

TEST_F(OptionsDialogTest, ReportServerIsStoredAsOneTextAndAPortNeedsAServer) {
  static const struct {
    const char* server;
    const char* tcp;
    const char* rpc;
    bool refused;
    const char* stored;
  } kCases[] = {
      {"reports", "", "", false, "reports;;;"},
      {"reports", "2020", "390600", false, "reports;2020;390600;"},
      {"", "", "", false, ""},
      {"", "2020", "", true, "old;1;2;"},
      {"", "", "390600", true, "old;1;2;"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.server) + "|" + c.tcp + "|" + c.rpc);
    SetSetting("Report", "ReportServer", "old;1;2;");
    SetSetting("Move", "DefSchemaView", "");
    Prefs().ReportServer.Load(&session_->GetWorkspace()->GetUserIniPath(), app_.GetPreferenceSet());
    app_.boxes.clear();
    std::string shownServer, shownTcp;
    bool stayed = false;
    Run([&](HWND sheet) {
      HWND page = ShowPage(sheet, "Advanced");
      shownServer = Text(page, IDC_ADV_REPORT_SERVER);
      shownTcp = Text(page, IDC_ADV_REPORT_TCP);
      Type(page, IDC_ADV_DEF_VIEW, "Compact");
      Type(page, IDC_ADV_REPORT_SERVER, c.server);
      Type(page, IDC_ADV_REPORT_TCP, c.tcp);
      Type(page, IDC_ADV_REPORT_RPC, c.rpc);
      stayed = PressOK(sheet);
      if (stayed) PressCancel(sheet);
    });
    EXPECT_EQ("old", shownServer);
    EXPECT_EQ("1", shownTcp);
    EXPECT_EQ(c.refused, stayed);
    EXPECT_EQ(c.stored, Pref("Report", "ReportServer"));
    EXPECT_EQ(c.refused ? "" : "Compact", Pref("Move", "DefSchemaView"));
    EXPECT_EQ(c.refused ? 1u : 0u, app_.boxes.size());
  }
}

TEST_F(OptionsDialogTest, AViewerWithoutAPathIsStoredOffAndItsBoxFollowsTheCheck) {
  bool pathEnabled = true, browseEnabled = true;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Advanced");
    pathEnabled = Enabled(page, IDC_ADV_VIEWER);
    browseEnabled = Enabled(page, IDC_ADV_VIEWER_BROWSE);
    Click(page, IDC_ADV_VIEWER_ENABLED);
    EXPECT_TRUE(Enabled(page, IDC_ADV_VIEWER));
    EXPECT_TRUE(Enabled(page, IDC_ADV_VIEWER_BROWSE));
    ShowPage(sheet, "Confirmation");
    CloseWithOK(sheet);
  });
  EXPECT_FALSE(pathEnabled);
  EXPECT_FALSE(browseEnabled);
  EXPECT_EQ("0", Pref("Report", "ExternalViewerEnabled"));
  EXPECT_EQ("", Pref("Report", "ExternalViewer"));
}

// An unwritable workflow log makes the Advanced page refuse: the pages
// before it have saved, the sheet stays open on it.
TEST_F(OptionsDialogTest, AnUnopenableLogKeepsTheSheetOpenAfterEarlierPagesSaved) {
  SetSetting("Logging", "WorkflowLogEnabled", "1");
  SetSetting("Logging", "ActiveLinkLogEnabled", "1");
  SetSetting("Debug", "ActiveLinkFile", Home("missing\\folder\\workflow.log").c_str());
  UseUser("Demo");
  bool stayed = false;
  COptionsOutcome outcome = Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Behaviors");
    Click(page, IDC_BEH_RESULTS_ONLY);
    page = ShowPage(sheet, "Advanced");
    Type(page, IDC_ADV_DEF_VIEW, "Compact");
    stayed = PressOK(sheet);
    if (stayed) PressCancel(sheet);
  });
  EXPECT_TRUE(stayed);
  EXPECT_FALSE(outcome.bOK);
  EXPECT_EQ("0", Pref("Desktop", "Maximize_ZQ"));
  EXPECT_EQ("1", Pref("Query", "SplitResultsView"));
  EXPECT_EQ("Compact", Pref("Move", "DefSchemaView"));
  EXPECT_EQ("0", Pref("Logging", "WorkflowLogEnabled"));
}

// After OK the main window learns what it must redo: the object list
// loads again when hidden forms or the default view changed (letter case
// counts), the search menus when the number of recent items changed.
TEST_F(OptionsDialogTest, OKReportsWhatTheMainWindowMustRedo) {
  SetSetting("Move", "DefSchemaView", "Compact");
  UseUser("Demo");
  static const struct {
    const char* name;
    const char* defView;
    bool toggleHidden;
    const char* recent;
    bool reload, menus;
  } kCases[] = {
      {"nothing", "Compact", false, "5", false, false},
      {"letter case of the view", "compact", false, "5", true, false},
      {"hidden forms", "compact", true, "5", true, false},
      {"recent items", "compact", false, "7", false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    COptionsOutcome outcome = Run([&](HWND sheet) {
      HWND page = ShowPage(sheet, "General");
      Type(page, IDC_GEN_RECENT_COUNT, c.recent);
      page = ShowPage(sheet, "Advanced");
      Type(page, IDC_ADV_DEF_VIEW, c.defView);
      if (c.toggleHidden) Click(page, IDC_ADV_HIDDEN_FORMS);
      CloseWithOK(sheet);
    });
    EXPECT_TRUE(outcome.bOK);
    EXPECT_EQ(c.reload, outcome.bReloadObjectList);
    EXPECT_EQ(c.menus, outcome.bRebuildSearchMenus);
    EXPECT_FALSE(outcome.bDropObjectList);
    EXPECT_FALSE(outcome.bRefreshResultsLists);
  }
}

// A picture of every page, kept beside the tests as options_<page>.png.
TEST_F(OptionsDialogTest, ScreenshotOfEveryPage) {
  static const struct {
    const char* title;
    const char* shot;
  } kPages[] = {
      {"General", "options_general.bmp"}, {"Behaviors", "options_behaviors.bmp"},
      {"Display", "options_display.bmp"}, {"Color", "options_color.bmp"},
      {"Confirmation", "options_confirmation.bmp"}, {"Reports", "options_reports.bmp"},
      {"Advanced", "options_advanced.bmp"}, {"Logging", "options_logging.bmp"},
      {"Locale", "options_locale.bmp"}, {"File", "options_file.bmp"},
      {"Home Page", "options_homepage.bmp"},
  };
  SetSetting("Desktop", "TZ", "Europe/London");
  SetSetting("Report", "ReportServer", "reports;2020;;");
  UseUser("Demo");
  HKEY key = nullptr;
  RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Zorvic\\Display Attributes", 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                  nullptr);
  RegSetValueExA(key, "Last Field Type Selected", 0, REG_SZ, reinterpret_cast<const BYTE*>("Required Field"), 15);
  RegCloseKey(key);
  Run([&](HWND sheet) {
    for (const auto& p : kPages) {
      SCOPED_TRACE(p.title);
      ASSERT_NE(nullptr, ShowPage(sheet, p.title));
      RedrawWindow(sheet, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
      ctltest::Pump(50);
      EXPECT_TRUE(ctltest::Shot(sheet, p.shot));
    }
    PressCancel(sheet);
  });
  RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Zorvic\\Display Attributes");
}

}  // namespace optionsdlgtest
