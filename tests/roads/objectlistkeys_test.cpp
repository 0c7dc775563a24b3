// The object list as a keyboard user and a returning user meet it: Enter
// on the chosen form's row opens the form as a double click does, and the
// list opened a second time shows each page at the size it had the first
// time, its rows with their icons (the sheet and its pages live on
// between openings). The second opening's screenshot is kept beside this
// file (objectlistkeys_second.png).
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "roadsteps.h"
#include "roadtest.h"

namespace objectlistkeysroad {

SIZE SizeOf(HWND window)
{
  RECT rc{};
  GetWindowRect(window, &rc);
  return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

TEST(ObjectListKeysRoad, EnterOnTheChosenRowOpensTheForm)
{
  static const struct {
    const char* what;
    bool bClick;  // the row chosen with a click first, else as the list shows it
  } kCases[] = {{"keys only", false}, {"after a click", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    road::UserRoad r(road::Fixture("tickets.fixture"));
    ASSERT_NE(r.main, nullptr);
    HWND main = r.main;
    const int before = road::FormWindows(main);
    HWND objects = nullptr, rows = nullptr;
    const int row = road::OpenObjectList(r, "Tickets", &objects, &rows);
    ASSERT_GE(row, 0);
    r.Settle(500);
    if (c.bClick)
      r.Click(rows, r.RowPoint(rows, row));
    r.Settle();
    r.Key(VK_RETURN);
    r.WaitFor([&] { return road::FormWindows(main) != before; }, road::kWait);
    r.Settle(500);
    r.Shot(c.bClick ? "click-enter" : "enter");
    EXPECT_EQ(before + 1, road::FormWindows(main)) << r.ShownText();
    EXPECT_FALSE(IsWindow(objects) && IsWindowVisible(objects));
    // Opened as a double click opens it: for search.
    EXPECT_TRUE(road::SearchesOnCtrlEnter(r, main, "Tickets"));
    EXPECT_TRUE(r.Exit());
  }
}

// The colours drawn in the icon cell left of a row's label.
int IconColours(road::Road& r, HWND rows, int row)
{
  const POINT label = r.RowPoint(rows, row);
  std::vector<COLORREF> seen;
  for (int dx = -26; dx <= -12; ++dx)
    for (int dy = -5; dy <= 5; dy += 5) {
      const COLORREF c = road::Road::Pixel(rows, POINT{label.x + dx, label.y + dy});
      if (std::find(seen.begin(), seen.end(), c) == seen.end())
        seen.push_back(c);
    }
  return int(seen.size());
}

// The first opening ends on the Find page, so the second starts
// there: each page's list has its first size again and the rows their
// icons.
TEST(ObjectListKeysRoad, TheSecondOpeningShowsThePagesAtTheirFirstSizes)
{
  road::UserRoad r(road::Fixture("tickets.fixture"));
  ASSERT_NE(r.main, nullptr);
  SIZE sheet[2]{}, all[2]{}, find[2]{};
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening + 1);
    // The second opening starts on the Find page, whose list is empty.
    r.Key('O', VK_CONTROL);
    HWND objects = r.Window("#32770", "Object List");
    ASSERT_NE(objects, nullptr) << r.ShownText();
    r.Settle(1000);
    sheet[opening] = SizeOf(objects);
    HWND tabs = r.Child(objects, "SysTabControl32");
    ASSERT_NE(tabs, nullptr);
    for (int page = 0; page < 2; ++page) {
      const bool bAll = SendMessageA(tabs, TCM_GETCURSEL, 0, 0) == 0;
      // The shown page's list: the other pages' are hidden.
      HWND list = nullptr;
      for (HWND w = FindWindowExA(objects, nullptr, "#32770", nullptr); w && !list;
           w = FindWindowExA(objects, w, "#32770", nullptr))
        if (IsWindowVisible(w))
          list = r.Child(w, "SysListView32");
      ASSERT_NE(list, nullptr);
      (bAll ? all : find)[opening] = SizeOf(list);
      if (bAll) {
        int at = -1;
        r.WaitFor([&] { return (at = r.FindRow(list, 0, "Tickets")) >= 0; }, road::kWait);
        ASSERT_GE(at, 0);
        EXPECT_TRUE(r.WaitFor([&] { return IconColours(r, list, at) > 2; })) << "the row's icon is not drawn";
      }
      r.Shot(bAll ? "all" : "find");
      // A click on the first tab shows All; Right from there shows Find.
      if (page == 0) {
        r.Click(tabs, POINT{20, 10});
        if (bAll)
          r.Key(VK_RIGHT);
      }
      r.Settle(500);
    }
    SetForegroundWindow(objects);
    r.Key(VK_ESCAPE);
    r.WaitFor([&] { return !IsWindow(objects) || !IsWindowVisible(objects); });
    r.Settle(500);
  }
  EXPECT_EQ(sheet[0].cx, sheet[1].cx);
  EXPECT_EQ(sheet[0].cy, sheet[1].cy);
  for (const SIZE* page : {all, find}) {
    EXPECT_GT(page[0].cx, 0);
    EXPECT_EQ(page[0].cx, page[1].cx);
    EXPECT_EQ(page[0].cy, page[1].cy);
  }
  EXPECT_TRUE(r.Exit());
}

}  // namespace objectlistkeysroad
