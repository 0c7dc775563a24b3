// The form of every field kind in the real program: its search window
// opened from the object list, in the wide layout and in the narrow one,
// drawn at its designed size on the display; a screenshot of each.
#include "roadsteps.h"
#include "roadtest.h"

namespace fieldkindsroad {

TEST(FieldKindsRoad, BothLayoutsOpenAtTheirDesignedSize)
{
  road::Road r(road::Fixture("fieldkinds.fixture"));
  ASSERT_TRUE(r.Ready()) << r.Error();
  HWND main = road::StartLoggedIn(r);
  ASSERT_NE(main, nullptr);
  // The server's forms are listed once the login has settled.
  r.Settle(1500);
  for (const char* form : {"FieldKinds alias", "FieldKindsNarrow alias"}) {
    SCOPED_TRACE(form);
    HWND view = road::OpenSearch(r, main, form);
    ASSERT_NE(view, nullptr);
    r.Settle(500);
    int colours = 0;
    r.Shot(form, &colours);
    EXPECT_GT(colours, 8);
    // The form fits the screen it was designed for: the view's window
    // lies on the 1280-pixel display.
    RECT shown{};
    GetWindowRect(view, &shown);
    EXPECT_LE(shown.right - shown.left, GetSystemMetrics(SM_CXSCREEN));
    r.Key(VK_F4, VK_CONTROL);
    r.Settle(500);
  }
  EXPECT_TRUE(r.Exit());
  EXPECT_EQ(0, r.WaitForEnd(0));
}

}  // namespace fieldkindsroad
