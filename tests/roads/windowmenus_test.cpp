// The menus of the alert list, of a form window's panes and of the report
// window, opened as a user opens them (Alt and a letter, Shift+F10, a right
// click) and read item by item (caption, enabled, checked) against the
// tables of the commands each window offers; then the commands chosen from
// them and their keys, with what reached the server or the window shown.
#include "roadsteps.h"
#include "roadtest.h"

#include <string>
#include <vector>

namespace windowmenusroad {

// An expected item: its caption as the menu holds it ("" a separator, whose
// state is not compared), and its state: "e" enabled, "g" greyed, "c"
// checked, "p" a submenu.
struct Item {
  const char* caption;
  const char* state;
};

std::string Describe(const std::vector<Item>& items)
{
  std::string text;
  for (const auto& i : items) {
    if (!*i.caption) {
      text += "---\n";
      continue;
    }
    const std::string state = i.state;
    text += std::string(i.caption) +
            (state.find('g') != std::string::npos ? " [g]" : "") + (state.find('c') != std::string::npos ? " [c]" : "") +
            (state.find('p') != std::string::npos ? " [p]" : "") + "\n";
  }
  return text;
}

// Compares the popup shown now with the table, then closes it with Esc (as
// many presses as `escapes`).
void ExpectMenu(road::Road& r, const char* what, const std::vector<Item>& expected, int escapes = 1)
{
  SCOPED_TRACE(what);
  const std::vector<road::MenuItem> items = r.OpenMenuItems();
  EXPECT_EQ(Describe(expected), road::MenuText(items));
  for (int i = 0; i < escapes; ++i)
    r.Key(VK_ESCAPE);
  EXPECT_TRUE(r.WaitFor([&] { return !r.MenuShows(); })) << what << " stayed open";
}

// A right click at a point of the window's client area.
void RightClick(road::Road& r, HWND window, POINT at)
{
  r.Settle();
  ClientToScreen(window, &at);
  INPUT in[2] = {road::MouseInput(at, MOUSEEVENTF_RIGHTDOWN), road::MouseInput(at, MOUSEEVENTF_RIGHTUP)};
  SendInput(2, in, sizeof in[0]);
}

// The alert list: its "Alerts" popup in the menu bar (Alt+L: the A is the
// Actions popup's) and its context menu by Shift+F10 and by a right click,
// with the one alert selected; Mark as Read sends the read mark, Ctrl+D
// asks before deleting and Cancel deletes nothing.
TEST(WindowMenusRoad, AlertList)
{
  road::UserRoad r(road::Fixture("names.fixture"));
  ASSERT_NE(r.main, nullptr);
  r.Key('L', VK_CONTROL);
  HWND rows = road::AlertListRows(r, r.main, 1);
  ASSERT_NE(rows, nullptr) << r.ShownText();
  r.Click(rows, POINT{r.RowPoint(rows, 0).x + 150, r.RowPoint(rows, 0).y});
  r.Settle(500);
  r.Shot("alerts");

  r.Key('L', VK_MENU);
  ExpectMenu(r, "Alt+L",
             {{"&Details...", "e"}, {"Mar&k as Read", "e"}, {"Mark as U&nread", "e"}, {"", "g"},
              {"Delete\tCtrl+D", "e"}},
             2);
  const std::vector<Item> context = {{"&Details...", "e"}, {"Mar&k as Read", "e"}, {"Mark as U&nread", "e"},
                                     {"&Sort", "p"},        {"", "g"},               {"Delete\tCtrl+D", "e"},
                                     {"", "g"},             {"&Hide Results", "e"}};
  r.Key(VK_F10, VK_SHIFT);
  ExpectMenu(r, "Shift+F10", context);
  RightClick(r, rows, POINT{r.RowPoint(rows, 0).x + 150, r.RowPoint(rows, 0).y});
  ExpectMenu(r, "right click", context);

  const int marks = r.ServerLog().Count("2 fields 7:");
  ASSERT_TRUE(r.Menu({"Alerts", "Mark as Read"}));
  EXPECT_TRUE(r.WaitForLog("2 fields 7:", marks + 1)) << r.ServerLog().Text();

  r.Key('D', VK_CONTROL);
  const road::Box box = r.AnswerBox(road::kWait, IDCANCEL);
  EXPECT_EQ("Delete -- ", box.caption.substr(0, 10)) << box.caption;
  EXPECT_EQ("1 Request(s) Selected For Deletion.", box.text);
  r.Settle(500);
  EXPECT_EQ(0, r.ServerLog().Count("process *ZorvicDeleteAlert")) << r.ServerLog().Text();
  EXPECT_EQ(1, r.RowCount(rows));
  EXPECT_TRUE(r.Exit());
}

// A form window's panes after a search: the results list's context menu by
// Shift+F10 and by a right click on a row, the header's by a right click,
// and the form view's menus of a field and of the form; then the report
// window on its requests: its Report menu and its style list's menu.
TEST(WindowMenusRoad, FormWindowPanes)
{
  road::SearchRoad r(road::Fixture("tickets.fixture"), "Tickets");
  ASSERT_NE(r.view, nullptr);
  ASSERT_TRUE(road::SearchesOnCtrlEnter(r, r.main, "Tickets"));
  HWND list = road::ResultsList(r, r.view);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(r.WaitFor([&] { return r.RowCount(list) > 1; }));
  r.Click(list, r.RowPoint(list, 0));
  r.Settle(500);
  r.Shot("results");

  const std::vector<Item> rowsMenu = {
      {"&Open", "e"},  {"&Print...", "e"},       {"", "g"},       {"Sen&d To", "p"},
      {"", "g"},       {"Open &Results", "e"},   {"&Auto Refresh...", "e"},
      {"", "g"},       {"&Hide Results", "e"},   {"&Sort", "p"},  {"", "g"},
      {"Delete\tCtrl+D", "e"}};
  r.Key(VK_F10, VK_SHIFT);
  ExpectMenu(r, "results Shift+F10", rowsMenu);
  RightClick(r, list, r.RowPoint(list, 1));
  ExpectMenu(r, "results right click", rowsMenu);
  RightClick(r, GetWindow(list, GW_CHILD), POINT{20, 5});
  ExpectMenu(r, "header right click",
             {{"&Reset", "e"}, {"Sort &Ascending", "e"}, {"Sort &Descending", "e"}, {"&Hide Results", "e"}});

  // What's This? is offered: it starts the context help mode.
  const std::vector<RECT> boxes = road::Road::Boxes(r.view);
  ASSERT_FALSE(boxes.empty());
  RightClick(r, r.view, POINT{(boxes[0].left + boxes[0].right) / 2, (boxes[0].top + boxes[0].bottom) / 2});
  ExpectMenu(r, "field right click", {{"Copy &All", "e"}, {"", "g"}, {"&What's This?", "e"}});
  RECT rc;
  GetClientRect(r.view, &rc);
  RightClick(r, r.view, POINT{rc.right - 10, rc.bottom - 10});
  // A window of the search's results opens another on them; the view
  // searches of the fresh profile are empty but the recent one this search
  // made.
  ExpectMenu(r, "form right click",
             {{"Ne&w Tickets\tF2", "e"},
              {"New S&earch\tF3", "e"},
              {"", "g"},
              {"&Open in New Window", "e"},
              {"&Print", "e"},
              {"", "g"},
              {"View Def&ined Searches", "gp"},
              {"View &My Searches", "gp"},
              {"View &Recent Searches", "p"},
              {"", "g"},
              {"Sa&ve Search...", "e"},
              {"", "g"},
              {"Sen&d", "p"},
              {"", "g"},
              {"&Hide Detail Pane", "c"},
              {"", "g"},
              {"What's &This?", "e"}});

  // Tools > Reporting... on the search's requests: the report window,
  // its temporary style current and unchanged, so that only New and
  // Properties act on it; Enter opens its properties.
  ASSERT_TRUE(r.Menu({"Tools", "Reporting..."}));
  HWND report = nullptr;
  ASSERT_TRUE(r.WaitFor(
      [&] {
        HWND active = road::ActiveMdiChild(r.main);
        report = active && road::Road::Text(active) == "Report -- Tickets (localhost)" ? active : nullptr;
        return report != nullptr;
      },
      road::kWait))
      << road::Road::Text(road::ActiveMdiChild(r.main));
  HWND styles = r.Child(report, "SysListView32");
  ASSERT_NE(styles, nullptr);
  ASSERT_TRUE(r.WaitFor([&] { return r.RowCount(styles) >= 1; }));
  r.Settle(500);
  r.Shot("report");
  r.Key('R', VK_MENU);
  ExpectMenu(r, "report Alt+R",
             {{"&New...", "e"},
              {"&Save\tAlt+S", "g"},
              {"Save &As...", "g"},
              {"&Delete\tDel", "g"},
              {"", "g"},
              {"Pre&view", "g"},
              {"&Print\tAlt+P", "g"},
              {"&Export To", "p"},
              {"", "g"},
              {"P&roperties\tEnter", "e"}},
             2);
  RightClick(r, styles, r.RowPoint(styles, 0));
  ExpectMenu(r, "report style right click",
             {{"&Save", "g"},
              {"Save &As...", "g"},
              {"&Delete", "g"},
              {"", "g"},
              {"Pre&view", "g"},
              {"&Print", "g"},
              {"&Export To", "p"},
              {"", "g"},
              {"P&roperties", "e"}});
  r.Key(VK_RETURN);
  HWND properties = r.Window("#32770", "Properties - *");
  EXPECT_NE(properties, nullptr) << r.ShownText() << ": " << r.MessageBox(0).text;
  if (properties) {
    r.Key(VK_ESCAPE);
    EXPECT_TRUE(r.WaitFor([&] { return !IsWindow(properties); }));
  }
  EXPECT_TRUE(r.Exit());
}

}  // namespace windowmenusroad
