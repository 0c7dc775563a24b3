// The alert client's login against the stateful test server, as the
// program runs it: the remembered login makes it automatic, the login
// thread registers the listener's real port, the server's first contact
// and an alert event come back over loopback and are answered "ack", and
// the end of the alert session withdraws the registration. Servers too old
// for alerts get no record; a server that forbids saved logins clears the
// remembered one. While a login's dialog is up the main window is
// disabled and a second Login or Account opens nothing.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../server/test_server.h"
#include "alerttest.h"
#include "../zqsfc/zfcserverfixture.h"
#include "cappenv.h"
#include "mainfrm.h"
#include "notifyapp.h"
#include "notifyres.h"
#include "zlogintesthost.h"
#include "zqcrypt.h"
#include "zwutltest.h"

namespace logintest {

using alerttest::PumpUntil;

using alerttest::kAlertForm;
using alerttest::kModern;

class TestAlertApp : public CNotifierApp {
 public:
  int DoMessageBox(const char* prompt, UINT, UINT) override {
    boxes.emplace_back(prompt);
    return IDOK;
  }
  std::vector<std::string> boxes;
};

class AlertLoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zwutltest::ClearEnvironment();
    home_ = zqtest::ScratchPath(("alerthome" + std::to_string(GetTickCount())).c_str());
    CreateDirectoryA(home_.c_str(), nullptr);
    CGNString joe("joe"), folder(home_.c_str());
    ASSERT_EQ(1, CAppEnv::AddUser(joe, folder));
    app_.m_strProfileName = (home_ + "\\zq.ini").c_str();
    ASSERT_TRUE(AfxSocketInit());
    frame_ = new CMainFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->Create(IDD_ALERT_SUMMARY));
  }
  void TearDown() override {
    if (app_.m_pMainWnd) frame_->DestroyWindow();
    app_.EndAlertSession();
    // The main window's end asked the loop to end: not the next test's.
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    zwutltest::ClearEnvironment();
  }
  void StartServer(const std::string& lines) {
    ASSERT_TRUE(server_.StartWithState(11, LoginFixture() + kAlertForm + lines)) << server_.error();
    ASSERT_TRUE(alerttest::WriteServerFile(home_, server_.port()));
  }
  std::string LastUser() {
    char user[CAppEnv::kLastLoginBytes] = "", password[CAppEnv::kLastLoginBytes] = "";
    CAppEnv::GetLastUserAndPassword(user, password);
    return user;
  }
  // Runs the login command with the driver's steps on the windows shown.
  BOOL Login(bool atStartup, bool automatic, std::vector<Step> steps = {}) {
    // The popup would hold the test's loop: these tests count alerts only.
    WritePrivateProfileStringA("Alert", "Popup Windows", "0", app_.m_strProfileName);
    BOOL ok = FALSE;
    Drive(std::move(steps), [&] { ok = app_.RunLoginCommand(atStartup, automatic); });
    return ok;
  }
  // Runs `run`, taking the driver's steps on the windows it shows.
  template <class Run>
  void Drive(std::vector<Step> steps, Run run) {
    g_steps = &steps;
    g_next = 0;
    UINT_PTR timer = SetTimer(nullptr, 0, 40, Tick);
    run();
    KillTimer(nullptr, timer);
    EXPECT_EQ(steps.size(), g_next) << "steps left undone";
  }
  std::string Reply(int port) { return "port " + std::to_string(port) + " 61636b00"; }
  size_t Replies(int port) {
    size_t n = 0;
    for (const std::string& l : server_.OutputLines("alertreply ")) n += l == Reply(port);
    return n;
  }

  TestAlertApp app_;
  CMainFrame* frame_ = nullptr;
  TestServer server_;
  std::string home_;
};

TEST_F(AlertLoginTest, RegistersTheListenersPortAndAnswersEveryMessage) {
  StartServer(kModern);
  alerttest::Remember("joe", "pw");
  ASSERT_TRUE(Login(true, true));
  int port = app_.m_nListenPort;
  ASSERT_GT(port, 0);
  std::vector<std::string> registered = server_.OutputLines("102 user joe ");
  ASSERT_EQ(1u, registered.size());
  EXPECT_NE(std::string::npos, registered[0].find(" port " + std::to_string(port) + " flags 0 ")) << registered[0];
  EXPECT_STREQ("Zorvic Alert - joe", app_.GetTrayTip());
  EXPECT_EQ(UINT(IDI_ALERT_ACTIVE), app_.GetTrayIconId());

  // The first contact marks the record; it is no alert.
  ASSERT_TRUE(PumpUntil([&] { return Replies(port) == 1; })) << server_.ServerOutput();
  ASSERT_EQ(1, app_.GetServerRecords()->GetCount());
  CNotifierServerInfo* record = app_.GetServerRecords()->GetAt(0);
  EXPECT_TRUE(record->m_bContacted);
  EXPECT_STREQ("localhost", record->m_serverName);
  EXPECT_STREQ("127.0.0.1", record->m_hostAddress);
  EXPECT_EQ(0, app_.m_nAlertCount);

  // An alert event for joe reaches the listener.
  ZQStatusList status{};
  EXPECT_LT(ZQCreateAlertEvent(record->m_pServer->GetControl(), "joe", "Disk full", 1, "AR", nullptr, nullptr,
                               nullptr, nullptr, &status),
            ZQRETURN_ERROR);
  FreeZQStatusList(&status, FALSE);
  ASSERT_TRUE(PumpUntil([&] { return Replies(port) == 2; })) << server_.ServerOutput();
  EXPECT_TRUE(PumpUntil([&] { return app_.m_nAlertCount == 1; }));
  // The user notices it: tip, status bar, the server's row in the
  // highlight colour.
  EXPECT_STREQ("You have 1 new alert(s)", app_.GetTrayTip());
  EXPECT_STREQ("Alerts received: 1", frame_->GetStatusText(0));
  CSummaryList& rows = frame_->GetSummaryList();
  ASSERT_EQ(1, rows.GetItemCount());
  EXPECT_STREQ("localhost", rows.GetItemText(0, 0));
  EXPECT_STREQ("1", rows.GetItemText(0, 1));
  EXPECT_EQ(DWORD_PTR(CSummaryList::kMarkArrived), rows.GetItemData(0));

  // The login was remembered again, scrambled.
  EXPECT_EQ("joe", LastUser());

  // Exit withdraws the registration of the port registered.
  frame_->SendMessage(WM_COMMAND, ID_APP_EXIT);
  EXPECT_EQ(nullptr, app_.m_pMainWnd);
  std::vector<std::string> withdrawn = server_.OutputLines("103 user joe ");
  ASSERT_EQ(1u, withdrawn.size());
  EXPECT_NE(std::string::npos, withdrawn[0].find(" port " + std::to_string(port) + " ")) << withdrawn[0];
}

// What the web road asked the browser for.
std::vector<std::string> g_posted;
HRESULT RecordPost(const char* url, const char* data, IWebBrowserApp*) {
  g_posted = {url, data};
  return S_OK;
}

// After the login the summary holds the server's row, counted by the
// server; with "Open List" on the web, Open Alert List posts the encoded
// login to the servlet under item 158 (its last slash dropped).
TEST_F(AlertLoginTest, TheWebAlertListPostsTheEncodedLoginToTheServletOfItem158) {
  StartServer(std::string(kModern) + "info 158 char http://h/w/\nform Web Alerts\nfield 706 char Alert\n");
  alerttest::Remember("joe", "a&b=c d");
  ASSERT_TRUE(Login(true, true));
  CSummaryList& rows = frame_->GetSummaryList();
  ASSERT_EQ(1, rows.GetItemCount());
  EXPECT_STREQ("localhost", rows.GetItemText(0, 0));
  EXPECT_EQ(2u, server_.OutputLines("115 ").size()) << "total and new asked";
  EXPECT_STREQ("Alerts received: 0", frame_->GetStatusText(0));

  g_posted.clear();
  app_.m_pfnNavigateByPost = &RecordPost;
  app_.m_nOpenList = 2;  // any value but 0
  app_.m_webServer = "localhost";
  frame_->SendMessage(WM_COMMAND, IDC_ALERT_OPENLIST);
  ASSERT_EQ(2u, g_posted.size()) << server_.ServerOutput();
  EXPECT_EQ("http://h/w/servlet/ViewFormServlet", g_posted[0]);
  EXPECT_EQ("username=joe&pwd=a%26b%3Dc%20d&form=Web%20Alerts&server=localhost&mode=Query", g_posted[1]);
  EXPECT_TRUE(app_.boxes.empty());
}

TEST_F(AlertLoginTest, AServerWithoutAWebFormGetsMessage2079AndNoBrowser) {
  StartServer(std::string(kModern) + "info 158 char http://h/w/\n");
  alerttest::Remember("joe", "pw");
  ASSERT_TRUE(Login(true, true));
  g_posted.clear();
  app_.m_pfnNavigateByPost = &RecordPost;
  app_.m_nOpenList = 1;
  app_.m_webServer = "localhost";
  frame_->SendMessage(WM_COMMAND, IDC_ALERT_OPENLIST);
  EXPECT_TRUE(g_posted.empty());
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ(
      "The specified server (localhost) has not been properly configured to display an Alert List on the web.  "
      "Please contact your administrator, select another server, or use VU Zevavo Vida.",
      app_.boxes[0]);
}

TEST_F(AlertLoginTest, MessagesInFragmentsAndTwoAtOnceAreEachAnswered) {
  StartServer(std::string(kModern) + "alertsend fragment 5\nalertsend twice\n");
  alerttest::Remember("joe", "pw");
  ASSERT_TRUE(Login(true, true));
  int port = app_.m_nListenPort;
  EXPECT_TRUE(PumpUntil([&] { return Replies(port) == 2; })) << server_.ServerOutput();
  EXPECT_TRUE(app_.GetServerRecords()->GetAt(0)->m_bContacted);
}

TEST_F(AlertLoginTest, AServerOlderThanVersion5GetsNoRecord) {
  StartServer("info 4 char 4.6.1\ninfo 50 integer 0\n");
  alerttest::Remember("joe", "pw");
  ErrorSeen seen;
  // The failed automatic login reports, then offers the login dialog.
  EXPECT_FALSE(Login(true, true, {ReadError("Not Logged In to All Servers", &seen),
                                  {"Login", [](HWND d) { Click(d, IDCANCEL); }}}));
  EXPECT_NE(std::string::npos, seen.details.find("Server is not compatible with ZQ System Alert.")) << seen.details;
  EXPECT_TRUE(server_.OutputLines("102 ").empty());
  EXPECT_TRUE(server_.OutputLines("103 ").empty());
  // A login that began and failed ends the program.
  EXPECT_EQ(nullptr, app_.m_pMainWnd);
  EXPECT_STREQ("Zorvic Alert - Disabled", app_.GetTrayTip());
}

TEST_F(AlertLoginTest, AServerThatForbidsSavedLoginsClearsTheRememberedOne) {
  StartServer("info 4 char 7.1.0\ninfo 50 integer 2\n");
  alerttest::Remember("joe", "pw");
  // The menu's login: the dialog, filled from the remembered login.
  ASSERT_TRUE(Login(false, false, {{"Login", [](HWND d) {
                                      EXPECT_EQ("joe", TextOf(GetDlgItem(d, IDC_ZWUTL_USER)));
                                      Click(d, IDOK);
                                    }}}));
  EXPECT_EQ(2, app_.m_nSaveLoginPolicy);
  EXPECT_EQ("", LastUser());
  EXPECT_EQ(1u, server_.OutputLines("102 user joe ").size());
}

// The dialogs of this process that show, the main window left out.
std::vector<HWND> ShownDialogs(HWND frame) {
  std::vector<HWND> shown;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    char cls[16] = "";
    GetClassNameA(w, cls, sizeof cls);
    if (pid == GetCurrentProcessId() && w != frame && IsWindowVisible(w) && !strcmp(cls, "#32770"))
      shown.push_back(w);
  }
  return shown;
}

TEST_F(AlertLoginTest, WhileALoginDialogIsUpTheWindowIsDisabledAndASecondLoginOpensNothing) {
  StartServer(kModern);
  alerttest::Remember("joe", "pw");
  HWND frame = frame_->m_hWnd;
  ASSERT_TRUE(Login(false, false,
                    {{"Login",
                      [frame](HWND) {
                        EXPECT_FALSE(IsWindowEnabled(frame));
                        // What the tray menu would send while the dialog is up.
                        PostMessageA(frame, WM_COMMAND, ID_ALERT_LOGIN, 0);
                        PostMessageA(frame, WM_COMMAND, ID_ALERT_ACCOUNT, 0);
                      }},
                     {"Login", [frame](HWND d) {
                        alerttest::Pump(300);
                        std::vector<HWND> shown = ShownDialogs(frame);
                        EXPECT_EQ(1u, shown.size());
                        // A second one would hold the test: it is cancelled.
                        for (HWND w : shown)
                          if (w != d) PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
                        Click(d, IDOK);
                      }}}));
  EXPECT_TRUE(IsWindowEnabled(frame));
  EXPECT_EQ(1u, server_.OutputLines("102 user joe ").size());
}

TEST_F(AlertLoginTest, TheAboutBoxNamesTheProductAndTheContactedServers) {
  StartServer(kModern);
  alerttest::Remember("joe", "pw");
  ASSERT_TRUE(Login(true, true));
  ASSERT_TRUE(PumpUntil([&] { return Replies(app_.m_nListenPort) == 1; })) << server_.ServerOutput();
  std::string name, info;
  Drive({{"About Zorvic Alert", [&](HWND d) {
          name = TextOf(GetDlgItem(d, IDC_ZWUTL_ABOUTNAME));
          info = TextOf(GetDlgItem(d, IDC_ZWUTL_ABOUTINFO));
          PostMessageA(d, WM_CLOSE, 0, 0);
        }}},
        [&] { frame_->SendMessage(WM_COMMAND, ID_APP_ABOUT); });
  EXPECT_EQ("Zorvic Alert", name);
  EXPECT_EQ(0u, info.find("Connected Active Alert Servers:\r\nlocalhost\r\n\r\n")) << info;
}

// How the server sends bends the first contact; what the client answers and
// whether the record counts as contacted follows from the message alone.
struct SendCase {
  const char* statement;
  bool answered, contacted;
};

class AlertSendTest : public AlertLoginTest, public ::testing::WithParamInterface<SendCase> {};

TEST_P(AlertSendTest, AnswersOnlyCompleteMessagesAndMatchesOnlyGoodOnes) {
  const SendCase& c = GetParam();
  StartServer(std::string(kModern) + c.statement + "\n");
  alerttest::Remember("joe", "pw");
  ASSERT_TRUE(Login(true, true));
  int port = app_.m_nListenPort;
  ASSERT_TRUE(PumpUntil([&] { return server_.OutputLines("alertreply ").size() == 1; }, 15000))
      << server_.ServerOutput();
  EXPECT_EQ(c.answered ? Reply(port) : "port " + std::to_string(port) + " -", server_.OutputLines("alertreply ")[0]);
  ASSERT_EQ(1, app_.GetServerRecords()->GetCount());
  EXPECT_EQ(c.contacted, bool(app_.GetServerRecords()->GetAt(0)->m_bContacted));
  // Nothing is left open, whatever became of the message.
  EXPECT_TRUE(PumpUntil([&] { return app_.m_pListener->GetConnectionCount() == 0; }));
  EXPECT_EQ(0, app_.m_nAlertCount);
}

static const SendCase kSendCases[] = {
    // Slow sends are still one message.
    {"alertsend delay 300", true, true},
    // Lengths outside 8 bytes to 1 MiB close the connection unanswered.
    {"alertsend length 4", false, false},
    {"alertsend length 1048577", false, false},
    // A length of the header alone: a complete message, the rest ignored,
    // that decodes to nothing.
    {"alertsend length 8", true, false},
    // The server gave up within the header: no answer.
    {"alertsend close 6", false, false},
    // A body that does not decode is answered and matched with nothing.
    {"alertsend body deadbeef00112233", true, false},
};

INSTANTIATE_TEST_SUITE_P(Statements, AlertSendTest, ::testing::ValuesIn(kSendCases));

}  // namespace logintest
