// The results pane as the alert list over two test servers: the read mark
// toggled by a click in the first column and set for the selection (one
// entry update per alert, on the alert's own server; a refusal changes
// nothing and says 5512), the Details enabling by the alerts' sources, the
// dashboard link's failure (5513), deleting through "*ZorvicDeleteAlert",
// the application's alert servers, and the stored sort order.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afxmenu.h"
#include "alertlist.h"
#include "alerttest.h"
#include "csworkspace.h"
#include "resultspanetest.h"
#include "zfcpref.h"
#include "zquserres.h"

namespace resultsalertstest {

using alerttest::AlertForm;
using alerttest::kSecond;

std::string Alert(int read, const char* source, const char* form, const char* request, const char* server)
{
  return "entry\n7 " + std::to_string(read) + "\n4 " + source + "\n701 " + form + "\n702 " + request + "\n703 " +
         server + "\n";
}

// The first server: two alerts on its requests and a dashboard alert;
// the second: one alert of a source neither server names.
std::string FirstServer()
{
  return AlertForm(Alert(0, "Action Source", "Sample", "000000000000702", "@") +
                   Alert(1, "  Action Source ", "Sample", "000000000000703", "@") +
                   Alert(0, "Dashboard Source", "Board", "", "elsewhere"));
}
std::string SecondServer() { return AlertForm(Alert(0, "Other Source", "Sample", "000000000000009", "@")); }

class ResultsAlertsTest : public resultstest::ResultsPaneTest {
protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenPane(FirstServer(), "Alert Events")); }
  void TearDown() override
  {
    ResultsPaneTest::TearDown();
    second_.Stop();
  }
  // The second server (with the script) as a connection of the session,
  // and the alert query over both.
  void QueryBoth(const std::string& script = "")
  {
    ASSERT_TRUE(second_.StartWithState(11, LoginFixture() + SecondServer(), script)) << second_.error();
    CZQServer* p = AddConnection(kSecond, second_.port());
    ASSERT_TRUE(p);
    // The search worker's own sessions reach the servers at their ports.
    p->SetTcpPort(second_.port());
    qdk_->GetWorkspace()->GetServer("localhost")->SetTcpPort(server_.port());
    ASSERT_TRUE(QueryAlerts());
    ASSERT_EQ(4, List().GetItemCount());
  }
  // The alert query over both servers.
  bool QueryAlerts()
  {
    return doc_->QueryAlerts({Server("localhost"), Server(kSecond)}, CFieldIdTextList(), CGNString(""), 1);
  }
  static CAlertForm Server(const char* pszServer)
  {
    return CAlertForm{"Alert Events", pszServer, CGNString("Action Source"), CGNString("Dashboard Source")};
  }
  // A cell's text as the list shows it (an unread mark is blank).
  std::string Cell(int row, int column) { return static_cast<const char*>(List().GetItemText(row, column)); }
  // A left click in the middle of the row's first column.
  void ClickMark(int row)
  {
    RECT rc{};
    List().GetSubItemRect(row, 0, LVIR_BOUNDS, &rc);
    const LPARAM at = MAKELPARAM((rc.left + 8), (rc.top + rc.bottom) / 2);
    List().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    List().SendMessage(WM_LBUTTONUP, 0, at);
    ctltest::Pump(20);
  }
  // The read-mark updates a server received.
  static int Sets(const TestServer& server) { return int(server.OutputLines("2 fields 7:6").size()); }

  TestServer second_;
};

TEST_F(ResultsAlertsTest, AClickOnTheMarkTogglesItOnTheAlertsServer)
{
  ASSERT_NO_FATAL_FAILURE(QueryBoth());
  EXPECT_EQ(1, view_->IsAlertList());
  EXPECT_EQ("", Cell(0, 0));
  EXPECT_EQ("X", Cell(1, 0));
  ClickMark(0);
  EXPECT_EQ("X", Cell(0, 0));
  EXPECT_EQ(1, Sets(server_));
  ClickMark(0);
  EXPECT_EQ("", Cell(0, 0));
  EXPECT_EQ(2, Sets(server_));
  EXPECT_EQ(0, Sets(second_));
  // The servers keep the marks: a fresh query reads them back.
  ClickMark(3);
  ASSERT_TRUE(QueryAlerts());
  EXPECT_EQ("", Cell(0, 0));
  EXPECT_EQ("X", Cell(3, 0));
  EXPECT_TRUE(app_.boxes.empty());
}

TEST_F(ResultsAlertsTest, MarkingTheSelectionSendsOneUpdatePerAlertToItsServer)
{
  ASSERT_NO_FATAL_FAILURE(QueryBoth());
  SelectRows({0, 2, 3});
  view_->SendMessage(WM_COMMAND, ID_RESULTS_MARK_READ);
  EXPECT_EQ(2, Sets(server_));
  EXPECT_EQ(1, Sets(second_));
  for (int row : {0, 1, 2, 3})
    EXPECT_EQ("X", Cell(row, 0)) << row;
  view_->SendMessage(WM_COMMAND, ID_RESULTS_MARK_UNREAD);
  EXPECT_EQ(4, Sets(server_));
  EXPECT_EQ(2, Sets(second_));
  EXPECT_EQ("", Cell(0, 0));
  EXPECT_EQ("X", Cell(1, 0));
  EXPECT_EQ("", Cell(3, 0));
}

TEST_F(ResultsAlertsTest, ARefusedMarkChangesNothingAndSays5512)
{
  // The second server fails every entry update.
  ASSERT_NO_FATAL_FAILURE(QueryBoth("2 system_err\n"));
  ClickMark(3);
  EXPECT_EQ(std::vector<std::string>{"Form could not be marked as read"}, app_.boxes);
  EXPECT_EQ("", Cell(3, 0));
  int nPosition = -1;
  ASSERT_EQ(1, doc_->MapAlertIndex(3, nPosition));
  EXPECT_EQ(0u, doc_->GetServerValues(1)->GetItem(nPosition)->GetValues().GetItem(0)->GetValue().GetEnumValue());
  // A second try after the refusal still starts from unread.
  ClickMark(3);
  EXPECT_EQ(2u, app_.boxes.size());
}

TEST_F(ResultsAlertsTest, DetailsNeedsAnAlertOfAKnownSource)
{
  ASSERT_NO_FATAL_FAILURE(QueryBoth());
  static const struct {
    std::vector<int> rows;
    bool enabled;
  } kCases[] = {{{0}, true}, {{1}, true}, {{2}, true}, {{3}, false}, {{3, 2}, true}, {{}, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.rows.size());
    SelectRows(c.rows);
    EXPECT_EQ(c.enabled, view_->CanOpenSelectedAlert());
    CMenu menu;
    if (c.rows.empty()) {
      EXPECT_FALSE(view_->BuildContextMenu(menu));
      continue;
    }
    ASSERT_TRUE(view_->BuildContextMenu(menu));
    const UINT state = GetMenuState(menu.GetSubMenu(0), ID_RESULTS_DETAILS, MF_BYCOMMAND);
    EXPECT_EQ(c.enabled, (state & MF_GRAYED) == 0);
  }
  // An alert of another source opens nothing and stays unread.
  EXPECT_FALSE(view_->OpenAlert(3));
  EXPECT_EQ("", Cell(3, 0));
  EXPECT_EQ(0, Sets(second_));
}

TEST_F(ResultsAlertsTest, AnUnreachableDashboardSays5513AndLeavesTheAlertUnread)
{
  ASSERT_NO_FATAL_FAILURE(QueryBoth());
  // No dashboard program answers or can be started.
  WriteProfileStringA("VISTRELS", "Program", "Z:\\nonexistent\\vistrels.exe");
  EXPECT_FALSE(view_->OpenAlert(2));
  WriteProfileStringA("VISTRELS", nullptr, nullptr);
  ASSERT_EQ(1u, app_.boxes.size());
  const std::string& box = app_.boxes[0];
  EXPECT_EQ(0u, box.rfind("Cannot create the DDE object for ZQ System Vistrels.  Returned error code is ", 0)) << box;
  EXPECT_NE(std::string::npos,
            box.find("\nMake sure the correct version of ZQ System Vistrels has been installed and is properly "
                     "configured."))
      << box;
  EXPECT_EQ("", Cell(2, 0));
  EXPECT_EQ(0, Sets(server_));
}

TEST_F(ResultsAlertsTest, DeleteAsksEachServerToDeleteItsAlert)
{
  ASSERT_NO_FATAL_FAILURE(QueryBoth());
  SelectRows({1, 3});
  app_.answer = IDOK;
  ctltest::WhenWindowAppears("Delete -- Alert Events (localhost; 127.0.0.1)",
                             [](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); });
  view_->DeleteSelected();
  ctltest::CancelAppear();
  const std::string call = "*ZorvicDeleteAlert 9999 0 0 time 0 keywords 0 parameters 1 wanted 3";
  EXPECT_EQ(std::vector<std::string>{call}, server_.OutputLines("117 "));
  EXPECT_EQ(std::vector<std::string>{call}, second_.OutputLines("117 "));
  EXPECT_EQ(std::vector<std::string>{"0:char 000000000000002"}, server_.OutputLines("params 117 "));
  EXPECT_EQ(std::vector<std::string>{"0:char 000000000000001"}, second_.OutputLines("params 117 "));
  // The servers deleted them: the repeated query lists the other two.
  ASSERT_EQ(2, List().GetItemCount());
  EXPECT_EQ("Board", Cell(1, 6).substr(0, 5));
}

TEST(AlertSortPreference, ReadsColumnAndOrder)
{
  static const struct {
    const char* text;
    bool ok;
    int column;
    bool descending;
  } kCases[] = {
      {"5|1", true, 5, true},  {"0|0", true, 0, false}, {"12|0", true, 12, false}, {"3", false, 0, false},
      {"", false, 0, false},   {"a|1", false, 0, false}, {"5|2", false, 0, false},  {"5|1x", false, 0, false},
      {"-1|0", false, 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    int column = -7;
    bool descending = false;
    EXPECT_EQ(c.ok, CResultsView::ParseAlertSort(c.text, column, descending));
    if (c.ok) {
      EXPECT_EQ(c.column, column);
      EXPECT_EQ(c.descending, descending);
    }
  }
}

TEST_F(ResultsAlertsTest, TheStoredSortOrdersTheAlerts)
{
  CUserWorkspace* pWorkspace = qdk_->GetWorkspace();
  auto store = [&](const char* pszValue) {
    pWorkspace->GetPreferenceSet()->SetPreferenceValue("AlertSort", CGNString(pszValue), "Alert",
                                                       pWorkspace->GetUserIniPath());
  };
  // Column 5 (the request, field 702) descending.
  store("5|1");
  ASSERT_NO_FATAL_FAILURE(QueryBoth());
  EXPECT_EQ(5, List().GetSortColumn());
  EXPECT_EQ(1, List().IsDescending());
  EXPECT_EQ("000000000000703", Cell(0, 5).substr(0, 15));
  // A column past the list's leaves the server's order.
  store("12|0");
  ASSERT_TRUE(QueryAlerts());
  EXPECT_EQ(-1, List().GetSortColumn());
  EXPECT_EQ("000000000000702", Cell(0, 5).substr(0, 15));
}

TEST_F(ResultsAlertsTest, TheApplicationListsEveryServerWithAnAlertForm)
{
  ASSERT_NO_FATAL_FAILURE(QueryBoth());
  app_.SetDefaultSession(qdk_.get());
  const std::vector<CAlertForm>& forms = GetAlertList()->GetAlertFormList();
  ASSERT_EQ(2u, forms.size());
  EXPECT_STREQ("Alert Events", forms[0].form);
  EXPECT_STREQ("localhost", forms[0].server);
  EXPECT_STREQ(kSecond, forms[1].server);
  EXPECT_STREQ("Action Source", forms[1].actionSource);
  EXPECT_STREQ("Dashboard Source", forms[1].dashboardSource);
  // Kept until marked stale.
  qdk_->GetWorkspace()->GetSession().GetServerList().RemoveAt(1);
  EXPECT_EQ(2u, GetAlertList()->GetAlertFormList().size());
  GetAlertList()->MarkAlertFormListStale();
  EXPECT_EQ(1u, GetAlertList()->GetAlertFormList().size());
  app_.SetDefaultSession(nullptr);
}

// A login may replace the servers: its end has the list built again.
TEST_F(ResultsAlertsTest, TheEndOfALoginListsTheServersAgain)
{
  ASSERT_NO_FATAL_FAILURE(QueryBoth());
  app_.SetDefaultSession(qdk_.get());
  EXPECT_EQ(2u, GetAlertList()->GetAlertFormList().size());
  qdk_->GetWorkspace()->GetSession().GetServerList().RemoveAt(1);
  app_.EndLogin(false);
  EXPECT_EQ(1u, GetAlertList()->GetAlertFormList().size());
  app_.SetDefaultSession(nullptr);
}

}  // namespace resultsalertstest
