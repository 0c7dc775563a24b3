// The Options dialog walked by keyboard alone, as a user who never
// touches the mouse walks it: Ctrl+Tab through every page and round to the
// first, Ctrl+Shift+Tab back, Ctrl+PgDn and Ctrl+PgUp the same, each page's
// title read back in order; then Enter, which is OK: every page shown
// saves its settings (the Confirmation page's reach zq.ini).
#include "roadsteps.h"
#include "roadtest.h"

#include <string>
#include <vector>

namespace optionskeysroad {

const char* const kPages[] = {"General",  "Behaviors", "Display", "Color",  "Confirmation", "Reports",
                              "Advanced", "Logging",   "Locale",  "File",   "Home Page"};
constexpr int kPageCount = int(sizeof kPages / sizeof kPages[0]);

// The title of the page the sheet shows.
std::string ActivePage(HWND sheet)
{
  for (HWND h = FindWindowExA(sheet, nullptr, "#32770", nullptr); h; h = FindWindowExA(sheet, h, "#32770", nullptr))
    if (IsWindowVisible(h))
      return road::Road::Text(h);
  return "";
}

TEST(OptionsKeysRoad, PageKeysWalkEveryPageBothWaysAndEnterIsOK)
{
  road::UserRoad r(road::Fixture("tickets.fixture"));
  ASSERT_NE(r.main, nullptr);
  HWND options = road::OpenOptions(r);
  ASSERT_NE(options, nullptr);
  const std::string ini = r.Home() + "\\zq.ini";
  EXPECT_EQ(std::string::npos, road::FileBytes(ini).find("AfterEachSend"));
  ASSERT_TRUE(r.WaitFor([&] { return ActivePage(options) == kPages[0]; })) << ActivePage(options);

  static const struct {
    const char* keys;
    WORD key, modifier, second;
    int step;
  } kWalks[] = {
      {"Ctrl+Tab", VK_TAB, VK_CONTROL, 0, 1},
      {"Ctrl+Shift+Tab", VK_TAB, VK_CONTROL, VK_SHIFT, -1},
      {"Ctrl+PgDn", VK_NEXT, VK_CONTROL, 0, 1},
      {"Ctrl+PgUp", VK_PRIOR, VK_CONTROL, 0, -1},
  };
  int page = 0;
  for (const auto& w : kWalks) {
    SCOPED_TRACE(w.keys);
    std::vector<std::string> seen, expected;
    for (int i = 0; i < kPageCount; ++i) {
      r.Key(w.key, w.modifier, w.second);
      page = (page + w.step + kPageCount) % kPageCount;
      expected.push_back(kPages[page]);
      r.WaitFor([&] { return ActivePage(options) == kPages[page]; });
      seen.push_back(ActivePage(options));
    }
    EXPECT_EQ(expected, seen);
  }
  r.Shot("walked");

  r.Key(VK_RETURN);
  ASSERT_TRUE(r.WaitFor([&] { return !IsWindow(options); })) << r.ShownText();
  EXPECT_TRUE(r.WaitFor([&] { return road::FileBytes(ini).find("AfterEachSend=0") != std::string::npos; }))
      << road::FileBytes(ini);
  EXPECT_TRUE(r.Exit());
}

}  // namespace optionskeysroad
