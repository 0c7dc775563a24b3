// Task files named on the user client's command line, as a shortcut on the
// desktop starts it: after the login the file's request, new request or
// search opens in a form window captioned by its mode, showing what the
// request holds, and only a search lists the form on the server
// (taskfile_request.png and taskfile_new.png beside this file). A file
// that is no task file is said so in a box naming it.
#include <fstream>

#include "roadsteps.h"
#include "roadtest.h"

namespace taskfileroad {

constexpr unsigned kRequestId = 1, kTitle = 8, kOwner = 536870913;
constexpr UINT kGetBanner = WM_USER + 1079;  // the banner's main text

// The task file of the keys in the road's scratch folder; its path.
std::string TaskFile(road::Road& r, const char* leaf, const std::string& keys)
{
  const std::string path = r.Scratch(leaf);
  std::ofstream(path, std::ios::binary) << "[Shortcut]\n" << keys;
  return path;
}

TEST(TaskFileRoad, EachTaskOpensItsWindowInItsModeWithWhatTheRequestHolds)
{
  static const struct {
    const char* name;
    const char* keys;
    const char* caption;
    const char* banner;  // names the request shown
    const char* requestId;  // of the request shown, "" none
    const char* title;
    const char* owner;
    int listings;  // of Tickets that reach the server
    const char* qualified;  // a text the search's qualification holds
  } kCases[] = {
      {"Request", "Name = Tickets\nServer = localhost\nType = 0\nTicket = 000000000000002\n", "Tickets (Modify)",
       "Modify Tickets 000000000000002", "000000000000002", "VPN drops every hour", "ben", 0, nullptr},
      {"NewRequest", "Name = Tickets\nServer = localhost\nType = 0\n", "Tickets (New)", "New Tickets", "", "", "", 0,
       nullptr},
      // A search that finds one request shows it at once.
      {"Search", "Name = Tickets\nServer = localhost\nType = 1\nSearch String = 'Title' = \"Mail quota exceeded\"\n",
       "Tickets (Modify)", "Modify Tickets 000000000000004", "000000000000004", "Mail quota exceeded", "chen", 1, "Mail quota"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    road::Road r(road::Fixture("tickets.fixture"));
    ASSERT_TRUE(r.Ready()) << r.Error();
    ASSERT_TRUE(r.Prepare(road::Profile()));
    const std::string task = TaskFile(r, (std::string(c.name) + ".ZQTask").c_str(), c.keys);
    HWND main = road::StartLoggedIn(r, road::Profile(), "\"" + task + "\"");
    ASSERT_NE(main, nullptr);
    HWND view = road::WaitForFormView(r, main);
    ASSERT_NE(view, nullptr) << r.ShownText();
    HWND window = road::ActiveMdiChild(main);
    if (*c.requestId) {
      EXPECT_TRUE(r.WaitForFieldValue(view, kRequestId, c.requestId)) << r.FieldValue(view, kRequestId);
    }
    if (c.listings) {
      EXPECT_TRUE(r.WaitForLog("list Tickets ", c.listings)) << r.ServerLog().Text();
    }
    r.Settle(500);
    r.Shot(c.name);
    EXPECT_EQ(c.caption, road::Road::Text(window));
    EXPECT_EQ(c.banner, r.Hook(view, kGetBanner).second);
    EXPECT_EQ(c.requestId, r.FieldValue(view, kRequestId));
    EXPECT_EQ(c.title, r.FieldValue(view, kTitle));
    EXPECT_EQ(c.owner, r.FieldValue(view, kOwner));
    const road::ServerLog log = r.ServerLog();
    EXPECT_EQ(c.listings, log.Count("list Tickets ")) << log.Text();
    if (c.qualified) {
      const std::vector<std::string> quals = log.Lines("qual Tickets ");
      ASSERT_FALSE(quals.empty()) << log.Text();
      EXPECT_NE(std::string::npos, quals.back().find(c.qualified)) << quals.back();
    }
    const road::Box box = r.MessageBox(0);
    EXPECT_EQ(nullptr, box.window) << box.caption << ": " << box.text;
    EXPECT_TRUE(r.Exit());
  }
}

// The request a task file opens is the window's own: a title typed over
// the loaded one and Ctrl+Enter send one set with it, to that request.
TEST(TaskFileRoad, ARequestOpenedFromItsFileSavesWhatIsTypedOverIt)
{
  road::Road r(road::Fixture("tickets.fixture"));
  ASSERT_TRUE(r.Ready()) << r.Error();
  ASSERT_TRUE(r.Prepare(road::Profile()));
  const std::string task =
      TaskFile(r, "Saved.ZQTask", "Name = Tickets\nServer = localhost\nType = 0\nTicket = 000000000000002\n");
  HWND main = road::StartLoggedIn(r, road::Profile(), "\"" + task + "\"");
  ASSERT_NE(main, nullptr);
  HWND view = road::WaitForFormView(r, main);
  ASSERT_NE(view, nullptr) << r.ShownText();
  ASSERT_TRUE(r.WaitForFieldValue(view, kTitle, "VPN drops every hour")) << r.FieldValue(view, kTitle);
  ASSERT_TRUE(road::Retype(r, view, kTitle, "VPN drops every minute"));
  ASSERT_TRUE(road::SaveRequest(r, "2 value 8 "));
  const road::ServerLog log = r.ServerLog();
  EXPECT_EQ(std::vector<std::string>{"VPN drops every minute"}, log.Lines("2 value 8 "));
  EXPECT_EQ(1, log.Count("2 fields"));
  EXPECT_EQ(0, log.Count("3 fields"));
  EXPECT_EQ("VPN drops every minute", r.FieldValue(view, kTitle));
  const road::Box box = r.MessageBox(0);
  EXPECT_EQ(nullptr, box.window) << box.caption << ": " << box.text;
  EXPECT_TRUE(r.Exit());
}

TEST(TaskFileRoad, AFileThatIsNoTaskFileIsSaidSoNamingIt)
{
  road::Road r(road::Fixture("tickets.fixture"));
  ASSERT_TRUE(r.Ready()) << r.Error();
  ASSERT_TRUE(r.Prepare(road::Profile()));
  const std::string bad = TaskFile(r, "Bad.ZQTask", "Name = Tickets\n");
  ASSERT_NE(road::StartLoggedIn(r, road::Profile(), "\"" + bad + "\""), nullptr);
  const road::Box box = r.MessageBox();
  r.Shot("refused");
  ASSERT_NE(nullptr, box.window) << r.ShownText();
  EXPECT_NE(std::string::npos, box.text.find("Bad.ZQTask cannot be opened")) << box.caption << ": " << box.text;
  r.AnswerBox(0);
  EXPECT_TRUE(r.Exit());
}

}  // namespace taskfileroad
