// The search lists and their files: labels, the bytes of both files, line
// breaks kept, the recent limit over a restart, short files, untouched and
// empty files, user names that would leave the home folder, and a write
// failing at every step.
#include "csfixture.h"

#include "csmsg.h"
#include "csworkspace.h"

namespace cssearchtest {

// A workspace on a home folder of its own with "SchemasToRemember" given.
struct SearchWorkspace {
  explicit SearchWorkspace(const char* pszRemember = "5")
  {
    auto* pSet = new MemoryPreferenceSet;
    pSet->values["Desktop/SchemasToRemember"] = pszRemember;
    ws().SetUser("Demo");
    ws().SetLocalPreferences(pSet);
    ws().SetHomeDirectory(CGNString(home.path().c_str()));
  }
  CUserWorkspace& ws() { return *host.GetWorkspace(); }
  CGNString Home() const { return CGNString(home.path().c_str()); }
  std::string Recent() const { return ReadAll(home / "Demo_recent.srh"); }
  std::string Saved() const { return ReadAll(home / "Demo_saved.srh"); }
  // Writes both files, forgets every list and reads them again.
  void Restart(int nLimit)
  {
    CZQStatusList status;
    ASSERT_TRUE(ws().SaveSearchFiles(status));
    ws().FreeSearchLists();
    ws().ReadRecentSearchFile(status, "Demo", Home(), nLimit);
    ws().ReadSavedSearchFile(status, "Demo", Home());
    EXPECT_EQ(status.GetCount(), 0);
  }

  TempHome home;
  RecordingAdapter host;
};

CFieldIdTextList Pairs(std::initializer_list<std::pair<unsigned, const char*>> pairs)
{
  CFieldIdTextList list;
  for (const auto& p : pairs)
    list.AddItem(CZQInternalId(ZQInternalId(p.first)), CGNString(p.second));
  return list;
}

std::vector<int> Numbers(CZQStatusList& status)
{
  std::vector<int> out;
  for (int i = 0; i < status.GetCount(); ++i)
    out.push_back(status.GetItem(i)->GetMessageNum());
  return out;
}

std::vector<std::string> Labels(const CGNStringList& list)
{
  std::vector<std::string> out;
  CGNStringList copy = list;
  for (int i = 0; i < copy.GetCount(); ++i)
    out.push_back(static_cast<const char*>(*copy.GetItem(i)));
  return out;
}

TEST(SearchLists, RecentLabels)
{
  const std::string seventy(70, 't');
  const std::string long64 = std::string(64, 'q');
  static const struct {
    const char* qbeString;
    bool withPair;
    std::string text;
    std::string label;
  } kCases[] = {
      {"", true, "<text>", "8=abc,<text>"},
      {"", false, "", "<No Search Criteria>"},
      {"", false, seventy, seventy.substr(0, 63)},
      {"Title=abc", true, "", "Title=abc"},
      {"Title=abc", false, "x", "Title=abc,x"},
      {"", true, "", "8=abc"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.qbeString) + "|" + c.text);
    CRecentSearch entry(c.withPair ? Pairs({{8, "abc"}}) : CFieldIdTextList(), CGNString(c.text.c_str()),
                        CGNString(c.qbeString));
    EXPECT_STREQ(RecentSearchLabel(entry), c.label.c_str());
  }
  // A QBE string of 64 characters or more leaves no room for the text.
  CRecentSearch full(CFieldIdTextList(), CGNString("text"), CGNString((long64 + "zz").c_str()));
  EXPECT_STREQ(RecentSearchLabel(full), long64.c_str());
}

TEST(SearchLists, FindOrAddAndIndexes)
{
  SearchWorkspace w;
  CUserWorkspace& ws = w.ws();
  EXPECT_EQ(ws.FindOrAddRecentSearchList("F", "srv"), 0);
  EXPECT_EQ(ws.FindOrAddRecentSearchList("F", "SRV"), 0);
  EXPECT_EQ(ws.FindOrAddRecentSearchList("f", "srv"), 1);
  EXPECT_EQ(ws.FindOrAddSavedSearchList("F", "SRV"), 0);
  EXPECT_EQ(ws.FindOrAddSavedSearchList("F", "srv"), 0);
  EXPECT_EQ(ws.FindOrAddDefinedSearchList("F", "srv"), 0);
  EXPECT_EQ(ws.FindOrAddDefinedSearchList("F", "SRV"), 1);

  for (int bad : {-1, 2}) {
    SCOPED_TRACE(bad);
    CGNStringList labels;
    EXPECT_FALSE(ws.AddRecentSearch(bad, CFieldIdTextList(), CGNString("a"), CGNString()));
    EXPECT_FALSE(ws.AddSavedSearch(bad, CGNString("n"), CFieldIdTextList(), CGNString()));
    EXPECT_FALSE(ws.AddDefinedSearch(bad, CGNString("n"), CGNString("q")));
    EXPECT_FALSE(ws.GetRecentSearchLabels(bad, labels));
    EXPECT_EQ(ws.GetSavedSearchCount(bad), 0);
    EXPECT_EQ(ws.GetRecentSearch(bad, 0), nullptr);
    EXPECT_FALSE(ws.DeleteSavedSearch(bad, 0));
    EXPECT_FALSE(ws.ClearDefinedSearches(bad));
  }

  ASSERT_TRUE(ws.AddSavedSearch(0, CGNString("Mine"), Pairs({{8, "a"}}), CGNString("x")));
  ASSERT_TRUE(ws.AddSavedSearch(0, CGNString("Other"), CFieldIdTextList(), CGNString("y")));
  EXPECT_TRUE(ws.HasSavedSearch(0, CGNString("Mine")));
  EXPECT_FALSE(ws.HasSavedSearch(0, CGNString("mine")));
  EXPECT_TRUE(ws.ReplaceSavedSearch(0, CGNString("Mine"), CFieldIdTextList(), CGNString("z")));
  EXPECT_FALSE(ws.ReplaceSavedSearch(0, CGNString("None"), CFieldIdTextList(), CGNString("z")));
  EXPECT_STREQ(ws.GetSavedSearch(0, 0)->GetSearchText(), "z");
  EXPECT_EQ(ws.GetSavedSearch(0, 0)->GetQBEData().GetCount(), 0);
  EXPECT_FALSE(ws.DeleteSavedSearch(0, 2));
  EXPECT_TRUE(ws.DeleteSavedSearch(0, 0));
  CGNStringList names;
  ASSERT_TRUE(ws.GetSavedSearchNames(0, names));
  EXPECT_EQ(Labels(names), std::vector<std::string>{"Other"});

  ASSERT_TRUE(ws.AddRecentSearch(0, CFieldIdTextList(), CGNString("a"), CGNString("Q")));
  EXPECT_TRUE(ws.HasRecentSearch(0, CGNString("Q"), CGNString("a")));
  EXPECT_FALSE(ws.HasRecentSearch(0, CGNString("Q"), CGNString("b")));

  ASSERT_TRUE(ws.AddDefinedSearch(0, CGNString("Open"), CGNString("'7' = 0")));
  EXPECT_EQ(ws.GetDefinedSearchCount(0), 1);
  EXPECT_STREQ(ws.GetDefinedSearch(0, 0)->GetQualification(), "'7' = 0");
  EXPECT_TRUE(ws.ClearDefinedSearches(0));
  EXPECT_EQ(ws.GetDefinedSearchCount(0), 0);
}

TEST(SearchFiles, BytesOnDisk)
{
  SearchWorkspace w;
  CUserWorkspace& ws = w.ws();
  ws.FindOrAddRecentSearchList("Empty", "srv");  // no searches: left out
  const int f = ws.FindOrAddRecentSearchList("F", "srv");
  ASSERT_TRUE(ws.AddRecentSearch(f, Pairs({{8, "abc"}}), CGNString("'1' > 0"), CGNString("Title=abc")));
  ASSERT_TRUE(ws.AddRecentSearch(f, CFieldIdTextList(), CGNString(""), CGNString("")));
  const int s = ws.FindOrAddSavedSearchList("F", "srv");
  ASSERT_TRUE(ws.AddSavedSearch(s, CGNString("Mine"), Pairs({{8, "abc"}, {536870913, "2"}}), CGNString("")));
  CZQStatusList status;
  ASSERT_TRUE(ws.SaveSearchFiles(status));
  EXPECT_EQ(w.Recent(),
            "Num Schemas=1\r\nSchema   {\r\n   Schema Name  =F\r\n   Server Name  =srv\r\n   Num Searches =2\r\n"
            "   Search   {\r\n      QBE Data=\x01\r\n      QBE String=\r\n      String=\r\n   }\r\n"
            "   Search   {\r\n      QBE Data=\x01" "8=abc\x01\r\n      QBE String=Title=abc\r\n"
            "      String='1' > 0\r\n   }\r\n}\r\n");
  EXPECT_EQ(w.Saved(),
            "Num Schemas=1\r\nSchema   {\r\n   Schema Name  =F\r\n   Server Name  =srv\r\n   Num Searches =1\r\n"
            "   Search   {\r\n      Name=Mine\r\n      QBE Data=\x01" "8=abc\x01" "536870913=2\x01\r\n"
            "      String=\r\n   }\r\n}\r\n");
  EXPECT_EQ(TempHome::Files(w.home.path()), (std::vector<std::string>{"Demo_recent.srh", "Demo_saved.srh"}));

  w.Restart(9);
  ASSERT_EQ(ws.GetRecentSearchCount(0), 2);
  EXPECT_STREQ(ws.GetRecentSearch(0, 1)->GetQBEString(), "Title=abc");
  EXPECT_STREQ(ws.GetRecentSearch(0, 1)->GetSearchText(), "'1' > 0");
  CGNStringList labels;
  ws.GetRecentSearchLabels(0, labels);
  EXPECT_EQ(Labels(labels), (std::vector<std::string>{"<No Search Criteria>", "Title=abc,'1' > 0"}));
  ASSERT_EQ(ws.GetSavedSearchCount(0), 1);
  EXPECT_EQ(ws.GetSavedSearch(0, 0)->GetQBEData().GetCount(), 2);
}

TEST(SearchFiles, LineBreaksReadBackWhole)
{
  SearchWorkspace w;
  CUserWorkspace& ws = w.ws();
  const int f = ws.FindOrAddRecentSearchList("F", "srv");
  ASSERT_TRUE(ws.AddRecentSearch(f, Pairs({{8, "one\ntwo"}}), CGNString("'8' = \"a\r\nb\"\n"),
                                 CGNString("Title=one\ntwo")));
  const int s = ws.FindOrAddSavedSearchList("F", "srv");
  ASSERT_TRUE(ws.AddSavedSearch(s, CGNString("two\nlines"), Pairs({{8, "x\ny"}}), CGNString("a\n\tb")));
  w.Restart(9);
  ASSERT_EQ(ws.GetRecentSearchCount(0), 1);
  CRecentSearch* r = ws.GetRecentSearch(0, 0);
  CZQInternalId id;
  CGNString text;
  ASSERT_TRUE(r->GetQBEData().GetAt(0, id, text));
  EXPECT_STREQ(text, "one\ntwo");
  EXPECT_STREQ(r->GetQBEString(), "Title=one\ntwo");
  EXPECT_STREQ(r->GetSearchText(), "'8' = \"a\r\nb\"\n");
  ASSERT_EQ(ws.GetSavedSearchCount(0), 1);
  CSavedSearch* p = ws.GetSavedSearch(0, 0);
  EXPECT_STREQ(p->GetName(), "two\nlines");
  ASSERT_TRUE(p->GetQBEData().GetAt(0, id, text));
  EXPECT_STREQ(text, "x\ny");
  EXPECT_STREQ(p->GetSearchText(), "a\n\tb");
}

TEST(SearchFiles, OldFilesReadAsBefore)
{
  static const struct {
    const char* what;
    const char* text;
    int forms;
    int searches;
    std::vector<int> messages;
  } kCases[] = {
      {"a QBE value with a line feed", "Num Schemas=1\r\nSchema   {\r\n   Schema Name  =F\r\n   Server Name  =s\r\n"
       "   Num Searches =1\r\n   Search   {\r\n      QBE Data=\x01" "8=a\r\nb\x01\r\n      QBE String=T=a\r\n"
       "      String=\r\n   }\r\n}\r\n", 1, 1, {}},
      {"a search text with a raw line feed", "Num Schemas=1\r\nSchema   {\r\n   Schema Name  =F\r\n"
       "   Server Name  =s\r\n   Num Searches =1\r\n   Search   {\r\n      QBE Data=\x01\r\n      QBE String=\r\n"
       "      String=a\r\nb\r\n   }\r\n}\r\n", 1, 0, {IDS_CANNOT_READ_RECENT_SEARCHES}},
      {"LF line ends and text after a literal", "Num Schemas=1\nSchema   {  x\n   Schema Name  =F\n"
       "   Server Name  =s\n   Num Searches =0\n}\n", 1, 0, {}},
      {"a wrong count key", "Num Forms=1\r\n", 0, 0, {IDS_CANNOT_READ_RECENT_SEARCHES}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    SearchWorkspace w;
    WriteAll(w.home / "Demo_recent.srh", c.text);
    CZQStatusList status;
    EXPECT_EQ(w.ws().ReadRecentSearchFile(status, "Demo", w.Home(), 9), c.messages.empty());
    EXPECT_EQ(Numbers(status), c.messages);
    ASSERT_EQ(w.ws().GetRecentSearchCount(0) + (w.ws().GetRecentSearchList(0) ? 1 : 0), c.forms + c.searches);
  }
  SearchWorkspace w;
  CZQStatusList status;
  EXPECT_FALSE(w.ws().ReadRecentSearchFile(status, "Demo", w.Home(), 9));  // missing
  WriteAll(w.home / "Demo_saved.srh", "");
  EXPECT_FALSE(w.ws().ReadSavedSearchFile(status, "Demo", w.Home()));  // empty
  EXPECT_EQ(status.GetCount(), 0);
}

TEST(SearchFiles, ThreeFormsCountedTwoPresent)
{
  SearchWorkspace w;
  std::string form = "Schema   {\r\n   Schema Name  =F\r\n   Server Name  =s\r\n   Num Searches =1\r\n"
                     "   Search   {\r\n      Name=N\r\n      QBE Data=\x01\r\n      String=x\r\n   }\r\n}\r\n";
  WriteAll(w.home / "Demo_saved.srh", "Num Schemas=3\r\n" + form + form);
  CZQStatusList status;
  EXPECT_FALSE(w.ws().ReadSavedSearchFile(status, "Demo", w.Home()));
  EXPECT_EQ(Numbers(status), std::vector<int>{IDS_CANNOT_READ_SAVED_SEARCHES});
  EXPECT_STREQ(status.GetItem(0)->GetMessageText(), "Unable to read the saved search file.");
  EXPECT_EQ(w.ws().GetSavedSearchCount(0), 1);
  EXPECT_EQ(w.ws().GetSavedSearchCount(1), 1);
}

TEST(SearchFiles, RecentLimitKeepsTheNewest)
{
  SearchWorkspace five("5");
  int f = five.ws().FindOrAddRecentSearchList("F", "srv");
  for (int i = 1; i <= 6; ++i)
    five.ws().AddRecentSearch(f, CFieldIdTextList(), CGNString(std::to_string(i).c_str()), CGNString());
  CGNStringList labels;
  five.ws().GetRecentSearchLabels(f, labels);
  EXPECT_EQ(Labels(labels), (std::vector<std::string>{"6", "5", "4", "3", "2"}));

  SearchWorkspace twelve("12");
  f = twelve.ws().FindOrAddRecentSearchList("F", "srv");
  for (int i = 1; i <= 12; ++i)
    twelve.ws().AddRecentSearch(f, CFieldIdTextList(), CGNString(std::to_string(i).c_str()), CGNString());
  EXPECT_EQ(twelve.ws().GetRecentSearchCount(f), 12);
  twelve.ws().GetRecentSearchLabels(f, labels);
  EXPECT_EQ(Labels(labels), (std::vector<std::string>{"12", "11", "10", "9", "8", "7", "6", "5", "4"}));
  // A restart reads at most nine: the newest, which the file lists first.
  twelve.Restart(9);
  twelve.ws().GetRecentSearchLabels(0, labels);
  EXPECT_EQ(twelve.ws().GetRecentSearchCount(0), 9);
  EXPECT_EQ(Labels(labels), (std::vector<std::string>{"12", "11", "10", "9", "8", "7", "6", "5", "4"}));
}

// Two programs on one profile: each writes at its exit the file as it is
// then with its own searches in front, so the searches of both are kept;
// a program that ran none leaves the file as the other wrote it.
TEST(SearchFiles, TwoProgramsOnOneProfileKeepEachOthersSearches)
{
  SearchWorkspace first, second, idle;
  second.ws().SetHomeDirectory(first.Home());
  idle.ws().SetHomeDirectory(first.Home());
  first.ws().AddRecentSearch(first.ws().FindOrAddRecentSearchList("F", "srv"), CFieldIdTextList(), CGNString("old"),
                             CGNString());
  first.Restart(9);
  CZQStatusList status;
  for (SearchWorkspace* w : {&second, &idle})
    ASSERT_TRUE(w->ws().ReadRecentSearchFile(status, "Demo", first.Home(), 9));
  first.ws().AddRecentSearch(0, CFieldIdTextList(), CGNString("a1"), CGNString());
  second.ws().AddRecentSearch(0, CFieldIdTextList(), CGNString("b1"), CGNString());
  second.ws().AddRecentSearch(second.ws().FindOrAddRecentSearchList("G", "srv"), CFieldIdTextList(),
                              CGNString("g1"), CGNString());
  ASSERT_TRUE(first.ws().SaveSearchFiles(status));
  ASSERT_TRUE(second.ws().SaveSearchFiles(status));
  ASSERT_TRUE(idle.ws().SaveSearchFiles(status));
  // A second write of the first program adds only what it ran since.
  first.ws().AddRecentSearch(0, CFieldIdTextList(), CGNString("a2"), CGNString());
  ASSERT_TRUE(first.ws().SaveSearchFiles(status));
  EXPECT_EQ(status.GetCount(), 0);

  SearchWorkspace after;
  ASSERT_TRUE(after.ws().ReadRecentSearchFile(status, "Demo", first.Home(), 9));
  CGNStringList labels;
  ASSERT_TRUE(after.ws().GetRecentSearchLabels(after.ws().FindOrAddRecentSearchList("F", "srv"), labels));
  EXPECT_EQ(Labels(labels), (std::vector<std::string>{"a2", "b1", "a1", "old"}));
  ASSERT_TRUE(after.ws().GetRecentSearchLabels(after.ws().FindOrAddRecentSearchList("G", "srv"), labels));
  EXPECT_EQ(Labels(labels), (std::vector<std::string>{"g1"}));
}

// A file the reader stopped in (a line of another version, a cut-off
// form) keeps every byte at exit, also after a search of its first form
// was added: the part read must not replace the whole.
TEST(SearchFiles, AFileNotFollowedToItsEndIsNotRewritten)
{
  const std::string form = "Schema   {\r\n   Schema Name  =F\r\n   Server Name  =s\r\n   Num Searches =1\r\n"
                           "   Search   {\r\n      QBE Data=\x01\r\n      QBE String=\r\n      String=x\r\n   }\r\n}\r\n";
  static const struct {
    const char* what;
    const char* tail;
  } kCases[] = {
      {"an unknown line", "   Colour=red\r\n"},
      {"a malformed count", "Schema   {\r\n   Schema Name  =G\r\n   Server Name  =s\r\n   Num Searches\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    SearchWorkspace w;
    const std::string text = "Num Schemas=2\r\n" + form + c.tail + form;
    WriteAll(w.home / "Demo_recent.srh", text);
    CZQStatusList status;
    EXPECT_FALSE(w.ws().ReadRecentSearchFile(status, "Demo", w.Home(), 5));
    EXPECT_EQ(w.ws().GetRecentSearchCount(0), 1);
    w.ws().AddRecentSearch(0, CFieldIdTextList(), CGNString("new"), CGNString());
    status.RemoveAll(true);
    EXPECT_TRUE(w.ws().SaveSearchFiles(status));
    EXPECT_EQ(w.Recent(), text);
  }
}

TEST(SearchFiles, NoListsLeaveTheFileNoneLeftWritesZero)
{
  SearchWorkspace w;
  WriteAll(w.home / "Demo_saved.srh", "old");
  CZQStatusList status;
  EXPECT_TRUE(w.ws().WriteSavedSearchFile(status, "Demo", w.Home()));
  EXPECT_EQ(w.Saved(), "old");
  const int s = w.ws().FindOrAddSavedSearchList("F", "srv");
  w.ws().AddSavedSearch(s, CGNString("N"), CFieldIdTextList(), CGNString("x"));
  w.ws().DeleteSavedSearch(s, 0);
  EXPECT_TRUE(w.ws().WriteSavedSearchFile(status, "Demo", w.Home()));
  EXPECT_EQ(w.Saved(), "Num Schemas=0\r\n");
  EXPECT_EQ(status.GetCount(), 0);
}

TEST(SearchFiles, UserNamesNeverLeaveTheHomeFolder)
{
  for (const char* user : {"..\\x", "a/b", "c:evil", "..", "sub\\Demo"}) {
    SCOPED_TRACE(user);
    SearchWorkspace w;
    WriteAll(w.home / "Demo_recent.srh", "Num Schemas=0\r\n");
    w.ws().FindOrAddRecentSearchList("F", "srv");
    w.ws().FindOrAddSavedSearchList("F", "srv");
    CZQStatusList status;
    EXPECT_FALSE(w.ws().WriteRecentSearchFile(status, user, w.Home()));
    EXPECT_FALSE(w.ws().WriteSavedSearchFile(status, user, w.Home()));
    EXPECT_EQ(Numbers(status), (std::vector<int>{IDS_CANNOT_WRITE_RECENT_SEARCHES, IDS_CANNOT_WRITE_SAVED_SEARCHES}));
    status.RemoveAll(true);
    EXPECT_FALSE(w.ws().ReadRecentSearchFile(status, user, w.Home(), 9));
    EXPECT_EQ(status.GetCount(), 0);
    EXPECT_EQ(TempHome::Files(w.home.path()), std::vector<std::string>{"Demo_recent.srh"});
  }
}

int g_failSearchWrite = 0;
bool FailSearchWrite(int n) { return n != g_failSearchWrite; }

TEST(SearchFiles, AFailedWriteLeavesTheOldFileWhole)
{
  SearchWorkspace w;
  const int f = w.ws().FindOrAddRecentSearchList("F", "srv");
  w.ws().AddRecentSearch(f, Pairs({{8, "abc"}}), CGNString("t"), CGNString("Q"));
  WriteAll(w.home / "Demo_recent.srh", "Num Schemas=0\r\n");
  // The head and ten lines: every one of them fails in turn.
  for (g_failSearchWrite = 1; g_failSearchWrite <= 11; ++g_failSearchWrite) {
    SCOPED_TRACE(g_failSearchWrite);
    CZQStatusList status;
    SetCacheWriteSeam(FailSearchWrite);
    EXPECT_FALSE(w.ws().WriteRecentSearchFile(status, "Demo", w.Home()));
    SetCacheWriteSeam(nullptr);
    EXPECT_EQ(Numbers(status), std::vector<int>{IDS_CANNOT_WRITE_RECENT_SEARCHES});
    EXPECT_EQ(w.Recent(), "Num Schemas=0\r\n");
    EXPECT_EQ(TempHome::Files(w.home.path()), std::vector<std::string>{"Demo_recent.srh"});
  }
  SetCacheWriteSeam(FailSearchWrite);
  CZQStatusList status;
  EXPECT_TRUE(w.ws().WriteRecentSearchFile(status, "Demo", w.Home()));
  SetCacheWriteSeam(nullptr);
  EXPECT_EQ(FirstLine(w.home / "Demo_recent.srh"), "Num Schemas=1\r");
}

}  // namespace cssearchtest
