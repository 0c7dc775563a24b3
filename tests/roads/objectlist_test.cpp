// Opening a form from the object list without a double click: the form's
// row selected with one click, then the Search button; it opens one more
// search window of the form.
#include "roadsteps.h"
#include "roadtest.h"

namespace objectlistroad {

TEST(ObjectListRoad, TheSearchButtonOpensTheSelectedFormForSearch)
{
  road::UserRoad r(road::Fixture("tickets.fixture"));
  ASSERT_NE(r.main, nullptr);
  HWND main = r.main;
  const int before = road::FormWindows(main);
  HWND objects = nullptr, rows = nullptr;
  const int row = road::OpenObjectList(r, "Tickets", &objects, &rows);
  ASSERT_GE(row, 0);
  r.Click(rows, r.RowPoint(rows, row));
  r.Settle();
  HWND search = r.Child(objects, "Button", "Search");
  ASSERT_NE(search, nullptr);
  EXPECT_TRUE(IsWindowEnabled(search));
  // The click faults when another window covers the button's middle.
  r.Click(search);
  r.WaitFor([&] { return road::FormWindows(main) != before; }, road::kWait);
  r.Settle(500);
  r.Shot("search-button");
  EXPECT_EQ(before + 1, road::FormWindows(main)) << r.ShownText();
  EXPECT_TRUE(road::SearchesOnCtrlEnter(r, main, "Tickets"));
  EXPECT_TRUE(r.Exit());
}

}  // namespace objectlistroad
