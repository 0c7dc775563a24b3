// The form definition factory end to end against the stateful test server:
// slots and first lines of the cache files, what goes to the server on a
// first open, a second window and a new session, and the exported files
// that are not trusted.
#include "csfixture.h"

#include "cscachefile.h"
#include "csschema.h"
#include "zfcform.h"
#include "zfcschma.h"

namespace {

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
  EXPECT_EQ(a->GetCurrentVui(), 536870912u);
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

TEST_F(FactoryTest, AnotherUsersOrServersFileMovesTheSearchOn)
{
  static const struct {
    const char* what;
    const char* firstLine;
    const char* slot;  // where Requests1 goes
  } kCases[] = {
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
             std::string(c.firstLine) + "\nbegin schema\n   name           : Requests1\n");
    auto session = NewSession();
    auto form = Open(*session, "Requests1");
    ASSERT_TRUE(form);
    EXPECT_TRUE(FileExists(home_ / (std::string(c.slot) + "\\" + c.slot + ".zqf")));
    EXPECT_EQ(FirstLine(home_ / (std::string(c.slot) + "\\" + c.slot + ".zqf")), "#&localhost Demo");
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

}  // namespace
