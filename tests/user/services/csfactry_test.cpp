// The form definition factory end to end against the stateful test server:
// slots and first lines of the cache files, what goes to the server on a
// first open, a second window and a new session, and the exported files
// that are not trusted, and the keep-awake calls of an open.
#include "csfixture.h"

#include "cscachefile.h"
#include "csschema.h"
#include "oskeepawake.h"
#include "zfcform.h"
#include "zfcactlink.h"
#include "zfcschma.h"
#include "zfcvalue.h"

namespace csfactrytest {

class FactoryTest : public CacheTest {};

TEST_F(FactoryTest, FirstOpensExportIntoSlotsWithTheirFirstLines)
{
  StartCache();
  auto a = Open(*qdk_, "Requests1");
  ASSERT_TRUE(a) << StatusText() << Trace();
  auto b = Open(*qdk_, "Requests2");
  ASSERT_TRUE(b);
  EXPECT_EQ(FirstLine(home_ / "Requests\\Requests.zqf"), "#&localhost Demo");
  EXPECT_EQ(FirstLine(home_ / "Requests\\Main.zqv"), "#&ADMIN 4\\Main\\5\\en_US\\");
  EXPECT_EQ(FirstLine(home_ / "Reque001\\Reque001.zqf"), "#&localhost Demo");
  EXPECT_EQ(FirstLine(home_ / "Reque001\\Main.zqv"), "#&ADMIN 4\\Main\\5\\en_US\\");
  const std::vector<std::string> kExports = {"2:Requests1 tag ", "3:Requests1 tag Main", "2:Requests2 tag ",
                                             "3:Requests2 tag Main"};
  EXPECT_EQ(Exports(), kExports);
  // The form came through: its fields, one instance each, in the view.
  ASSERT_TRUE(a->GetSchema());
  EXPECT_STREQ(a->GetSchema()->m_name.GetName(), "Requests1");
  EXPECT_EQ(a->GetFieldInstances().GetCount(), 3);
  EXPECT_EQ(a->GetVuiId(), 536870912u);
  EXPECT_EQ(b->GetFieldInstances().GetCount(), 2);
  // Nothing half-written is left beside the cache files.
  const std::vector<std::string> kFiles = {"Main.zqv", "Requests.zqf"};
  EXPECT_EQ(TempHome::Files(home_ / "Requests"), kFiles);
}

TEST_F(FactoryTest, SecondWindowTakesTheMemoryEntryAndANewSessionReadsTheFiles)
{
  StartCache();
  auto first = Open(*qdk_, "Requests1");
  ASSERT_TRUE(first);
  const size_t exported = Exports().size();
  const int calls = server_.CallCount(34);
  auto second = Open(*qdk_, "Requests1");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GetSchema(), first->GetSchema());
  EXPECT_EQ(second->GetActiveLinkEngine(), first->GetActiveLinkEngine());
  EXPECT_EQ(server_.CallCount(34), calls);
  EXPECT_NE(Trace().find("Schema is already in use by another window of this session"), std::string::npos);
  EXPECT_EQ(qdk_->GetSchemaFactory()->GetList().GetCount(), 1);

  auto other = NewSession();
  auto third = Open(*other, "Requests1");
  ASSERT_TRUE(third);
  EXPECT_NE(third->GetSchema(), first->GetSchema());
  EXPECT_EQ(Exports().size(), exported);
  EXPECT_EQ(third->GetFieldInstances().GetCount(), 3);
}

// The system's keep-awake calls, counted in its place for one scope.
class CountedKeepAwake {
 public:
  CountedKeepAwake() : m_real(OSKeepAwake::m_lpfnDllFunc1) { OSKeepAwake::m_lpfnDllFunc1 = Count; }
  ~CountedKeepAwake() { OSKeepAwake::m_lpfnDllFunc1 = m_real; }
  CountedKeepAwake(const CountedKeepAwake&) = delete;
  CountedKeepAwake& operator=(const CountedKeepAwake&) = delete;
  static int sets, clears;

 private:
  static UINT WINAPI Count(DWORD state)
  {
    ++(state != 0 ? sets : clears);
    return ES_CONTINUOUS;
  }
  OSKeepAwake::SetExecutionStateFunc m_real;
};
int CountedKeepAwake::sets = 0, CountedKeepAwake::clears = 0;

// Each field's value takes a keep-awake guard as it is made; the open holds
// one over them all, so the system's state is set and cleared once.
TEST_F(FactoryTest, OpeningFromMemorySetsAndClearsTheKeepAwakeStateOnce)
{
  StartCache();
  auto first = Open(*qdk_, "Requests1");
  ASSERT_TRUE(first);
  OSKeepAwake machinery(0);  // the system's function looked up
  ASSERT_NE(OSKeepAwake::m_lpfnDllFunc1, nullptr);
  ASSERT_EQ(OSKeepAwake::m_awakeCtr, 0);
  std::unique_ptr<CCSSchema> second;
  {
    CountedKeepAwake counted;
    CountedKeepAwake::sets = CountedKeepAwake::clears = 0;
    second = Open(*qdk_, "Requests1");
  }
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GetFieldInstances().GetCount(), 3);
  EXPECT_EQ(CountedKeepAwake::sets, 1);
  EXPECT_EQ(CountedKeepAwake::clears, 1);
}

TEST_F(FactoryTest, AnotherUsersOrServersFileMovesTheSearchOn)
{
  static const struct {
    const char* what;
    std::string firstLine;
    const char* slot;  // where Requests1 goes
  } kCases[] = {
      {"an overlong first line is read to its bound", "#&" + std::string(5000, 'h') + " Demo", "Reque001"},
      {"another server", "#&otherhost Demo", "Reque001"},
      {"another user", "#&localhost Other", "Reque001"},
      {"the same server in another case", "#&LOCALHOST Demo", "Requests"},
      {"no first line of ours: overwritten", "begin schema", "Requests"},
  };
  StartCache();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TempHome::Remove(home_ / "Requests");
    TempHome::Remove(home_ / "Reque001");
    CreateDirectoryA((home_ / "Requests").c_str(), nullptr);
    WriteAll(home_ / "Requests\\Requests.zqf",
             c.firstLine + "\nbegin schema\n   name           : Requests1\n");
    auto session = NewSession();
    auto form = Open(*session, "Requests1");
    ASSERT_TRUE(form);
    EXPECT_TRUE(FileExists(home_ / (std::string(c.slot) + "\\" + c.slot + ".zqf")));
    EXPECT_EQ(FirstLine(home_ / (std::string(c.slot) + "\\" + c.slot + ".zqf")), "#&localhost Demo");
  }
}

// The export writes its lines in text mode (CR LF); cache files whose lines
// all end in LF, or all in CR LF (a copy made by another tool, its end
// record renewed), are read as the exported ones: no export, the same form.
TEST_F(FactoryTest, CacheFilesReadAlikeWithLFAndCRLFLineEnds)
{
  StartCache();
  auto first = Open(*qdk_, "Requests1");
  ASSERT_TRUE(first);
  static const struct {
    const char* what;
    const char* lineEnd;
  } kCases[] = {{"LF", "\n"}, {"CR LF", "\r\n"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    for (const char* file : {"Requests\\Requests.zqf", "Requests\\Main.zqv"}) {
      const std::string path = home_ / file;
      const std::string text = ReadAll(path);
      std::string lines;
      for (size_t at = 0, end; at < text.rfind("#&END "); at = end + 1) {
        end = text.find('\n', at);
        lines += text.substr(at, end - at - (end > at && text[end - 1] == '\r')) + c.lineEnd;
      }
      ASSERT_TRUE(WriteTrusted(path, lines));
    }
    const size_t exported = Exports().size();
    auto session = NewSession();
    auto form = Open(*session, "Requests1");
    ASSERT_TRUE(form) << StatusText();
    EXPECT_EQ(Exports().size(), exported);
    EXPECT_STREQ(form->GetSchema()->m_name.GetName(), "Requests1");
    EXPECT_EQ(form->GetVuiId(), first->GetVuiId());
    ASSERT_EQ(form->GetFieldInstances().GetCount(), first->GetFieldInstances().GetCount());
    for (int i = 0; i < first->GetFieldInstances().GetCount(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_STREQ(form->GetFieldInstances().GetItem(i)->GetField()->GetName(),
                   first->GetFieldInstances().GetItem(i)->GetField()->GetName());
      EXPECT_STREQ(form->GetFieldInstances().GetItem(i)->GetCurrentLabel(),
                   first->GetFieldInstances().GetItem(i)->GetCurrentLabel());
    }
  }
}

TEST_F(FactoryTest, ExportedFilesWithoutAMatchingEndRecordAreExportedAgain)
{
  static const struct {
    const char* what;
    const char* file;  // under the slot folder
    int cut;           // bytes kept (-1: all)
    int flip;          // a byte changed at this offset from the end (0: none)
    bool dropRecord;
    const char* exportAgain;  // the export that follows
  } kCases[] = {
      {"field file cut mid-line", "Requests.zqf", 40, 0, false, "2:Requests1 tag "},
      {"field file cut to nothing", "Requests.zqf", 0, 0, false, "2:Requests1 tag "},
      {"field file with a changed byte", "Requests.zqf", -1, 30, false, "2:Requests1 tag "},
      {"field file without its record", "Requests.zqf", -1, 0, true, "2:Requests1 tag "},
      {"view file cut at a line end", "Main.zqv", -2, 0, false, "3:Requests1 tag Main"},
      {"view file with a changed byte", "Main.zqv", -1, 3, false, "3:Requests1 tag Main"},
  };
  StartCache();
  ASSERT_TRUE(Open(*qdk_, "Requests1"));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string path = home_ / (std::string("Requests\\") + c.file);
    std::string text = ReadAll(path);
    ASSERT_TRUE(IsCacheFileIntact(CGNString(path.c_str())));
    if (c.dropRecord || c.cut == -2)
      text = text.substr(0, text.rfind("#&END "));
    if (c.cut >= 0)
      text = text.substr(0, size_t(c.cut));
    if (c.flip)
      text[text.size() - size_t(c.flip)] ^= 0x20;
    WriteAll(path, text);
    const size_t before = Exports().size();
    auto session = NewSession();
    ASSERT_TRUE(Open(*session, "Requests1"));
    const std::vector<std::string> after = Exports();
    ASSERT_GT(after.size(), before);
    EXPECT_EQ(after[before], c.exportAgain);
    EXPECT_TRUE(IsCacheFileIntact(CGNString(path.c_str())));
  }
}

TEST_F(FactoryTest, AUsersOwnViewFileIsNeverExportedOver)
{
  StartCache();
  ASSERT_TRUE(Open(*qdk_, "Requests1"));
  const std::string user = "#&USER\nvui  {\n   id             : 536870912\n   label          : Mine\n}\n";
  WriteAll(home_ / "Requests.zqv", user);
  auto session = NewSession();
  ASSERT_TRUE(Open(*session, "Requests1"));
  EXPECT_EQ(ReadAll(home_ / "Requests.zqv"), user);
}

}  // namespace csfactrytest

namespace csfactrytest {

std::vector<std::string> LinkNames(CCSSchema& form)
{
  std::vector<std::string> names;
  CZQActiveLinkList& links = form.GetActiveLinkEngine()->GetActiveLinkList();
  for (int i = 0; i < links.GetCount(); ++i)
    names.push_back(std::string(links.GetItem(i)->GetName()) + "/" +
                    std::to_string(links.GetItem(i)->GetExecutionOrder()));
  return names;
}

// An active link section as the server exports one.
std::string LinkSection(const char* pszName, int order)
{
  return std::string("begin active link\n   name           : ") + pszName +
         "\n   actlink-order  : " + std::to_string(order) + "\n   schema-name    : Requests1\nend\n";
}

class FactoryMoreTest : public CacheTest {};

TEST_F(FactoryMoreTest, ActiveLinksComeByOrderThenNameAndViewFilesReplaceThem)
{
  StartCache("activelink Zeta Requests1 order=5\nactivelink Beta Requests1 order=1\n"
             "activelink Alpha Requests1 order=5\nactivelink Other Requests2 order=0\n");
  auto form = Open(*qdk_, "Requests1");
  ASSERT_TRUE(form) << StatusText();
  const std::vector<std::string> kOrder = {"Beta/1", "Alpha/5", "Zeta/5"};
  EXPECT_EQ(LinkNames(*form), kOrder);
  auto other = NewSession();
  auto fromFiles = Open(*other, "Requests1");
  ASSERT_TRUE(fromFiles);
  EXPECT_EQ(LinkNames(*fromFiles), kOrder);

  // A view file's active link replaces the form's of that name; one the
  // form lacks is dropped.
  const std::string view = home_ / "Requests\\Main.zqv";
  std::string text = ReadAll(view);
  text = text.substr(0, text.rfind("#&END ")) + LinkSection("Beta", 9) + LinkSection("Unknown", 0);
  ASSERT_TRUE(WriteTrusted(view, text));
  auto third = NewSession();
  auto merged = Open(*third, "Requests1");
  ASSERT_TRUE(merged) << StatusText();
  const std::vector<std::string> kMerged = {"Alpha/5", "Zeta/5", "Beta/9"};
  EXPECT_EQ(LinkNames(*merged), kMerged);
}

TEST_F(FactoryMoreTest, LookUpsSkipOutdatedEntries)
{
  StartCache();
  auto first = Open(*qdk_, "Requests1");
  ASSERT_TRUE(first);
  qdk_->GetSchemaFactory()->GetList().GetItem(0)->SetOutdated(true);
  auto second = Open(*qdk_, "Requests1");
  ASSERT_TRUE(second);
  EXPECT_NE(second->GetSchema(), first->GetSchema());
  EXPECT_EQ(qdk_->GetSchemaFactory()->GetList().GetCount(), 2);
  // Once its last window closes the outdated entry goes.
  first.reset();
  EXPECT_EQ(qdk_->GetSchemaFactory()->GetList().GetCount(), 1);
}

TEST_F(FactoryMoreTest, ReloadedViewsWithoutAFieldFileStayInTheFormsFolder)
{
  StartCache();
  auto first = Open(*qdk_, "Requests1");
  ASSERT_TRUE(first);
  DeleteFileA((home_ / "Requests\\Requests.zqf").c_str());
  DeleteFileA((home_ / "Requests\\Main.zqv").c_str());
  char current[MAX_PATH];
  GetCurrentDirectoryA(sizeof current, current);
  DeleteFileA((std::string(current) + "\\.zqv").c_str());
  // Another property mode makes the memory entry reload its views.
  CCSSchema second(qdk_.get());
  ASSERT_TRUE(qdk_->GetSchemaFactory()->GetSchema(&second, CZQNameType("Requests1"), "Main",
                                                  CZQServerNameType("localhost"), second.GetFieldInstances(),
                                                  status_, true, false, false, 0, false, true, nullptr))
      << StatusText();
  EXPECT_FALSE(FileExists(std::string(current) + "\\.zqv"));
  EXPECT_EQ(FirstLine(home_ / "Requests\\Main.zqv"), "#&ADMIN 4\\Main\\5\\en_US\\");
}

TEST_F(FactoryMoreTest, DefaultsFileGivesFieldsTheirDefaultValues)
{
  StartCache();
  ASSERT_TRUE(Open(*qdk_, "Requests1"));
  WriteAll(home_ / "Requests.zqd", "Defaults of Requests1\r\n8 abc\\\r\ndef\r\n1 \\\r\nnext\r\n99 unknown\r\n");
  auto other = NewSession();
  auto form = Open(*other, "Requests1");
  ASSERT_TRUE(form);
  static const struct {
    ZQInternalId id;
    const char* value;
  } kCases[] = {{8, "abc\r\ndef"}, {1, " \r\nnext"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    CCSFieldInstance* p = form->GetFieldInstances().FindField(c.id);
    ASSERT_TRUE(p && p->GetField()->AsDataField());
    const CZQValueStruct* pValue = p->GetField()->AsDataField()->GetUserDefault();
    ASSERT_TRUE(pValue);
    EXPECT_STREQ(pValue->GetCharValue(), c.value);
  }
}

}  // namespace csfactrytest

namespace csfactrytest {

TEST_F(FactoryMoreTest, WithoutTheCacheTheServerAnswersAndLookUpsPassTheEntryBy)
{
  StartCache();
  CCSSchema direct(qdk_.get());
  ASSERT_TRUE(qdk_->GetSchemaFactory()->GetSchema(&direct, CZQNameType("Requests1"), "Main",
                                                  CZQServerNameType("localhost"), direct.GetFieldInstances(),
                                                  status_, false, false, false, 1, false, true, nullptr))
      << StatusText();
  EXPECT_EQ(direct.GetFieldInstances().GetCount(), 3);
  EXPECT_TRUE(Exports().empty());
  EXPECT_FALSE(FileExists(home_ / "Requests\\Requests.zqf"));
  // Kept without view keys: a window that uses the cache gets an entry of its own.
  auto window = Open(*qdk_, "Requests1");
  ASSERT_TRUE(window);
  EXPECT_EQ(qdk_->GetSchemaFactory()->GetList().GetCount(), 2);
  EXPECT_EQ(Exports().size(), 2u);
}

// Without the cache the engine's links come from the server's listing of
// the form, each read in full, in run order; a link the server refuses
// fails the load, the server's reason in the status list, and nothing is
// kept.
TEST_F(FactoryMoreTest, WithoutTheCacheTheActiveLinksComeFromTheServer)
{
  // The fourth read of an active link on is refused.
  StartCache("activelink Zeta Requests1 order=5\nactivelink Beta Requests1 order=1\n"
             "activelink Alpha Requests1 order=5\nfail 38 8777 4 0\n");
  static const struct {
    const char* form;
    bool loads;
    std::vector<std::string> links;
  } kCases[] = {
      {"Requests1", true, {"Beta/1", "Alpha/5", "Zeta/5"}},
      {"Requests2", true, {}},
      {"Requests1", false, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    const int before = qdk_->GetSchemaFactory()->GetList().GetCount();
    CCSSchema direct(qdk_.get());
    status_.RemoveAll(true);
    CZQSchema* pSchema = qdk_->GetSchemaFactory()->GetSchema(
        &direct, CZQNameType(c.form), "Main", CZQServerNameType("localhost"), direct.GetFieldInstances(),
        status_, false, false, false, 1, false, true, nullptr);
    EXPECT_EQ(pSchema != nullptr, c.loads) << StatusText();
    if (c.loads) {
      EXPECT_EQ(LinkNames(direct), c.links);
    } else {
      EXPECT_GT(status_.GetCount(), 0);
      EXPECT_EQ(qdk_->GetSchemaFactory()->GetList().GetCount(), before);
    }
  }
  EXPECT_TRUE(Exports().empty());
}

TEST_F(FactoryMoreTest, AViewFileFirstLineWithLengthsPastItsEndStillReads)
{
  StartCache();
  ASSERT_TRUE(Open(*qdk_, "Requests1"));
  const std::string view = home_ / "Requests\\Main.zqv";
  std::string text = ReadAll(view);
  text = "#&ADMIN 4\\Main\\99999\\en_US\\" + text.substr(text.find('\n'), text.rfind("#&END ") - text.find('\n'));
  ASSERT_TRUE(WriteTrusted(view, text));
  auto other = NewSession();
  auto form = Open(*other, "Requests1");
  ASSERT_TRUE(form) << StatusText();
  EXPECT_EQ(form->GetVuiId(), 536870912u);
}

}  // namespace csfactrytest

namespace csfactrytest {

class FormOpenTest : public CacheTest {};

TEST_F(FormOpenTest, EmptyNameFailsWithoutAskingTheServer)
{
  StartCache();
  EXPECT_FALSE(Open(*qdk_, ""));
  EXPECT_EQ(status_.GetCount(), 0);
  EXPECT_TRUE(Exports().empty());
}

TEST_F(FormOpenTest, FailureNamesTheUserAndTheServer)
{
  for (int num : {612, 329, 59, 303}) {
    SCOPED_TRACE(num);
    StartCache("fail 34 " + std::to_string(num) + "\n");
    EXPECT_FALSE(Open(*qdk_, "Requests1"));
    bool bSeen = false;
    for (int i = 0; i < status_.GetCount(); ++i) {
      const CZQStatusStruct* p = status_.GetItem(i);
      if (p->GetMessageNum() != num)
        continue;
      bSeen = true;
      const std::string text = p->GetMessageText() ? p->GetMessageText() : "";
      const std::string kSuffix = "\r\n\tuser: Demo, server: localhost";
      const bool bNamed = text.size() >= kSuffix.size() && text.compare(text.size() - kSuffix.size(),
                                                                        kSuffix.size(), kSuffix) == 0;
      EXPECT_EQ(bNamed, num != 303) << text;
    }
    EXPECT_TRUE(bSeen) << StatusText();
    TearDown();
  }
}

}  // namespace csfactrytest
