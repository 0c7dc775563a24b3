// The user's preferences through the local zq.ini set and a set in memory
// that answers nothing for keys it lacks: defaults, a set-less object,
// the "DispDateMode" item, saving one key, and the sort criteria.
#include <gtest/gtest.h>

#include <string>

#include "csadaptertest.h"
#include "csfixture.h"
#include "cspref.h"
#include "osconfig.h"
#include "zfcsort.h"

namespace cspreftest {

struct LocalPreferences {
  TempHome home;
  CGNString path{(home / "zq.ini").c_str()};
  OSLocalPreferenceSet set;
};

TEST(UserPreferences, AFreshProfileGivesEveryDefault)
{
  LocalPreferences local;
  CUserPreferences prefs(&local.path, &local.set);
  MemoryPreferenceSet empty;
  CUserPreferences fromServer(nullptr, &empty);
  for (int i = 0; i < CUserPreferences::kCount; ++i) {
    const CPreferenceItem& item = prefs.GetItem(i);
    SCOPED_TRACE(static_cast<const char*>(item.GetKey()));
    EXPECT_STREQ(item, item.GetDefault());
    // A set that holds nothing answers 0: the item's default stands in.
    EXPECT_STREQ(fromServer.GetItem(i), item.GetDefault());
  }
  EXPECT_STREQ(prefs.SchemasToRemember, "5");
  EXPECT_STREQ(prefs.ShowToolBar, "1");
  EXPECT_STREQ(prefs.ActiveLinkFile, "workflow.log");
  EXPECT_STREQ(prefs.Admin_ShowHiddenSchemas.GetKey(), "Admin-ShowHiddenSchemas");
  EXPECT_STREQ(prefs.GetItem(26).GetKey(), "DispDateMode");
  EXPECT_STREQ(prefs.GetItem(67).GetKey(), "ServerListSource");
  EXPECT_FALSE(FileExists(local.home / "zq.ini"));
}

TEST(UserPreferences, WithoutASetValuesStayEmptyAndSavesDoNothing)
{
  CUserPreferences prefs(nullptr, nullptr);
  // "DispDateMode" corrects even the empty value to "1".
  for (int i = 0; i < CUserPreferences::kCount; ++i)
    EXPECT_STREQ(prefs.GetItem(i), i == 26 ? "1" : "") << static_cast<const char*>(prefs.GetItem(i).GetKey());
  prefs.ShowToolBar = "0";
  prefs.ShowToolBar.Save();
  prefs.DispDateMode.SetMode(2);
  EXPECT_STREQ(prefs.DispDateMode, "2");
}

TEST(UserPreferences, AStoredEmptyTextStaysEmpty)
{
  MemoryPreferenceSet set;
  set.values["Desktop/SchemasToRemember"] = "";
  CUserPreferences prefs(nullptr, &set);
  EXPECT_STREQ(prefs.SchemasToRemember, "");
  EXPECT_EQ(set.writes, 0);
}

TEST(UserPreferences, SavingOneItemWritesThatKeyOnly)
{
  LocalPreferences local;
  const std::string before = "[Desktop]\r\nSchemasToRemember=7\r\nShowToolBar=1\r\n[Query]\r\nMaxInQuery=50\r\n";
  WriteAll(local.home / "zq.ini", before);
  CUserPreferences prefs(&local.path, &local.set);
  EXPECT_STREQ(prefs.SchemasToRemember, "7");
  EXPECT_STREQ(prefs.MaxInQuery, "50");
  prefs.ShowToolBar = "0";
  prefs.ShowToolBar.Save();
  std::string expected = before;
  expected.replace(expected.find("ShowToolBar=1"), 13, "ShowToolBar=0");
  EXPECT_EQ(ReadAll(local.home / "zq.ini"), expected);
  // A new object reads what was saved.
  CUserPreferences again(&local.path, &local.set);
  EXPECT_STREQ(again.ShowToolBar, "0");
}

TEST(UserPreferences, DispDateModeLoadsOnlyZeroOneOrTwo)
{
  static const struct {
    const char* stored;
    const char* loaded;
    bool mode0, mode1, mode2;
  } kCases[] = {
      {"0", "0", true, false, false}, {"1", "1", false, true, false}, {"2", "2", false, false, true},
      {"7", "1", false, true, false}, {"", "1", false, true, false},  {"10", "1", false, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    MemoryPreferenceSet set;
    set.values["Desktop/DispDateMode"] = c.stored;
    CUserPreferences prefs(nullptr, &set);
    EXPECT_STREQ(prefs.DispDateMode, c.loaded);
    EXPECT_EQ(prefs.DispDateMode.IsMode(0), c.mode0);
    EXPECT_EQ(prefs.DispDateMode.IsMode(1), c.mode1);
    EXPECT_EQ(prefs.DispDateMode.IsMode(2), c.mode2);
    // Loading writes nothing back.
    EXPECT_EQ(set.values["Desktop/DispDateMode"], c.stored);
  }
  MemoryPreferenceSet set;
  CUserPreferences prefs(nullptr, &set);
  static const struct {
    int mode;
    const char* stored;
  } kModes[] = {{2, "2"}, {1, "1"}, {0, "0"}, {5, "0"}};
  for (const auto& m : kModes) {
    prefs.DispDateMode.SetMode(m.mode);
    EXPECT_EQ(set.values["Desktop/DispDateMode"], m.stored) << m.mode;
  }
}

TEST(UserPreferences, SortCriteriaRoundTripAndRejectShortValues)
{
  MemoryPreferenceSet set;
  CUserPreferences prefs(nullptr, &set);
  CZQSortList sort;
  CZQSortStruct a{536870913, 2}, b{1, 1};
  sort.Add(&a);
  sort.Add(&b);
  prefs.SetSortCriteria("F", "srv", sort, 2);
  EXPECT_EQ(set.values["SortCriteria/srv<F>"], "2|2|536870913\\2|1\\1");

  static const struct {
    const char* stored;
    bool ok;
    int mode;
    std::vector<std::pair<unsigned long, unsigned>> items;
  } kCases[] = {
      {"2|2|536870913\\2|1\\1", true, 2, {{536870913, 2}, {1, 1}}},
      {"9|1|8\\2", true, 1, {{8, 2}}},
      {"3|1|8", true, 3, {{8, 1}}},
      {"2|0", true, 2, {}},
      {"2", false, 0, {}},
      {"", false, 0, {}},
      {"2|2|8\\1", false, 0, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    set.values["SortCriteria/srv<F>"] = c.stored;
    CZQSortList read;
    int mode = 0;
    ASSERT_EQ(prefs.GetSortCriteria("F", "srv", read, mode), c.ok);
    if (!c.ok)
      continue;
    EXPECT_EQ(mode, c.mode);
    ASSERT_EQ(read.GetCount(), int(c.items.size()));
    for (int i = 0; i < read.GetCount(); ++i) {
      EXPECT_EQ(read.GetSortAt(i)->GetFieldId(), c.items[size_t(i)].first);
      EXPECT_EQ(read.GetSortAt(i)->GetSortOrder(), c.items[size_t(i)].second);
    }
  }
  CUserPreferences none(nullptr, nullptr);
  CZQSortList read;
  int mode = 0;
  EXPECT_FALSE(none.GetSortCriteria("F", "srv", read, mode));
}

// The services' texts reach the program that links them.
TEST(ServiceTexts, TheStringTableHoldsTheWorkspaceTexts)
{
  char text[128] = "";
  ASSERT_GT(LoadStringA(GetModuleHandleA(nullptr), 25044, text, sizeof text), 0);
  EXPECT_STREQ(text, "<No Search Criteria>");
  ASSERT_GT(LoadStringA(GetModuleHandleA(nullptr), 25238, text, sizeof text), 0);
  EXPECT_STREQ(text, "Not Logged In to All Servers");
}

}  // namespace cspreftest
