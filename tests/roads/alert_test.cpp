// The alert road: the user client and the alert client run side by side
// for user joe, as a user has them after logging in; the server raises an
// alert on its alert form "Alert Events" (a name with a blank, as real
// servers name it), the alert client shows it in its popup, the user
// chooses Open Alert List there and the user client lists the alert
// form's requests, the new one among them. An alert form without a view
// cannot be listed: both programs say so.
#include <commctrl.h>

#include "../server/test_server.h"
#include "roadsteps.h"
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

// Starts the user client logged in as joe (registered for automation
// first, as its setup does) and the alert client beside it, registered
// with the server and its first contact answered; the user client's main
// window, or null (a failure said why).
HWND StartBoth(road::Road& user, road::Road& alert)
{
  road::Profile profile;
  profile.bRememberLogin = true;
  HWND main = road::StartLoggedIn(user, profile);
  if (!main)
    return nullptr;
  if (!alert.Start("alert.exe", road::Profile(), "-user=joe -password=pw") || !alert.WaitForLog("102 user joe") ||
      !alert.WaitForLog("alertreply port ")) {
    ADD_FAILURE() << "alert.exe did not register: " << alert.ShownText() << "\n" << alert.ServerLog().Text();
    return nullptr;
  }
  return main;
}

// Raises the alert, waits for the alert client's popup and chooses Open
// Alert List there; false (a failure said why) when no popup showed.
bool OpenFromThePopup(road::Road& user, road::Road& alert)
{
  if (!RaiseAlert(user)) {
    ADD_FAILURE() << "the alert was not raised: " << user.ServerLog().Text();
    return false;
  }
  HWND popup = alert.Window("#32770", "Zorvic Alert");
  if (!popup) {
    ADD_FAILURE() << "no popup showed: " << alert.ShownText();
    return false;
  }
  EXPECT_NE(nullptr, alert.Child(popup, "Static", kAlertText)) << alert.ShownText();
  alert.Shot("popup");
  HWND open = alert.Child(popup, "Button", "&Open Alert List...");
  if (!open) {
    ADD_FAILURE() << "the popup has no Open Alert List button";
    return false;
  }
  alert.Click(open);
  return true;
}

TEST(AlertRoad, AnAlertOnTheAlertFormIsShownAndListedInTheUserClient)
{
  road::Road user(road::Fixture("names.fixture"));
  ASSERT_TRUE(user.Ready()) << user.Error();
  road::Road alert(user);
  road::AutomationRegistration registration(user);
  ASSERT_TRUE(registration.Registered());
  HWND main = StartBoth(user, alert);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(OpenFromThePopup(user, alert));
  // Acknowledged: "ack" and its NUL, the first contact's and the alert's.
  const std::vector<std::string> replies = alert.ServerLog().Lines("alertreply port ");
  ASSERT_EQ(2u, replies.size()) << alert.ServerLog().Text();
  EXPECT_NE(std::string::npos, replies[1].find(" 61636b00")) << replies[1];

  // The user client lists the alert form's requests, the new one among
  // them, searched on the form by its whole name.
  HWND rows = road::AlertListRows(user, main, 2);
  ASSERT_NE(rows, nullptr) << user.ShownText() << "\n" << user.ServerLog().Text();
  EXPECT_EQ(2, user.RowCount(rows));
  // The columns are titled by the alert form's labels in its view.
  static const char* const kTitles[] = {"Status",     "Priority",   "Source",    "Create Date",
                                        "Alert Text", "Request ID", "Form Name", "Server Name"};
  for (int column = 0; column < 8; ++column)
    EXPECT_EQ(kTitles[column], user.ColumnTitle(rows, column)) << "column " << column;
  // The alert that was there before: its priority, date and text.
  EXPECT_EQ("1", user.CellText(rows, 0, 1));
  EXPECT_NE(std::string::npos, user.CellText(rows, 0, 3).find("2023")) << user.CellText(rows, 0, 3);
  EXPECT_EQ("Desk phone is dead", user.CellText(rows, 0, 4));
  // The alert just received is the one selected, and the details pane
  // shows it.
  const int received = user.FindRow(rows, 4, kAlertText);
  ASSERT_EQ(1, received);
  EXPECT_EQ(received, int(SendMessageA(rows, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED)));
  HWND details = user.FormView(main);
  ASSERT_NE(details, nullptr);
  EXPECT_TRUE(user.WaitForFieldValue(details, 704, kAlertText)) << user.FieldValue(details, 704);
  // Its server field kept as "@" names the server the alert came from.
  EXPECT_EQ("localhost", user.FieldValue(details, 703));
  user.Shot("alert-list");
  const road::ServerLog log = user.ServerLog();
  EXPECT_GE(log.Count("qual Alert Events "), 1) << log.Text();
  EXPECT_EQ(0, log.Count("qual Priority ")) << log.Text();
  const road::Box box = user.MessageBox(0);
  EXPECT_EQ(nullptr, box.window) << box.caption << ": " << box.text;
  EXPECT_TRUE(alert.Exit());
  EXPECT_TRUE(user.Exit());
}

// A user who runs only the alert client: Open Alert List starts the user
// client for automation, which logs in and lists the alerts all the same.
TEST(AlertRoad, WithoutAUserClientRunningOpenAlertListStartsOne)
{
  road::Road user(road::Fixture("names.fixture"));
  ASSERT_TRUE(user.Ready()) << user.Error();
  road::AutomationRegistration registration(user);
  ASSERT_TRUE(registration.Registered());
  road::Profile profile;
  profile.bRememberLogin = true;
  ASSERT_TRUE(user.Prepare(profile));
  road::Road alert(user);
  ASSERT_TRUE(alert.Start("alert.exe", road::Profile(), "-user=joe -password=pw"));
  ASSERT_TRUE(alert.WaitForLog("102 user joe")) << alert.ServerLog().Text();
  ASSERT_TRUE(alert.WaitForLog("alertreply port ")) << alert.ServerLog().Text();
  ASSERT_TRUE(OpenFromThePopup(user, alert));
  // The user client the system started, found as a person sees it.
  HWND main = road::WaitForTopWindow(0, "ZqFrame", nullptr, 60000);
  ASSERT_NE(main, nullptr) << alert.ShownText() << " " << alert.MessageBox(0).text;
  HWND rows = nullptr;
  alert.WaitFor(
      [&] {
        HWND list = road::FindChildWindow(0, main, nullptr, "Alert List");
        HWND view = list ? road::FindChildWindow(0, list, nullptr, "ResultsView") : nullptr;
        HWND grid = view ? road::FindChildWindow(0, view, "SysListView32") : nullptr;
        rows = grid && alert.RowCount(grid) >= 2 ? grid : nullptr;
        return rows != nullptr;
      },
      road::kWait);
  const road::ServerLog log = alert.ServerLog();
  ASSERT_NE(rows, nullptr) << log.Text();
  EXPECT_GE(log.Count("qual Alert Events "), 1) << log.Text();
  EXPECT_EQ(0, log.Count("qual Priority ")) << log.Text();
  EXPECT_TRUE(alert.Exit());
  // The user client shown for the list is the user's now: its close box.
  DWORD pid = 0;
  GetWindowThreadProcessId(main, &pid);
  PostMessageA(main, WM_CLOSE, 0, 0);
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process, 20000));
  CloseHandle(process);
}

TEST(AlertRoad, AnAlertFormWithoutAViewIsReportedByBothPrograms)
{
  std::string fixture = road::Fixture("names.fixture");
  const std::string views = "form Alert Events\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
  const size_t at = fixture.find(views);
  ASSERT_NE(std::string::npos, at);
  fixture.replace(at, views.size(), "form Alert Events\n");
  road::Road user(fixture);
  ASSERT_TRUE(user.Ready()) << user.Error();
  road::Road alert(user);
  road::AutomationRegistration registration(user);
  ASSERT_TRUE(registration.Registered());
  ASSERT_NE(StartBoth(user, alert), nullptr);
  ASSERT_TRUE(OpenFromThePopup(user, alert));

  // The user client's boxes first (the server's refusal of the form's
  // view, then the alert list's own): the alert client waits for them.
  bool said = false;
  std::string boxes;
  for (int i = 0; i < 3 && !said; ++i) {
    const road::Box box = user.MessageBox();
    if (!box.window)
      break;
    boxes += "[" + box.text + "]";
    said = box.text.find("The alert list cannot be opened: the alert form Alert Events") != std::string::npos;
    if (said)
      user.Shot("no-view");
    user.AnswerBox(0);
  }
  EXPECT_TRUE(said) << boxes << user.ShownText();
  const road::Box reported = alert.MessageBox();
  ASSERT_NE(nullptr, reported.window) << alert.ShownText();
  EXPECT_NE(std::string::npos, reported.text.find("The alert list cannot be opened")) << reported.text;
  alert.Shot("no-view-reported");
  alert.AnswerBox(0);
  EXPECT_TRUE(alert.Exit());
  EXPECT_TRUE(user.Exit());
}

}  // namespace alertroad
