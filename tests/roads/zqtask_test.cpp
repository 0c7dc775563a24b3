// A saved search opened as a person opens it: the user client registered
// as the automation server by its own "/RegServer" switch (as its setup
// does), a task file of a Tickets search handed to ZQTask.exe, the user
// client the system starts for it logging in through its own dialog, and
// the search window of Tickets showing the matching request
// (zqtask_search.png beside this file).
#include <fstream>

#include "roadsteps.h"
#include "roadtest.h"

namespace zqtaskroad {

TEST(ZQTaskRoad, ASavedSearchOpensInTheUserClientTheSystemStarts)
{
  road::Road user(road::Fixture("tickets.fixture"));
  ASSERT_TRUE(user.Ready()) << user.Error();
  ASSERT_EQ(0, user.Run("zquser.exe", "/RegServer s"));
  ASSERT_TRUE(user.Prepare(road::Profile()));
  // The saved search as the user client's shortcut command writes it: the
  // title, field 8, between the values' markers (what the search window
  // shows) and the search's text (what runs).
  const std::string search = user.Scratch("FindVPN.ZQTask");
  std::ofstream(search, std::ios::binary) << "[Shortcut]\nName = Tickets\nServer = localhost\nType = 1\n"
                                             "QBE Data = \x01"
                                             "8=VPN drops every hour\x01\n"
                                             "Search String = 'Title' = \"VPN drops every hour\"\n";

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
  HWND window = nullptr, results = nullptr;
  for (DWORD start = GetTickCount(); GetTickCount() - start < road::kWait && !(results && user.RowCount(results) > 0);
       Sleep(200)) {
    window = road::ActiveMdiChild(main);
    results = window ? road::ResultsList(user, window) : nullptr;
  }
  user.Settle(500);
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

}  // namespace zqtaskroad
