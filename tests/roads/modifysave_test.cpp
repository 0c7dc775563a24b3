// A request changed and saved as a person does it: Tickets searched from
// the object list for one request, a new title typed over the loaded one,
// Ctrl+Enter; one set reaches the server with the typed title and no
// request is created.
#include "roadsteps.h"
#include "roadtest.h"

namespace modifysaveroad {

constexpr unsigned kTitle = 8;

TEST(ModifySaveRoad, ATitleTypedOverTheLoadedOneIsWhatTheSaveSends)
{
  road::SearchRoad r(road::Fixture("tickets.fixture"), "Tickets");
  ASSERT_NE(r.view, nullptr);
  HWND view = r.view;
  HWND results = road::SearchFor(r, view, kTitle, "VPN");
  ASSERT_NE(results, nullptr);
  ASSERT_EQ(1, r.RowCount(results));
  EXPECT_TRUE(r.WaitForFieldValue(view, kTitle, "VPN drops every hour")) << r.FieldValue(view, kTitle);
  r.Shot("loaded");

  ASSERT_TRUE(road::Retype(r, view, kTitle, "VPN drops every minute"));
  ASSERT_TRUE(road::SaveRequest(r, "2 value 8 "));
  const road::ServerLog log = r.ServerLog();
  EXPECT_EQ(std::vector<std::string>{"VPN drops every minute"}, log.Lines("2 value 8 "));
  EXPECT_EQ(1, log.Count("2 fields"));
  EXPECT_EQ(0, log.Count("3 fields"));
  r.Shot("saved");
  EXPECT_TRUE(r.Exit());
}

}  // namespace modifysaveroad
