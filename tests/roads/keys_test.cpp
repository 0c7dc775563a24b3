// The main window's keys as a user presses them: Ctrl+J moves on to the
// field Tab would reach; Alt+S puts the typing into the advanced search
// bar of a search window, and only while that bar shows; Ctrl+L lists the
// alerts, from the bare main window and from a form window alike; Alt and
// a letter open the menu also when Wine releases the Alt held for them.
#include <string>

#include "roadsteps.h"
#include "roadtest.h"

namespace keysroad {

constexpr unsigned kTitle = 8;
// The advanced search bar's text box.
constexpr int kSearchBarText = 9546;

TEST(KeysRoad, CtrlJMovesOnAsTabAndAltSTypesIntoTheShownSearchBar)
{
  road::SearchRoad r(road::Fixture("tickets.fixture"), "Tickets");
  ASSERT_NE(r.view, nullptr);
  HWND view = r.view;
  ASSERT_TRUE(r.TabTo(view, kTitle)) << "focus on " << r.FocusField(view);

  r.Key('J', VK_CONTROL);
  r.WaitFor([&] { return r.FocusField(view) != long(kTitle) && r.FocusField(view) != -1; });
  const long next = r.FocusField(view);
  EXPECT_NE(-1, next);
  EXPECT_NE(long(kTitle), next);
  r.Key(VK_TAB, VK_SHIFT);
  EXPECT_TRUE(r.WaitFor([&] { return r.FocusField(view) == long(kTitle); })) << "focus on " << r.FocusField(view);
  r.Key(VK_TAB);
  EXPECT_TRUE(r.WaitFor([&] { return r.FocusField(view) == next; })) << "focus on " << r.FocusField(view);

  // The bar is hidden: the key leaves the focus where it is.
  r.Key('S', VK_MENU);
  r.Settle();
  EXPECT_EQ(next, r.FocusField(view));
  EXPECT_NE(kSearchBarText, GetDlgCtrlID(r.Focus()));

  // The pointer enters a window while Alt is held, as a window shown under
  // it makes happen on a busy machine: Wine re-reads the display's key map,
  // which never saw the Alt, and releases it. The menu opens all the same,
  // and nothing is typed into the focused field.
  bool bReleased = false;
  HWND cover = nullptr;
  r.onModifiersHeld = [&] {
    POINT at{};
    GetCursorPos(&at);
    cover = CreateWindowExA(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP, at.x - 20,
                            at.y - 20, 40, 40, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(cover, SW_SHOWNOACTIVATE);
    bReleased = r.WaitFor([] {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
      return GetAsyncKeyState(VK_MENU) >= 0;
    }, 3000);
  };
  const std::string typed = r.FieldValue(view, unsigned(next));
  ASSERT_TRUE(r.Menu({"View", "Advanced Search Bar"}));
  // Gone only now: the pointer entering the program's window again would
  // release the Alt once more at a moment of its own.
  DestroyWindow(cover);
  EXPECT_TRUE(bReleased) << "the Alt held was never released";
  EXPECT_EQ(typed, r.FieldValue(view, unsigned(next)));
  r.Settle();
  ASSERT_TRUE(r.TabTo(view, kTitle)) << "focus on " << r.FocusField(view);
  r.Key('S', VK_MENU);
  ASSERT_TRUE(r.WaitFor([&] { return GetDlgCtrlID(r.Focus()) == kSearchBarText; })) << r.ShownText();
  HWND text = r.Focus();
  r.Type("'Title' = \"VPN drops every hour\"");
  EXPECT_TRUE(r.WaitForText(text, "'Title' = \"VPN drops every hour\"")) << road::Road::Text(text);
  r.Shot("search-bar");
  // What the bar holds is the search Ctrl+Enter runs.
  r.Key(VK_RETURN, VK_CONTROL);
  ASSERT_TRUE(r.WaitForLog("list Tickets ")) << r.ServerLog().Text();
  const std::vector<std::string> quals = r.ServerLog().Lines("qual Tickets ");
  ASSERT_FALSE(quals.empty()) << r.ServerLog().Text();
  EXPECT_NE(std::string::npos, quals.back().find("VPN drops every hour")) << quals.back();
  // The one match shows before the user leaves, as a person waits for it.
  EXPECT_TRUE(r.WaitForFieldValue(view, kTitle, "VPN drops every hour", road::kWait)) << r.FieldValue(view, kTitle);
  EXPECT_TRUE(r.Exit());
}

TEST(KeysRoad, CtrlLListsTheAlertsFromTheMainWindowAndFromAFormWindow)
{
  static const struct {
    const char* name;
    bool formWindowFirst;
  } kCases[] = {{"main-window", false}, {"form-window", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    road::UserRoad r(road::Fixture("names.fixture"));
    ASSERT_NE(r.main, nullptr);
    HWND main = r.main;
    if (c.formWindowFirst) {
      ASSERT_NE(nullptr, road::OpenSearch(r, main, "Help Desk: Tickets"));
    }
    r.Key('L', VK_CONTROL);
    HWND rows = road::AlertListRows(r, main, 1);
    r.Shot(c.name);
    ASSERT_NE(rows, nullptr) << r.ShownText() << "\n" << r.ServerLog().Text();
    EXPECT_GE(r.ServerLog().Count("qual Alert Events "), 1) << r.ServerLog().Text();
    const road::Box box = r.MessageBox(0);
    EXPECT_EQ(nullptr, box.window) << box.caption << ": " << box.text;
    EXPECT_TRUE(r.Exit());
  }
}

}  // namespace keysroad
