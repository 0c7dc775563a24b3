// Collections, rectangles, menus and profile sections of the layer.
#include <gtest/gtest.h>

#include "afxwin.h"

namespace colltest {

TEST(CTypedPtrList, AddWalkFindRemove) {
  int a = 1, b = 2, c = 3;
  CTypedPtrList<CPtrList, int*> list;
  EXPECT_TRUE(list.IsEmpty());
  list.AddTail(&b);
  list.AddHead(&a);
  POSITION pc = list.AddTail(&c);
  EXPECT_EQ(3, list.GetCount());
  std::string walk;
  for (POSITION pos = list.GetHeadPosition(); pos;) walk += std::to_string(*list.GetNext(pos));
  EXPECT_EQ("123", walk);
  EXPECT_EQ(pc, list.Find(&c));
  EXPECT_EQ(nullptr, list.Find(&a, list.Find(&a)));
  list.RemoveAt(list.Find(&b));
  walk.clear();
  for (POSITION pos = list.GetTailPosition(); pos;) walk += std::to_string(*list.GetPrev(pos));
  EXPECT_EQ("31", walk);
  EXPECT_EQ(&a, list.RemoveHead());
  EXPECT_EQ(&c, list.GetHead());
  EXPECT_EQ(&c, list.GetTail());
  list.RemoveAll();
  EXPECT_EQ(nullptr, list.GetHeadPosition());
}

TEST(CStringList, KeepsCopies) {
  CStringList list;
  {
    CString s("one");
    list.AddTail(s);
  }
  list.AddTail("two");
  POSITION pos = list.GetHeadPosition();
  EXPECT_STREQ("one", list.GetNext(pos));
  EXPECT_STREQ("two", list.GetNext(pos));
  EXPECT_EQ(nullptr, pos);
}

TEST(CUIntArray, AddInsertRemove) {
  CUIntArray arr;
  arr.Add(5);
  arr.Add(7);
  arr.InsertAt(1, 6);
  EXPECT_EQ(3, arr.GetSize());
  EXPECT_EQ(6u, arr[1]);
  arr.RemoveAt(0);
  EXPECT_EQ(6u, arr.GetAt(0));
  arr.RemoveAll();
  EXPECT_EQ(0, arr.GetSize());
}

TEST(CRect, SizesAndOffsets) {
  CRect r(10, 20, 110, 70);
  EXPECT_EQ(100, r.Width());
  EXPECT_EQ(50, r.Height());
  r.OffsetRect(-10, 5);
  EXPECT_EQ(CRect(0, 25, 100, 75), r);
  EXPECT_EQ(CPoint(0, 25), r.TopLeft());
  EXPECT_TRUE(CRect().IsRectEmpty());
  EXPECT_EQ(CPoint(-3, 4), CPoint(MAKELPARAM(-3, 4)));
}

TEST(CMenu, OwnsItsHandleUntilDetached) {
  HMENU kept = nullptr;
  {
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 10, "&Open");
    menu.AppendMenu(MF_SEPARATOR);
    menu.InsertMenu(0, MF_BYPOSITION | MF_STRING | MF_GRAYED, 11, "&New");
    EXPECT_EQ(3, menu.GetMenuItemCount());
    EXPECT_STREQ("&New", menu.GetMenuString(0, MF_BYPOSITION));
    EXPECT_STREQ("", menu.GetMenuString(2, MF_BYPOSITION));
    EXPECT_TRUE(menu.GetMenuState(0, MF_BYPOSITION) & MF_GRAYED);
    EXPECT_EQ(10u, menu.GetMenuItemID(1));
    kept = menu.Detach();
  }
  EXPECT_TRUE(IsMenu(kept));
  {
    CMenu owner;
    owner.Attach(kept);
  }
  EXPECT_FALSE(IsMenu(kept));
  CImageList images;
  EXPECT_FALSE(images.Create(4242, 16, 1, RGB(255, 0, 255)));
}

TEST(WriteProfileString, NoEntryRemovesTheSection) {
  static const bool kRegistry[] = {false, true};
  for (bool registry : kRegistry) {
    SCOPED_TRACE(registry);
    CWinApp app("sections");
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    app.m_strProfileName = (std::string(temp) + "afxsections.ini").c_str();
    DeleteFileA(app.m_strProfileName);
    if (registry) app.SetRegistryKey("ZQAfxTest");
    EXPECT_TRUE(app.WriteProfileString("Bar0", "BarID", "59392"));
    EXPECT_TRUE(app.WriteProfileString("Bar0", "XPos", "12"));
    EXPECT_TRUE(app.WriteProfileString("Keep", "a", "1"));
    EXPECT_TRUE(app.WriteProfileString("Bar0", nullptr, nullptr));
    EXPECT_STREQ("gone", app.GetProfileString("Bar0", "BarID", "gone"));
    EXPECT_STREQ("gone", app.GetProfileString("Bar0", "XPos", "gone"));
    EXPECT_STREQ("1", app.GetProfileString("Keep", "a", "gone"));
    EXPECT_TRUE(app.WriteProfileString("Missing", nullptr, nullptr));
    if (registry) {
      HKEY hk = nullptr;
      EXPECT_NE(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\ZQAfxTest\\sections\\Bar0", 0, KEY_READ, &hk));
      RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\ZQAfxTest");
    }
  }
}

}  // namespace colltest
