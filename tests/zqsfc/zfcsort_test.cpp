// Sort lists and named searches: the sort item text, importing API sort
// orders, and the text of named-search lists both ways, a text cut inside
// a search included.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "zfclocalepin.h"
#include "zfcsort.h"

namespace zfcsorttest {

TEST(SortList, TextImportAndExport)
{
  CZQSortStruct item(536, 2);
  CGNString text;
  item.ToText(text);
  EXPECT_STREQ(text, "536d/2d");

  ZQSortStruct api[] = {{7, 1}, {8, 2}, {9, 0}};
  ZQSortList list{3, api};
  CZQSortList sort;
  sort.Assign(list);
  ASSERT_EQ(sort.GetCount(), 3);
  EXPECT_EQ(sort.GetSortAt(0)->GetSortOrder(), 1u);
  EXPECT_EQ(sort.GetSortAt(1)->GetSortOrder(), 2u);
  EXPECT_EQ(sort.GetSortAt(2)->GetSortOrder(), 2u);
  sort.ToText(text);
  EXPECT_STREQ(text, "7d/1d,8d/2d,9d/2d");

  CZQSortList copy(sort);
  ZQSortList out{99, nullptr};
  ASSERT_TRUE(copy.Export(&out));
  ASSERT_EQ(out.numItems, 3u);
  EXPECT_EQ(out.items[2].fieldId, 9u);
  EXPECT_EQ(out.items[2].sortOrder, 2u);
  CZQSortList empty;
  EXPECT_TRUE(empty.Export(&out));
  EXPECT_EQ(out.numItems, 0u);
}

class NamedSearchTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    setlocale(LC_ALL, "C");
    PinClientLocale();
  }
};

TEST_F(NamedSearchTest, ListTextBothWays)
{
  static const struct {
    const char* text;
    int count;
  } kCases[] = {
      {"0\\", 0},
      {"1\\4\\Mine\\1\\x\\4\\1\\1\\7\\2\\2\\1\\", 1},
      // A name holding the separator.
      {"2\\0\\\\0\\\\0\\3\\a\\b\\0\\\\4\\1\\1\\8\\2\\4\\3\\abc\\", 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQNamedSearchList list;
    ASSERT_TRUE(list.ParseText(c.text));
    ASSERT_EQ(list.GetCount(), c.count);
    CGNString text("sentinel");
    EXPECT_EQ(list.ToText(text), c.count);
    EXPECT_STREQ(text, c.text);
  }
  CZQNamedSearchList list;
  ASSERT_TRUE(list.ParseText("1\\4\\Mine\\1\\x\\4\\1\\1\\7\\2\\2\\1\\"));
  CZQNamedSearch* s = list.GetItem(0);
  EXPECT_STREQ(s->GetName(), "Mine");
  EXPECT_STREQ(s->GetText(), "x");
  ASSERT_EQ(s->GetQualifier().GetOperation(), ZQCOND_REL_OP);
  EXPECT_EQ(s->GetQualifier().GetRelOp()->GetLeftOperand().GetFieldId(), 7u);
  EXPECT_TRUE(list.ParseText(""));
  EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(NamedSearchTest, CutTextKeepsTheCompleteSearches)
{
  static const struct {
    const char* text;
    int kept;
  } kCases[] = {
      // Announces three, holds two.
      {"3\\1\\a\\0\\\\0\\1\\b\\0\\\\0\\", 2},
      // Cut inside the second search's qualification.
      {"2\\1\\a\\0\\\\0\\1\\b\\0\\\\1\\4\\1\\1\\7", 1},
      // A name longer than the text left.
      {"1\\99\\abc", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQNamedSearchList list;
    EXPECT_FALSE(list.ParseText(c.text));
    ASSERT_EQ(list.GetCount(), c.kept);
    if (c.kept) {
      EXPECT_STREQ(list.GetItem(0)->GetName(), "a");
    }
  }
}

TEST_F(NamedSearchTest, SearchWithoutTextForm)
{
  CZQValueList set;
  CZQFieldValueOrArith in, field;
  in.SetValueSet(set);
  field.SetField(7);
  CZQRelOp op;
  op.SetIn(field, in);
  CZQQualifier q;
  q.SetRelOp(op);
  CZQNamedSearch s("n", "", q);
  CGNString text;
  EXPECT_FALSE(s.ToText(text));
}

}  // namespace zfcsorttest
