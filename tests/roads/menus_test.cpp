// Every popup of zquser's menu bar as a person opens it (Alt and the
// popup's letter), its items compared with the window's command tables:
// the caption with its access key and key, and whether the item is enabled
// or checked in that state of the program. The main window alone, then one
// form window walked through its modes: search, modify, modify all, submit.
#include <string>
#include <vector>

#include "roadsteps.h"
#include "roadtest.h"

namespace menusroad {

// An expected item: its caption ("" a separator) and its state: 'e'
// enabled, 'g' greyed, 'c' enabled and checked, 'C' greyed and checked,
// 'p' a submenu.
struct Item {
  const char* caption;
  char state;
};

struct Popup {
  char letter;
  std::vector<Item> items;
};

char StateOf(const road::MenuItem& m)
{
  if (m.separator)
    return '-';
  if (m.submenu)
    return 'p';
  if (m.checked)
    return m.enabled ? 'c' : 'C';
  return m.enabled ? 'e' : 'g';
}

std::string Describe(const road::MenuItem& m)
{
  std::string caption;
  for (char c : m.caption)
    caption += c == '\t' ? std::string("\\t") : std::string(1, c);
  return "{\"" + caption + "\", '" + StateOf(m) + "'}";
}

// Opens the popup by its letter, compares its items and closes it with Esc.
void CheckPopup(road::Road& r, const Popup& popup)
{
  SCOPED_TRACE(std::string("Alt+") + popup.letter);
  r.Key(WORD(popup.letter), VK_MENU);
  const std::vector<road::MenuItem> items = r.OpenMenuItems();
  std::string shown;
  for (const road::MenuItem& m : items)
    shown += Describe(m) + ",\n";
  EXPECT_EQ(popup.items.size(), items.size()) << shown;
  for (size_t i = 0; i < items.size() && i < popup.items.size(); ++i) {
    const Item& want = popup.items[i];
    SCOPED_TRACE(want.caption);
    if (!*want.caption) {
      EXPECT_TRUE(items[i].separator) << Describe(items[i]);
      continue;
    }
    // A caption ending with "*" stands for those that start with the text
    // before it (the window list's items).
    const std::string caption = want.caption;
    if (caption.back() == '*')
      EXPECT_EQ(0u, items[i].caption.find(caption.substr(0, caption.size() - 1))) << items[i].caption;
    else
      EXPECT_EQ(caption, items[i].caption);
    EXPECT_EQ(want.state, StateOf(items[i])) << Describe(items[i]);
  }
  r.Key(VK_ESCAPE);
  r.Key(VK_ESCAPE);
  EXPECT_TRUE(r.WaitFor([&] { return !r.MenuShows(); })) << "the popup stayed open";
}

void CheckPopups(road::Road& r, const std::vector<Popup>& popups)
{
  for (const Popup& popup : popups)
    CheckPopup(r, popup);
}

// The popups both menus share.
const Popup kTools = {'T',
                      {{"&Record Macro\tCtrl+R", 'e'},
                       {"&Save Macro...", 'g'},
                       {"Run &Macro...\tCtrl+I", 'e'},
                       {"&Macros...", 'e'},
                       {"", '-'},
                       {"&Customize View...", 'e'},
                       {"Customize Field &Defaults...", 'e'},
                       {"Central &Files", 'p'},
                       {"", '-'},
                       {"&Options...", 'e'}}};

TEST(MenusRoad, TheMainWindowAloneOffersItsCommands)
{
  road::UserRoad r(road::Fixture("tickets.fixture"));
  ASSERT_NE(r.main, nullptr);
  CheckPopups(r, {
                     {'F',
                      {{"&Login...", 'e'},
                       {"&Account...", 'e'},
                       {"", '-'},
                       {"&Home\tAlt+Home", 'e'},
                       {"Object &List...\tCtrl+O", 'e'},
                       {"&View Alerts\tCtrl+L", 'e'},
                       {"", '-'},
                       {"E&xit", 'e'}}},
                     {'V', {{"&Toolbar", 'c'}, {"Status &Bar", 'c'}, {"&Macro Bar", 'e'}}},
                     kTools,
                     {'W',
                      {{"&Cascade", 'g'},
                       {"Tile &Horizontally", 'g'},
                       {"Tile &Vertically", 'g'},
                       {"&Arrange Icons", 'g'}}},
                     {'H',
                      {{"&Contents and Index\tF1", 'e'},
                       {"&Help Topics", 'g'},
                       {"", '-'},
                       {"&Product News", 'e'},
                       {"Product Show&case", 'e'},
                       {"&Service and Support", 'e'},
                       {"Zorvic &Home", 'e'},
                       {"", '-'},
                       {"&About Zorvic User", 'e'}}},
                 });
  r.Key('F', VK_MENU);
  r.OpenMenuItems();
  r.Shot("file");
  r.Key(VK_ESCAPE);
  r.Key(VK_ESCAPE);
  EXPECT_TRUE(r.Exit());
}

// The form window's popups in a mode: what changes from mode to mode is
// given as the states of the mode's items, in the menu's order.
struct FormStates {
  const char* mode;
  // View: Next, Previous, Next Chunk, Previous Chunk, Details, Results,
  // Advanced Search Bar, Refresh Search, Auto-Refresh.
  const char* view;
  // Actions: Save, Search, Save and Next, New Request, New Search, Modify
  // All, Delete, Copy to New, Set to Defaults, Clear All, Save Search.
  const char* actions;
  // Tools: Reporting, Sort Options, Status History; Window: New Window.
  const char* tools;
  char newWindow;
};

std::vector<Popup> FormPopups(const FormStates& s)
{
  const char* v = s.view;
  const char* a = s.actions;
  const char* t = s.tools;
  const Popup tools = {'T',
                       {{"Re&porting...", t[0]},
                        {"Sort &Options...", t[1]},
                        {"Status &History...\tCtrl+H", t[2]},
                        {"", '-'},
                        {"&Record Macro\tCtrl+R", 'e'},
                        {"&Save Macro...", 'g'},
                        {"Run &Macro...\tCtrl+I", 'e'},
                        {"&Macros...", 'e'},
                        {"", '-'},
                        {"&Customize View...", 'e'},
                        {"Customize Field &Defaults...", 'e'},
                        {"Central &Files", 'p'},
                        {"", '-'},
                        {"&Options...", 'e'}}};
  return {
      {'F',
       {{"&Login...", 'e'},
        {"&Account...", 'e'},
        {"", '-'},
        {"&Home\tAlt+Home", 'e'},
        {"Object &List...\tCtrl+O", 'e'},
        {"&View Alerts\tCtrl+L", 'e'},
        {"", '-'},
        {"Sen&d Form", 'p'},
        {"Send &Request", 'p'},
        {"Send Searc&h", 'p'},
        {"", '-'},
        {"&Print...\tCtrl+P", 'e'},
        {"", '-'},
        {"&Close", 'e'},
        {"E&xit", 'e'}}},
      {'V',
       {{"&Next \tCtrl+Page Dn", v[0]},
        {"&Previous \tCtrl+Page Up", v[1]},
        {"Ne&xt Chunk", v[2]},
        {"Pre&vious Chunk", v[3]},
        {"", '-'},
        {"&Toolbar", 'c'},
        {"Status &Bar", 'c'},
        {"&Macro Bar", 'e'},
        {"", '-'},
        {"&Details", v[4]},
        {"&Results", v[5]},
        {"Pane &Layout", 'p'},
        {"Advanced &Search Bar", v[6]},
        {"Pr&ompt Bar", 'p'},
        {"", '-'},
        {"Re&fresh Search\tF5", v[7]},
        {"&Auto-Refresh...", v[8]}}},
      {'A',
       {{"&Save\tCtrl+Enter", a[0]},
        {"&Search\tCtrl+Enter", a[1]},
        {"Save &and Next\tCtrl+Y", a[2]},
        {"", '-'},
        {"Ne&w Tickets\tF2", a[3]},
        {"New S&earch \tF3", a[4]},
        {"", '-'},
        {"&Modify All", a[5]},
        {"&Delete\tCtrl+D", a[6]},
        {"C&opy to New\tCtrl+T", a[7]},
        {"Set to Defa&ults\tCtrl+U", a[8]},
        {"Cl&ear All\tCtrl+E", a[9]},
        {"", '-'},
        {"Recent &New Forms", 'e'},
        {"", '-'},
        {"Def&ined Searches", 'p'},
        {"&My Searches", 'p'},
        {"&Recent Searches", 'p'},
        {"View Def&ined Searches", 'p'},
        {"View &My Searches", 'p'},
        {"View &Recent Searches", 'p'},
        {"Sa&ve Search...", a[10]},
        {"Ma&nage", 'p'}}},
      tools,
      {'W',
       {{"&New Window", s.newWindow},
        {"", '-'},
        {"&Cascade", 'e'},
        {"Tile &Horizontally", 'e'},
        {"Tile &Vertically", 'e'},
        {"&Arrange Icons", 'e'},
        {"", '-'},
        {"&1 *", 'c'}}},
      {'H',
       {{"&Contents and Index\tF1", 'e'},
        {"&Help Topics", 'g'},
        {"Help For This &Application", 'e'},
        {"", '-'},
        {"&Product News", 'e'},
        {"Product Show&case", 'e'},
        {"&Service and Support", 'e'},
        {"Zorvic &Home", 'e'},
        {"", '-'},
        {"&About Zorvic User", 'e'}}},
  };
}

constexpr UINT kGetMode = WM_USER + 1061;  // the form view's window mode (test hooks)

// Waits until the active form window's view is in the mode.
HWND ViewInMode(road::Road& r, HWND main, int mode)
{
  HWND view = nullptr;
  r.WaitFor([&] { return (view = r.FormView(main)) && r.Hook(view, kGetMode).first == mode; }, road::kWait);
  return view && r.Hook(view, kGetMode).first == mode ? view : nullptr;
}

TEST(MenusRoad, TheFormWindowOffersItsCommandsInEachMode)
{
  road::SearchRoad r(road::Fixture("commands.fixture"), "Tickets");
  ASSERT_NE(r.view, nullptr);
  HWND main = r.main;
  // A new search window: the form only, nothing typed.
  {
    SCOPED_TRACE("search");
    CheckPopups(r, FormPopups({"search", "ggggCeeeg", "geg" "eg" "eeeee" "g", "eeg", 'e'}));
    r.Shot("search");
  }
  // Its search (Ctrl+Enter): the first of the four requests to modify.
  r.Key(VK_RETURN, VK_CONTROL);
  ASSERT_TRUE(r.WaitForLog("list Tickets ")) << r.ServerLog().Text();
  ASSERT_NE(nullptr, ViewInMode(r, main, 4));
  {
    SCOPED_TRACE("modify");
    CheckPopups(r, FormPopups({"modify", "eeggccgee", "ggg" "ee" "eeegg" "e", "eeg", 'e'}));
  }
  // Modify All on the selected request.
  ASSERT_TRUE(r.Menu({"Actions", "Modify All"}));
  ASSERT_NE(nullptr, ViewInMode(r, main, 5));
  {
    SCOPED_TRACE("modify all");
    CheckPopups(r, FormPopups({"modify all", "ggggccgee", "ggg" "ee" "eegge" "e", "eeg", 'g'}));
  }
  // A new request (F2).
  r.Key(VK_F2);
  ASSERT_NE(nullptr, ViewInMode(r, main, 1));
  {
    SCOPED_TRACE("submit");
    CheckPopups(r, FormPopups({"submit", "ggggCCggg", "ggg" "ge" "ggg" "ee" "g", "geg", 'e'}));
    r.Key('A', VK_MENU);
    r.OpenMenuItems();
    r.Shot("submit-actions");
    r.Key(VK_ESCAPE);
    r.Key(VK_ESCAPE);
  }
  EXPECT_TRUE(r.Exit());
}

}  // namespace menusroad
