// The customize view as a person uses it: a field of a form dragged with
// the mouse to a new place and the layout saved. The field moves, its data
// box keeps its size and its label stays beside it, in the customize view
// and in every later window of the form, and the saved view file holds it;
// the backup of the view file the customize view keeps goes with it.
// The customize view after the drag and the later search window are kept
// beside this file (customize_dragged.png, customize_search.png).
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "roadshot.h"
#include "roadsteps.h"
#include "roadtest.h"

namespace customizeroad {

// The user's aliases of another form, with a note and a line of another
// shape, and three recent searches of the form.
const char kAliases[] = "Other;localhost;My Others;Find Others\r\n# mine\r\nnot an alias\r\n";
const char kRecentSearches[] =
    "Num Schemas=1\r\nSchema   {\r\n   Schema Name  =Tickets\r\n   Server Name  =localhost\r\n"
    "   Num Searches =3\r\n"
    "   Search   {\r\n      QBE Data=\x01\r\n      QBE String=\r\n      String='Status' = 0\r\n   }\r\n"
    "   Search   {\r\n      QBE Data=\x01\r\n      QBE String=\r\n      String='Submitter' = \"joe\"\r\n   }\r\n"
    "   Search   {\r\n      QBE Data=\x01\r\n      QBE String=\r\n      String=1 = 1\r\n   }\r\n"
    "}\r\n";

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
    const std::string text = road::FileBytes(entry.path().string());
    if (text.rfind("#&USER", 0) == 0)
      all += text;
  }
  return all;
}

// What the customize view's property fields show for the chosen field: X,
// Y, width, height and display length.
std::vector<std::string> Properties(road::Road& r, HWND main)
{
  std::vector<std::string> shown;
  for (const char* caption : {"&X:", "&Y:", "&Width:", "&Height:", "&Display Length:"}) {
    HWND label = r.Child(main, "Static", caption);
    HWND edit = label ? GetWindow(label, GW_HWNDNEXT) : nullptr;
    if (edit)
      shown.push_back(road::Road::Text(edit));
  }
  return shown;
}

// The display instance text of a field's section in a view file.
std::string DisplayInstance(const std::string& file, unsigned field)
{
  const size_t at = file.find("field {\n   id             : " + std::to_string(field) + "\n");
  const std::string kKey = " display-instance : ";
  const size_t line = at == std::string::npos ? at : file.find(kKey, at);
  if (line == std::string::npos)
    return "";
  const size_t from = line + kKey.size();
  return file.substr(from, file.find('\n', from) - from);
}

// How many pixels of text (dark ones) the window draws in an area of its
// client area.
int DarkPixels(HWND window, RECT area)
{
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
  int dark = 0;
  for (DWORD pixel : road::StillPixels(area))
    dark += ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 3 * 0x60;
  return dark;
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
  road::Profile profile;
  profile.files = {{"joe_alias.dat", kAliases}, {"joe_recent.srh", kRecentSearches}};
  HWND main = road::StartLoggedIn(r, profile);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(r.Menu({"Tools", "Customize View..."}));
  HWND picker = r.Window("#32770", "Customize View");
  HWND rows = picker ? r.Child(picker, "SysListView32") : nullptr;
  ASSERT_NE(rows, nullptr) << r.ShownText();
  int row = -1;
  r.WaitFor([&] { return (row = r.FindRow(rows, 0, "Tickets")) >= 0; }, road::kWait);
  if (row < 0) {
    r.Shot("picker");
    std::string seen;
    for (int i = 0; i < r.RowCount(rows); ++i)
      seen += "[" + r.CellText(rows, i, 0) + "|" + r.CellText(rows, i, 1) + "] ";
    ADD_FAILURE() << seen;
  }
  ASSERT_GE(row, 0);
  r.Click(rows, r.RowPoint(rows, row), true);
  // The view opens once the form has come from the server, and shows whole
  // once the picker has ended: on a busy machine that takes seconds.
  HWND custom = nullptr;
  std::vector<RECT> shown;
  r.WaitFor(
      [&] {
        if (IsWindowVisible(picker))
          return false;
        custom = ActiveView(main);
        shown = custom ? road::Road::Boxes(custom) : std::vector<RECT>();
        return shown.size() == 5;
      },
      road::kWait);
  ASSERT_NE(custom, nullptr) << r.ShownText();
  ASSERT_EQ(shown.size(), 5u) << Describe(shown);
  // Priority's box, dragged by its middle down and to the right.
  const RECT priority = shown[3];
  const POINT from{(priority.left + priority.right) / 2, (priority.top + priority.bottom) / 2};
  r.Click(custom, from);
  r.Settle(800);
  const std::vector<std::string> before = Properties(r, main);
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
  // The property fields show the whole field (label and data) in pixels:
  // its size and display length as before, only its place changed.
  const std::vector<std::string> now = Properties(r, main);
  ASSERT_EQ(before.size(), 5u);
  ASSERT_EQ(now.size(), 5u);
  for (size_t i : {2, 3, 4})
    EXPECT_EQ(now[i], before[i]) << i;
  EXPECT_NEAR(std::stoi(now[0]) - std::stoi(before[0]), dx, 9) << now[0] << " " << before[0];
  EXPECT_NEAR(std::stoi(now[1]) - std::stoi(before[1]), dy, 13) << now[1] << " " << before[1];
  // Stored: both corners moved by the same whole form units, the label
  // and data rectangles, the label's place and the length as they were
  // (nothing added), the corners in their order.
  const std::string stored = DisplayInstance(saved, 536870914);
  const std::string kHead = "536870912\\4\\20\\4\\8\\Priority\\3\\41\\2\\";
  const std::string kTail = "\\21\\41\\2\\0\\0\\10800\\2100\\151\\41\\2\\11700\\0\\24300\\2100\\";
  ASSERT_EQ(stored.substr(0, kHead.size()), kHead) << saved;
  ASSERT_GT(stored.size(), kHead.size() + kTail.size()) << stored;
  EXPECT_EQ(stored.substr(stored.size() - kTail.size()), kTail) << stored;
  long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_EQ(sscanf(stored.c_str() + kHead.size(), "%ld\\%ld\\%ld\\%ld", &x1, &y1, &x2, &y2), 4) << stored;
  // The form's corners were (900,10000) and (36000,2100): a whole field
  // taller than its data box, reaching above it.
  EXPECT_GT(x1 - 900, 0) << stored;
  EXPECT_GT(y1 - 10000, 0) << stored;
  EXPECT_EQ(x2 - 36000, x1 - 900) << stored;
  EXPECT_EQ(y2 - 2100, y1 - 10000) << stored;
  r.Key(VK_F4, VK_CONTROL);
  r.Settle(1500);
  EXPECT_NE(saved.find("   id             : 536870914\n"), std::string::npos) << saved;
  // A later search window of the form shows the field at its new place
  // with its old size, the label still to its left.
  HWND search = road::OpenSearch(r, main, "Tickets");
  ASSERT_NE(search, nullptr);
  r.Settle(1000);
  r.Shot("search");
  const std::vector<RECT> later = road::Road::Boxes(search);
  ASSERT_EQ(later.size(), 5u) << Describe(later);
  const RECT field = later[4];
  EXPECT_EQ(field.right - field.left, priority.right - priority.left) << Describe(later);
  EXPECT_EQ(field.bottom - field.top, priority.bottom - priority.top) << Describe(later);
  // Measured from the first field, which holds the caret.
  EXPECT_EQ(field.left - later[0].left, moved.left - after[0].left) << Describe(later);
  EXPECT_EQ(field.top - later[0].top, moved.top - after[0].top) << Describe(later);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(later[i].right - later[i].left, after[i].right - after[i].left) << i << " " << Describe(later);
  // Text beside the box on its rows, none over it: its label, as every
  // other field's, is to its left. A label's text is dozens of dark
  // pixels; a few stray ones over the box (a frame's corner, the first
  // field's banner edge) are no label.
  for (const RECT& box : {later[1], field}) {
    SCOPED_TRACE(Describe({box}));
    EXPECT_GT(DarkPixels(search, RECT{box.left - 100, box.top, box.left - 4, box.bottom}), 12);
    EXPECT_LE(DarkPixels(search, RECT{box.left, box.top - 16, box.right, box.top - 3}), 4);
  }
  EXPECT_TRUE(r.Exit());
  // The customize view's backup of the view file went with its window;
  // the user's files that neither window changed are as they were.
  EXPECT_FALSE(std::filesystem::exists(r.Home() + "\\zqv.tmp"));
  for (const auto& file : profile.files)
    EXPECT_EQ(road::FileBytes(r.Home() + "\\" + file.first), file.second) << file.first;
}

}  // namespace customizeroad
