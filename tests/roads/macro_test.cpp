// A macro recorded, saved and played as a person does it, through the
// Tools menu: recording started, a search of Tickets by a typed title,
// the window closed, the macro saved under a name, then run from the Run
// Macro dialog; the played macro searches the server again with the same
// qualification. A macro another program asks for over DDE while the Run
// Macro dialog is open waits until the dialog closes.
#include <algorithm>

#include "osdde.h"
#include "roadsteps.h"
#include "roadtest.h"

namespace macroroad {

constexpr unsigned kTitle = 8;

TEST(MacroRoad, ARecordedSearchIsSavedAndPlayedAgain)
{
  road::UserRoad r(road::Fixture("tickets.fixture"));
  ASSERT_NE(r.main, nullptr);
  HWND main = r.main;
  ASSERT_TRUE(r.Menu({"Tools", "Record Macro"}));
  HWND view = road::OpenSearch(r, main, "Tickets");
  ASSERT_NE(view, nullptr);
  ASSERT_NE(road::SearchFor(r, view, kTitle, "VPN"), nullptr);
  r.Menu({"File", "Close"});
  r.WaitFor([&] { return !r.FormView(main); }, road::kWait);
  r.Settle(500);

  ASSERT_TRUE(r.Menu({"Tools", "Save Macro..."}));
  HWND save = r.Window("#32770", "Save Macro");
  ASSERT_NE(save, nullptr) << r.ShownText();
  r.Shot("save-macro");
  r.Type("FindVPN");
  r.Key(VK_RETURN);
  // On a fresh profile the macro folder is not yet in the search path: the
  // program asks to add it, and a person answers Yes.
  const road::Box ask = r.MessageBox(3000);
  if (ask.window) {
    r.Shot("add-folder");
    r.Key('Y');
  }
  r.WaitFor([&] { return !IsWindow(save); }, road::kWait);
  ASSERT_FALSE(IsWindow(save)) << r.MessageBox(0).text;
  r.Settle(500);

  const int listings = r.ServerLog().Count("list Tickets ");
  ASSERT_TRUE(r.Menu({"Tools", "Run Macro..."}));
  HWND run = r.Window("#32770", "Run Macro");
  ASSERT_NE(run, nullptr) << r.ShownText();
  // The one macro saved, chosen in the list.
  HWND macros = r.Child(run, "ListBox");
  ASSERT_NE(macros, nullptr);
  r.Click(macros, POINT{30, 6});
  r.Shot("run-macro");
  r.Key(VK_RETURN);
  ASSERT_TRUE(r.WaitForLog("list Tickets ", listings + 1)) << r.ServerLog().Text();
  r.Settle(1000);
  const std::vector<std::string> quals = r.ServerLog().Lines("qual Tickets ");
  ASSERT_GE(quals.size(), 2u);
  EXPECT_EQ(quals[quals.size() - 2], quals.back());
  r.Shot("played");
  EXPECT_TRUE(r.Exit());
}

// The DDE request is acknowledged at once, but its macro does not play
// inside the open dialog: the dialog stays in front and answers (Escape
// closes it), and then the macro plays.
TEST(MacroRoad, ADdeMacroWaitsForTheRunMacroDialogToClose)
{
  road::Profile profile;
  profile.folders.push_back("zqcmds");
  profile.files.push_back({"zqcmds\\vpn.zqq", "FindVPN\nSet-schema: Tickets\x01localhost\nQuery: \x01"
                                               "8=VPN\x01\x02\nEntry-list: \nend\nhelp VPN requests\n"});
  road::UserRoad r(road::Fixture("tickets.fixture"), profile);
  ASSERT_NE(r.main, nullptr);
  const int listings = r.ServerLog().Count("list Tickets ");
  ASSERT_TRUE(r.Menu({"Tools", "Run Macro..."}));
  HWND run = r.Window("#32770", "Run Macro");
  ASSERT_NE(run, nullptr) << r.ShownText();

  ASSERT_TRUE(OSDDEStartClient());
  CGNString result;
  bool bDone = false;
  const std::string command = "[RunMacro(" + r.Home() + "\\zqcmds,FindVPN)]";
  EXPECT_TRUE(OSDDESend(CGNString("ZQUSER-SERVER"), CGNString("DoExecMacro"), CGNString(""), OS_DDE_EXECUTE,
                        CGNString(""), CGNString(command.c_str()), 5, 20, result, &bDone));
  EXPECT_TRUE(bDone) << static_cast<const char*>(result);
  r.Settle(1500);
  r.Shot("dde-during-run-macro");
  EXPECT_EQ(listings, r.ServerLog().Count("list Tickets ")) << r.ServerLog().Text();
  // The dialog above the main window, which would otherwise cover it.
  const std::vector<HWND> shown = r.Shown();
  const auto dialogAt = std::find(shown.begin(), shown.end(), run);
  EXPECT_LT(dialogAt, std::find(shown.begin(), shown.end(), r.main)) << r.ShownText();
  EXPECT_TRUE(IsWindowEnabled(run));

  r.Key(VK_ESCAPE);
  EXPECT_TRUE(r.WaitFor([&] { return !IsWindow(run); }, road::kWait));
  EXPECT_TRUE(r.WaitForLog("list Tickets ", listings + 1)) << r.ServerLog().Text();
  r.Settle(500);
  r.Shot("dde-played");
  EXPECT_TRUE(r.Exit());
}

}  // namespace macroroad
