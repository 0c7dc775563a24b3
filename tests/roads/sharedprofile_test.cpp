// Two user clients on one profile, as a user with two windows of the
// program has them: each opens the object list before the other stars a
// form there, each searches the same form; both close their lists and
// exit in turn, and the user files keep what both did (each program
// rewrites only what it changed). The first start logs in by itself, and
// its splash screen is still seen for its time.
#include <commctrl.h>

#include <string>

#include "roadsteps.h"
#include "roadtest.h"

namespace sharedprofileroad {

constexpr unsigned kSummary = 8;

// Chooses the form's row of the object list as a click does and stars it
// with Alt+F; false when the row does not show its star.
bool Star(road::Road& r, HWND rows, const char* form)
{
  const int row = r.FindRow(rows, 0, form);
  if (row < 0)
    return false;
  DWORD_PTR state = 0;
  SendMessageTimeoutA(rows, LVM_GETITEMSTATE, WPARAM(row), LVIS_SELECTED, SMTO_NORMAL, 5000, &state);
  if (!(state & LVIS_SELECTED))
    r.Click(rows, r.RowPoint(rows, row));
  r.Settle();
  r.Key('F', VK_MENU);
  return r.WaitFor([&] { return r.CellText(rows, r.FindRow(rows, 0, form), 3) == "\xD7"; });
}

TEST(SharedProfileRoad, TwoProgramsOnOneProfileKeepEachOthersChanges)
{
  road::Profile profile;
  profile.bRememberLogin = true;
  road::Road first(road::Fixture("orderlines.fixture"));
  ASSERT_TRUE(first.Ready()) << first.Error();
  ASSERT_TRUE(first.Start("zquser.exe", profile));
  // A start that logs in by itself still shows the splash for its time.
  ASSERT_TRUE(first.WaitFor([&] { return first.Splash() != nullptr; }, 10000)) << first.ShownText();
  const DWORD shown = GetTickCount();
  EXPECT_TRUE(first.WaitFor([&] { return !first.Splash(); }, 10000));
  EXPECT_GE(GetTickCount() - shown, 2000u) << "the splash went after " << GetTickCount() - shown << " ms";
  HWND firstMain = road::LogIn(first, profile);
  ASSERT_NE(firstMain, nullptr);
  road::Road second(first);
  HWND secondMain = road::StartLoggedIn(second, profile);
  ASSERT_NE(secondMain, nullptr);
  const std::string favorites = first.Home() + "\\joe_fav.dat", recent = first.Home() + "\\joe_recent.srh";

  // Both lists open, each read the favorites file while it was empty.
  HWND firstObjects = nullptr, firstRows = nullptr, secondObjects = nullptr, secondRows = nullptr;
  ASSERT_GE(road::OpenObjectList(first, "Lines", &firstObjects, &firstRows), 0);
  ASSERT_GE(road::OpenObjectList(second, "Orders", &secondObjects, &secondRows), 0);
  ASSERT_TRUE(Star(first, firstRows, "Lines"));
  first.Key(VK_ESCAPE);
  ASSERT_TRUE(first.WaitFor([&] { return road::FileBytes(favorites) == "5;Lines;localhost\n"; }))
      << road::FileBytes(favorites);
  ASSERT_TRUE(Star(second, secondRows, "Orders"));
  second.Key(VK_ESCAPE);
  EXPECT_TRUE(second.WaitFor([&] { return !IsWindowVisible(secondObjects); }));
  EXPECT_TRUE(second.WaitFor(
      [&] { return road::FileBytes(favorites) == "5;Lines;localhost\n5;Orders;localhost\n"; }))
      << road::FileBytes(favorites);

  // Each searches Lines; the first to exit writes its search, the second
  // adds its own in front.
  HWND firstView = road::OpenSearch(first, firstMain, "Lines");
  ASSERT_NE(firstView, nullptr);
  ASSERT_NE(road::SearchFor(first, firstView, kSummary, "Toner"), nullptr);
  HWND secondView = road::OpenSearch(second, secondMain, "Lines");
  ASSERT_NE(secondView, nullptr);
  ASSERT_NE(road::SearchFor(second, secondView, kSummary, "Paper"), nullptr);
  EXPECT_TRUE(first.Exit());
  const std::string afterFirst = road::FileBytes(recent);
  EXPECT_NE(afterFirst.find("Toner"), std::string::npos) << afterFirst;
  EXPECT_TRUE(second.Exit());
  const std::string both = road::FileBytes(recent);
  const size_t paper = both.find("Paper"), toner = both.find("Toner");
  EXPECT_NE(paper, std::string::npos) << both;
  EXPECT_NE(toner, std::string::npos) << both;
  EXPECT_LT(paper, toner) << "the later search comes first: " << both;
  EXPECT_EQ(both.find("Num Schemas=1\r\n"), 0u) << both;
  EXPECT_EQ(road::FileBytes(favorites), "5;Lines;localhost\n5;Orders;localhost\n");
}

}  // namespace sharedprofileroad
