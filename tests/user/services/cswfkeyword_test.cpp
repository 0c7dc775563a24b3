// Keyword references and values: recognising both forms, expanding texts,
// rewriting between names and numbers, and resolving keyword values, with
// and without an open form of the stateful test server.
#include "csfixture.h"

#include "cswfkeyword.h"
#include "gndttm.h"
#include "osinfo.h"
#include "zfclist.h"
#include "zfcvalue.h"

namespace cswfkeywordtest {

TEST(KeywordReferences, NameAndNumberForms)
{
  static const struct {
    const char* text;
    bool dollars;
    bool ok;
    int keyword;
  } kCases[] = {
      {"$USER$", true, true, kKeywordUser},
      {"$-1$", true, true, kKeywordUser},
      {"$user$", true, false, 0},  // names are compared exactly
      {"$-42$", true, false, 0},   // numbers stop at 41
      {"$-41$", true, true, kKeywordNo},
      {"-14", false, true, kKeywordLastCount},
      {"-14", true, false, 0},
      {"$--1$", true, true, kKeywordNull},
      {"$NULL$", true, true, kKeywordNull},
      {"$--2$", true, true, -2},  // read, though no row has it
      {"$--3$", true, false, 0},
      {"$-$", true, false, 0},
      {"$", true, false, 0},
      {"$$", true, false, 0},
      {"$ROWSELECTED$", true, true, kKeywordRowSelected},
      {"$-99999999999999999999$", true, false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + (c.dollars ? " dollars" : ""));
    int n = 12345;
    EXPECT_EQ(ParseKeywordReference(c.text, n, c.dollars), c.ok);
    EXPECT_EQ(IsKeywordReference(c.text, c.dollars), c.ok);
    if (c.ok) {
      EXPECT_EQ(n, c.keyword);
    }
  }
}

TEST(KeywordReferences, TableNamesAndReferenceTexts)
{
  CZQNameList names;
  // A second fill, and a fill of a list that held names, leave exactly the
  // table's names.
  for (int fill = 0; fill < 2; ++fill) {
    SCOPED_TRACE(fill);
    FillKeywordNameList(names);
    ASSERT_EQ(names.GetCount(), 43);
    EXPECT_STREQ(names.GetItem(0)->GetName(), "DEFAULT");
    EXPECT_STREQ(names.GetItem(17)->GetName(), "NULL");
    EXPECT_STREQ(names.GetItem(42)->GetName(), "NO");
  }
  FillTimeKeywordNameList(names);
  ASSERT_EQ(names.GetCount(), 3);
  EXPECT_STREQ(names.GetItem(0)->GetName(), "TIMESTAMP");
  EXPECT_STREQ(names.GetItem(2)->GetName(), "DATE");
  FillTimeKeywordNameList(names);
  EXPECT_EQ(names.GetCount(), 3);

  CGNString text("kept");
  GetKeywordName(text, 99);
  EXPECT_STREQ(text, "kept");
  GetKeywordName(text, kKeywordSchemaAlias);
  EXPECT_STREQ(text, "SCHEMA-ALIAS");
  GetKeywordReferenceText(text, kKeywordTime);
  EXPECT_STREQ(text, "$TIME$");
  GetKeywordReferenceText(text, 99);
  EXPECT_STREQ(text, "");

  int n = 0;
  EXPECT_TRUE(FindKeywordInText("a GUIDE b", 2, 5, n));
  EXPECT_EQ(n, kKeywordGuide);
  EXPECT_TRUE(FindKeywordInText("x-16y", 1, 3, n));
  EXPECT_EQ(n, kKeywordVui);
  EXPECT_FALSE(FindKeywordInText("GUIDE", 0, 0, n));
  EXPECT_FALSE(FindKeywordInText("GUIDE", 0, 255, n));
  EXPECT_FALSE(FindKeywordInText("GUIDE", 2, 5, n));  // past the text's end
}

TEST(KeywordReferences, ExpandWithoutAForm)
{
  static const struct {
    const char* text;
    const char* out;
    int single;
  } kCases[] = {
      {"$NULL$", "", 0},
      {"$DATE$", "4", 1},
      {"$-41$", "41", 1},
      {"no reference", "no reference", -1},
      {"$USER$ $NO$", " NO", -1},             // USER needs the form
      {"Total $X$ $NO$", "Total $X$ NO", -1},  // $X$ stays, the search goes on
      {"a$NO$b$CLIENT-TYPE$c", "aNOb3c", -1},
      {"$N\x01O$", "$N\x01O$", -1},            // the character 1 ends a reference
      {"$NO\x02$", "$NO\x02$", -1},
      {"x $NO$", "x NO", -1},
      {"x $VUI-TYPE$", "x WINDOWS", -1},
      {"$", "$", -1},
      {"$$$", "$$$", -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    CGNString text(c.text);
    int single = -1;
    ExpandKeywordReferences(text, single, nullptr, nullptr, true);
    EXPECT_STREQ(text, c.out);
    EXPECT_EQ(single, c.single);
  }
}

TEST(KeywordReferences, OverlongReferencesStayAsTheyAre)
{
  const std::string name(300, 'A');
  const std::string digits = "$-" + std::string(300, '1') + "$";
  for (const std::string& s : {"$" + name + "$", "a $" + name + "$ b", digits}) {
    SCOPED_TRACE(s.substr(0, 20));
    CGNString text(s.c_str());
    int single = -1;
    ExpandKeywordReferences(text, single, nullptr, nullptr, true);
    EXPECT_EQ(std::string(text), s);
    EXPECT_EQ(single, -1);
    int n = 0;
    EXPECT_FALSE(ParseKeywordReference(s.c_str(), n, true));
  }
}

TEST(KeywordReferences, ConvertBetweenNamesAndNumbers)
{
  static const struct {
    const char* names;
    const char* numbers;
  } kCases[] = {
      {"a $USER$ b", "a $-1$ b"},
      {"$DATE$$TIME$", "$-4$$-3$"},
      {"$X$ $USER$", "$X$ $-1$"},
      {"$NULL$", "$--1$"},
      {"plain", "plain"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.names);
    CGNString text(c.names);
    ConvertKeywordReferences(text, true);
    EXPECT_STREQ(text, c.numbers);
    ConvertKeywordReferences(text, false);
    EXPECT_STREQ(text, c.names);
  }
}

TEST(KeywordReferences, EvaluationOffKeepsTimeAndComputesTheRest)
{
  CGNString text;
  GetKeywordText(kKeywordTime, text, nullptr, false, nullptr);
  EXPECT_STREQ(text, "$TIME$");
  GetKeywordText(kKeywordWeekday, text, nullptr, false, nullptr);
  EXPECT_STREQ(text, "$WEEKDAY$");
  CGNString hardware;
  OSInfo::GetHardware(hardware);
  GetKeywordText(kKeywordHardware, text, nullptr, false, nullptr);
  EXPECT_STREQ(text, hardware);
  EXPECT_FALSE(text.IsEmpty());
  GetKeywordText(kKeywordDefault, text, nullptr, false, "dflt");
  EXPECT_STREQ(text, "dflt");
  // Keywords that need a form have no text without one, in either mode.
  GetKeywordText(kKeywordDate, text, nullptr, false, nullptr);
  EXPECT_STREQ(text, "");
  GetKeywordText(kKeywordLastCount, text, nullptr, true, nullptr);
  EXPECT_STREQ(text, "");

  CGNString expanded("at $TIME$ on $HARDWARE$");
  ExpandKeywordText(expanded, nullptr, nullptr, false);
  EXPECT_EQ(std::string(expanded), "at $TIME$ on " + std::string(hardware));
}

TEST(KeywordValues, NumbersTextsAndNulls)
{
  const long midnight = CGNDateTime::GetLocalMidnightToday();
  CZQValueStruct date;
  date.SetKeyword(kKeywordDate);
  ResolveKeywordValue(date, nullptr, true, nullptr);
  EXPECT_EQ(date.GetDataType(), uint32_t(ZQDATA_TYPE_TIME));
  EXPECT_EQ(date.GetTimeValue(), midnight);

  CGNString dayName;
  CGNDateTime(CGNDateTime::Now()).DayName(dayName);
  CZQValueStruct weekday;
  weekday.SetKeyword(kKeywordWeekday);
  ResolveKeywordValue(weekday, nullptr, true, nullptr);
  EXPECT_EQ(weekday.GetDataType(), uint32_t(ZQDATA_TYPE_CHAR));
  EXPECT_STREQ(weekday.GetCharValue(), dayName);
  long n = -1;
  ASSERT_TRUE(GetKeywordNumber(kKeywordWeekday, n, nullptr));
  EXPECT_GE(n, 0);
  EXPECT_LE(n, 6);

  static const struct {
    int keyword;
    bool numeric;
    uint32_t type;
    const char* text;
  } kCases[] = {
      {kKeywordClientType, true, ZQDATA_TYPE_INTEGER, nullptr},
      {kKeywordClientType, false, ZQDATA_TYPE_CHAR, "3"},
      {kKeywordDefault, false, ZQDATA_TYPE_CHAR, " "},  // the default text is a blank
      {kKeywordBrowser, false, ZQDATA_TYPE_NULL, nullptr},
      {kKeywordHomeUrl, false, ZQDATA_TYPE_CHAR, ""},
      {kKeywordUser, true, ZQDATA_TYPE_CHAR, ""},  // no form to answer
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.keyword);
    CZQValueStruct value;
    value.SetKeyword(c.keyword);
    ResolveKeywordValue(value, nullptr, c.numeric, nullptr);
    EXPECT_EQ(value.GetDataType(), c.type);
    if (c.text) {
      EXPECT_STREQ(value.GetCharValue(), c.text);
    }
  }
  CZQValueStruct unknown;
  unknown.SetKeyword(42);
  ResolveKeywordValue(unknown, nullptr, false, nullptr);
  EXPECT_EQ(unknown.GetDataType(), uint32_t(ZQDATA_TYPE_KEYWORD));
  int mapped = 7;
  EXPECT_FALSE(MapKeywordCode(mapped, -2));
  EXPECT_TRUE(MapKeywordCode(mapped, -1));
  EXPECT_EQ(mapped, -1);
}

class FormKeywordTest : public CacheTest {};

TEST_F(FormKeywordTest, TheOpenFormAnswersItsKeywords)
{
  StartCache();
  qdk_->GetWorkspace()->SetUser("joe");
  auto form = Open(*qdk_, "Requests1");
  ASSERT_TRUE(form) << StatusText();
  static const struct {
    const char* text;
    const char* out;
  } kCases[] = {
      {"$USER$", "joe"},
      {"$-1$", "joe"},
      {"by $USER$ on $SERVER$", "by joe on localhost"},
      {"$SCHEMA$", "Requests1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CGNString text(c.text);
    ExpandKeywordText(text, form.get(), nullptr, true);
    EXPECT_STREQ(text, c.out);
  }
  // Today's date as the form's user shows it.
  CGNString date("$DATE$");
  ExpandKeywordText(date, form.get(), nullptr, true);
  CGNDateTime now(CGNDateTime::Now());
  now.FormatDateForDisplay(qdk_->GetWorkspace()->GetPreferences()->DispDateMode.Number());
  CGNString expected;
  now.GetDisplayBuffer(expected);
  EXPECT_STREQ(date, expected);
  CGNString kept("$DATE$");
  ExpandKeywordText(kept, form.get(), nullptr, false);
  EXPECT_STREQ(kept, "$DATE$");
}

}  // namespace cswfkeywordtest
