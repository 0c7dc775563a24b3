// The object list's context menu from the keys: Shift+F10 and the
// context-menu key on the chosen form's row open the menu a right click
// opens, with Favorite checked once Alt+F made the form a favorite, and a
// command chosen from it by its access key acts.
#include <string>
#include <vector>

#include "roadsteps.h"
#include "roadtest.h"

namespace objectlistmenuroad {

constexpr UINT kGetMode = WM_USER + 1061;  // the form view's window mode (test hooks)
constexpr int kSubmit = 1;

std::string FormMenu(const char* favorite)
{
  return std::string("Open &Search\nOpen &New\n&Open [g]\n---\nCreate Shor&tcut [p]\n") + favorite + "\n";
}

TEST(ObjectListMenuRoad, TheKeysOpenTheRowsMenu)
{
  road::UserRoad r(road::Fixture("tickets.fixture"));
  ASSERT_NE(r.main, nullptr);
  HWND objects = nullptr, rows = nullptr;
  const int row = road::OpenObjectList(r, "Tickets", &objects, &rows);
  ASSERT_GE(row, 0);
  r.Click(rows, r.RowPoint(rows, row));
  r.Settle(300);

  r.Key(VK_F10, VK_SHIFT);
  EXPECT_EQ(FormMenu("&Favorite"), road::MenuText(r.OpenMenuItems()));
  r.Shot("menu");
  r.Key(VK_ESCAPE);
  EXPECT_TRUE(r.WaitFor([&] { return !r.MenuShows(); }));
  EXPECT_TRUE(IsWindowVisible(objects));

  r.Key('F', VK_MENU);
  r.Settle(300);
  r.Key(VK_APPS);
  EXPECT_EQ(FormMenu("&Favorite [c]"), road::MenuText(r.OpenMenuItems()));
  // Open New by its access key: the form's window for a new request.
  const int before = road::FormWindows(r.main);
  r.Key('N');
  HWND view = nullptr;
  EXPECT_TRUE(r.WaitFor(
      [&] {
        return road::FormWindows(r.main) == before + 1 && (view = r.FormView(r.main)) &&
               r.Hook(view, kGetMode).first == kSubmit;
      },
      road::kWait))
      << r.ShownText();
  EXPECT_FALSE(IsWindowVisible(objects));
  EXPECT_TRUE(r.Exit());
}

}  // namespace objectlistmenuroad
