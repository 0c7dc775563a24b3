// The object list's Alt keys as a keyboard user meets them: Alt+F marks the
// chosen row a favorite (its star cell) and again unmarks it, the
// favorites file keeping the lines of other servers in place; Alt and a
// tab's underlined letter shows that page; Alt+F4 still closes the list.
#include <commctrl.h>

#include <string>

#include "roadsteps.h"
#include "roadtest.h"

namespace objectlistfavoriteroad {

// The star the favorite cell shows.
const char kStar[] = "\xD7";
// A favorite of a server the list does not know: it stays as it is.
const char kOtherLine[] = "2;Other App;elsewhere\r\n";

// Chooses the row as a click does; a click on the label of a row already
// chosen would start to rename it.
void Choose(road::Road& r, HWND rows, int row)
{
  DWORD_PTR state = 0;
  SendMessageTimeoutA(rows, LVM_GETITEMSTATE, WPARAM(row), LVIS_SELECTED, SMTO_NORMAL, 5000, &state);
  if (!(state & LVIS_SELECTED))
    r.Click(rows, r.RowPoint(rows, row));
  r.Settle();
}

// The list of the page shown (the other pages' lists are hidden).
HWND ShownList(road::Road& r, HWND objects)
{
  for (HWND w = FindWindowExA(objects, nullptr, "#32770", nullptr); w; w = FindWindowExA(objects, w, "#32770", nullptr))
    if (IsWindowVisible(w))
      return r.Child(w, "SysListView32");
  return nullptr;
}

// Whether the shown page lists the form with the star cell `star`.
bool ShowsForm(road::Road& r, HWND objects, const char* form, const std::string& star)
{
  HWND list = ShownList(r, objects);
  const int at = list ? r.FindRow(list, 0, form) : -1;
  return at >= 0 && r.CellText(list, at, 3) == star;
}

TEST(ObjectListFavoriteRoad, AltFMarksTheRowAndAltLettersShowThePages)
{
  road::Profile profile;
  profile.files.push_back({"joe_fav.dat", kOtherLine});
  road::UserRoad r(road::Fixture("tickets.fixture"), profile);
  ASSERT_NE(r.main, nullptr);
  const std::string favorites = r.Home() + "\\joe_fav.dat";

  HWND objects = nullptr, rows = nullptr;
  int row = road::OpenObjectList(r, "Tickets", &objects, &rows);
  ASSERT_GE(row, 0);
  HWND tabs = r.Child(objects, "SysTabControl32");
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(0, SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
  Choose(r, rows, row);
  r.Key('F', VK_MENU);
  EXPECT_TRUE(r.WaitFor([&] { return ShowsForm(r, objects, "Tickets", kStar); })) << "no star after Alt+F";
  r.Shot("starred");

  // Each tab's underlined letter; the favorite is on the Favorites page.
  static const struct {
    WORD letter;
    int page;
  } kTabs[] = {{'V', 2}, {'R', 3}, {'N', 1}, {'A', 0}};
  for (const auto& t : kTabs) {
    SCOPED_TRACE(char(t.letter));
    r.Key(t.letter, VK_MENU);
    EXPECT_TRUE(r.WaitFor([&] { return SendMessageA(tabs, TCM_GETCURSEL, 0, 0) == t.page; }))
        << "shown: " << SendMessageA(tabs, TCM_GETCURSEL, 0, 0);
    if (t.page == 2) {
      EXPECT_TRUE(r.WaitFor([&] { return ShowsForm(r, objects, "Tickets", kStar); }));
      r.Shot("favorites");
    }
  }

  // The list writes its favorites as it closes.
  r.Key(VK_ESCAPE);
  EXPECT_TRUE(r.WaitFor([&] { return !IsWindowVisible(objects); })) << r.ShownText();
  const std::string starred = std::string(kOtherLine) + "5;Tickets;localhost\r\n";
  EXPECT_TRUE(r.WaitFor([&] { return road::FileBytes(favorites) == starred; }))
      << road::FileBytes(favorites);

  // Opened again: the star is back from the file; Alt+F takes it away and
  // Alt+F4 closes the list.
  row = road::OpenObjectList(r, "Tickets", &objects, &rows);
  ASSERT_GE(row, 0);
  EXPECT_TRUE(r.WaitFor([&] { return ShowsForm(r, objects, "Tickets", kStar); }));
  Choose(r, rows, r.FindRow(rows, 0, "Tickets"));
  r.Key('F', VK_MENU);
  EXPECT_TRUE(r.WaitFor([&] { return ShowsForm(r, objects, "Tickets", " "); })) << "the star stayed after Alt+F";
  r.Key(VK_F4, VK_MENU);
  EXPECT_TRUE(r.WaitFor([&] { return !IsWindowVisible(objects); })) << "Alt+F4 left the list open";
  EXPECT_TRUE(r.WaitFor([&] { return road::FileBytes(favorites) == kOtherLine; })) << road::FileBytes(favorites);
  EXPECT_TRUE(r.Exit());
}

}  // namespace objectlistfavoriteroad
