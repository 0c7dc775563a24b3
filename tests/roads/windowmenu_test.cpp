// The Window menu with more than nine windows, as Windows has it: the menu
// lists nine of them and "More Windows...", which offers every window in a
// list; the one chosen there comes to the front. The dialog's screenshot is
// kept beside this file (windowmenu_more.png).
#include <algorithm>
#include <string>

#include "roadsteps.h"
#include "roadtest.h"

namespace windowmenuroad {

TEST(WindowMenuRoad, MoreThanNineWindowsAreReachedThroughMoreWindows)
{
  road::UserRoad r(road::Fixture("tickets.fixture"));
  ASSERT_NE(r.main, nullptr);
  for (int i = 0; i < 10; ++i)
    ASSERT_NE(road::OpenNew(r, r.main, "Tickets"), nullptr) << "window " << i + 1;
  ASSERT_EQ(10, road::FormWindows(r.main));
  HWND client = FindWindowExA(r.main, nullptr, "MDIClient", nullptr);
  const HWND active = HWND(SendMessageA(client, WM_MDIGETACTIVE, 0, 0));

  r.Key('W', VK_MENU);
  r.Key('M');
  HWND more = nullptr;
  ASSERT_TRUE(r.WaitFor([&] {
    for (HWND w : r.Shown())
      if (r.Child(w, "ListBox"))
        more = w;
    return more != nullptr;
  })) << r.ShownText();
  r.Shot("more-windows");
  HWND list = r.Child(more, "ListBox");
  EXPECT_EQ(10, SendMessageA(list, LB_GETCOUNT, 0, 0));
  // Each row holds its window; a click chooses one that is not the active
  // window, and Enter takes it.
  const int height = int(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
  const int top = int(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
  RECT shown{};
  GetClientRect(list, &shown);
  const int last = std::min(int(SendMessageA(list, LB_GETCOUNT, 0, 0)), top + int(shown.bottom) / height);
  int target = top;
  while (target < last && HWND(SendMessageA(list, LB_GETITEMDATA, WPARAM(target), 0)) == active)
    ++target;
  ASSERT_LT(target, last);
  const HWND chosen = HWND(SendMessageA(list, LB_GETITEMDATA, WPARAM(target), 0));
  r.Click(list, POINT{20, (target - top) * height + height / 2});
  ASSERT_TRUE(r.WaitFor([&] { return SendMessageA(list, LB_GETCURSEL, 0, 0) == target; }));
  r.Key(VK_RETURN);
  EXPECT_TRUE(r.WaitFor([&] { return !IsWindow(more) || !IsWindowVisible(more); })) << r.ShownText();
  EXPECT_TRUE(r.WaitFor([&] { return HWND(SendMessageA(client, WM_MDIGETACTIVE, 0, 0)) == chosen; }))
      << "active " << SendMessageA(client, WM_MDIGETACTIVE, 0, 0) << ", chosen " << chosen << ", before " << active;
  EXPECT_TRUE(r.Exit(60000));
}

}  // namespace windowmenuroad
