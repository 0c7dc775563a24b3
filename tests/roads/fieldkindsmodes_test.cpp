// The form of every field kind (fixtures/fieldkinds.fixture) as a user
// meets it in zquser's search, submit and modify windows, laid out wide and
// laid out narrow: each data box is drawn where its stored rectangles put
// it (the program's own pixel reading of them through the hooks, so the
// check holds whatever font the base units come from), the boxes are where
// the clicks go, and values typed into the fields read back as stored.
// A screenshot of each window is kept.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "fieldkindsroad.h"

namespace fieldkindsmodesroad {

using fieldkinds::DataBox;

// The fields whose data box is an edit box of the view (white in every
// mode but where the field is read-only).
const unsigned kBoxFields[] = {8,         536870913, 536870914, 536870915, 536870929, 536870916, 536870933,
                               536870917, 536870918, 536870919, 536870920};

std::string Text(const RECT& r)
{
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// The drawn box of a data box at want moved up by dy, or null. The active
// field's editor sits a little inside the frame; a menu and a "..." button
// (each about a row square and a gap of 5) take their room off the box's
// right end.
const RECT* FindBox(const std::vector<RECT>& boxes, RECT want, int dy)
{
  OffsetRect(&want, 0, -dy);
  const int buttons = 2 * (std::min<int>(want.bottom - want.top, 40) + 5) + 6;
  for (const RECT& b : boxes)
    if (b.left >= want.left && b.top >= want.top && b.left - want.left <= 6 && b.top - want.top <= 6 &&
        want.right - b.right >= 0 && want.right - b.right <= buttons && want.bottom - b.bottom >= 0 &&
        want.bottom - b.bottom <= 6)
      return &b;
  return nullptr;
}

// Each box field's drawn white box lies inside its data rectangle placed
// at its bounds, less at most the box's frame, and a click in it gives that
// field the focus. Ctrl+Shift+Home first takes the view back to its
// top-left corner, and again before each click (a field that takes the
// focus scrolls into view, and a modify window is short for its results).
// At least `least` boxes are in the window.
void CheckBoxes(road::Road& r, HWND view, size_t least = 4)
{
  r.Key(VK_HOME, VK_CONTROL, VK_SHIFT);
  r.Settle();
  const std::vector<RECT> boxes = road::Road::Boxes(view);
  std::string drawn;
  for (const RECT& b : boxes)
    drawn += Text(b) + "; ";
  RECT client{};
  GetClientRect(view, &client);
  std::vector<std::pair<unsigned, RECT>> shown;
  for (unsigned id : kBoxFields) {
    SCOPED_TRACE(id);
    // A box with text in it is not one white box to find.
    if (!r.FieldValue(view, id).empty())
      continue;
    RECT want{};
    ASSERT_TRUE(DataBox(r, view, id, want));
    if (want.bottom + 24 > client.bottom || want.right + 8 > client.right)
      continue;  // below or right of the window: reached by scrolling
    const RECT* found = FindBox(boxes, want, 0);
    ASSERT_NE(found, nullptr) << "wanted " << Text(want) << "; drawn " << drawn;
    shown.emplace_back(id, *found);
  }
  EXPECT_GE(shown.size(), least);
  for (const auto& [id, box] : shown) {
    SCOPED_TRACE(id);
    r.Key(VK_HOME, VK_CONTROL, VK_SHIFT);
    r.Settle();
    r.Click(view, POINT{box.left + 4, (box.top + box.bottom) / 2});
    EXPECT_TRUE(r.WaitFor([&] { return r.FocusField(view) == long(id); })) << "focus on " << r.FocusField(view);
  }
}

// Typed as a user types; each value reads back exactly as the field stores
// it.
void TypeValues(road::Road& r, HWND view)
{
  static const struct {
    unsigned id;
    const char *typed, *stored;
  } kCases[] = {
      {8, "Typed summary", "Typed summary"},
      {536870914, "17", "17"},
      {536870915, "2.5", "2.500"},
      {536870916, "12.25", "12.25"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    ASSERT_TRUE(r.TabTo(view, c.id)) << "focus on " << r.FocusField(view);
    r.Key('A', VK_CONTROL);
    r.Type(c.typed);
    r.Key(VK_TAB);
    EXPECT_TRUE(r.WaitForFieldValue(view, c.id, c.stored)) << r.FieldValue(view, c.id);
  }
}

// Closes the form windows one by one as a user does, leaving what was
// typed unsaved.
void CloseForms(road::Road& r, HWND main)
{
  std::string asked;
  for (int i = 0; i < 4 && r.FormView(main); ++i) {
    r.Menu({"File", "Close"});
    r.Settle(500);
    if (road::Box box = r.MessageBox(1500); box.window) {
      asked += box.caption + ": " + box.text + "; ";
      r.Key('Y');
    }
    r.Settle(500);
  }
  if (r.FormView(main))
    r.Shot("not-closed");
  EXPECT_EQ(nullptr, r.FormView(main)) << r.ShownText() << " asked " << asked;
}

// One form's search, submit and modify windows, each road on a program of
// its own: the wide form and the narrow one.
void BoxesWhereStoredAndValuesAsTypedInEachMode(const char* form)
{
  road::SearchRoad r(road::Fixture("fieldkinds.fixture"), form);
  ASSERT_NE(r.view, nullptr);
  HWND main = r.main, view = r.view;
  r.Settle(500);
  {
    SCOPED_TRACE("search");
    CheckBoxes(r, view);
    r.Shot((std::string(form) + "-search").c_str());
  }
  ASSERT_TRUE(r.Menu({"Actions", "New Request"}));
  r.Settle(1000);
  view = r.FormView(main);
  ASSERT_NE(view, nullptr);
  {
    SCOPED_TRACE("submit");
    CheckBoxes(r, view);
    TypeValues(r, view);
    r.Shot((std::string(form) + "-submit").c_str());
  }
  CloseForms(r, main);
  {
    SCOPED_TRACE("modify");
    view = fieldkinds::OpenFirstRequest(r, main, form);
    ASSERT_NE(view, nullptr);
    r.Settle(500);
    EXPECT_EQ("A first note", r.FieldValue(view, 536870913));
    // The window shares its frame with the results: the narrow form's
    // empty boxes may all lie below it.
    CheckBoxes(r, view, 0);
    TypeValues(r, view);
    r.Shot((std::string(form) + "-modify").c_str());
  }
  CloseForms(r, main);
  EXPECT_TRUE(r.Exit());
}

TEST(FieldKindsModesRoad, WideFormBoxesWhereStoredAndValuesAsTypedInEachMode)
{
  BoxesWhereStoredAndValuesAsTypedInEachMode("FieldKinds");
}

TEST(FieldKindsModesRoad, NarrowFormBoxesWhereStoredAndValuesAsTypedInEachMode)
{
  BoxesWhereStoredAndValuesAsTypedInEachMode("FieldKindsNarrow");
}

// A form taller than its window (a modify window shares its frame with the
// results): the scroll bar's arrow brings the fields below the window into
// reach, their boxes drawn and clicked where the scroll puts them, and the
// live editor of the focused field moves with its box when the form
// scrolls on.
TEST(FieldKindsModesRoad, TheScrollBarBringsTheFieldsBelowTheWindowIntoReach)
{
  road::UserRoad r(road::Fixture("fieldkinds.fixture"));
  ASSERT_NE(r.main, nullptr);
  HWND main = r.main;
  HWND view = fieldkinds::OpenFirstRequest(r, main);
  ASSERT_NE(view, nullptr);
  r.Key(VK_HOME, VK_CONTROL, VK_SHIFT);
  r.Settle(500);
  RECT client{};
  GetClientRect(view, &client);
  // The lowest empty box field the window does not show (a box with text
  // in it is not one white box to find).
  unsigned below = 0;
  RECT want{};
  for (unsigned id : kBoxFields) {
    RECT box{};
    ASSERT_TRUE(DataBox(r, view, id, box)) << id;
    if (box.bottom > client.bottom && box.bottom > want.bottom && r.FieldValue(view, id).empty())
      below = id, want = box;
  }
  ASSERT_NE(0u, below) << "every empty box field fits the window";
  // The scroll position shows in the picture: how far the box moved up.
  auto scrolledBy = [&](int from) {
    const std::vector<RECT> boxes = road::Road::Boxes(view);
    for (int dy = from; dy <= want.bottom; ++dy)
      if (FindBox(boxes, want, dy) && want.bottom - dy <= client.bottom)
        return dy;
    return -1;
  };
  const POINT downArrow{client.right + GetSystemMetrics(SM_CXVSCROLL) / 2,
                        client.bottom - GetSystemMetrics(SM_CYVSCROLL) / 2};
  int scrolled = -1;
  for (int i = 0; i < 40 && scrolled < 0; ++i) {
    r.Click(view, downArrow);
    r.Settle(100);
    scrolled = scrolledBy(1);
  }
  r.Shot("scrolled");
  ASSERT_GT(scrolled, 0) << "the box at " << Text(want) << " never came into the window";
  RECT shown = want;
  OffsetRect(&shown, 0, -scrolled);
  r.Click(view, POINT{shown.left + 6, (shown.top + shown.bottom) / 2});
  ASSERT_TRUE(r.WaitFor([&] { return r.FocusField(view) == long(below); })) << "focus on " << r.FocusField(view);
  r.Settle();
  auto editorAt = [&] {
    RECT e{};
    GetWindowRect(r.Focus(), &e);
    MapWindowPoints(nullptr, view, reinterpret_cast<POINT*>(&e), 2);
    return e;
  };
  const RECT before = editorAt();
  EXPECT_GE(before.left, shown.left - 1) << Text(before) << " in " << Text(shown);
  EXPECT_LE(before.right, shown.right + 1) << Text(before) << " in " << Text(shown);
  EXPECT_GE(before.top, shown.top - 1) << Text(before) << " in " << Text(shown);
  EXPECT_LE(before.bottom, shown.bottom + 1) << Text(before) << " in " << Text(shown);
  // One line back up: the editor goes down with its box (a line is a
  // tenth of the window), at the same x.
  GetClientRect(view, &client);
  r.Click(view, POINT{downArrow.x, GetSystemMetrics(SM_CYVSCROLL) / 2});
  r.Settle();
  const RECT after = editorAt();
  EXPECT_EQ(before.left, after.left);
  // A whole line, or the rest of the way to the top (the scroll read from
  // the picture may be short by the box's frame).
  const int line = client.bottom / 10, moved = after.top - before.top;
  if (scrolled >= line + 6) {
    EXPECT_EQ(line, moved);
  } else {
    EXPECT_GE(moved, scrolled);
    EXPECT_LE(moved, std::min(line, scrolled + 6));
  }
  EXPECT_EQ(long(below), r.FocusField(view));
  r.Shot("scrolled-back");
  EXPECT_TRUE(r.Exit());
}

// From the first box, Tab walks every field a user can type into or press
// once before it comes back round (the view field without a page takes no
// focus; the text with a link takes it; the application list and the
// check box let it go on), and
// Shift+Tab walks the same round the other way.
TEST(FieldKindsModesRoad, TabReachesEachFieldOnceBothWays)
{
  road::SearchRoad r(road::Fixture("fieldkinds.fixture"), "FieldKinds");
  ASSERT_NE(r.view, nullptr);
  HWND view = r.view;
  ASSERT_TRUE(r.TabTo(view, 1)) << "focus on " << r.FocusField(view);
  auto walk = [&](bool backward) {
    std::vector<long> seen{r.FocusField(view)};
    for (int i = 0; i < 60; ++i) {
      r.Key(VK_TAB, backward ? VK_SHIFT : 0);
      r.Settle();
      const long id = r.FocusField(view);
      if (id == seen.front())
        break;
      seen.push_back(id);
    }
    return seen;
  };
  const std::vector<long> forward = walk(false);
  std::string text;
  for (long id : forward)
    text += std::to_string(id) + " ";
  static const long kReached[] = {1,         8,         536870913, 536870914, 536870915, 536870929, 536870916,
                                  536870933, 536870917, 536870918, 536870919, 536870920, 536870921, 536870922,
                                  536870923, 536870924, 536870925, 536870928, 536870930, 536870950, 536870961,
                                  1575};
  for (long id : kReached)
    EXPECT_EQ(1, std::count(forward.begin(), forward.end(), id)) << id << " in " << text;
  // The page holder shows its first page, and only it is walked.
  EXPECT_EQ(1, std::count(forward.begin(), forward.end(), 536870943)) << text;
  EXPECT_EQ(0, std::count(forward.begin(), forward.end(), 536870944)) << text;
  std::vector<long> backward = walk(true);
  std::string back;
  for (long id : backward)
    back += std::to_string(id) + " ";
  ASSERT_EQ(forward.size(), backward.size()) << text << "/ " << back;
  std::reverse(backward.begin() + 1, backward.end());
  EXPECT_EQ(forward, backward) << text << "/ " << back;
  r.Shot("tabbed");
  EXPECT_TRUE(r.Exit());
}

}  // namespace fieldkindsmodesroad
