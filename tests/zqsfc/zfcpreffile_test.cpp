// Central user files against the stateful test server's central-file form:
// when a refresh downloads, what a store sends, the delete process, the
// local state records, and the safety of what a download writes.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../support/testpaths.h"
#include "osconfig.h"
#include "zfccentral.h"
#include "zfcpreffile.h"
#include "zfcpreffixture.h"
#include "zfcserverfixture.h"

namespace zfcpreffiletest {

constexpr unsigned kProcSetEntry = 2, kProcGetEntryBlob = 80;

std::string ReadFile(const std::string& path)
{
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return f ? s.str() : std::string("<missing>");
}

void WriteFile(const std::string& path, const std::string& text)
{
  std::ofstream(path, std::ios::binary) << text;
}

TEST(PreferenceFileNames, StateWordsAreExact)
{
  static const struct {
    const char* word;
    int state;
  } kCases[] = {{"LOCAL_NEW", 0},      {"LOCAL_MODIFIED", 1}, {"SERVER_REFRESHED", 2},
                {"server_refreshed", 3}, {"", 3},              {"SERVER_REFRESHED ", 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(CZQPreferenceFile::ParseLocalState(CGNString(c.word)), c.state);
  }
}

TEST(PreferenceFileNames, NamesFromTheServerAreMadeSafe)
{
  static const struct {
    const char* name;
    const char* safe;  // null: refused
  } kCases[] = {
      {"report.zqr", "report.zqr"},
      {"..\\..\\evil.zqr", "evil.zqr"},
      {"../../evil.zqr", "evil.zqr"},
      {"C:\\Windows\\system.ini", "system.ini"},
      {"C:evil.zqr", "evil.zqr"},
      {"\\\\host\\share\\x.srh", "x.srh"},
      {"name. . ", "name"},
      {"..", nullptr},
      {".", nullptr},
      {"dir\\..", nullptr},
      {"", nullptr},
      {"C:", nullptr},
      {"CON", nullptr},
      {"con.txt", nullptr},
      {"NUL ", nullptr},
      {"COM1.zqq", nullptr},
      {"lpt9", nullptr},
      {"COM10.zqq", "COM10.zqq"},
      {"CONSOLE.zqq", "CONSOLE.zqq"},
      {"a|b.zqq", nullptr},
      {"a?.zqq", nullptr},
      {"tab\there", nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CGNString safe("sentinel");
    bool bOk = CZQPreferenceFile::MakeSafeFileName(CGNString(c.name), safe);
    EXPECT_EQ(bOk, c.safe != nullptr);
    EXPECT_STREQ(safe, c.safe ? c.safe : "");
  }
}

TEST(PreferenceFileNames, ErrorTextsAreTheUsersOwn)
{
  // Texts users and their scripts know; the misspelt one included.
  static const struct {
    const char* text;
    const char* expected;
  } kCases[] = {
      {kCentralErrRefreshNoModifiedDate, "Unable to retrieve value for Modified Date"},
      {kCentralErrNoSchema, "Schema name is empty"},
      {kCentralErrNoFileContent, "Unable to retrieve value for File Content"},
      {kCentralErrStoreNoModifiedDate, "Unable to retrive value of Modified Date field"},
      {kCentralErrWrongEntry, "Wrong entry in the cache file"},
      {kCentralErrNoFile, "File doesn't exist in the disk"},
  };
  for (const auto& c : kCases)
    EXPECT_STREQ(c.text, c.expected);
}

TEST(PreferenceFileNames, AnEntryWithoutTheFieldTakesNoValue)
{
  CZQPreferenceFile file(nullptr);
  file.GetKnownFieldIds().AddUnique(CZQInternalId(20020));
  file.GetKnownFieldIds().AddUnique(CZQInternalId(20030));
  CZQFieldValueStruct content;
  content.SetFieldId(20020);
  content.GetValue().SetAttachment("x.srh", 0, 0, ZQLOC_FILENAME);
  CZQFieldValueList values;
  values.Add(content);
  CZQEntryId id;
  ASSERT_TRUE(id.SetFromText(CGNString("000000000000007")));
  ZQStatusList none{};
  file.TakeListedEntry(id, values, CGNString("srv"), none);
  // The loaded entry lacks "Object Name": nothing is stored, and it says so.
  EXPECT_EQ(file.SetPreferenceValue("Object Name", CGNString("x"), nullptr, nullptr), 0);
  CZQValueStruct name;
  name.SetChar("x");
  EXPECT_FALSE(file.SetValue("Object Name", name));
  EXPECT_EQ(file.GetPendingCount(), 0);
  // A field it has takes one.
  CZQValueStruct moved;
  moved.SetAttachment("y.srh", 0, 0, ZQLOC_FILENAME);
  EXPECT_TRUE(file.SetValue("File Content", moved));
  EXPECT_EQ(std::string(file.GetLocalPath()), "y.srh");
  EXPECT_EQ(std::string(file.GetServerName()), "srv");
}

// One central file of type 3 ("Search Files", folder in the scratch
// folder) per fixture entry, through the process-wide list.
class PreferenceFileTest : public ConnectedServerTest {
protected:
  void StartFiles(const std::string& entries)
  {
    folder_ = zqtest::ScratchPath(::testing::UnitTest::GetInstance()->current_test_info()->name());
    CreateDirectoryA(folder_.c_str(), nullptr);
    statePath_ = folder_ + "\\ZQFile.ini";
    ASSERT_NO_FATAL_FAILURE(Start(CentralFileForm() + entries));
    CentralFileType type{};
    type.type = 3;
    snprintf(type.sectionName, sizeof type.sectionName, "Search Files");
    snprintf(type.extension, sizeof type.extension, "srh");
    snprintf(type.localFolder, sizeof type.localFolder, "%s", folder_.c_str());
    bool bFound = false;
    list_ = CreateCentralFileList(pServer_, &type, 1, CGNString(statePath_.c_str()), bFound);
    ASSERT_NE(list_, nullptr);
    ASSERT_TRUE(bFound);
  }
  void TearDown() override
  {
    FreeCentralFileList();
    ConnectedServerTest::TearDown();
  }
  CZQPreferenceFile* File(const char* pszObjectName)
  {
    CZQPreferenceFileList* pList = list_->FindList(3);
    for (int i = 0; pList && i < pList->GetCount(); ++i)
      if (pList->GetItem(i)->GetObjectName() == pszObjectName)
        return pList->GetItem(i);
    ADD_FAILURE() << "no file " << pszObjectName;
    return nullptr;
  }
  std::string Path(const char* pszName) { return folder_ + "\\" + pszName; }
  std::string Record(const std::string& path)
  {
    CGNString value;
    OSGetConfig(value, CGNString(""), CGNString("Search Files"), CGNString(path.c_str()),
                CGNString(statePath_.c_str()));
    return std::string(value);
  }
  void SetRecord(const std::string& path, const char* pszRecord)
  {
    if (pszRecord)
      OSSetConfig(CGNString(pszRecord), CGNString("Search Files"), CGNString(path.c_str()),
                  CGNString(statePath_.c_str()));
    else
      OSDeleteKeyConfig(CGNString("Search Files"), path.c_str(), CGNString(statePath_.c_str()));
  }
  bool Refresh(CZQPreferenceFile* pFile, CGNString& error, bool bForce = false,
               const char* pszName = "")
  {
    return pFile->Refresh(pServer_, error, bForce, CGNString(), CGNString(pszName));
  }

  std::string folder_, statePath_;
  CZQPreferenceFileListList* list_ = nullptr;
};

const char kTwoFiles[] =
    "entry\n2 Demo\n6 1000\n20010 3\n20020 a.srh=server a\n20030 A\n"
    "entry\n2 Demo\n6 1001\n20010 3\n20020 b.srh=server b\n20030 B\n";

TEST_F(PreferenceFileTest, RefreshDownloadsOnlyWhatTheRecordDoesNotCover)
{
  ASSERT_NO_FATAL_FAILURE(StartFiles(kTwoFiles));
  static const struct {
    const char* file;  // A has Modified Date 1000, B 1001
    const char* record;
    bool bLocal;
    bool bDownload;
  } kCases[] = {
      {"A", "1000,SERVER_REFRESHED", true, false},
      {"B", "1000,SERVER_REFRESHED", true, true},
      {"A", "1000,SERVER_REFRESHED", false, true},
      {"A", "1000,LOCAL_MODIFIED", true, false},
      {"A", "1000", true, true},
      {"A", nullptr, true, true},
      {"A", "x,", true, true},
      {"A", ",", true, true},
      {"A", "1000,", true, true},
      {"A", "9999999999999999999999999,SERVER_REFRESHED", true, true},
      {"A", "4294967296,SERVER_REFRESHED", true, true},
      {"A", "4294967295,SERVER_REFRESHED", true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.file) + " " + (c.record ? c.record : "(none)"));
    CZQPreferenceFile* pFile = File(c.file);
    ASSERT_NE(pFile, nullptr);
    std::string path = Path(c.file[0] == 'A' ? "a.srh" : "b.srh");
    DeleteFileA(path.c_str());
    if (c.bLocal)
      WriteFile(path, "local");
    SetRecord(path, c.record);
    int nBefore = server_.CallCount(kProcGetEntryBlob);
    CGNString error;
    EXPECT_TRUE(Refresh(pFile, error));
    EXPECT_STREQ(error, "");
    EXPECT_EQ(std::string(pFile->GetLocalPath()), path);
    EXPECT_EQ(server_.CallCount(kProcGetEntryBlob) - nBefore, c.bDownload ? 1 : 0);
    if (c.bDownload) {
      EXPECT_EQ(ReadFile(path), c.file[0] == 'A' ? "server a" : "server b");
      EXPECT_EQ(Record(path), c.file[0] == 'A' ? "1000,SERVER_REFRESHED" : "1001,SERVER_REFRESHED");
    } else {
      EXPECT_EQ(ReadFile(path), "local");
    }
  }
  // Forced, a current copy is fetched again.
  SetRecord(Path("a.srh"), "1000,SERVER_REFRESHED");
  WriteFile(Path("a.srh"), "local");
  CGNString error;
  EXPECT_TRUE(Refresh(File("A"), error, true));
  EXPECT_EQ(ReadFile(Path("a.srh")), "server a");
}

TEST_F(PreferenceFileTest, DownloadsStayInTheFolderUnderASafeName)
{
  ASSERT_NO_FATAL_FAILURE(StartFiles(
      "entry\n2 Demo\n6 5\n20010 3\n20020 ..\\..\\up.srh=u\n20030 Up\n"
      "entry\n2 Demo\n6 5\n20010 3\n20020 \\\\host\\share\\win.srh=w\n20030 Share\n"
      "entry\n2 Demo\n6 5\n20010 3\n20020 CON=c\n20030 Device\n"));
  static const struct {
    const char* object;
    const char* leaf;  // null: refused
  } kCases[] = {{"Up", "up.srh"}, {"Share", "win.srh"}, {"Device", nullptr}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.object);
    int nBefore = server_.CallCount(kProcGetEntryBlob);
    CGNString error;
    bool bOk = Refresh(File(c.object), error);
    EXPECT_EQ(bOk, c.leaf != nullptr);
    if (c.leaf) {
      EXPECT_EQ(std::string(File(c.object)->GetLocalPath()), Path(c.leaf));
      EXPECT_EQ(ReadFile(Path(c.leaf)).size(), 1u);
    } else {
      EXPECT_STREQ(error, "The file name from the server cannot be used as a local file name");
      EXPECT_EQ(server_.CallCount(kProcGetEntryBlob), nBefore);
    }
  }
}

TEST_F(PreferenceFileTest, AFailedDownloadLeavesTheOldFile)
{
  ASSERT_NO_FATAL_FAILURE(StartFiles(std::string(kTwoFiles) + "fail 80 9123\n"));
  WriteFile(Path("a.srh"), "old");
  CGNString error;
  EXPECT_FALSE(Refresh(File("A"), error));
  EXPECT_NE(std::string(error).find("9123"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(Path("a.srh")), "old");
  EXPECT_EQ(Record(Path("a.srh")), "");
  // No temporary file is left behind.
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((folder_ + "\\*.tmp").c_str(), &found);
  EXPECT_EQ(h, INVALID_HANDLE_VALUE);
  if (h != INVALID_HANDLE_VALUE)
    FindClose(h);
}

TEST_F(PreferenceFileTest, ALocalChangeTheServerAlsoChangedIsKeptAside)
{
  ASSERT_NO_FATAL_FAILURE(StartFiles(kTwoFiles));
  WriteFile(Path("b.srh"), "mine");
  SetRecord(Path("b.srh"), "1000,LOCAL_MODIFIED");
  CGNString error;
  EXPECT_FALSE(Refresh(File("B"), error));
  std::string backup = Path("b.srh") + ".bak";
  EXPECT_EQ(std::string(error),
            "The file was changed here and on the server: the server copy was fetched and the "
            "local copy kept as " + backup);
  EXPECT_EQ(ReadFile(Path("b.srh")), "server b");
  EXPECT_EQ(ReadFile(backup), "mine");
  EXPECT_EQ(Record(Path("b.srh")), "1001,SERVER_REFRESHED");
}

TEST_F(PreferenceFileTest, RefreshUnderANewNameStoresTheEntryAgain)
{
  ASSERT_NO_FATAL_FAILURE(StartFiles(kTwoFiles));
  CGNString error;
  int nSets = server_.CallCount(kProcSetEntry);
  EXPECT_TRUE(Refresh(File("A"), error, false, "renamed.srh"));
  EXPECT_EQ(ReadFile(Path("renamed.srh")), "server a");
  EXPECT_EQ(server_.CallCount(kProcSetEntry), nSets + 1);
  // The server's copy now carries the new name.
  std::vector<std::string> sets = CallArguments(server_, kProcSetEntry);
  ASSERT_FALSE(sets.empty());
  EXPECT_NE(sets.back().find(Hex("renamed.srh")), std::string::npos);
}

TEST_F(PreferenceFileTest, StoreByTheLocalState)
{
  ASSERT_NO_FATAL_FAILURE(StartFiles(kTwoFiles));
  static const struct {
    const char* record;
    bool bLocal;
    bool bForce;
    bool bResult;
    bool bSent;
    const char* error;
  } kCases[] = {
      {"1000,SERVER_REFRESHED", true, false, true, false, ""},
      {"SERVER_REFRESHED", true, false, true, false, ""},  // no comma: the whole text is the word
      {"x,", true, false, false, false, "Wrong entry in the cache file"},
      {",", true, false, false, false, "Wrong entry in the cache file"},
      {"1000,LOCAL_NEW", false, false, false, false, "File doesn't exist in the disk"},
      {"1000,LOCAL_MODIFIED", true, false, true, true, ""},
      {"1000,SERVER_REFRESHED", true, true, true, true, ""},
      {nullptr, true, false, true, true, ""},
  };
  std::string path = Path("a.srh");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.record ? c.record : "(none)");
    CZQPreferenceFile* pFile = File("A");
    bool bChanged = false;
    ASSERT_TRUE(pFile->RelocateLocalPath(CGNString(), CGNString(), bChanged));
    DeleteFileA(path.c_str());
    if (c.bLocal)
      WriteFile(path, "edited");
    SetRecord(path, c.record);
    int nBefore = server_.CallCount(kProcSetEntry);
    CGNString error;
    EXPECT_EQ(pFile->Store(pServer_, error, c.bForce), c.bResult);
    EXPECT_STREQ(error, c.error);
    EXPECT_EQ(server_.CallCount(kProcSetEntry) - nBefore, c.bSent ? 1 : 0);
    if (c.bSent) {
      // The server's time of this change, read back.
      CZQValueStruct modified;
      ASSERT_TRUE(pFile->GetValue("Modified Date", modified));
      EXPECT_GT(modified.GetTimeValue(), 1001);
      EXPECT_EQ(Record(path), std::to_string(modified.GetTimeValue()) + ",SERVER_REFRESHED");
    }
  }
}

TEST_F(PreferenceFileTest, WithoutTheFormARefreshFindsNoSchema)
{
  // The creation asks for the form twice and once per file; later lookups fail.
  ASSERT_NO_FATAL_FAILURE(StartFiles(std::string(kTwoFiles) + "fail 11 9001 5 0\n"));
  CGNString error;
  EXPECT_FALSE(Refresh(File("A"), error));
  EXPECT_STREQ(error, "Schema name is empty");
  EXPECT_EQ(server_.CallCount(kProcGetEntryBlob), 0);
}

TEST_F(PreferenceFileTest, AModifiedFileThatCannotBeExaminedSaysWhy)
{
  ASSERT_NO_FATAL_FAILURE(StartFiles(kTwoFiles));
  CZQPreferenceFile* pFile = File("A");
  bool bChanged = false;
  ASSERT_TRUE(pFile->RelocateLocalPath(CGNString(), CGNString(), bChanged));
  std::string path = Path("a.srh");
  DeleteFileA(path.c_str());
  SetRecord(path, "1000,LOCAL_MODIFIED");
  CGNString error;
  EXPECT_FALSE(pFile->Store(pServer_, error, false));
  EXPECT_EQ(std::string(error), "Unable to examine the file on the disk: " + path);
  EXPECT_EQ(Record(path), "1000,LOCAL_MODIFIED");
}

TEST_F(PreferenceFileTest, DeleteRunsTheServerProcessAndKeepsTheLocalFile)
{
  ASSERT_NO_FATAL_FAILURE(StartFiles(kTwoFiles));
  CZQPreferenceFile* pFile = File("A");
  CGNString error;
  ASSERT_TRUE(Refresh(pFile, error));
  std::string path = Path("a.srh");
  ASSERT_EQ(Record(path), "1000,SERVER_REFRESHED");

  EXPECT_TRUE(pFile->Delete(pServer_, error));
  EXPECT_EQ(server_.OutputLines("117 "),
            std::vector<std::string>{"*ZorvicDeleteUserCentralFile 9999 0 0 time 0 keywords 0 "
                                     "parameters 1 wanted 3"});
  EXPECT_EQ(server_.OutputLines("process "),
            std::vector<std::string>{"*ZorvicDeleteUserCentralFile deletes 000000000000001"});
  EXPECT_EQ(ReadFile(path), "server a");
  EXPECT_EQ(Record(path), "");

  // The entry is gone: a second delete fails with the server's text.
  error = "";
  EXPECT_FALSE(pFile->Delete(pServer_, error));
  EXPECT_NE(std::string(error).find("The entry does not exist"), std::string::npos) << error;
}

TEST_F(PreferenceFileTest, TheServerRefusesProcessesItDoesNotKnow)
{
  ASSERT_NO_FATAL_FAILURE(StartFiles(kTwoFiles));
  int returnStatus = 0;
  CGNString output, command;
  CZQStatusList status;
  EXPECT_FALSE(pServer_->ExecuteProcessForActiveLink("*NoSuchProcess", 9999, 0, 0, 0, nullptr,
                                                     nullptr, returnStatus, output, command,
                                                     status, true));
  ASSERT_GE(status.GetCount(), 1);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 8810);
}

}  // namespace zfcpreffiletest
