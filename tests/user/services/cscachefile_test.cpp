// Cache files through a temporary file: a write failing at any point leaves
// the old file whole and nothing under a cache name, and the end record
// tells an intact file from one cut, changed or without a record.
#include "csfixture.h"

#include "cscachefile.h"

#include <tlhelp32.h>

#include <algorithm>

namespace cscachefiletest {

int g_failAt = 0;
bool FailNth(int n) { return n != g_failAt; }

bool WriteCacheFile(const std::string& path, const std::string& first, const std::string& exportPath)
{
  CCSCacheFile file(CGNString(path.c_str()));
  return file.Open() && file.WriteText(first.c_str()) && file.AppendFile(CGNString(exportPath.c_str())) &&
         file.Commit();
}

TEST(CacheFile, AFailedWriteLeavesTheOldFileWhole)
{
  TempHome home;
  const std::string path = home / "Requests.zqf";
  const std::string exportPath = home.path() + ".export";
  WriteAll(exportPath, std::string(40000, 'a') + "\n");
  ASSERT_TRUE(WriteCacheFile(path, "#&old Demo\n", exportPath));
  const std::string old = ReadAll(path);
  // First line, three blocks of the export, end record.
  for (g_failAt = 1; g_failAt <= 5; ++g_failAt) {
    SCOPED_TRACE(g_failAt);
    SetCacheWriteSeam(FailNth);
    EXPECT_FALSE(WriteCacheFile(path, "#&new Demo\n", exportPath));
    SetCacheWriteSeam(nullptr);
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(TempHome::Files(home.path()), std::vector<std::string>{"Requests.zqf"});
  }
  g_failAt = 6;
  SetCacheWriteSeam(FailNth);
  EXPECT_TRUE(WriteCacheFile(path, "#&new Demo\n", exportPath));
  SetCacheWriteSeam(nullptr);
  EXPECT_EQ(FirstLine(path), "#&new Demo");
  EXPECT_TRUE(IsCacheFileIntact(CGNString(path.c_str())));
  DeleteFileA(exportPath.c_str());
}

TEST(CacheFile, EndRecordTellsAnIntactFile)
{
  TempHome home;
  const std::string path = home / "Main.zqv";
  const std::string exportPath = home.path() + ".export";
  WriteAll(exportPath, "vui  {\n   id             : 5\n}\n");
  ASSERT_TRUE(WriteCacheFile(path, "#&ADMIN 4\\Main\\5\\en_US\\\n", exportPath));
  const std::string good = ReadAll(path);
  const size_t record = good.rfind("#&END ");
  ASSERT_NE(record, std::string::npos);
  EXPECT_EQ(good.substr(record, 6 + std::to_string(record).size() + 1), "#&END " + std::to_string(record) + " ");
  const std::string trailer = "# EndOfFieldOffset : 000000000000031\n";
  static const struct {
    const char* what;
    std::string text;
    bool intact;
  } kCases[] = {
      {"as written", good, true},
      {"with a field-offset trailer", good + trailer, true},
      {"with a bad trailer", good + "# EndOfFieldOffset : 12\n", false},
      {"with a line after the record", good + "more\n", false},
      {"cut mid-line", good.substr(0, 20), false},
      {"cut at a line end", good.substr(0, record), false},
      {"cut inside the record", good.substr(0, good.size() - 3), false},
      {"cut to nothing", "", false},
      {"a changed byte", std::string(good).replace(10, 1, "X"), false},
      {"a changed length", std::string(good).replace(record + 6, 1, "9"), false},
      {"no line end after the record", good.substr(0, good.size() - 1), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    WriteAll(path, c.text);
    EXPECT_EQ(IsCacheFileIntact(CGNString(path.c_str())), c.intact);
  }
  EXPECT_FALSE(IsCacheFileIntact(CGNString((home / "missing.zqv").c_str())));
  DeleteFileA(exportPath.c_str());
}

// The field-offset trailer goes in through a temporary file as well: a
// failed write leaves the file as it was, a second trailer replaces the
// first, and a file whose end record does not hold gets none.
TEST(CacheFile, TrailerIsWrittenAfterTheEndRecord)
{
  TempHome home;
  const std::string path = home / "Parts.zqf";
  const std::string exportPath = home.path() + ".export";
  WriteAll(exportPath, "field {\n}\nbegin active link\nend\n");
  ASSERT_TRUE(WriteCacheFile(path, "#&localhost Demo\n", exportPath));
  const std::string plain = ReadAll(path);
  const CGNString cpath(path.c_str());
  g_failAt = 1;  // the body, then the end record with the trailer
  for (; g_failAt <= 2; ++g_failAt) {
    SCOPED_TRACE(g_failAt);
    SetCacheWriteSeam(FailNth);
    EXPECT_FALSE(WriteCacheFileTrailer(cpath, "# EndOfFieldOffset : 000000000000027\n"));
    SetCacheWriteSeam(nullptr);
    EXPECT_EQ(ReadAll(path), plain);
    EXPECT_EQ(TempHome::Files(home.path()), std::vector<std::string>{"Parts.zqf"});
  }
  static const char* const kTrailers[] = {"# EndOfFieldOffset : 000000000000027\n",
                                          "# EndOfFieldOffset : 000000000000011\n"};
  for (const char* trailer : kTrailers) {
    SCOPED_TRACE(trailer);
    EXPECT_TRUE(WriteCacheFileTrailer(cpath, trailer));
    EXPECT_EQ(ReadAll(path), plain + trailer);
    EXPECT_TRUE(IsCacheFileIntact(cpath));
  }
  WriteAll(path, plain.substr(0, plain.size() - 2));
  EXPECT_FALSE(WriteCacheFileTrailer(cpath, kTrailers[0]));
  EXPECT_EQ(ReadAll(path), plain.substr(0, plain.size() - 2));
  DeleteFileA(exportPath.c_str());
}

// The end record stands on a line of its own even when the content ends
// without a line end (else the file would never be trusted and every open
// would export again); the line end it gets is covered by the record.
TEST(CacheFile, ContentWithoutALastLineEndIsStillIntact)
{
  TempHome home;
  const std::string path = home / "Orders.zqf";
  const std::string exportPath = home.path() + ".export";
  static const char* const kExports[] = {"field {\n}", "", "\n", "end\n"};
  for (const char* text : kExports) {
    SCOPED_TRACE(text);
    WriteAll(exportPath, text);
    ASSERT_TRUE(WriteCacheFile(path, "#&localhost Demo", exportPath));
    EXPECT_TRUE(IsCacheFileIntact(CGNString(path.c_str())));
    std::string content = std::string("#&localhost Demo") + text;
    if (content.back() != '\n')
      content += '\n';
    const std::string written = ReadAll(path);
    EXPECT_EQ(written.substr(0, written.rfind("#&END ")), content);
  }
  DeleteFileA(exportPath.c_str());
}

// A program killed in the middle of a save leaves its temporary files; the
// next save of the same file removes those of processes that no longer
// run, and leaves a running program's save, other files' temporaries and
// names of another shape alone.
TEST(CacheFile, ASaveRemovesTheTemporariesAKilledProgramLeft)
{
  TempHome home;
  const std::string path = home / "joe_fav.dat";
  // Another process that runs beside this one (the prefix's own services).
  DWORD running = 0;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more && !running; more = Process32Next(snapshot, &entry))
    if (entry.th32ProcessID != 0 && entry.th32ProcessID != GetCurrentProcessId())
      running = entry.th32ProcessID;
  CloseHandle(snapshot);
  ASSERT_NE(running, 0u);
  // A process that has ended; the handle kept keeps its id from being reused.
  char command[] = "cmd.exe /c exit 0";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION ended{};
  ASSERT_TRUE(CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                             &ended));
  CloseHandle(ended.hThread);
  ASSERT_EQ(WaitForSingleObject(ended.hProcess, 30000), WAIT_OBJECT_0);
  const std::string gone = std::to_string(ended.dwProcessId), runs = std::to_string(running),
                    own = std::to_string(GetCurrentProcessId());
  static const struct {
    const char* what;
    std::string name;
    bool kept;
  } kCases[] = {
      {"a killed program's", "joe_fav.dat." + gone + "-3.part", false},
      {"a killed program's export", "joe_fav.dat." + gone + "-4.export", false},
      {"a running program's", "joe_fav.dat." + runs + "-1.part", true},
      {"this program's own", "joe_fav.dat." + own + "-900.part", true},
      {"another file's", "joe_alias.dat." + gone + "-1.part", true},
      {"another shape", "joe_fav.dat." + gone + "-1.part.old", true},
      {"a user's own name", "joe_fav.dat.my-copy.part", true},
  };
  for (const auto& c : kCases)
    WriteAll(home / c.name, "half a save");
  CCSCacheFile file(CGNString(path.c_str()));
  file.OmitEndRecord();
  ASSERT_TRUE(file.Open() && file.WriteText("5;Lines;localhost\n") && file.Commit());
  const std::vector<std::string> files = TempHome::Files(home.path());
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(std::find(files.begin(), files.end(), c.name) != files.end(), c.kept);
  }
  EXPECT_EQ(ReadAll(path), "5;Lines;localhost\n");
  CloseHandle(ended.hProcess);
}

}  // namespace cscachefiletest
