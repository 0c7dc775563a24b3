// Searching as a user searches: the form opened from the object list, a
// value typed into its Title field, Ctrl+Enter; one listing reaches the
// server with the typed qualification and the results list shows the
// match.
#include "roadsteps.h"
#include "roadtest.h"

namespace searchroad {

constexpr unsigned kTitle = 8;

TEST(SearchRoad, TypedValuesSearchAndTheMatchIsListed)
{
  road::SearchRoad r(road::Fixture("tickets.fixture"), "Tickets");
  ASSERT_NE(r.view, nullptr);
  HWND view = r.view;
  r.Shot("search-window");
  HWND results = road::SearchFor(r, view, kTitle, "VPN");
  ASSERT_NE(results, nullptr);
  const road::ServerLog log = r.ServerLog();
  EXPECT_EQ(1, log.Count("list Tickets "));
  const std::vector<std::string> quals = log.Lines("qual Tickets ");
  ASSERT_FALSE(quals.empty()) << log.Text();
  EXPECT_NE(std::string::npos, quals.back().find("VPN")) << quals.back();
  EXPECT_EQ(1, r.RowCount(results));
  EXPECT_EQ("VPN drops every hour", r.CellText(results, 0, 0));
  r.Shot("results");
  EXPECT_TRUE(r.Exit());
}

}  // namespace searchroad
