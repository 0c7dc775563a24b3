// The Locale page of the Options dialog: "(clear)" empties a list and its
// setting, a custom date style without a format, the Down arrow in a list
// with nothing chosen, a changed display locale's message, and stored
// values the lists lack kept until their list is used.
#include <gtest/gtest.h>

#include "optionsres.h"
#include "optionstest.h"
#include "optlocale.h"

namespace optlocaletest {

using namespace optionstest;

class LocalePageTest : public OptionsTest {
 protected:
  std::string Desktop(const char* key) { return Pref("Desktop", key); }
};

TEST(ZoneTable, NamesAndLabelsMapBothWays) {
  EXPECT_EQ(UINT(IDS_ZONE_FIRST), CDlgOptionsLocale::ZoneToStringId("Europe/London"));
  EXPECT_EQ(0u, CDlgOptionsLocale::ZoneToStringId("Mars/Olympus"));
  CString zone;
  EXPECT_TRUE(CDlgOptionsLocale::LabelToZone("gmt-5:00  (est) america/new_york", zone));
  EXPECT_STREQ("America/New_York", zone);
  EXPECT_FALSE(CDlgOptionsLocale::LabelToZone("GMT+9:00 Nowhere", zone));
}

TEST_F(LocalePageTest, ClearEmptiesTheTimeZone) {
  SetSetting("Desktop", "TZ", "europe/paris");
  UseUser("Demo");
  std::string shown, afterClear = "x";
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Locale");
    shown = SelectedText(page, IDC_LOC_TIME_ZONE);
    ChooseText(page, IDC_LOC_TIME_ZONE, "(clear)");
    afterClear = SelectedText(page, IDC_LOC_TIME_ZONE);
    CloseWithOK(sheet);
  });
  EXPECT_EQ("GMT+1:00  (MET) Europe/Paris", shown);
  EXPECT_EQ("", afterClear);
  EXPECT_EQ("", Desktop("TZ"));
}

TEST_F(LocalePageTest, AChosenZoneIsStoredByName) {
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Locale");
    ChooseText(page, IDC_LOC_TIME_ZONE, "GMT-5:00  (EST) America/New_York");
    CloseWithOK(sheet);
  });
  EXPECT_EQ("America/New_York", Desktop("TZ"));
}

TEST_F(LocalePageTest, CustomFormatWithoutAFormatStoresShortAndNoStyle) {
  SetSetting("Desktop", "DispDateMode", "0");
  UseUser("Demo");
  bool custom = false, listEnabled = false;
  int format = 0;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Locale");
    custom = Checked(page, IDC_LOC_CUSTOM);
    listEnabled = Enabled(page, IDC_LOC_CUSTOM_FORMAT);
    format = Selected(page, IDC_LOC_CUSTOM_FORMAT);
    CloseWithOK(sheet);
  });
  EXPECT_TRUE(custom);
  EXPECT_TRUE(listEnabled);
  EXPECT_EQ(-1, format);
  EXPECT_EQ("1", Desktop("DispDateMode"));
  EXPECT_EQ("", Desktop("DateStyle"));
}

TEST_F(LocalePageTest, NothingStoredShowsShortAndNoSelections) {
  bool shortChecked = false, listEnabled = true;
  std::vector<int> selections;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Locale");
    shortChecked = Checked(page, IDC_LOC_SHORT);
    listEnabled = Enabled(page, IDC_LOC_CUSTOM_FORMAT);
    for (int id : {IDC_LOC_DISPLAY_LOCALE, IDC_LOC_TIME_ZONE, IDC_LOC_CURRENCY}) selections.push_back(Selected(page, id));
    Click(page, IDC_LOC_LONG);
    CloseWithOK(sheet);
  });
  EXPECT_TRUE(shortChecked);
  EXPECT_FALSE(listEnabled);
  EXPECT_EQ(std::vector<int>({-1, -1, -1}), selections);
  EXPECT_EQ("2", Desktop("DispDateMode"));
}

TEST_F(LocalePageTest, DownInAnEmptyZoneListPicksTheFirstZone) {
  std::string picked;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Locale");
    SendMessageA(GetDlgItem(page, IDC_LOC_TIME_ZONE), WM_KEYDOWN, VK_DOWN, 0);
    picked = SelectedText(page, IDC_LOC_TIME_ZONE);
    EXPECT_EQ(1, Selected(page, IDC_LOC_TIME_ZONE));
    CloseWithOK(sheet);
  });
  EXPECT_NE("", picked);
  EXPECT_NE("(clear)", picked);
  CString zone;
  ASSERT_TRUE(CDlgOptionsLocale::LabelToZone(picked.c_str(), zone));
  EXPECT_STREQ(zone, Desktop("TZ").c_str());
}

TEST_F(LocalePageTest, AChangedDisplayLocaleAsksForANewLogin) {
  app_.boxes.clear();
  std::string chosen;
  COptionsOutcome outcome = Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Locale");
    Choose(page, IDC_LOC_DISPLAY_LOCALE, 1);
    chosen = SelectedText(page, IDC_LOC_DISPLAY_LOCALE);
    CloseWithOK(sheet);
  });
  EXPECT_NE("", Desktop("DisplayLocale")) << chosen;
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ("The display locale has changed.\n\nPlease re-login for proper reloading of resources.", app_.boxes[0]);
  EXPECT_TRUE(outcome.bReloadObjectList);
  EXPECT_TRUE(outcome.bDropObjectList);
}

// Values the lists cannot show stay stored while their lists are left
// alone, and go when the user clears the list.
TEST_F(LocalePageTest, StoredValuesTheListsLackAreKeptUnlessTheirListChanged) {
  SetSetting("Desktop", "DisplayLocale", "xx_YY");
  SetSetting("Desktop", "Currency", "XYZ");
  SetSetting("Desktop", "TZ", "Mars/Olympus");
  UseUser("Demo");
  app_.boxes.clear();
  Run([&](HWND sheet) {
    ShowPage(sheet, "Locale");
    CloseWithOK(sheet);
  });
  EXPECT_EQ("xx_YY", Desktop("DisplayLocale"));
  EXPECT_EQ("XYZ", Desktop("Currency"));
  EXPECT_EQ("Mars/Olympus", Desktop("TZ"));
  EXPECT_TRUE(app_.boxes.empty());

  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Locale");
    ChooseText(page, IDC_LOC_TIME_ZONE, "(clear)");
    CloseWithOK(sheet);
  });
  EXPECT_EQ("", Desktop("TZ"));
  EXPECT_EQ("XYZ", Desktop("Currency"));
}

}  // namespace optlocaletest
