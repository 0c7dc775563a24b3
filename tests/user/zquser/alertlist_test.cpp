// The alert list as a form window of the program over two test servers:
// its "Alerts" menu in the main window's menu bar while it is the active
// window (and its commands reaching the list), and an alert on a request
// opening a modify window on that request at the server the alert names.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alerttest.h"
#include "ctltest.h"
#include "formframetest.h"
#include "menulisttest.h"
#include "resultsview.h"
#include "zfcserver.h"
#include "zquserres.h"

namespace alertlisttest {

using formframetest::FormFrameTest;

using alerttest::AlertForm;
using alerttest::kSecond;

class AlertListTest : public FormFrameTest {
protected:
  // This server's alert points at request 702 of form Sample on the
  // second server.
  std::string ExtraForms() const override
  {
    return AlertForm() + "entry\n7 0\n4 Action Source\n701 Sample\n702 000000000000702\n703 " + kSecond +
           "\n704 Look at the remote request\n";
  }
  void TearDown() override
  {
    FormFrameTest::TearDown();
    second_.Stop();
  }
  // The alert list over both servers, as the active window.
  void OpenAlertList()
  {
    ASSERT_TRUE(second_.StartWithState(11, LoginFixture() + AlertForm() +
                                               "form Sample\nfield 1 char Request ID\nfield 8 char Summary\n"
                                               "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
                                               "entry 000000000000701\n8 Not this one\n"
                                               "entry 000000000000702\n8 The remote request\n"))
        << second_.error();
    CZQServer* p = AddConnection(kSecond, second_.port());
    ASSERT_TRUE(p);
    p->SetTcpPort(second_.port());
    qdk_->GetWorkspace()->GetServer("localhost")->SetTcpPort(server_.port());
    alerts_ = OpenWindow("Alert Events", 2);
    ASSERT_NE(alerts_, nullptr) << StatusText();
    CMDIFormDoc* pDoc = alerts_->GetFormDocument();
    const std::vector<CAlertForm> forms = {
        {"Alert Events", "localhost", CGNString("Action Source"), CGNString("Dashboard Source")},
        {"Alert Events", kSecond, CGNString("Action Source"), CGNString("Dashboard Source")}};
    ASSERT_TRUE(pDoc->QueryAlerts(forms, CFieldIdTextList(), CGNString(""), 1));
    ASSERT_TRUE(pDoc->IsMultiServer());
    results_ = dynamic_cast<CResultsView*>(alerts_->GetResultsView());
    ASSERT_NE(results_, nullptr);
    ASSERT_EQ(results_->GetList().GetItemCount(), 1);
  }
  // The titles of the main window's menu bar.
  std::vector<std::string> MenuTitles() { return menulisttest::Texts(GetMenu(frame_->m_hWnd)); }
  // Its access key is the l: A opens the form menu's Actions.
  HMENU AlertsPopup() { return menulisttest::Popup(GetMenu(frame_->m_hWnd), "A&lerts"); }

  TestServer second_;
  CUserChildFrame* alerts_ = nullptr;
  CResultsView* results_ = nullptr;
};

TEST_F(AlertListTest, TheAlertsMenuShowsWhileTheAlertListIsActive)
{
  ASSERT_NO_FATAL_FAILURE(OpenAlertList());
  CUserChildFrame* other = OpenWindow("Requests1", 2);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(AlertsPopup(), nullptr);

  alerts_->MDIActivate();
  mainframetest::Pump(30);
  const std::vector<std::string> titles = MenuTitles();
  ASSERT_GE(titles.size(), 3u);
  // Before the Window menu.
  EXPECT_EQ(titles[titles.size() - 3], "A&lerts");
  EXPECT_EQ(titles[titles.size() - 2], "&Window");
  HMENU alerts = AlertsPopup();
  ASSERT_NE(alerts, nullptr);
  EXPECT_EQ(menulisttest::Texts(alerts),
            (std::vector<std::string>{"&Details...", "Mar&k as Read", "Mark as U&nread", "", "Delete\tCtrl+D"}));
  // Without a selected alert its commands are off; with one they act on it.
  results_->GetList().SetItemState(-1, 0, LVIS_SELECTED);
  frame_->SendMessage(WM_INITMENUPOPUP, WPARAM(alerts), 0);
  EXPECT_TRUE(GetMenuState(alerts, ID_RESULTS_MARK_READ, MF_BYCOMMAND) & MF_GRAYED);
  results_->GetList().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  frame_->SendMessage(WM_INITMENUPOPUP, WPARAM(alerts), 0);
  EXPECT_FALSE(GetMenuState(alerts, ID_RESULTS_MARK_READ, MF_BYCOMMAND) & MF_GRAYED);
  frame_->SendMessage(WM_COMMAND, ID_RESULTS_MARK_READ, 0);
  mainframetest::Pump(30);
  EXPECT_EQ(server_.OutputLines("2 fields 7:6").size(), 1u);
  EXPECT_TRUE(ctltest::Shot(frame_->m_hWnd, "alertlist_menu.png"));

  // Another window active: the menu goes.
  other->MDIActivate();
  mainframetest::Pump(30);
  EXPECT_EQ(AlertsPopup(), nullptr);
}

TEST_F(AlertListTest, ARequestAlertOpensAModifyWindowAtTheServerItNames)
{
  ASSERT_NO_FATAL_FAILURE(OpenAlertList());
  ASSERT_TRUE(results_->OpenAlert(0));
  mainframetest::Pump(50);
  CUserChildFrame* opened = TopChild();
  ASSERT_NE(opened, nullptr);
  ASSERT_NE(opened, alerts_);
  CMDIFormDoc* pDoc = opened->GetFormDocument();
  EXPECT_EQ(std::string(pDoc->GetServerName().GetName()), kSecond);
  EXPECT_EQ(std::string(pDoc->GetSchema()->GetSchemaName().GetName()), "Sample");
  EXPECT_EQ(opened->GetFormView()->GetWindowMode(), 4);
  CGNString id, summary;
  pDoc->GetSchema()->FindFieldInstance(1)->GetValueText(id);
  pDoc->GetSchema()->FindFieldInstance(8)->GetValueText(summary);
  EXPECT_EQ(std::string(id), "000000000000702");
  EXPECT_EQ(std::string(summary), "The remote request");
  EXPECT_FALSE(opened->IsPaneVisible(CUserChildFrame::kResultsPane));
  // The alert is read now, on its own server.
  EXPECT_EQ(server_.OutputLines("2 fields 7:6").size(), 1u);
  EXPECT_TRUE(ctltest::Shot(frame_->m_hWnd, "alertlist_modify.png"));
}

}  // namespace alertlisttest
