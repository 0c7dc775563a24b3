// Every popup of zquser's menu bar as a person opens it (Alt and the
// popup's letter), its items compared with the window's command tables:
// the caption with its access key and key, and whether the item is enabled
// or checked in that state of the program, and every item's access key,
// which no other item of its popup shares unless the command tables give
// both captions so. The main window alone, then one form window walked
// through its modes: search, modify, modify all, submit; and a window a
// macro opens to display requests.
#include <cctype>
#include <map>
#include <string>
#include <utility>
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

// The caption's access key (the letter after a single "&"), lower case; 0
// for none.
char AccessKey(const std::string& caption)
{
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&')
      continue;
    if (caption[i + 1] != '&')
      return char(std::tolower(static_cast<unsigned char>(caption[i + 1])));
    ++i;
  }
  return 0;
}

// The caption before its key, without trailing blanks.
std::string Name(const std::string& caption)
{
  std::string name = caption.substr(0, caption.find('\t'));
  while (!name.empty() && name.back() == ' ')
    name.pop_back();
  return name;
}

// Items whose captions, as the command tables give them, share their key.
bool SharedByTables(const std::string& a, const std::string& b)
{
  static const std::pair<const char*, const char*> kShared[] = {
      {"&Login...", "Object &List..."},       {"&Save", "&Search"},          {"New S&earch", "Cl&ear All"},
      {"Run &Macro...", "&Macros..."},        {"Sort &Options...", "&Options..."},
      {"&Contents and Index", "Product Show&case"},
  };
  for (const auto& shared : kShared)
    if ((Name(a) == shared.first && Name(b) == shared.second) || (Name(a) == shared.second && Name(b) == shared.first))
      return true;
  return false;
}

// Every item has an access key, and no other item of the popup has it.
void CheckAccessKeys(const std::vector<road::MenuItem>& items)
{
  std::map<char, std::string> taken;
  for (const road::MenuItem& m : items) {
    if (m.separator)
      continue;
    const char key = AccessKey(m.caption);
    EXPECT_NE(0, key) << "no access key: " << m.caption;
    if (!key)
      continue;
    const auto at = taken.find(key);
    if (at == taken.end())
      taken[key] = m.caption;
    else
      EXPECT_TRUE(SharedByTables(at->second, m.caption)) << at->second << " and " << m.caption << " share " << key;
  }
}

// Opens the popup by its letter, compares its items (a popup given no
// items: their access keys only) and closes it with Esc.
void CheckPopup(road::Road& r, const Popup& popup)
{
  SCOPED_TRACE(std::string("Alt+") + popup.letter);
  r.Key(WORD(popup.letter), VK_MENU);
  const std::vector<road::MenuItem> items = r.OpenMenuItems();
  std::string shown;
  for (const road::MenuItem& m : items)
    shown += Describe(m) + ",\n";
  CheckAccessKeys(items);
  if (popup.items.empty()) {
    EXPECT_FALSE(items.empty());
    r.Key(VK_ESCAPE);
    r.Key(VK_ESCAPE);
    EXPECT_TRUE(r.WaitFor([&] { return !r.MenuShows(); })) << "the popup stayed open";
    return;
  }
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

// The recent lists at the end of File, over Exit.
const std::vector<Item> kRecentLists = {{"Recent &New Forms", 'p'},    {"Recent &Search Forms", 'p'},
                                        {"Recent &Requests", 'p'},     {"Recent &Entry Points", 'p'},
                                        {"", '-'},                     {"E&xit", 'e'}};

// Help; a form window adds its application's help.
Popup HelpPopup(bool formWindow)
{
  Popup help = {'H',
                {{"&Contents and Index\tF1", 'e'},
                 {"What's &This?\tShift+F1", 'e'},
                 {"", '-'},
                 {"&Product News", 'e'},
                 {"Product Show&case", 'e'},
                 {"&Service and Support", 'e'},
                 {"Zorvic &Home", 'e'},
                 {"", '-'},
                 {"&About Zorvic User", 'e'}}};
  if (formWindow)
    help.items.insert(help.items.begin() + 2, {"Help &For This Application", 'e'});
  return help;
}

constexpr UINT kHelpTopic = 0x835;  // What's This?: -1 while it waits, else its last topic (test hooks)

TEST(MenusRoad, TheMainWindowAloneOffersItsCommands)
{
  road::UserRoad r(road::Fixture("tickets.fixture"));
  ASSERT_NE(r.main, nullptr);
  std::vector<Popup> popups = {
                     {'F',
                      {{"&Login...", 'e'},
                       {"&Account...", 'e'},
                       {"", '-'},
                       {"&Home\tAlt+Home", 'e'},
                       {"Object &List...\tCtrl+O", 'e'},
                       {"&View Alerts\tCtrl+L", 'e'},
                       {"", '-'}}},
                     {'V', {{"&Toolbar", 'c'}, {"Status &Bar", 'c'}, {"&Macro Bar", 'e'}}},
                     kTools,
                     {'W',
                      {{"&Cascade", 'g'},
                       {"Tile &Horizontally", 'g'},
                       {"Tile &Vertically", 'g'},
                       {"&Arrange Icons", 'g'}}},
                     HelpPopup(false),
                 };
  popups[0].items.insert(popups[0].items.end(), kRecentLists.begin(), kRecentLists.end());
  CheckPopups(r, popups);
  r.Key('F', VK_MENU);
  r.OpenMenuItems();
  r.Shot("file");
  r.Key(VK_ESCAPE);
  r.Key(VK_ESCAPE);

  // What's This? by its key: the next click or menu item asks for its help
  // and does nothing else: a button or item its command's topic (0x10000 +
  // the command), a window without a topic of its own the main window's
  // (0x10000 + 5000). Esc leaves the mode. The profile has no help file:
  // the program says so.
  HWND toolbar = GetDlgItem(r.main, 0xE800);
  HWND statusBar = GetDlgItem(r.main, 0xE801);
  ASSERT_TRUE(toolbar && statusBar);
  static const struct {
    const char* name;
    UINT button;  // a toolbar button clicked, or
    WORD letter;  // a File item chosen by its letter, or
    bool bStatusBar;  // the status bar clicked; none of them: Esc
    LRESULT topic;
  } kAsked[] = {{"Home button", 7502, 0, false, 0x10000 + 7502},
                {"File > Account...", 0, 'A', false, 0x10000 + 7326},
                {"status bar", 0, 0, true, 0x10000 + 5000},
                {"Esc", 0, 0, false, 0}};
  for (const auto& c : kAsked) {
    SCOPED_TRACE(c.name);
    r.Key(VK_F1, VK_SHIFT);
    ASSERT_TRUE(r.WaitFor([&] { return r.Hook(r.main, kHelpTopic).first == -1; })) << "no help mode";
    if (c.button) {
      r.Click(toolbar, r.ButtonPoint(toolbar, int(c.button)));
    } else if (c.letter) {
      r.Key('F', VK_MENU);
      r.OpenMenuItems();
      r.Key(c.letter);
    } else if (c.bStatusBar) {
      r.Click(statusBar);
    } else {
      r.Key(VK_ESCAPE);
    }
    if (c.topic) {
      const road::Box box = r.AnswerBox();
      EXPECT_EQ("No help available", box.text);
    }
    EXPECT_TRUE(r.WaitFor([&] { return r.Hook(r.main, kHelpTopic).first != -1; }));
    EXPECT_EQ(c.topic, r.Hook(r.main, kHelpTopic).first);
    EXPECT_EQ(nullptr, r.FindWindow("#32770", nullptr)) << r.ShownText();
  }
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
  // Tools: the window's own commands over the main window's.
  Popup tools = kTools;
  tools.items.insert(tools.items.begin(), {{"Re&porting...", t[0]},
                                           {"Sort &Options...", t[1]},
                                           {"Status &History...\tCtrl+H", t[2]},
                                           {"", '-'}});
  std::vector<Popup> popups = {
      {'F',
       {{"&Login...", 'e'},
        {"&Account...", 'e'},
        {"", '-'},
        {"&Home\tAlt+Home", 'e'},
        {"Object &List...\tCtrl+O", 'e'},
        {"&View Alerts\tCtrl+L", 'e'},
        {"", '-'},
        {"Send &Form", 'p'},
        {"Send Re&quest", 'p'},
        {"Sen&d Search", 'p'},
        {"", '-'},
        {"&Print...\tCtrl+P", 'e'},
        {"", '-'},
        {"&Close", 'e'},
        {"", '-'}}},
      {'E', {}},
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
        {"Def&ined Searches", 'p'},
        {"M&y Searches", 'p'},
        {"&Recent Searches", 'p'},
        {"View De&fined Searches", 'p'},
        {"View My Sear&ches", 'p'},
        {"View Recen&t Searches", 'p'},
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
      HelpPopup(true),
  };
  popups[0].items.insert(popups[0].items.end(), kRecentLists.begin(), kRecentLists.end());
  return popups;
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
  road::Profile profile;
  profile.folders.push_back("zqcmds");
  profile.files.push_back({"zqcmds\\vpn.zqq", "ShowVPN\nSet-schema: Tickets\x01localhost\nQuery: \x01"
                                               "8=VPN\x01\x02\nDisplay: \nend\nhelp VPN requests\n"});
  road::SearchRoad r(road::Fixture("commands.fixture"), "Tickets", profile);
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
  // A new search (F3), then a new request (F2).
  r.Key(VK_F3);
  ASSERT_NE(nullptr, ViewInMode(r, main, 2)) << r.ShownText();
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
  // The commands that ask in a dialog, by their key or their menu item:
  // the dialog shows, Esc closes it.
  static const struct {
    const char* name;
    WORD key, modifier;
    std::vector<const char*> menu;
    const char* caption;
  } kDialogs[] = {
      {"Ctrl+O", 'O', VK_CONTROL, {}, "Object List"},
      {"Ctrl+F", 'F', VK_CONTROL, {}, "Object List"},
      {"Ctrl+I", 'I', VK_CONTROL, {}, "Run Macro"},
      {"Sort Options", 0, 0, {"Tools", "Sort Options..."}, "Sort Options"},
  };
  for (const auto& c : kDialogs) {
    SCOPED_TRACE(c.name);
    if (c.key)
      r.Key(c.key, c.modifier);
    else
      ASSERT_TRUE(r.Menu({c.menu[0], c.menu[1]}));
    HWND dialog = r.Window("#32770", c.caption);
    ASSERT_NE(dialog, nullptr) << r.ShownText();
    r.Key(VK_ESCAPE);
    EXPECT_TRUE(r.WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); })) << r.ShownText();
  }

  // The profile's macro displays the request it finds in a window of its
  // own: display mode, once the new request's window is closed.
  ASSERT_TRUE(r.Menu({"File", "Close"}));
  ASSERT_TRUE(r.WaitFor([&] { return !r.FormView(main); }, road::kWait)) << r.ShownText();
  r.Key('I', VK_CONTROL);
  HWND run = r.Window("#32770", "Run Macro");
  ASSERT_NE(run, nullptr) << r.ShownText();
  HWND macros = r.Child(run, "ListBox");
  ASSERT_NE(macros, nullptr);
  r.Click(macros, POINT{30, 6});
  r.Key(VK_RETURN);
  ASSERT_NE(nullptr, ViewInMode(r, main, 3)) << r.ShownText();
  {
    SCOPED_TRACE("display");
    CheckPopups(r, FormPopups({"display", "ggggCeggg", "ggg" "ee" "ggggg" "g", "ggg", 'g'}));
    r.Shot("display");
  }
  EXPECT_TRUE(r.Exit());
}

}  // namespace menusroad
