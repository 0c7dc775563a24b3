// The recent lists of forms, requests and entry points as the main
// window's File menu shows them: what each list keeps (a form in both of
// its modes, a request once, newest first), the settings' bytes, and the
// menu items rebuilt from a list only when the menu shows other ones.
#include "recentlists.h"

#include <string>
#include <vector>

#include "objlistfiles.h"
#include "objlisttest.h"

namespace recentliststest {

using objlisttest::ObjectListTest;

class RecentListsTest : public ObjectListTest {
 protected:
  std::vector<std::string> Names(int kind, size_t field = 0)
  {
    std::vector<std::string> names;
    for (const CString& entry : GetRecentLists()->GetRecentList(kind))
      names.push_back(SplitFields(entry)[field].str());
    return names;
  }
  static std::vector<std::string> Items(HMENU menu)
  {
    std::vector<std::string> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      char text[256] = "";
      GetMenuStringA(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
      items.push_back(std::to_string(GetMenuItemID(menu, i)) + " " + text);
    }
    return items;
  }
};

TEST_F(RecentListsTest, AFormKeepsBothModesAndARequestIsListedOnceNewestFirst)
{
  CRecentLists& lists = *GetRecentLists();
  lists.AddRecentForm("Tickets", "srv", false);
  lists.AddRecentForm("Tickets", "srv", true);
  lists.AddRecentForm("People", "srv", false);
  EXPECT_EQ(Names(CRecentLists::kRecentNewForms), (std::vector<std::string>{"People", "Tickets"}));
  EXPECT_EQ(Names(CRecentLists::kRecentSearchForms), (std::vector<std::string>{"Tickets"}));

  lists.AddRecentRequest("Tickets", "srv", "000000000000001", "Fax; jams");
  lists.AddRecentRequest("Tickets", "srv", "000000000000002", "");
  lists.AddRecentRequest("Tickets", "srv", "000000000000001", "Fax; jams");
  // Nothing to name, or a separator in what names it: not kept.
  lists.AddRecentRequest("Tickets", "srv", "", "");
  lists.AddRecentRequest("Tick;ets", "srv", "000000000000003", "");
  EXPECT_EQ(Names(CRecentLists::kRecentRequests, 2),
            (std::vector<std::string>{"000000000000001", "000000000000002"}));
  const std::string first = Setting("Recent Tickets", "Ticket0");
  EXPECT_EQ(0u, first.find("Tickets;srv;000000000000001;Fax, jams;")) << first;
  EXPECT_EQ("", Setting("Recent Tickets", "Ticket2"));
}

TEST_F(RecentListsTest, AMenuShowsTheListAndIsRebuiltOnlyWhenItShowsOtherItems)
{
  CRecentLists& lists = *GetRecentLists();
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 4300, "(&Empty)");
  // An empty list leaves the menu's own item.
  EXPECT_EQ(0u, lists.RefreshRecentMenu(CRecentLists::kRecentRequests, menu, 4300));
  EXPECT_EQ(Items(menu), (std::vector<std::string>{"4300 (&Empty)"}));

  lists.AddRecentRequest("R&D", "srv", "000000000000002", "");
  lists.AddRecentRequest("Tickets", "srv", "000000000000001", "Fax jams");
  EXPECT_EQ(2u, lists.RefreshRecentMenu(CRecentLists::kRecentRequests, menu, 4300));
  const std::vector<std::string> shown = {"4300 &1 Tickets 000000000000001 - Fax jams (srv)",
                                          "4301 &2 R&&D 000000000000002 (srv)"};
  EXPECT_EQ(Items(menu), shown);
  // Shown already: the items stay as they are (a mark on one survives).
  CheckMenuItem(menu, 4301, MF_BYCOMMAND | MF_CHECKED);
  lists.RefreshRecentMenu(CRecentLists::kRecentRequests, menu, 4300);
  EXPECT_EQ(Items(menu), shown);
  EXPECT_TRUE(GetMenuState(menu, 4301, MF_BYCOMMAND) & MF_CHECKED);

  // Entry points by their labels, their names without one.
  HMENU points = CreatePopupMenu();
  AppendMenuA(points, MF_STRING, 4500, "(&Empty)");
  lists.AddRecentEntryPoint("Start", "srv", "", 12);
  lists.AddRecentEntryPoint("Reset", "srv", "Reset a password", 12);
  lists.RefreshRecentMenu(CRecentLists::kRecentEntryPoints, points, 4500);
  EXPECT_EQ(Items(points), (std::vector<std::string>{"4500 &1 Reset a password (srv)", "4501 &2 Start (srv)"}));
  DestroyMenu(menu);
  DestroyMenu(points);
}

}  // namespace recentliststest
