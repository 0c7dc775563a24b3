// The File and Home Page pages of the Options dialog and the preference
// server's save after OK: the twelve central-file keys with and without
// server-side preferences, the home page's changes handed back to the main
// window, and a failed save to the preference server shown.
#include <gtest/gtest.h>

#include "centralfiles.h"
#include "optionsres.h"
#include "optionstest.h"
#include "zfcpref.h"

namespace optcentraltest {

using namespace optionstest;

const char* const kCentralKeys[] = {"Macro Download",     "Macro Upload",     "ZQReport Download",
                                    "ZQReport Upload",    "CReport Download", "CReport Upload",
                                    "Search Download",    "Search Upload",    "Data File Download",
                                    "Data File Upload",   "Customize Field Download", "Customize Field Upload"};

class CentralFilePageTest : public OptionsTest {
 protected:
  void TearDown() override {
    app_.SetPreferenceSet(nullptr, false);
    OptionsTest::TearDown();
  }
  OSLocalPreferenceSet serverSet_;
};

TEST_F(CentralFilePageTest, WithoutServerPreferencesTheListsAreOffAndAllKeysSaveMinusOne) {
  bool enabled = true;
  int count = -1;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "File");
    enabled = Enabled(page, IDC_CF_MACRO_DOWN);
    count = int(SendMessageA(GetDlgItem(page, IDC_CF_SEARCH_UP), CB_GETCOUNT, 0, 0));
    CloseWithOK(sheet);
  });
  EXPECT_FALSE(enabled);
  EXPECT_EQ(0, count);
  for (const char* key : kCentralKeys) EXPECT_EQ("-1", Pref("Central File", key)) << key;
}

TEST_F(CentralFilePageTest, StoredIndexesShowTheirEntriesAndAnUnknownOneShowsNone) {
  app_.SetPreferenceSet(&serverSet_, true);
  SetSetting("Central File", "Macro Download", "7");
  SetSetting("Central File", "Search Upload", "2");
  std::string macroDown = "x", searchUp, macroUp, dataDown;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "File");
    macroDown = SelectedText(page, IDC_CF_MACRO_DOWN);
    macroUp = SelectedText(page, IDC_CF_MACRO_UP);
    searchUp = SelectedText(page, IDC_CF_SEARCH_UP);
    dataDown = SelectedText(page, IDC_CF_DATA_DOWN);
    ChooseText(page, IDC_CF_DATA_DOWN, "Manual");
    CloseWithOK(sheet);
  });
  EXPECT_EQ("", macroDown);
  EXPECT_EQ("Immediate Save", macroUp);
  EXPECT_EQ("Manual", searchUp);
  EXPECT_EQ("On Login", dataDown);
  EXPECT_EQ("-1", Pref("Central File", "Macro Download"));
  EXPECT_EQ("2", Pref("Central File", "Search Upload"));
  EXPECT_EQ("2", Pref("Central File", "Data File Download"));
  EXPECT_EQ("1", Pref("Central File", "CReport Download"));
  EXPECT_EQ(-1, GetCentralFiles()->CentralFileSettings()[0].refreshSetting);
  EXPECT_EQ(2, GetCentralFiles()->CentralFileSettings()[4].refreshSetting);
  EXPECT_EQ(2, GetCentralFiles()->CentralFileSettings()[3].storeSetting);
}

// Another program on the same profile changes a list while the sheet
// shows: OK keeps it, in the file and in the application's records.
TEST_F(CentralFilePageTest, OKKeepsAChoiceAnotherProgramMadeMeanwhile) {
  app_.SetPreferenceSet(&serverSet_, true);
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "File");
    SetSetting("Central File", "Macro Upload", "2");
    ChooseText(page, IDC_CF_DATA_DOWN, "Manual");
    CloseWithOK(sheet);
  });
  EXPECT_EQ("2", Pref("Central File", "Macro Upload"));
  EXPECT_EQ("2", Pref("Central File", "Data File Download"));
  EXPECT_EQ(2, GetCentralFiles()->CentralFileSettings()[0].storeSetting);
  EXPECT_EQ(2, GetCentralFiles()->CentralFileSettings()[4].refreshSetting);
}

class HomePagePageTest : public OptionsTest {};

TEST_F(HomePagePageTest, ChangesAreHandedBackToTheMainWindow) {
  static const struct {
    const char* name;
    const char* server;
    const char* list;
    bool toggleAuto;
    bool homeChanged, listChanged;
  } kCases[] = {
      {"only the automatic opening", "", nullptr, true, false, false},
      {"the server", "srv2", nullptr, false, true, false},
      {"the object list", "", "Disable", false, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string shownList;
    COptionsOutcome outcome = Run([&](HWND sheet) {
      HWND page = ShowPage(sheet, "Home Page");
      shownList = SelectedText(page, IDC_HP_OBJECT_LIST);
      if (*c.server) Type(page, IDC_HP_SERVER, c.server);
      if (c.list) ChooseText(page, IDC_HP_OBJECT_LIST, c.list);
      if (c.toggleAuto) Click(page, IDC_HP_OPEN_AUTO);
      CloseWithOK(sheet);
    });
    EXPECT_EQ(c.homeChanged, outcome.bHomePageChanged);
    EXPECT_EQ(c.listChanged, outcome.bDropObjectList);
    EXPECT_EQ(c.list ? "2" : "0", Pref("HomePage", "ClassicTaskList"));
    SetSetting("HomePage", "ClassicTaskList", "0");
    SetSetting("HomePage", "HomePageServer", "");
    UseUser("Demo");
    if (!c.list) {
      EXPECT_EQ("Enable, Show All", shownList);
    }
  }
}

// A server set whose save cannot reach its server.
class UnreachablePreferenceSet : public CZQPreferenceSet {
 public:
  UnreachablePreferenceSet() : CZQPreferenceSet(0, nullptr, 0, 0) { m_serverName = "prefsrv"; }
};

TEST_F(CentralFilePageTest, AFailedSaveToThePreferenceServerIsShown) {
  UnreachablePreferenceSet set;
  app_.SetPreferenceSet(&set, true);
  app_.boxes.clear();
  COptionsOutcome outcome = Run([&](HWND sheet) {
    ShowPage(sheet, "Home Page");
    CloseWithOK(sheet);
  });
  EXPECT_TRUE(outcome.bOK);
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ(0u, app_.boxes[0].find("The options could not be saved on the preference server prefsrv.")) << app_.boxes[0];
}

}  // namespace optcentraltest
