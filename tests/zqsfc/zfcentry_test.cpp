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

// The texts and integers of a list in order, "text:data" joined by blanks.
static std::string Dump(const CZQEntryIdList& list)
{
  std::string out;
  for (int i = 0; i < list.GetCount(); ++i) {
    int nData = -1;
    CGNString text;
    list.GetItemAndData(i, nData)->ToText(text);
    out += (i ? " " : "") + std::string(text) + ":" + std::to_string(nData);
  }
  return out;
}

// A list reserved for fewer, as many or more ids than it takes, and edited
// in every place: the same ids and integers as a list that grows item by
// item, after each step, in its copy and in its export.
TEST(EntryIdList, ReservedRoomChangesNothingCallersSee)
{
  ZQEntryIdType one[] = {"000000000000001"}, two[] = {"000000000000002"}, join[] = {"X1", "Y2"};
  static const struct {
    const char* step;
    int at;
  } kSteps[] = {{"add one", 0}, {"add join", 0}, {"insert two", 0}, {"remove", 1}, {"add one", 0},
                {"remove", 2},  {"add two", 0},  {"insert join", 3}, {"remove", 0}, {"add one", 0}};
  for (int nReserve : {-1, 0, 2, 3, 4, 100}) {
    SCOPED_TRACE(nReserve);
    CZQEntryIdList plain, reserved;
    if (nReserve >= 0)
      ASSERT_TRUE(reserved.Reserve(nReserve));
    int nData = 0;
    for (const auto& s : kSteps) {
      SCOPED_TRACE(s.step);
      const std::string step(s.step);
      const ZQEntryIdList ids = step.find("join") != std::string::npos  ? ZQEntryIdList{2, join}
                                : step.find("two") != std::string::npos ? ZQEntryIdList{1, two}
                                                                        : ZQEntryIdList{1, one};
      ++nData;
      for (CZQEntryIdList* p : {&plain, &reserved}) {
        if (step == "remove")
          p->RemoveAt(s.at);
        else if (step.rfind("insert", 0) == 0)
          ASSERT_TRUE(p->InsertAt(s.at, ids, nData));
        else
          ASSERT_TRUE(p->Add(ids, nData));
      }
      EXPECT_EQ(Dump(reserved), Dump(plain));
    }
    EXPECT_EQ(Dump(reserved), "X1|Y2:2 000000000000002:7 X1|Y2:8 000000000000001:10");
    const CZQEntryIdList copy(reserved);
    EXPECT_EQ(Dump(copy), Dump(plain));
    ZQEntryIdListList* pExport = reserved.GetZQEntryIdListList();
    ASSERT_NE(pExport, nullptr);
    ASSERT_EQ(pExport->numItems, 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(pExport->items[i].items, reserved.GetItem(i)->GetIds().items) << i;
      EXPECT_TRUE(copy.GetItem(i)->IsEqual(pExport->items[i])) << i;
    }
    // Emptied, the list takes room and ids again.
    reserved.Free();
    EXPECT_EQ(reserved.GetCount(), 0);
    ASSERT_TRUE(reserved.Reserve(1));
    ASSERT_TRUE(reserved.Add(ZQEntryIdList{2, join}, 1));
    ASSERT_TRUE(reserved.Add(ZQEntryIdList{1, one}, 2));
    EXPECT_EQ(Dump(reserved), "X1|Y2:1 000000000000001:2");
  }
}

// An id changed between one and several ids keeps every id; a copy never
// shares the ids of its original.
TEST(EntryId, OneAndSeveralIdsInTurn)
{
  static const char* const kTexts[] = {"A", "B|C", "000000000000001", "", "D", "E|F|G", "H"};
  CZQEntryId id;
  for (const char* pszText : kTexts) {
    SCOPED_TRACE(pszText);
    ASSERT_TRUE(id.SetFromText(CGNString(pszText)));
    CZQEntryId copy(id), assigned;
    assigned = copy;
    for (const CZQEntryId* p : {&id, &copy, &assigned}) {
      CGNString text("sentinel");
      p->ToText(text);
      EXPECT_STREQ(text, pszText);
    }
    if (id.GetIds().numItems > 0) {
      EXPECT_NE(copy.GetIds().items, id.GetIds().items);
      EXPECT_NE(assigned.GetIds().items, copy.GetIds().items);
    }
  }
}
