// A macro recorded, saved and played as a person does it, through the
// Tools menu: recording started, a search of Tickets by a typed title,
// the window closed, the macro saved under a name, then run from the Run
// Macro dialog; the played macro searches the server again with the same
// qualification.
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

}  // namespace macroroad
