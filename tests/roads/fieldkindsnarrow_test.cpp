// The form of every field kind laid out narrow (FieldKindsNarrow of
// fixtures/fieldkinds.fixture: one column, each label above its box) as a
// user reads it in zquser's search window, one field at a time as Tab
// brings it into the window: each field's menu and "..." buttons are
// drawn beside its data box inside the field's stored box, and only where
// the field has a menu or an editor; the diary's button shows its glyph;
// the label of the field on a page shows whole; the text with a link
// wraps within its box, nothing of it drawn beyond the box.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "fieldkindsroad.h"

namespace fieldkindsnarrowroad {

using fieldkinds::PixelRect;

constexpr unsigned kLineShape = 40;
constexpr unsigned kDiary = 536870913, kOnGeneral = 536870943, kRule = 536870926, kHelpLink = 536870928;
constexpr DWORD kLinkColour = 0x0000FF;

std::string Text(const RECT& r)
{
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// The view's pixels, once still, with their width and height.
struct Picture {
  explicit Picture(HWND view) : pixels(fieldkinds::ClientPixels(view, w, h)) {}
  DWORD At(int x, int y) const
  {
    return x >= 0 && y >= 0 && x < w && y < h && !pixels.empty() ? pixels[size_t(y) * w + x] : 0xFFFFFFFF;
  }
  // The runs of pixels other than `background` on row y from x = from on,
  // each as its left and right (exclusive) edge.
  std::vector<std::pair<int, int>> Runs(int y, int from, DWORD background) const
  {
    std::vector<std::pair<int, int>> runs;
    for (int x = std::max(from, 0); x < w;) {
      if (At(x, y) == background) {
        ++x;
        continue;
      }
      const int left = x;
      while (x < w && At(x, y) != background)
        ++x;
      runs.push_back({left, x});
    }
    return runs;
  }
  // The pixels of the colour inside the area.
  int Count(const RECT& area, DWORD colour) const
  {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        n += At(x, y) == colour;
    return n;
  }
  int w = 0, h = 0;
  std::vector<DWORD> pixels;
};

// The field's data box where the window shows it once Tab gave the field
// the focus: the live editor's place grown by the box's two edges on each
// side. A field on a page stays where it is when Tab reaches it: the
// scroll bar's arrow brings it into the window. False when the field
// takes no focus or does not come into the window.
bool ShownBox(road::Road& r, HWND view, unsigned id, RECT& box)
{
  if (!r.TabTo(view, id))
    return false;
  r.Settle(300);
  RECT client{};
  GetClientRect(view, &client);
  const POINT downArrow{client.right + GetSystemMetrics(SM_CXVSCROLL) / 2,
                        client.bottom - GetSystemMetrics(SM_CYVSCROLL) / 2};
  for (int i = 0;; ++i) {
    GetWindowRect(r.Focus(), &box);
    MapWindowPoints(nullptr, view, reinterpret_cast<POINT*>(&box), 2);
    InflateRect(&box, 2 * GetSystemMetrics(SM_CXEDGE), 2 * GetSystemMetrics(SM_CYEDGE));
    if (box.top >= 0 && box.bottom + 4 <= client.bottom)
      return true;
    if (i == 60)
      return false;
    r.Click(view, downArrow);
    r.Settle(100);
  }
}

TEST(FieldKindsNarrowRoad, ButtonsInsideEachFieldOnlyWhereItHasAMenuOrEditorLabelsAndTextWhole)
{
  road::SearchRoad r(road::Fixture("fieldkinds.fixture"), "FieldKindsNarrow");
  ASSERT_NE(r.view, nullptr);
  HWND view = r.view;
  r.Settle(500);
  r.Shot("opened");

  static const struct {
    unsigned id;
    int buttons;
    const char* what;
  } kCases[] = {
      {1, 1, "Request ID: unlimited, its editor; no menu"},
      {8, 1, "Summary: its menu; 60 characters, no editor"},
      {kDiary, 1, "Notes: the diary's button"},
      {536870914, 0, "Count: an integer, nothing"},
      {536870929, 0, "Share: a real, nothing"},
      {536870917, 2, "Price: the currency menu and the currency's button"},
      {536870918, 1, "Due Date: the date picker"},
      {536870919, 0, "Start Time: a time of day, nothing"},
      {536870920, 1, "Reported: the date and time picker"},
      {kOnGeneral, 1, "On General, on a page: unlimited, its editor; no menu"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    RECT box{}, data{};
    ASSERT_TRUE(ShownBox(r, view, c.id, box)) << "focus on " << r.FocusField(view);
    ASSERT_TRUE(PixelRect(r, view, c.id, fieldkinds::kDataRect, data));
    // The field's stored box ends where its stored data box does, whatever
    // the buttons take off the data box's right end.
    const int limit = box.left + (data.right - data.left);
    const Picture picture(view);
    if (c.id == kOnGeneral)
      r.Shot("page-field");
    const int y = box.top + 5;
    const DWORD background = picture.At(box.left - 4, y);
    // What is drawn after the box on its first row: the buttons, squares
    // of about the row's height, and past the field whatever lies there
    // (on a page, the page's frame).
    const std::vector<std::pair<int, int>> runs = picture.Runs(y, box.right, background);
    std::vector<std::pair<int, int>> buttons;
    std::string drawn;
    for (const auto& run : runs) {
      drawn += std::to_string(run.first) + "-" + std::to_string(run.second) + " ";
      if (run.first < limit && run.second - run.first >= 12)
        buttons.push_back(run);
    }
    EXPECT_LE(box.right, limit) << Text(box);
    ASSERT_EQ(size_t(c.buttons), buttons.size()) << "beside the box " << Text(box) << ": " << drawn;
    for (const auto& run : buttons) {
      EXPECT_LE(run.second, limit) << "box " << Text(box) << ": " << drawn;
      EXPECT_NEAR(run.second - run.first, 21, 6) << drawn;
    }
    if (c.id != kOnGeneral) {
      // Nothing of the field right of its stored box.
      EXPECT_TRUE(runs.empty() || runs.back().second <= limit) << "box " << Text(box) << ": " << drawn;
    }
    if (c.buttons > 0) {
      EXPECT_GE(buttons[0].first - box.right, 5) << Text(box) << ": " << drawn;
    }
    if (c.id == kDiary) {
      // The glyph of an empty diary, a notebook: a black frame with rings
      // on its left.
      const int square = buttons[0].second - buttons[0].first;
      const RECT inside{buttons[0].first + 2, box.top + 2, buttons[0].second - 2, box.top + square - 2};
      const int width = inside.right - inside.left;
      int lines = 0, columns = 0;
      for (int row = inside.top; row < inside.bottom; ++row)
        lines += picture.Count(RECT{inside.left, row, inside.right, row + 1}, 0x000000) >= width / 2;
      for (int col = inside.left; col < inside.right; ++col)
        columns += picture.Count(RECT{col, inside.top, col + 1, inside.bottom}, 0x000000) >= width / 2;
      EXPECT_GE(lines, 2) << "in " << Text(inside);
      EXPECT_GE(columns, 2) << "in " << Text(inside);
      // Its rings: rows whose black reaches left of the page's left side
      // (the leftmost column that is black down most of the glyph).
      int side = inside.right;
      for (int col = inside.right - 1; col >= inside.left; --col)
        if (picture.Count(RECT{col, inside.top, col + 1, inside.bottom}, 0x000000) >= width / 2)
          side = col;
      int rings = 0;
      for (int row = inside.top; row < inside.bottom; ++row)
        rings += picture.Count(RECT{inside.left, row, side, row + 1}, 0x000000) > 0;
      EXPECT_GE(rings, 3) << "in " << Text(inside);
      r.Shot("diary");
    }
    if (c.id == kOnGeneral) {
      // Its label left of the box shows both its words ("On General" is
      // some 60 pixels wide), clear of the box.
      const int row = (box.top + box.bottom) / 2;
      int first = -1, last = -1;
      for (const auto& run : picture.Runs(row, 0, background))
        if (run.second <= box.left && run.second - run.first < 20 && picture.At(run.first, row) == 0x000000)
          first = first < 0 ? run.first : first, last = run.second;
      EXPECT_GE(last - first, 50) << "label ink " << first << "-" << last << " left of " << Text(box);
      EXPECT_LE(last, box.left - 5) << "label ink " << first << "-" << last << " left of " << Text(box);
    }
  }

  // The text with a link: Tab brings it into the window, Shift+Tab takes
  // the focus (and its dotted frame) back to the picture button above. Its
  // place in the window is read off the rule drawn above it.
  ASSERT_TRUE(r.TabTo(view, kHelpLink)) << "focus on " << r.FocusField(view);
  r.Key(VK_TAB, VK_SHIFT);
  r.Settle(300);
  // Two lines further down, so that what lies below the text shows too.
  RECT client{};
  GetClientRect(view, &client);
  for (int i = 0; i < 2; ++i)
    r.Click(view, POINT{client.right + GetSystemMetrics(SM_CXVSCROLL) / 2,
                        client.bottom - GetSystemMetrics(SM_CYVSCROLL) / 2});
  r.Settle(300);
  RECT rule{}, text{};
  ASSERT_TRUE(PixelRect(r, view, kRule, kLineShape, rule));
  ASSERT_TRUE(PixelRect(r, view, kHelpLink, fieldkinds::kBounds, text));
  const Picture picture(view);
  int shown = -1;
  for (int y = 0; y < picture.h && shown < 0; ++y)
    for (const auto& run : picture.Runs(y, 0, picture.At(1, y)))
      if (picture.At(run.first, y) == 0x000000 && std::abs(run.first - rule.left) <= 1 &&
          std::abs(run.second - rule.right) <= 2)
        shown = y;
  r.Shot("text");
  ASSERT_GE(shown, 0) << "no rule " << Text(rule) << " in the window";
  OffsetRect(&text, 0, shown - rule.top);
  ASSERT_GE(text.top, 0) << Text(text);
  ASSERT_LE(text.bottom + 4, picture.h) << Text(text);
  ASSERT_LE(text.right + 40, picture.w) << Text(text);
  const DWORD background = picture.At(text.right + 20, text.top);
  // Ink in the box's upper half and, a second line, in its lower half.
  const int middle = (text.top + text.bottom) / 2;
  const RECT upper{text.left, text.top, text.right, middle}, lower{text.left, middle + 1, text.right, text.bottom};
  auto ink = [&](const RECT& area) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        n += picture.At(x, y) != background;
    return n;
  };
  EXPECT_GT(ink(upper), 20) << "in " << Text(text);
  EXPECT_GT(ink(lower), 20) << "the text shows one line in " << Text(text);
  EXPECT_GT(picture.Count(text, kLinkColour), 10) << "no link in " << Text(text);
  // Nothing of it right of the box, nor between it and the page holder.
  EXPECT_EQ(0, ink(RECT{text.right, text.top, text.right + 40, text.bottom})) << Text(text);
  EXPECT_EQ(0, ink(RECT{text.left, text.bottom, text.right, text.bottom + 4})) << Text(text);
  EXPECT_TRUE(r.Exit());
}

}  // namespace fieldkindsnarrowroad
