// Coordinate lists: the text form both ways and the geometry of views.
#include <gtest/gtest.h>

#include "zfccoord.h"

TEST(CoordList, TextForms)
{
  CZQCoordList empty;
  EXPECT_STREQ(empty.ToText(), "0\\\\");
  const char* text = "0\\\\rest";
  const char* p = text;
  CZQCoordList list;
  ASSERT_TRUE(list.ParseText(&p));
  EXPECT_EQ(list.GetCount(), 0u);
  EXPECT_EQ(p, text + 3);

  ASSERT_TRUE(list.SetPositionAndSize(10, 10, 20, 100));
  const char* first = list.ToText();
  EXPECT_STREQ(first, "2\\10\\10\\30\\110\\");
  EXPECT_EQ(list.ToText(), first);  // one cached text

  static const struct {
    const char* text;
    bool ok;
    uint32_t count;
    int x, y;
  } kCases[] = {
      {"1\\5\\-7\\", true, 1, 5, -7},
      {"2\\10\\10\\30\\110\\", true, 2, 10, 10},
      {"1\\5\\-7", false, 0, 0, 0},
      {"3\\1\\2\\", false, 0, 0, 0},
      {"-1\\1\\2\\", false, 0, 0, 0},
      {"1000000000\\1\\2\\", false, 0, 0, 0},
      {"1", false, 0, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQCoordList l;
    const char* q = c.text;
    ASSERT_EQ(l.ParseText(&q), c.ok);
    if (c.ok) {
      EXPECT_EQ(l.GetCount(), c.count);
      EXPECT_EQ(l.GetPoint(0)->x, c.x);
      EXPECT_EQ(l.GetPoint(0)->y, c.y);
      EXPECT_EQ(*q, '\0');
      EXPECT_STREQ(l.ToText(), c.text);
    }
  }
}

TEST(CoordList, Geometry)
{
  CZQCoordList l;
  int32_t x = 0, y = 0, w = 0, h = 0, len = 0;
  int orient = -1;
  EXPECT_FALSE(l.GetFirstPoint(x, y));
  EXPECT_FALSE(l.SetFirstPoint(1, 1));

  ZQCoordStruct two[] = {{30, 110}, {10, 10}};
  l.Copy(ZQCoordList{2, two});
  ASSERT_TRUE(l.GetPositionAndSize(x, y, w, h));
  EXPECT_EQ(x, 30); EXPECT_EQ(y, 110); EXPECT_EQ(w, 20); EXPECT_EQ(h, 100);

  static const struct {
    ZQCoordStruct a, b;
    bool ok;
    int32_t x, y, len;
    int orient;
  } kLines[] = {
      {{10, 5}, {2, 5}, true, 2, 5, 8, 0},
      {{3, 3}, {3, 3}, true, 3, 3, 0, 0},
      {{4, 9}, {4, 1}, true, 4, 1, 8, 1},
      {{0, 0}, {4, 4}, false, 0, 0, 0, 0},
  };
  for (const auto& c : kLines) {
    SCOPED_TRACE(c.a.x * 1000 + c.b.x);
    ZQCoordStruct pts[] = {c.a, c.b};
    l.Copy(ZQCoordList{2, pts});
    ASSERT_EQ(l.GetLine(x, y, len, orient), c.ok);
    if (c.ok) {
      EXPECT_EQ(x, c.x); EXPECT_EQ(y, c.y); EXPECT_EQ(len, c.len); EXPECT_EQ(orient, c.orient);
    }
  }

  ZQCoordStruct box[] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
  l.Copy(ZQCoordList{4, box});
  ASSERT_TRUE(l.GetBox(x, y, w, h));
  EXPECT_EQ(w, 10); EXPECT_EQ(h, 5);
  ZQCoordStruct dot[] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
  l.Copy(ZQCoordList{4, dot});
  EXPECT_FALSE(l.GetBox(x, y, w, h));
  EXPECT_EQ(w, 0);
  ZQCoordStruct skew[] = {{0, 0}, {10, 1}, {10, 5}, {0, 5}};
  l.Copy(ZQCoordList{4, skew});
  EXPECT_FALSE(l.GetBox(x, y, w, h));

  ASSERT_TRUE(l.SetPositionAndSize(3, 4, -1, 8));
  EXPECT_EQ(l.GetCount(), 1u);
  ASSERT_TRUE(l.SetBox(1, 2, 3, 4));
  EXPECT_STREQ(l.ToText(), "4\\1\\2\\4\\2\\4\\6\\1\\6\\");
  ASSERT_TRUE(l.SetLine(1, 2, 5, true));
  EXPECT_STREQ(l.ToText(), "2\\1\\2\\1\\7\\");
  EXPECT_FALSE(CZQCoordList(l).MoveTo(0, 0) == false);

  ZQCoordStruct mv[] = {{10, 10}, {4, 20}};
  l.Copy(ZQCoordList{2, mv});
  ASSERT_TRUE(l.MoveTo(0, 0));
  EXPECT_STREQ(l.ToText(), "2\\0\\0\\6\\10\\");
  ASSERT_TRUE(l.Offset(1, -1));
  EXPECT_STREQ(l.ToText(), "2\\1\\-1\\7\\9\\");
  l.SetBox(0, 0, 1, 1);
  EXPECT_FALSE(l.MoveTo(0, 0));
}

TEST(CoordList, CopiesAreDeep)
{
  CZQCoordList a;
  a.SetLine(0, 0, 5, false);
  CZQCoordList b(a);
  EXPECT_TRUE(b.IsEqual(a));
  EXPECT_NE(b.GetPoints(), a.GetPoints());
  b.Offset(1, 0);
  EXPECT_FALSE(b.IsEqual(a));
  EXPECT_EQ(b = a, &b);
  EXPECT_TRUE(b.IsEqual(a));
  EXPECT_EQ(a = a, &a);
  EXPECT_EQ(a.GetCount(), 2u);
  EXPECT_EQ(a.GetZQCoordList()->items, a.GetPoints());
}
