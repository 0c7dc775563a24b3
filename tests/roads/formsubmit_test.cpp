// New requests submitted as a person submits them: the object list's New
// on Tickets, a title and an owner typed, Ctrl+Enter; Ctrl+Enter again
// with nothing typed anew creates nothing more; a title typed anew and
// Ctrl+Enter creates the second request, with only what was typed for it.
#include "roadsteps.h"
#include "roadtest.h"

namespace formsubmitroad {

constexpr unsigned kTitle = 8, kOwner = 536870913;

TEST(FormSubmitRoad, OnlyWhatWasTypedAnewIsSubmittedAgain)
{
  road::UserRoad r(road::Fixture("tickets.fixture"));
  ASSERT_NE(r.main, nullptr);
  HWND main = r.main;
  HWND view = road::OpenNew(r, main, "Tickets");
  ASSERT_NE(view, nullptr);
  r.Shot("new-request");

  ASSERT_TRUE(r.TabTo(view, kTitle)) << "focus on " << r.FocusField(view);
  r.Type("Fax jams on floor 2");
  ASSERT_TRUE(r.TabTo(view, kOwner)) << "focus on " << r.FocusField(view);
  r.Type("ana");
  ASSERT_TRUE(road::SaveRequest(r, "3 fields"));
  // Ready for the next request: what was sent is gone from the fields.
  EXPECT_TRUE(r.WaitForFieldValue(view, kTitle, "")) << r.FieldValue(view, kTitle);
  EXPECT_TRUE(r.WaitForFieldValue(view, kOwner, "")) << r.FieldValue(view, kOwner);
  r.Shot("first-submit");

  // Saved again with nothing typed: no second request.
  r.Key(VK_RETURN, VK_CONTROL);
  r.Settle(1500);
  const road::Box box = r.MessageBox(0);
  if (box.window) {
    r.Shot("nothing-typed");
    r.Key(VK_RETURN);
  }
  EXPECT_EQ(1, r.ServerLog().Count("3 fields")) << r.ServerLog().Text();

  ASSERT_TRUE(r.TabTo(view, kTitle)) << "focus on " << r.FocusField(view);
  r.Type("Fax out of toner");
  ASSERT_TRUE(road::SaveRequest(r, "3 fields", 2));
  r.Shot("second-submit");

  const road::ServerLog log = r.ServerLog();
  EXPECT_EQ(2, log.Count("3 fields"));
  EXPECT_EQ((std::vector<std::string>{"Fax jams on floor 2", "Fax out of toner"}), log.Lines("3 value 8 "));
  EXPECT_EQ(std::vector<std::string>{"ana"}, log.Lines("3 value 536870913 "));
  EXPECT_TRUE(r.Exit());
}

}  // namespace formsubmitroad
