// Cached form definitions checked against the stateful test server: the
// header data a field file gives, what the one-call check sends, which
// changes on the server make a field file or a memory entry stale (and what
// is exported again then), the fall-back of servers that answer the check
// with message 91, and the quick check of a table source file. Both clocks
// are pinned where the check compares times: the field file's modification
// time is set, and the server's clock and change times come from the
// fixture.
#include "csfixture.h"

#include "csvalidate.h"
#include "zfcserver.h"

namespace csvalidatetest {

// A time well before any test runs, so that files set to it are older than
// the server's "now".
constexpr long kT0 = 1700000000;

// Sets a file's modification time (seconds since 1970).
bool SetModified(const std::string& path, long t)
{
  HANDLE h = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE)
    return false;
  const unsigned long long ticks = (unsigned long long)(t) * 10000000ULL + 116444736000000000ULL;
  FILETIME ft{DWORD(ticks), DWORD(ticks >> 32)};
  const bool ok = SetFileTime(h, nullptr, nullptr, &ft) != 0;
  CloseHandle(h);
  return ok;
}

// The field file's text without its end record.
std::string Unsealed(const std::string& path)
{
  std::string text = ReadAll(path);
  return text.substr(0, text.rfind("#&END "));
}

std::string ContainerSection(const char* pszName, long t)
{
  return std::string("begin container\n   name           : ") + pszName + "\n   type           : 1\n" +
         "   timestamp      : " + std::to_string(t) + "\nend\n";
}

// A server whose clock is behind the client's by that much (negative:
// ahead), however long the server and the login take.
std::string ServerClockBehind(long seconds) { return "clock " + std::to_string(seconds) + "\n"; }

class ValidateTest : public CacheTest {
protected:
  std::string FieldFile() const { return home_ / "Requests\\Requests.zqf"; }

  // How many times the form was exported so far.
  int FormExports() const
  {
    int n = 0;
    for (const std::string& e : Exports())
      n += e == "2:Requests1 tag ";
    return n;
  }

  // The check requests in the server's log: "<form> <time 1> <time 2> <time 3>".
  std::vector<std::string> CheckRequests() const { return server_.OutputLines("94 "); }
};

TEST_F(ValidateTest, HeaderScanGathersWhatTheExportDependsOn)
{
  StartCache();
  ASSERT_TRUE(Open(*qdk_, "Requests1"));
  // Timestamps of field and view sections and of a section after its own
  // timestamp line count for nothing.
  const std::string text =
      "#&localhost Demo\n   export-version : 9\nbegin schema\n   name           : Requests1\n"
      "   timestamp      : 500\nvui  {\n   id             : 536870912\n   timestamp      : 999\n}\nend\n"
      "field {\n   id             : 1\n   name           : Request ID\n   timestamp      : 998\n}\n"
      "begin active link\n   name           : A\n   timestamp      : 40\nend\n"
      "begin active link\n   name           : B\n   timestamp      : 60\nend\n"
      "begin active link\n   name           : C\n   timestamp      : 50\nend\n" +
      MenuSection("Colours", 30) + MenuSection("Sizes", 20) + ContainerSection("Guide One", 70) +
      ContainerSection("Guide Two", 80) + "   timestamp      : 997\n";
  CCSSchemaDef entry(qdk_->GetSchemaFactory());
  CGNString server, form;
  ASSERT_TRUE(entry.ReadFileHeader(text, server, form));
  EXPECT_STREQ(server, "localhost");
  EXPECT_STREQ(form, "Requests1");
  CCSFileHeader h = entry.GetFileHeader();
  EXPECT_TRUE(h.bRead);
  EXPECT_EQ(h.formTime, 500);
  EXPECT_EQ(h.linkCount, 3);
  EXPECT_EQ(h.linkTime, 60);
  EXPECT_EQ(h.menuTime, 30);
  EXPECT_EQ(h.containerTime, 80);
  ASSERT_EQ(h.menus.GetCount(), 2);
  EXPECT_STREQ(h.menus.GetItem(1)->GetName(), "Sizes");
  ASSERT_EQ(h.containers.GetCount(), 2);
  EXPECT_STREQ(h.containers.GetItem(0)->GetName(), "Guide One");
  // A file not of ours, or of a server without a connection, gives nothing.
  for (const char* pszFirst : {"begin schema\n", "#&otherhost Demo\n", ""}) {
    SCOPED_TRACE(pszFirst);
    CCSSchemaDef other(qdk_->GetSchemaFactory());
    EXPECT_FALSE(other.ReadFileHeader(std::string(pszFirst) + "begin schema\n", server, form));
  }
}

// The header data are read line by line as a file opened in text mode
// reads: CR LF ends a line as LF does, a line longer than 327 characters
// goes on as a line of its own, and Ctrl+Z ends the file.
TEST_F(ValidateTest, HeaderScanReadsLinesAsATextFile)
{
  StartCache();
  ASSERT_TRUE(Open(*qdk_, "Requests1"));
  const std::string schema = "begin schema\n   name           : Requests1\n";
  const std::string stamp = "   timestamp      : 500\n";
  static const struct {
    const char* what;
    std::string text;
    bool read;
    long formTime;
  } kCases[] = {
      {"LF", "#&localhost Demo\n" + schema + stamp, true, 500},
      {"CR LF", "#&localhost Demo\r\nbegin schema\r\n   name           : Requests1\r\n   timestamp      : 500\r\n",
       true, 500},
      {"a key 327 characters into a line", "#&localhost Demo\n" + schema + std::string(327, 'x') + stamp, true, 500},
      {"a key 326 characters into a line", "#&localhost Demo\n" + schema + std::string(326, 'x') + stamp, true, 0},
      {"Ctrl+Z before the timestamp", "#&localhost Demo\n" + schema + "\x1a" + stamp, true, 0},
      {"a first line longer than a line", "#&localhost" + std::string(400, ' ') + "Demo\n" + schema + stamp, true, 500},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    CCSSchemaDef entry(qdk_->GetSchemaFactory());
    CGNString server = "unset", form = "unset";
    EXPECT_EQ(entry.ReadFileHeader(c.text, server, form), c.read);
    EXPECT_STREQ(server, "localhost");
    EXPECT_STREQ(form, "Requests1");
    EXPECT_EQ(entry.GetFileHeader().formTime, c.formTime);
  }
}

TEST(ExportVersion, NineAlwaysAndTheServersOwnUpToEight)
{
  static const struct {
    int file, server;
    bool accepted;
  } kCases[] = {
      {9, 9, true}, {8, 9, false}, {9, 8, true}, {8, 8, true}, {7, 8, false}, {6, 6, true}, {10, 10, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.file) + " of a server of " + std::to_string(c.server));
    EXPECT_EQ(IsExportVersionAccepted(c.file, c.server), c.accepted);
  }
}

// A server exporting version 9: a field file of version 8 is refused and
// exported again (its view file with it), one of version 9 is read.
TEST_F(ValidateTest, AFileOfExportVersionEightIsRefusedByAServerOfNine)
{
  StartCache("info 101 integer 9\n");
  ASSERT_TRUE(Open(*qdk_, "Requests1"));
  const std::string exported = Unsealed(FieldFile());
  const size_t lineEnd = exported.find('\n') + 1;
  static const struct {
    int version;
    int exports;  // of the form, after the open
  } kCases[] = {{9, 1}, {8, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    ASSERT_TRUE(WriteTrusted(FieldFile(), exported.substr(0, lineEnd) + "   export-version : " +
                                              std::to_string(c.version) + "\n" + exported.substr(lineEnd)));
    auto session = NewSession();
    ASSERT_TRUE(Open(*session, "Requests1")) << StatusText();
    EXPECT_EQ(FormExports(), c.exports);
  }
}

// What the full check sends: the newest active-link timestamp, one more
// below version 6 (the server's version is 4 here), the newest menu and
// container timestamps of the file.
TEST_F(ValidateTest, TheFullCheckSendsTheNewestTimestampsOfTheFile)
{
  StartCache("activelink Beta Requests1\nstamp activelink Beta 1700000100\nmenu Colours\nitem Red=r\n"
             "stamp menu Colours 1700000200\nstamp guide Tour 1700000300\n");
  ASSERT_TRUE(Open(*qdk_, "Requests1"));
  EXPECT_TRUE(CheckRequests().empty());
  ASSERT_TRUE(WriteTrusted(FieldFile(), Unsealed(FieldFile()) + MenuSection("Colours", 1700000200) +
                                            ContainerSection("Tour", 1700000300)));
  auto session = NewSession();
  ASSERT_TRUE(Open(*session, "Requests1")) << StatusText();
  const std::vector<std::string> kSent = {"Requests1 1700000101 1700000200 1700000300"};
  EXPECT_EQ(CheckRequests(), kSent);
  EXPECT_EQ(FormExports(), 1);
}

TEST_F(ValidateTest, FromVersionSixTheActiveLinkTimestampGoesAsItIs)
{
  StartCache("info 4 char 6.0.1\nactivelink Beta Requests1\nstamp activelink Beta 1700000100\n");
  ASSERT_TRUE(Open(*qdk_, "Requests1"));
  auto session = NewSession();
  ASSERT_TRUE(Open(*session, "Requests1")) << StatusText();
  const std::vector<std::string> kSent = {"Requests1 1700000100 0 0"};
  EXPECT_EQ(CheckRequests(), kSent);
  EXPECT_EQ(FormExports(), 1);
}

// One field file against one server state: exported on the first open,
// then the server or the file changes and a new session opens the form.
struct StaleCase {
  const char* what;
  std::string fixture;   // after the forms
  std::string sections;  // appended to the field file after the first open
  long fileAfterGroup;   // the file's time, seconds after the group change at kT0 (0: as written)
  bool admin;            // the administrator's view is being reopened
  bool stale;
  bool pinClock = false;  // the server's clock and its group change are set:
  long serverBehind = 0;  // seconds behind the client's (negative: ahead)
};

void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.what; }

class StaleTest : public ValidateTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleTest, StaleFilesAreExportedAgainWithTheirViewFiles)
{
  const StaleCase& c = GetParam();
  std::string fixture = c.fixture;
  if (c.pinClock)
    fixture += ServerClockBehind(c.serverBehind) + "info 52 integer " + std::to_string(kT0) + "\n";
  StartCache(fixture);
  if (c.pinClock) {
    ASSERT_NEAR(pServer_->GetClockOffset(), std::max(0L, c.serverBehind), 1);
  }
  ASSERT_TRUE(Open(*qdk_, "Requests1")) << StatusText();
  if (!c.sections.empty()) {
    ASSERT_TRUE(WriteTrusted(FieldFile(), Unsealed(FieldFile()) + c.sections));
  }
  if (c.fileAfterGroup) {
    ASSERT_TRUE(SetModified(FieldFile(), kT0 + c.fileAfterGroup));
  }
  auto session = NewSession();
  session->GetSchemaFactory()->SetAdminView(c.admin);
  ASSERT_TRUE(Open(*session, "Requests1")) << StatusText();
  EXPECT_EQ(CheckRequests().size(), 1u);
  const std::vector<std::string> kOnce = {"2:Requests1 tag ", "3:Requests1 tag Main"};
  const std::vector<std::string> kTwice = {"2:Requests1 tag ", "3:Requests1 tag Main", "2:Requests1 tag ",
                                           "3:Requests1 tag Main"};
  EXPECT_EQ(Exports(), c.stale ? kTwice : kOnce);
  EXPECT_TRUE(FileExists(home_ / "Requests\\Main.zqv"));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StaleTest,
    ::testing::Values(
        StaleCase{"nothing changed", "", "", 0, false, false},
        StaleCase{"an older form timestamp", "stamp form Requests1 1700000000\nchange 34 1 form Requests1 1700000500\n",
                  "", 0, false, true},
        StaleCase{"an older form timestamp, the administrator's view",
                  "stamp form Requests1 1700000000\nchange 34 1 form Requests1 1700000500\n", "", 0, true, false},
        StaleCase{"a changed active link",
                  "activelink Beta Requests1\nstamp activelink Beta 1700000000\n"
                  "change 34 1 activelink Beta 1700000500\n",
                  "", 0, false, true},
        StaleCase{"a deleted active link", "activelink Beta Requests1\nchange 34 1 activelink Beta gone\n", "", 0,
                  false, true},
        StaleCase{"a changed menu the file holds", "menu Colours\nitem Red=r\nstamp menu Colours 200\n",
                  MenuSection("Colours", 100), 0, false, true},
        StaleCase{"an unchanged menu the file holds", "menu Colours\nitem Red=r\nstamp menu Colours 100\n",
                  MenuSection("Colours", 100), 0, false, false},
        StaleCase{"a changed menu the file does not hold", "menu Sizes\nitem S=s\nstamp menu Sizes 200\n",
                  MenuSection("Colours", 100), 0, false, false},
        StaleCase{"a changed guide the file holds", "stamp guide Tour 200\n", ContainerSection("Tour", 100), 0, false,
                  true},
        StaleCase{"a changed guide the file does not hold", "stamp guide Walk 200\n", ContainerSection("Tour", 100),
                  0, false, false},
        StaleCase{"users changed after the file was written", "usercache 2000000000\n", "", 0, false, true},
        // The server's clock is 5 s behind: its group change counts 5 s
        // later, after the file.
        StaleCase{"a file 1 s after the group change, server 5 s behind", "", "", 1, false, true, true, 5},
        StaleCase{"a file 7 s after the group change, server 5 s behind", "", "", 7, false, false, true, 5},
        // A busy server answers its clock seconds after the test began
        // (each server-information call a second late).
        StaleCase{"a file 7 s after the group change, server 5 s behind and slow", "hold 36 1000\n", "", 7, false,
                  false, true, 5},
        // A server clock ahead gives no lag: the client's clock being
        // behind lets the file pass, as the rule has it.
        StaleCase{"a file 1 s after the group change, server 100 s ahead", "", "", 1, false, false, true, -100}),
    [](const ::testing::TestParamInfo<StaleCase>& info) { return "Case" + std::to_string(info.index); });

// A memory entry whose form changed on the server since it was read is
// marked outdated; the entry loaded in its place goes first.
TEST_F(ValidateTest, AStaleMemoryEntryIsOutdatedAndItsSuccessorGoesFirst)
{
  StartCache("stamp form Requests1 1700000000\nchange 34 2 form Requests1 1700000500\n");
  // Entries without users stay whatever the memory load.
  qdk_->GetSchemaFactory()->SetThresholds(1000000, 1000000, 0, 100);
  auto first = Open(*qdk_, "Requests1");
  ASSERT_TRUE(first);
  CZQSchema* pOld = first->GetSchema();
  first.reset();
  CCSSchemaDefList& list = qdk_->GetSchemaFactory()->GetList();
  ASSERT_EQ(list.GetCount(), 1);
  auto second = Open(*qdk_, "Requests1");
  ASSERT_TRUE(second) << StatusText();
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_FALSE(list.GetItem(0)->IsOutdated());
  EXPECT_EQ(list.GetItem(0)->GetSchema(), second->GetSchema());
  EXPECT_TRUE(list.GetItem(1)->IsOutdated());
  EXPECT_EQ(list.GetItem(1)->GetSchema(), pOld);
  EXPECT_NE(Trace().find("Could not find up-to-date schema in memory cache"), std::string::npos);
  EXPECT_EQ(FormExports(), 2);
  // An unchanged server lets the new entry be taken again.
  second.reset();
  auto third = Open(*qdk_, "Requests1");
  ASSERT_TRUE(third);
  EXPECT_EQ(third->GetSchema(), list.GetItem(0)->GetSchema());
  EXPECT_EQ(FormExports(), 2);
}

// Servers without the one-call check: the change times decide whether the
// separate checks run (form, two active-link listings, menus), and a second
// check of an unchanged server answers from the times it saw.
class FallbackTest : public ValidateTest {
protected:
  // structureChange: item 53, seconds after the field file.
  void Run(long structureChange, int formChecks, int linkLists)
  {
    StartCache("fail 94 91\ninfo 52 integer " + std::to_string(kT0 - 100) + "\ninfo 53 integer " +
               std::to_string(kT0 + structureChange) + "\n");
    ASSERT_TRUE(Open(*qdk_, "Requests1"));
    ASSERT_TRUE(SetModified(FieldFile(), kT0));
    auto session = NewSession();
    session->GetSchemaFactory()->SetThresholds(1000000, 1000000, 0, 100);
    auto form = Open(*session, "Requests1");
    ASSERT_TRUE(form) << StatusText();
    EXPECT_EQ(FormExports(), 1);
    EXPECT_EQ(server_.CallCount(94), 1);
    EXPECT_EQ(server_.OutputLines("36 items 52 53").size(), 1u);
    EXPECT_EQ(server_.CallCount(7), formChecks);
    EXPECT_EQ(server_.CallCount(20), formChecks);
    EXPECT_EQ(server_.CallCount(42), linkLists);
    // The memory entry's check against the unchanged server: the change
    // times alone.
    form.reset();
    ASSERT_TRUE(Open(*session, "Requests1"));
    EXPECT_EQ(server_.CallCount(94), 2);
    EXPECT_EQ(server_.OutputLines("36 items 52 53").size(), 2u);
    EXPECT_EQ(server_.CallCount(7), formChecks);
    EXPECT_EQ(server_.CallCount(42), linkLists);
    EXPECT_EQ(FormExports(), 1);
  }
};

TEST_F(FallbackTest, NothingLaterThanTheFileCallsNothingMore) { Run(-50, 0, 0); }

TEST_F(FallbackTest, AStructureChangeAfterTheFileRunsTheSeparateChecks) { Run(100, 1, 2); }

TEST_F(ValidateTest, TableSourceFilesGetTheQuickCheck)
{
  StartCache("stamp form Requests1 1700000500\n");
  static const struct {
    const char* what;
    const char* version;  // the export-version line (none: no line)
    long formTime;
    bool current;
    bool asked;  // the server was asked
  } kCases[] = {
      {"current", "9", 1700000500, true, true},
      {"an older form", "9", 1700000400, false, true},
      {"an export version refused", "8", 1700000500, false, false},
      {"no export version", nullptr, 1700000500, false, false},
  };
  const std::string path = home_ / "source.zqf";
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    std::string text = "#&localhost Demo\nbegin schema\n   name           : Requests1\n   timestamp      : " +
                       std::to_string(c.formTime) + "\nend\n";
    if (c.version)
      text += std::string("   export-version : ") + c.version + "\n";
    WriteAll(path, text);
    const size_t before = CheckRequests().size();
    EXPECT_EQ(qdk_->GetSchemaFactory()->IsTableSourceFileUpToDate(CGNString(path.c_str())), c.current);
    const std::vector<std::string> sent = CheckRequests();
    ASSERT_EQ(sent.size(), before + (c.asked ? 1 : 0));
    if (c.asked) {
      EXPECT_EQ(sent.back(), "Requests1 2147483640 2147483640 2147483640");
    }
  }
}

}  // namespace csvalidatetest

namespace csvalidatetest {

// The server's answer to the one-call check at the protocols that carry it
// differently: names of 30 bytes and no container times at 7.
TEST(CacheCheckAnswer, EveryProtocolCarriesTimesCountsAndChangedNames)
{
  static const struct {
    unsigned version;
    std::vector<std::string> guides;
  } kCases[] = {{11, {"Tour"}}, {8, {"Tour"}}, {7, {}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TestServer server;
    ASSERT_TRUE(server.StartWithState(c.version, LoginFixture() + FormsFixture() +
                                                     "stamp form Requests1 700\nactivelink Beta Requests1\n"
                                                     "activelink Gamma Requests1\nstamp activelink Beta 100\n"
                                                     "menu Colours\nitem Red=r\nstamp menu Colours 300\n"
                                                     "menu Sizes\nitem S=s\nstamp menu Sizes 200\n"
                                                     "stamp guide Tour 400\ninfo 52 integer 500\nusercache 600\n"))
        << server.error();
    CZQSession session;
    CZQStatusList status;
    ASSERT_EQ(session.Initialize(status, 3, 1), 0);
    ASSERT_TRUE(session.SetServerPort("localhost", server.port(), 0));
    CZQServer* pServer = session.AddServer(session.NewServer("localhost", "Demo", "pw"));
    ASSERT_TRUE(pServer->VerifyUser());
    ZQTimestamp form = 0, groups = 0, users = 0;
    int32_t links = 0, changed = 0;
    ZQNameList menus{}, guides{};
    ZQStatusList result{};
    EXPECT_EQ(ZQValidateFormCache(pServer->GetControl(), "Requests1", 50, 200, 350, &form, &links, &changed, &menus,
                                  &groups, &users, &guides, &result),
              0);
    EXPECT_EQ(form, 700);
    EXPECT_EQ(links, 2);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(groups, 500);
    EXPECT_EQ(users, 600);
    std::vector<std::string> menuNames, guideNames;
    for (uint32_t i = 0; i < menus.numItems; ++i)
      menuNames.push_back(menus.items[i]);
    for (uint32_t i = 0; i < guides.numItems; ++i)
      guideNames.push_back(guides.items[i]);
    EXPECT_EQ(menuNames, std::vector<std::string>{"Colours"});
    EXPECT_EQ(guideNames, c.guides);
    FreeZQNameList(&menus, FALSE);
    FreeZQNameList(&guides, FALSE);
    FreeZQStatusList(&result, FALSE);
    session.Terminate(status);
  }
}

}  // namespace csvalidatetest
