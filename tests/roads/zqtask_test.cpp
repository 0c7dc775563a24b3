// A saved search opened as a person opens it: the user client registered
// as the automation server by its own "/RegServer" switch (as its setup
// does), a task file of a Tickets search handed to ZQTask.exe, the user
// client the system starts for it logging in through its own dialog, and
// the search window of Tickets showing the matching request
// (zqtask_search.png beside this file). A user client that holds the
// launcher's call keeps it only as long as the launcher's setting says
// (the launcher's report: zqtask_no-answer.png).
#include <cstring>
#include <fstream>

#include "roadsteps.h"
#include "roadtest.h"
#include "testpaths.h"

namespace zqtaskroad {

// The saved search as the user client's shortcut command writes it: the
// title, field 8, between the values' markers (what the search window
// shows) and the search's text (what runs); its path.
std::string WriteSearch(road::Road& user)
{
  const std::string search = user.Scratch("FindVPN.ZQTask");
  std::ofstream(search, std::ios::binary) << "[Shortcut]\nName = Tickets\nServer = localhost\nType = 1\n"
                                             "QBE Data = \x01"
                                             "8=VPN drops every hour\x01\n"
                                             "Search String = 'Title' = \"VPN drops every hour\"\n";
  return search;
}

// The results list of the search window the launcher opened, once it lists
// a request (null when none does); the window in `window`.
HWND WaitForResults(road::Road& user, HWND main, HWND* window)
{
  HWND results = nullptr;
  user.WaitFor(
      [&] {
        *window = road::ActiveMdiChild(main);
        results = *window ? road::ResultsList(user, *window) : nullptr;
        return results && user.RowCount(results) > 0;
      },
      road::kWait);
  user.Settle(500);
  return results;
}

TEST(ZQTaskRoad, ASavedSearchOpensInTheUserClientTheSystemStarts)
{
  road::Road user(road::Fixture("tickets.fixture"));
  ASSERT_TRUE(user.Ready()) << user.Error();
  ASSERT_EQ(0, user.Run("zquser.exe", "/RegServer s"));
  ASSERT_TRUE(user.Prepare(road::Profile()));
  const std::string search = WriteSearch(user);

  road::Road task(user);
  ASSERT_TRUE(task.Start("ZQTask.exe", road::Profile(), "\"" + search + "\""));
  HWND login = road::WaitForTopWindow(0, "#32770", "Login", 60000);
  ASSERT_NE(login, nullptr) << task.ShownText() << " " << task.MessageBox(0).text;
  ASSERT_TRUE(user.Adopt(login, "zquser.exe"));
  ASSERT_TRUE(user.Login());
  // The launcher hands the search over and ends; nothing is said.
  EXPECT_EQ(0, task.WaitForEnd(60000)) << task.ShownText() << " " << task.MessageBox(0).text;

  HWND main = user.Main();
  ASSERT_NE(main, nullptr) << user.ShownText();
  ASSERT_TRUE(user.WaitForLog("list Tickets ")) << user.ServerLog().Text();
  HWND window = nullptr;
  HWND results = WaitForResults(user, main, &window);
  user.Shot("search");
  ASSERT_NE(results, nullptr) << user.ShownText();
  // The one match is loaded at once, as a search that finds one does.
  EXPECT_EQ("Tickets (Modify)", road::Road::Text(window));
  EXPECT_EQ(1, user.RowCount(results));
  EXPECT_EQ("VPN drops every hour", user.CellText(results, 0, 0));
  const road::ServerLog log = user.ServerLog();
  EXPECT_EQ(1, log.Count("list Tickets ")) << log.Text();
  const std::vector<std::string> quals = log.Lines("qual Tickets ");
  ASSERT_FALSE(quals.empty()) << log.Text();
  EXPECT_NE(std::string::npos, quals.back().find("VPN")) << quals.back();
  const road::Box box = user.MessageBox(0);
  EXPECT_EQ(nullptr, box.window) << box.caption << ": " << box.text;
  EXPECT_TRUE(user.Exit());
  EXPECT_EQ(0, user.Run("zquser.exe", "/UnRegServer s"));
}

// The launcher started as a user starts it from a Unix shell under Wine
// (`wine ZQTask.exe <file>`: a process without a Windows parent) while the
// user client runs, registered and logged in: the search opens in that
// user client, and the launcher ends saying nothing.
TEST(ZQTaskRoad, ALauncherStartedFromAUnixShellReachesTheRunningUserClient)
{
  road::Road user(road::Fixture("tickets.fixture"));
  ASSERT_TRUE(user.Ready()) << user.Error();
  ASSERT_EQ(0, user.Run("zquser.exe", "/RegServer s"));
  HWND main = road::StartLoggedIn(user, road::Profile());
  ASSERT_NE(main, nullptr);
  const std::string search = WriteSearch(user);
  road::Road shell(user);
  ASSERT_TRUE(shell.Start("Z:\\bin\\sh", road::Profile(),
                          "-c \"exec wine '" + zqtest::BesideTest("ZQTask.exe") + "' '" + search + "'\""));
  ASSERT_TRUE(user.WaitFor([] { return road::CountProcessesNamed("ZQTask.exe") > 0; }, road::kWait));
  EXPECT_TRUE(user.WaitFor([] { return road::CountProcessesNamed("ZQTask.exe") == 0; }, 60000)) << user.ShownText();
  EXPECT_TRUE(user.WaitForLog("list Tickets ")) << user.ServerLog().Text();
  HWND window = nullptr;
  HWND results = WaitForResults(user, main, &window);
  user.Shot("unix-shell");
  ASSERT_NE(results, nullptr) << user.ShownText();
  EXPECT_EQ("Tickets (Modify)", road::Road::Text(window));
  EXPECT_EQ("VPN drops every hour", user.CellText(results, 0, 0));
  const road::Box box = user.MessageBox(0);
  EXPECT_EQ(nullptr, box.window) << box.caption << ": " << box.text;
  EXPECT_TRUE(user.Exit());
  EXPECT_EQ(0, user.Run("zquser.exe", "/UnRegServer s"));
}

// The launcher's setting of how long one call into the user client may
// take, set for the test and removed after it.
class CallWaitSetting {
public:
  explicit CallWaitSetting(const char* pszSeconds)
  {
    RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &m_key, nullptr);
    m_bSet = m_key && RegSetValueExA(m_key, "CallWait", 0, REG_SZ, reinterpret_cast<const BYTE*>(pszSeconds),
                                     DWORD(strlen(pszSeconds) + 1)) == ERROR_SUCCESS;
  }
  ~CallWaitSetting()
  {
    if (m_key) {
      RegDeleteValueA(m_key, "CallWait");
      // On disk at once: a prefix whose server is stopped before it saves
      // would keep the short bound for the roads after this one.
      RegFlushKey(m_key);
      RegCloseKey(m_key);
    }
  }
  bool IsSet() const { return m_bSet; }

private:
  static constexpr const char* kKey = "Software\\Local AppWizard-Generated Applications\\ZQTask\\Settings";
  HKEY m_key = nullptr;
  bool m_bSet = false;
};

// A user client that holds the launcher's call (its Login dialog left
// unanswered) keeps the launcher waiting no longer than its setting says:
// the launcher reports that the task was not finished while the user
// client's dialog stays the user's to answer, and ends once its report is
// read. (The user answers the dialog before the report: a launcher that
// ends inside its call leaves its reference to the user client, which
// Wine never releases, so the user client would not end.)
TEST(ZQTaskRoad, ALauncherHeldByTheUserClientReportsAfterItsBound)
{
  road::Road user(road::Fixture("tickets.fixture"));
  ASSERT_TRUE(user.Ready()) << user.Error();
  ASSERT_EQ(0, user.Run("zquser.exe", "/RegServer s"));
  ASSERT_TRUE(user.Prepare(road::Profile()));
  const std::string search = WriteSearch(user);
  // Long enough for the user client the system starts to reach its Login
  // dialog on a busy machine; the bound counts that start too.
  CallWaitSetting bound("30");
  ASSERT_TRUE(bound.IsSet());

  road::Road task(user);
  const DWORD started = GetTickCount();
  ASSERT_TRUE(task.Start("ZQTask.exe", road::Profile(), "\"" + search + "\""));
  HWND login = road::WaitForTopWindow(0, "#32770", "Login", 60000);
  ASSERT_NE(login, nullptr) << task.ShownText() << " " << task.MessageBox(0).text;
  const road::Box report = task.MessageBox(60000);
  ASSERT_NE(nullptr, report.window) << task.ShownText();
  EXPECT_GE(GetTickCount() - started, 30000u);
  EXPECT_EQ("Tickets", report.caption);
  EXPECT_NE(std::string::npos, report.text.find("did not finish the task within 30 seconds")) << report.text;
  EXPECT_TRUE(IsWindow(login));
  task.Shot("no-answer");

  // The user client's Login dialog is still up and answers as ever; the
  // search then opens, and the launcher ends once its report is read.
  ASSERT_TRUE(user.Adopt(login, "zquser.exe"));
  ASSERT_TRUE(user.Login());
  EXPECT_TRUE(user.WaitForLog("list Tickets ")) << user.ServerLog().Text();
  // The report lies under the user client's windows now (another
  // process's box does not come to the front here): answered directly.
  PostMessageA(report.window, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(0, task.WaitForEnd(30000)) << task.ShownText();
  EXPECT_TRUE(user.Exit());
  EXPECT_EQ(0, user.Run("zquser.exe", "/UnRegServer s"));
}

}  // namespace zqtaskroad
