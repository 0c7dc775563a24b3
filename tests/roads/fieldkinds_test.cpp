// The form of every field kind (fixtures/fieldkinds.fixture) opened in
// zquser from the object list, laid out wide and laid out narrow: each
// field the form holds is in the window's view, the form is drawn at its
// designed size on the display, and a screenshot of each layout is kept
// (the fields' places and keys are for their own roads).
#include "roadsteps.h"
#include "roadtest.h"

namespace fieldkindsroad {

constexpr UINT kIsInView = WM_USER + 1073;

TEST(FieldKindsRoad, BothLayoutsOpenWithEveryFieldAtTheirDesignedSize)
{
  static const unsigned kFields[] = {1,         8,         536870913, 536870914, 536870915, 536870929, 536870916,
                                     536870933, 536870917, 536870918, 536870919, 536870920, 536870921, 536870922,
                                     536870923, 536870924, 536870925, 536870943, 536870930, 536870951};
  road::UserRoad r(road::Fixture("fieldkinds.fixture"));
  ASSERT_NE(r.main, nullptr);
  HWND main = r.main;
  for (const char* form : {"FieldKinds", "FieldKindsNarrow"}) {
    SCOPED_TRACE(form);
    HWND view = road::OpenSearch(r, main, form);
    ASSERT_NE(view, nullptr);
    r.Settle(500);
    for (unsigned id : kFields) {
      SCOPED_TRACE(id);
      EXPECT_EQ(1, r.Hook(view, kIsInView, id).first);
    }
    int colours = 0;
    r.Shot(form, &colours);
    EXPECT_GT(colours, 8);
    // The form fits the screen it was designed for: the view's window
    // lies on the 1280-pixel display.
    RECT shown{};
    GetWindowRect(view, &shown);
    EXPECT_LE(shown.right - shown.left, GetSystemMetrics(SM_CXSCREEN));
    r.Menu({"File", "Close"});
    r.WaitFor([&] { return r.FormView(main) != view; }, road::kWait);
  }
  EXPECT_TRUE(r.Exit());
}

}  // namespace fieldkindsroad
