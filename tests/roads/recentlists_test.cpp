// The File menu's recent lists as a person meets them: a new request sent
// from a window the object list opened, a search window opened the same
// way; then each list names what was opened (the request by its id) and
// its item opens it again: the form for a new request, for a search, and
// the request itself, which the server is asked for. The list of entry
// points stays empty and greyed, as nothing ran one.
#include <algorithm>
#include <string>
#include <vector>

#include "roadsteps.h"
#include "roadtest.h"

namespace recentlistsroad {

constexpr unsigned kRequestId = 1, kTitle = 8;
constexpr UINT kGetMode = WM_USER + 1061;  // the form view's window mode (test hooks)
constexpr int kSubmit = 1, kSearch = 2, kModify = 4;
// The fixture's four requests: the one sent is the fifth.
constexpr char kSent[] = "000000000000005";

int Mode(road::Road& r, HWND view) { return int(r.Hook(view, kGetMode).first); }

// File and the recent list of the letter, by keys; the list's items.
std::vector<road::MenuItem> RecentList(road::Road& r, WORD letter)
{
  r.Key('F', VK_MENU);
  r.OpenMenuItems();
  r.Key(letter);
  // The list in front once the File menu (the one with Exit) is not.
  std::vector<road::MenuItem> items;
  r.WaitFor([&] {
    items = r.OpenMenuItems();
    return std::none_of(items.begin(), items.end(), [](const road::MenuItem& m) { return m.caption == "E&xit"; });
  });
  return items;
}

void CloseMenus(road::Road& r)
{
  for (int i = 0; i < 3 && r.MenuShows(); ++i)
    r.Key(VK_ESCAPE);
  EXPECT_TRUE(r.WaitFor([&] { return !r.MenuShows(); })) << "the menu stayed open";
}

TEST(RecentListsRoad, EachListNamesWhatWasOpenedAndOpensItAgain)
{
  road::UserRoad r(road::Fixture("commands.fixture"));
  ASSERT_NE(r.main, nullptr);
  HWND main = r.main;
  HWND view = road::OpenNew(r, main, "Tickets");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(r.TabTo(view, kTitle)) << "focus on " << r.FocusField(view);
  r.Type("Scanner offline");
  ASSERT_TRUE(road::SaveRequest(r, "3 fields"));
  ASSERT_NE(road::OpenSearch(r, main, "Tickets"), nullptr);

  static const struct {
    const char* list;
    WORD letter;
    const char* item;  // the first item's caption up to the server's name
    char state;        // 'e' enabled, 'g' greyed
    int mode;          // the mode of the window it opens; 0 none
  } kLists[] = {
      {"Recent New Forms", 'N', "&1 Tickets (", 'e', kSubmit},
      {"Recent Search Forms", 'S', "&1 Tickets (", 'e', kSearch},
      {"Recent Requests", 'R', "&1 Tickets 000000000000005", 'e', kModify},
      {"Recent Entry Points", 'E', "(&Empty)", 'g', 0},
  };
  HWND bar = r.Child(main, "msctls_statusbar32");
  for (const auto& c : kLists) {
    SCOPED_TRACE(c.list);
    const std::vector<road::MenuItem> items = RecentList(r, c.letter);
    ASSERT_EQ(1u, items.size()) << (items.empty() ? "" : items[0].caption);
    EXPECT_EQ(0u, items[0].caption.find(c.item)) << items[0].caption;
    EXPECT_EQ(c.state == 'e', items[0].enabled);
    if (c.letter == 'R') {
      // The item chosen by the keys says what it does.
      EXPECT_TRUE(r.WaitFor([&] { return r.PaneText(bar, 0) == "Open this request"; })) << r.PaneText(bar, 0);
      r.Shot("recent-requests");
    }
    if (!c.mode) {
      CloseMenus(r);
      continue;
    }
    const int gets = r.ServerLog().Count(std::string("1 get Tickets ") + kSent);
    HWND before = r.FormView(main);
    r.Key('1');
    HWND opened = nullptr;
    ASSERT_TRUE(r.WaitFor([&] { return (opened = r.FormView(main)) && opened != before; }, road::kWait))
        << r.ShownText();
    EXPECT_TRUE(r.WaitFor([&] { return Mode(r, opened) == c.mode; })) << Mode(r, opened);
    if (c.mode == kModify) {
      EXPECT_TRUE(r.WaitForLog(std::string("1 get Tickets ") + kSent, gets + 1)) << r.ServerLog().Text();
      EXPECT_TRUE(r.WaitForFieldValue(opened, kRequestId, kSent)) << r.FieldValue(opened, kRequestId);
      EXPECT_TRUE(r.WaitForFieldValue(opened, kTitle, "Scanner offline")) << r.FieldValue(opened, kTitle);
    }
  }
  EXPECT_EQ(5, road::FormWindows(main));
  EXPECT_TRUE(r.Exit());
}

}  // namespace recentlistsroad
