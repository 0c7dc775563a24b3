// References in texts expanded against an open form: fields, currency
// parts, keywords by name and number, environment variables, what stays
// as written, quote doubling, and the rules of macro parameters.
#include "csexpand.h"
#include "csqualtest.h"
#include "csvalue.h"

namespace csexpandtest {

class ExpandTest : public FormHostTest {
protected:
  void SetUp() override
  {
    CacheTest::SetUp();
    OpenWith(SearchFixture() +
                 "form History\nfield 1 char Request ID\nfield 7 selection Status\nnames New|Open|Done\n"
                 "field 15 char Status History\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n",
             "Search");
    Field(8).SetValueFromText("it's", 1);
    Field(7).SetValueFromText("Open", 1);
    Field(536870918).SetValueFromText("10 USD", 1);
    SetEnvironmentVariableA("ZQEXPANDTEST", "srv");
  }
  void TearDown() override
  {
    SetEnvironmentVariableA("ZQEXPANDTEST", nullptr);
    FormHostTest::TearDown();
  }
};

TEST_F(ExpandTest, FieldAndKeywordReferencesTakeTheirTexts)
{
  static const struct {
    const char* text;
    bool quote;
    bool currency;
    const char* out;
  } kCases[] = {
      {"$8$", false, false, "it's"},
      {"x$8$y", false, false, "xit'sy"},
      {"'$8$'", true, false, "'it''s'"},
      {"$7$", false, false, "Open"},
      {"$-1$", false, false, "Demo"},
      {"$USER$", false, false, "Demo"},
      {"$--1$", false, false, ""},
      {"$ 8$", false, false, "$ 8$"},
      {"$8 $", false, false, "$8 $"},
      {"$999$", false, false, ""},
      {"$Priority$", false, false, "$Priority$"},
      {"50$ and $8$", false, false, "50$ and it's"},
      {"%ZQEXPANDTEST%/$8$", false, false, "srv/it's"},
      {"$536870918.2$", false, true, "USD"},
      {"$536870918.2$", false, false, "$536870918.2$"},
      {"no references", false, false, "no references"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CGNString out("sentinel");
    ExpandFieldReferences(c.text, *form_, c.quote, true, out, c.currency);
    EXPECT_STREQ(out, c.out);
  }
}

// A text that is one keyword reference is its value; inside a text only
// the numbered references stay.
TEST_F(ExpandTest, MacroParametersKeepKeywordNumbersInsideTexts)
{
  static const struct {
    const char* text;
    const char* out;
  } kCases[] = {
      {"$-1$", "Demo"}, {"$USER$", "Demo"}, {"$8$", "it's"}, {"$7$", "Open"},
      {"$999$", ""},    {"a $-1$ $8$", "a $-1$ it's"}, {"%ZQEXPANDTEST%", "srv"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CGNString out("sentinel");
    ExpandMacroParameterValue(c.text, *form_, out);
    EXPECT_STREQ(out, c.out);
  }
}

TEST_F(ExpandTest, StatusHistoryReferencesNameTheUserOrTheTime)
{
  auto history = Open(*qdk_, "History");
  ASSERT_TRUE(history) << StatusText();
  // Status 0 set by Demo, 1 never, 2 by Admin.
  history->FindFieldInstance(15)->GetValue()->SetFromText("31582805\x04" "Demo\x03\x03" "31669205\x04" "Admin\x03");
  static const struct {
    const char* text;
    const char* out;
  } kCases[] = {
      {"$15.0.1$", "Demo"}, {"$15.2.1$", "Admin"}, {"$15.1.1$", ""}, {"$15.9.1$", ""}, {"$15.0.3$", "$15.0.3$"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CGNString out;
    ExpandFieldReferences(c.text, *history, false, true, out, false);
    EXPECT_STREQ(out, c.out);
  }
  CGNString when;
  ExpandFieldReferences("$15.2.2$", *history, false, true, when, false);
  EXPECT_FALSE(when.IsEmpty());
  CGNString none;
  ExpandFieldReferences("$15.0.1$", *form_, false, true, none, false);
  EXPECT_STREQ(none, "");
}

TEST_F(ExpandTest, FormReferencesExpandInPlace)
{
  CGNString name("Parts-$8$-%ZQEXPANDTEST%");
  EXPECT_TRUE(ExpandFormReferences(*form_, name));
  EXPECT_STREQ(name, "Parts-it's-srv");
}

}  // namespace csexpandtest
