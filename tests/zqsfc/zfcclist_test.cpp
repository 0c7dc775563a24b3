// Core list model: cursor rules, insertion and removal, the export array and
// its lifetime, copies, the comma text and content equality.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zfclist.h"

namespace zfcclisttest {

// A name list of the given names, its cursor left where the adds put it.
void Fill(CZQNameList& list, std::initializer_list<const char*> names)
{
  for (const char* n : names) {
    CZQNameType name(n);
    ASSERT_TRUE(list.Add(&name));
  }
}

std::string Names(CZQNameList& list)
{
  std::string s;
  for (int i = 0; i < list.GetCount(); ++i) {
    if (i)
      s += ",";
    s += list.GetItem(i)->GetName();
  }
  return s;
}

TEST(CoreList, EmptyList)
{
  CZQNameList list;
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetCurrentIndex(), -1);
  EXPECT_EQ(list.GetCurrentItem(), nullptr);
  EXPECT_EQ(list.GetItem(0), nullptr);
  CGNString text("sentinel");
  EXPECT_EQ(static_cast<CZQCoreList&>(list).ToText(text), 0);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(list.BuildExportArray(), nullptr);
  ZQNameList api{99, reinterpret_cast<ZQNameType*>(&api)};
  EXPECT_TRUE(list.Export(&api));
  EXPECT_EQ(api.numItems, 0u);
  EXPECT_EQ(api.items, nullptr);
}

TEST(CoreList, AddAndInsertMoveTheCursor)
{
  CZQNameList list;
  CZQNameType b("b");
  ASSERT_TRUE(list.InsertAt(-1, &b));  // into an empty list
  EXPECT_EQ(list.GetCurrentIndex(), 0);
  EXPECT_EQ(list.GetItem(0)->GetName(), std::string("b"));

  static const struct {
    int pos;
    const char* name;
    bool ok;
    const char* after;
    int cursor;
  } kCases[] = {
      {0, "a", true, "a,b", 0},
      {2, "d", true, "a,b,d", 2},     // at the count: appends
      {2, "c", true, "a,b,c,d", 2},
      {5, "x", false, "a,b,c,d", 2},  // count + 1
      {-2, "x", false, "a,b,c,d", 2},
      {-1, "e", true, "a,b,c,d,e", 4},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.pos) + c.name);
    CZQNameType n(c.name);
    EXPECT_EQ(list.InsertAt(c.pos, &n), c.ok);
    EXPECT_EQ(list.GetCurrentIndex(), c.cursor);
    EXPECT_EQ(Names(list), c.after);
    list.SetCurrent(c.cursor);  // Names() walked the cursor to the end
  }
  // The tail stays right: an add after inserts lands last.
  CZQNameType f("f");
  list.Add(&f);
  EXPECT_EQ(Names(list), "a,b,c,d,e,f");
  EXPECT_EQ(list.GetCurrentIndex(), 5);
}

TEST(CoreList, LookupsOutOfRangeKeepTheCursor)
{
  CZQNameList list;
  Fill(list, {"a", "b", "c"});
  list.SetCurrent(1);
  EXPECT_EQ(list.GetItem(3), nullptr);
  EXPECT_EQ(list.GetItem(-1), nullptr);
  EXPECT_EQ(list.GetCurrentIndex(), 1);
  EXPECT_STREQ(list.GetItem(2)->GetName(), "c");
  EXPECT_EQ(list.GetCurrentIndex(), 2);
  list.SetCurrent(7);
  EXPECT_EQ(list.GetCurrentIndex(), -1);
  EXPECT_EQ(list.GetCurrentItem(), nullptr);
}

TEST(CoreList, RemoveDetachAndSwap)
{
  CZQNameList list;
  Fill(list, {"a", "b", "c", "d"});
  EXPECT_TRUE(list.RemoveAt(3));  // the tail
  EXPECT_EQ(list.GetCurrentIndex(), -1);
  CZQNameType e("e");
  list.Add(&e);
  EXPECT_EQ(Names(list), "a,b,c,e");
  EXPECT_TRUE(list.RemoveAt(0));
  EXPECT_EQ(Names(list), "b,c,e");
  EXPECT_FALSE(list.RemoveAt(3));

  CZQListItem* pNode = nullptr;
  ASSERT_TRUE(list.DetachAt(1, pNode));
  EXPECT_STREQ(static_cast<CZQNameType*>(pNode->GetItem())->GetName(), "c");
  delete pNode;
  EXPECT_EQ(Names(list), "b,e");

  EXPECT_TRUE(list.Swap(0, 0));
  EXPECT_FALSE(list.Swap(0, 2));
  EXPECT_TRUE(list.Swap(0, 1));
  EXPECT_EQ(list.GetCurrentIndex(), 1);
  EXPECT_EQ(Names(list), "e,b");
}

TEST(CoreList, ExportArrayLifetime)
{
  CZQNameList list;
  Fill(list, {"alpha", "beta"});
  ZQNameList api{};
  ASSERT_TRUE(list.Export(&api));
  ASSERT_EQ(api.numItems, 2u);
  EXPECT_STREQ(api.items[0], "alpha");
  EXPECT_STREQ(api.items[1], "beta");

  // Kept by RemoveAll(false); an empty list builds nothing and keeps it.
  void* pOld = api.items;
  list.RemoveAll(false);
  EXPECT_EQ(list.BuildExportArray(), nullptr);
  EXPECT_EQ(api.items[0][0], 'a');  // still readable
  Fill(list, {"gamma"});
  void* pNew = list.BuildExportArray();
  ASSERT_NE(pNew, nullptr);
  EXPECT_STREQ(static_cast<ZQNameType*>(pNew)[0], "gamma");
  (void)pOld;
}

TEST(CoreList, CommaText)
{
  CZQNameList list;
  Fill(list, {"", "", ""});
  CGNString text;
  EXPECT_EQ(static_cast<CZQCoreList&>(list).ToText(text), 3);
  EXPECT_STREQ(text, ",,");
}

TEST(CoreList, CopiesTakeCursorAndExportState)
{
  CZQNameList list;
  Fill(list, {"a", "b", "c"});
  list.SetCurrent(2);
  CZQNameList copy(list);
  EXPECT_EQ(copy.GetCurrentIndex(), 2);
  EXPECT_EQ(Names(copy), "a,b,c");
  // Deep: changing the copy leaves the source alone.
  copy.GetItem(0)->SetName("z");
  EXPECT_STREQ(list.GetItem(0)->GetName(), "a");

  CZQNameList assigned;
  Fill(assigned, {"x"});
  CZQCoreList& base = assigned;
  EXPECT_EQ(base = list, &base);
  EXPECT_EQ(Names(assigned), "a,b,c");
  EXPECT_EQ(base = base, &base);
  EXPECT_EQ(assigned.GetCount(), 3);
}

TEST(CoreList, EqualityComparesContents)
{
  CZQNameList a, b, c;
  Fill(a, {"red", "green"});
  Fill(b, {"red", "green"});
  Fill(c, {"red", "blue"});
  EXPECT_TRUE(a.IsEqual(b));
  EXPECT_FALSE(a.IsEqual(c));
  Fill(b, {"blue"});
  EXPECT_FALSE(a.IsEqual(b));

  CZQInternalIdList ids1, ids2;
  CZQInternalId one(1), two(2);
  ids1.Add(&one);
  ids2.Add(&two);
  EXPECT_FALSE(ids1.IsEqual(ids2));
}

TEST(CoreList, AppendAndAppendToItself)
{
  CZQNameList a, b;
  Fill(a, {"a"});
  Fill(b, {"b", "c"});
  a.Append(b);
  EXPECT_EQ(Names(a), "a,b,c");
  a.Append(a);
  EXPECT_EQ(Names(a), "a,b,c,a,b,c");
}

TEST(CoreList, AddNoCopyAndDetachAllItems)
{
  CZQNameType owned("shared");
  {
    CZQNameList view;
    ASSERT_TRUE(view.AddNoCopy(&owned));
    EXPECT_EQ(view.GetItem(0), &owned);
    view.DetachAllItems();
    EXPECT_EQ(view.GetCount(), 1);
  }  // the view must not destroy the element it only borrowed
  EXPECT_STREQ(owned.GetName(), "shared");
}

}  // namespace zfcclisttest
