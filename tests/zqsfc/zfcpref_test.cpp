// Preference sets against the stateful test server's preference form: the
// defaults a new user reads, what a save sends and when, pending values,
// and the section texts inside a definition's field.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>

#include "zfcpref.h"
#include "zfcpreffixture.h"
#include "zfcserverfixture.h"

namespace zfcpreftest {

constexpr unsigned kProcSetEntry = 2, kProcCreateEntry = 3, kProcGetListSchema = 11;

class PreferenceSetTest : public ConnectedServerTest {
protected:
  CZQPreferenceSet set_{kUserPreferenceFormField, g_userPreferenceDefs, kUserPreferenceDefCount,
                        kPreferenceUserField};

  long Load()
  {
    ZQStatusList status{};
    long n = set_.LoadPreferenceValues(pServer_, status);
    FreeZQStatusList(&status, FALSE);
    return n;
  }
  long Save()
  {
    ZQStatusList status{};
    long n = set_.SavePreferenceValues(pServer_, status);
    FreeZQStatusList(&status, FALSE);
    return n;
  }
  std::string Get(const char* key, const char* section, long* pResult)
  {
    CGNString text("sentinel");
    *pResult = set_.GetPreferenceValue(key, text, nullptr, section, nullptr);
    return std::string(text);
  }
};

TEST_F(PreferenceSetTest, NewUserReadsTheDefaults)
{
  ASSERT_NO_FATAL_FAILURE(Start(PreferenceForm()));
  ASSERT_EQ(Load(), 1);
  EXPECT_FALSE(set_.HasEntry());
  static const struct {
    const char* key;
    const char* section;
    const char* text;
    long result;
  } kCases[] = {
      {"MaxInQuery", nullptr, "1000", 1},
      {"SchemasToRemember", nullptr, "5", 1},
      {"ShowToolBar", nullptr, "1", 1},
      {"ZQPath", nullptr, "", 0},
      {"Position", nullptr, "4294967295", 1},
      {"ListMenuWidth", nullptr, "-1", 1},
      // A definition's name wins whatever the section says.
      {"MaxInQuery", "Recent Forms", "1000", 1},
      {"WinCount", "WIN-POSITION", "0", 1},
      {"savewindowsonexit", nullptr, "", 0},
      {"NoSuchKey", "Desktop", "", 0},
      {"x", "WIN-POSTIONS", "", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " / " + (c.section ? c.section : "-"));
    long result = -1;
    EXPECT_EQ(Get(c.key, c.section, &result), c.text);
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(PreferenceSetTest, SaveCreatesTheEntryThenSetsItByItsNewId)
{
  ASSERT_NO_FATAL_FAILURE(Start(PreferenceForm()));
  // Before any load the set does not know its form: nothing is called.
  EXPECT_EQ(Save(), 0);
  EXPECT_EQ(server_.CallCount(kProcGetListSchema), 0);
  EXPECT_EQ(server_.CallCount(kProcCreateEntry), 0);

  ASSERT_EQ(Load(), 1);
  EXPECT_EQ(set_.SetPreferenceValue("MaxInQuery", CGNString("250"), nullptr, nullptr), 1);
  ASSERT_EQ(Save(), 1);
  ASSERT_TRUE(set_.HasEntry());
  EXPECT_EQ(set_.GetPendingCount(), 0);
  EXPECT_EQ(server_.CallCount(kProcCreateEntry), 1);
  EXPECT_EQ(server_.CallCount(kProcSetEntry), 0);
  CGNString id;
  set_.GetEntryId().ToText(id);
  EXPECT_EQ(std::string(id), "000000000000001");

  EXPECT_EQ(set_.SetPreferenceValue("MaxInQuery", CGNString("300"), nullptr, nullptr), 1);
  ASSERT_EQ(Save(), 1);
  EXPECT_EQ(server_.CallCount(kProcCreateEntry), 1);
  std::vector<std::string> sets = CallArguments(server_, kProcSetEntry);
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_NE(sets[0].find(Hex("000000000000001")), std::string::npos);
  long result = 0;
  EXPECT_EQ(Get("MaxInQuery", nullptr, &result), "300");  // read back from the server
  EXPECT_EQ(std::string(set_.GetServerName()), "localhost");
}

TEST_F(PreferenceSetTest, PendingValuesReplaceAndFailedSavesKeepThem)
{
  ASSERT_NO_FATAL_FAILURE(Start(PreferenceForm() + "entry\n2 Demo\n20104 750\n" +
                                "fail 2 9350\n"));
  ASSERT_EQ(Load(), 1);
  ASSERT_TRUE(set_.HasEntry());
  long result = 0;
  EXPECT_EQ(Get("MaxInQuery", nullptr, &result), "750");
  // A stored empty value reads as empty with result 1.
  EXPECT_EQ(Get("ZQPath", nullptr, &result), "");
  EXPECT_EQ(result, 1);

  EXPECT_EQ(set_.SetPreferenceValue("MaxInQuery", CGNString("1"), nullptr, nullptr), 1);
  EXPECT_EQ(set_.SetPreferenceValue("MaxInQuery", CGNString("2"), nullptr, nullptr), 1);
  EXPECT_EQ(set_.SetPreferenceValue("ZQPath", CGNString(""), nullptr, nullptr), 1);
  EXPECT_EQ(set_.SetPreferenceValue("ZQPath", CGNString("C:\\zq"), nullptr, nullptr), 1);
  EXPECT_EQ(set_.GetPendingCount(), 2);
  EXPECT_EQ(Get("MaxInQuery", nullptr, &result), "2");
  EXPECT_EQ(Get("ZQPath", nullptr, &result), "C:\\zq");
  CZQValueStruct value;
  ASSERT_TRUE(set_.GetValue("MaxInQuery", value));
  EXPECT_EQ(value.GetDataType(), uint32_t(ZQDATA_TYPE_INTEGER));
  EXPECT_EQ(value.GetInteger(), 2);
  EXPECT_FALSE(set_.GetValue("NoSuchPreference", value));

  // The server refuses the change: the pending values stay for a later save.
  ZQStatusList status{};
  EXPECT_EQ(set_.SavePreferenceValues(pServer_, status), 0);
  ASSERT_GE(status.numItems, 1u);
  EXPECT_EQ(status.items[0].messageNum, 9350);
  FreeZQStatusList(&status, FALSE);
  EXPECT_EQ(set_.GetPendingCount(), 2);
  ASSERT_GE(set_.GetLastStatus().GetCount(), 1);
  EXPECT_EQ(set_.GetLastStatus().GetItem(0)->GetMessageNum(), 9350);

  // A reload without saving first drops them.
  status = ZQStatusList{};
  EXPECT_EQ(set_.Reload(pServer_, 0, status), 1);
  FreeZQStatusList(&status, FALSE);
  EXPECT_EQ(set_.GetPendingCount(), 0);
  EXPECT_EQ(server_.CallCount(kProcSetEntry), 1);
}

TEST_F(PreferenceSetTest, FieldsTheFormLacksAreRefused)
{
  // A form with only a few of the definitions' fields.
  ASSERT_NO_FATAL_FAILURE(Start("form Small\nfield 2 char\nfield 30002 char\nfield 20104 integer\n"));
  ASSERT_EQ(Load(), 1);
  EXPECT_EQ(set_.SetPreferenceValue("ShowToolBar", CGNString("0"), nullptr, nullptr), 0);
  CZQValueStruct v;
  v.SetInteger(3);
  EXPECT_FALSE(set_.SetValue("ShowToolBar", v));
  EXPECT_TRUE(set_.SetValue("MaxInQuery", v));
  EXPECT_EQ(set_.GetPendingCount(), 1);
  ASSERT_EQ(Save(), 1);
  long result = 0;
  EXPECT_EQ(Get("MaxInQuery", nullptr, &result), "3");
}

TEST_F(PreferenceSetTest, WithoutThePreferenceFormNothingLoadsOrSaves)
{
  ASSERT_NO_FATAL_FAILURE(Start("form Other\nfield 2 char\n"));
  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(Save(), 0);
  EXPECT_EQ(server_.CallCount(kProcCreateEntry), 0);
  ZQStatusList status{};
  EXPECT_EQ(set_.LoadPreferenceValues(nullptr, status), 0);
  EXPECT_EQ(set_.Reload(nullptr, 1, status), 0);
}

// ---- section texts ----

class SectionTextTest : public PreferenceSetTest {
protected:
  void SetUp() override
  {
    ASSERT_NO_FATAL_FAILURE(Start(PreferenceForm()));
    ASSERT_EQ(Load(), 1);
  }
  void Section(const char* pszText)
  {
    ASSERT_EQ(set_.SetPreferenceValue("Recent Forms", CGNString(pszText), nullptr, nullptr), 1);
  }
  std::string Text()
  {
    long result = 0;
    return Get("Recent Forms", nullptr, &result);
  }
};

TEST_F(SectionTextTest, LinesAreReadByKey)
{
  static const struct {
    const char* text;
    const char* key;
    const char* value;
    long result;
  } kCases[] = {
      {"b=1\na=2\n", "a", "2", 1},
      {"  A = 2 \n", " a ", "2", 1},
      {"\"a b\" = \" v \"\n", "A B", " v ", 1},
      {"plain\n", "plain", "", 1},
      {"=5\nx=1\n", "x", "1", 1},
      {"=5\n", "", "", 0},
      {"\"a\" junk=1\na=2\n", "a", "2", 1},
      {"\"a\" junk=1\n", "a", "", 0},
      // An unbalanced quote makes the whole line key.
      {"\"a=1\n", "\"a=1", "", 1},
      {"\"a=1\n", "a", "", 0},
      {"=\n", "x", "", 0},
      {"a=\"\n", "a", "\"", 1},
      {"a=1\n\nb=2", "b", "2", 1},
      {"a=1=2\n", "a", "1=2", 1},
      {"a=1\n", "missing", "", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.key);
    Section(c.text);
    long result = -1;
    EXPECT_EQ(Get(c.key, "Recent Forms", &result), c.value);
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(SectionTextTest, WritesReplaceTheLineAtTheEnd)
{
  static const struct {
    const char* before;
    const char* key;
    const char* value;
    const char* after;
  } kCases[] = {
      {"b=1\na=2", "a", " x ", "b=1\na=\" x \"\n"},
      {"b=1\na=2\n", " b ", "3", "a=2\nb=3\n"},
      {"", "k", "v", "k=v\n"},
      {"a=1\n\nb=2\n", "A", "9", "\nb=2\nA=9\n"},
      {"a=1\nb=2\n", "c", "", "a=1\nb=2\nc=\n"},
      // Every line of the key goes, else the one left would be read first.
      {"a=1\nb=2\nA=3\n", "a", "4", "b=2\na=4\n"},
      // A key holding an equals sign is quoted so that it reads back whole.
      {"", "k=v", "1", "\"k=v\"=1\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.before) + " / " + c.key);
    if (*c.before)
      Section(c.before);
    else
      set_.SetPreferenceValue("Recent Forms", CGNString(""), nullptr, nullptr);
    EXPECT_EQ(set_.SetPreferenceValue(c.key, CGNString(c.value), "Recent Forms", nullptr), 1);
    EXPECT_EQ(Text(), c.after);
    // Read back by the key in capitals: keys inside a section ignore case.
    CGNString trimmedKey;
    CGNString(c.key).LeftRightTrim(trimmedKey);
    trimmedKey.ToUpper();
    long result = 0;
    EXPECT_EQ(Get(trimmedKey, "Recent Forms", &result), c.value);
    EXPECT_EQ(result, 1);
  }
}

// What a user names or types (a sort key holds the form's name) reads back
// whole, and a second save of the same key replaces its line instead of
// adding one.
TEST_F(SectionTextTest, KeysAndValuesWithQuotesReadBackWhole)
{
  static const struct {
    const char* key;
    const char* value;
    const char* line;
  } kCases[] = {
      {"srv<F>", "\"quoted\"", "srv<F>=\"\"quoted\"\"\n"},
      {"srv<F>", "\"half", "srv<F>=\"\"half\"\n"},
      {"srv<F>", "half\"", "srv<F>=half\"\n"},
      {"srv<F>", "\"", "srv<F>=\"\"\"\n"},
      {"srv<a\"b>", "1|0", "srv<a\"b>=1|0\n"},
      {"\"srv\"<F>", "1|0", "\"\"\"srv\"\"<F>\"=1|0\n"},
      {"srv<a\"=b>", "1|0", "\"srv<a\"\"=b>\"=1|0\n"},
      {"srv<a=\">", " \" x \" ", "\"srv<a=\"\">\"=\" \" x \" \"\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " / " + c.value);
    Section("b=1\n");
    for (int save = 0; save < 2; ++save)
      EXPECT_EQ(set_.SetPreferenceValue(c.key, CGNString(c.value), "Recent Forms", nullptr), 1);
    EXPECT_EQ(Text(), std::string("b=1\n") + c.line);
    long result = 0;
    EXPECT_EQ(Get(c.key, "Recent Forms", &result), c.value);
    EXPECT_EQ(result, 1);
  }
}

TEST_F(SectionTextTest, WritesTheTextCannotHoldAreRefused)
{
  static const struct {
    const char* key;
    const char* value;
  } kCases[] = {{"", "1"}, {"  ", "1"}, {"a\nb", "1"}, {"a", "1\nb=2"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    Section("b=1\n");
    EXPECT_EQ(set_.SetPreferenceValue(c.key, CGNString(c.value), "Recent Forms", nullptr), 0);
    EXPECT_EQ(Text(), "b=1\n");
  }
  // A section that is no definition takes nothing.
  EXPECT_EQ(set_.SetPreferenceValue("a", CGNString("1"), "No Such Section", nullptr), 0);
}

TEST_F(SectionTextTest, SectionTextsSurviveASave)
{
  EXPECT_EQ(set_.SetPreferenceValue("a", CGNString(" x "), "Recent Forms", nullptr), 1);
  EXPECT_EQ(set_.SetPreferenceValue("b", CGNString("2"), "Recent Forms", nullptr), 1);
  ASSERT_EQ(Save(), 1);
  EXPECT_EQ(Text(), "a=\" x \"\nb=2\n");
  long result = 0;
  EXPECT_EQ(Get("A", "Recent Forms", &result), " x ");
  EXPECT_EQ(result, 1);
}

}  // namespace zfcpreftest
