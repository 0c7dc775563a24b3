// The General and Behaviors pages of the Options dialog: what OK at once
// writes, the recent lists trimmed to a smaller size, the search path's
// trailing "\" and its check, another program's settings kept, the remembered login under the servers'
// login policy, the lists and enable rules of the Behaviors page and the
// pane layout, read back from zq.ini and the registry.
#include <gtest/gtest.h>

#include "cappenv.h"
#include "cspref.h"
#include "optionsres.h"
#include "optionstest.h"

namespace optgeneraltest {

using namespace optionstest;

class GeneralPageTest : public OptionsTest {};

TEST_F(GeneralPageTest, OKAtOnceWritesTheGeneralPageOnly) {
  COptionsOutcome outcome = Run([&](HWND sheet) { CloseWithOK(sheet); });
  EXPECT_TRUE(outcome.bOK);
  static const struct {
    const char* section;
    const char* key;
    const char* value;
  } kKeys[] = {
      {"Desktop", "Maximize_ZQ", "0"},       {"Desktop", "PromptForLogin", "0"}, {"Desktop", "FlatLookOnForms", "0"},
      {"Desktop", "SaveWindowsOnExit", "0"}, {"Query", "ShowQueryBar", "0"},     {"Desktop", "MaximizeWindowOnOpen", "0"},
      {"Desktop", "SchemasToRemember", "5"}, {"Submit", "SubmitOnOpen", ""},     {"Desktop", "PaneLayout", ""},
      {"Confirm", "AfterEachSend", ""},      {"Report", "DefLinesPerPage", ""},  {"Move", "DefSchemaView", ""},
      {"Logging", "APILogEnabled", ""},      {"Desktop", "DisplayLocale", ""},   {"HomePage", "OpenHomePageAuto", ""},
  };
  for (const auto& k : kKeys) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(k.value, Pref(k.section, k.key));
  }
  EXPECT_EQ(Home("zqcmds"), Pref("User", "ZQPath"));
}

// A fresh profile: the page proposes the home folder's "zqcmds", which does
// not exist yet, and the list size of the preference's default; OK takes
// both as they are, without a box.
TEST_F(GeneralPageTest, AFreshProfilesProposalsPassThePagesOwnChecks) {
  RemoveDirectoryA(Home("zqcmds").c_str());
  app_.boxes.clear();
  std::string shownPath, shownCount;
  COptionsOutcome outcome = Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "General");
    shownPath = Text(page, IDC_GEN_SEARCH_PATH);
    shownCount = Text(page, IDC_GEN_RECENT_COUNT);
    ShowPage(sheet, "Behaviors");
    CloseWithOK(sheet);
  });
  EXPECT_TRUE(outcome.bOK);
  EXPECT_TRUE(app_.boxes.empty()) << app_.boxes.front();
  EXPECT_EQ(Home("zqcmds"), shownPath);
  EXPECT_EQ("5", shownCount);
  EXPECT_EQ(Home("zqcmds"), Pref("User", "ZQPath"));
  EXPECT_EQ("5", Pref("Desktop", "SchemasToRemember"));
}

// A refused page: the program's own box belongs to the sheet, which it
// disables, so that tab clicks cannot stack more; after it the focus is on
// the offending box.
struct ShownBox {
  HWND sheet = nullptr, box = nullptr, owner = nullptr;
  BOOL sheetEnabled = TRUE;
  int count = 0;
};
ShownBox g_shown;

void CALLBACK AnswerBox(HWND, UINT, UINT_PTR, DWORD) {
  for (HWND w : ctltest::ThreadWindows({.className = "#32770", .visible = true})) {
    if (!GetDlgItem(w, 0xFFFF) || w == g_shown.box) continue;
    ++g_shown.count;
    g_shown.box = w;
    g_shown.owner = GetWindow(w, GW_OWNER);
    g_shown.sheetEnabled = IsWindowEnabled(g_shown.sheet);
    PostMessageA(w, WM_COMMAND, IDOK, 0);
    return;
  }
}

TEST_F(GeneralPageTest, TheBoxOfARefusedPageIsModalToTheSheet) {
  g_shown = ShownBox();
  app_.showBoxes = true;
  UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerBox);
  HWND focus = nullptr, edit = nullptr;
  bool stayed = false;
  Run([&](HWND sheet) {
    g_shown.sheet = sheet;
    HWND page = ShowPage(sheet, "General");
    Type(page, IDC_GEN_RECENT_COUNT, "0");
    edit = GetDlgItem(page, IDC_GEN_RECENT_COUNT);
    stayed = PressOK(sheet);
    focus = GetFocus();
    if (stayed) PressCancel(sheet);
  });
  KillTimer(nullptr, timer);
  app_.showBoxes = false;
  EXPECT_TRUE(stayed);
  EXPECT_EQ(1, g_shown.count);
  EXPECT_EQ(g_shown.sheet, g_shown.owner);
  EXPECT_FALSE(g_shown.sheetEnabled);
  EXPECT_EQ(edit, focus);
}

TEST_F(GeneralPageTest, ASmallerListClearsRecentEntriesUpToTheFirstEmptyNumber) {
  SetSetting("Desktop", "SchemasToRemember", "9");
  for (int i = 1; i <= 8; ++i) SetSetting("Recent Forms", ("Form" + std::to_string(i)).c_str(), "f");
  for (int i = 1; i <= 6; ++i) SetSetting("Recent Tickets", ("Ticket" + std::to_string(i)).c_str(), "t");
  SetSetting("Recent Forms", "Form10", "beyond");
  UseUser("Demo");
  std::string shown;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "General");
    shown = Text(page, IDC_GEN_RECENT_COUNT);
    Type(page, IDC_GEN_RECENT_COUNT, "4");
    CloseWithOK(sheet);
  });
  EXPECT_EQ("9", shown);
  EXPECT_EQ("4", Pref("Desktop", "SchemasToRemember"));
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(i < 4 ? "f" : "", Pref("Recent Forms", ("Form" + std::to_string(i)).c_str()));
    EXPECT_EQ(i < 4 && i <= 6 ? "t" : "", Pref("Recent Tickets", ("Ticket" + std::to_string(i)).c_str()));
  }
  EXPECT_EQ("beyond", Pref("Recent Forms", "Form10"));
}

// Another program on the same profile changes the search path and makes
// its recent lists longer while the sheet shows: OK with both left as shown
// keeps the other program's path, which the workspace then searches, and
// trims the lists from the size the file holds.
TEST_F(GeneralPageTest, OKKeepsThePathAndListSizeAnotherProgramChangedMeanwhile) {
  // As in the program, the search path is read from the user's ini file.
  app_.m_strProfileName = Home("zq.ini").c_str();
  CreateDirectoryA(Home("a").c_str(), nullptr);
  CreateDirectoryA(Home("b").c_str(), nullptr);
  SetSetting("User", "ZQPath", Home("a").c_str());
  SetSetting("Desktop", "SchemasToRemember", "4");
  UseUser("Demo");
  std::string shown;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "General");
    shown = Text(page, IDC_GEN_SEARCH_PATH);
    SetSetting("User", "ZQPath", (Home("b") + ";" + Home("a")).c_str());
    SetSetting("Desktop", "SchemasToRemember", "9");
    for (int i = 1; i <= 8; ++i) SetSetting("Recent Forms", ("Form" + std::to_string(i)).c_str(), "f");
    Click(page, IDC_GEN_MAXIMIZE_ZQ);
    CloseWithOK(sheet);
  });
  EXPECT_EQ(Home("a"), shown);
  EXPECT_EQ("1", Pref("Desktop", "Maximize_ZQ"));
  EXPECT_EQ(Home("b") + ";" + Home("a"), Pref("User", "ZQPath"));
  const CGNStringList& folders = session_->GetWorkspace()->GetMacroFolders();
  ASSERT_EQ(2, folders.GetCount());
  EXPECT_STREQ(Home("b").c_str(), *folders.GetItem(0));
  EXPECT_EQ("9", Pref("Desktop", "SchemasToRemember"));
  EXPECT_EQ("f", Pref("Recent Forms", "Form8"));
}

TEST_F(GeneralPageTest, ARecentCountOutsideFourToNineKeepsThePage) {
  app_.boxes.clear();
  bool stayed = false;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "General");
    Type(page, IDC_GEN_RECENT_COUNT, "12");
    stayed = PressOK(sheet);
    if (stayed) PressCancel(sheet);
  });
  EXPECT_TRUE(stayed);
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_NE(std::string::npos, app_.boxes[0].find('9')) << app_.boxes[0];
  EXPECT_EQ("", Pref("Desktop", "SchemasToRemember"));
}

TEST_F(GeneralPageTest, TrailingBackslashesLeaveTheSearchPath) {
  CreateDirectoryA(Home("macros").c_str(), nullptr);
  static const struct {
    std::string typed, stored;
  } kCases[] = {
      {Home("macros") + "\\\\\\", Home("macros")},
      {Home("macros") + "\\", Home("macros")},
      {"\\", "\\"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    Run([&](HWND sheet) {
      HWND page = ShowPage(sheet, "General");
      Type(page, IDC_GEN_SEARCH_PATH, c.typed.c_str());
      CloseWithOK(sheet);
    });
    EXPECT_EQ(c.stored, Pref("User", "ZQPath"));
  }
}

TEST_F(GeneralPageTest, ABadSegmentIsNamedAndSelectedAndNothingIsSaved) {
  CreateDirectoryA(Home("a").c_str(), nullptr);
  const std::string bad = Home("missing");
  const std::string typed = Home("a") + ";" + bad + ";" + Home("a");
  app_.boxes.clear();
  DWORD start = 0, end = 0;
  bool stayed = false;
  HWND focus = nullptr, edit = nullptr;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "General");
    Click(page, IDC_GEN_MAXIMIZE_ZQ);
    Type(page, IDC_GEN_SEARCH_PATH, typed.c_str());
    stayed = PressOK(sheet);
    edit = GetDlgItem(page, IDC_GEN_SEARCH_PATH);
    focus = GetFocus();
    SendMessageA(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    if (stayed) PressCancel(sheet);
  });
  EXPECT_TRUE(stayed);
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ("Search path contains an invalid path.\nPlease correct the path segment:\n\n" + bad, app_.boxes[0]);
  EXPECT_EQ(edit, focus);
  // The segment and the ";" after it, since more follows.
  EXPECT_EQ(typed.find(bad), size_t(start));
  EXPECT_EQ(typed.find(bad) + bad.size() + 1, size_t(end));
  EXPECT_EQ("", Pref("User", "ZQPath"));
  EXPECT_EQ("", Pref("Desktop", "Maximize_ZQ"));
}

// A prompted login keeps the user for the next Login dialog, never the
// password.
TEST_F(GeneralPageTest, AnUnpromptedLoginIsRememberedAndAPromptedOneKeepsOnlyTheUser) {
  CGNString demo("Demo"), home(home_.c_str());
  CAppEnv::AddUser(demo, home);
  session_->GetWorkspace()->SetPassword("s3cret");
  SetSetting("Desktop", "PromptForLogin", "0");
  UseUser("Demo");
  bool shownChecked = true, enabled = false;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "General");
    shownChecked = Checked(page, IDC_GEN_PROMPT_LOGIN);
    enabled = Enabled(page, IDC_GEN_PROMPT_LOGIN);
    CloseWithOK(sheet);
  });
  EXPECT_FALSE(shownChecked);
  EXPECT_TRUE(enabled);
  CGNString user, password;
  EXPECT_TRUE(CAppEnv::GetLastLogin(user, password));
  EXPECT_STREQ("Demo", user);
  EXPECT_STREQ("s3cret", password);
  EXPECT_EQ("0", Pref("Desktop", "PromptForLogin"));

  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "General");
    Click(page, IDC_GEN_PROMPT_LOGIN);
    CloseWithOK(sheet);
  });
  EXPECT_TRUE(CAppEnv::GetLastLogin(user, password));
  EXPECT_STREQ("Demo", user);
  EXPECT_STREQ("", password);
  EXPECT_EQ("1", Pref("Desktop", "PromptForLogin"));
}

// Servers announcing policy 2 forbid remembering: the box shows checked and
// greyed, and OK forgets the remembered password.
TEST_F(GeneralPageTest, LoginPolicyTwoChecksAndGreysTheBoxAndForgetsThePassword) {
  StartServer("");
  CGNString demo("Demo"), home(home_.c_str());
  CAppEnv::AddUser(demo, home);
  session_->GetWorkspace()->SetPassword("pw");
  ASSERT_TRUE(CAppEnv::SetLastLogin(demo, CGNString("pw")));
  CGNString user, password;
  ASSERT_TRUE(CAppEnv::GetLastLogin(user, password));
  SetSetting("Desktop", "PromptForLogin", "0");
  UseUser("Demo");
  bool shownChecked = false, enabled = true;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "General");
    shownChecked = Checked(page, IDC_GEN_PROMPT_LOGIN);
    enabled = Enabled(page, IDC_GEN_PROMPT_LOGIN);
    CloseWithOK(sheet);
  });
  EXPECT_TRUE(shownChecked);
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(CAppEnv::GetLastLogin(user, password));
  EXPECT_STREQ("Demo", user);
  EXPECT_STREQ("", password);
  EXPECT_EQ("1", Pref("Desktop", "PromptForLogin"));
}

class BehaviorPageTest : public OptionsTest {};

TEST_F(BehaviorPageTest, PaneLayoutOutsideOneToFourShowsAndStoresTop) {
  static const struct {
    const char* stored;
    int shownButton;
    const char* saved;
  } kCases[] = {
      {"0", IDC_BEH_PANE_TOP, "3"},
      {"7", IDC_BEH_PANE_TOP, "3"},
      {"1", IDC_BEH_PANE_LEFT, "1"},
      {"4", IDC_BEH_PANE_BOTTOM, "4"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    SetSetting("Desktop", "PaneLayout", c.stored);
    UseUser("Demo");
    bool shown = false, pictured = false;
    Run([&](HWND sheet) {
      HWND page = ShowPage(sheet, "Behaviors");
      shown = Checked(page, c.shownButton);
      pictured = SendMessageA(GetDlgItem(page, c.shownButton), BM_GETIMAGE, IMAGE_BITMAP, 0) != 0;
      CloseWithOK(sheet);
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(pictured);
    EXPECT_EQ(c.saved, Pref("Desktop", "PaneLayout"));
  }
}

TEST_F(BehaviorPageTest, ListsEnableRulesAndTheStoredValues) {
  SetSetting("Submit", "SubmitOnOpen", "2");
  SetSetting("Query", "QueryOnOpen", "9");
  SetSetting("Desktop", "DiaryOrder", "2");
  UseUser("Demo");
  std::string onNew, onSearch;
  bool expandEnabledOnPopup = true, expandEnabledOnLists = false, numberEnabled = true, recentFirst = false;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Behaviors");
    onNew = SelectedText(page, IDC_BEH_ON_NEW);
    onSearch = SelectedText(page, IDC_BEH_ON_SEARCH);
    recentFirst = Checked(page, IDC_BEH_DIARY_RECENT_FIRST);
    ChooseText(page, IDC_BEH_MENU_STYLE, "Popup menus");
    expandEnabledOnPopup = Enabled(page, IDC_BEH_EXPAND_MENUS);
    ChooseText(page, IDC_BEH_MENU_STYLE, "List boxes");
    expandEnabledOnLists = Enabled(page, IDC_BEH_EXPAND_MENUS);
    SetCheck(page, IDC_BEH_EXPAND_MENUS, true);
    SetCheck(page, IDC_BEH_LIMIT, false);
    numberEnabled = Enabled(page, IDC_BEH_MAX_IN_QUERY);
    Type(page, IDC_BEH_MAX_IN_QUERY, "250");
    ChooseText(page, IDC_BEH_ON_NEW, "Set Fields to Default Values");
    Click(page, IDC_BEH_DIARY_RECENT_FIRST);
    CloseWithOK(sheet);
  });
  EXPECT_EQ("Keep Previous Field Values", onNew);
  EXPECT_EQ("", onSearch);
  EXPECT_TRUE(recentFirst);
  EXPECT_FALSE(expandEnabledOnPopup);
  EXPECT_TRUE(expandEnabledOnLists);
  EXPECT_FALSE(numberEnabled);
  EXPECT_EQ("1", Pref("Submit", "SubmitOnOpen"));
  EXPECT_EQ("9", Pref("Query", "QueryOnOpen"));
  EXPECT_EQ("250", Pref("Query", "MaxInQuery"));
  EXPECT_EQ("0", Pref("Query", "LimitItemsReturn"));
  EXPECT_EQ("1", Pref("Desktop", "DiaryOrder"));
  EXPECT_EQ(2u, CAppEnv::GetMenuDisplayMethod());
  EXPECT_EQ(1, CAppEnv::ExpandMenuItemsAtStartup());
  EXPECT_EQ(250, CAppEnv::GetMaxInQuery());
  EXPECT_EQ(0, CAppEnv::GetIsLimitedQuery());
}

// Another program on the same profile changes the menu display and the
// query limit while the sheet shows: OK with them left as shown keeps the
// other program's.
TEST_F(BehaviorPageTest, OKKeepsMenusAndLimitAnotherProgramChangedMeanwhile) {
  // As in the program, the client environment reads the user's ini file.
  app_.m_strProfileName = Home("zq.ini").c_str();
  UseUser("Demo");
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Behaviors");
    SetSetting("Menus", "Style", "3");
    SetSetting("Query", "MaxInQuery", "42");
    SetSetting("Query", "LimitItemsReturn", "0");
    Click(page, IDC_BEH_DIARY_RECENT_FIRST);
    CloseWithOK(sheet);
  });
  EXPECT_EQ("2", Pref("Desktop", "DiaryOrder"));
  EXPECT_EQ("3", Pref("Menus", "Style"));
  EXPECT_EQ("42", Pref("Query", "MaxInQuery"));
  EXPECT_EQ("0", Pref("Query", "LimitItemsReturn"));
}

TEST_F(BehaviorPageTest, AQueryLimitOverFourDigitsKeepsThePage) {
  app_.boxes.clear();
  bool stayed = false;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Behaviors");
    // The box takes four characters.
    EXPECT_EQ(4, SendMessageA(GetDlgItem(page, IDC_BEH_MAX_IN_QUERY), EM_GETLIMITTEXT, 0, 0));
    Type(page, IDC_BEH_MAX_IN_QUERY, "");
    stayed = PressOK(sheet);
    if (stayed) PressCancel(sheet);
  });
  EXPECT_TRUE(stayed);
  EXPECT_EQ(1u, app_.boxes.size());
  EXPECT_EQ("", Pref("Query", "MaxInQuery"));
}

}  // namespace optgeneraltest
