// The Window menu with more than nine windows, as Windows has it: the menu
// lists nine of them and "More Windows...", which offers every window in a
// list, moved through by the arrow keys or the mouse; the one chosen there
// comes to the front. The dialog's screenshot is kept beside this file
// (windowmenu_more.png).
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

  HWND more = nullptr, list = nullptr;
  const auto openMoreWindows = [&] {
    more = nullptr;
    r.Key('W', VK_MENU);
    r.Key('M');
    ASSERT_TRUE(r.WaitFor([&] {
      for (HWND w : r.Shown())
        if (r.Child(w, "ListBox"))
          more = w;
      return more != nullptr;
    })) << r.ShownText();
    list = r.Child(more, "ListBox");
  };
  const auto selected = [&] { return int(SendMessageA(list, LB_GETCURSEL, 0, 0)); };
  const auto windowOf = [&](int row) { return HWND(SendMessageA(list, LB_GETITEMDATA, WPARAM(row), 0)); };

  // By keys: the arrows move the list's selection, Enter brings the
  // selected window to the front.
  ASSERT_NO_FATAL_FAILURE(openMoreWindows());
  r.Shot("more-windows");
  EXPECT_EQ(10, SendMessageA(list, LB_GETCOUNT, 0, 0));
  static const struct {
    WORD key;
    int row;
  } kKeys[] = {{VK_HOME, 0}, {VK_DOWN, 1}, {VK_DOWN, 2}, {VK_UP, 1}};
  for (const auto& k : kKeys) {
    SCOPED_TRACE(k.row);
    r.Key(k.key);
    ASSERT_TRUE(r.WaitFor([&] { return selected() == k.row; })) << "selected " << selected();
  }
  if (windowOf(1) == active) {
    r.Key(VK_UP);
    ASSERT_TRUE(r.WaitFor([&] { return selected() == 0; }));
  }
  const HWND byKeys = windowOf(selected());
  r.Key(VK_RETURN);
  EXPECT_TRUE(r.WaitFor([&] { return !IsWindow(more) || !IsWindowVisible(more); })) << r.ShownText();
  EXPECT_TRUE(r.WaitFor([&] { return HWND(SendMessageA(client, WM_MDIGETACTIVE, 0, 0)) == byKeys; }));

  // By the mouse, from the window now in front.
  ASSERT_NO_FATAL_FAILURE(openMoreWindows());
  // Each row holds its window; a click chooses one that is not the active
  // window, and Enter takes it.
  const int height = int(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
  const int top = int(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
  RECT shown{};
  GetClientRect(list, &shown);
  const int last = std::min(int(SendMessageA(list, LB_GETCOUNT, 0, 0)), top + int(shown.bottom) / height);
  int target = top;
  while (target < last && windowOf(target) == byKeys)
    ++target;
  ASSERT_LT(target, last);
  const HWND chosen = windowOf(target);
  r.Click(list, POINT{20, (target - top) * height + height / 2});
  ASSERT_TRUE(r.WaitFor([&] { return SendMessageA(list, LB_GETCURSEL, 0, 0) == target; }));
  r.Key(VK_RETURN);
  EXPECT_TRUE(r.WaitFor([&] { return !IsWindow(more) || !IsWindowVisible(more); })) << r.ShownText();
  EXPECT_TRUE(r.WaitFor([&] { return HWND(SendMessageA(client, WM_MDIGETACTIVE, 0, 0)) == chosen; }))
      << "active " << SendMessageA(client, WM_MDIGETACTIVE, 0, 0) << ", chosen " << chosen << ", before " << byKeys;
  EXPECT_TRUE(r.Exit(60000));
}

}  // namespace windowmenuroad
