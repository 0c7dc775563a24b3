// The user client started on a fresh profile as a new user starts it: the
// splash screen over the start (topmost, no taskbar button), the Login
// dialog in front typed into, the main window logged in with one user
// check on the server, and File > Exit ending the program. The splash
// screen's screenshot is kept beside this file (start_splash.png).
#include "roadtest.h"

namespace startroad {

TEST(StartRoad, AFreshProfileLogsInThroughTheDialogAndExitsFromTheMenu)
{
  road::Road r(road::Fixture("tickets.fixture"));
  ASSERT_TRUE(r.Ready()) << r.Error();
  ASSERT_TRUE(r.Start("zquser.exe"));
  HWND splash = nullptr;
  r.WaitFor([&] { return (splash = r.Splash()) != nullptr; }, 10000);
  EXPECT_NE(splash, nullptr);
  int colours = 0;
  r.Shot("splash", &colours);
  EXPECT_GT(colours, 4);
  ASSERT_TRUE(r.Login());
  HWND main = r.Main();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(r.WaitForLog("32 user joe"));
  EXPECT_EQ(1, r.ServerLog().Count("32 user joe"));
  // Nothing but the main window asks for the user.
  r.WaitFor([&] { return !r.Splash(); }, 10000);
  r.Settle(500);
  std::string shown;
  for (HWND w : r.Shown())
    shown += "[" + road::Road::Text(w) + "]";
  EXPECT_EQ(1u, r.Shown().size()) << shown;
  r.Shot("logged-in", &colours);
  EXPECT_GT(colours, 8);
  EXPECT_TRUE(r.Exit());
  EXPECT_EQ(0, r.WaitForEnd(0));
}

}  // namespace startroad
