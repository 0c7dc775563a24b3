// The alert handling as the user sees it, with the application and its
// summary window in the test process: an alert counts in the tip, the
// status bar and its server's row (bold, in the highlight colour); signs of
// life only reach the log; the popup shows the text literally and counts
// the alerts that arrive while it is up; the log's exact lines and its
// failure. Runs leave alertpopup.bmp and alertrows.bmp in the scratch
// folder.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../util/mbfiles.h"
#include "alerttest.h"
#include "mainfrm.h"
#include "notifyapp.h"
#include "notifypopup.h"
#include "notifyres.h"
#include "testpaths.h"
#include "zqalert.h"
#include "zwutlshot.h"

namespace handlingtest {

using alerttest::Pump;
using alerttest::PumpUntil;

class HandlingTestApp : public CNotifierApp {
 public:
  int DoMessageBox(const char* prompt, UINT, UINT) override {
    boxes.emplace_back(prompt);
    return IDOK;
  }
  std::vector<std::string> boxes;
};

// 2023-11-14 22:13:20 UTC.
constexpr ZQTimestamp kWhen = 1700000000;

CDecodedAlert Decoded(int32_t sourceType, const char* text, const char* server = "HD") {
  CDecodedAlert a;
  a.m_timestamp = kWhen;
  a.m_nSourceType = sourceType;
  a.m_nPriority = 2;
  a.m_text = text;
  a.m_sourceTag = "AR";
  a.m_serverName = server;
  a.m_serverAddress = "127.0.0.1";
  a.m_formName = "HelpDesk";
  a.m_objectId = "000000000000001";
  return a;
}

class AlertHandlingTest : public ::testing::Test {
 public:  // the popup's timer reaches in
  void SetUp() override {
    _putenv("TZ=UTC");
    _tzset();
    frame_ = new CMainFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->Create(IDD_ALERT_SUMMARY));
    app_.m_user = "joe";
    app_.m_bPopupWindows = 0;
    app_.ApplyRestingIcon();
    log_ = zqtest::ScratchPath(("alertlog" + std::to_string(GetTickCount()) + ".log").c_str());
  }
  void TearDown() override {
    app_.EnableLogging(false);
    if (app_.m_pMainWnd) frame_->DestroyWindow();
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    DeleteFileA(log_.c_str());
  }
  void Dispatch(const CDecodedAlert& alert, const char* recordName = "main") {
    app_.DispatchAlert(alert, CNotifierServerInfo(nullptr, recordName, "127.0.0.1", 0));
  }
  struct Row {
    std::string server, fresh, total;
    DWORD_PTR mark;
  };
  std::vector<Row> Rows() {
    std::vector<Row> rows;
    CSummaryList& list = frame_->GetSummaryList();
    for (int i = 0; i < list.GetItemCount(); ++i)
      rows.push_back({static_cast<const char*>(list.GetItemText(i, 0)), static_cast<const char*>(list.GetItemText(i, 1)),
                      static_cast<const char*>(list.GetItemText(i, 2)), list.GetItemData(i)});
    return rows;
  }
  void StartLog() {
    app_.EnableLogging(false);
    app_.SetLogFile(log_.c_str());
    app_.EnableLogging(true);
  }

  HandlingTestApp app_;
  CMainFrame* frame_ = nullptr;
  std::string log_;
};

TEST_F(AlertHandlingTest, AnAlertCountsInTheTipTheStatusBarAndItsServersRow) {
  frame_->AddServerRow("main", 0, 3);
  frame_->AddServerRow("backup", 2, 5);
  frame_->AddServerRow("idle", 0, 0);
  Dispatch(Decoded(1, "Disk full"));
  EXPECT_STREQ("You have 1 new alert(s)", app_.GetTrayTip());
  EXPECT_EQ(UINT(IDI_ALERT_ACTIVE), app_.GetTrayIconId()) << "the icon image stays";
  EXPECT_STREQ("Alerts received: 1", frame_->GetStatusText(0));
  Dispatch(Decoded(1, "Disk still full"));
  EXPECT_STREQ("You have 2 new alert(s)", app_.GetTrayTip());
  EXPECT_STREQ("Alerts received: 2", frame_->GetStatusText(0));
  // Sorted by name; the alerts' server in the highlight colour, one with
  // new alerts at the refresh bold, the rest plain.
  std::vector<Row> rows = Rows();
  ASSERT_EQ(3u, rows.size());
  static const struct {
    const char *server, *fresh, *total;
    DWORD_PTR mark;
  } kRows[] = {{"backup", "2", "5", 1}, {"idle", "0", "0", 0}, {"main", "2", "5", 2}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(kRows[i].server);
    EXPECT_EQ(kRows[i].server, rows[i].server);
    EXPECT_EQ(kRows[i].fresh, rows[i].fresh);
    EXPECT_EQ(kRows[i].total, rows[i].total);
    EXPECT_EQ(kRows[i].mark, rows[i].mark);
  }
  // An alert for a server without a row counts, and changes no row.
  Dispatch(Decoded(1, "Elsewhere"), "unknown");
  EXPECT_STREQ("Alerts received: 3", frame_->GetStatusText(0));
  EXPECT_EQ("5", Rows()[2].total);

  frame_->ShowSummary(TRUE);
  Pump(200);
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(frame_->m_hWnd, zqtest::ScratchPath("alertrows.bmp").c_str(), &colours));
  EXPECT_GT(colours, 3) << "the rows were drawn";
}

TEST_F(AlertHandlingTest, SignsOfLifeOnlyReachTheLogAndTheReceivedLineIsTextNotAFormat) {
  StartLog();
  Dispatch(Decoded(ZQALERT_SOURCE_FIRST_CONTACT, ""));
  Dispatch(Decoded(ZQALERT_SOURCE_CHECK_USER, ""));
  EXPECT_EQ(0, app_.m_nAlertCount);
  EXPECT_STREQ("Zorvic Alert - joe", app_.GetTrayTip());
  app_.m_bPopupWindows = 1;
  Dispatch(Decoded(1, "50% done %s %n", "@"));
  EXPECT_EQ(1, app_.m_nAlertCount);
  // "@" stands for the record's server in what the user gets.
  ASSERT_NE(nullptr, app_.GetPopup());
  EXPECT_STREQ("main", app_.GetPopup()->GetLastAlert().m_server);
  EXPECT_EQ(
      "First contact: main\r\n"
      "Check user: main\r\n"
      "Received Data (main): Tue Nov 14 22:13:20 2023\r\n"
      "/AR/2/50% done %s %n/000000000000001/HelpDesk/@\r\n",
      Read(log_));
  MSG msg;
  PeekMessageA(&msg, frame_->m_hWnd, WM_ALERT_POPUP, WM_ALERT_POPUP, PM_REMOVE);
}

TEST_F(AlertHandlingTest, TheFirstMinutesCheckLogsEachServerAndShowsTheSilentOne) {
  StartLog();
  CNotifierServerInfoList& records = *app_.m_pServerRecords;
  ASSERT_TRUE(records.Add(CNotifierServerInfo(nullptr, "heard", "127.0.0.2", 0)));
  ASSERT_TRUE(records.Add(CNotifierServerInfo(nullptr, "silent", "127.0.0.3", 0)));
  CNotifierServerInfo copy(nullptr, "", "", 0);
  ASSERT_TRUE(records.MarkContact("127.0.0.2", &copy));
  app_.ReportAcknowledgementTimeouts();
  EXPECT_EQ("TimoutCheck Success: heard\r\nTimeoutCheck Failure: silent\r\n", Read(log_));
  EXPECT_STREQ("Acknowledgement Timeout: silent.", frame_->GetStatusText(0));
}

TEST_F(AlertHandlingTest, TheLogStartsEveryLoginWithItsHeader) {
  StartLog();
  app_.TraceLoginStart();
  std::string text = Read(log_);
  const std::string head = "--------ZQ System Alert Log Entry: ";
  ASSERT_EQ(head, text.substr(0, head.size())) << text;
  // asctime's 24 characters and its line feed, then the user.
  EXPECT_EQ("\r\n--------User: joe\r\n", text.substr(head.size() + 24)) << text;
}

TEST_F(AlertHandlingTest, ALogFileThatCannotBeOpenedTurnsLoggingOffWithMessage2059) {
  app_.EnableLogging(true);
  app_.SetLogFile(zqtest::ScratchPath("no such folder\\alert.log").c_str());
  EXPECT_EQ(0, app_.m_bLogging);
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ("Cannot write to logfile - logging temporarily disabled.", app_.boxes[0]);
  app_.Trace("dropped\n", nullptr);  // nothing open: nothing happens
}

TEST_F(AlertHandlingTest, ARefreshWithoutServersEmptiesTheSummary) {
  frame_->AddServerRow("old", 4, 4);
  app_.m_nAlertCount = 7;
  app_.RefreshAlertCounts(false);
  EXPECT_EQ(0u, Rows().size());
  EXPECT_EQ(0, app_.m_nAlertCount);
  EXPECT_STREQ("Alerts received: 0", frame_->GetStatusText(0));
}

// What the popup shows while it runs, read from inside its modal loop.
struct PopupSeen {
  std::string message, count;
};
PopupSeen ReadPopup(HWND popup) {
  char message[256] = "", count[32] = "";
  GetDlgItemTextA(popup, IDC_ALERT_POPUP_MESSAGE, message, sizeof message);
  GetDlgItemTextA(popup, IDC_ALERT_POPUP_COUNT, count, sizeof count);
  return {message, count};
}

AlertHandlingTest* g_handling = nullptr;
std::vector<PopupSeen> g_popupSeen;
bool g_popupShot = false;

TEST_F(AlertHandlingTest, ThePopupShowsTheTextLiterallyAndCountsAlertsWhileItIsUp) {
  app_.m_bPopupWindows = 1;
  g_handling = this;
  g_popupSeen.clear();
  Dispatch(Decoded(1, "Fish & Chips"));
  ASSERT_NE(nullptr, app_.GetPopup());
  EXPECT_FALSE(app_.GetPopup()->IsShowing()) << "the popup waits for the main loop";
  // Inside the popup's loop: read it, let a second alert arrive, read it
  // on the ticks that follow until it shows (the refresh comes within its
  // period), keep a picture, close it.
  UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
    CNotificationPopup* popup = g_handling->app_.GetPopup();
    if (!popup->IsShowing() || !popup->m_hWnd) return;
    g_popupSeen.push_back(ReadPopup(popup->m_hWnd));
    if (g_popupSeen.size() == 1) {
      g_handling->Dispatch(Decoded(1, "Second <b>"));
      return;
    }
    if (g_popupSeen.back().count != "2" && g_popupSeen.size() < 20) return;
    int colours = 0;
    g_popupShot = zwutltest::SaveScreenshot(popup->m_hWnd, zqtest::ScratchPath("alertpopup.bmp").c_str(), &colours);
    PostMessageA(popup->m_hWnd, WM_COMMAND, IDCANCEL, 0);
  });
  PumpUntil([&] { return g_popupSeen.size() >= 2 && !app_.GetPopup()->IsShowing(); }, 8000);
  KillTimer(nullptr, timer);
  ASSERT_GE(g_popupSeen.size(), 2u);
  EXPECT_EQ("Fish && Chips", g_popupSeen[0].message) << "doubled, the ampersand shows and underlines nothing";
  EXPECT_EQ("1", g_popupSeen[0].count);
  EXPECT_EQ("Second <b>", g_popupSeen.back().message);
  EXPECT_EQ("2", g_popupSeen.back().count);
  // Shown within the refresh period (ticks of 100 ms, the loop's slack).
  EXPECT_LE(g_popupSeen.size(), 2u + (CNotificationPopup::kRefreshPeriod + 250) / 100);
  EXPECT_TRUE(g_popupShot);
  EXPECT_FALSE(app_.GetPopup()->IsShowing());
  EXPECT_EQ(0, app_.GetPopup()->GetCount()) << "Close starts the count again";
  EXPECT_STREQ("You have 2 new alert(s)", app_.GetTrayTip());
}

// While a box of the program or an automation call is up, an alert's popup
// waits: it would come topmost over the box the user must answer. It runs
// once the last of those nested states is over.
TEST_F(AlertHandlingTest, ThePopupWaitsForTheProgramsBoxesAndCalls) {
  app_.m_bPopupWindows = 1;
  g_handling = this;
  g_popupSeen.clear();
  const auto posted = [&] {
    MSG msg;
    return PeekMessageA(&msg, frame_->m_hWnd, WM_ALERT_POPUP, WM_ALERT_POPUP, PM_REMOVE) != FALSE;
  };
  // A popup that runs after all is seen and closed, so that the test ends.
  UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
    CNotificationPopup* popup = g_handling->app_.GetPopup();
    if (!popup || !popup->IsShowing() || !popup->m_hWnd) return;
    g_popupSeen.push_back(ReadPopup(popup->m_hWnd));
    PostMessageA(popup->m_hWnd, WM_COMMAND, IDCANCEL, 0);
  });
  app_.EnterModalState();
  Dispatch(Decoded(1, "During the call"));
  ASSERT_TRUE(posted());
  app_.RunPopup();
  EXPECT_TRUE(g_popupSeen.empty()) << "the popup ran inside the call";
  app_.EnterModalState();  // the call's report box
  app_.LeaveModalState();
  EXPECT_FALSE(posted()) << "the call is not over yet";
  app_.LeaveModalState();
  EXPECT_TRUE(posted());
  EXPECT_FALSE(posted()) << "posted once";
  app_.RunPopup();
  KillTimer(nullptr, timer);
  ASSERT_EQ(1u, g_popupSeen.size());
  EXPECT_EQ("During the call", g_popupSeen[0].message);
  EXPECT_EQ("1", g_popupSeen[0].count);
}

// A text longer than the popup's box shows as much of its start as fits,
// marked as cut; one of words and one without a blank alike.
TEST_F(AlertHandlingTest, ThePopupShowsTheStartOfALongTextMarkedAsCut) {
  app_.m_bPopupWindows = 1;
  g_handling = this;
  std::string words;
  while (words.size() < (1u << 20) - 16) words += "Disk full on server " + std::to_string(words.size()) + ". ";
  static const struct {
    const char* name;
    std::string text;
  } kCases[] = {{"words", words}, {"no blank", std::string((1u << 20) - 16, 'x')}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    g_popupSeen.clear();
    Dispatch(Decoded(1, c.text.c_str()));
    UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
      CNotificationPopup* popup = g_handling->app_.GetPopup();
      if (!popup || !popup->IsShowing() || !popup->m_hWnd || !g_popupSeen.empty()) return;
      char message[8192] = "";
      GetDlgItemTextA(popup->m_hWnd, IDC_ALERT_POPUP_MESSAGE, message, sizeof message);
      g_popupSeen.push_back({message, ""});
      PostMessageA(popup->m_hWnd, WM_COMMAND, IDCANCEL, 0);
    });
    PumpUntil([&] { return !g_popupSeen.empty() && !app_.GetPopup()->IsShowing(); }, 8000);
    KillTimer(nullptr, timer);
    ASSERT_EQ(1u, g_popupSeen.size());
    const std::string& shown = g_popupSeen[0].message;
    ASSERT_GT(shown.size(), 23u) << shown;
    EXPECT_EQ("...", shown.substr(shown.size() - 3)) << shown;
    EXPECT_EQ(c.text.substr(0, shown.size() - 3), shown.substr(0, shown.size() - 3));
    EXPECT_LT(shown.size(), 2000u);
  }
}

}  // namespace handlingtest
