// The customize windows' menu bars as a person opens them (Alt and the
// popup's letter, a submenu by its letter), item by item against the
// windows' command tables, and their keys: the customize view's Layout
// commands greyed and enabled by the selection with their prompts, its
// Save by a change, its toolbar's tips and prompts, and the customize
// defaults window's Set to Defaults, Clear All and Save.
#include <commctrl.h>

#include <string>
#include <vector>

#include "roadsteps.h"
#include "roadtest.h"

namespace customizemenusroad {

std::string Lines(const std::vector<const char*>& lines)
{
  std::string text;
  for (const char* line : lines)
    text += std::string(line) + "\n";
  return text;
}

// The popup opened by Alt and the letter (and the submenu by its letter),
// as lines; closed before the next step.
std::string Popup(road::Road& r, char letter, char submenu = 0)
{
  r.Key(WORD(letter), VK_MENU);
  if (submenu) {
    r.OpenMenuItems();
    r.Key(WORD(submenu));
  }
  const std::string text = road::MenuText(r.OpenMenuItems());
  for (int i = submenu ? 3 : 2; i > 0; --i)
    r.Key(VK_ESCAPE);
  EXPECT_TRUE(r.WaitFor([&] { return !r.MenuShows(); })) << text << "stayed open";
  return text;
}

// Opens the customize window of Tickets through the command's form picker;
// the window, or null.
HWND OpenCustomize(road::Road& r, const char* command, const char* picker)
{
  if (!r.Menu({"Tools", command}))
    return nullptr;
  HWND sheet = r.Window("#32770", picker);
  HWND rows = sheet ? r.Child(sheet, "SysListView32") : nullptr;
  int row = -1;
  if (!rows || !r.WaitFor([&] { return (row = r.FindRow(rows, 0, "Tickets")) >= 0; }, road::kWait))
    return nullptr;
  r.Click(rows, r.RowPoint(rows, row), true);
  HWND window = nullptr;
  r.WaitFor([&] { return !IsWindowVisible(sheet) && (window = road::ActiveMdiChild(r.Main(0))) != nullptr; },
            road::kWait);
  r.Settle(500);
  return window;
}

const std::string kFile = Lines({"&Login...", "&Account...", "---", "&Home\tAlt+Home", "Object &List...\tCtrl+O",
                                 "&View Alerts\tCtrl+L", "---", "&Close", "E&xit"});
const std::string kView = Lines({"&Toolbar [c]", "Status &Bar [c]", "&Macro Bar"});
const std::string kTools =
    Lines({"&Record Macro\tCtrl+R [g]", "&Save Macro... [g]", "Run &Macro...\tCtrl+I", "&Macros...", "---",
           "&Customize View...", "Customize Field &Defaults...", "Central &Files [p]", "---", "&Options..."});
const std::string kWindowHead = Lines({"&New Window [g]", "---", "&Cascade", "Tile &Horizontally", "Tile &Vertically",
                                       "&Arrange Icons", "---"});
const std::string kHelp =
    Lines({"&Contents and Index\tF1", "What's &This?\tShift+F1", "---", "&Product News", "Product Show&case",
           "&Service and Support", "Zorvic &Home", "---", "&About Zorvic User"});

// The Layout popup with Save's state and the z-order commands' (" [g]"
// greyed, "" enabled).
std::string Layout(const char* save, const std::string& zorder)
{
  return Lines({save, "---", "&Align Fields [p]", "Align to &Grid [p]", "&Expand...",
                ("Bring to &Front" + zorder).c_str(), ("Send to &Back" + zorder).c_str(), "---", "&Show Grid",
                "&Grid Size...", "Selec&t All", "---", "&Form Views...", "&Revert to Saved", "&Set View Size",
                "E&dit Selection Field [g]"});
}

std::string AlignFields(const char* state)
{
  std::string text;
  for (const char* item : {"&Left", "&Right", "Value L&eft", "Value R&ight", "&Center", "&Top", "&Bottom"})
    text += std::string(item) + state + "\n";
  return text;
}

TEST(CustomizeMenusRoad, TheCustomizeViewAndDefaultsWindowsOfferTheirCommands)
{
  // The user check grants the right to customize.
  road::UserRoad r(road::Fixture("tickets.fixture") + "verifyuser 0 0 1\n");
  ASSERT_NE(r.main, nullptr);
  HWND custom = OpenCustomize(r, "Customize View...", "Customize View");
  ASSERT_NE(custom, nullptr) << r.ShownText();
  EXPECT_EQ("Tickets (Customize View)", road::Road::Text(custom));
  r.Shot("view");
  {
    SCOPED_TRACE("nothing selected");
    EXPECT_EQ(kFile, Popup(r, 'F'));
    EXPECT_EQ(Lines({"Cu&t\tCtrl+X [g]", "&Copy\tCtrl+C [g]", "&Paste\tCtrl+V [g]", "C&lear \tDel [g]", "---",
                     "Copy &All [g]", "Pa&ste All [g]"}),
              Popup(r, 'E'));
    EXPECT_EQ(kView, Popup(r, 'V'));
    EXPECT_EQ(Layout("&Save\tCtrl+Enter [g]", " [g]"),
              Popup(r, 'L'));
    EXPECT_EQ(AlignFields(" [g]"), Popup(r, 'L', 'A'));
    EXPECT_EQ(Lines({"&None [c]", "&Left", "Value L&eft", "&Right", "Value R&ight"}), Popup(r, 'L', 'G'));
    EXPECT_EQ(kTools, Popup(r, 'T'));
    EXPECT_EQ(kWindowHead + "&1 Tickets (Customize View) [c]\n", Popup(r, 'W'));
    EXPECT_EQ(kHelp, Popup(r, 'H'));
  }
  // An item of the Layout popup tells what it does in the status bar.
  HWND status = r.Child(r.main, STATUSCLASSNAMEA);
  ASSERT_NE(status, nullptr);
  r.Key('L', VK_MENU);
  r.OpenMenuItems();
  r.Key(VK_UP);
  EXPECT_TRUE(r.WaitFor([&] { return r.PaneText(status, 0) == "Edit the choices of the selected selection field"; }))
      << r.PaneText(status, 0);
  r.Shot("prompt");
  r.Key(VK_ESCAPE);
  r.Key(VK_ESCAPE);
  EXPECT_TRUE(r.WaitFor([&] { return !r.MenuShows(); }));

  // Every field selected: the alignments and the z-order apply; an
  // alignment changes the layout, which Save (Ctrl+Enter) keeps.
  // The layout toolbar's buttons follow the same rules as the menu.
  HWND toolbar = GetDlgItem(custom, 5010);  // the layout bar
  ASSERT_NE(toolbar, nullptr);
  auto enabled = [&](int command) { return SendMessageA(toolbar, TB_ISBUTTONENABLED, WPARAM(command), 0) != 0; };
  EXPECT_TRUE(r.WaitFor([&] { return !enabled(7307) && !enabled(7425) && enabled(7426); }));
  ASSERT_TRUE(r.Menu({"Layout", "Select All"}));
  EXPECT_TRUE(r.WaitFor([&] { return enabled(7307) && enabled(7425); }));
  // A button of the layout toolbar, the mouse resting on it: its tip, and
  // its prompt in the main window's status bar.
  const struct {
    int command;
    const char* tip;
    const char* prompt;
  } kButtons[] = {
      {7307, "Align Left", "Align the left edges of the selected fields"},
      {7426, "Show Grid", "Show or hide the grid"},
      {7425, "Send to Back", "Send the selected fields behind the others"},
  };
  for (const auto& b : kButtons) {
    SCOPED_TRACE(b.tip);
    road::Hover(r, toolbar, r.ButtonPoint(toolbar, b.command));
    EXPECT_EQ(b.tip, road::ToolbarTip(r, toolbar, b.tip));
    EXPECT_TRUE(r.WaitFor([&] { return r.PaneText(status, 0) == b.prompt; })) << r.PaneText(status, 0);
  }
  r.Shot("tip");
  // The mouse reaches the bar: Show Grid turns the grid on and off.
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "grid on" : "grid off");
    r.Click(toolbar, r.ButtonPoint(toolbar, 7426));
    EXPECT_TRUE(r.WaitFor([&] { return !SendMessageA(toolbar, TB_ISBUTTONCHECKED, 7426, 0) == !on; }));
    EXPECT_NE(std::string::npos, Popup(r, 'L').find(on ? "&Show Grid [c]\n" : "&Show Grid\n"));
  }

  EXPECT_EQ(AlignFields(""), Popup(r, 'L', 'A'));
  ASSERT_TRUE(r.Menu({"Layout", "Align Fields", "Left"}));
  EXPECT_EQ(Layout("&Save\tCtrl+Enter", ""), Popup(r, 'L'));
  r.Key(VK_RETURN, VK_CONTROL);
  EXPECT_TRUE(r.WaitFor([&] { return Popup(r, 'L').rfind("&Save\tCtrl+Enter [g]\n", 0) == 0; })) << Popup(r, 'L');
  r.Shot("aligned");
  // The main window's keys work here too.
  r.Key('O', VK_CONTROL);
  HWND objects = r.Window("#32770", "Object List");
  EXPECT_NE(objects, nullptr) << r.ShownText();
  if (objects) {
    r.Key(VK_ESCAPE);
    EXPECT_TRUE(r.WaitFor([&] { return !IsWindowVisible(objects); }));
  }
  ASSERT_TRUE(r.Menu({"File", "Close"}));
  EXPECT_TRUE(r.WaitFor([&] { return !IsWindow(custom); }, road::kWait)) << r.ShownText();

  HWND defaults = OpenCustomize(r, "Customize Field Defaults...", "Customize Field Defaults");
  ASSERT_NE(defaults, nullptr) << r.ShownText();
  r.Shot("defaults");
  EXPECT_EQ(kFile, Popup(r, 'F'));
  EXPECT_EQ(kView, Popup(r, 'V'));
  EXPECT_EQ(Lines({"&Save\tCtrl+Enter [g]"}), Popup(r, 'D'));
  EXPECT_EQ(kTools, Popup(r, 'T'));
  EXPECT_EQ(kWindowHead + "&1 Tickets (Customize Field Defaults) [c]\n", Popup(r, 'W'));
  EXPECT_EQ(kHelp, Popup(r, 'H'));
  const std::string edit = Popup(r, 'E');
  EXPECT_NE(std::string::npos, edit.find("---\nSet to Defa&ults\tCtrl+U\nCl&ear All\tCtrl+E\n")) << edit;
  // Clear All is a change to save; Ctrl+Enter saves it.
  r.Key('E', VK_CONTROL);
  EXPECT_TRUE(r.WaitFor([&] { return Popup(r, 'D') == "&Save\tCtrl+Enter\n"; })) << Popup(r, 'D');
  r.Key(VK_RETURN, VK_CONTROL);
  EXPECT_TRUE(r.WaitFor([&] { return Popup(r, 'D') == "&Save\tCtrl+Enter [g]\n"; })) << Popup(r, 'D');
  EXPECT_TRUE(r.Exit());
}

}  // namespace customizemenusroad
