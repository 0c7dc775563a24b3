// The process-wide list of central files against the stateful test server:
// its creation, the selection by the per-type settings, the runs by name
// and path, the tracker that stops a run, and the local file listing.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../support/testpaths.h"
#include "osconfig.h"
#include "zfccentral.h"
#include "zfcpreffixture.h"
#include "zfcserverfixture.h"

namespace zfccentraltest {

constexpr unsigned kProcSetEntry = 2, kProcCreateEntry = 3, kProcGetEntryBlob = 80;

// Records each report; stops the run at the report numbered stopAt (from 1).
class RecordingTracker : public IProgressTracker {
public:
  explicit RecordingTracker(int stopAt = 0) : m_stopAt(stopAt) {}
  void ReportProgress(CentralFileReport* pReport) override
  {
    reports.push_back(std::string(pReport->success ? "ok " : "failed ") +
                      (pReport->objectName ? pReport->objectName : "-") +
                      (pReport->errorText ? std::string(": ") + pReport->errorText : ""));
    EXPECT_EQ(pReport->reserved, nullptr);
    EXPECT_EQ(pReport->continueRun, 1);
    if (int(reports.size()) == m_stopAt)
      pReport->continueRun = 0;
  }
  std::vector<std::string> reports;

private:
  int m_stopAt;
};

CentralFileType Type(int nType, const char* pszSection, const char* pszExtension, int nRefresh,
                     int nStore, const std::string& folder)
{
  CentralFileType t{};
  t.type = nType;
  snprintf(t.sectionName, sizeof t.sectionName, "%s", pszSection);
  snprintf(t.extension, sizeof t.extension, "%s", pszExtension);
  t.refreshSetting = nRefresh;
  t.storeSetting = nStore;
  snprintf(t.localFolder, sizeof t.localFolder, "%s", folder.c_str());
  return t;
}

// Macros (type 0: refresh on use, store at exit) and searches (type 3:
// refresh after login, store on save).
const char kFiles[] =
    "entry\n2 Demo\n6 100\n20010 0\n20020 m1.zqq=macro 1\n20030 M1\n"
    "entry\n2 Demo\n6 100\n20010 3\n20020 s1.srh=search 1\n20030 S1\n"
    "entry\n2 Demo\n6 100\n20010 0\n20020 m2.zqq=macro 2\n20030 M2\n"
    "entry\n2 Demo\n6 100\n20010 3\n20020 s2.srh=search 2\n20030 S2\n"
    "entry\n2 Demo\n6 100\n20010 0\n20020 m3.zqq=macro 3\n20030 M3\n"
    "entry\n2 Other\n6 100\n20010 0\n20020 x.zqq=not ours\n20030 X\n";

class CentralFileListTest : public ConnectedServerTest {
protected:
  void StartList(const std::string& fixture, bool bExpectFound = true)
  {
    folder_ = zqtest::ScratchPath(::testing::UnitTest::GetInstance()->current_test_info()->name());
    CreateDirectoryA(folder_.c_str(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Start(fixture));
    types_[0] = Type(0, "Macros", "zqq", 1, 1, folder_);
    types_[1] = Type(3, "Search Files", "srh", 0, 0, folder_);
    bool bFound = !bExpectFound;
    list_ = CreateCentralFileList(pServer_, types_, 2, CGNString((folder_ + "\\ZQFile.ini").c_str()),
                                  bFound);
    ASSERT_NE(list_, nullptr);
    ASSERT_EQ(bFound, bExpectFound);
  }
  void TearDown() override
  {
    FreeCentralFileList();
    ConnectedServerTest::TearDown();
  }
  std::vector<std::string> Names(int nType)
  {
    std::vector<std::string> names;
    CZQPreferenceFileList* pList = list_->FindList(nType);
    for (int i = 0; pList && i < pList->GetCount(); ++i)
      names.push_back(std::string(pList->GetItem(i)->GetObjectName()));
    return names;
  }
  static CGNStringList List(std::initializer_list<std::string> items)
  {
    CGNStringList list;
    for (const std::string& s : items)
      list.AddItem(s.c_str());
    return list;
  }

  std::string folder_;
  CentralFileType types_[2];
  CZQPreferenceFileListList* list_ = nullptr;
};

TEST_F(CentralFileListTest, CreationReadsTheUsersFilesByType)
{
  int nSetting = -1;
  EXPECT_FALSE(GetCentralFileRefreshMode(0, nSetting));  // before login
  EXPECT_EQ(GetCentralFileList(), nullptr);
  ASSERT_NO_FATAL_FAILURE(StartList(CentralFileForm() + kFiles));
  EXPECT_EQ(GetCentralFileList(), list_);
  EXPECT_EQ(Names(0), (std::vector<std::string>{"M1", "M2", "M3"}));
  EXPECT_EQ(Names(3), (std::vector<std::string>{"S1", "S2"}));
  EXPECT_EQ(list_->FindIndex(3), 1);
  EXPECT_EQ(list_->FindList(4), nullptr);
  ASSERT_TRUE(GetCentralFileRefreshMode(0, nSetting));
  EXPECT_EQ(nSetting, 1);
  ASSERT_TRUE(GetCentralFileStoreMode(3, nSetting));
  EXPECT_EQ(nSetting, 0);
  EXPECT_FALSE(GetCentralFileStoreMode(5, nSetting));
  EXPECT_EQ(std::string(GetCentralFileLocalStatePath()), folder_ + "\\ZQFile.ini");

  // A second creation returns the list as it is.
  bool bFound = false;
  EXPECT_EQ(CreateCentralFileList(pServer_, types_, 2, CGNString("elsewhere"), bFound), list_);

  CentralFileType changed[2] = {types_[0], types_[1]};
  changed[0].refreshSetting = 0;
  UpdateCentralFileTypes(changed, 2);
  ASSERT_TRUE(GetCentralFileRefreshMode(0, nSetting));
  EXPECT_EQ(nSetting, 0);
}

TEST_F(CentralFileListTest, RefreshOfAllTypesHonoursTheRefreshSetting)
{
  ASSERT_NO_FATAL_FAILURE(StartList(CentralFileForm() + kFiles));
  RecordingTracker tracker;
  EXPECT_TRUE(list_->RefreshFiles(pServer_, nullptr, nullptr, 32, &tracker, 0, false, CGNString(),
                                  nullptr));
  // Only the searches refresh after login.
  EXPECT_EQ(tracker.reports, (std::vector<std::string>{"ok S1", "ok S2"}));
  EXPECT_EQ(server_.CallCount(kProcGetEntryBlob), 2);
  EXPECT_EQ(GetFileAttributesA((folder_ + "\\m1.zqq").c_str()), INVALID_FILE_ATTRIBUTES);

  // Selector 1 refreshes the macros, by name, into the caller's folder and name.
  std::string other = folder_ + "\\other";
  CreateDirectoryA(other.c_str(), nullptr);
  CGNStringList names = List({"M2", "Nobody"});
  CGNStringList fileNames = List({"renamed.zqq"});
  tracker.reports.clear();
  EXPECT_TRUE(list_->RefreshFiles(pServer_, &names, nullptr, 0, &tracker, 1, false,
                                  CGNString(other.c_str()), &fileNames));
  EXPECT_EQ(tracker.reports, std::vector<std::string>{"ok M2"});
  EXPECT_NE(GetFileAttributesA((other + "\\renamed.zqq").c_str()), INVALID_FILE_ATTRIBUTES);
  // A type no list has.
  EXPECT_FALSE(list_->RefreshFiles(pServer_, nullptr, nullptr, 4, &tracker, 2, false, CGNString(),
                                   nullptr));
}

TEST_F(CentralFileListTest, StoreHonoursTheStoreSettingAndMakesNewFiles)
{
  ASSERT_NO_FATAL_FAILURE(StartList(CentralFileForm() + kFiles));
  RecordingTracker tracker;
  // Macros are stored at exit: selector 1 (on save) leaves them.
  EXPECT_TRUE(list_->StoreFiles(pServer_, nullptr, nullptr, 0, &tracker, 1, false));
  EXPECT_TRUE(tracker.reports.empty());
  EXPECT_EQ(server_.CallCount(kProcSetEntry), 0);

  std::string path = folder_ + "\\new.zqq";
  std::ofstream(path, std::ios::binary) << "new macro";
  // A record left from elsewhere does not make a file without an entry current.
  OSSetConfig(CGNString("5,SERVER_REFRESHED"), CGNString("Macros"), CGNString(path.c_str()),
              GetCentralFileLocalStatePath());
  CGNStringList names = List({"M1", "Fresh"});
  CGNStringList paths = List({folder_ + "\\m1.zqq", path});
  std::ofstream(folder_ + "\\m1.zqq", std::ios::binary) << "macro 1";
  EXPECT_TRUE(list_->StoreFiles(pServer_, &names, &paths, 0, &tracker, 3, false));
  EXPECT_EQ(tracker.reports, (std::vector<std::string>{"failed M1: File doesn't exist in the disk",
                                                       "ok Fresh"}));
  // The new file made a new entry of the list's type and recorded the server's time.
  CGNString record;
  OSGetConfig(record, CGNString(""), CGNString("Macros"), CGNString(path.c_str()),
              GetCentralFileLocalStatePath());
  EXPECT_NE(std::string(record).find(",SERVER_REFRESHED"), std::string::npos) << record;
  EXPECT_NE(std::string(record), "5,SERVER_REFRESHED");
  EXPECT_EQ(server_.CallCount(kProcCreateEntry), 1);
  EXPECT_EQ(Names(0), (std::vector<std::string>{"M1", "M2", "M3", "Fresh"}));

  // Without paths an unknown name is passed over.
  CGNStringList unknown = List({"Unknown"});
  tracker.reports.clear();
  EXPECT_TRUE(list_->StoreFiles(pServer_, &unknown, nullptr, 0, &tracker, 3, false));
  EXPECT_TRUE(tracker.reports.empty());
  EXPECT_EQ(server_.CallCount(kProcCreateEntry), 1);
}

TEST_F(CentralFileListTest, DeleteRemovesOnlyWhatTheServerDeleted)
{
  ASSERT_NO_FATAL_FAILURE(StartList(CentralFileForm() + kFiles + "fail 117 9444 3\n"));
  // Two files that are not neighbours.
  CGNStringList names = List({"M3", "M1"});
  RecordingTracker tracker;
  EXPECT_TRUE(list_->DeleteFiles(pServer_, &names, nullptr, 0, &tracker));
  EXPECT_EQ(Names(0), std::vector<std::string>{"M2"});

  // The third process call is refused: the file stays in its list.
  CGNStringList second = List({"M2"});
  tracker.reports.clear();
  EXPECT_TRUE(list_->DeleteFiles(pServer_, &second, nullptr, 32, &tracker));
  ASSERT_EQ(tracker.reports.size(), 1u);
  EXPECT_EQ(tracker.reports[0].rfind("failed M2: ", 0), 0u) << tracker.reports[0];
  EXPECT_EQ(Names(0), std::vector<std::string>{"M2"});
}

TEST_F(CentralFileListTest, ARunByANameTwoFilesShareHandlesTheFirst)
{
  ASSERT_NO_FATAL_FAILURE(StartList(CentralFileForm() + kFiles +
                                    "entry\n2 Demo\n6 100\n20010 0\n20020 t1.zqq=1\n20030 Twin\n"
                                    "entry\n2 Demo\n6 100\n20010 0\n20020 t2.zqq=2\n20030 Twin\n"));
  CGNStringList names = List({"Twin"});
  RecordingTracker tracker;
  EXPECT_TRUE(list_->DeleteFiles(pServer_, &names, nullptr, 0, &tracker));
  EXPECT_EQ(tracker.reports, std::vector<std::string>{"ok Twin"});
  EXPECT_EQ(Names(0), (std::vector<std::string>{"M1", "M2", "M3", "Twin"}));
  EXPECT_EQ(server_.OutputLines("process "),
            std::vector<std::string>{"*ZorvicDeleteUserCentralFile deletes 000000000000007"});
}

TEST_F(CentralFileListTest, ATrackerStopsTheRunAfterTheFirstFile)
{
  ASSERT_NO_FATAL_FAILURE(StartList(CentralFileForm() + kFiles));
  RecordingTracker tracker(1);
  EXPECT_TRUE(list_->DeleteFiles(pServer_, nullptr, nullptr, 0, &tracker));
  EXPECT_EQ(tracker.reports, std::vector<std::string>{"ok M1"});
  EXPECT_EQ(Names(0), (std::vector<std::string>{"M2", "M3"}));
  EXPECT_EQ(server_.OutputLines("process ").size(), 1u);
}

TEST_F(CentralFileListTest, RunsByPathAndRenames)
{
  ASSERT_NO_FATAL_FAILURE(StartList(CentralFileForm() + kFiles));
  ASSERT_TRUE(list_->RefreshFiles(pServer_, nullptr, nullptr, 3, nullptr, 0, false, CGNString(),
                                  nullptr));
  CGNStringList paths = List({folder_ + "\\s2.srh"});
  RecordingTracker tracker;
  EXPECT_TRUE(list_->StoreFiles(pServer_, nullptr, &paths, 3, &tracker, 3, true));
  EXPECT_EQ(tracker.reports, std::vector<std::string>{"ok S2"});

  int nSets = server_.CallCount(kProcSetEntry);
  list_->RenameFile(CGNString("S1"), CGNString("Search One"), 32, pServer_);
  EXPECT_EQ(Names(3), (std::vector<std::string>{"Search One", "S2"}));
  EXPECT_EQ(server_.CallCount(kProcSetEntry), nSets + 1);
}

TEST_F(CentralFileListTest, LocalFilesAreListedFolderByFolder)
{
  ASSERT_NO_FATAL_FAILURE(StartList(CentralFileForm()));
  std::string first = folder_ + "\\one", second = folder_ + "\\two";
  CreateDirectoryA(first.c_str(), nullptr);
  CreateDirectoryA(second.c_str(), nullptr);
  for (const std::string& f : {first + "\\a.srh", first + "\\b.zqq", second + "\\c.srh"})
    std::ofstream(f) << "x";
  CGNStringList folders = List({first, second});
  CGNStringList paths = List({"stale"});
  list_->ListLocalFiles(folders, 3, paths);
  ASSERT_EQ(paths.GetCount(), 2);
  EXPECT_EQ(std::string(*paths.GetItem(0)), first + "\\a.srh");
  EXPECT_EQ(std::string(*paths.GetItem(1)), second + "\\c.srh");
  list_->ListLocalFiles(folders, 5, paths);
  EXPECT_EQ(paths.GetCount(), 0);
}

TEST_F(CentralFileListTest, WithoutTheCentralFileFormOnlyAllTypeRunsSucceed)
{
  ASSERT_NO_FATAL_FAILURE(StartList("form Other\nfield 2 char\n", false));
  EXPECT_EQ(list_->GetCount(), 0);
  EXPECT_TRUE(list_->DeleteFiles(pServer_, nullptr, nullptr, 32, nullptr));
  EXPECT_FALSE(list_->DeleteFiles(pServer_, nullptr, nullptr, 0, nullptr));
}

}  // namespace zfccentraltest
