// The report window and the screen report as a user reaches their
// commands, in one start on a fresh profile: Tickets searched by owner,
// both requests chosen, the toolbar's Reporting button. Every popup of each
// window is opened by Alt and its letter and read item by item (caption,
// enabled, checked) against the window's command table, before and after
// the temporary style changes; every key of the report window's table is
// pressed and what it did is read (the sheet or dialog shown, the style
// file written or gone, the printer's file), and the main window's keys
// that the table lacks do nothing there; each report toolbar button shows
// its tip and its prompt, and is enabled by the same rules as its item.
// reportmenus_tip.png and reportmenus_screen.png beside this file are the
// road's screenshots of a tip and of the screen report.
#include <string.h>

#include <string>
#include <vector>

#include "roadsteps.h"
#include "roadtest.h"
#include "testprinter.h"

#include <commctrl.h>

namespace reportmenusroad {

constexpr unsigned kOwner = 536870913;
// The toolbar's buttons the road reads: the form's Reporting and the
// report commands.
constexpr int kReporting = 7306;
constexpr int kProperties = 7377, kSave = 7370, kPrint = 7374, kPreview = 7373;
constexpr char kReportTitle[] = "Report -- Tickets (localhost)";
constexpr char kScreenTitle[] = "Report Preview -- Tickets (localhost)";

// A popup as text, one item a line: the caption as the menu holds it, then
// " [g]" when greyed, " [c]" checked, " [p]" opening a submenu; "---" a
// separator (whose state is the menu's own business).
std::string Shown(const std::vector<road::MenuItem>& items)
{
  std::string text;
  for (const auto& i : items)
    text += i.separator ? std::string("---\n")
                        : i.caption + (i.enabled ? "" : " [g]") + (i.checked ? " [c]" : "") +
                              (i.submenu ? " [p]" : "") + "\n";
  return text;
}

// The popup that Alt and the letter open (and then the further keys, into
// a submenu), compared with the expected text; closed again with Esc.
void ExpectPopup(road::Road& r, char letter, const std::string& expected, WORD further = 0)
{
  SCOPED_TRACE(std::string("Alt+") + letter);
  r.Key(letter, VK_MENU);
  int escapes = 2;
  if (further) {
    r.OpenMenuItems();
    r.Key(further);
    ++escapes;
  }
  EXPECT_EQ(expected, Shown(r.OpenMenuItems()));
  for (int i = 0; i < escapes; ++i)
    r.Key(VK_ESCAPE);
  EXPECT_TRUE(r.WaitFor([&] { return !r.MenuShows(); })) << "the popup stayed open";
}

// The Window popup's fixed items; the list of windows follows them.
const char kWindowItems[] = "&New Window [g]\n---\n&Cascade\nTile &Horizontally\nTile &Vertically\n&Arrange Icons\n";
const char kEditItems[] = "Cu&t [g]\n&Copy [g]\n&Paste [g]\nC&lear [g]\n";
const char kHelpItems[] = "&Contents and Index\tF1\n---\n&About Zorvic User\n";

// The report window's Report popup: `g` the state of the items enabled
// "as Preview", `s` of Save, `a` of Save As, `d` of Delete.
std::string ReportItems(const char* s, const char* a, const char* d, const char* g)
{
  return std::string("&New...\n&Save\tAlt+S") + s + "\nSave &As..." + a + "\n&Delete\tDel" + d + "\n---\nPre&view" + g +
         "\n&Print\tAlt+P" + g + "\n&Export To [p]\n---\nP&roperties\tEnter\n";
}

// The states of the report commands' buttons, Properties, Save, Print and
// Preview in order: "e" enabled, "g" greyed.
std::string ReportButtons(HWND toolbar)
{
  std::string states;
  for (int command : {kProperties, kSave, kPrint, kPreview})
    states += SendMessageA(toolbar, TB_GETSTATE, WPARAM(command), 0) & TBSTATE_ENABLED ? "e" : "g";
  return states;
}

// A new top-level window (a dialog, the object list) of the program within
// a second, by its caption; none is what the key's absence should give.
bool DialogShows(road::Road& r, const char* caption)
{
  HWND dialog = r.Window("#32770", caption, 1000);
  if (!dialog)
    return false;
  r.Key(VK_ESCAPE);
  r.WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); });
  return true;
}

// Whether a top-level window of the program besides the main window (and
// its tips) shows within a second.
bool WindowBesideMainShows(road::Road& r, HWND main)
{
  return road::Road::WaitFor(
      [&] {
        for (HWND w : r.Shown()) {
          char cls[64] = "";
          GetClassNameA(w, cls, sizeof cls);
          if (w != main && strcmp(cls, TOOLTIPS_CLASSA) != 0)
            return true;
        }
        return false;
      },
      1000);
}

// The printer's pages after the key or click that printed; empty (a
// failure said why) when the file did not come.
std::vector<std::string> PrintedPages(road::Road& r, const char* leaf)
{
  const std::string printed = r.Scratch(leaf);
  if (!testprinter::CopyFinishedOutput(printed, 30000)) {
    ADD_FAILURE() << "nothing printed: " << r.ShownText();
    return {};
  }
  DeleteFileA(testprinter::OutputPath().c_str());
  return testprinter::PrintedPages(printed);
}

TEST(ReportMenusRoad, EveryCommandOfTheReportWindowAndTheScreenReportIsWithinReach)
{
  road::Profile profile;
  profile.folders.push_back("zqcmds");
  road::UserRoad r(road::Fixture("tickets.fixture"), profile);
  ASSERT_NE(r.main, nullptr);
  const HWND main = r.main;
  HWND view = road::OpenSearch(r, main, "Tickets");
  ASSERT_NE(view, nullptr);
  HWND results = road::SearchFor(r, view, kOwner, "ana");
  ASSERT_NE(results, nullptr);
  ASSERT_EQ(2, r.RowCount(results));
  r.Click(results, r.RowPoint(results, 0));
  r.Key(VK_DOWN, VK_SHIFT);
  r.Settle(500);
  HWND toolbar = r.Child(main, "ToolbarWindow32");
  ASSERT_NE(toolbar, nullptr);
  const POINT reporting = r.ButtonPoint(toolbar, kReporting);
  ASSERT_GE(reporting.x, 0);
  r.Click(toolbar, reporting);
  HWND report = nullptr;
  ASSERT_TRUE(r.WaitFor(
      [&] { return road::Road::Text(report = road::ActiveMdiChild(main)) == kReportTitle; }, road::kWait))
      << road::Road::Text(road::ActiveMdiChild(main));
  HWND styles = r.Child(report, "SysListView32");
  ASSERT_NE(styles, nullptr);
  ASSERT_TRUE(r.WaitFor([&] { return r.RowCount(styles) == 1; }));
  r.Settle(500);
  HWND status = r.Child(main, "msctls_statusbar32");
  ASSERT_NE(status, nullptr);
  DeleteFileA(testprinter::OutputPath().c_str());

  // The temporary style, unchanged: only New and Properties act on it.
  const std::string windows = std::string(kWindowItems) + "---\n&1 Tickets (Modify)\n&2 " + kReportTitle + " [c]\n";
  ExpectPopup(r, 'F', "P&rint...\tCtrl+P [g]\n---\n&Close\nE&xit\n");
  ExpectPopup(r, 'E', kEditItems);
  r.Key('R', VK_MENU);
  r.OpenMenuItems();
  // The popup opened by its key shows its first item's prompt.
  EXPECT_TRUE(road::Road::WaitFor([&] { return r.PaneText(status, 0) == "Create a new report style"; }))
      << r.PaneText(status, 0);
  r.Key(VK_ESCAPE);
  r.Key(VK_ESCAPE);
  ExpectPopup(r, 'R', ReportItems(" [g]", " [g]", " [g]", " [g]"));
  ExpectPopup(r, 'W', windows);
  ExpectPopup(r, 'H', kHelpItems);
  // The keys of the table that act only on a changed or saved style do
  // nothing yet: no box, no dialog, nothing printed; the main window's keys
  // the table lacks (the object list, running a macro) do nothing at all.
  static const struct {
    WORD vk, modifier;
    const char* what;
  } kIdleKeys[] = {{VK_DELETE, 0, "Del"},    {'S', VK_MENU, "Alt+S"},    {'P', VK_MENU, "Alt+P"},
                   {'P', VK_CONTROL, "Ctrl+P"}, {'O', VK_CONTROL, "Ctrl+O"}, {'I', VK_CONTROL, "Ctrl+I"}};
  for (const auto& k : kIdleKeys) {
    SCOPED_TRACE(k.what);
    r.Key(k.vk, k.modifier);
    r.Settle(300);
    if (WindowBesideMainShows(r, main)) {
      ADD_FAILURE() << r.ShownText();
      r.Key(VK_ESCAPE);
      r.Settle(500);
    }
    EXPECT_EQ(kReportTitle, road::Road::Text(road::ActiveMdiChild(main)));
  }
  EXPECT_TRUE(testprinter::Output().empty());
  EXPECT_EQ("eggg", ReportButtons(toolbar));

  // Ctrl+Enter opens the style's properties as Enter does; Enter's sheet
  // gets every field (Add All) and OK, which changes the style.
  r.Key(VK_RETURN, VK_CONTROL);
  EXPECT_TRUE(DialogShows(r, "Properties - << New Style >>")) << r.ShownText();
  r.Key(VK_RETURN);
  HWND sheet = r.Window("#32770", "Properties - << New Style >>");
  ASSERT_NE(sheet, nullptr) << r.ShownText();
  r.Click(r.Child(sheet, "Button", "Add A&ll >>"));
  ASSERT_TRUE(road::CloseWith(r, sheet, "OK"));
  r.Settle(500);
  r.Shot("changed");

  // The changed temporary style: it can be saved (as a new style), shown,
  // printed and exported, not deleted.
  ExpectPopup(r, 'F', "P&rint...\tCtrl+P\n---\n&Close\nE&xit\n");
  ExpectPopup(r, 'R', ReportItems("", "", " [g]", ""));
  ExpectPopup(r, 'R', "&File...\n&Application... [g]\n", 'E');
  const struct {
    int command;
    const char* tip;
    const char* prompt;
  } kButtons[] = {
      {kProperties, "Properties", "Change the report style's fields and layout"},
      {kSave, "Save", "Save the report style"},
      {kPrint, "Print", "Print the report"},
      {kPreview, "Preview", "Show the report on the screen"},
  };
  EXPECT_EQ("eeee", ReportButtons(toolbar));
  for (const auto& b : kButtons) {
    SCOPED_TRACE(b.tip);
    road::Hover(r, toolbar, r.ButtonPoint(toolbar, b.command));
    EXPECT_EQ(b.tip, road::ToolbarTip(r, toolbar, b.tip));
    EXPECT_TRUE(road::Road::WaitFor([&] { return r.PaneText(status, 0) == b.prompt; })) << r.PaneText(status, 0);
  }
  r.Shot("tip");

  // Alt+P prints on the default printer; Ctrl+P asks for the printer
  // first, and Cancel prints nothing.
  r.Key('P', VK_MENU);
  std::vector<std::string> pages = PrintedPages(r, "alt-p.ps");
  ASSERT_EQ(1u, pages.size());
  EXPECT_NE(std::string::npos, pages[0].find("New laptop for the intern")) << pages[0];
  r.Key('P', VK_CONTROL);
  EXPECT_TRUE(DialogShows(r, "Print")) << r.ShownText();
  r.Settle(500);
  EXPECT_TRUE(testprinter::Output().empty());

  // Alt+S on the temporary style saves it as a new one; Del on that style
  // deletes its file (no question by default) and lists the temporary
  // style alone again.
  r.Key('S', VK_MENU);
  HWND saveAs = r.Window("#32770", "Save Report Style As");
  ASSERT_NE(saveAs, nullptr) << r.ShownText();
  r.Settle(300);
  r.TypeInto(r.Child(GetDlgItem(saveAs, 9522), "Edit"), "Keys");
  r.Click(r.Child(saveAs, "Button", "OK"));
  ASSERT_TRUE(r.WaitFor([&] { return !IsWindow(saveAs); }, road::kWait)) << r.ShownText();
  const std::string file = r.Home() + "\\zqcmds\\Keys.zqr";
  EXPECT_EQ("Keys\r\n", road::FileBytes(file).substr(0, 6));
  ASSERT_TRUE(r.WaitFor([&] { return r.FindRow(styles, 0, "Keys") == 1; }));
  r.Click(styles, r.RowPoint(styles, 1));
  r.Settle(500);
  ExpectPopup(r, 'R', ReportItems(" [g]", "", "", ""));
  r.Key(VK_DELETE);
  EXPECT_TRUE(r.WaitFor([&] { return r.RowCount(styles) == 1; })) << r.RowCount(styles);
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(file.c_str()));
  r.Shot("deleted");

  // The toolbar's Preview button on the changed temporary style (Enter,
  // then Add All again): the screen report, with the same toolbar, in which
  // only Print acts.
  r.Key(VK_RETURN);
  sheet = r.Window("#32770", "Properties - << New Style >>");
  ASSERT_NE(sheet, nullptr) << r.ShownText();
  r.Click(r.Child(sheet, "Button", "Add A&ll >>"));
  ASSERT_TRUE(road::CloseWith(r, sheet, "OK"));
  r.Settle(500);
  r.Click(toolbar, r.ButtonPoint(toolbar, kPreview));
  ASSERT_TRUE(r.WaitFor([&] { return road::Road::Text(road::ActiveMdiChild(main)) == kScreenTitle; }, road::kWait))
      << road::Road::Text(road::ActiveMdiChild(main));
  r.Settle(500);
  r.Shot("screen-report");
  ExpectPopup(r, 'F', "P&rint...\tCtrl+P\n&Print\tAlt+P\n---\n&Close\nE&xit\n");
  ExpectPopup(r, 'E', kEditItems);
  ExpectPopup(r, 'W', std::string(kWindowItems) + "---\n&1 Tickets (Modify)\n&2 " + kReportTitle + "\n&3 " +
                          kScreenTitle + " [c]\n");
  ExpectPopup(r, 'H', kHelpItems);
  EXPECT_EQ("ggeg", ReportButtons(toolbar));
  road::Hover(r, toolbar, r.ButtonPoint(toolbar, kPrint));
  EXPECT_EQ("Print", road::ToolbarTip(r, toolbar, "Print"));
  r.Key('O', VK_CONTROL);
  EXPECT_FALSE(DialogShows(r, "Object List"));
  r.Key('P', VK_CONTROL);
  EXPECT_TRUE(DialogShows(r, "Print")) << r.ShownText();
  // The toolbar's Print and Alt+P both print the report's lines.
  r.Click(toolbar, r.ButtonPoint(toolbar, kPrint));
  pages = PrintedPages(r, "screen-button.ps");
  ASSERT_EQ(1u, pages.size());
  EXPECT_NE(std::string::npos, pages[0].find("Title : Printer on floor 3 jams")) << pages[0];
  r.Key('P', VK_MENU);
  pages = PrintedPages(r, "screen-alt-p.ps");
  ASSERT_EQ(1u, pages.size());
  EXPECT_NE(std::string::npos, pages[0].find("Title : New laptop for the intern")) << pages[0];

  // Closing both windows: the changed style is left unsaved.
  r.Key(VK_F4, VK_CONTROL);
  r.Settle(300);
  r.Key(VK_F4, VK_CONTROL);
  if (r.MessageBox(3000).window)
    r.Key('N');
  EXPECT_TRUE(r.Exit());
}

}  // namespace reportmenusroad
