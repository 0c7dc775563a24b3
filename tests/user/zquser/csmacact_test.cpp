// The step helpers and the step list: reserved field ids, parameter texts as
// workflow expressions, clones and the joined text.
#include "macrotest.h"

#include "zfcopenwnd.h"
#include "zfcstrct.h"

namespace csmacacttest {

TEST(MacroStepHelpers, StripReservedFieldIdsKeepsTheOthersInOrder) {
  CFieldIdTextList values;
  for (ZQInternalId id : {999999u, 1000000u, 1999999u, 2000000u, 2999999u, 3000000u, 3999999u, 4000000u})
    values.AddItem(CZQInternalId(id), CGNString(std::to_string(id).c_str()));
  StripReservedFieldIds(values);
  EXPECT_STREQ(values.Format(), "\x01" "999999=999999\x01" "2000000=2000000\x01" "2999999=2999999\x01"
                                "4000000=4000000\x01");
}

TEST(MacroStepHelpers, ParameterTextToExpression) {
  static const struct {
    const char* text;
    bool parens;
    const char* expected;
  } kCases[] = {
      {"abc", false, "abc"},
      {"$P$", false, "$P$"},
      {"$P$", true, "$P$"},
      {"abc$P$def", false, "\"abc\"+$P$+\"def\""},
      {"abc$P$", true, "(\"abc\"+$P$)"},
      {"$A$-$B$", false, "$A$+\"-\"+$B$"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CGNString text(c.text);
    EXPECT_TRUE(ParameterTextToExpression(text, c.parens));
    EXPECT_STREQ(text, c.expected);
  }
}

TEST(MacroStepList, ClonesKeepTheWindowAndJoinTheLines) {
  CCSMacroActionList list;
  TestMacroStep first("Delete: ", 100);
  first.SetWindowNumber(3);
  ASSERT_TRUE(list.Add(first));
  ASSERT_TRUE(list.Add(TestMacroStep("to-screen: ", 180)));
  ASSERT_TRUE(list.InsertAt(1, TestMacroStep("Form-open: ", 100)));
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_NE(list.GetAt(0), &first);
  EXPECT_EQ(list.GetAt(0)->GetWindowNumber(), 3);
  EXPECT_STREQ(list.GetText(), "Delete: \nForm-open: \nto-screen: \n");
  list.RemoveAt(0);
  list.RemoveAt(7);
  EXPECT_STREQ(list.GetText(), "Form-open: \nto-screen: \n");
  // The base answers for the report classes and the form with nothing.
  CCSMacroAction& step = *list.GetAt(0);
  EXPECT_EQ(step.GetReportDefinition(), nullptr);
  EXPECT_EQ(step.GetReportSort(), nullptr);
  EXPECT_EQ(step.GetReportStatistics(), nullptr);
  EXPECT_EQ(step.GetFieldValues(), nullptr);
  EXPECT_FALSE(step.Absorbs(*list.GetAt(1)));
}

}  // namespace csmacacttest
