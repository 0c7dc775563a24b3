// CGNList capacity and item rules, and the owning string, list-of-lists and
// cleanup lists.
#include "genlist.h"
#include "genstr.h"
#include "mbutil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace genlisttest {

std::vector<std::string> Items(const CGNStringList& list)
{
  std::vector<std::string> v;
  for (int i = 0; i < list.GetCount(); ++i)
    v.emplace_back(*list.GetItem(i));
  return v;
}

TEST(GenList, CapacityFromInitialSizeAndStep)
{
  static const struct {
    int initial;
    unsigned int step;
    unsigned int capacity, stepAfter, capacityAfterFirstAdd;
  } kCases[] = {
      {0, 0, 0, 10, 10}, {25, 10, 30, 10, 30}, {20, 10, 20, 10, 20},
      {10, 10, 10, 10, 10}, {1, 4, 4, 4, 4},   {0, 3, 0, 3, 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE("initial " + std::to_string(c.initial) + " step " + std::to_string(c.step));
    CGNList list(c.initial, c.step);
    EXPECT_EQ(list.GetCapacity(), c.capacity);
    EXPECT_EQ(list.GetGrowStep(), c.stepAfter);
    EXPECT_EQ(list.GetItemListPtr(), nullptr);
    EXPECT_TRUE(list.AddItem(7));
    EXPECT_EQ(list.GetCapacity(), c.capacityAfterFirstAdd);
  }
}

TEST(GenList, GrowsAWholeStepAndNeverShrinks)
{
  CGNList list;
  for (int i = 0; i < 10; ++i)
    list.AddItem(i);
  EXPECT_EQ(list.GetCapacity(), 10u);
  list.AddItem(10);
  EXPECT_EQ(list.GetCapacity(), 20u);
  while (list.GetCount())
    list.DeleteItem(0);
  EXPECT_EQ(list.GetCapacity(), 20u);
  EXPECT_EQ(list.GetItemListPtr(), nullptr);

  // However the array grows behind it, the capacity keeps the step rule.
  CGNList big(0, 7);
  for (int n = 1; n <= 5000; ++n) {
    ASSERT_TRUE(big.AddItem(n));
    ASSERT_EQ(big.GetCapacity(), unsigned((n - 1) / 7 + 1) * 7) << n;
  }
  for (int n = 0; n < 5000; ++n)
    ASSERT_EQ(big.GetItem(n), n + 1);

  CGNList other;
  EXPECT_TRUE(other.AllocateItemList(20));
  EXPECT_EQ(other.GetCapacity(), 30u);
  EXPECT_TRUE(other.AllocateItemList(30));
  EXPECT_EQ(other.GetCapacity(), 30u);
}

TEST(GenList, IndexRules)
{
  CGNList list;
  list.AddItem(1);
  list.AddItem(3);
  EXPECT_TRUE(list.InsertItem(1, 2));
  EXPECT_TRUE(list.InsertItem(3, 4));
  EXPECT_FALSE(list.InsertItem(5, 9));
  EXPECT_FALSE(list.InsertItem(-1, 9));
  EXPECT_FALSE(list.SetItem(4, 9));
  EXPECT_TRUE(list.SetItem(3, 5));
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.GetItem(0), 1);
  EXPECT_EQ(list.GetItem(1), 2);
  EXPECT_EQ(list.GetItem(2), 3);
  EXPECT_EQ(list.GetItem(3), 5);
  EXPECT_EQ(list.GetItem(-1), 0);
  EXPECT_EQ(list.GetItem(4), 0);
  list.DeleteItem(4);
  list.DeleteItem(1);
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetItem(1), 3);

  EXPECT_TRUE(list.SwapItems(2, 2));
  EXPECT_FALSE(list.SwapItems(0, 3));
  EXPECT_TRUE(list.SwapItems(0, 2));
  EXPECT_EQ(list.GetItem(0), 5);
  EXPECT_EQ(list.GetItem(2), 1);
  EXPECT_NE(list.GetItemListPtr(), nullptr);
}

TEST(GenList, ItemsArePointerSized)
{
  CGNList list;
  int x = 0;
  list.AddItem(reinterpret_cast<intptr_t>(&x));
  EXPECT_EQ(reinterpret_cast<int*>(list.GetItem(0)), &x);
}

TEST(GenList, CopyAndAssignCopyItemValues)
{
  CGNList a(5, 5);
  a.AddItem(1);
  a.AddItem(2);
  CGNList b(a);
  EXPECT_EQ(b.GetCount(), 2);
  EXPECT_EQ(b.GetCapacity(), 5u);
  EXPECT_EQ(b.GetGrowStep(), 5u);
  EXPECT_EQ(b.GetItem(1), 2);
  CGNList c;
  c.AddItem(9);
  c = a;
  EXPECT_EQ(c.GetCount(), 2);
  EXPECT_EQ(c.GetGrowStep(), 5u);
  c = c;
  EXPECT_EQ(c.GetItem(0), 1);
}

TEST(GenStringList, AddUniqueInsertUniqueAndDelete)
{
  CGNStringList list;
  EXPECT_TRUE(list.AddItem("a"));
  EXPECT_TRUE(list.AddItem(CGNString("b")));
  EXPECT_FALSE(list.AddUnique(CGNString("a")));
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_TRUE(list.AddUnique(CGNString("c")));
  EXPECT_TRUE(list.InsertUnique(0, CGNString("c")));
  EXPECT_EQ(Items(list), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_FALSE(list.InsertItem(9, CGNString("x")));
  list.DeleteItem(1);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"c", "b"}));
  EXPECT_EQ(list.GetItem(2), nullptr);
  list.FreeListItems();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetCapacity(), 10u);
}

TEST(GenStringList, AssignmentCopiesTheStrings)
{
  CGNStringList a;
  a.AddItem("x");
  a.AddItem("y");
  a = a;
  EXPECT_EQ(Items(a), (std::vector<std::string>{"x", "y"}));
  CGNStringList b;
  b.AddItem("old");
  b = a;
  EXPECT_EQ(Items(b), (std::vector<std::string>{"x", "y"}));
  EXPECT_NE(b.GetItem(0), a.GetItem(0));
  b += a;
  b += b;
  EXPECT_EQ(Items(b), (std::vector<std::string>{"x", "y", "x", "y"}));
  CGNStringList c(a);
  *a.GetItem(0) = "changed";
  EXPECT_EQ(Items(c), (std::vector<std::string>{"x", "y"}));
  // Free through the base class releases the strings too.
  CGNList& base = c;
  base.Free();
  EXPECT_EQ(c.GetCount(), 0);
}

TEST(GenStringList, ParseFromKeepsInnerEmptyPieces)
{
  static const struct {
    const char* text;
    std::vector<std::string> items;
  } kCases[] = {
      {"a;;b;", {"a", "", "b"}},
      {"a;;b", {"a", "", "b"}},
      {";a", {"", "a"}},
      {";", {""}},
      {"", {}},
      {"abc", {"abc"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CGNStringList list;
    EXPECT_EQ(list.ParseFrom(c.text, ';'), int(c.items.size()));
    EXPECT_EQ(Items(list), c.items);
  }
  CGNStringList list;
  EXPECT_EQ(list.ParseFrom("a;;b;", ';'), 3);
  EXPECT_EQ(list.ParseFrom("a;;b;", ';'), 6);
}

TEST(GenStringList, ParseFromNeverCutsADoubleByteCharacter)
{
  ASSERT_NE(setlocale(LC_ALL, ".932"), nullptr);
  InitMbutil();
  InitMbutilExt(5);
  // The kanji 0x95 0x5C ends in a backslash byte.
  CGNStringList list;
  EXPECT_EQ(list.ParseFrom("\x95\x5c\\x\\", '\\'), 2);
  InitMbutilExt(0);
  setlocale(LC_ALL, "C");
  EXPECT_EQ(Items(list), (std::vector<std::string>{"\x95\x5c", "x"}));
}

TEST(GenStringList, Sort)
{
  CGNStringList list;
  list.ParseFrom("pear,apple,fig,apple", ',');
  list.Sort();
  EXPECT_EQ(Items(list), (std::vector<std::string>{"apple", "apple", "fig", "pear"}));
}

TEST(GenStringListList, OwnsDeepCopies)
{
  CGNStringList row;
  row.ParseFrom("a,b", ',');
  CGNStringListList table;
  EXPECT_TRUE(table.AddItem(row));
  EXPECT_TRUE(table.InsertItem(0, row));
  EXPECT_FALSE(table.InsertItem(5, row));
  *row.GetItem(0) = "z";
  ASSERT_EQ(table.GetCount(), 2);
  EXPECT_EQ(Items(*table.GetItem(1)), (std::vector<std::string>{"a", "b"}));
  CGNStringListList copy(table);
  table.DeleteItem(0);
  EXPECT_EQ(table.GetCount(), 1);
  EXPECT_EQ(copy.GetCount(), 2);
  EXPECT_NE(copy.GetItem(0), table.GetItem(0));
  EXPECT_EQ(table.GetItem(3), nullptr);
  copy = copy;
  EXPECT_EQ(copy.GetCount(), 2);
}

TEST(GenCleanupList, ExecuteCallsEveryCallbackInOrder)
{
  std::string calls;
  static std::string* s_calls;
  s_calls = &calls;
  auto record = [](void* p) { *s_calls += *static_cast<const char*>(p); };
  static const char kA = 'a', kB = 'b', kC = 'c';
  CGNCleanupList list;
  EXPECT_TRUE(list.AddItem(record, const_cast<char*>(&kA)));
  EXPECT_TRUE(list.AddItem(new CGNCleanupItem{record, const_cast<char*>(&kB)}));
  EXPECT_TRUE(list.AddItem(record, const_cast<char*>(&kC)));
  list.Execute();
  EXPECT_EQ(calls, "abc");
  list.Execute();
  EXPECT_EQ(calls, "abcabc");
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetItem(1)->pArg, &kB);
  list.Free();
  EXPECT_EQ(list.GetCount(), 0);
  list.Execute();
  EXPECT_EQ(calls, "abcabc");
}

}  // namespace genlisttest
