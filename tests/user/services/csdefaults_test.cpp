// Form defaults files on a form of the stateful test server: the file's
// exact text, values over several lines, backslashes before line breaks,
// CR LF files, skipped lines, bad files and failed writes.
#include "csfixture.h"

#include "csdefaults.h"
#include "csvalue.h"
#include "zfcschma.h"

namespace csdefaultstest {

std::string DefaultsFixture()
{
  return "form Defaults\n"
         "field 1 char Request ID\n"
         "field 8 char Short Description\n"
         "field 536870913 char Notes\n"
         "field 536870914 integer Count\n"
         "field 536870915 attach Files\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
}

int g_failFrom = 0;
bool FailFrom(int nWrite) { return g_failFrom == 0 || nWrite < g_failFrom; }

class DefaultsFileTest : public CacheTest {
protected:
  void SetUp() override
  {
    CacheTest::SetUp();
    StartCache(DefaultsFixture());
    form_ = Open(*qdk_, "Defaults");
    ASSERT_TRUE(form_) << StatusText();
    EXPECT_FALSE(file_.Read(*form_));  // no file yet; the path is known
    ASSERT_FALSE(file_.GetPath().IsEmpty());
    path_ = static_cast<const char*>(file_.GetPath());
  }
  void TearDown() override
  {
    SetCacheWriteSeam(nullptr);
    g_failFrom = 0;
    form_.reset();
    CacheTest::TearDown();
  }
  CCSFieldInstance& Field(ZQInternalId id) { return *form_->GetFieldInstances().FindField(id); }
  void SetDefault(ZQInternalId id, const char* pszText)
  {
    Field(id).GetField()->AsDataField()->SetDefaultValueText(pszText);
  }
  // Reads the file into a new window of the form; the field's value text.
  std::string ReadBack(ZQInternalId id)
  {
    auto other = Open(*qdk_, "Defaults");
    EXPECT_TRUE(other);
    CFormDefaultsFile file;
    EXPECT_TRUE(file.Read(*other));
    CGNString text;
    other->GetFieldInstances().FindField(id)->GetValueText(text);
    return std::string(text);
  }
  std::unique_ptr<CCSSchema> form_;
  CFormDefaultsFile file_;
  std::string path_;
};

// The file's bytes: every line feed of the text written CR LF.
std::string CrLf(std::string text)
{
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
    text.insert(at, 1, '\r');
  return text;
}

TEST_F(DefaultsFileTest, WritesTheHeaderAndOneLinePerFieldWithAText)
{
  SetDefault(8, "abc");
  Field(536870914).SetValueFromText("42", 1);
  ASSERT_TRUE(file_.Write(*form_));
  EXPECT_EQ(ReadAll(path_), "# Defaults for form Defaults\r\n8 abc\r\n536870914 42\r\n");
  EXPECT_EQ(ReadBack(8), "abc");
  EXPECT_EQ(ReadBack(536870914), "42");
}

TEST_F(DefaultsFileTest, LineBreaksAndBackslashesSurviveTheRoundTrip)
{
  static const struct {
    const char* value;
    const char* line;
  } kCases[] = {
      {"first\nsecond", "8 first\\\nsecond\n"},
      {"first\r\nsecond", "8 first\\\nsecond\n"},
      {"ends in \\", "8 ends in \\\\\n"},
      {"a\\\nb", "8 a\\\\\\\nb\n"},
      {"c:\\temp\\x", "8 c:\\temp\\x\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.value)));
    SetDefault(8, c.value);
    SetDefault(536870913, "next");
    ASSERT_TRUE(file_.Write(*form_));
    EXPECT_EQ(ReadAll(path_), CrLf(std::string("# Defaults for form Defaults\n") + c.line + "536870913 next\n"));
    std::string expected = c.value;
    for (size_t at; (at = expected.find("\r\n")) != std::string::npos;)
      expected.erase(at, 1);
    CGNString encoded;
    EncodeDefaultsValue(CGNString(c.value), encoded);
    std::vector<std::pair<ZQInternalId, std::string>> lines;
    ReadDefaultsLines((std::string(encoded) + "\n536870913 next\n").insert(0, "8 ").c_str(),
                      [&](ZQInternalId id, const CGNString& v) { lines.emplace_back(id, std::string(v)); });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].second, expected);
    EXPECT_EQ(lines[1].second, "next");  // the next field's line stays its own
  }
}

// A value that begins with a line break reads back with a blank before it
// (its first line is the continuation mark alone); read and written again
// it stays as it was read, however often the file is rewritten.
TEST(DefaultsText, ALeadingLineBreakGainsOneBlankOnce)
{
  static const struct {
    const char* value;
    const char* read;
  } kCases[] = {
      {"\nsecond", " \nsecond"},
      {"\n\nthird", " \n\nthird"},
      {" \nsecond", " \nsecond"},
      {"\\\nx", "\\\nx"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.value)));
    std::string value = c.value;
    for (int rewrite = 0; rewrite < 3; ++rewrite) {
      CGNString encoded;
      EncodeDefaultsValue(CGNString(value.c_str()), encoded);
      std::vector<std::string> read;
      ReadDefaultsLines(("8 " + std::string(encoded) + "\n536870913 next\n").c_str(),
                        [&](ZQInternalId, const CGNString& v) { read.emplace_back(v); });
      ASSERT_EQ(read.size(), 2u);
      EXPECT_EQ(read[0], c.read) << "rewrite " << rewrite;
      EXPECT_EQ(read[1], "next");
      value = read[0];
    }
  }
}

TEST_F(DefaultsFileTest, ReadingSkipsWhatItCannotUse)
{
  WriteAll(path_,
           "any first line\r\n  8 one\\\r\ntwo\r\n536870915 c:\\file.txt\r\n99 unknown\r\n"
           "4294967304 too big\r\njunk line\r\n536870913 a\rb\r\n536870914 7");
  CFormDefaultsFile file;
  ASSERT_TRUE(file.Read(*form_));
  CGNString text;
  Field(8).GetValueText(text);
  EXPECT_STREQ(text, "one\ntwo");
  // The definition keeps the client's line ends.
  EXPECT_STREQ(Field(8).GetField()->AsDataField()->GetDefaultValue()->GetCharValue(), "one\r\ntwo");
  Field(536870915).GetValueText(text);
  EXPECT_STREQ(text, "");  // attachments are skipped
  Field(536870913).GetValueText(text);
  EXPECT_STREQ(text, "a\rb");  // only a CR before a LF is dropped
  Field(536870914).GetValueText(text);
  EXPECT_STREQ(text, "7");
}

// A save rewrites the lines of the form's data fields only: lines of
// fields the form does not have, attachment lines, lines without an id and
// their line ends keep their bytes and places; a field's new line takes its
// old line's place, a field without a text loses its line, and a field new
// to the file comes last.
TEST_F(DefaultsFileTest, WritingKeepsEveryLineItDoesNotOwn)
{
  const std::string kept1 = "; the user's note\r\n99 a field the form lost\r\n";
  const std::string kept2 = "junk line\n4294967304 too big\r\n536870915 c:\\file.txt\r\n";
  const std::string kept3 = "\r\n12 last, without an end";
  WriteAll(path_, "# Defaults for form Defaults\r\n" + kept1 + "8 old\\\r\nvalue\r\n" + kept2 +
                      "536870913 goes\r\n" + kept3);
  CFormDefaultsFile file;
  ASSERT_TRUE(file.Read(*form_));
  SetDefault(8, "new");
  SetDefault(536870913, "");
  Field(536870914).SetValueFromText("42", 1);
  ASSERT_TRUE(file.Write(*form_));
  EXPECT_EQ(ReadAll(path_), "# Defaults for form Defaults\r\n" + kept1 + "8 new\r\n" + kept2 + kept3 +
                                "\r\n536870914 42\r\n");
  EXPECT_EQ(ReadBack(8), "new");
  EXPECT_EQ(ReadBack(536870914), "42");
}

TEST_F(DefaultsFileTest, HeaderOnlyJunkAndHugeFilesGiveAClearResult)
{
  WriteAll(path_, "# Defaults for form Defaults\n");
  CFormDefaultsFile file;
  EXPECT_TRUE(file.Read(*form_));

  std::string junk(10 * 1024 * 1024, '\\');
  junk[5] = '\n';
  junk[100] = ' ';
  WriteAll(path_, junk);
  EXPECT_TRUE(file.Read(*form_));

  std::string binary;
  for (int i = 0; i < 4096; ++i)
    binary += char(i * 37);
  WriteAll(path_, binary);
  EXPECT_TRUE(file.Read(*form_));
}

TEST_F(DefaultsFileTest, AFailedWriteLeavesTheOldFileWhole)
{
  SetDefault(8, "old");
  ASSERT_TRUE(file_.Write(*form_));
  const std::string before = ReadAll(path_);
  SetDefault(8, "new");
  SetDefault(536870913, "more");
  for (int n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    g_failFrom = n;
    SetCacheWriteSeam(FailFrom);
    EXPECT_FALSE(file_.Write(*form_));
    SetCacheWriteSeam(nullptr);
    EXPECT_EQ(ReadAll(path_), before);
  }
  CFormDefaultsFile never;
  EXPECT_FALSE(never.Write(*form_));  // no path without a Read
}

TEST_F(DefaultsFileTest, TheFactoryReadsTheSameFile)
{
  SetDefault(8, "first\nsecond \\");
  ASSERT_TRUE(file_.Write(*form_));
  auto other = NewSession();
  auto form = Open(*other, "Defaults");
  ASSERT_TRUE(form);
  const CZQValueStruct* pDefault =
      form->GetFieldInstances().FindField(8)->GetField()->AsDataField()->GetUserDefault();
  ASSERT_TRUE(pDefault);
  EXPECT_STREQ(pDefault->GetCharValue(), "first\r\nsecond \\");
}

}  // namespace csdefaultstest
