// Entry ids: the "|" text form both ways, ids longer than 15 bytes refused,
// and the entry id list's export shared with its items.
#include <gtest/gtest.h>

#include <string>

#include "zfcentry.h"

TEST(EntryId, TextForms)
{
  static const struct {
    const char* text;
    bool ok;
    uint32_t count;
    const char* back;
  } kCases[] = {
      {"", true, 0, ""},
      {"A|B", true, 2, "A|B"},
      {"A||B", true, 3, "A||B"},
      {"A|", true, 1, "A"},
      {"000000000000001", true, 1, "000000000000001"},
      {"0000000000000001", false, 0, ""},
      {"A|0000000000000001", false, 0, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQEntryId id;
    ZQEntryIdType seed[] = {"seed"};
    id.Assign(ZQEntryIdList{1, seed});
    EXPECT_EQ(id.SetFromText(CGNString(c.text)), c.ok);
    EXPECT_EQ(id.GetIds().numItems, c.count);
    CGNString text("sentinel");
    id.ToText(text);
    EXPECT_STREQ(text, c.back);
  }
}

TEST(EntryId, Equality)
{
  ZQEntryIdType ab[] = {"A", "B"}, ba[] = {"B", "A"}, lower[] = {"a", "B"};
  CZQEntryId id(ZQEntryIdList{2, ab});
  EXPECT_TRUE(id.IsEqual(ZQEntryIdList{2, ab}));
  EXPECT_FALSE(id.IsEqual(ZQEntryIdList{2, ba}));
  EXPECT_FALSE(id.IsEqual(ZQEntryIdList{2, lower}));
  EXPECT_FALSE(id.IsEqual(ZQEntryIdList{1, ab}));
  CZQEntryId copy(id);
  EXPECT_NE(copy.GetIds().items, id.GetIds().items);
  EXPECT_TRUE(copy.IsEqual(id.GetIds()));
}

TEST(EntryIdList, ItemsDataAndExport)
{
  ZQEntryIdType one[] = {"000000000000001"}, join[] = {"X1", "Y2"};
  CZQEntryIdList list;
  ZQEntryIdListList* pEmpty = list.GetZQEntryIdListList();
  ASSERT_NE(pEmpty, nullptr);
  EXPECT_EQ(pEmpty->numItems, 0u);
  EXPECT_EQ(pEmpty->items, nullptr);

  ASSERT_TRUE(list.Add(ZQEntryIdList{1, one}, 7));
  ASSERT_TRUE(list.InsertAt(0, ZQEntryIdList{2, join}, 3));
  EXPECT_FALSE(list.InsertAt(5, ZQEntryIdList{1, one}, 0));
  int nData = 0;
  ASSERT_NE(list.GetItemAndData(1, nData), nullptr);
  EXPECT_EQ(nData, 7);

  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    ZQEntryIdListList* p = list.GetZQEntryIdListList();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->numItems, 2u);
    EXPECT_EQ(p->items[0].numItems, 2u);
    EXPECT_STREQ(p->items[0].items[1], "Y2");
    EXPECT_EQ(p->items[1].items, list.GetItem(1)->GetIds().items);
  }

  CZQEntryIdList copy(list);
  list.RemoveAt(0);
  ASSERT_EQ(list.GetCount(), 1);
  list.GetItemAndData(0, nData);
  EXPECT_EQ(nData, 7);
  ASSERT_EQ(copy.GetCount(), 2);
  copy.GetItemAndData(0, nData);
  EXPECT_EQ(nData, 3);
  CGNString text;
  copy.GetItem(0)->ToText(text);
  EXPECT_STREQ(text, "X1|Y2");
}
