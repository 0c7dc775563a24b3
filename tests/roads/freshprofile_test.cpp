// A new user's first starts on a fresh profile, as they look: the main
// window with its toolbar and status bar, the toolbar row in the button
// face with its disabled buttons drawn greyed, the Login dialog's banner
// across its whole width, Options left page by page and with OK without a
// box, its Logging page naming its log file in the home folder, and the About
// box centred on the main window with the build's version and an OK
// button. What the user changed in Options and in the View menu shows on
// the next start. The screenshots of the main window, of the Logging page
// and of the About box are kept beside this file (freshprofile_*.png).
#include <commctrl.h>

#include <cstdlib>
#include <set>

#include "roadsteps.h"
#include "roadtest.h"

#include "zwutlres.h"

namespace freshprofileroad {

constexpr int kReportingButton = 7306;  // the toolbar's Reporting, off without a form
constexpr int kRecentCount = 9660;  // Options, General: the recently used list's size

// The distinct colours of a square of the window's client area around a
// point.
std::set<COLORREF> Colours(HWND window, POINT at, int half)
{
  std::set<COLORREF> seen;
  for (int y = at.y - half; y <= at.y + half; ++y)
    for (int x = at.x - half; x <= at.x + half; ++x)
      seen.insert(road::Road::Pixel(window, POINT{x, y}));
  return seen;
}

RECT ScreenRect(HWND window)
{
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

// Whether the window shows centred on the other one (within a pixel of
// rounding each way).
bool CentredOn(HWND window, HWND on)
{
  const RECT w = ScreenRect(window), o = ScreenRect(on);
  return abs((w.left + w.right) - (o.left + o.right)) <= 2 && abs((w.top + w.bottom) - (o.top + o.bottom)) <= 2;
}

// The visible direct child of the window of the class, or null.
HWND ShownChild(HWND parent, const char* cls)
{
  for (HWND c = FindWindowExA(parent, nullptr, cls, nullptr); c; c = FindWindowExA(parent, c, cls, nullptr))
    if (IsWindowVisible(c))
      return c;
  return nullptr;
}

// The sheet's page that shows now.
HWND ShownPage(HWND sheet) { return ShownChild(sheet, "#32770"); }

TEST(FreshProfileRoad, TheFirstStartsLookAsDesignedAndKeepWhatTheUserChose)
{
  road::Road r(road::Fixture("tickets.fixture"));
  ASSERT_TRUE(r.Ready()) << r.Error();
  ASSERT_TRUE(r.Start("zquser.exe"));
  // The Login dialog's banner reaches its right edge.
  {
    HWND login = r.Window("#32770", "Login");
    ASSERT_NE(login, nullptr) << r.ShownText();
    HWND banner = FindWindowExA(login, nullptr, "Static", nullptr);
    ASSERT_NE(banner, nullptr);
    RECT client{};
    GetClientRect(login, &client);
    MapWindowPoints(login, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const RECT drawn = ScreenRect(banner);
    EXPECT_GE(drawn.right, client.right - 1) << drawn.right << " " << client.right;
    EXPECT_LE(drawn.left, client.left + 1);
  }
  HWND main = road::LogIn(r);
  ASSERT_NE(main, nullptr);
  r.Shot("main");

  HWND toolbar = r.Child(main, "ToolbarWindow32");
  HWND status = r.Child(main, "msctls_statusbar32");
  ASSERT_NE(toolbar, nullptr);
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(IsWindowVisible(toolbar));
  EXPECT_TRUE(IsWindowVisible(status));
  {
    RECT bar{};
    GetClientRect(toolbar, &bar);
    // The row right of the last button is the button face.
    EXPECT_EQ(road::Road::Pixel(toolbar, POINT{bar.right - 4, bar.bottom / 2}), GetSysColor(COLOR_BTNFACE));
    // A disabled button shows its picture greyed, not a blank square.
    const POINT reporting = r.ButtonPoint(toolbar, kReportingButton);
    ASSERT_GE(reporting.x, 0);
    EXPECT_GE(Colours(toolbar, reporting, 6).size(), 3u);
  }

  // Options: every page left with the tab control's arrow keys, then OK,
  // and never a box.
  HWND options = road::OpenOptions(r);
  ASSERT_NE(options, nullptr);
  HWND tabs = r.Child(options, "SysTabControl32");
  ASSERT_NE(tabs, nullptr);
  HWND remember = GetDlgItem(ShownPage(options), kRecentCount);
  ASSERT_NE(remember, nullptr);
  EXPECT_EQ("5", road::Road::Text(remember));
  r.TypeInto(remember, "7");
  r.Shot("options");
  // A click on a tab of the upper row, then the arrow keys to the first
  // page and through every other.
  r.Click(tabs, POINT{12, 10});
  const int pages = int(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < pages && SendMessageA(tabs, TCM_GETCURSEL, 0, 0) > 0; ++i)
    r.Key(VK_LEFT);
  std::string logFile;
  for (int i = 0; i < pages; ++i) {
    if (i > 0)
      r.Key(VK_RIGHT);
    if (!r.WaitFor([&] { return SendMessageA(tabs, TCM_GETCURSEL, 0, 0) == i; })) {
      r.Shot("page-not-shown");
      FAIL() << i << r.ShownText();
    }
    ASSERT_EQ(r.Shown().front(), options) << i << r.ShownText();
    HWND page = ShownPage(options);
    if (road::Road::Text(page) == "Logging") {
      r.Shot("options-logging");
      logFile = road::Road::Text(r.Child(page, "Edit"));
    }
  }
  // A log file named by a whole path in the user's home folder, neither
  // the program's folder nor the root of the current drive.
  EXPECT_EQ(logFile, r.Home() + "\\workflow.log");
  EXPECT_TRUE(road::CloseWith(r, options, "OK"));
  ASSERT_EQ(r.Shown().front(), main) << r.ShownText();

  // About: the build's version and a way out.
  ASSERT_TRUE(r.Menu({"Help", "About Zorvic User"}));
  HWND about = r.Window("#32770", "About*");
  ASSERT_NE(about, nullptr) << r.ShownText();
  r.Settle(800);
  r.Shot("about");
  EXPECT_TRUE(CentredOn(about, main)) << ScreenRect(about).left << "," << ScreenRect(about).top << " over "
                                      << ScreenRect(main).left << "," << ScreenRect(main).top;
  std::string texts;
  for (HWND c = GetWindow(about, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    texts += "[" + road::Road::Text(c) + "]";
  EXPECT_EQ(texts.find("0.00.00"), std::string::npos) << texts;
  EXPECT_NE(texts.find("Version "), std::string::npos) << texts;
  HWND ok = r.Child(about, "Button", "OK");
  ASSERT_NE(ok, nullptr) << texts;
  r.Click(ok);
  EXPECT_TRUE(r.WaitFor([&] { return !IsWindow(about); }));

  // The toolbar switched off from the View menu.
  ASSERT_TRUE(r.Menu({"View", "Toolbar"}));
  EXPECT_TRUE(r.WaitFor([&] { return !IsWindowVisible(toolbar); }));
  ASSERT_TRUE(r.Exit());

  // The next start keeps what the user chose: OK kept the login, so the
  // program logs in by itself.
  const int logins = r.ServerLog().Count("32 user joe");
  ASSERT_TRUE(r.Start("zquser.exe"));
  EXPECT_TRUE(r.WaitForLog("32 user joe", logins + 1)) << r.ShownText();
  HWND next = r.Main();
  ASSERT_NE(next, nullptr);
  // The splash screen stays in front until the start-up ends, later on a
  // busy machine; a person waits for it to go before choosing a menu.
  EXPECT_TRUE(r.WaitFor([&] { return !r.Splash(); }, road::kWait));
  r.Settle(800);
  r.Shot("next");
  HWND nextBar = r.Child(next, "ToolbarWindow32");
  EXPECT_TRUE(!nextBar || !IsWindowVisible(nextBar));
  EXPECT_TRUE(IsWindowVisible(r.Child(next, "msctls_statusbar32")));
  options = road::OpenOptions(r);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ("7", road::Road::Text(GetDlgItem(ShownPage(options), kRecentCount)));
  r.Key(VK_ESCAPE);
  EXPECT_TRUE(r.WaitFor([&] { return !IsWindow(options); }));
  EXPECT_TRUE(r.Exit());
}

// A value the page refuses keeps the user on it: one box with the
// program's title, owned by the sheet and centred on it, which takes no further click while the box shows (each click on
// a tab stacked another box), and once it is answered the focus on the
// refused value.
TEST(FreshProfileRoad, ARefusedPageShowsOneBoxOverTheSheetAndKeepsTheFocus)
{
  road::UserRoad r(road::Fixture("tickets.fixture"));
  ASSERT_NE(r.main, nullptr);
  HWND options = road::OpenOptions(r);
  ASSERT_NE(options, nullptr);
  HWND tabs = r.Child(options, "SysTabControl32");
  HWND remember = GetDlgItem(ShownPage(options), kRecentCount);
  ASSERT_NE(remember, nullptr);
  r.TypeInto(remember, "3");
  r.Click(tabs, POINT{12, 10});
  const road::Box box = r.MessageBox();
  ASSERT_NE(box.window, nullptr) << r.ShownText();
  r.Shot("refused");
  EXPECT_EQ(box.text, "Please enter an integer between 4 and 9.");
  EXPECT_EQ(box.caption, "ZQ System User");
  EXPECT_EQ(GetWindow(box.window, GW_OWNER), options);
  EXPECT_TRUE(CentredOn(box.window, options)) << ScreenRect(box.window).left << "," << ScreenRect(box.window).top;
  EXPECT_FALSE(IsWindowEnabled(options));
  EXPECT_EQ(r.Shown().size(), 3u) << r.ShownText();
  EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 0);
  r.Key(VK_RETURN);
  EXPECT_TRUE(r.WaitFor([&] { return !IsWindow(box.window); })) << r.ShownText();
  EXPECT_TRUE(r.WaitFor([&] { return r.Focus() == remember; }));
  EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 0);
  EXPECT_TRUE(road::CloseWith(r, options, "Cancel"));
  EXPECT_TRUE(r.Exit());
}

}  // namespace freshprofileroad
