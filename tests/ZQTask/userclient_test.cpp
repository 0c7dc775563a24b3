// The task launcher and the user client together, each started and driven
// as a person does on the road library: zquser registered as the machine's
// automation server by its own "/RegServer s", ZQTask.exe given a task
// file, the user client the system starts for it taken over by the road and
// its login dialog answered with keys and clicks. A guide task runs its
// guide in a window of the guide's form; the alert client's Open Alert List
// shows the alert list in the running user client (the step "alert-list"
// is kept as a screenshot; alertroad.png beside this file is one).
#include <fstream>
#include <memory>

#include "afxdisp.h"
#include "joehome.h"
#include "roadsteps.h"
#include "roadtest.h"

namespace userclienttest {

class TaskUserClientTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The help desk's Tickets, the alert form, and a guide of Tickets.
    user_ = std::make_unique<road::Road>(road::Fixture("tickets.fixture") + joehome::AlertFormFixture() +
                                         "container Triage 1 owner=2:Tickets ref=5:TriageStep\n"
                                         "activelink TriageStep Tickets\n");
    ASSERT_TRUE(user_->Ready()) << user_->Error();
    ASSERT_EQ(0, user_->Run("zquser.exe", "/RegServer s"));
    ASSERT_TRUE(user_->Prepare(road::Profile()));
  }
  void TearDown() override
  {
    if (user_ && user_->Running()) {
      EXPECT_TRUE(user_->Exit());
    }
    if (user_ && user_->Ready()) {
      EXPECT_EQ(0, user_->Run("zquser.exe", "/UnRegServer s"));
    }
    user_.reset();
  }
  std::string TaskFile(const char* leaf, const std::string& keys)
  {
    const std::string path = user_->Scratch(leaf);
    std::ofstream(path, std::ios::binary) << "[Shortcut]\n" << keys;
    return path;
  }
  // ZQTask.exe started on the task file beside the user's road.
  std::unique_ptr<road::Road> Launch(const std::string& task)
  {
    auto launcher = std::make_unique<road::Road>(*user_);
    EXPECT_TRUE(launcher->Start("ZQTask.exe", road::Profile(), "\"" + task + "\""));
    return launcher;
  }
  // The Login dialog of the user client the system started, taken over by
  // the user's road; false when none showed.
  bool AdoptLogin()
  {
    HWND login = road::WaitForTopWindow(0, "#32770", "Login", 60000);
    return login && user_->Adopt(login, "zquser.exe");
  }
  // The user logs in to the client the launcher had started; the launcher
  // hands its task over and ends without a box.
  void LogInAndEndQuietly(road::Road& launcher)
  {
    ASSERT_TRUE(AdoptLogin()) << launcher.ShownText();
    ASSERT_TRUE(user_->Login());
    EXPECT_EQ(0, launcher.WaitForEnd(60000));
    const road::Box box = launcher.MessageBox(0);
    EXPECT_EQ(nullptr, box.window) << box.caption << ": " << box.text;
  }

  std::unique_ptr<road::Road> user_;
};

TEST_F(TaskUserClientTest, AnUnseenClientLogsInThroughItsDialogAndALoggedInOneIsNotAsked)
{
  const std::string ticket =
      TaskFile("Ticket.ZQTask", "Name = Tickets\nServer = localhost\nType = 0\nTicket = 000000000000001\n");
  // The user client COM starts runs its own login: cancelled first. The
  // client's reason, then the launcher gives up.
  {
    auto launcher = Launch(ticket);
    ASSERT_TRUE(AdoptLogin()) << launcher->ShownText();
    ASSERT_TRUE(user_->CancelLogin());
    std::string boxes;
    for (road::Box box = launcher->AnswerBox(30000); box.window; box = launcher->AnswerBox(3000))
      boxes += box.caption + ": " + box.text + "\n";
    EXPECT_EQ(boxes, "Tickets: You could not be logged in.\nTickets: Unable to complete login process.\n");
    EXPECT_NE(-1, launcher->WaitForEnd());
  }
  // Again, typed: the request opens, nothing is said.
  {
    auto launcher = Launch(ticket);
    ASSERT_NO_FATAL_FAILURE(LogInAndEndQuietly(*launcher));
  }
  HWND main = user_->Main();
  ASSERT_NE(main, nullptr) << user_->ShownText();
  // The client runs on, logged in: a search task (as the client's shortcut
  // command writes it: the values shown and the search's text) is not
  // asked to log in, no other client starts, and the search runs.
  const DWORD client = user_->ProcessId();
  const std::string search = TaskFile("Search.ZQTask", "Name = Tickets\nServer = localhost\nType = 1\n"
                                                       "QBE Data = \x01" "8=VPN drops every hour\x01\n"
                                                       "Search String = 'Title' = \"VPN drops every hour\"\n");
  auto launcher = Launch(search);
  EXPECT_EQ(0, launcher->WaitForEnd(60000));
  EXPECT_EQ(nullptr, road::WaitForTopWindow(0, "#32770", "Login", 2000));
  EXPECT_TRUE(user_->Running());
  EXPECT_EQ(client, user_->ProcessId());
  EXPECT_TRUE(user_->WaitForLog("list Tickets ")) << user_->ServerLog().Text();
  user_->Shot("search");
}

TEST_F(TaskUserClientTest, AGuideTaskRunsTheGuideInAWindowOfItsForm)
{
  const std::string guide = TaskFile("Guide.ZQTask", "Name = Triage\nServer = localhost\nType = 3\n");
  auto launcher = Launch(guide);
  ASSERT_NO_FATAL_FAILURE(LogInAndEndQuietly(*launcher));
  // The guide was read for its form, that form opened, and the guide read
  // again as it started in the form's window.
  ASSERT_TRUE(user_->WaitForLog("74 wanted Triage", 2)) << user_->ServerLog().Text();
  const std::string log = user_->ServerLog().Text();
  const size_t form = log.find(":Tickets");
  EXPECT_NE(form, std::string::npos) << log;
  EXPECT_LT(log.find("74 wanted Triage"), form) << log;
  EXPECT_GT(log.rfind("74 wanted Triage"), form) << log;
}

// The alert client's Open Alert List against the user client the user
// runs: the running object of the same user, a session there, then
// OpenNotificationList with two empty texts.
TEST_F(TaskUserClientTest, TheAlertClientsAlertListOpensInTheUserClient)
{
  HWND main = road::StartLoggedIn(*user_);
  ASSERT_NE(main, nullptr);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  {
    CLSID clsid;
    ASSERT_EQ(S_OK, CLSIDFromProgID(L"VUZevavo.Vida", &clsid));
    COleDispatchDriver driver;
    // The client registers its running object once its login is through.
    ASSERT_TRUE(road::Road::WaitFor([&] { return AfxBindRunningObject(driver, clsid) && driver.m_lpDispatch; }, road::kWait));
    static const VARTYPE kNoParams[] = {0};
    static const VARTYPE kTextOut[] = {VT_BSTR | VT_BYREF, 0};
    static const VARTYPE kTwoTexts[] = {VT_BSTR, VT_BSTR, 0};
    CString user;
    driver.InvokeHelper(12, DISPATCH_METHOD, VT_EMPTY, nullptr, kTextOut, &user);
    EXPECT_STREQ("joe", user);
    long hasSession = 0;
    driver.InvokeHelper(8, DISPATCH_METHOD, VT_I4, &hasSession, kNoParams);
    EXPECT_EQ(1, hasSession);
    driver.InvokeHelper(14, DISPATCH_METHOD, VT_EMPTY, nullptr, kTwoTexts, "", "");
  }
  CoUninitialize();
  // The list shows the alert, in the program's main window.
  HWND rows = road::AlertListRows(*user_, main, 1);
  ASSERT_NE(rows, nullptr) << user_->ShownText();
  EXPECT_EQ(1, user_->RowCount(rows));
  user_->Settle(500);
  int colours = 0;
  user_->Shot("alert-list", &colours);
  EXPECT_GT(colours, 4);
  const road::ServerLog log = user_->ServerLog();
  EXPECT_FALSE(log.Count("73 Alert Events") == 0 && log.Count("5 Alert Events") == 0) << log.Text();
}

}  // namespace userclienttest
