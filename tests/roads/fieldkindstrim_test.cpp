// The text with a link of the form of every field kind
// (fixtures/fieldkinds.fixture, "Help Link"), as a user meets it in
// zquser's search window: longer than its box is wide at the form's font,
// it is drawn in a smaller font, so that all of it shows inside its box,
// the link at its end underlined in the link colour; Tab stops at the
// text, and Enter there opens nothing (the text begins with plain text).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "roadshot.h"
#include "roadsteps.h"
#include "roadtest.h"

namespace fieldkindstrimroad {

constexpr UINT kGetProperty = WM_USER + 1037;  // wParam field id, lParam display property
constexpr unsigned kBounds = 3, kHelpLink = 536870928;
constexpr DWORD kLinkColour = 0x0000FF;  // blue, as the screen's pixels read

std::string Text(const RECT& r)
{
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// The longest run of link-coloured pixels on one row of the view's client
// area from `top` to `bottom` (the picture button's blue frame lies
// above), in client coordinates (one row high); empty when there is none.
RECT LongestLinkRun(HWND view, int top, int bottom)
{
  RECT client{};
  GetClientRect(view, &client);
  POINT origin{0, 0};
  ClientToScreen(view, &origin);
  const int w = client.right, h = client.bottom;
  const std::vector<DWORD> pixels = road::StillPixels(RECT{origin.x, origin.y, origin.x + w, origin.y + h});
  RECT best{};
  for (int y = std::max(top, 0); y < std::min(bottom, h) && !pixels.empty(); ++y)
    for (int x = 0; x < w;) {
      const int left = x;
      while (x < w && pixels[size_t(y) * w + x] == kLinkColour)
        ++x;
      if (x - left > best.right - best.left)
        best = RECT{left, y, x, y + 1};
      if (x == left)
        ++x;
    }
  return best;
}

TEST(FieldKindsTrimRoad, ALongTextWithALinkShrinksIntoItsBoxAndTabStopsThere)
{
  road::Road r(road::Fixture("fieldkinds.fixture"));
  ASSERT_TRUE(r.Ready()) << r.Error();
  HWND main = road::StartLoggedIn(r);
  ASSERT_NE(main, nullptr);
  HWND view = road::OpenSearch(r, main, "FieldKinds");
  ASSERT_NE(view, nullptr);
  r.Key(VK_HOME, VK_CONTROL, VK_SHIFT);
  r.Settle(500);
  const auto answer = r.Hook(view, kGetProperty, kHelpLink, kBounds);
  RECT box{};
  ASSERT_EQ(4, sscanf(answer.second.c_str(), "%ld,%ld,%ld,%ld", &box.top, &box.left, &box.bottom, &box.right))
      << answer.second;
  RECT client{};
  GetClientRect(view, &client);
  ASSERT_LE(box.bottom, client.bottom) << "the text lies below the window: " << Text(box);
  r.Shot("shown");

  // The link's underline: the longest link-coloured run, inside the box
  // (a text cut at the box's edge would have lost the link at its end).
  const RECT underline = LongestLinkRun(view, box.top - 10, box.bottom + 10);
  EXPECT_GE(underline.right - underline.left, 20) << Text(underline);
  EXPECT_GE(underline.left, box.left) << Text(underline) << " in " << Text(box);
  EXPECT_LE(underline.right, box.right) << Text(underline) << " in " << Text(box);
  EXPECT_GE(underline.top, box.top) << Text(underline) << " in " << Text(box);
  EXPECT_LT(underline.top, box.bottom) << Text(underline) << " in " << Text(box);

  // Tab stops at the text; Enter there opens nothing and keeps the focus.
  ASSERT_TRUE(r.TabTo(view, kHelpLink)) << "focus on " << r.FocusField(view);
  const size_t shown = r.Shown().size();
  r.Key(VK_RETURN);
  r.Settle(1000);
  EXPECT_EQ(shown, r.Shown().size()) << r.ShownText();
  EXPECT_EQ(long(kHelpLink), r.FocusField(view));
  r.Shot("focused");
  EXPECT_TRUE(r.Exit());
}

}  // namespace fieldkindstrimroad
