// The text forms of value maps, localized selection names and keyed text
// lists, with counts that the text does not bear out.
#include <gtest/gtest.h>

#include "zfcvuitext.h"

namespace zfcvuitexttest {

TEST(ValueMapSpec, ReadsPairsAndTheNullNumber)
{
  static const struct {
    const char* text;
    ZQInternalId id;
    int count;
    bool bNull;
  } kCases[] = {
      {"536870913\\3\\1\\10\\2\\20\\-1\\99", 536870913, 3, true},
      {"8\\3\\1\\10\\2", 8, 1, false},      // a pair cut short ends the map
      {"8\\99999999\\1\\10", 8, 1, false},  // a count beyond the text
      {"8\\-4\\1\\10", 8, 0, false},
      {"", 0, 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQValueMapSpec map;
    EXPECT_TRUE(map.Parse(c.text));
    EXPECT_EQ(map.GetFieldId(), c.id);
    EXPECT_EQ(map.GetCount(), c.count);
    int32_t n = -7;
    EXPECT_EQ(map.GetNullValue(n), c.bNull);
    EXPECT_EQ(n, c.bNull ? 99 : -7);
    EXPECT_EQ(map.Lookup(1, n), c.count > 0);
    if (c.count > 0) {
      EXPECT_EQ(n, 10);
    }
  }
  CZQValueMapSpec map;
  map.Parse("8\\2\\1\\10\\1\\11");
  int32_t n = 0;
  EXPECT_TRUE(map.Lookup(1, n));
  EXPECT_EQ(n, 10);  // the first equal value
  EXPECT_FALSE(map.Lookup(3, n));
}

TEST(EnumNameList, ParseResultsAndText)
{
  static const struct {
    const char* text;
    int result;
  } kCases[] = {
      {"3\\0\\Neu\\1\\Zugewiesen\\2\\Geschlossen", 0},
      {"", 326},
      {"2\\0\\Neu\\1\\", 211},  // an empty last name is no element
      {"2\\0\\\\1\\Zu", 326},   // empty name
      {"5\\0\\Neu", 211},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQEnumNameList list;
    EXPECT_EQ(list.Parse(c.text), c.result);
  }
  CZQEnumNameList list;
  ASSERT_EQ(list.Parse("2\\0\\Neu\\1\\Zu"), 0);
  CGNString name;
  EXPECT_TRUE(list.GetItem(1, name));
  EXPECT_STREQ(name, "Zu");
  EXPECT_FALSE(list.GetItem(2, name));
  EXPECT_STREQ(list.ToText(), "2\\0\\Neu\\1\\Zu");
}

TEST(KeyedTextList, CountsWhatItReadAndEditsByKey)
{
  CZQKeyedTextList list;
  // The count says 5; two whole triples follow and a third is cut.
  ASSERT_TRUE(list.Parse("5\\1\\a\\b\\2\\c\\d\\3\\e"));
  EXPECT_EQ(list.GetLiveCount(), 2);
  EXPECT_STREQ(list.ToText(), "2\\1\\a\\b\\2\\c\\d");
  EXPECT_STREQ(list.GetSecondText(2), "d");
  EXPECT_EQ(list.GetFirstText(3), nullptr);

  EXPECT_TRUE(list.Append(3, "e", ""));
  EXPECT_TRUE(list.SetFirstText(3, "f"));
  EXPECT_TRUE(list.Remove(1, true));  // later keys move down
  EXPECT_FALSE(list.HasKey(3));
  EXPECT_STREQ(list.GetFirstText(2), "f");
  EXPECT_STREQ(list.GetSecondText(2), "");
  EXPECT_STREQ(list.ToText(), "2\\1\\c\\d\\2\\f\\");
  EXPECT_TRUE(list.SetKey(2, 7));
  EXPECT_FALSE(list.Remove(9, false));
  EXPECT_FALSE(list.SetSecondText(9, "x"));

  CZQKeyedTextList back;
  ASSERT_TRUE(back.Parse(list.ToText()));
  EXPECT_STREQ(back.GetFirstText(7), "f");
  EXPECT_EQ(back.GetLiveCount(), 2);
}

}  // namespace zfcvuitexttest
