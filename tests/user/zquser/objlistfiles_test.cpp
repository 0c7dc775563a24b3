// The object list's per-user files: names from the safe user name, the
// alias file, the favorites file as the sheet rewrites it and the recent
// applications and guides.
#include "objlistfiles.h"

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../../zqsfc/zfcpreffixture.h"
#include "centralfiles.h"
#include "objlisttest.h"
#include "objlistres.h"
#include "osconfig.h"
#include "qdkloginowner.h"
#include "zfccentral.h"
#include "tsidlg.h"
#include "tsisettings.h"

namespace objlistfilestest {

using objlisttest::ObjectListTest;
using objlisttest::ReadFile;
using objlisttest::WriteFile;

using ObjectListFilesTest = ObjectListTest;

TEST_F(ObjectListFilesTest, UserFileNamesUseTheSafeUserName) {
  static const struct {
    const char* user;
    const char* favorites;
  } kCases[] = {
      {"a.b", "a b_fav.dat"}, {"x:y", "x-y_fav.dat"}, {" *q?\"<>| ", "-q_fav.dat"}, {"Demo", "Demo_fav.dat"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.user);
    UseUser(c.user);
    CString path;
    BuildUserFilePath(path, "fav");
    EXPECT_EQ(path.str(), Home(c.favorites));
  }
  CString alias, cache;
  BuildUserFilePath(alias, "alias");
  BuildUserFilePath(cache, "tsi", ".dat");
  EXPECT_EQ(alias.str(), Home("Demo_alias.dat"));
  EXPECT_EQ(cache.str(), Home("Demo_tsi.dat"));
}

// Only the form's own line changes: lines of other shapes, line ends and a
// last line without one stay byte for byte.
TEST_F(ObjectListFilesTest, AliasLinesOfFourFieldsAreRewrittenAndApplied) {
  WriteFile(Home("Demo_alias.dat"),
            "Old;srv;Old New;Old Search\r\nbroken;srv;three\n\n# note\nHelp Desk;srv;x;y\nOther;srv;New O;Search O");
  CObjectListItem desk("Help Desk", "srv", kObjSearchForm, "", "");
  desk.m_label = "Help Desk";
  EXPECT_TRUE(UpdateObjectAlias(desk, "Desk Entry", "Desk Search"));
  EXPECT_EQ(ReadFile(Home("Demo_alias.dat")),
            "Old;srv;Old New;Old Search\r\nbroken;srv;three\n\n# note\nHelp Desk;srv;Desk Entry;Desk Search\n"
            "Other;srv;New O;Search O");
  // An empty title stands for the name; both empty remove the line.
  EXPECT_TRUE(UpdateObjectAlias(CObjectListItem("New One", "srv", 0, "", ""), "", "Find It"));
  desk.m_label = "Desk Search";
  EXPECT_TRUE(UpdateObjectAlias(desk, "", ""));
  EXPECT_EQ(ReadFile(Home("Demo_alias.dat")),
            "Old;srv;Old New;Old Search\r\nbroken;srv;three\n\n# note\nOther;srv;New O;Search O\n"
            "New One;srv;New One;Find It\n");
  // Nothing to record: no titles and the label is the name.
  CObjectListItem plain("Plain", "srv", 0, "", "");
  plain.m_label = "Plain";
  EXPECT_FALSE(UpdateObjectAlias(plain, "", ""));
  // A name holding ";" would break the line: it is not written.
  EXPECT_TRUE(UpdateObjectAlias(CObjectListItem("a;b", "srv", 0, "", ""), "T", "U"));
  EXPECT_EQ(ReadFile(Home("Demo_alias.dat")).find("a;b"), std::string::npos);

  CObjectListItem items[] = {CObjectListItem("Other", "srv", kObjNewForm, "", ""),
                             CObjectListItem("Other", "srv", kObjForm, "", ""),
                             CObjectListItem("Other", "srv", kObjGuide, "", ""),
                             CObjectListItem("Other", "SRV", kObjForm, "", "")};
  for (auto& item : items) item.m_searchStrings = {"Other", "srv"};
  ApplyObjectAliases(items, 4);
  EXPECT_EQ(items[0].m_label.str(), "New O");
  EXPECT_EQ(items[1].m_label.str(), "Search O");
  EXPECT_EQ(items[1].m_searchStrings.front().str(), "Search O");
  EXPECT_EQ(items[1].m_description.str(), "Open Search O (Other).");
  EXPECT_TRUE(items[2].m_label.IsEmpty());
  EXPECT_TRUE(items[3].m_label.IsEmpty());
}

// A sheet without a window: its items are set through a load from the server.
class FavoritesTest : public ObjectListTest {
 protected:
  void Load(CTSIDlg& sheet) {
    CObjectListItem* items = nullptr;
    ASSERT_GT(sheet.GetObjectList(items), 0);
  }
  CObjectListItem* Find(CTSIDlg& sheet, const char* name, int kind) {
    for (int i = 0; i < sheet.GetItemCount(); ++i)
      if (sheet.GetItems()[i].m_name == name && sheet.GetItems()[i].m_kind == kind) return &sheet.GetItems()[i];
    return nullptr;
  }
};

TEST_F(FavoritesTest, SavedWholeMatchedByKindNameAndServerWithoutATemporaryFile) {
  StartServer("form Alpha\nform Beta\nentrypoint Start 1 App Start Here\n");
  WriteFile(Home("Demo_fav.dat"),
            "5;Alpha;localhost\n5;Gone;elsewhere\r\n# mine\n12;Start;localhost\n12;Old;elsewhere\n\n3;Guide;elsewhere\n");
  CTSIDlg sheet(IDS_TSI_CAPTION, nullptr, 0, -1, 15);
  Load(sheet);
  ASSERT_NE(Find(sheet, "Alpha", kObjForm), nullptr);
  EXPECT_EQ(Find(sheet, "Alpha", kObjForm)->m_favorite, 1);
  ASSERT_NE(Find(sheet, "Start", kObjEntryPoint1), nullptr);
  EXPECT_EQ(Find(sheet, "Start", kObjEntryPoint1)->m_favorite, 1);
  Find(sheet, "Alpha", kObjForm)->m_favorite = 0;
  Find(sheet, "Beta", kObjForm)->m_favorite = 1;
  sheet.SetFavoritesChanged();
  sheet.SaveFavorites();
  EXPECT_FALSE(sheet.AreFavoritesChanged());
  // Lines of servers not logged in and lines of other shapes survive in
  // their places with their bytes; the entry point (12) is read whole and
  // survives too; Alpha is no favorite any more.
  EXPECT_EQ(ReadFile(Home("Demo_fav.dat")),
            "5;Gone;elsewhere\r\n# mine\n12;Start;localhost\n12;Old;elsewhere\n\n3;Guide;elsewhere\n"
            "5;Beta;localhost\n");
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA(Home("*.tmp").c_str(), &found);
  EXPECT_EQ(h, INVALID_HANDLE_VALUE);
  if (h != INVALID_HANDLE_VALUE) FindClose(h);
  // Unstarring the entry point drops its line.
  Find(sheet, "Start", kObjEntryPoint1)->m_favorite = 0;
  sheet.SaveFavorites();
  EXPECT_EQ(ReadFile(Home("Demo_fav.dat")),
            "5;Gone;elsewhere\r\n# mine\n12;Old;elsewhere\n\n3;Guide;elsewhere\n5;Beta;localhost\n");
}

// Two programs on one profile, each with its list open from the same file:
// each save changes only the stars changed in its own list, so neither
// loses the other's change (a star, an unstar) made in between.
TEST_F(FavoritesTest, TwoListsOnOneFileKeepEachOthersChanges) {
  StartServer("form Alpha\nform Beta\nform Gamma\n");
  WriteFile(Home("Demo_fav.dat"), "5;Gamma;localhost\n");
  CTSIDlg first(IDS_TSI_CAPTION, nullptr, 0, -1, 15), second(IDS_TSI_CAPTION, nullptr, 0, -1, 15);
  Load(first);
  Load(second);
  Find(first, "Alpha", kObjForm)->m_favorite = 1;
  first.SetFavoritesChanged();
  first.SaveFavorites();
  Find(second, "Beta", kObjForm)->m_favorite = 1;
  Find(second, "Gamma", kObjForm)->m_favorite = 0;
  second.SetFavoritesChanged();
  second.SaveFavorites();
  EXPECT_EQ(ReadFile(Home("Demo_fav.dat")), "5;Alpha;localhost\n5;Beta;localhost\n");
  // The first list still shows Gamma starred, as it read it; saving again
  // for another change does not bring Gamma back.
  Find(first, "Alpha", kObjForm)->m_favorite = 0;
  first.SaveFavorites();
  EXPECT_EQ(ReadFile(Home("Demo_fav.dat")), "5;Beta;localhost\n");
}

TEST_F(FavoritesTest, RecentKeepsTheLimitAndReplacesTheOldest) {
  SetSetting("Desktop", "SchemasToRemember", "5");
  static const char* const kOld[] = {"300;G0;s", "100;G1;s", "200;G2;s", "100;G3;s", "400;G4;s"};
  for (int i = 0; i < 5; ++i) SetSetting("Recent", ("Guide" + std::to_string(i)).c_str(), kOld[i]);
  CTSIDlg sheet(IDS_TSI_CAPTION, nullptr, 0, -1, 15);
  CObjectListItem guide("New Guide", "srv", kObjGuide, "", "");
  sheet.AddRecent(guide);
  // The oldest time, the lowest index on ties.
  std::string value = Setting("Recent", "Guide1");
  EXPECT_EQ(value.substr(value.find(';')), ";New Guide;srv");
  EXPECT_EQ(Setting("Recent", "Guide3"), "100;G3;s");
  EXPECT_EQ(Setting("Recent", "Guide5"), "");
  // Opening it again refreshes its own key.
  SetSetting("Recent", "Guide1", "5;New Guide;srv");
  sheet.AddRecent(guide);
  EXPECT_NE(Setting("Recent", "Guide1"), "5;New Guide;srv");
  EXPECT_EQ(Setting("Recent", "Guide5"), "");
  // An application goes to its own keys; forms record nothing here.
  sheet.AddRecent(CObjectListItem("App", "srv", kObjApplication, "", ""));
  EXPECT_NE(Setting("Recent", "Application0").find(";App;srv"), std::string::npos);
  sheet.AddRecent(CObjectListItem("Form", "srv", kObjForm, "", ""));
  EXPECT_EQ(Setting("Recent", "Form0"), "");

  SetSetting("Desktop", "SchemasToRemember", "20");
  EXPECT_EQ(RecentLimit(), 9);
}

// The recent guides and the object list's own settings live in the user's
// profile: writing one key keeps every other line of it, comments, lines
// without "=" and sections the program does not know included.
TEST_F(FavoritesTest, RecentAndListSettingsKeepTheRestOfTheProfile) {
  const std::string path = static_cast<const char*>(session_->GetWorkspace()->GetUserIniPath());
  // (Blank lines are the system's profile writer's to keep or drop.)
  const std::string head = "; the user's own note\r\n[Desktop]\r\nSchemasToRemember=5\r\nnot a setting\r\n";
  const std::string tail = "[Later Version]\r\nColour=red\r\n";
  static const struct {
    const char* what;
    std::function<void(CTSIDlg&)> change;
    const char* section;
  } kCases[] = {
      {"a recent guide", [](CTSIDlg& sheet) { sheet.AddRecent(CObjectListItem("G", "srv", kObjGuide, "", "")); },
       "[Recent]\r\nGuide0="},
      {"a list setting", [](CTSIDlg&) { TSIWriteSetting("Placement", "10;20;300;400"); },
       "[TSI]\r\nPlacement=10;20;300;400\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    WriteFile(path, head + tail);
    CTSIDlg sheet(IDS_TSI_CAPTION, nullptr, 0, -1, 15);
    c.change(sheet);
    const std::string after = ReadFile(path);
    EXPECT_EQ(after.substr(0, head.size()), head) << after;
    EXPECT_NE(after.find(tail), std::string::npos) << after;
    EXPECT_NE(after.find(c.section), std::string::npos) << after;
  }
}

// A preference set as a login from a server leaves it.
struct ServerPreferences : CZQPreferenceSet {
  using CZQPreferenceSet::CZQPreferenceSet;
  using CZQPreferenceSet::TakeEntry;
};

// With preferences on a preference server, the favorites and alias files
// come down from it before they are read and go back after they are written.
class CentralUserFilesTest : public FavoritesTest {
 protected:
  void UsePreferenceServer(int storeAtExit) {
    GetCentralFiles()->LoadCentralFileSettings();
    CentralFileType* kinds = GetCentralFiles()->CentralFileSettings();
    kinds[kCentralDataFiles].refreshSetting = 1;
    kinds[kCentralDataFiles].storeSetting = storeAtExit;
    bool found = false;
    ASSERT_NE(CreateCentralFileList(server(), kinds, kCentralFileKinds, CGNString(Home("ZQFile.ini").c_str()), found),
              nullptr);
    ASSERT_TRUE(found);
    prefs_.TakeEntry(CZQEntryId(), CZQFieldValueList(), CGNString("localhost"));
    app_.SetPreferenceSet(&prefs_, true);
    GetCentralFiles()->SetCentralFiles(true);
    app_.SetLoginOwner(std::make_unique<CQDKLoginOwner>());
  }
  void TearDown() override {
    FreeCentralFileList();
    app_.SetPreferenceSet(nullptr, false);
    app_.SetLoginOwner(nullptr);
    FavoritesTest::TearDown();
  }
  CZQServer* server() { return session_->GetWorkspace()->GetServer("localhost"); }
  static constexpr unsigned kProcSetEntry = 2, kProcCreateEntry = 3;

  ServerPreferences prefs_{30002, g_userPreferenceDefs, kUserPreferenceDefCount, 2};
};

TEST_F(CentralUserFilesTest, FavoritesComeDownBeforeReadingAndGoUpAfterWriting) {
  StartServer("form Alpha\nform Beta\n" + CentralFileForm() +
              "entry\n2 Demo\n6 100\n20010 4\n20020 Demo_fav.dat=5;Beta;localhost\\n\n20030 Demo_fav.dat\n");
  ASSERT_NO_FATAL_FAILURE(UsePreferenceServer(0));
  WriteFile(Home("Demo_fav.dat"), "5;Alpha;localhost\n");
  CTSIDlg sheet(IDS_TSI_CAPTION, nullptr, 0, -1, 15);
  Load(sheet);
  // The server's copy replaced the local one before the marks were read.
  EXPECT_EQ(Find(sheet, "Alpha", kObjForm)->m_favorite, 0);
  EXPECT_EQ(Find(sheet, "Beta", kObjForm)->m_favorite, 1);
  EXPECT_EQ(ReadFile(Home("Demo_fav.dat")), "5;Beta;localhost\n");

  Find(sheet, "Alpha", kObjForm)->m_favorite = 1;
  sheet.SetFavoritesChanged();
  sheet.SaveFavorites();
  EXPECT_EQ(server_.CallCount(kProcSetEntry), 1);
  CGNString record;
  OSGetConfig(record, CGNString(""), CGNString("User Data Files"), CGNString(Home("Demo_fav.dat").c_str()),
              CGNString(Home("ZQFile.ini").c_str()));
  // Marked modified, then uploaded: the record is the server's again.
  EXPECT_NE(std::string(record).find(",SERVER_REFRESHED"), std::string::npos) << record;
}

// The state file keys a record by the file's full path: a path holding "="
// (or starting with a blank) is one record, found again, not a new line
// under a cut key on every mark.
TEST_F(CentralUserFilesTest, AStateRecordOfAPathHoldingEqualsIsFoundAgain) {
  StartServer(CentralFileForm());
  ASSERT_NO_FATAL_FAILURE(UsePreferenceServer(0));
  const std::string paths[] = {Home("a=b.qry"), Home("x==.qry"), " " + Home("c.qry")};
  for (int pass = 0; pass < 2; ++pass)
    for (const std::string& path : paths) ASSERT_TRUE(GetCentralFiles()->MarkLocalModified("Search Files", CGNString(path.c_str())));
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    CGNString record;
    OSGetConfig(record, CGNString("(none)"), CGNString("Search Files"), CGNString(path.c_str()),
                CGNString(Home("ZQFile.ini").c_str()));
    EXPECT_NE(std::string(record).find(",LOCAL_MODIFIED"), std::string::npos) << record;
  }
  std::string ini = ReadFile(Home("ZQFile.ini"));
  size_t lines = 0;
  for (size_t at = ini.find("LOCAL_MODIFIED"); at != std::string::npos; at = ini.find("LOCAL_MODIFIED", at + 1)) ++lines;
  EXPECT_EQ(lines, 3u) << ini;
}

TEST_F(CentralUserFilesTest, AliasesStoredNowOrAtExitAndFalseWithoutTheServer) {
  StartServer(CentralFileForm() + "form Alpha\n");
  CObjectListItem alpha("Alpha", "localhost", kObjSearchForm, "", "");
  alpha.m_label = "Alpha";

  ASSERT_NO_FATAL_FAILURE(UsePreferenceServer(0));
  EXPECT_TRUE(UpdateObjectAlias(alpha, "New A", "Find A"));
  // A file the server does not hold yet becomes a new entry at once.
  EXPECT_EQ(server_.CallCount(kProcCreateEntry), 1);
  EXPECT_EQ(GetCentralFiles()->GetDeferredPaths().GetCount(), 0);
  FreeCentralFileList();

  ASSERT_NO_FATAL_FAILURE(UsePreferenceServer(1));
  EXPECT_TRUE(UpdateObjectAlias(alpha, "New B", "Find B"));
  EXPECT_EQ(server_.CallCount(kProcCreateEntry) + server_.CallCount(kProcSetEntry), 1);
  ASSERT_EQ(GetCentralFiles()->GetDeferredPaths().GetCount(), 1);
  EXPECT_EQ(std::string(*GetCentralFiles()->GetDeferredTitles().GetItem(0)), "Demo_alias.dat");
  EXPECT_EQ(std::string(*GetCentralFiles()->GetDeferredPaths().GetItem(0)), Home("Demo_alias.dat"));

  // The preference server gone: the file is still written, the answer false.
  server()->SetConnected(false);
  EXPECT_FALSE(UpdateObjectAlias(alpha, "New C", "Find C"));
  EXPECT_EQ(ReadFile(Home("Demo_alias.dat")), "Alpha;localhost;New C;Find C\n");
}

}  // namespace objlistfilestest

namespace objlistfilestest {

// The object names and file types of the central files the server was
// asked to create, in order.
std::vector<std::string> CreatedFiles(const TestServer& server) {
  std::vector<std::string> created;
  std::istringstream log(server.ServerOutput());
  for (std::string line; std::getline(log, line);)
    for (const char* prefix : {"3 value 20010 ", "3 value 20030 "})
      if (line.rfind(prefix, 0) == 0) created.push_back(line.substr(strlen(prefix)));
  return created;
}

// At the end of the user's session the files kept for it go up, each as
// the kind its extension names (a file of no kind stays local), and
// central files are off until the next login.
TEST_F(CentralUserFilesTest, FilesKeptForTheEndGoUpAsTheirKindsWhenTheSessionEnds) {
  StartServer("logvalues\n" + CentralFileForm());
  ASSERT_NO_FATAL_FAILURE(UsePreferenceServer(1));
  static const char* const kFiles[] = {"Fix.zqq", "Demo_fav.dat", "notes.txt"};
  for (const char* name : kFiles) {
    WriteFile(Home(name), std::string(name) + "\n");
    GetCentralFiles()->GetDeferredTitles().AddItem(name);
    GetCentralFiles()->GetDeferredPaths().AddItem(Home(name).c_str());
  }
  EXPECT_TRUE(CreatedFiles(server_).empty());
  GetCentralFiles()->EndCentralFiles();
  EXPECT_EQ(CreatedFiles(server_), (std::vector<std::string>{"0", "Fix.zqq", "4", "Demo_fav.dat"}))
      << server_.ServerOutput();
  EXPECT_EQ(GetCentralFiles()->GetDeferredTitles().GetCount(), 0);
  EXPECT_EQ(GetCentralFiles()->GetDeferredPaths().GetCount(), 0);
  EXPECT_FALSE(GetCentralFiles()->HasCentralFiles());
  EXPECT_EQ(GetCentralFileList(), nullptr);
  EXPECT_EQ(GetCentralFiles()->GetCentralFileServer(), nullptr);
}

// At login the list is made from the preference server: with the user's
// files there central files are on and a kind that refreshes after login
// (user data files, by default) comes down at once; a server without the
// central-file form leaves them off.
class CentralFilesAtLoginTest : public CentralUserFilesTest {
 protected:
  void LogIn() {
    prefs_.TakeEntry(CZQEntryId(), CZQFieldValueList(), CGNString("localhost"));
    app_.SetPreferenceSet(&prefs_, true);
    app_.SetLoginOwner(std::make_unique<CQDKLoginOwner>());
    GetCentralFiles()->BeginCentralFiles();
  }
};

TEST_F(CentralFilesAtLoginTest, TheUsersFilesOnTheServerTurnThemOnAndComeDown) {
  StartServer("form Alpha\n" + CentralFileForm() +
              "entry\n2 Demo\n6 100\n20010 4\n20020 Demo_fav.dat=5;Alpha;localhost\\n\n20030 Demo_fav.dat\n");
  LogIn();
  EXPECT_TRUE(GetCentralFiles()->HasCentralFiles());
  EXPECT_NE(GetCentralFiles()->GetCentralFileServer(), nullptr);
  EXPECT_EQ(ReadFile(Home("Demo_fav.dat")), "5;Alpha;localhost\n");
  GetCentralFiles()->EndCentralFiles();
}

TEST_F(CentralFilesAtLoginTest, AServerWithoutTheFormLeavesThemOff) {
  StartServer("form Alpha\n");
  LogIn();
  EXPECT_FALSE(GetCentralFiles()->HasCentralFiles());
  EXPECT_EQ(GetCentralFiles()->GetCentralFileServer(), nullptr);
  GetCentralFiles()->EndCentralFiles();
}

}  // namespace objlistfilestest
