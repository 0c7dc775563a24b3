// A new request submitted twice in the user client as a person does it:
// the object list's New on Tickets, the fields typed into, Ctrl+Enter; the
// window is then ready for the next request, and the second submit sends
// only what was typed anew, so the server holds two different requests.
#include "roadtest.h"

namespace formsubmitroad {

constexpr unsigned kTitle = 8, kOwner = 536870913;

TEST(FormSubmitRoad, TwoSubmitsCreateTwoRequestsEachWithWhatWasTypedForIt)
{
  road::Road r(road::Fixture("tickets.fixture"));
  ASSERT_TRUE(r.Ready()) << r.Error();
  ASSERT_TRUE(r.Start("zquser.exe"));
  ASSERT_TRUE(r.Login());
  HWND main = r.Main();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(r.WaitForLog("32 user joe"));
  r.Settle(500);

  // File > Object List..., Tickets, New.
  ASSERT_TRUE(r.Menu({"File", "Object List..."}));
  HWND list = r.Window(nullptr, "Object List");
  ASSERT_NE(list, nullptr);
  r.Settle(1000);
  HWND rows = r.Child(list, "SysListView32");
  ASSERT_NE(rows, nullptr);
  const int row = r.FindRow(rows, 0, "Tickets");
  ASSERT_GE(row, 0);
  r.Click(rows, r.RowPoint(rows, row));
  HWND newButton = r.Child(list, "Button", "New");
  ASSERT_NE(newButton, nullptr);
  r.Click(newButton);
  r.Settle(1000);
  HWND view = r.FormView(main);
  ASSERT_NE(view, nullptr);
  r.Shot("new-request");

  static const struct {
    const char *title, *owner;  // null: not typed
  } kSubmits[] = {{"Fax jams on floor 2", "ana"}, {"Fax out of toner", nullptr}};
  int n = 0;
  for (const auto& submit : kSubmits) {
    SCOPED_TRACE(submit.title);
    ASSERT_TRUE(r.TabTo(view, kTitle));
    r.Type(submit.title);
    if (submit.owner) {
      ASSERT_TRUE(r.TabTo(view, kOwner));
      r.Type(submit.owner);
    }
    r.Key(VK_RETURN, VK_CONTROL);
    ASSERT_TRUE(r.WaitForLog("3 fields", ++n));
    r.Settle(500);
    // Ready for the next request: what was sent is gone from the fields.
    EXPECT_EQ("", r.FieldValue(view, kTitle));
    EXPECT_EQ("", r.FieldValue(view, kOwner));
    r.Shot(n == 1 ? "first-submit" : "second-submit");
  }
  // The creates: the first with Title and Owner (data type 4), the second
  // with its Title alone.
  const std::vector<std::string> creates = r.ServerLog().Lines("3 fields");
  ASSERT_EQ(2u, creates.size());
  EXPECT_NE(std::string::npos, creates[0].find(" 8:4")) << creates[0];
  EXPECT_NE(std::string::npos, creates[0].find(" 536870913:4")) << creates[0];
  EXPECT_NE(std::string::npos, creates[1].find(" 8:4")) << creates[1];
  EXPECT_EQ(std::string::npos, creates[1].find(" 536870913:4")) << creates[1];
  EXPECT_TRUE(r.Exit());
}

}  // namespace formsubmitroad
