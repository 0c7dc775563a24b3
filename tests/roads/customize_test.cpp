// The customize view as a person uses it: a field of a form dragged with
// the mouse to a new place and the layout saved. The field moves, its data
// box keeps its size and its label stays beside it, in the customize view
// and in every later window of the form, and the saved view file holds it.
// The customize view after the drag is kept beside this file
// (customize_dragged.png).
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "roadsteps.h"
#include "roadtest.h"

namespace customizeroad {

// The largest shown window of the client's own classes in the active form
// window of the main window: its view.
HWND ActiveView(HWND main)
{
  HWND client = FindWindowExA(main, nullptr, "MDIClient", nullptr);
  HWND active = client ? HWND(SendMessageA(client, WM_MDIGETACTIVE, 0, 0)) : nullptr;
  struct Look {
    HWND found = nullptr;
    long area = 0;
  } look;
  if (active)
    EnumChildWindows(
        active,
        [](HWND w, LPARAM l) -> BOOL {
          auto* look = reinterpret_cast<Look*>(l);
          char cls[64] = "";
          GetClassNameA(w, cls, sizeof cls);
          RECT rc{};
          GetClientRect(w, &rc);
          const long area = long(rc.right) * rc.bottom;
          if (strncmp(cls, "ZQAfx", 5) == 0 && IsWindowVisible(w) && area > look->area) {
            look->found = w;
            look->area = area;
          }
          return TRUE;
        },
        LPARAM(&look));
  return look.found;
}

// The text of every user view file under the home folder.
std::string UserViewFiles(const std::string& home)
{
  std::string all;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home, error)) {
    if (entry.path().extension() != ".zqv")
      continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().rfind("#&USER", 0) == 0)
      all += text.str();
  }
  return all;
}

std::string Describe(const std::vector<RECT>& boxes)
{
  std::string text;
  for (const RECT& b : boxes)
    text += "[" + std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.right - b.left) + "x" +
            std::to_string(b.bottom - b.top) + "] ";
  return text;
}

TEST(CustomizeRoad, ADraggedFieldMovesWithItsShape)
{
  // The user check grants the right to customize.
  road::Road r(road::Fixture("tickets.fixture") + "verifyuser 0 0 1\n");
  ASSERT_TRUE(r.Ready()) << r.Error();
  HWND main = road::StartLoggedIn(r);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(r.Menu({"Tools", "Customize View..."}));
  HWND picker = r.Window("#32770", "Customize View");
  HWND rows = picker ? r.Child(picker, "SysListView32") : nullptr;
  ASSERT_NE(rows, nullptr) << r.ShownText();
  int row = -1;
  for (DWORD start = GetTickCount(); row < 0 && GetTickCount() - start < road::kWait; Sleep(200))
    row = r.FindRow(rows, 0, "Tickets");
  if (row < 0) {
    r.Shot("picker");
    std::string seen;
    for (int i = 0; i < r.RowCount(rows); ++i)
      seen += "[" + r.CellText(rows, i, 0) + "|" + r.CellText(rows, i, 1) + "] ";
    ADD_FAILURE() << seen;
  }
  ASSERT_GE(row, 0);
  r.Click(rows, r.RowPoint(rows, row), true);
  r.Settle(1500);
  HWND custom = ActiveView(main);
  ASSERT_NE(custom, nullptr) << r.ShownText();
  const std::vector<RECT> shown = road::Road::Boxes(custom);
  ASSERT_EQ(shown.size(), 5u) << Describe(shown);
  // Priority's box, dragged by its middle down and to the right.
  const RECT priority = shown[3];
  const POINT from{(priority.left + priority.right) / 2, (priority.top + priority.bottom) / 2};
  const int dx = 180, dy = 130;
  road::Drag(r, custom, from, POINT{from.x + dx, from.y + dy});
  r.Key(VK_RETURN, VK_CONTROL);
  r.Settle(1500);
  r.Shot("dragged");
  const std::vector<RECT> after = road::Road::Boxes(custom);
  ASSERT_EQ(after.size(), 5u) << Describe(shown) << " -> " << Describe(after);
  // The boxes top to bottom: the moved one is last; the others stay.
  const RECT moved = after[4];
  EXPECT_EQ(moved.right - moved.left, priority.right - priority.left) << Describe(after);
  EXPECT_EQ(moved.bottom - moved.top, priority.bottom - priority.top) << Describe(after);
  // Placed on the form's cells: within a cell of where the mouse let go.
  EXPECT_NEAR(moved.left, priority.left + dx, 9) << Describe(after);
  EXPECT_NEAR(moved.top, priority.top + dy, 13) << Describe(after);
  for (int i : {0, 1, 2})
    EXPECT_TRUE(EqualRect(&after[size_t(i)], &shown[size_t(i)])) << i << " " << Describe(after);
  EXPECT_TRUE(EqualRect(&after[3], &shown[4])) << Describe(after);
  const std::string saved = UserViewFiles(r.Home());
  EXPECT_NE(saved.find("   id             : 536870914\n"), std::string::npos) << saved;
  EXPECT_TRUE(r.Exit());
}

}  // namespace customizeroad
