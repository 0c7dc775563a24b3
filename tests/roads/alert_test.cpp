// The alert road: the user client and the alert client run side by side
// for user joe, as a user has them after logging in; the server raises an
// alert on its alert form "Alert Events" (a name with a blank, as real
// servers name it), the alert client shows it in its popup, the user
// chooses Open Alert List there and the user client lists the alert
// form's requests, the new one among them.
#include <commctrl.h>

#include "roadtest.h"
#include "zfcserver.h"
#include "zfcsession.h"
#include "zqalert.h"

namespace alertroad {

const char kAlertText[] = "Printer on floor 3 jams";

// Creates an alert event for joe on the road's server, as a workflow on
// the server would: a connection of its own that logs in as joe.
bool RaiseAlert(road::Road& r)
{
  CZQSession session;
  CZQStatusList status;
  if (session.Initialize(status, 3, 1) != 0 || !session.SetServerPort("localhost", r.Server().port(), 0))
    return false;
  CZQServer* server = session.AddServer(session.NewServer("localhost", "joe", "pw"));
  bool raised = false;
  if (server && server->VerifyUser()) {
    ZQStatusList created{};
    raised = ZQCreateAlertEvent(server->GetControl(), "joe", kAlertText, 2, "Action Source", "@",
                                "Help Desk: Tickets", "000000000000001", nullptr, &created) < ZQRETURN_ERROR;
    FreeZQStatusList(&created, FALSE);
  }
  session.Terminate(status);
  return raised;
}

// The list view of the alert list window, once it shows `rows` rows; null
// after the road's wait.
HWND AlertRows(road::Road& r, HWND main, int rows)
{
  for (DWORD start = GetTickCount(); GetTickCount() - start < road::kWait; Sleep(200)) {
    HWND list = r.Child(main, nullptr, "Alert List");
    HWND view = list ? r.Child(list, nullptr, "ResultsView") : nullptr;
    HWND grid = view ? r.Child(view, "SysListView32") : nullptr;
    if (grid && r.RowCount(grid) >= rows)
      return grid;
  }
  return nullptr;
}

TEST(AlertRoad, AnAlertOnTheAlertFormIsShownAndListedInTheUserClient)
{
  road::Road user(road::Fixture("names.fixture"));
  ASSERT_TRUE(user.Ready()) << user.Error();
  // The user client's automation object, registered as its setup does.
  ASSERT_EQ(0, user.Run("zquser.exe", "/RegServer s"));
  road::Profile profile;
  profile.bRememberLogin = true;
  ASSERT_TRUE(user.Start("zquser.exe", profile));
  HWND main = user.Main();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(user.WaitForLog("32 user joe"));

  road::Road alert(user);
  ASSERT_TRUE(alert.Start("alert.exe"));
  // Registered, and the first contact answered.
  ASSERT_TRUE(alert.WaitForLog("102 user joe")) << alert.ServerLog().Text();
  ASSERT_TRUE(alert.WaitForLog("alertreply port ")) << alert.ServerLog().Text();

  ASSERT_TRUE(RaiseAlert(user)) << user.ServerLog().Text();
  HWND popup = alert.Window("#32770", "Zorvic Alert");
  ASSERT_NE(popup, nullptr) << alert.ShownText();
  EXPECT_NE(nullptr, alert.Child(popup, "Static", kAlertText)) << alert.ShownText();
  // Acknowledged: "ack" and its NUL.
  const std::vector<std::string> replies = alert.ServerLog().Lines("alertreply port ");
  ASSERT_EQ(2u, replies.size()) << alert.ServerLog().Text();
  EXPECT_NE(std::string::npos, replies[1].find(" 61636b00")) << replies[1];
  alert.Shot("popup");

  HWND open = alert.Child(popup, "Button", "&Open Alert List...");
  ASSERT_NE(open, nullptr);
  alert.Click(open);

  // The user client lists the alert form's requests, the new one among
  // them, searched on the form by its whole name.
  HWND rows = AlertRows(user, main, 2);
  user.Shot("alert-list");
  ASSERT_NE(rows, nullptr) << user.ShownText() << "\n" << user.ServerLog().Text();
  EXPECT_EQ(2, user.RowCount(rows));
  bool listed = false;
  for (int column = 0; column < 8 && !listed; ++column)
    listed = user.FindRow(rows, column, kAlertText) >= 0;
  EXPECT_TRUE(listed);
  const road::ServerLog log = user.ServerLog();
  EXPECT_GE(log.Count("qual Alert Events "), 1) << log.Text();
  EXPECT_EQ(0, log.Count("qual Priority ")) << log.Text();
  const road::Box box = user.MessageBox(0);
  EXPECT_EQ(nullptr, box.window) << box.caption << ": " << box.text;
  EXPECT_TRUE(alert.Exit());
  EXPECT_TRUE(user.Exit());
}

}  // namespace alertroad
