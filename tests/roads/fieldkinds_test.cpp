// The form of every field kind (fixtures/fieldkinds.fixture) opened in
// zquser from the object list, laid out wide and laid out narrow: each
// field the form holds is in the window's view, the form is drawn at its
// designed size on the display, the radio group of three choices in three
// columns shows them in one row inside its box (none drawn over the field
// below) and a click on each choice chooses it, and a screenshot of each
// layout is kept (the other fields' places and keys are for their own
// roads).
#include <string>
#include <vector>

#include "fieldkindsroad.h"

namespace fieldkindsroad {

constexpr UINT kIsInView = WM_USER + 1073;
constexpr unsigned kStatus = 536870922;  // radio buttons New, Assigned, Closed; 3 columns

std::string Text(const std::vector<POINT>& points)
{
  std::string text;
  for (const POINT& p : points)
    text += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
  return text;
}

// The radio group's glyphs as the view shows it at its top-left corner,
// read around its data box (a box height to each side: the drawn items
// may start a little left of the stored box) and down to two box heights
// below it; the box in the view's client coordinates.
std::vector<POINT> StatusGlyphs(road::Road& r, HWND view, RECT& box)
{
  r.Key(VK_HOME, VK_CONTROL, VK_SHIFT);
  r.Settle(300);
  if (!fieldkinds::DataBox(r, view, kStatus, box))
    return {};
  const int height = box.bottom - box.top;
  return fieldkinds::RadioGlyphs(view, RECT{box.left - height, box.top, box.right + height, box.bottom + 2 * height});
}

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

    if (std::string(form) == "FieldKinds") {
      // The radio group in the window as it opens: three choices in one
      // row inside its box, none below it, each chosen by a click on it.
      RECT box{};
      const std::vector<POINT> glyphs = StatusGlyphs(r, view, box);
      ASSERT_EQ(3u, glyphs.size()) << "glyphs " << Text(glyphs) << "in and below " << box.left << "," << box.top
                                   << " " << box.right << "," << box.bottom;
      static const char* const kChoices[] = {"New", "Assigned", "Closed"};
      for (size_t i = 0; i < glyphs.size(); ++i) {
        SCOPED_TRACE(kChoices[i]);
        const POINT at = glyphs[i];
        EXPECT_TRUE(at.x > box.left - 12 && at.x < box.right && at.y > box.top && at.y < box.bottom) << Text(glyphs);
        EXPECT_NEAR(glyphs[0].y, at.y, 1) << Text(glyphs);
        if (i > 0) {
          EXPECT_GT(at.x, glyphs[i - 1].x) << Text(glyphs);
        }
        r.Click(view, at);
        EXPECT_TRUE(r.WaitForFieldValue(view, kStatus, kChoices[i])) << r.FieldValue(view, kStatus);
      }
    } else {
      // The narrow one lies below the window: its screenshot.
      EXPECT_TRUE(r.TabTo(view, kStatus)) << "focus on " << r.FocusField(view);
      r.Settle(300);
      r.Shot("narrow-radio");
    }
    r.Key(VK_HOME, VK_CONTROL, VK_SHIFT);
    r.Settle(300);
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
