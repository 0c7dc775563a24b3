// Field descriptions of a form opened through the session from the
// stateful test server: what each mode tells about a field, and the names
// of the pattern keywords.
#include "csfixture.h"

#include "csfldhelp.h"
#include "zfcschma.h"

namespace csfldhelptest {

std::string DescribedFixture()
{
  return "form Described\n"
         "field 1 char Request ID\n"
         "field 8 char Summary\nmaxlength 40\ncharmenu Colours\n"
         "field 7 selection Status\nnames New|Open|Done\noption 2\n"
         "field 536870913 integer Count\n"
         "field 536870914 time Stamp\noption 2\n"
         "field 536870915 char System\noption 3\n"
         "field 536870916 trim Line\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "menu Colours\nitem Red=r\n";
}

class FieldHelpTextTest : public OpenFormTest {
protected:
  void SetUp() override
  {
    CacheTest::SetUp();
    OpenForm(DescribedFixture(), "Described");
  }
};

TEST_F(FieldHelpTextTest, EachModeDescribesWhatTheUserMayDo)
{
  Field(536870913).GetField()->AsDataField()->GetFieldLimit().SetIntegerLimits(1, 10);
  Field(8).GetField()->AsDataField()->GetFieldLimit().SetPattern("$-101$$-105$x$-100$");
  Field(8).GetField()->AsDataField()->GetFieldLimit().SetQbeMatch(1);
  const struct {
    ZQInternalId id;
    int mode;
    const char* text;
  } kCases[] = {
      {536870913, 0, "Integer field.\nA value is required.\nRange: 1 to 10\n"},
      {536870913, 1, "Integer field.\nRange: 1 to 10\n"},
      {536870913, 2,
       "Integer field.\nA relational operator (=, !=, <, <=, >, >=) may come before the value.\nRange: 1 to 10\n"},
      {8, 2,
       "Character field of up to 40 characters.\nFinds requests whose field starts with the text.\n"
       "Menu: Colours\nPattern: $DIGIT$$UPPER$x$-100$\n"},
      {8, 3, "Character field of up to 40 characters.\nMenu: Colours\nPattern: $DIGIT$$UPPER$x$-100$\n"},
      {7, 1, "Selection field.\nChoices: New, Open, Done\n"},
      {536870914, 4, "Date/time field.\nKeywords such as $DATE$ and $TIME$ may be typed.\n"},
      {536870914, 1, "Date/time field.\n"},
      {536870915, 0, "Character field.\nThe system sets the value.\n"},
      {536870915, 3, "Character field.\nThe value cannot be changed.\n"},
      {536870915, 4, "Character field.\nThe value cannot be changed.\n"},
      {536870916, 2, ""},  // a trim field holds nothing
      {536870913, 5, ""},  // dialogs get no description
      {536870913, -1, ""},
  };
  CFieldHelpText& help = form_->GetFieldHelpText();
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.id) + " mode " + std::to_string(c.mode));
    CGNString text("sentinel");
    help.Build(c.mode, Field(c.id).GetField(), text);
    EXPECT_STREQ(text, c.text);
    EXPECT_STREQ(help.GetFirstText(), c.text);
  }
  CGNString text("sentinel");
  help.Build(0, nullptr, text);
  EXPECT_STREQ(text, "");
  help.GetSecondText(text);
  EXPECT_STREQ(text, "Press tab to continue.");
}

TEST(PatternKeywordTest, NamesOnlyOneHundredOneToOneHundredSeven)
{
  const struct {
    int keyword;
    const char* name;
  } kCases[] = {{100, nullptr}, {101, "DIGIT"}, {102, "ALPHA"}, {103, "ALNUM"}, {104, "PRINT"},
                {105, "UPPER"}, {106, "LOWER"}, {107, "MENU"},  {108, nullptr}, {-1, nullptr}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.keyword);
    const char* p = GetPatternKeywordName(c.keyword);
    if (c.name)
      EXPECT_STREQ(p, c.name);
    else
      EXPECT_EQ(p, nullptr);
  }
}

}  // namespace csfldhelptest
