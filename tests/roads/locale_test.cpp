// A display locale chosen in Options: the program says so, the main window
// takes a fresh menu at once, whose items still work (Object List opens
// from it); a locale left as it was keeps the menu and says nothing.
#include <string>

#include "roadsteps.h"
#include "roadtest.h"

namespace localeroad {

// The Locale page's display locale list.
constexpr int kDisplayLocale = 9832;

// Opens Options and brings its Locale page to the front: a click on the
// first tab, then Right until the page shows; the sheet, or null (a
// failure said why).
HWND OpenLocalePage(road::Road& r, HWND& list)
{
  HWND sheet = road::OpenOptions(r);
  if (!sheet)
    return nullptr;
  HWND tabs = r.Child(sheet, "SysTabControl32");
  if (!tabs) {
    ADD_FAILURE() << "the Options dialog has no tabs";
    return nullptr;
  }
  r.Click(tabs, POINT{12, 8});
  r.Settle();
  for (int i = 0; i < 16; ++i) {
    list = nullptr;
    EnumChildWindows(
        sheet,
        [](HWND child, LPARAM found) {
          if (GetDlgCtrlID(child) == kDisplayLocale && IsWindowVisible(child))
            *reinterpret_cast<HWND*>(found) = child;
          return TRUE;
        },
        LPARAM(&list));
    if (list)
      return sheet;
    r.Key(VK_RIGHT);
    r.Settle();
  }
  ADD_FAILURE() << "no Locale page";
  return nullptr;
}

TEST(LocaleRoad, AChosenDisplayLocaleGivesTheMainWindowAFreshMenuThatWorks)
{
  road::UserRoad r(road::Fixture("tickets.fixture"));
  ASSERT_NE(r.main, nullptr);
  HWND main = r.main;
  static const struct {
    const char* name;
    bool choose;
  } kCases[] = {{"unchanged", false}, {"chosen", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    HMENU before = GetMenu(main);
    ASSERT_NE(before, nullptr);
    HWND list = nullptr;
    HWND sheet = OpenLocalePage(r, list);
    ASSERT_NE(sheet, nullptr);
    if (c.choose) {
      // The list is the page's first stop; the sorted list starts with
      // "(clear)": the item after it is a locale.
      r.Key(VK_TAB);
      ASSERT_TRUE(r.WaitFor([&] { return r.Focus() == list; })) << r.ShownText();
      r.Key(VK_DOWN);
      r.Key(VK_DOWN);
      r.Settle();
      const std::string chosen = road::Road::Text(list);
      EXPECT_FALSE(chosen.empty());
      EXPECT_EQ(std::string::npos, chosen.find("(clear)")) << chosen;
    }
    r.Shot(c.name);
    ASSERT_TRUE(road::CloseWith(r, sheet, "OK"));
    r.Settle();
    // A changed locale is announced, an unchanged one is not.
    const road::Box box = r.MessageBox(c.choose ? road::kWait : 2000);
    if (c.choose) {
      EXPECT_NE(std::string::npos, box.text.find("display locale has changed")) << box.text;
      r.Key(VK_RETURN);
      EXPECT_TRUE(r.WaitFor([&] { return GetMenu(main) != before; }));
    } else {
      EXPECT_EQ(nullptr, box.window) << box.text;
      EXPECT_EQ(before, GetMenu(main));
    }
    ASSERT_TRUE(r.Menu({"File", "Object List..."}));
    HWND objects = r.Window(nullptr, "Object List");
    r.Shot((std::string(c.name) + "-objects").c_str());
    ASSERT_NE(objects, nullptr) << r.ShownText();
    r.Key(VK_ESCAPE);
    r.Settle();
  }
  EXPECT_TRUE(r.Exit());
}

}  // namespace localeroad
